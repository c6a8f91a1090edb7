/*
 * Scales each sample with an offset and gain that creep toward the minimum and maximum of a ring
 * of recent samples. ConvertValue stores the sample, calls Adapt once enough are in, then scales,
 * keeps the output moving the same way as the input, and clamps it.
 */
#include "feeds/DynamicValueControl.h"

#include <algorithm>
#include <iterator>

DynamicValueControl::DynamicValueControl()
{
    std::fill(std::begin(m_window), std::end(m_window), 0);
}

void DynamicValueControl::Adapt(int lastSlot)
{
    const int lo = *std::min_element(m_window, m_window + lastSlot + 1);
    const int hi = *std::max_element(m_window, m_window + lastSlot + 1);
    if (lo - 100 > m_offset)
        ++m_offset;
    else if (lo - 100 < m_offset)
        --m_offset;
    // With lo 2000 and hi 3000 the offset settles at 1900, giving a ratio of 12 that the gain
    // nears by 0.1 per call.
    const float ratio = static_cast<float>(static_cast<double>(hi - m_offset + 100) / 100.0);
    if (ratio > m_gain)
        m_gain = static_cast<float>(static_cast<double>(m_gain) + 0.1);
    else if (ratio < m_gain)
        m_gain = static_cast<float>(static_cast<double>(m_gain) - 0.1);
}

int DynamicValueControl::ConvertValue(int x)
{
    const int k = m_index;
    m_window[k] = x;
    ++m_index;
    // Every slot written so far but the newest one takes part, once there are enough.
    if (k == WindowSize - 1) {
        m_wrapped = true;
        m_index = 0;
        Adapt(WindowSize - 2);
    } else if (m_wrapped) {
        Adapt(WindowSize - 2);
    } else if (k > 118) {
        Adapt(k - 1);
    }

    const float xf = static_cast<float>(x);
    const float of = static_cast<float>(m_offset);
    const int v = static_cast<int>(xf / m_gain - of / m_gain);

    // With offset 1400 and gain 10, x = 2000 gives v = 60; if the input rose but the last output
    // was 65, the result is 66. An unchanged input repeats the last output.
    int result = m_lastOutput;
    if (x < m_lastInput)
        result = v <= m_lastOutput ? v : m_lastOutput - 1;
    else if (x > m_lastInput)
        result = v >= m_lastOutput ? v : m_lastOutput + 1;

    if (result < 3)
        result = 2;
    else if (result > 100)
        result = 100;
    m_lastInput = x;
    m_lastOutput = result;
    return result;
}
