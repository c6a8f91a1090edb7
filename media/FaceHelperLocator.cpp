/*
 * Works out how the face helper is launched from one FaceHelperSetup and from the files on disk at
 * the time of each call. The choices build on one another: the helper folder comes first, the
 * interpreter is looked for in it, the two give the launch root, and the arguments and environment
 * are made from that root. The functions share no state and resolve earlier steps again
 * themselves, so one launch should pass the same setup to each of them. The functions at the end
 * run shell scripts for a stand-alone test and block their caller meanwhile.
 */
#include "media/FaceHelperLocator.h"

#include "common/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QThread>

namespace {

const QString kHelperFolderName = QStringLiteral("face_tracking_helper");

// Also tidies the path: "/a/" and "b" give "/a/b". An empty folder would give "/b", a path at the
// file system root, so callers test for an empty folder first where it can occur.
QString Join(const QString& folder, const QString& name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

bool Exists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Compares text only, so both paths must be in the same form, here canonical. The added "/" keeps
// "/work2" from counting as inside "/work".
bool IsInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString root = QDir::cleanPath(folder);
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// An allowed helper folder: absolute, existing, holding a regular main.py,
// and not inside the working folder (checked on the canonical paths, so a
// link out of or into the workspace changes nothing).
QString AcceptedHelperDir(const FaceHelperSetup& setup, const QString& candidate, bool fromProgramFolder)
{
    if (candidate.isEmpty() || !QDir::isAbsolutePath(candidate))
        return QString();
    const QFileInfo main(Join(candidate, QStringLiteral("main.py")));
    if (!main.exists() || !main.isFile())
        return QString();
    // The program's own folder skips this test, so it is accepted even when the working folder
    // contains it.
    if (!fromProgramFolder) {
        const QString canonical = QFileInfo(candidate).canonicalFilePath();
        const QString working = QFileInfo(setup.workingDir).canonicalFilePath();
        // The folder and main.py are tested separately, because main.py can itself be a link: a
        // folder outside the workspace whose main.py points into it is refused too.
        if (canonical.isEmpty() || IsInside(canonical, working)
            || IsInside(QFileInfo(main.absoluteFilePath()).canonicalFilePath(), working))
            return QString();
    }
    // The path goes back tidied but with its links unresolved; the canonical form serves only the
    // test above.
    return QDir::cleanPath(candidate);
}

// An interpreter together with the files that must exist before it is chosen. A partly copied
// runtime is passed over this way and the next candidate gets its turn.
struct HelperProgramCandidate
{
    QString program;
    QStringList required;
};

// Adds the two bundle layouts below base in order of preference, since the first complete
// candidate in the list wins. The second layout expects Python3 directly in base, not in its
// python folder.
void AddBundleCandidates(std::vector<HelperProgramCandidate>& list, const QString& base)
{
    list.push_back({Join(base, QStringLiteral("python/PythonCamera.app/Contents/MacOS/python3")),
                    {Join(base, QStringLiteral("python/PythonCamera.app/Contents/Python3")),
                     Join(base, QStringLiteral("python/lib/python3.9/encodings/__init__.py")),
                     Join(base, QStringLiteral("python/PythonCamera.app/Contents/Resources/Python.app/Contents/MacOS/Python"))}});
    list.push_back({Join(base, QStringLiteral("python/Python.app/Contents/MacOS/Python")), {Join(base, QStringLiteral("Python3"))}});
}

// A missing key and text that is not a whole number both give fallback; the range is left to the
// caller.
int ReadInt(const QSettings& settings, const char* key, int fallback)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key), fallback).toInt(&ok);
    return ok ? value : fallback;
}

}

// The virtual environment's packages go to the front of sys.path, so they are found before the
// runtime's own. Only the first folder whose name starts with "python" is looked at, in text
// order, where python3.10 comes before python3.9. sys.argv is rebuilt so that main.py sees its own
// path followed by the options, without the helper folder, and run_name lets its __main__ block
// run.
const char* const kFaceHelperBootstrap =
    "import os, runpy, sys\n"
    "HELPER_DIR = sys.argv[1]\n"
    "VENV_LIB = os.path.join(HELPER_DIR, '.venv', 'lib')\n"
    "main_path = os.path.join(HELPER_DIR, 'main.py')\n"
    "if os.path.isdir(VENV_LIB):\n"
    "    for name in sorted(os.listdir(VENV_LIB)):\n"
    "        if name.startswith('python'):\n"
    "            site = os.path.join(VENV_LIB, name, 'site-packages')\n"
    "            if os.path.isdir(site) and site not in sys.path:\n"
    "                sys.path.insert(0, site)\n"
    "            break\n"
    "os.chdir(HELPER_DIR)\n"
    "sys.argv = [main_path] + sys.argv[2:]\n"
    "runpy.run_path(main_path, run_name='__main__')\n";

