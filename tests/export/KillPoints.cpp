// Kill points for the crash tests. This file is linked into the crash child
// only: its definitions take the place of the C library's file calls for the
// whole process (the child exports them), count every call once armed, and
// end the process with SIGKILL right before or right after the chosen one.
// Calls are counted per thread, so that a kill point names one call of one
// thread whatever the other threads are doing.
#include "KillPoints.h"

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

// Shared between threads through the compiler's atomic built-ins: the
// library's atomic types are inline code the sanitizers would check.
bool armed = false;
bool killAfter = false;
bool trace = false;
long killAt = 0;
int killThread = 0;
long counters[kThreads];
int threadsStarted = 0;
int highestCaller = -1;
thread_local int ordinal = 0;

KP_UNCHECKED long enter(const char* name)
{
    if (!__atomic_load_n(&armed, __ATOMIC_ACQUIRE))
        return 0;
    const int thread = ordinal < kThreads ? ordinal : kThreads - 1;
    int highest = __atomic_load_n(&highestCaller, __ATOMIC_RELAXED);
    while (thread > highest
           && !__atomic_compare_exchange_n(&highestCaller, &highest, thread, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
    }
    const long n = __atomic_add_fetch(&counters[thread], 1, __ATOMIC_SEQ_CST);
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
    for (long& counter : counters)
        __atomic_store_n(&counter, 0, __ATOMIC_RELAXED);
    __atomic_store_n(&highestCaller, -1, __ATOMIC_RELAXED);
    __atomic_store_n(&armed, true, __ATOMIC_RELEASE);
}

void disarm()
{
    __atomic_store_n(&armed, false, __ATOMIC_RELEASE);
}

long count()
{
    long total = 0;
    for (long& counter : counters)
        total += __atomic_load_n(&counter, __ATOMIC_SEQ_CST);
    return total;
}

long count(int thread)
{
    return thread >= 0 && thread < kThreads ? __atomic_load_n(&counters[thread], __ATOMIC_SEQ_CST) : 0;
}

int threads()
{
    return __atomic_load_n(&highestCaller, __ATOMIC_SEQ_CST) + 1;
}

}

// Numbers each thread as it is created.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                              void* argument) noexcept
{
    static auto fn = real<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    auto* start = new ThreadStart{routine, argument, __atomic_add_fetch(&threadsStarted, 1, __ATOMIC_SEQ_CST)};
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
