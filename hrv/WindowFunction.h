#pragma once

class WindowFunction
{
public:
    virtual ~WindowFunction() = default;
    virtual double GetMultiplier(unsigned long count, unsigned long index) const = 0;
};

class WelchWindowFunction : public WindowFunction
{
public:
    // A one-sample window weighs 1 (the formula would divide 0 by 0).
    double GetMultiplier(unsigned long count, unsigned long index) const override;
};
