// Sessions recorded through the main window while another process writes to
// the workspace database and the machine is busy, as users run it: the
// workspace prepared by the start-up phases, the replay file set as
// Setting/DataFile in its Orvane_Mac.ini, the clinic on with an administrator
// signed in, Start through the window's action and the patient browser, S
// seconds of wall-clock recording, Stop through the action with the automatic
// CSV export. Meanwhile a peer process commits a row into a table of its own
// every 100 ms, one busy loop runs per core and one process writes and fsyncs
// a file beside the database (each can be switched off). Message boxes are
// answered with OK and counted; the GUI thread's stalls are the gaps between
// runs of a 10 ms timer.
//
// A replay is played once per program start and a recording reads it at up
// to a sample a millisecond, so the bench starts the program afresh (engines,
// sign-in, window) whenever what is left of the file might not last the next
// session. A replay that ends a recording anyway is counted on its own line.
//
//     build/bench/shared_database/bench_shared_database [--sessions 20] [--seconds 60] [--no-load] ...
//
// (--help lists the options; the figures go to the standard output, what
// happened on the way, message texts among it, to the error output.)
#include "app/Engines.h"
#include "app/Startup.h"
#include "app/StartupSequence.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "clinic/store/Store.h"
#include "device/DeviceEngine.h"
#include "app/PostSessionTasks.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RuntimeTargets.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/WhenModal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/prctl.h>
#include <thread>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point t)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - t).count();
}

void print(const char* name, double value, const char* unit, int decimals = 0)
{
    std::printf("shared_database %-46s %12.*f %s\n", name, decimals, value, unit);
    std::fflush(stdout);
}

void note(const QString& text)
{
    std::fprintf(stderr, "shared_database: %s\n", qPrintable(text));
    std::fflush(stderr);
}

struct Options
{
    int sessions = 20;
    int seconds = 60;
    int pauseSeconds = 2;
    QString replay = QStringLiteral(ORVANE_REPLAY_HOUR);
    QString root = QDir::tempPath();
    bool writer = true;
    int writerMs = 100;
    // The peer keeps one write transaction open this long once every
    // holdEvery seconds (0: never): the lock a long outside job takes.
    int holdSeconds = 0;
    int holdEvery = 0;
    bool cpu = true;
    int cpuProcesses = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool disk = true;
    bool keep = false;
};

void usage()
{
    std::fprintf(stderr,
                 "usage: bench_shared_database [options]\n"
                 "  --sessions N       sessions to record (20)\n"
                 "  --seconds S        wall-clock seconds of each recording (60)\n"
                 "  --pause S          seconds between Stop and the next Start (2)\n"
                 "  --replay FILE      replay file set as Setting/DataFile (build/replay/pulse-1h.dat)\n"
                 "  --root DIR         folder the temporary workspace is made in (system temp)\n"
                 "  --keep             keep the workspace afterwards\n"
                 "  --no-writer        no peer process writing to Orvane.db\n"
                 "  --writer-ms MS     the peer's interval between commits (100)\n"
                 "  --hold S EVERY     the peer holds its write lock S seconds once every EVERY seconds (never)\n"
                 "  --no-cpu           no busy loops\n"
                 "  --cpu-procs N      busy loops (one per core)\n"
                 "  --no-disk          no fsyncing file writer\n"
                 "  --no-load          none of the three\n");
}

bool parse(const QStringList& args, Options& o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const auto value = [&](int& into, int least) {
            bool ok = false;
            into = i + 1 < args.size() ? args.at(++i).toInt(&ok) : 0;
            return ok && into >= least;
        };
        if (a == QLatin1String("--sessions")) {
            if (!value(o.sessions, 1))
                return false;
        } else if (a == QLatin1String("--seconds")) {
            if (!value(o.seconds, 1))
                return false;
        } else if (a == QLatin1String("--pause")) {
            if (!value(o.pauseSeconds, 0))
                return false;
        } else if (a == QLatin1String("--writer-ms")) {
            if (!value(o.writerMs, 1))
                return false;
        } else if (a == QLatin1String("--hold")) {
            if (!value(o.holdSeconds, 1) || !value(o.holdEvery, 1))
                return false;
        } else if (a == QLatin1String("--cpu-procs")) {
            if (!value(o.cpuProcesses, 1))
                return false;
        } else if (a == QLatin1String("--replay") && i + 1 < args.size()) {
            o.replay = QFileInfo(args.at(++i)).absoluteFilePath();
        } else if (a == QLatin1String("--root") && i + 1 < args.size()) {
            o.root = args.at(++i);
        } else if (a == QLatin1String("--keep")) {
            o.keep = true;
        } else if (a == QLatin1String("--no-writer")) {
            o.writer = false;
        } else if (a == QLatin1String("--no-cpu")) {
            o.cpu = false;
        } else if (a == QLatin1String("--no-disk")) {
            o.disk = false;
        } else if (a == QLatin1String("--no-load")) {
            o.writer = o.cpu = o.disk = false;
        } else {
            return false;
        }
    }
    return true;
}

