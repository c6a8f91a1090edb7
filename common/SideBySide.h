#pragma once

#include <functional>
#include <thread>
#include <vector>

// Runs part(0) to part(count - 1) at once: the first on the calling thread,
// each other on a thread of its own; returns when every part has.
template <typename Part>
void RunSideBySide(int count, Part&& part)
{
    std::vector<std::thread> threads;
    for (int i = 1; i < count; ++i)
        threads.emplace_back(std::ref(part), i);
    if (count > 0)
        part(0);
    for (std::thread& thread : threads)
        thread.join();
}
