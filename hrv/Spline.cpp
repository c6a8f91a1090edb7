#include "hrv/Spline.h"

#include <cstring>

void Spline::BuildSpline(const std::vector<SplinePacket>& knots)
{
    const std::size_t n = knots.size();
    m_tuples.assign(n, SplineTuple{0.0, 0.0, 0.0, 0.0, 0.0});
    if (n == 0)
        return;
    for (std::size_t i = 0; i < n; ++i) {
        m_tuples[i].a = knots[i].y;
        m_tuples[i].x = knots[i].x;
    }

    // Tridiagonal sweep for the second derivatives; the ends are natural (c = 0).
    std::vector<double>& alpha = m_alpha;
    std::vector<double>& beta = m_beta;
    alpha.assign(n, 0.0);
    beta.assign(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double hi = knots[i].x - knots[i - 1].x;
        const double hi1 = knots[i + 1].x - knots[i].x;
        const double f = 6.0 * ((knots[i + 1].y - knots[i].y) / hi1 - (knots[i].y - knots[i - 1].y) / hi);
        const double z = hi * alpha[i - 1] + 2.0 * (hi + hi1);
        alpha[i] = -hi1 / z;
        beta[i] = (f - hi * beta[i - 1]) / z;
    }
    for (std::size_t i = n - 1; i-- > 1;)
        m_tuples[i].c = alpha[i] * m_tuples[i + 1].c + beta[i];

    for (std::size_t i = n - 1; i >= 1; --i) {
        const double hi = knots[i].x - knots[i - 1].x;
        m_tuples[i].d = (m_tuples[i].c - m_tuples[i - 1].c) / hi;
        m_tuples[i].b = hi * (2.0 * m_tuples[i].c + m_tuples[i - 1].c) / 6.0 + (knots[i].y - knots[i - 1].y) / hi;
    }
}

void Spline::AppendKnot(const SplinePacket& knot)
{
    const std::size_t n = m_tuples.size() + 1;
    m_tuples.push_back(SplineTuple{knot.y, 0.0, 0.0, 0.0, knot.x});
    // The sweep's forward half depends only on the knots up to i + 1, so
    // its earlier coefficients stand; the knot before the new one gets its own.
    m_alpha.resize(n, 0.0);
    m_beta.resize(n, 0.0);
    if (n < 3) {
        if (n == 2)
            Coefficients(1);
        return;
    }
    const std::size_t i = n - 2;
    const double hi = m_tuples[i].x - m_tuples[i - 1].x;
    const double hi1 = m_tuples[i + 1].x - m_tuples[i].x;
    const double f = 6.0 * ((m_tuples[i + 1].a - m_tuples[i].a) / hi1 - (m_tuples[i].a - m_tuples[i - 1].a) / hi);
    const double z = hi * m_alpha[i - 1] + 2.0 * (hi + hi1);
    m_alpha[i] = -hi1 / z;
    m_beta[i] = (f - hi * m_beta[i - 1]) / z;

    // The backward half: each c comes from the one after it alone, so once a
    // recomputed c equals the stored one bit for bit, every c before it does too.
    std::size_t lowest = n - 1;
    for (std::size_t j = n - 1; j-- > 1;) {
        const double c = m_alpha[j] * m_tuples[j + 1].c + m_beta[j];
        if (j < n - 2 && std::memcmp(&c, &m_tuples[j].c, sizeof(c)) == 0)
            break;
        m_tuples[j].c = c;
        lowest = j;
    }
    for (std::size_t j = n - 1; j >= lowest && j >= 1; --j)
        Coefficients(j);
}

void Spline::Coefficients(std::size_t i)
{
    const double hi = m_tuples[i].x - m_tuples[i - 1].x;
    m_tuples[i].d = (m_tuples[i].c - m_tuples[i - 1].c) / hi;
    m_tuples[i].b = hi * (2.0 * m_tuples[i].c + m_tuples[i - 1].c) / 6.0 + (m_tuples[i].a - m_tuples[i - 1].a) / hi;
}

std::size_t Spline::Locate(double x) const
{
    std::size_t lo = 0;
    std::size_t hi = m_tuples.size() - 1;
    while (lo + 1 < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (x <= m_tuples[mid].x)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

double Spline::GetValue(double x) const
{
    if (m_tuples.empty() || x < m_tuples.front().x || x > m_tuples.back().x)
        return 0.0;
    return ValueIn(Locate(x), x);
}

void Spline::AppendAscending(double start, double step, std::size_t size, std::vector<double>& output) const
{
    const std::size_t from = output.size();
    if (from >= size)
        return;
    output.resize(size);
    std::size_t segment = 0;
    ValuesAscending(start, step, size - from, &segment, output.data() + from);
}

namespace {

using Pair = double __attribute__((vector_size(16)));

}

void Spline::ValuesAscending(double x, double step, std::size_t count, std::size_t* segment, double* out) const
{
    std::size_t i = 0;
    // One by one until a value within the knots has found the segment.
    for (; i < count && *segment == 0; ++i) {
        out[i] = GetValueAscending(x, segment);
        x += step;
    }
    // Then two at a time while both lie within the knots (the walk stops at
    // the last knot at the latest); the rest one by one.
    if (*segment != 0) {
        const double first = m_tuples.front().x;
        const double last = m_tuples.back().x;
        std::size_t j = *segment;
        for (; i + 2 <= count; i += 2) {
            const double xa = x;
            const double xb = xa + step;
            if (xa < first || xb > last)
                break;
            while (xa > m_tuples[j].x)
                ++j;
            const SplineTuple& ta = m_tuples[j];
            while (xb > m_tuples[j].x)
                ++j;
            const SplineTuple& tb = m_tuples[j];
            const Pair dx = Pair{xa, xb} - Pair{ta.x, tb.x};
            const Pair c = Pair{ta.c, tb.c} / 2.0;
            const Pair d = Pair{ta.d, tb.d};
            const Pair value = Pair{ta.a, tb.a} + (Pair{ta.b, tb.b} + (c + d * dx / 6.0) * dx) * dx;
            out[i] = value[0];
            out[i + 1] = value[1];
            x = xb + step;
        }
        *segment = j;
    }
    for (; i < count; ++i) {
        out[i] = GetValueAscending(x, segment);
        x += step;
    }
}
