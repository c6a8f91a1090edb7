// Kill points for the crash tests. This file is linked into the crash child
// only: its definitions take the place of the C library's file calls for the
// whole process (the child exports them), count every call once armed, and
// end the process with SIGKILL right before or right after the chosen one.
#include "KillPoints.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool armed = false;
bool killAfter = false;
bool trace = false;
long killAt = 0;
long counter = 0;

long enter(const char* name)
{
    if (!armed)
        return 0;
    const long n = ++counter;
    if (trace)
        dprintf(2, "event %ld %s\n", n, name);
    if (n == killAt && !killAfter)
        kill(getpid(), SIGKILL);
    return n;
}

void leave(long n)
{
    if (n != 0 && n == killAt && killAfter)
        kill(getpid(), SIGKILL);
}

template <typename F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}

namespace KillPoints {

void arm()
{
    const char* at = getenv("OV_CSV_KILL_AT");
    const char* when = getenv("OV_CSV_KILL_WHEN");
    killAt = at ? atol(at) : 0;
    killAfter = when && strcmp(when, "after") == 0;
    trace = getenv("OV_CSV_TRACE") != nullptr;
    counter = 0;
    armed = true;
}

void disarm()
{
    armed = false;
}

long count()
{
    return counter;
}

}

#define KP_WRAP(ret, name, params, args, ...)                                     \
    extern "C" ret name params __VA_ARGS__                                        \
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
