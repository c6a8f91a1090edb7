#pragma once

#include <cstddef>
#include <vector>

// The overview strip's summary of the BVP series: the lowest and highest
// sample of each run of kBlock samples, kept as the series grows, so a tick's
// strip costs the same early and late in a long session. One thread at a
// time: the window's on the GUI thread, a review's made by its loader first.
class OverviewSummary
{
public:
    static constexpr std::size_t kBlock = 32;

    // Brings the summary up to `bvp`.
    void update(const std::vector<float>& bvp);
    // The first lowest and first highest sample of [from, to) of the series
    // last given to update: whole blocks from their summary, the ends sample
    // by sample.
    void extremes(const std::vector<float>& bvp, std::size_t from, std::size_t to, std::size_t& low,
                  std::size_t& high) const;
    // Gives the summary's memory back, as at the end of a session.
    void release();

private:
    struct Block
    {
        std::size_t low, high;
    };
    std::vector<Block> m_blocks;
    float m_first = 0, m_last = 0;
};
