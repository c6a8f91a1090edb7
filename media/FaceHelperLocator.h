#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the face helper is, which interpreter runs it, the folder it starts
// in, its command line and its environment. Nothing is cached: every launch
// resolves afresh, so a change of settings, environment or files counts at
// the next launch. GUI thread.
//
// Helper code is only ever taken from the program's own folder
// ("face_tracking_helper" beside the executable), from OV_FACE_HELPER_DIR, or
// from the folder the user set in the program's own settings
// (FaceHelper/HelperDir, outside every workspace). A folder inside the
// working folder is refused: sessions, exports, restored backups and
// imported packages all land there.
struct FaceHelperSetup
{
    QString applicationDir;  // folder of the running program
    QString workingDir;      // the working folder, with a trailing "/"
    QString settingsPath;    // the workspace settings file (INI)
    QString userHelperDir;   // FaceHelper/HelperDir of the program's own settings
    QProcessEnvironment environment;
    qint64 processId = 0;

    // The running program's values, with the system environment.
    static FaceHelperSetup current(const QString& workingDir, const QString& settingsPath);
};

// One line for the face log per interpreter override looked at; the caller
// writes it. Empty when OV_FACE_HELPER_PYTHON is not set.
struct FaceHelperProgramChoice
{
    QString program;
    QString note;
};

QString ApplicationFaceHelperRoot(const FaceHelperSetup& setup);
QString ResolveFaceHelperWorkingDir(const FaceHelperSetup& setup);
FaceHelperProgramChoice ResolveFaceHelperProgramChoice(const FaceHelperSetup& setup);
QString ResolveFaceHelperProgram(const FaceHelperSetup& setup);
QString ResolveFaceHelperBundlePath(const QString& program);
QString FaceHelperLaunchRootForProgram(const FaceHelperSetup& setup, const QString& program, const QString& helperDir);
QStringList ResolveFaceHelperArguments(const FaceHelperSetup& setup);
QProcessEnvironment FaceHelperEnvironment(const FaceHelperSetup& setup, const QString& launchRoot);

// The "-c" program for an interpreter inside an application bundle. Constant
// text: it takes the helper folder from its first argument, so no path is
// ever written into code.
extern const char* const kFaceHelperBootstrap;

// The optional stand-alone helper test set-up: scripts in "standalone_control"
// of the program's helper folder, run by /bin/sh.
QString ResolveStandaloneHelperTestRoot(const FaceHelperSetup& setup);
bool RunStandaloneHelperTestScript(const FaceHelperSetup& setup, const QString& scriptName, QString* out,
                                   QString* error, int* exitCode);
bool IsStandaloneHelperTestRunning(const FaceHelperSetup& setup);
bool WaitForStandaloneHelperTestState(const FaceHelperSetup& setup, bool running, int timeoutMs);
