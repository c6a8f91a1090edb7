/*
 * Checks how a launch of the face helper is worked out from a FaceHelperSetup: folder,
 * interpreter, launch root, arguments and environment, and also how the stand-alone helper test
 * scripts are run. Before each test one temporary tree is rebuilt and m_setup filled to match; the
 * test then adds files, changes the setup and compares what the functions return. In the data rows
 * "@" stands for the temporary folder and is replaced in the test. Most checks look only at files
 * and paths, while the bootstrap and script tests run real processes.
 */
#include "media/FaceHelperLocator.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates missing parent folders and replaces a file already there, so tests give just the final
// path. QVERIFY returns only from this function: after a failed open the test counts as failed,
// but its caller goes on.
void WriteFile(const QString& path, const QByteArray& text, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    // Adds the owner's execute right to the rights the file was created with. Without the flag the
    // file stays not executable, which the "plain" interpreter row relies on.
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

}

// A program folder, a workspace and an outside folder in one temporary tree.
class TestFaceHelperLocator : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    FaceHelperSetup m_setup;

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

private slots:
    // Runs before each test and each data row, so files or variables from one cannot decide the
    // outcome of the next.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Removes the temporary folder itself as well, so it is made again under the same path,
        // which m_dir goes on using.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_setup = FaceHelperSetup();
        m_setup.applicationDir = path(QStringLiteral("app"));
        // Keeps its trailing slash, as the host's tests do; applicationDir has none.
        m_setup.workingDir = path(QStringLiteral("work/"));
        m_setup.settingsPath = path(QStringLiteral("work/Orvane_Mac.ini"));
        // Any number would do; it is expected back after --parent-pid.
        m_setup.processId = 4242;
        // The machine's own environment is not copied in, so Python or helper variables set there
        // cannot change the results.
        m_setup.environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        QDir().mkpath(path(QStringLiteral("app")));
        QDir().mkpath(path(QStringLiteral("work/sessions")));
    }

    // Each row gives the files to create, the value of the environment variable, the user's
    // setting and the folder that must be chosen. An empty expected folder means that no helper
    // may be found although a main.py exists.
    void helperFolder_data()
    {
        QTest::addColumn<QStringList>("mainFiles");
        QTest::addColumn<QString>("envDir");
        QTest::addColumn<QString>("userDir");
        QTest::addColumn<QString>("expected");
        const QString app = QStringLiteral("app/face_tracking_helper/main.py");
        const QString outside = QStringLiteral("outside/face_tracking_helper/main.py");
        // Both folders hold a main.py and the variable names the second one, so the result shows
        // which of them comes first.
        QTest::newRow("program folder wins") << QStringList{app, outside} << QStringLiteral("@outside/face_tracking_helper")
                                             << QString() << QStringLiteral("app/face_tracking_helper");
        // The blanks and the tab around the path must be removed before it is used.
        QTest::newRow("environment, trimmed") << QStringList{outside} << QStringLiteral("  @outside/face_tracking_helper \t")
                                              << QString() << QStringLiteral("outside/face_tracking_helper");
        QTest::newRow("user's setting") << QStringList{outside} << QString() << QStringLiteral("@outside/face_tracking_helper")
                                        << QStringLiteral("outside/face_tracking_helper");
        // Sessions, exports, restored backups and imported packages all live
        // in the working folder: nothing there ever runs.
        QTest::newRow("sessions folder never") << QStringList{QStringLiteral("work/sessions/face_tracking_helper/main.py")}
                                               << QString() << QString() << QString();
        QTest::newRow("working folder never") << QStringList{QStringLiteral("work/face_tracking_helper/main.py")}
                                              << QString() << QString() << QString();
        // Naming a folder of the workspace outright does not lift the rule: its main.py exists and
        // is still refused.
        QTest::newRow("environment into the workspace") << QStringList{QStringLiteral("work/export/x/main.py")}
                                                        << QStringLiteral("@work/export/x") << QString() << QString();
        QTest::newRow("setting into the workspace") << QStringList{QStringLiteral("work/sessions/x/main.py")} << QString()
                                                    << QStringLiteral("@work/sessions/x") << QString();
        // There is no "@" here, so the value stays relative. It gives no helper, although the file
        // exists below the temporary folder.
        QTest::newRow("relative environment folder") << QStringList{outside} << QStringLiteral("outside/face_tracking_helper")
                                                     << QString() << QString();
    }
    void helperFolder()
    {
        QFETCH(QStringList, mainFiles);
        QFETCH(QString, envDir);
        QFETCH(QString, userDir);
        QFETCH(QString, expected);
        for (const QString& file : mainFiles)
            WriteFile(path(file), "print('x')\n");
        // Takes its text by value, because replace() changes the string in place. Text without
        // "@", the empty string included, comes back unchanged.
        const auto resolve = [this](QString text) { return text.replace(QLatin1Char('@'), m_dir.path() + QLatin1Char('/')); };
        // An empty column leaves the variable unset, which is not the same as setting it to an
        // empty text.
        if (!envDir.isEmpty())
            m_setup.environment.insert(QStringLiteral("OV_FACE_HELPER_DIR"), resolve(envDir));
        m_setup.userHelperDir = resolve(userDir);
        // path() of an empty name would give the temporary folder, so "no helper" is compared with
        // an empty string instead.
        QCOMPARE(ResolveFaceHelperWorkingDir(m_setup), expected.isEmpty() ? QString() : path(expected));
    }

    // A link from outside into the workspace is followed before the check.
    void linkIntoWorkspaceRefused()
    {
        WriteFile(path(QStringLiteral("work/sessions/evil/main.py")), "print('x')\n");
        // QFile::link takes the target first and the name of the link second. The link's own path
        // lies outside the workspace, so a check of that text alone would let it pass.
        QVERIFY(QFile::link(path(QStringLiteral("work/sessions/evil")), path(QStringLiteral("outside_link"))));
        m_setup.userHelperDir = path(QStringLiteral("outside_link"));
        QCOMPARE(ResolveFaceHelperWorkingDir(m_setup), QString());
    }

    void interpreterOverride_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("absolute executable file") << "good" << true;
        QTest::newRow("relative") << "relative" << false;
        QTest::newRow("through a link") << "link" << false;
        QTest::newRow("with dot-dot") << "dotdot" << false;
        QTest::newRow("not executable") << "plain" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("missing") << "missing" << false;
    }
    // Creates all candidates for each row and puts one of them into the variable. A refused
    // override is no error: the choice falls back to the system's interpreter, and the note says
    // that the value was ignored.
    void interpreterOverride()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        // The helper folder gets no .venv, so a refused override can only lead to
        // /usr/bin/python3.
        WriteFile(path(QStringLiteral("app/face_tracking_helper/main.py")), "print('x')\n");
        const QString good = path(QStringLiteral("py/python3"));
        WriteFile(good, "#!/bin/sh\n", true);
        WriteFile(path(QStringLiteral("py/plain")), "#!/bin/sh\n");
        QFile::link(good, path(QStringLiteral("py/link")));
        // "link" and "dotdot" lead to the same executable file as "good" and are refused for the
        // way they get there. path() only joins names, so the ".." is still in the value when it
        // is checked.
        const QMap<QString, QString> overrides{
            {"good", good}, {"relative", "py/python3"}, {"link", path("py/link")},
            {"dotdot", path("py/../py/python3")}, {"plain", path("py/plain")}, {"folder", path("py")},
            {"missing", path("py/none")}};
        // The blanks have to be trimmed: the accepted row expects the bare path back.
        m_setup.environment.insert(QStringLiteral("OV_FACE_HELPER_PYTHON"), QStringLiteral(" ") + overrides[kind] + QStringLiteral(" "));
        const FaceHelperProgramChoice choice = ResolveFaceHelperProgramChoice(m_setup);
        // Every override looked at is logged, taken or not.
        QVERIFY(choice.note.contains(overrides[kind]));
        QCOMPARE(choice.program, accepted ? good : QStringLiteral("/usr/bin/python3"));
        QCOMPARE(choice.note.contains(QStringLiteral("ignored")), !accepted);
    }

    // Works on one helper folder that gains files step by step, so the order of the steps matters.
    void venvInterpreterAndLaunchRoot()
    {
        WriteFile(path(QStringLiteral("outside/h/main.py")), "print('x')\n");
        WriteFile(path(QStringLiteral("outside/h/.venv/bin/python")), "#!/bin/sh\n", true);
        m_setup.userHelperDir = path(QStringLiteral("outside/h"));
        // Without pyvenv.cfg it is no virtual environment: the system's interpreter.
        QCOMPARE(ResolveFaceHelperProgram(m_setup), QStringLiteral("/usr/bin/python3"));
        // This one file changes the answer; the interpreter itself was already there in the step
        // before.
        WriteFile(path(QStringLiteral("outside/h/.venv/pyvenv.cfg")), "home = /usr/bin\n");
        const QString venvPython = path(QStringLiteral("outside/h/.venv/bin/python"));
        QCOMPARE(ResolveFaceHelperProgram(m_setup), venvPython);
        // An interpreter in the outside helper's .venv starts in the helper folder that was passed
        // in.
        QCOMPARE(FaceHelperLaunchRootForProgram(m_setup, venvPython, path("outside/h")), path("outside/h"));
        QCOMPARE(ResolveFaceHelperArguments(m_setup).first(), path(QStringLiteral("outside/h/main.py")));
        // An interpreter inside the program's helper folder starts there.
        const QString inside = path(QStringLiteral("app/face_tracking_helper/python/bin/python3"));
        // The folder passed in is a different one, yet the place of the interpreter decides. The
        // file was never created, so its path alone is enough.
        QCOMPARE(FaceHelperLaunchRootForProgram(m_setup, inside, path("outside/h")), path("app/face_tracking_helper"));
        // The path is cut after the enclosing .app folder. Without such a folder, as in the next
        // line, the result is empty.
        QCOMPARE(ResolveFaceHelperBundlePath(QStringLiteral("/A/B.app/Contents/MacOS/python3")), QStringLiteral("/A/B.app"));
        QCOMPARE(ResolveFaceHelperBundlePath(venvPython), QString());
    }

    // The tail is all that follows main.py in the argument list, compared item by item and in
    // order.
    void arguments_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QStringList>("tail");
        const QString exportDir = QStringLiteral("@work/export");
        // Without settings the index is 0 and the limit 5, and there is no --camera-uid option at
        // all rather than an empty one.
        QTest::newRow("defaults") << QVariantMap{}
                                  << QStringList{"--parent-pid", "4242", "--camera-index", "0", "--fps-limit", "5", "--single-face",
                                                 "--debug-overlay", "--managed-recording", "--record-dir", exportDir};
        // The index -2 is raised to 0 and the limit 500 lowered to 60. With the dashboard on,
        // --dashboard appears and --debug-overlay is gone, although its own setting was not
        // touched. The blank before /dev/video2 stays, since a camera id is passed on as stored
        // and not trimmed.
        QTest::newRow("clamped, dashboard, uid") << QVariantMap{{"FaceHelper/CameraIndex", -2}, {"FaceHelper/FpsLimit", 500},
                                                                {"FaceHelper/Dashboard", true}, {"FaceHelper/SingleFace", false},
                                                                {"FaceHelper/CameraUid", " /dev/video2"}}
                                                 << QStringList{"--parent-pid", "4242", "--camera-uid= /dev/video2", "--camera-index",
                                                                "0", "--fps-limit", "60", "--dashboard", "--managed-recording",
                                                                "--record-dir", exportDir};
        // An id that begins with "-" stays one argument with its option.
        QTest::newRow("uid like an option") << QVariantMap{{"FaceHelper/CameraUid", "-video"}}
                                            << QStringList{"--parent-pid", "4242", "--camera-uid=-video", "--camera-index", "0",
                                                           "--fps-limit", "5", "--single-face", "--debug-overlay",
                                                           "--managed-recording", "--record-dir", exportDir};
        // 0 is raised to 1 and does not mean "no limit". Turning the overlay off just drops its
        // option.
        QTest::newRow("fps 0") << QVariantMap{{"FaceHelper/FpsLimit", 0}, {"FaceHelper/DebugOverlay", false}}
                               << QStringList{"--parent-pid", "4242", "--camera-index", "0", "--fps-limit", "1", "--single-face",
                                              "--managed-recording", "--record-dir", exportDir};
    }
    void arguments()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QStringList, tail);
        WriteFile(path(QStringLiteral("app/face_tracking_helper/main.py")), "print('x')\n");
        {
            // Leaving the block destroys the object and so writes the file;
            // ResolveFaceHelperArguments would otherwise read the settings too early.
            QSettings file(m_setup.settingsPath, QSettings::IniFormat);
            for (auto it = settings.begin(); it != settings.end(); ++it)
                file.setValue(it.key(), it.value());
        }
        QStringList expected{path(QStringLiteral("app/face_tracking_helper/main.py"))};
        for (QString item : tail)
            expected << item.replace(QLatin1Char('@'), m_dir.path() + QLatin1Char('/'));
        QCOMPARE(ResolveFaceHelperArguments(m_setup), expected);
        // init creates only work/sessions, so the export folder must have been made by
        // ResolveFaceHelperArguments: the call does more than put a list together.
        QVERIFY(QFileInfo(path(QStringLiteral("work/export"))).isDir());
    }

    // init writes no main.py, so no helper folder is found. The list must then be wholly empty,
    // not options without a script, so that a caller can tell that there is nothing to start.
    void nothingToLaunch()
    {
        QCOMPARE(ResolveFaceHelperArguments(m_setup), QStringList());
    }

    // The bootstrap is constant text; the folder, however odd, comes in as an
    // argument and reaches main.py as the same path.
    void bootstrapRunsMainFromOddFolder()
    {
        // The double quote and the backslash would break a Python string literal if the path were
        // pasted into the source; the space and the non-ASCII letters test splitting and encoding.
        const QString folder = path(QStringLiteral("outside/quote\"back\\slash Ünïcode"));
        WriteFile(folder + QStringLiteral("/main.py"),
                  "import json, os, sys\nprint(json.dumps({'argv': sys.argv, 'cwd': os.getcwd(), 'file': __file__}))\n");
        WriteFile(folder + QStringLiteral("/.venv/lib/python3.x/site-packages/marker.py"), "");
        QVERIFY(!QString::fromLatin1(kFaceHelperBootstrap).contains(folder));
        QProcess process;
        // With "-c" Python puts all that follows the program text into sys.argv, so the folder
        // arrives first. The bootstrap has to take it off again: main.py sees its own path, then
        // --parent-pid and 1, three items in all.
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), QString::fromLatin1(kFaceHelperBootstrap), folder, QStringLiteral("--parent-pid"),
                       QStringLiteral("1")});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject seen = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(seen.value("cwd").toString(), folder);
        QCOMPARE(seen.value("argv").toArray().at(0).toString(), folder + QStringLiteral("/main.py"));
        QCOMPARE(seen.value("argv").toArray().at(1).toString(), QStringLiteral("--parent-pid"));
        QCOMPARE(seen.value("argv").toArray().size(), 3);
    }

    // Asks for the environment again each time a folder has been added, since the Python variables
    // depend on what exists below the root.
    void environment()
    {
        const QString root = path(QStringLiteral("app/face_tracking_helper"));
        // Stands for a value from the parent process, to see when it is kept and when it is
        // replaced.
        m_setup.environment.insert(QStringLiteral("PYTHONPATH"), QStringLiteral("/inherited"));
        QProcessEnvironment env = FaceHelperEnvironment(m_setup, root);
        QCOMPARE(env.value("VIRTUAL_ENV"), root + QStringLiteral("/.venv"));
        QCOMPARE(env.value("PYTHONNOUSERSITE"), QStringLiteral("1"));
        // The .venv's bin folder goes in front of the old PATH, so its programs win over system
        // ones of the same name. No .venv exists yet at this point.
        QCOMPARE(env.value("PATH"), root + QStringLiteral("/.venv/bin:/usr/bin:/bin"));
        QCOMPARE(env.value("PYTHONPATH"), QStringLiteral("/inherited"));
        QVERIFY(!env.contains("PYTHONHOME"));
        // A python* folder without site-packages leaves PYTHONPATH alone.
        QDir().mkpath(root + QStringLiteral("/.venv/lib/python3.11"));
        QCOMPARE(FaceHelperEnvironment(m_setup, root).value("PYTHONPATH"), QStringLiteral("/inherited"));
        QDir().mkpath(root + QStringLiteral("/.venv/lib/python3.11/site-packages"));
        QDir().mkpath(root + QStringLiteral("/python"));
        env = FaceHelperEnvironment(m_setup, root);
        // The inherited value is replaced and not extended, so the parent's modules no longer
        // reach the helper.
        QCOMPARE(env.value("PYTHONPATH"), root + QStringLiteral("/.venv/lib/python3.11/site-packages"));
        // Set only now that the root has a python folder; the check above found it missing.
        QCOMPARE(env.value("PYTHONHOME"), root + QStringLiteral("/python"));
    }

    // Goes through three stages: no scripts at all, a status script that answers from a marker
    // file, and a stop script that removes that file.
    void standaloneScripts()
    {
        QString error;
        int code = 0;
        QVERIFY(!RunStandaloneHelperTestScript(m_setup, QStringLiteral("status_face_helper.command"), nullptr, &error, &code));
        // The code was 0 before the call, so -1 shows that the function set it to say that no
        // script ran.
        QCOMPARE(code, -1);
        QVERIFY(error.startsWith(QStringLiteral("Script not found: ")));
        // A missing status script counts as "not running" and not as a failure.
        QVERIFY(!IsStandaloneHelperTestRunning(m_setup));
        const QString scripts = ResolveStandaloneHelperTestRoot(m_setup);
        // The state hangs on a file named "on" beside the script. RUNNING is printed with blanks
        // before it, which must not hide it. The scripts get neither execute rights nor a "#!"
        // line, so they have to be started through a shell.
        WriteFile(scripts + QStringLiteral("/status_face_helper.command"),
                  "if [ -e \"$(dirname \"$0\")/on\" ]; then echo '  RUNNING pid 1'; else echo STOPPED; fi\n");
        // Does its work but ends with 4, so the call returns false while the code and the text
        // from standard error are still handed back.
        WriteFile(scripts + QStringLiteral("/stop_face_helper.command"), "rm -f \"$(dirname \"$0\")/on\"; echo bye >&2; exit 4\n");
        QVERIFY(!IsStandaloneHelperTestRunning(m_setup));
        WriteFile(scripts + QStringLiteral("/on"), "");
        QVERIFY(IsStandaloneHelperTestRunning(m_setup));
        QString out;
        QVERIFY(!RunStandaloneHelperTestScript(m_setup, QStringLiteral("stop_face_helper.command"), &out, &error, &code));
        QCOMPARE(code, 4);
        QCOMPARE(error.trimmed(), QStringLiteral("bye"));
        // The stop script has already removed the file, so the awaited state, not running, is
        // there from the first look.
        QVERIFY(WaitForStandaloneHelperTestState(m_setup, false, 2000));
    }
};

QTEST_MAIN(TestFaceHelperLocator)
#include "tst_facehelperlocator.moc"
