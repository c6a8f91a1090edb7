// Kill points for the crash tests. This file is linked into the crash child
// only: its definitions take the place of the C library's file calls for the
// whole process (the child exports them), count every call once armed, and
// end the process with SIGKILL right before or right after the chosen one.
// Calls are counted per thread, so that a kill point names one call of one
// thread whatever the other threads are doing.
#include "KillPoints.h"

#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// The sanitizers' own start-up makes file calls (a report folder) before
// their checks can run, so the code those calls reach is left unchecked.
#define KP_UNCHECKED __attribute__((no_sanitize("address", "undefined")))

namespace {

// Threads past the last share its counter; a child starts only a few.
constexpr int kThreads = 16;

std::atomic<bool> armed{false};
bool killAfter = false;
bool trace = false;
long killAt = 0;
int killThread = 0;
std::atomic<long> counters[kThreads];
std::atomic<int> threadsStarted{0};
std::atomic<int> highestCaller{-1};
thread_local int ordinal = 0;

KP_UNCHECKED long enter(const char* name)
{
    if (!armed.load())
        return 0;
    const int thread = ordinal < kThreads ? ordinal : kThreads - 1;
    int highest = highestCaller.load();
    while (thread > highest && !highestCaller.compare_exchange_weak(highest, thread)) {
    }
    const long n = ++counters[thread];
    if (trace)
        dprintf(2, "event %d.%ld %s\n", thread, n, name);
    if (thread != killThread)
        return 0;
    if (n == killAt && !killAfter)
        kill(getpid(), SIGKILL);
    return n;
}

KP_UNCHECKED void leave(long n)
{
    if (n != 0 && n == killAt && killAfter)
        kill(getpid(), SIGKILL);
}

template <typename F>
KP_UNCHECKED F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

struct ThreadStart
{
    void* (*routine)(void*);
    void* argument;
    int ordinal;
};

void* startThread(void* start)
{
    const ThreadStart copy = *static_cast<ThreadStart*>(start);
    delete static_cast<ThreadStart*>(start);
    ordinal = copy.ordinal;
    return copy.routine(copy.argument);
}

}

namespace KillPoints {

void arm()
{
    const char* at = getenv("OV_CSV_KILL_AT");
    const char* thread = getenv("OV_CSV_KILL_THREAD");
    const char* when = getenv("OV_CSV_KILL_WHEN");
    killAt = at ? atol(at) : 0;
    killThread = thread ? atoi(thread) : 0;
    killAfter = when && strcmp(when, "after") == 0;
    trace = getenv("OV_CSV_TRACE") != nullptr;
    for (auto& counter : counters)
        counter = 0;
    highestCaller = -1;
    armed = true;
}

void disarm()
{
    armed = false;
}

long count()
{
    long total = 0;
    for (const auto& counter : counters)
        total += counter.load();
    return total;
}

long count(int thread)
{
    return thread >= 0 && thread < kThreads ? counters[thread].load() : 0;
}

int threads()
{
    return highestCaller.load() + 1;
}

}

// Numbers each thread as it is created.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                              void* argument) noexcept
{
    static auto fn = real<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    auto* start = new ThreadStart{routine, argument, ++threadsStarted};
    const int result = fn(thread, attributes, startThread, start);
    if (result != 0)
        delete start;
    return result;
}

#define KP_WRAP(ret, name, params, args, ...)                                     \
    extern "C" KP_UNCHECKED ret name params __VA_ARGS__                           \
    {                                                                             \
        static auto fn = real<ret(*) params>(#name);                              \
        const long n = enter(#name);                                              \
        ret r = fn args;                                                          \
        leave(n);                                                                 \
        return r;                                                                 \
    }

KP_WRAP(int, fsync, (int fd), (fd))
KP_WRAP(int, fdatasync, (int fd), (fd))
KP_WRAP(int, rename, (const char* a, const char* b), (a, b), noexcept)
KP_WRAP(int, renameat, (int fa, const char* a, int fb, const char* b), (fa, a, fb, b), noexcept)
KP_WRAP(int, renameat2, (int fa, const char* a, int fb, const char* b, unsigned int f), (fa, a, fb, b, f), noexcept)
KP_WRAP(int, unlink, (const char* a), (a), noexcept)
KP_WRAP(int, unlinkat, (int fd, const char* a, int f), (fd, a, f), noexcept)
KP_WRAP(int, rmdir, (const char* a), (a), noexcept)
KP_WRAP(int, mkdir, (const char* a, mode_t m), (a, m), noexcept)
KP_WRAP(int, chmod, (const char* a, mode_t m), (a, m), noexcept)
KP_WRAP(int, fchmod, (int fd, mode_t m), (fd, m), noexcept)
KP_WRAP(int, link, (const char* a, const char* b), (a, b), noexcept)
KP_WRAP(int, linkat, (int fa, const char* a, int fb, const char* b, int f), (fa, a, fb, b, f), noexcept)
