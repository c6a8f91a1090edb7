/*
 * Answers camera and microphone requests from a simulated permission state. A settled state
 * answers at once; an open one starts a request, whose thread reports through shared flags while
 * the caller polls them and keeps Qt's events moving until the answer or the time-out. Both public
 * requests take this same path and differ in the error text.
 */
#include "platform/MediaPermissions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

enum class Authorization { Authorized, Denied, Restricted, NotDetermined };

// Owned jointly by the waiting call and the answering thread, so an answer after the time-out
// still writes to live memory.
struct Flags
{
    std::atomic<bool> done{false};
    std::atomic<bool> granted{false};
};

QByteArray Simulated()
{
    return qgetenv("ORVANE_MEDIA_PERMISSION").trimmed().toLower();
}

// An unset or unknown mode counts as authorized.
Authorization Status()
{
    const QByteArray mode = Simulated();
    if (mode == "denied")
        return Authorization::Denied;
    if (mode == "restricted")
        return Authorization::Restricted;
    if (mode == "refused" || mode == "timeout")
        return Authorization::NotDetermined;
    return Authorization::Authorized;
}

// The system's request: answers on a thread of its own, as a prompt's
// completion would, or never when nobody answers.
void Request(const std::shared_ptr<Flags>& flags)
{
    const QByteArray mode = Simulated();
    if (mode == "timeout")
        return;
    const bool answer = mode != "refused";
    std::thread([flags, answer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Stored before done, so a waiter that sees done also reads the final answer.
        flags->granted.exchange(answer);
        flags->done.exchange(true);
    }).detach();
}

bool RequestMediaAccess(QString* error, int timeoutMs)
{
    switch (Status()) {
    case Authorization::Authorized:
        return true;
    case Authorization::Restricted:
        if (error)
            *error = QStringLiteral("Camera access is restricted on this Mac.");
        return false;
    case Authorization::Denied:
        if (error)
            *error = QStringLiteral("Camera access is denied in macOS settings.");
        return false;
    case Authorization::NotDetermined:
        break;
    }
    auto flags = std::make_shared<Flags>();
    Request(flags);
    QElapsedTimer timer;
    timer.start();
    while (!flags->done.load()) {
        if (timer.elapsed() >= timeoutMs)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    // Looks again after the loop, since the answer may have arrived between the last check and the
    // time-out.
    if (flags->done.load()) {
        const bool granted = flags->granted.load();
        if (!granted && error)
            *error = QStringLiteral("Camera access was not granted.");
        return granted;
    }
    if (error)
        *error = QStringLiteral("Timed out while waiting for the macOS camera permission dialog.");
    return false;
}

}

bool RequestMacCameraAccessBlocking(QString* error, int timeoutMs)
{
    return RequestMediaAccess(error, timeoutMs);
}

bool RequestMacMicrophoneAccessBlocking(QString* error, int timeoutMs)
{
    // The shared path writes camera texts, so a failure's text is replaced here.
    const bool granted = RequestMediaAccess(error, timeoutMs);
    if (!granted && error)
        *error = QStringLiteral("Microphone access was not granted in macOS privacy settings.");
    return granted;
}

bool OpenMacCameraPrivacySettings()
{
    return false;
}
