#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Room for n values, on huge pages where the system gives them: a long
// session's series take hundreds of megabytes, and on a virtual machine the
// first touch of every 4 KiB page costs tens of microseconds.
template <typename T>
void ReserveLarge(std::vector<T>& values, std::size_t n)
{
    values.reserve(n);
    constexpr std::uintptr_t kHuge = 2 * 1024 * 1024;
    const auto begin = reinterpret_cast<std::uintptr_t>(values.data());
    const std::uintptr_t first = (begin + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = (begin + values.capacity() * sizeof(T)) & ~(kHuge - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
