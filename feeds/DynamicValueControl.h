#pragma once

// Scales raw pulse samples to 2..100 with an offset and gain that follow the
// last three seconds of the wave; the server draws the pulse from these values.
class DynamicValueControl
{
public:
    DynamicValueControl();

    int ConvertValue(int x);

    int offset() const { return m_offset; }
    float gain() const { return m_gain; }

private:
    void Adapt(int lastSlot);

    static constexpr int WindowSize = 180;
    int m_window[WindowSize];
    int m_index = 0;
    bool m_wrapped = false;
    int m_offset = 1400;
    float m_gain = 10.0f;
    int m_lastOutput = 0;
    int m_lastInput = 0;
};
