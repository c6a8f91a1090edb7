#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <future>
#include <utility>

// Runs work on a thread of its own and returns its result once it is done.
// Meanwhile the calling (GUI) thread keeps painting and running its timers,
// but takes no user input, so no action starts in the middle of the work and
// the caller's state holds still around it. For reads of files that outside
// hands may have made large; work must not touch widgets.
template <typename Work>
auto runOffGuiThread(Work&& work) -> decltype(work())
{
    auto done = std::async(std::launch::async, std::forward<Work>(work));
    while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    return done.get();
}