// Needs a running QCoreApplication, which supplies the program folder. The environment is a copy
// taken now, so a later change to the process environment shows only in a new setup.
FaceHelperSetup FaceHelperSetup::current(const QString& workingDir, const QString& settingsPath)
{
    FaceHelperSetup setup;
    setup.applicationDir = QCoreApplication::applicationDirPath();
    setup.workingDir = workingDir;
    setup.settingsPath = settingsPath;
    setup.userHelperDir = AppSettings::FaceHelperDir();
    setup.environment = QProcessEnvironment::systemEnvironment();
    setup.processId = QCoreApplication::applicationPid();
    return setup;
}

QString ApplicationFaceHelperRoot(const FaceHelperSetup& setup)
{
    if (setup.applicationDir.isEmpty())
        return QString();
    return Join(setup.applicationDir, kHelperFolderName);
}

// The first accepted folder wins: the program's own, then the environment's, then the user's. A
// folder that is set but refused does not end the search, it only passes the turn on. Empty when
// none is accepted.
QString ResolveFaceHelperWorkingDir(const FaceHelperSetup& setup)
{
    const QString root = AcceptedHelperDir(setup, ApplicationFaceHelperRoot(setup), true);
    if (!root.isEmpty())
        return root;
    const QString fromEnvironment =
        AcceptedHelperDir(setup, setup.environment.value(QStringLiteral("OV_FACE_HELPER_DIR")).trimmed(), false);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return AcceptedHelperDir(setup, setup.userHelperDir.trimmed(), false);
}

// Takes the override if it passes every test, else the first complete bundle or virtual
// environment, else the system's Python. The program stays empty when none of these exists.
FaceHelperProgramChoice ResolveFaceHelperProgramChoice(const FaceHelperSetup& setup)
{
    FaceHelperProgramChoice choice;
    const QString override = setup.environment.value(QStringLiteral("OV_FACE_HELPER_PYTHON")).trimmed();
    if (!override.isEmpty()) {
        const QFileInfo info(override);
        QString refusal;
        // The first test that fails names the reason. Existence comes before the canonical test
        // because a missing file has an empty canonical path and would be reported under the wrong
        // reason. A link is refused even when it leads to a good interpreter, and so is a path
        // with ".." or a doubled "/".
        if (!QDir::isAbsolutePath(override))
            refusal = QStringLiteral("not an absolute path");
        else if (!info.exists())
            refusal = QStringLiteral("does not exist");
        else if (info.canonicalFilePath() != QDir::cleanPath(override) || override != QDir::cleanPath(override))
            refusal = QStringLiteral("not a canonical path");
        else if (!info.isFile())
            refusal = QStringLiteral("not a regular file");
        else if (!info.isExecutable())
            refusal = QStringLiteral("not executable");
        if (refusal.isEmpty()) {
            choice.program = override;
            choice.note = QStringLiteral("Face helper interpreter from OV_FACE_HELPER_PYTHON: '%1'").arg(override);
            return choice;
        }
        // A refused override does not stop the launch: the note travels with whichever program is
        // found below.
        choice.note = QStringLiteral("Face helper interpreter override ignored (%1): '%2'").arg(refusal, override);
    }

    // Bundles in the program's own folder come before those of the resolved helper folder. When
    // both are the same folder its bundles are listed twice, which only repeats the test.
    std::vector<HelperProgramCandidate> candidates;
    const QString base = ApplicationFaceHelperRoot(setup);
    if (!base.isEmpty() && QFileInfo(base).isDir())
        AddBundleCandidates(candidates, base);
    const QString helperDir = ResolveFaceHelperWorkingDir(setup);
    if (!helperDir.isEmpty()) {
        AddBundleCandidates(candidates, helperDir);
        // A virtual environment of this system's kind beside the helper.
        candidates.push_back({Join(helperDir, QStringLiteral(".venv/bin/python")),
                              {Join(helperDir, QStringLiteral(".venv/pyvenv.cfg"))}});
    }
    for (const HelperProgramCandidate& candidate : candidates) {
        if (!Exists(candidate.program))
            continue;
        if (std::all_of(candidate.required.begin(), candidate.required.end(), Exists)) {
            choice.program = candidate.program;
            return choice;
        }
    }
    // No interpreter ships with the program here: the system's own.
    const QString system = QStringLiteral("/usr/bin/python3");
    if (QFileInfo(system).isFile())
        choice.program = system;
    return choice;
}

