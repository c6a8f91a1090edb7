#pragma once

#include "app/Engines.h"
#include "app/PostSessionTasks.h"
#include "mainwindow/MainWindow.h"
#include "recording/DetectorLog.h"
#include "tests/support/ClinicUsers.h"

#include <QTemporaryDir>

#include <list>
#include <memory>
#include <string>

class QAction;

// A workspace in a temporary folder with the engines running and no sensor:
// the device thread keeps looking for one and never calls the window, so a
// test decides what reaches the listeners. With a data file the device
// thread replays it instead.
struct WindowFixture
{
    explicit WindowFixture(const std::string& dataFile = std::string());
    // The device thread reads the given sensor (a pty standing in for a
    // serial adapter) instead.
    explicit WindowFixture(const DeviceDescriptor& sensor);
    ~WindowFixture();

    QString path(const QString& name) const { return dir.filePath(name); }
    QString ini() const { return path(QStringLiteral("Orvane_Mac.ini")); }
    QString db() const { return path(QStringLiteral("Orvane.db")); }
    // The sessions folder as the window's options take it.
    std::wstring sessionsFolder() const { return (path(QStringLiteral("sessions")) + QLatin1Char('/')).toStdWString(); }
    // Each window gets the post-session tasks start-up would give it, built
    // with `clinicalProcessing` when given.
    std::unique_ptr<MainWindow> makeWindow(MainWindowOptions options = {},
                                           SessionEndProcessorFactory clinicalProcessing = {});
    // The clinic as the program runs it: switch on, an administrator signed
    // in, a therapist ready (created on first use, before makeWindow). Its
    // windows then also get the real clinical processing of finished
    // sessions, whose rows the rights checks of review and export read.
    TestSupport::ClinicUsers& clinic();

    QTemporaryDir dir;
    std::unique_ptr<DetectorLog> database;
    Engines engines;
    std::unique_ptr<TestSupport::ClinicUsers> clinicUsers;
    // One per window made, outliving it as start-up's does.
    std::list<PostSessionTasks> postSessions;
};

// The four-minute pulse recording of the source tree, for the device thread
// to replay.
QString replayFile();
// The window's action of that object name, or null.
QAction* action(MainWindow& window, const char* name);
// Answer the patient browser the next time it opens: accept its first
// patient, or select the given session of it first (as a user does before
// Review).
void pickFirstPatient();
void pickSession(int sessionId);
