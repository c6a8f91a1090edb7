/*
 * Weighs samples by a parabola, 0 at both ends: of five, index 1 gets 0.75.
 */
#include "hrv/WindowFunction.h"

double WelchWindowFunction::GetMultiplier(unsigned long count, unsigned long index) const
{
    if (count <= 1)
        return 1.0;
    const double half = static_cast<double>(count - 1) / 2.0;
    const double t = static_cast<double>(index) / half - 1.0;
    return 1.0 - t * t;
}