QString ResolveFaceHelperProgram(const FaceHelperSetup& setup)
{
    return ResolveFaceHelperProgramChoice(setup).program;
}

// Cuts just behind ".app", the four characters added to the position: "/a/X.app/Contents/MacOS/py"
// gives "/a/X.app". A program outside a bundle gives an empty string.
QString ResolveFaceHelperBundlePath(const QString& program)
{
    const qsizetype at = program.indexOf(QStringLiteral(".app/Contents/MacOS/"));
    if (at < 0)
        return QString();
    return program.left(at + 4);
}

// An interpreter from the program's own folder is launched with that folder as its root; any
// other, the system's included, uses helperDir. The "/" in the comparison keeps a sibling folder
// with a longer name from matching.
QString FaceHelperLaunchRootForProgram(const FaceHelperSetup& setup, const QString& program, const QString& helperDir)
{
    const QString root = ApplicationFaceHelperRoot(setup);
    if (!root.isEmpty() && program.startsWith(root + QLatin1Char('/')))
        return root;
    return helperDir;
}

// Resolves folder and program itself, so the caller must start the program resolved from the same
// setup: whether the list begins with "-c" or with a script path depends on it. An empty list
// means there is no helper folder to launch from.
QStringList ResolveFaceHelperArguments(const FaceHelperSetup& setup)
{
    const QString helperDir = ResolveFaceHelperWorkingDir(setup);
    const QString program = ResolveFaceHelperProgram(setup);
    const QString launchRoot = FaceHelperLaunchRootForProgram(setup, program, helperDir);
    if (launchRoot.isEmpty())
        return {};

    const QSettings settings(setup.settingsPath, QSettings::IniFormat);
    // Values out of range are moved to the nearest allowed one: a camera index of -1 becomes 0, a
    // limit of 0 becomes 1 and 120 becomes 60.
    const int cameraIndex = std::max(ReadInt(settings, "FaceHelper/CameraIndex", 0), 0);
    const int fpsLimit = std::clamp(ReadInt(settings, "FaceHelper/FpsLimit", 5), 1, 60);
    const bool singleFace = settings.value(QStringLiteral("FaceHelper/SingleFace"), true).toBool();
    const bool dashboard = settings.value(QStringLiteral("FaceHelper/Dashboard"), false).toBool();
    const bool debugOverlay = settings.value(QStringLiteral("FaceHelper/DebugOverlay"), true).toBool();
    const QString cameraUid = settings.value(QStringLiteral("FaceHelper/CameraUid")).toString();

    const QString exportDir = Join(setup.workingDir, QStringLiteral("export"));
    // Calling this function creates the export folder, which the arguments name as the recording
    // folder.
    QDir().mkpath(exportDir);

    QStringList arguments;
    // The launch root must directly follow the bootstrap text, which reads it as sys.argv[1] and
    // hands what comes after it to main.py.
    if (program.contains(QStringLiteral(".app/Contents/MacOS/")))
        arguments << QStringLiteral("-c") << QString::fromLatin1(kFaceHelperBootstrap) << launchRoot;
    else
        arguments << Join(launchRoot, QStringLiteral("main.py"));
    arguments << QStringLiteral("--parent-pid") << QString::number(setup.processId);
    // One argument, so an id that begins with "-" is not taken for an option.
    if (!cameraUid.isEmpty())
        arguments << QStringLiteral("--camera-uid=") + cameraUid;
    arguments << QStringLiteral("--camera-index") << QString::number(cameraIndex);
    arguments << QStringLiteral("--fps-limit") << QString::number(fpsLimit);
    if (singleFace)
        arguments << QStringLiteral("--single-face");
    // The dashboard takes precedence: with both settings on, only --dashboard is passed.
    if (dashboard)
        arguments << QStringLiteral("--dashboard");
    else if (debugOverlay)
        arguments << QStringLiteral("--debug-overlay");
    arguments << QStringLiteral("--managed-recording");
    arguments << QStringLiteral("--record-dir") << exportDir;
    return arguments;
}