// Samples in a replay file: its whitespace-separated numbers.
qint64 replaySamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 n = 0;
    bool inside = false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        for (const char c : chunk) {
            const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
            if (!space && !inside)
                ++n;
            inside = !space;
        }
    }
    return n;
}

// What the README tells users to do with sed.
bool pointAtReplay(const QString& ini, const QString& replay)
{
    QFile file(ini);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    bool found = false;
    for (QByteArray& line : lines) {
        if (line.startsWith("DataFile=")) {
            line = "DataFile=" + replay.toUtf8();
            found = true;
        }
    }
    if (!found || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(lines.join('\n')) >= 0 && file.flush();
}

// The window runs its toolbar actions queued, from the event loop. Counts the
// window's queued calls in progress, so the bench knows when a press is handled.
class BenchApplication : public QApplication
{
public:
    BenchApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (receiver != window || event->type() != QEvent::MetaCall)
            return QApplication::notify(receiver, event);
        ++windowCalls;
        const bool handled = QApplication::notify(receiver, event);
        --windowCalls;
        return handled;
    }

    QObject* window = nullptr;
    int windowCalls = 0;
};

// Runs the event loop until done or the time is up; false on the time.
bool runUntil(const std::function<bool()>& done, qint64 ms)
{
    const auto end = Steady::now() + std::chrono::milliseconds(ms);
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    bool ok = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            ok = true;
            loop.quit();
        } else if (Steady::now() >= end) {
            loop.quit();
        }
    });
    poll.start(5);
    loop.exec();
    return ok;
}

void runFor(qint64 ms)
{
    runUntil([] { return false; }, ms);
}

// Presses action as a click does and runs the event loop until the window
// has handled it: a call posted after the press has come through, and no
// queued call of the window is in progress any more (a modal dialog or the
// export's progress runs the loop inside the handler).
void press(QAction* action)
{
    auto& app = *static_cast<BenchApplication*>(QCoreApplication::instance());
    auto passed = std::make_shared<bool>(false);
    action->trigger();
    QMetaObject::invokeMethod(&app, [passed] { *passed = true; }, Qt::QueuedConnection);
    if (!runUntil([&app, passed] { return *passed && app.windowCalls == 0; }, 30 * 60 * 1000))
        note(QStringLiteral("%1 was not handled within 30 minutes").arg(action->objectName()));
}

// The gaps between runs of a 10 ms timer on the GUI thread, by what the
// bench was doing, and the signed-in account's drops to nobody.
class GuiWatch
{
public:
    enum Phase { Idle, Starting, Recording, Stopping, Phases };

    GuiWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
    }

    void start()
    {
        m_last = Steady::now();
        m_identity = Clinic::identity.id;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

    // A phase change counts as a run: a Stop that holds the thread is the
    // Stop's stall, not whatever the bench does next.
    void setPhase(Phase phase)
    {
        beat();
        m_phase = phase;
    }

    // The bench's own sign-in passes through nobody signed in.
    void signingIn(bool on)
    {
        m_signingIn = on;
        m_identity = Clinic::identity.id;
    }

    double longest(Phase phase) const { return m_longest[phase]; }
    int overLimit() const { return m_overLimit; }
    int signOuts() const { return m_signOuts; }

private:
    void beat()
    {
        const auto now = Steady::now();
        const double gap = std::chrono::duration<double, std::milli>(now - m_last).count();
        m_last = now;
        m_longest[m_phase] = std::max(m_longest[m_phase], gap);
        if (m_phase == Recording || m_phase == Stopping) {
            if (gap >= 200)
                ++m_overLimit;
            if (gap >= 1000)
                note(QStringLiteral("the GUI thread stalled %1 ms while %2")
                         .arg(gap, 0, 'f', 0)
                         .arg(m_phase == Recording ? QStringLiteral("recording") : QStringLiteral("stopping")));
        }
        // A dialog the bench does not answer would hold it; it is named once.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !qobject_cast<QMessageBox*>(modal) && !qobject_cast<ClinicalCustomersWindow*>(modal)) {
            if (modal != m_modal) {
                m_modal = modal;
                m_modalSince = now;
                m_modalNamed = false;
            } else if (!m_modalNamed && now - m_modalSince > std::chrono::seconds(10)) {
                m_modalNamed = true;
                note(QStringLiteral("a %1 \"%2\" has been open for 10 s")
                         .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()));
            }
        } else {
            m_modal = nullptr;
            m_modalNamed = false;
        }
        const int id = Clinic::identity.id;
        if (m_identity > 0 && id == 0 && !m_signingIn) {
            ++m_signOuts;
            note(QStringLiteral("the signed-in user was signed out"));
        }
        m_identity = id;
    }

    QTimer m_timer;
    Steady::time_point m_last = Steady::now();
    Phase m_phase = Idle;
    double m_longest[Phases] = {};
    int m_overLimit = 0;
    int m_signOuts = 0;
    int m_identity = 0;
    bool m_signingIn = false;
    QPointer<QWidget> m_modal;
    Steady::time_point m_modalSince;
    bool m_modalNamed = false;
};

// Answers every message box with OK, as a user would, and keeps its text.
class MessageBoxes
{
public:
    MessageBoxes() { arm(m_texts); }
    int count() const { return static_cast<int>(m_texts->size()); }

private:
    static void arm(const std::shared_ptr<QStringList>& into)
    {
        TestSupport::whenModal<QMessageBox>([into](QMessageBox* box) {
            *into << box->text();
            note(QStringLiteral("message box: %1").arg(box->text()));
            box->accept();
            arm(into);
        });
    }
    std::shared_ptr<QStringList> m_texts = std::make_shared<QStringList>();
};

QStringList exportFiles()
{
    return QDir(RuntimeExportDirPath()).entryList(QDir::Files);
}

// The three CSV files of one export, none of them empty, among the files
// that came since before. The bench reads no name from the database: a read
// that the busy database refused would count as a missing export.
bool csvWritten(const QStringList& before)
{
    const QDir folder(RuntimeExportDirPath());
    const QString hrv = QStringLiteral(" hrv.csv");
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (before.contains(name) || !name.endsWith(hrv))
            continue;
        const QString base = name.chopped(hrv.size());
        bool whole = true;
        for (const char* suffix : {" hrv.csv", " signals.csv", " all.csv"}) {
            const QFileInfo file(folder.filePath(base + QLatin1String(suffix)));
            whole = whole && file.isFile() && file.size() > 0;
        }
        if (whole)
            return true;
    }
    return false;
}

// One start of the program after its sign-in, wired as start-up wires it:
// the device engine on the configured replay, the saver and HRV engines, the
// training window with the workspace's options and the real post-session
// processing.
class Program
{
public:
    Program(const WorkspaceSettings& s, const QString& workingDir, TestSupport::ClinicUsers& clinic, GuiWatch& watch)
        : m_log((workingDir + QStringLiteral("Orvane.db")).toStdWString())
    {
        DeviceEngine& device = m_engines.startDevice(DeviceDescriptor{}, s.dataFile, s.logs > 0);
        watch.signingIn(true);
        for (int attempt = 0; !clinic.signInAdmin(); ++attempt) {
            if (attempt == 20) {
                error = QStringLiteral("the administrator could not sign in: %1").arg(clinic.error);
                return;
            }
            runFor(500);
        }
        watch.signingIn(false);
        QDir().mkpath(workingDir + QStringLiteral("sessions"));
        m_engines.startRecording(m_log, (workingDir + QStringLiteral("sessions/")).toStdWString());
        MainWindowOptions options;
        // The settings' port (8080) may be taken by another program here.
        options.webPort = 0;
        options.webSerial = ParseWebSerial(device.GetSerial());
        options.executeOnStart = s.executeOnStart;
        options.autoExportCsv = s.autoExportCsv;
        options.executeOnStop = s.executeOnStop;
        options.minimizeOnStart = s.minimizedOnStart;
        options.minimizeOnStop = s.minimizedOnStop;
        options.sessionsFolder = (workingDir + QStringLiteral("sessions/")).toStdWString();
        options.postSession = &postSession;
        window = std::make_unique<MainWindow>(device, *m_engines.saver(), *m_engines.hrv(), m_log, options);
        window->resize(1920, 1080);
        window->show();
        // A user waits for the channel buttons: the replay is delivering.
        auto* channels = window->findChild<QToolBar*>(QStringLiteral("signalsButtons"));
        if (!runUntil([channels] { return channels && !channels->actions().isEmpty(); }, 60000))
            error = QStringLiteral("the replay delivered nothing within a minute");
    }

