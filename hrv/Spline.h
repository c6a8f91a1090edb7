#pragma once

#include <cstddef>
#include <vector>

// One knot: x is cumulative time in seconds, y the RR interval ending there.
struct SplinePacket
{
    double x;
    double y;
};

// Natural cubic spline; knots must have strictly increasing x.
class Spline
{
public:
    struct SplineTuple
    {
        double a;  // value at the knot
        double b;
        double c;  // second derivative at the knot
        double d;
        double x;
    };

    void BuildSpline(const std::vector<SplinePacket>& knots);
    // Adds a knot after the last one (its x larger) and leaves the tuples
    // bit for bit what BuildSpline gives for all the knots: only the second
    // derivatives that the new knot changes are worked out again.
    void AppendKnot(const SplinePacket& knot);

    // 0 outside [x0, xn-1] and for an empty spline.
    double GetValue(double x) const;

    // Same result as GetValue for a rising sequence of x, without a fresh
    // search per call: *segment carries the position between calls. It starts
    // at 0, or at a knot j >= 1 with x_k < x for every k from 1 below j.
    double GetValueAscending(double x, std::size_t* segment) const;
    // Appends GetValueAscending at start, start + step, ... (each x the one
    // before plus step, the segment carried from the first) until output
    // holds size values: ValuesAscending into the list's end.
    void AppendAscending(double start, double step, std::size_t size, std::vector<double>& output) const;

    // Writes GetValueAscending at x, x + step, ... (each x the one before
    // plus step) to out[0] to out[count - 1], carrying *segment as it does.
    // Two values are worked out at a time; each lane rounds as the single
    // value's operations do, so every value is the same bits.
    void ValuesAscending(double x, double step, std::size_t count, std::size_t* segment, double* out) const;

    const std::vector<SplineTuple>& Tuples() const { return m_tuples; }

private:
    // b and d of segment i (1 to n - 1) from the c at both of its ends.
    void Coefficients(std::size_t i);
    std::size_t Locate(double x) const;
    double ValueIn(std::size_t j, double x) const;

    std::vector<SplineTuple> m_tuples;
    // Sweep coefficients, kept so that rebuilding reuses their storage.
    std::vector<double> m_alpha;
    std::vector<double> m_beta;
};

// Inline: the resampling calls these some 60,000 times a beat in a long session.
inline double Spline::ValueIn(std::size_t j, double x) const
{
    const SplineTuple& s = m_tuples[j];
    const double dx = x - s.x;
    return s.a + (s.b + (s.c / 2.0 + s.d * dx / 6.0) * dx) * dx;
}

inline double Spline::GetValueAscending(double x, std::size_t* segment) const
{
    if (m_tuples.empty() || x < m_tuples.front().x || x > m_tuples.back().x)
        return 0.0;
    // Locate() gives the first j >= 1 with x <= x_j (0 for a single knot);
    // for rising x that index only moves forward.
    std::size_t j = *segment;
    if (j == 0) {
        j = Locate(x);
    } else {
        // x is not beyond the last knot, so the walk stops there at the latest.
        while (x > m_tuples[j].x)
            ++j;
    }
    *segment = j;
    return ValueIn(j, x);
}