// Starts from the setup's environment and changes only the copy. launchRoot should be the root
// used for the arguments, so that interpreter settings and main.py belong together.
QProcessEnvironment FaceHelperEnvironment(const FaceHelperSetup& setup, const QString& launchRoot)
{
    QProcessEnvironment environment = setup.environment;
    const QString venv = Join(launchRoot, QStringLiteral(".venv"));
    environment.insert(QStringLiteral("VIRTUAL_ENV"), venv);
    environment.insert(QStringLiteral("PYTHONNOUSERSITE"), QStringLiteral("1"));
    // A PYTHONHOME that does not exist stops the interpreter before it runs a
    // line, so it is set only when the runtime folder is there.
    const QString home = Join(launchRoot, QStringLiteral("python"));
    if (QFileInfo(home).isDir())
        environment.insert(QStringLiteral("PYTHONHOME"), home);
    // The virtual environment's programs are found first and the former PATH stays behind them.
    environment.insert(QStringLiteral("PATH"),
                       Join(venv, QStringLiteral("bin")) + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    const QStringList pythons = QDir(Join(venv, QStringLiteral("lib")))
                                    .entryList({QStringLiteral("python*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (!pythons.isEmpty()) {
        const QString site = Join(Join(venv, QStringLiteral("lib/") + pythons.first()), QStringLiteral("site-packages"));
        if (QFileInfo::exists(site))
            environment.insert(QStringLiteral("PYTHONPATH"), site);
    }
    return environment;
}

QString ResolveStandaloneHelperTestRoot(const FaceHelperSetup& setup)
{
    return Join(ApplicationFaceHelperRoot(setup), QStringLiteral("standalone_control"));
}

// Blocks the caller for up to about 2 s for the start and 15 s for the run. True only for a normal
// exit with code 0. The three pointers may be null; out is written only when the script finished,
// and exitCode is -1 when it could not be run to its end.
bool RunStandaloneHelperTestScript(const FaceHelperSetup& setup, const QString& scriptName, QString* out,
                                   QString* error, int* exitCode)
{
    const QString script = Join(ResolveStandaloneHelperTestRoot(setup), scriptName);
    if (!QFileInfo(script).isFile()) {
        if (error)
            *error = QCoreApplication::translate("MainWindow", "Script not found: %1").arg(script);
        if (exitCode)
            *exitCode = -1;
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The shell reads the script as a file, so the script needs no execute permission.
    process.start(QStringLiteral("/bin/sh"), {script}, QIODevice::ReadWrite);
    if (!process.waitForStarted(2000)) {
        if (error)
            *error = process.errorString();
        if (exitCode)
            *exitCode = -1;
        return false;
    }
    if (!process.waitForFinished(15000)) {
        // The second wait lets the killed shell end before process goes out of scope.
        process.kill();
        process.waitForFinished(2000);
        if (error)
            *error = process.errorString();
        if (exitCode)
            *exitCode = -1;
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (error)
        *error = QString::fromLocal8Bit(process.readAllStandardError());
    if (exitCode)
        *exitCode = process.exitCode();
    // The exit code means nothing after a crash, so the exit status is tested as well.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A missing, failing or timed-out status script reads as not running. The word must begin the
// output, so "NOT RUNNING" does not match.
bool IsStandaloneHelperTestRunning(const FaceHelperSetup& setup)
{
    QString out;
    return RunStandaloneHelperTestScript(setup, QStringLiteral("status_face_helper.command"), &out, nullptr, nullptr)
        && out.trimmed().startsWith(QStringLiteral("RUNNING"));
}

// The time is checked only between polls, so a slow status script can stretch the wait beyond
// timeoutMs. Other events are handled between polls, so slots may run during the wait.
bool WaitForStandaloneHelperTestState(const FaceHelperSetup& setup, bool running, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (IsStandaloneHelperTestRunning(setup) == running)
            return true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
        QThread::msleep(200);
    }
    // A last look, for a change during the final pause; with a timeout of 0 it is the only one.
    return IsStandaloneHelperTestRunning(setup) == running;
}