    // The engines stop before the window they report to goes; the window
    // waits for its post-session tasks.
    ~Program()
    {
        m_engines.stop();
        window.reset();
    }

    SaverEngine& saver() { return *m_engines.saver(); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    QString error;
    PostSessionTasks postSession{PostSessionTasks::ClinicalProcessing()};
    std::unique_ptr<MainWindow> window;
    // Replay samples this start has read so far, as far as they were counted.
    qint64 samplesUsed = 0;

private:
    DetectorLog m_log;
    Engines m_engines;
};

// Child processes of the load; each also ends by itself after its time, and
// with the bench (the parent-death signal).
class Load
{
public:
    ~Load() { stop(); }

    bool start(const QStringList& arguments, bool keepOutput)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral("python3"));
        process->setArguments(QStringList{QStringLiteral("-u"), QStringLiteral(ORVANE_BENCH_LOAD_SCRIPT)} + arguments);
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        if (!keepOutput)
            process->setStandardOutputFile(QProcess::nullDevice());
        process->start();
        if (!process->waitForStarted(10000)) {
            note(QStringLiteral("could not start python3 %1").arg(arguments.join(QLatin1Char(' '))));
            return false;
        }
        m_processes.push_back(std::move(process));
        return true;
    }

    // Asked to end first (the peer writer reports on SIGTERM), then killed.
    static QString end(QProcess& process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(10000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    void stop()
    {
        for (auto& process : m_processes)
            end(*process);
        m_processes.clear();
        m_writer = nullptr;
    }

    // The peer writer's report: "commits N failed M longest_ms X error TEXT".
    QString stopWriter() { return m_writer ? end(*m_writer) : QString(); }

    void markWriter() { m_writer = m_processes.back().get(); }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QProcess* m_writer = nullptr;
};

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    Options o;
    if (!parse(QCoreApplication::arguments(), o)) {
        usage();
        return 2;
    }

    const qint64 replayLength = replaySamples(o.replay);
    if (replayLength <= 0) {
        note(QStringLiteral("no replay file at %1 (it is made by the build)").arg(o.replay));
        return 1;
    }
    // Up to a sample a millisecond while recording, about 200 a second
    // otherwise; the margin covers the start, the stop and the pause.
    const qint64 sessionNeeds = qint64(o.seconds) * 1000 + qint64(o.pauseSeconds + 10) * 200;
    if (sessionNeeds > replayLength)
        note(QStringLiteral("the replay (%1 samples) may end within one session of %2 s").arg(replayLength).arg(o.seconds));

    QDir().mkpath(o.root);
    QTemporaryDir dir(QDir(o.root).filePath(QStringLiteral("orvane-shared-database-XXXXXX")));
    if (!dir.isValid()) {
        note(QStringLiteral("cannot make a workspace in %1").arg(o.root));
        return 1;
    }
    dir.setAutoRemove(!o.keep);
    app.setProperty("workspaceRoot", dir.path());

    // The start-up phases of the program on a fresh workspace, then the
    // replay set as a user sets it.
    StartupSequence startup(QStringList{QStringLiteral("bench_shared_database")});
    if (!startup.applyWorkspaceRoot(app) || !startup.lockWorkspace()) {
        note(startup.error());
        return 1;
    }
    startup.recoverCsvExports();
    startup.provision(QByteArray());
    if (!startup.ensureSchema()) {
        note(startup.error());
        return 1;
    }
    const QString workingDir = startup.workingDir();
    if (!pointAtReplay(workingDir + QStringLiteral("Orvane_Mac.ini"), o.replay)) {
        note(QStringLiteral("Setting/DataFile could not be set in Orvane_Mac.ini"));
        return 1;
    }
    startup.readSettings(QByteArray());
    const WorkspaceSettings settings = startup.settings();
    if (QString::fromStdString(settings.dataFile) != o.replay) {
        note(QStringLiteral("Orvane_Mac.ini names %1 as its data file").arg(QString::fromStdString(settings.dataFile)));
        return 1;
    }
    const QString db = workingDir + QStringLiteral("Orvane.db");

    int sessions = 0, spontaneous = 0, replayEnds = 0, csvMissing = 0, refused = 0, stopRetries = 0, starts = 0;
    double recordedSamples = 0, recordingWallMs = 0;
    MessageBoxes boxes;
    GuiWatch watch;
    Load load;
    QString writerReport;
    {
        TestSupport::ClinicUsers clinic(db);
        if (!clinic.ready) {
            note(QStringLiteral("clinic: %1").arg(clinic.error));
            return 1;
        }
        {
            DetectorLog patients(db.toStdWString());
            if (!patients.AddCustomer(L"Shared Database", L"")) {
                note(QStringLiteral("no patient"));
                return 1;
            }
        }

        const int budget = o.sessions * (o.seconds + o.pauseSeconds + 60) + 600;
        const QString seconds = QString::number(budget);
        if (o.writer) {
            QStringList writer{QStringLiteral("writer"), db, QString::number(o.writerMs), seconds};
            if (o.holdSeconds > 0)
                writer << QString::number(o.holdSeconds) << QString::number(o.holdEvery);
            if (!load.start(writer, true))
                return 1;
            load.markWriter();
        }
        for (int i = 0; o.cpu && i < o.cpuProcesses; ++i) {
            if (!load.start({QStringLiteral("cpu"), seconds}, false))
                return 1;
        }
        if (o.disk && !load.start({QStringLiteral("disk"), workingDir + QStringLiteral("bench-disk-load.bin"), seconds}, false))
            return 1;
        note(QStringLiteral("%1 sessions of %2 s in %3; peer writer %4, busy loops %5, disk writer %6")
                 .arg(o.sessions)
                 .arg(o.seconds)
                 .arg(workingDir)
                 .arg(o.writer ? QStringLiteral("every %1 ms%2")
                                     .arg(o.writerMs)
                                     .arg(o.holdSeconds > 0 ? QStringLiteral(", holding its lock %1 s every %2 s")
                                                                  .arg(o.holdSeconds)
                                                                  .arg(o.holdEvery)
                                                            : QString())
                               : QStringLiteral("off"))
                 .arg(o.cpu ? o.cpuProcesses : 0)
                 .arg(o.disk ? QStringLiteral("on") : QStringLiteral("off")));

        watch.start();
        std::unique_ptr<Program> program;
        for (int n = 1; n <= o.sessions; ++n) {
            if (!program || program->samplesUsed + sessionNeeds > replayLength
                || !program->action("actionStart_New_Session")->isEnabled()) {
                app.window = nullptr;
                program.reset();
                program = std::make_unique<Program>(settings, workingDir, clinic, watch);
                ++starts;
                if (!program->error.isEmpty()) {
                    note(program->error);
                    return 1;
                }
            }
            MainWindow& window = *program->window;
            app.window = &window;
            // Signed out by the program: the user signs in again (once the
            // watch has counted it).
            watch.setPhase(GuiWatch::Idle);
            if (Clinic::identity.id <= 0 && !clinic.signInAdmin())
                note(QStringLiteral("signing in again failed: %1").arg(clinic.error));

            program->samplesUsed += window.PacketCount();
            const QStringList exportBefore = exportFiles();
            TestSupport::whenModal<ClinicalCustomersWindow>([](ClinicalCustomersWindow* browser) { browser->accept(); });
            watch.setPhase(GuiWatch::Starting);
            press(program->action("actionStart_New_Session"));
            watch.setPhase(GuiWatch::Idle);
            if (!window.IsRecording()) {
                ++refused;
                note(QStringLiteral("session %1: the start was refused").arg(n));
                // The user restarts Orvane and tries again.
                app.window = nullptr;
                program.reset();
                runFor(o.pauseSeconds * 1000);
                continue;
            }
            ++sessions;

            watch.setPhase(GuiWatch::Recording);
            const auto began = Steady::now();
            runUntil([&window] { return !window.IsRecording(); }, qint64(o.seconds) * 1000);
            const bool endedByItself = !window.IsRecording();
            recordingWallMs += msSince(began);
            if (!endedByItself) {
                watch.setPhase(GuiWatch::Stopping);
                press(program->action("actionStop"));
            }
            watch.setPhase(GuiWatch::Idle);
            if (endedByItself) {
                // The tick that stops at the end of a replay also closes Start.
                if (!program->action("actionStart_New_Session")->isEnabled()) {
                    ++replayEnds;
                    note(QStringLiteral("session %1: the replay ended the recording after %2 s").arg(n).arg(msSince(began) / 1000, 0, 'f', 1));
                } else {
                    ++spontaneous;
                    note(QStringLiteral("session %1: the recording stopped by itself after %2 s").arg(n).arg(msSince(began) / 1000, 0, 'f', 1));
                }
            }
            // A save that failed keeps the session for another Stop, as its message says.
            for (int retry = 0; window.CurrentSessionId() > 0 && retry < 3; ++retry) {
                ++stopRetries;
                runFor(1000);
                watch.setPhase(GuiWatch::Stopping);
                press(program->action("actionStop"));
                watch.setPhase(GuiWatch::Idle);
            }
            const qint64 samples = program->saver().GetPacketCount();
            program->samplesUsed += samples;
            recordedSamples += static_cast<double>(samples);

            if (settings.autoExportCsv && !csvWritten(exportBefore)) {
                ++csvMissing;
                note(QStringLiteral("session %1: its CSV files are missing").arg(n));
            }
            runFor(o.pauseSeconds * 1000);
        }
        watch.stop();
        app.window = nullptr;
        program.reset();
        writerReport = load.stopWriter();
        load.stop();
    }

    print("sessions recorded", sessions, "sessions");
    print("program starts (replay opened)", starts, "starts");
    print("spontaneous stops", spontaneous, "stops");
    print("replay ends during a recording", replayEnds, "stops");
    print("sign-outs", watch.signOuts(), "sign-outs");
    print("CSV exports missing after Stop", csvMissing, "sessions");
    print("message boxes shown", boxes.count(), "boxes");
    print("starts refused", refused, "starts");
    print("Stop repeated after a failed save", stopRetries, "stops");
    print("longest GUI stall, recording and Stop",
          std::max(watch.longest(GuiWatch::Recording), watch.longest(GuiWatch::Stopping)), "ms", 1);
    print("longest GUI stall while recording", watch.longest(GuiWatch::Recording), "ms", 1);
    print("longest GUI stall in Stop", watch.longest(GuiWatch::Stopping), "ms", 1);
    print("longest GUI stall in Start", watch.longest(GuiWatch::Starting), "ms", 1);
    print("GUI stalls of 200 ms or more", watch.overLimit(), "stalls");
    if (recordingWallMs > 0)
        print("recorded session time to wall time", recordedSamples / 60.0 / (recordingWallMs / 1000.0), "x real time", 2);
    if (o.writer) {
        // "commits N failed M longest_ms X error TEXT"
        const QStringList words = writerReport.trimmed().split(QLatin1Char(' '));
        if (words.size() >= 6) {
            print("peer writer commits", words.at(1).toDouble(), "commits");
            print("peer writer failed commits", words.at(3).toDouble(), "commits");
            print("peer writer longest commit", words.at(5).toDouble(), "ms", 1);
            if (words.size() > 7)
                note(QStringLiteral("peer writer's first error: %1").arg(words.mid(7).join(QLatin1Char(' '))));
        } else {
            note(QStringLiteral("the peer writer reported nothing: %1").arg(writerReport));
        }
    }
    if (o.keep)
        note(QStringLiteral("workspace kept in %1").arg(dir.path()));
    return 0;
}
