/*
 * Stores sample indices per full block, so a range query compares two samples for each whole
 * block; extremes relies on those indices, so update must run first once a series is cut or
 * replaced.
 */
#include "mainwindow/plots/OverviewSummary.h"

#include <algorithm>

void OverviewSummary::update(const std::vector<float>& bvp)
{
    const std::size_t n = bvp.size();
    std::size_t covered = m_blocks.size() * kBlock;
    // A series emptied, cut or replaced is summarised again.
    if (covered > n || (covered > 0 && (bvp[0] != m_first || bvp[covered - 1] != m_last))) {
        std::vector<Block>().swap(m_blocks);
        covered = 0;
    }
    // Only full blocks are stored: of 70 samples, 64 to 69 wait for a later call.
    for (; covered + kBlock <= n; covered += kBlock) {
        Block block{covered, covered};
        for (std::size_t j = covered + 1; j < covered + kBlock; ++j) {
            // Strict comparisons keep the earliest of equal samples.
            if (bvp[j] < bvp[block.low])
                block.low = j;
            if (bvp[j] > bvp[block.high])
                block.high = j;
        }
        m_blocks.push_back(block);
    }
    if (covered > 0) {
        m_first = bvp[0];
        m_last = bvp[covered - 1];
    }
}

void OverviewSummary::extremes(const std::vector<float>& bvp, std::size_t from, std::size_t to, std::size_t& low,
                               std::size_t& high) const
{
    low = high = from;
    const auto take = [&](std::size_t lowAt, std::size_t highAt) {
        if (bvp[lowAt] < bvp[low])
            low = lowAt;
        if (bvp[highAt] > bvp[high])
            high = highAt;
    };
    const std::size_t blocked = std::min(to, m_blocks.size() * kBlock);
    std::size_t j = from;
    // With 200 samples, [40, 200) takes 40 to 63 singly, blocks 2 to 5, then 192 to 199 singly.
    for (; j < to && (j % kBlock != 0 || j + kBlock > blocked); ++j)
        take(j, j);
    for (; j + kBlock <= blocked; j += kBlock) {
        const Block& block = m_blocks[j / kBlock];
        take(block.low, block.high);
    }
    for (; j < to; ++j)
        take(j, j);
}

void OverviewSummary::release()
{
    // Swapping frees the capacity, which clear() would keep; the next update starts from sample 0.
    std::vector<Block>().swap(m_blocks);
}
