#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A sample series that stores nothing while every sample is +0, as the camera
// rows do all session long without a camera. Readers see the same samples
// either way: the zeros are written out the moment any other value (-0 and
// NaN included) arrives, and a series given whole is stored as given.
class ZeroRunSeries
{
public:
    std::size_t size() const { return m_stored ? m_values.size() : m_zeros; }
    bool empty() const { return size() == 0; }
    // True while nothing is stored: the series is size() zeros.
    bool onlyZeros() const { return !m_stored; }
    float operator[](std::size_t i) const { return m_stored ? m_values[i] : 0.0f; }

    // True when this value wrote the zeros out: what is stored changed
    // other than at its end.
    bool push_back(float value)
    {
        bool written = false;
        if (!m_stored) {
            if (std::bit_cast<std::uint32_t>(value) == 0) {
                ++m_zeros;
                return false;
            }
            m_values.assign(m_zeros, 0.0f);
            m_zeros = 0;
            m_stored = true;
            written = true;
        }
        m_values.push_back(value);
        return written;
    }
    // Drops the first count samples (at most size()).
    void eraseFront(std::size_t count)
    {
        if (m_stored)
            m_values.erase(m_values.begin(), m_values.begin() + static_cast<std::ptrdiff_t>(count));
        else
            m_zeros -= count;
    }
    void clear()
    {
        m_values.clear();
        m_zeros = 0;
        m_stored = false;
    }
    // Empty, with its memory given back.
    void release()
    {
        std::vector<float>().swap(m_values);
        m_zeros = 0;
        m_stored = false;
    }
    ZeroRunSeries& operator=(std::vector<float> values)
    {
        m_values = std::move(values);
        m_zeros = 0;
        m_stored = true;
        return *this;
    }
    // The samples into out, zeros written out.
    void copyTo(std::vector<float>& out) const
    {
        if (m_stored)
            out.assign(m_values.begin(), m_values.end());
        else
            out.assign(m_zeros, 0.0f);
    }
    std::vector<float> toVector() const
    {
        std::vector<float> out;
        copyTo(out);
        return out;
    }
    float at(std::size_t i) const
    {
        if (i >= size())
            throw std::out_of_range("ZeroRunSeries::at");
        return (*this)[i];
    }
    // What is stored: empty while onlyZeros().
    const std::vector<float>& stored() const { return m_values; }
    std::vector<float>& stored() { return m_values; }

private:
    std::vector<float> m_values;
    std::size_t m_zeros = 0;
    bool m_stored = false;
};
