#include "common/Clock.h"

#include <chrono>
#include <thread>

namespace {

class SteadyClock final : public Clock
{
public:
    int64_t NowMs() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void SleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, int ms,
                 const std::function<bool()>& done) override
    {
        return wake.wait_for(lock, std::chrono::milliseconds(ms), done);
    }
};

}

Clock& Clock::System()
{
    // Never destroyed: when exit() runs the static destructors (a lost
    // display ends the program so), engine threads may still read it.
    static Clock& clock = *new SteadyClock;
    return clock;
}
