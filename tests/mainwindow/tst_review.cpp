/*
 * Opens recorded sessions for review through the main window and checks what it then shows:
 * traces, beats, event marks, replay cursor, video and the imported source record. A typical test
 * seeds the fixture's database, writes the session's binary files, lets processed add the clinical
 * row, arranges the answer to the patient browser with pickSession and only then calls the review
 * handler, which shows that browser modally. Expected values come from the patterns the helpers
 * write or from a second, independent read of the same rows. Replay tests move a ManualClock by
 * hand and call UpdateReviewReplayState, so cursor times are exact.
 */
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "tests/support/FileFixtures.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/TestShards.h"
#include "tests/support/WhenModal.h"

#include "clinical/processing/ClinicalProcessor.h"
#include "common/BoundedLines.h"
#include "device/DeviceEngine.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "mainwindow/review/ReviewTimeMap.h"
#include "mainwindow/review/ReviewVideoPanel.h"
#include "mainwindow/RuntimeTargets.h"
#include "mainwindow/SessionSourceRecord.h"
#include "media/RecordingTimeline.h"
#include "media/SessionAudioFile.h"
#include "recording/GraphPacket.h"
#include "recording/SQLlite.h"
#include "recording/SaverEngine.h"
#include "training/StudioSession.h"
#include "training/studio/TrainingStudio.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTableWidget>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QCursor>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>

#include <sqlite3.h>

using TestSupport::whenModal;

namespace {

// The options keep a raw pointer to the clock inside the lambda, so the clock has to outlive the
// window. The tests declare it before the window for that reason. Without a clock the window keeps
// its default time source.
MainWindowOptions optionsFor(const WindowFixture& f, TestSupport::ManualClock* clock = nullptr)
{
    MainWindowOptions options;
    options.sessionsFolder = f.sessionsFolder();
    if (clock)
        options.reviewClock = [clock] { return static_cast<qint64>(clock->NowMs()); };
    options.autoExportCsv = false;
    return options;
}

// A raw file of n records (BVP = 1000 + i, key 'A' on every 100th) and its camera file.
void writeSession(const WindowFixture& f, int sessionId, int n, int cameraRecords = -1)
{
    // A failed QVERIFY in a helper returns from the helper alone. The test is marked as failed but
    // its body goes on, so later checks may fail as a consequence.
    QFile raw(f.path(QStringLiteral("sessions/%1").arg(sessionId)));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    for (int i = 0; i < n; ++i) {
        GraphPacket p;
        // Clearing the whole record zeroes the fields not set below. checkReviewShows relies on
        // that when it expects channels 2 to 11 to be all zeros.
        std::memset(&p, 0, sizeof p);
        // The value wraps at 16 bits once i reaches 64536. The longest session here has 60000
        // samples and ends at 60999, so the trace rises without a wrap.
        p.bvp = static_cast<uint16_t>(1000 + i);
        p.gsr = static_cast<uint16_t>(i % 500);
        p.key = i % 100 == 0 ? 'A' : 0;
        p.format = 1;
        raw.write(reinterpret_cast<const char*>(&p), sizeof p);
    }
    QFile cam(f.path(QStringLiteral("sessions/cam%1").arg(sessionId)));
    QVERIFY(cam.open(QIODevice::WriteOnly));
    // A negative cameraRecords means one record per sample, while 0 leaves an empty camera file.
    for (int i = 0; i < (cameraRecords < 0 ? n : cameraRecords); ++i) {
        float values[20];
        for (int k = 0; k < 20; ++k)
            values[k] = static_cast<float>(i + k);
        // A camera record is 20 floats, 80 bytes, and value k of record i is i + k. That lets a
        // reader check one value per series: the last one of series k is n - 1 + k.
        cam.write(reinterpret_cast<const char*>(values), sizeof values);
    }
}

// With the clinic on, what the program's post-session task does for a session
// made after the window: the clinical session row that review reads.
void processed(WindowFixture& f, int session)
{
    if (f.clinicUsers)
        QVERIFY(ClinicalProcessor(f.db().toStdWString(), f.dir.path().toStdWString()).ProcessSessionEndSafe(session));
}

// A session row with files of n samples, opened for review through the review action.
int openReview(WindowFixture& f, MainWindow& window, int n)
{
    // Ann is added once and then reused, so a second call in the same test opens another session
    // of the same patient.
    if (f.database->FindCustomer(L"Ann") < 0)
        f.database->AddCustomer(L"Ann", L"");
    const int session = f.database->StartNewSession(f.database->FindCustomer(L"Ann"));
    writeSession(f, session, n);
    processed(f, session);
    // The browser blocks the review handler until it is answered, so the pick has to be arranged
    // before the handler is called.
    pickSession(session);
    window.on_actionReview_Session_triggered();
    return session;
}

// The order of these 45 names fixes the column index c used in writeBeats: 12 is fake, 15 and 16
// are the sdnn pair, 19 and 20 the nn50 pair. The same list builds the INSERT and the SELECT, so a
// column moved here also needs the indexes there changed.
const char* const kBeatColumns =
    "t1, t2, t3, t4, s, p1, p2, v, hr, hr_raw, iterval, spo2, fake, "
    "mean_rr_epoch, mean_rr_total, sdnn_epoch, sdnn_total, rmssd_epoch, rmssd_total, nn50_epoch, nn50_total, "
    "vlf_peak_epoch, vlf_peak_total, lf_peak_epoch, lf_peak_total, hf_peak_epoch, hf_peak_total, "
    "vlf_power_epoch, vlf_power_total, lf_power_epoch, lf_power_total, hf_power_epoch, hf_power_total, "
    "vlf_power_prcnt_epoch, vlf_power_prcnt_total, lf_power_prcnt_epoch, lf_power_prcnt_total, "
    "hf_power_prcnt_epoch, hf_power_prcnt_total, lf_div_hf_prcnt_epoch, lf_div_hf_prcnt_total, "
    "lf_power_nu_epoch, lf_power_nu_total, hf_power_nu_epoch, hf_power_nu_total";

// n beat rows a beat every step samples, in one transaction: float32 values
// as the recording stores them, and on every 50th row values that only their
// text gives (a double no float32 holds, a text, an integer beyond int).
void writeBeats(const WindowFixture& f, int session, int n, int step)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(f.db().toUtf8().constData(), &db), SQLITE_OK);
    QString sql = QStringLiteral("INSERT INTO pulse (sessionID, time, %1) VALUES (?1").arg(QLatin1String(kBeatColumns));
    // Parameter 1 is the session, 2 the time and 3 to 47 the 45 columns, so this loop adds 46
    // placeholders after the first.
    for (int p = 2; p <= 47; ++p)
        sql += QStringLiteral(",?%1").arg(p);
    sql += QLatin1Char(')');
    sqlite3_stmt* insert = nullptr;
    // Without an explicit transaction SQLite would commit every row on its own, which is slow for
    // the 5000 rows the tests insert.
    QCOMPARE(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &insert, nullptr), SQLITE_OK);
    for (int i = 0; i < n; ++i) {
        sqlite3_bind_int(insert, 1, session);
        // Beat times are sample positions and start at one step, not at 0. With 5000 beats and a
        // step of 11 the last one is at 55000, inside a session of 60000 samples.
        sqlite3_bind_int(insert, 2, (i + 1) * step);
        for (int c = 0; c < 45; ++c) {
            const int p = c + 3;
            // The first 13 columns and the two nn50 columns hold whole numbers; the others hold
            // floating point values.
            const bool integer = c < 13 || c == 19 || c == 20;
            // Rows 7, 57, 107 and so on get the odd values. In row 7 sdnn_epoch is about 0.7,
            // which a float32 can only round, and sdnn_total is a text that begins with a number.
            // Its nn50_epoch is 2^32 + 1, which would become 1 if cut to 32 bits. Reading such
            // cells by type or by text could differ, and that is what the comparison is after.
            if (i % 50 == 7 && c == 15)
                sqlite3_bind_double(insert, p, 0.1 * i);
            else if (i % 50 == 7 && c == 16)
                sqlite3_bind_text(insert, p, "12.5abc", -1, SQLITE_STATIC);
            else if (i % 50 == 7 && c == 19)
                sqlite3_bind_int64(insert, p, 4294967297LL);
            else if (integer)
                sqlite3_bind_int(insert, p, c == 12 ? i % 2 : 40 + (i * 7 + c) % 900);
            else
                sqlite3_bind_double(insert, p, static_cast<double>(static_cast<float>(100.0 * std::sin(0.01 * i + c))));
        }
        QCOMPARE(sqlite3_step(insert), SQLITE_DONE);
        // The statement must be reset before it can be bound and stepped again. A reset keeps the
        // old bindings, but the loop sets all 47 for every row, so nothing carries over from the
        // row before.
        sqlite3_reset(insert);
    }
    // The statement is finalized before the connection is closed, because sqlite3_close refuses to
    // close while a prepared statement remains.
    sqlite3_finalize(insert);
    QCOMPARE(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The session's beats as the old read gave them: every value through its text.
std::vector<HRVGraphPacket> beatsThroughTexts(WindowFixture& f, int session)
{
    std::vector<HRVGraphPacket> beats;
    // The parser is a visitor tied to the vector above: each row it is given ends up as one packet
    // in beats.
    const SQLlite::HRVPacketsParser parse{beats};
    BaseActivator& db = f.database->Activator();
    Sqlite::Statement statement;
    const QString sql = QStringLiteral("SELECT time, %1 FROM pulse WHERE sessionID=%2 ORDER BY time ASC;")
                            .arg(QLatin1String(kBeatColumns))
                            .arg(session);
    // If the statement cannot be prepared the result is an empty vector, not a test failure. A
    // caller that compares against it should first check that it holds something.
    if (db.Prepare(sql.toStdWString(), statement))
        db.ExecAndVisit(statement, DetectorLog::kMaxSessionBeats, [&parse](const SqlRow& row) { parse(row); });
    return beats;
}

// Compares the packets as raw bytes, which is stricter than comparing fields: equal NaNs match,
// 0.0 and -0.0 differ, and any padding has to agree too. The test for empty vectors comes first
// because data() may then be null, which memcmp does not accept.
bool sameBeats(const std::vector<HRVGraphPacket>& a, const std::vector<HRVGraphPacket>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(HRVGraphPacket)) == 0);
}

// What the review must show of a session: the beats of the text read, the
// two files as the test wrote them, the traces rebuilt beat by beat.
void checkReviewShows(WindowFixture& f, MainWindow& window, int session, int n)
{
    const std::vector<HRVGraphPacket> beats = beatsThroughTexts(f, session);
    // Two empty lists would compare equal, so this check keeps the next one from passing when
    // neither read found a beat.
    QVERIFY(!beats.empty());
    QVERIFY(sameBeats(window.StoredBeats(), beats));
    std::vector<float> bvp, gsr, zeros(std::size_t(n), 0.0f);
    std::vector<char> keys;
    for (int i = 0; i < n; ++i) {
        // Repeats the 16-bit cast of writeSession, so that the expected trace would wrap at the
        // same sample as the file.
        bvp.push_back(static_cast<float>(static_cast<uint16_t>(1000 + i)));
        gsr.push_back(static_cast<float>(i % 500));
        keys.push_back(i % 100 == 0 ? 'A' : 0);
    }
    QCOMPARE(window.parts().live.displaySeriesCopy(0), bvp);
    QCOMPARE(window.parts().live.displaySeriesCopy(1), gsr);
    // The unused channels must still be full length: n zeros, not an empty series.
    for (std::size_t c = 2; c < 12; ++c)
        QCOMPARE(window.parts().live.displaySeriesCopy(c), zeros);
    QCOMPARE(window.EventMarkersCopy(), keys);
    // For the camera the length and the last value are enough. With n = 60000 and k = 19 the last
    // value is 60018, so a shifted record or a swapped column would show.
    for (int k = 0; k < 20; ++k) {
        const std::vector<float> camera = window.parts().live.cameraSeriesCopy(std::size_t(k));
        QCOMPARE(camera.size(), std::size_t(n));
        QCOMPARE(camera.back(), static_cast<float>(n - 1 + k));
    }
    // The expected traces come from feeding the beats one at a time, in time order, to a fresh
    // DerivedHrvTraces. The callback gives it the length of the session in samples.
    DerivedHrvTraces derived;
    for (const HRVGraphPacket& beat : beats)
        derived.append(beat, [n] { return std::size_t(n); });
    // The message is the index of the trace, since a failed comparison in this loop would not tell
    // which one differs.
    for (int t = 0; t < DerivedHrvTraces::Count; ++t)
        QVERIFY2(window.DerivedSignals().series(t) == derived.series(t), qPrintable(QString::number(t)));
    QCOMPARE(window.DerivedSignals().coherenceState(), derived.coherenceState());
    QCOMPARE(window.ReviewSampleCount(), std::size_t(n));
    QVERIFY(window.parts().blocks.BlocksBuilt());
}

// Creates the missing parent folders first, so tests can name files in an export folder that does
// not exist yet. The default content is a single byte: such a file exists and is not empty, but is
// no playable video.
void touch(const QString& path, const QByteArray& content = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Spaces after a JSON document are legal whitespace, so padding changes only the size of the file
// and not its meaning. The size has to be at least the length of the text.
QByteArray paddedMeta(const QByteArray& json, int size)
{
    QByteArray text = json;
    text.append(QByteArray(size - json.size(), ' '));
    return text;
}

// Builds one source record around an older one. An empty previous object marks the innermost
// record, which then has no previous_source key at all.
QJsonObject level(int id, const QJsonObject& previous)
{
    QJsonObject o{{QStringLiteral("version"), 1}, {QStringLiteral("session_id"), id}};
    if (!previous.isEmpty())
        o.insert(QStringLiteral("previous_source"), previous);
    return o;
}

}

// In Qt Test a slot named X_data fills the table for slot X, which then runs once per row. QFETCH
// looks a column up by its name and type, so both have to match the addColumn call.
class TstReview : public QObject
{
    Q_OBJECT
private slots:
    // Dialog answers are queued ahead of the dialog. Dropping leftovers before and after each test
    // keeps an answer that was never used from reaching a dialog of the next test.
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    // A session recorded through the window from the replay file, with event
    // marks, reopened from the review: its traces, beats and marks are those
    // of the recording.
    void recordedSessionReopens()
    {
        WindowFixture f(replayFile().toStdString());
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f));
        window->show();
        // Starting a session asks for the patient, so the answer is arranged before the action is
        // triggered.
        pickFirstPatient();
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), 10000);
        const int session = window->CurrentSessionId();
        action(*window, "actionEvents")->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 600, 20000);
        // The key is held while the packet count goes from above 600 to above 900, so a run of
        // packets should carry the mark '5'. The test later asks only for at least one, because
        // the exact edges depend on timing.
        QTest::keyPress(window.get(), Qt::Key_5);
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 900, 20000);
        QTest::keyRelease(window.get(), Qt::Key_5);
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 2400, 30000);
        action(*window, "actionStop")->trigger();
        // The session id returns to -1 when the stop is complete. The analysis is waited for
        // separately on the next line, before the files and beat rows are read.
        QTRY_VERIFY_WITH_TIMEOUT(window->CurrentSessionId() == -1, 20000);
        QVERIFY(window->waitForSessionAnalysis());

        // What the recording left: the raw file and the beat rows.
        QFile raw(f.path(QStringLiteral("sessions/%1").arg(session)));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // Integer division, so an incomplete record at the end of the file would not count as a
        // sample.
        const int n = bytes.size() / int(sizeof(GraphPacket));
        QVERIFY(n > 2400);
        std::vector<float> bvp;
        std::vector<char> keys;
        for (int i = 0; i < n; ++i) {
            GraphPacket p;
            // The record is copied out of the byte array, because a pointer into it need not be
            // aligned for a GraphPacket.
            std::memcpy(&p, bytes.constData() + i * sizeof(GraphPacket), sizeof p);
            bvp.push_back(p.bvp);
            keys.push_back(static_cast<char>(p.key));
        }
        QVERIFY(std::count(keys.begin(), keys.end(), '5') > 0);
        // The query result arrives as text with one line per row and '|' between columns, which is
        // how the loop further down splits it.
        const QStringList rows = TestSupport::query(f.db(), QStringLiteral("SELECT time, hr FROM pulse WHERE sessionID = %1 "
                                                                            "ORDER BY time;").arg(session))
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(rows.size() > 5);

        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        QCOMPARE(window->CurrentSessionId(), session);
        QCOMPARE(window->parts().live.displaySeriesCopy(0), bvp);
        QCOMPARE(window->EventMarkersCopy(), keys);
        QCOMPARE(window->parts().live.cameraSeriesCopy(0).size(), std::size_t(n));
        const std::vector<HRVGraphPacket> beats = window->StoredBeats();
        QCOMPARE(int(beats.size()), rows.size());
        // Every field as the read of each value through its text gave it.
        QVERIFY(sameBeats(beats, beatsThroughTexts(f, session)));
        DerivedHrvTraces derived;
        for (const HRVGraphPacket& beat : beats)
            derived.append(beat, [n] { return std::size_t(n); });
        for (int t = 0; t < DerivedHrvTraces::Count; ++t)
            QVERIFY(window->DerivedSignals().series(t) == derived.series(t));
        for (int i = 0; i < rows.size(); ++i) {
            // Checks time and heart rate against what the database tool printed, a route that uses
            // neither the window nor the program's own row parser.
            const QStringList c = rows[i].split(QLatin1Char('|'));
            QCOMPARE(int(beats[i].time), c[0].toInt());
            QCOMPARE(int(beats[i].hr), c[1].toInt());
        }
        QVERIFY(window->parts().blocks.BlocksBuilt());
        QVERIFY(window->findChild<QToolBar*>(QStringLiteral("recordingReviewToolbar"))->isVisible());
        // Slider values are sample indexes, so the maximum is the last index and not the number of
        // samples.
        QCOMPARE(window->findChild<QSlider*>(QStringLiteral("reviewSeek"))->maximum(), n - 1);
        // The recording's clock file maps the review's time.
        const RecordingTimeline& clockFile = window->parts().review.recordingClock();
        QCOMPARE(clockFile.sessionId(), session);
        // Every point the recording noted, however few ticks a loaded machine
        // ran; the last one is the stop's, at the last sample written.
        QVERIFY(clockFile.points().size() >= 2);
        // The left side was read back from the clock file and the right side is still in memory
        // from the recording, so equality shows that the file kept every point.
        QCOMPARE(clockFile.points(), window->parts().recordingClock.points());
        QVERIFY(clockFile.endedElapsedMs() > 0);
        const Training::Timeline::Point last = clockFile.points().points().constLast();
        QCOMPARE(last.sample, n - 1);
        QCOMPARE(last.ms, clockFile.endedElapsedMs());
        // Asking for the time of the last sample has to give that point's own time, which ties the
        // review's mapping to the clock file and not to a fixed rate.
        QCOMPARE(window->ReviewTimeAt(last.sample), last.ms);

        // Leaving the review empties the window again.
        action(*window, "actionStop")->trigger();
        // The stop action reaches its handler through a queued connection, so the event loop has
        // to run before the review is left.
        QTRY_VERIFY(!window->IsReviewing());
        QVERIFY(!window->findChild<QToolBar*>(QStringLiteral("recordingReviewToolbar"))->isVisible());
    }

    // A long session read off the GUI thread shows exactly what the read of
    // every value through its text gave, and so do the replay's copies.
    void reviewShowsWhatTheTextReadGave()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f));
        window->show();
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(f.database->FindCustomer(L"Ann"));
        // 1000 seconds at 60 samples a second, long enough for the load to take real work.
        const int n = 60000;
        writeSession(f, session, n);
        writeBeats(f, session, 5000, 11);
        processed(f, session);
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        QCOMPARE(window->CurrentSessionId(), session);
        checkReviewShows(f, *window, session, n);

        // The replay cuts every series to its copies and grows them back.
        const std::vector<HRVGraphPacket> beats = window->StoredBeats();
        const std::vector<float> heartRate = window->DerivedSignals().series(DerivedHrvTraces::HeartRate);
        // The argument is the number of samples to show, not an index: n / 2 gives a series of
        // exactly 30000, and n further down shows the whole session again. SeekReviewSample
        // differs, as it takes the cursor's index and shows one sample more.
        window->ApplyReviewReplaySample(n / 2);
        QCOMPARE(window->parts().live.displaySeriesCopy(0).size(), std::size_t(n / 2));
        QVERIFY(window->StoredBeats().size() < beats.size());
        window->ApplyReviewReplaySample(n);
        QVERIFY(sameBeats(window->StoredBeats(), beats));
        QVERIFY(window->DerivedSignals().series(DerivedHrvTraces::HeartRate) == heartRate);
        // The full check runs a second time, so that the camera series, marks and coherence state
        // are also proven to grow back.
        checkReviewShows(f, *window, session, n);
        action(*window, "actionStop")->trigger();
        QTRY_VERIFY(!window->IsReviewing());
    }

    // Leaving the review while its session still loads: the window goes back
    // to idle with nothing of the session, and the next review shows it whole.
    void leavingWhileTheSessionLoads_data()
    {
        QTest::addColumn<bool>("byStopAction");
        QTest::newRow("stop handler") << true;
        QTest::newRow("Back of the wait dialog") << false;
    }
    void leavingWhileTheSessionLoads()
    {
        QFETCH(bool, byStopAction);
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f));
        window->show();
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(f.database->FindCustomer(L"Ann"));
        const int n = 60000;
        writeSession(f, session, n);
        writeBeats(f, session, 5000, 11);
        processed(f, session);

        bool left = false;
        // The review handler does not return until the load ends, so leaving has to happen from a
        // timer inside it. The function looks for the wait dialog and posts itself again with a
        // zero timer until the dialog exists. It is a std::function because a lambda held in auto
        // could not refer to itself this way, and it has to stay alive while a timer may still
        // call it.
        std::function<void()> leave = [&] {
            auto* wait = window->findChild<QProgressDialog*>(QStringLiteral("reviewLoadWait"));
            if (!wait) {
                QTimer::singleShot(0, window.get(), leave);
                return;
            }
            left = true;
            // The action's queued connection would let a quick load finish first.
            if (byStopAction)
                window->on_actionStop_triggered();
            else
                wait->cancel();
        };
        // Posted before the review is started, since the next statement but one blocks until the
        // session is loaded or left.
        QTimer::singleShot(0, window.get(), leave);
        pickSession(session);
        window->on_actionReview_Session_triggered();
        // Proves that the load was interrupted while its wait dialog was up, and that the empty
        // window below is a result of leaving.
        QVERIFY(left);
        QVERIFY(!window->IsReviewing());
        QCOMPARE(window->CurrentSessionId(), -1);
        QVERIFY(window->StoredBeats().empty());
        QVERIFY(window->parts().live.displaySeriesCopy(0).empty());
        QVERIFY(window->EventMarkersCopy().empty());
        QVERIFY(window->parts().live.cameraSeriesCopy(0).empty());
        QVERIFY(window->DerivedSignals().series(DerivedHrvTraces::HeartRate).empty());
        // Every store a review fills is checked on its own, since a load cut short could have
        // filled some of them and not others.
        QCOMPARE(window->ReviewSampleCount(), std::size_t(0));
        // The same action reads "Stop" when the window is idle and "Back" during a review, so its
        // text shows which state the window believes it is in.
        QCOMPARE(action(*window, "actionStop")->text(), QStringLiteral("Stop"));

        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        checkReviewShows(f, *window, session, n);
        QCOMPARE(action(*window, "actionStop")->text(), QStringLiteral("Back"));
    }

    void rawFileOf100BytesGivesThreeSamples()
    {
        WindowFixture f;
        auto window = f.makeWindow(optionsFor(f));
        // 100 bytes hold three whole records and a rest too short for a fourth, which is dropped.
        // All bytes are 1, so the 16-bit BVP reads 0x0101, or 257, in either byte order.
        touch(f.path(QStringLiteral("sessions/7")), QByteArray(100, '\x01'));
        // 239 bytes make two camera records of 80 bytes and 79 left over. One byte more would
        // complete a third record.
        touch(f.path(QStringLiteral("sessions/cam7")), QByteArray(2 * 80 + 79, '\0'));
        window->LoadRawData(7);
        QCOMPARE(window->parts().live.displaySeriesCopy(0).size(), std::size_t(3));
        QCOMPARE(window->parts().live.displaySeriesCopy(0).front(), float(0x0101));
        QCOMPARE(window->EventMarkersCopy().size(), std::size_t(3));
        // Fewer camera records than samples give shorter camera series.
        QCOMPARE(window->parts().live.cameraSeriesCopy(19).size(), std::size_t(2));

        // Without the raw file the camera file is not read either.
        auto other = f.makeWindow(optionsFor(f));
        touch(f.path(QStringLiteral("sessions/cam8")), QByteArray(80, '\0'));
        other->LoadRawData(8);
        QVERIFY(other->parts().live.displaySeriesCopy(0).empty());
        QVERIFY(other->parts().live.cameraSeriesCopy(0).empty());
    }

    void metaFile_data()
    {
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("offset");
        // The prefix stops before the offset value; each row adds its own value and the closing
        // brace. A size of 0 in a row means that the text is written without padding.
        const QByteArray cfr = "{\"clock\":\"monotonic_cfr_v1\",\"start_offset_ms\":";
        // This row and the next hold the same JSON and differ by one byte in size, so only the
        // size limit can explain the different results. The value 2500.9 also shows that the
        // fraction is cut off, not rounded.
        QTest::newRow("8191 bytes read") << cfr + "2500.9}" << 8191 << qint64(2500);
        QTest::newRow("8192 bytes refused") << cfr + "2500.9}" << 8192 << qint64(0);
        // 24 * 60 * 60 * 1000 = 86400000 ms. A full day is still accepted, one millisecond more
        // falls back to an offset of 0.
        QTest::newRow("one day") << cfr + "86400000}" << 0 << qint64(86400000);
        QTest::newRow("past one day") << cfr + "86400001}" << 0 << qint64(0);
        QTest::newRow("negative") << cfr + "-1}" << 0 << qint64(0);
        QTest::newRow("text") << cfr + "\"2500\"}" << 0 << qint64(0);
        QTest::newRow("other clock") << QByteArray("{\"clock\":\"wall\",\"start_offset_ms\":2500}") << 0 << qint64(0);
        QTest::newRow("not an object") << QByteArray("[2500]") << 0 << qint64(0);
    }

    void metaFile()
    {
        QFETCH(QByteArray, meta);
        QFETCH(int, size);
        QFETCH(qint64, offset);
        QTemporaryDir dir;
        const QString video = dir.filePath(QStringLiteral("session_3 face.mp4"));
        touch(video);
        touch(dir.filePath(QStringLiteral("session_3 face_meta.json")), size > 0 ? paddedMeta(meta, size) : meta);
        // Checks the padded size on disk, because the limit rows would prove nothing if the file
        // were a byte longer or shorter than meant.
        if (size > 0)
            QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("session_3 face_meta.json"))).size(), qint64(size));
        QCOMPARE(ReviewSession::ReadReviewVideoOffset(video), offset);
    }

    // Files in the export folder, the sessions in the database, and which
    // video the review of session A takes.
    void videoPath_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("otherSameSecond");
        QTest::addColumn<QString>("sidecar");
        QTest::addColumn<QString>("expected");
        // %A: session A's id; %B: the other session's id; the start is 3 February 2025 10:15:00 (UTC).
        const QString suffix = QStringLiteral("-03_02_2025-10_15_00");
        // Both files would fit session A. The name that carries the session id wins over the one
        // made from patient and start time.
        QTest::newRow("imported name first")
            << QStringList{"session_%A face.mp4", "Ann" + suffix + " face.mp4"} << false << QString()
            << "session_%A face.mp4";
        QTest::newRow("base name") << QStringList{"Ann" + suffix + " face.mp4"} << false << QString()
                                   << "Ann" + suffix + " face.mp4";
        // The patient was called Anna when the video was named, so the base name does not match.
        // The start time in the file name does, and as no other session starts in that second the
        // file can only belong to A.
        QTest::newRow("renamed patient by start time")
            << QStringList{"Anna" + suffix + " face.mp4", "Other-01_01_2025-00_00_00 face.mp4"} << false << QString()
            << "Anna" + suffix + " face.mp4";
        // Session B starts in the same second, so the time alone cannot tell whose video this is.
        // No video is returned in preference to one that may show another patient.
        QTest::newRow("other session same second refused")
            << QStringList{"Bob" + suffix + " face.mp4"} << true << QString() << QString();
        QTest::newRow("base name kept beside another patient's session")
            << QStringList{"Ann" + suffix + " face.mp4", "Bob" + suffix + " face.mp4"} << true << QString()
            << "Ann" + suffix + " face.mp4";
        // The same clash of start times as in the rows above, but here the file's sidecar names
        // session A, which settles it although the patient name does not match.
        QTest::newRow("sidecar ties it") << QStringList{"Anna" + suffix + " face.mp4"} << true
                                         << "{\"session_id\": %A}" << "Anna" + suffix + " face.mp4";
        // Both sessions belong to Ann and start in the same second, so the base name is identical
        // for the two and no longer singles out one of them.
        QTest::newRow("same patient twice in that second refused")
            << QStringList{"Ann" + suffix + " face.mp4"} << true << QString() << QString();
        // No other session shares the start time, so the file would be taken by time alone. A
        // sidecar that names session B rules it out.
        QTest::newRow("sidecar of the other session")
            << QStringList{"Anna" + suffix + " face.mp4"} << false << "{\"session_id\": %B}" << QString();
        // The "link:" prefix makes the test body create a symbolic link under the name of an
        // otherwise perfect match.
        QTest::newRow("symbolic link not taken") << QStringList{"link:session_%A face.mp4"} << false << QString()
                                                 << QString();
        QTest::newRow("none") << QStringList{} << false << QString() << QString();
    }

    void videoPath()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, otherSameSecond);
        QFETCH(QString, sidecar);
        QFETCH(QString, expected);
        // File names carry the start in local time while the expected suffix is written for UTC.
        // The C library rereads TZ when tzset is called. Both settings stay in force for later
        // tests of the same process.
        qputenv("TZ", "UTC");
        tzset();
        WindowFixture f;
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        QVERIFY(f.database->AddCustomer(L"Bob", L""));
        // The numbers 1 and 2 are the ids of Ann and Bob, which a fresh database hands out in the
        // order they were added.
        const int a = f.database->StartNewSession(1);
        // The decision hangs on the text of the row's tag: renaming that row in the table would
        // silently give session B to Bob and change what is tested.
        const bool samePatient = QByteArray(QTest::currentDataTag()).startsWith("same patient");
        const int b = f.database->StartNewSession(samePatient ? 1 : 2);
        const int start = 1738577700; // 2025-02-03 10:15:00 UTC
        QVERIFY(f.database->SetSessionTime(a, start));
        // If the row does not ask for the same second, session B starts an hour later and cannot
        // match the file's time.
        QVERIFY(f.database->SetSessionTime(b, otherSameSecond ? start : start + 3600));
        auto window = f.makeWindow(optionsFor(f));
        const QString exportDir = f.path(QStringLiteral("export/"));
        // Takes the string by value because replace works in place, which leaves the table's own
        // strings untouched.
        const auto name = [&](QString n) {
            return n.replace(QStringLiteral("%A"), QString::number(a)).replace(QStringLiteral("%B"), QString::number(b));
        };
        for (QString file : files) {
            if (file.startsWith(QStringLiteral("link:"))) {
                // The target of the link really exists, so when no video is found the reason is
                // the link and not a missing file.
                touch(f.path(QStringLiteral("elsewhere.mp4")));
                QDir().mkpath(exportDir);
                QVERIFY(QFile::link(f.path(QStringLiteral("elsewhere.mp4")), exportDir + name(file.mid(5))));
                continue;
            }
            touch(exportDir + name(file));
            // When a row has a sidecar it is written next to each of its files, with the ending
            // _meta.json in place of .mp4.
            if (!sidecar.isEmpty()) {
                QString meta = name(file);
                meta.replace(QStringLiteral(" face.mp4"), QStringLiteral(" face_meta.json"));
                touch(exportDir + meta, name(sidecar).toUtf8());
            }
        }
        const QString found = window->ResolveReviewVideoPath(a);
        // For a video that was found the absolute path is compared; an empty expectation stands
        // for no video.
        QCOMPARE(found, expected.isEmpty() ? QString() : QFileInfo(exportDir + name(expected)).absoluteFilePath());
    }

    // The helper names the video after the recording prefix, one safe file
    // name made from the patient's name; the review looks under the same name.
    void videoPathOfUnsafePatientName()
    {
        qputenv("TZ", "UTC");
        tzset();
        WindowFixture f;
        QVERIFY(f.database->AddCustomer(L"..Ann", L""));
        QVERIFY(f.database->AddCustomer(L"Bob", L""));
        const int a = f.database->StartNewSession(1);
        // Bob's session shares the start second. The file may therefore go to session A by its
        // name but not to session B by its time, which the last line checks.
        const int b = f.database->StartNewSession(2);
        const int start = 1738577700; // 2025-02-03 10:15:00 UTC
        QVERIFY(f.database->SetSessionTime(a, start));
        QVERIFY(f.database->SetSessionTime(b, start));
        auto window = f.makeWindow(optionsFor(f));
        const QString exportDir = f.path(QStringLiteral("export/"));
        // The patient is "..Ann" and the file begins with "_.Ann": the first dot has been
        // replaced, so the name no longer starts with one.
        touch(exportDir + QStringLiteral("_.Ann-03_02_2025-10_15_00 face.mp4"));
        QCOMPARE(window->ResolveReviewVideoPath(a),
                 QFileInfo(exportDir + QStringLiteral("_.Ann-03_02_2025-10_15_00 face.mp4")).absoluteFilePath());
        QCOMPARE(window->ResolveReviewVideoPath(b), QString());
    }

    void timeMapping_data()
    {
        // Each row tests two independent questions: sample to time in the first pair of columns,
        // time to sample in the second. The two halves of a row need not be inverses of each
        // other.
        QTest::addColumn<bool>("withPoints");
        QTest::addColumn<int>("sample");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("askMs");
        QTest::addColumn<int>("sampleAt");
        // Without points the rate is 60 samples a second, so sample 30 is at 30 * 1000 / 60 = 500
        // ms.
        QTest::newRow("no points, 30") << false << 30 << qint64(500) << qint64(500) << 30;
        // Sample 1 lies at 16.67 ms and is reported as 17. In the other direction a time before
        // the start gives sample 0.
        QTest::newRow("no points, 1 rounds up") << false << 1 << qint64(17) << qint64(-5) << 0;
        // 16 ms is just short of sample 1, so the cursor is still on sample 0: times round up and
        // samples round down, and a sample's own time leads back to it.
        QTest::newRow("no points, negative sample") << false << -4 << qint64(0) << qint64(16) << 0;
        // Between the points (0 ms, 0) and (1000 ms, 60) the values are interpolated: sample 30
        // gives 500 ms and 250 ms gives sample 15.
        QTest::newRow("points, 30") << true << 30 << qint64(500) << qint64(250) << 15;
        // Past the last point nothing is extrapolated. Sample 90 stays at 1000 ms and 5000 ms
        // stays at sample 60.
        QTest::newRow("points, past the last") << true << 90 << qint64(1000) << qint64(5000) << 60;
        QTest::newRow("points, before the first") << true << 0 << qint64(0) << qint64(-10) << 0;
    }

    void timeMapping()
    {
        QFETCH(bool, withPoints);
        QFETCH(int, sample);
        QFETCH(qint64, ms);
        QFETCH(qint64, askMs);
        QFETCH(int, sampleAt);
        std::vector<ReviewTimePoint> points;
        if (withPoints)
            points = {{0, 0}, {1000, 60}};
        QCOMPARE(ReviewTimeMap::TimeAt(points, sample), ms);
        QCOMPARE(ReviewTimeMap::SampleAt(points, askMs), sampleAt);

        WindowFixture f;
        auto window = f.makeWindow(optionsFor(f));
        // The same points are handed to the replay, so that the window's own two conversions are
        // held to the same numbers as the static functions.
        window->parts().replay.setTimeline(points, 1000);
        QCOMPARE(window->ReviewTimeAt(sample), ms);
        QCOMPARE(window->ReviewSampleAt(askMs), sampleAt);
    }

    // A clock file whose samples came 50 a second, not 60: the cursor's
    // sample, the seek's time and the end of the replay follow the file.
    // Without a finalized file the review keeps to 60 samples a second.
    void cursorFollowsTheClockFile_data()
    {
        QTest::addColumn<bool>("finalized");
        QTest::addColumn<int>("sampleAt6s");
        QTest::addColumn<qint64>("endMs");
        // 600 samples of 20 ms last 12000 ms, so 6 s is sample 300.
        QTest::newRow("clock file at 50 Hz") << true << 300 << qint64(12000);
        // At 60 samples a second 6 s is sample 360, and the last sample, 599, is at 9983.33 ms,
        // rounded up to 9984.
        QTest::newRow("unfinished clock file") << false << 360 << qint64(9984);
    }

    void cursorFollowsTheClockFile()
    {
        QFETCH(bool, finalized);
        QFETCH(int, sampleAt6s);
        QFETCH(qint64, endMs);
        TestSupport::ManualClock clock(1000);
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f, &clock));
        window->show();
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(f.database->FindCustomer(L"Ann"));
        writeSession(f, session, 600);
        processed(f, session);

        // The clock as a recording keeps it: 50 ms ticks, one sample every 20 ms.
        TestSupport::ManualClock recordingClock;
        RecordingTimeline recording(recordingClock);
        QVERIFY(QDir().mkpath(RuntimeExportDirPath()));
        QVERIFY(recording.begin(RuntimeExportDirPath(), session, 1700000000000));
        // The count passed at time t includes the sample at 0: at 50 ms samples 0, 1 and 2 exist,
        // and 50 / 20 + 1 gives 3 in integer arithmetic. The loop stops at 11950, so the last tick
        // is left to finish.
        for (qint64 t = 50; t < 12000; t += 50) {
            recordingClock.Advance(50);
            QVERIFY(recording.observe(t / 20 + 1));
        }
        recordingClock.Advance(50);
        if (finalized)
            QVERIFY(recording.finish(600));

        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        // A clock file that was never finalized is treated as if there were none: the review holds
        // no points and keeps to the fixed rate.
        QCOMPARE(window->parts().review.recordingClock().points().isEmpty(), !finalized);

        window->findChild<QAction*>(QStringLiteral("reviewReplayAction"))->trigger();
        QVERIFY(window->parts().replay.running());
        clock.Advance(6000);
        window->UpdateReviewReplayState();
        QCOMPARE(window->parts().replay.cursorTime(), qint64(6000));
        // One sample of slack, since the index comes from interpolated and rounded values. With a
        // clock file the check below is exact, against the recorder's own mapping.
        QVERIFY2(qAbs(int(window->CurrentSampleIndex()) - sampleAt6s) <= 1,
                 qPrintable(QString::number(window->CurrentSampleIndex())));
        if (finalized)
            QCOMPARE(qint64(window->CurrentSampleIndex()), recording.points().sampleAt(6000));
        QCOMPARE(window->parts().live.displaySeriesCopy(0).size(), std::size_t(window->CurrentSampleIndex() + 1));

        // 16 s have now passed since the replay began, more than either session lasts. The cursor
        // therefore has to stop at the end time of the row.
        clock.Advance(10000);
        window->UpdateReviewReplayState();
        QVERIFY(!window->parts().replay.running());
        QCOMPARE(window->parts().replay.cursorTime(), endMs);
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(599));

        // The seek works in the opposite direction: sample 300 is 300 * 20 = 6000 ms with the
        // clock file and 300 * 1000 / 60 = 5000 ms without it. The slack of 20 ms is one sample of
        // the recording.
        window->SeekReviewSample(300);
        QVERIFY2(qAbs(window->parts().replay.cursorTime() - (finalized ? 6000 : 5000)) <= 20,
                 qPrintable(QString::number(window->parts().replay.cursorTime())));
    }

    void replayFollowsTheClock()
    {
        // The clock starts at 1000 and not at 0, so a replay that used the clock's reading in
        // place of the time elapsed would be a second off.
        TestSupport::ManualClock clock(1000);
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f, &clock));
        window->show();
        openReview(f, *window, 600); // 10 s
        QVERIFY(window->IsReviewing());
        QCOMPARE(window->ReviewSampleCount(), std::size_t(600));
        QAction* replay = window->findChild<QAction*>(QStringLiteral("reviewReplayAction"));
        QVERIFY(replay);

        replay->trigger();
        QVERIFY(window->parts().replay.running());
        clock.Advance(1000);
        window->UpdateReviewReplayState();
        QCOMPARE(window->parts().replay.cursorTime(), qint64(1000));
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(60));
        // The display shows the session up to and including the cursor sample.
        QCOMPARE(window->parts().live.displaySeriesCopy(0).size(), std::size_t(61));

        // Speed 2: twice the session time per wall-clock second.
        auto* speed = window->findChild<QComboBox*>(QStringLiteral("replaySpeed"));
        // The list position sets the speed. As the cursor steps in this test show, position 0 is a
        // quarter, 2 is normal speed, 3 is double and 4 is fourfold.
        speed->setCurrentIndex(3);
        QCOMPARE(window->parts().replay.speed(), 2.0);
        clock.Advance(1000);
        window->UpdateReviewReplayState();
        // The new speed applies only from the change on: 1000 ms already played plus 2 * 1000
        // gives 3000. A speed applied to the whole replay would give 4000.
        QCOMPARE(window->parts().replay.cursorTime(), qint64(3000));
        speed->setCurrentIndex(0);
        clock.Advance(1000);
        window->UpdateReviewReplayState();
        // A quarter of the next 1000 ms adds 250 to the 3000 reached before.
        QCOMPARE(window->parts().replay.cursorTime(), qint64(3250));

        // Pause, then a speed change: still paused, and the cursor stands.
        action(*window, "actionPause")->trigger();
        QVERIFY(window->parts().replay.paused());
        QCOMPARE(action(*window, "actionPause")->text(), QStringLiteral("Resume"));
        speed->setCurrentIndex(4);
        QVERIFY(window->parts().replay.paused());
        QVERIFY(window->parts().replay.running());
        clock.Advance(5000);
        window->UpdateReviewReplayState();
        QCOMPARE(window->parts().replay.cursorTime(), qint64(3250));
        action(*window, "actionPause")->trigger();
        QVERIFY(!window->parts().replay.paused());
        clock.Advance(500);
        window->UpdateReviewReplayState();
        // The 5000 ms that passed during the pause do not count. After the resume 500 ms at
        // fourfold speed add 2000 to 3250.
        QCOMPARE(window->parts().replay.cursorTime(), qint64(5250));

        // A forward replay stops at the end on the last sample, slider at its maximum.
        clock.Advance(10000);
        window->UpdateReviewReplayState();
        QVERIFY(!window->parts().replay.running());
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(599));
        auto* seek = window->findChild<QSlider*>(QStringLiteral("reviewSeek"));
        QCOMPARE(seek->value(), seek->maximum());
        // "Replay" then starts over from sample 0.
        replay->trigger();
        QVERIFY(window->parts().replay.running());
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(0));
        QCOMPARE(window->parts().replay.cursorTime(), qint64(0));

        // "Backward" from sample 0 starts from the last sample and runs back.
        speed->setCurrentIndex(2);
        window->findChild<QAction*>(QStringLiteral("reviewBackward"))->trigger();
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(599));
        QCOMPARE(window->parts().replay.direction(), -1);
        clock.Advance(2000);
        window->UpdateReviewReplayState();
        // The backward replay starts at the time of the last sample, 599 * 1000 / 60 rounded up to
        // 9984, and runs down from there at normal speed.
        QCOMPARE(window->parts().replay.cursorTime(), qint64(9984 - 2000));
        clock.Advance(20000);
        window->UpdateReviewReplayState();
        QVERIFY(!window->parts().replay.running());
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(0));

        // Seeking is clamped to the session.
        seek->setValue(300);
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(300));
        QCOMPARE(window->parts().live.displaySeriesCopy(0).size(), std::size_t(301));
        // A request before the start goes to sample 0 and one past the end to the last sample,
        // 599, not to the count of 600.
        window->SeekReviewSample(-10);
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(0));
        window->SeekReviewSample(100000);
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(599));
        // "Forward" on the last sample restarts from 0.
        window->findChild<QAction*>(QStringLiteral("reviewForward"))->trigger();
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(0));
        QVERIFY(window->parts().replay.running());
    }

    // The transport's time label tells where the cursor is: a review opened
    // over another shows its own start and length, and every seek (the
    // slider, the studio's event list) and every replay step moves it.
    void timeLabelFollowsTheCursor()
    {
        TestSupport::ManualClock clock(1000);
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f, &clock));
        window->show();
        const int first = openReview(f, *window, 600); // 10 s
        QVERIFY(window->IsReviewing());
        auto* label = window->findChild<QLabel*>(QStringLiteral("replayTimeLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("0.0 / 10.0 s"));

        window->findChild<QAction*>(QStringLiteral("reviewReplayAction"))->trigger();
        clock.Advance(2000);
        window->UpdateReviewReplayState();
        QCOMPARE(label->text(), QStringLiteral("2.0 / 10.0 s"));
        window->findChild<QSlider*>(QStringLiteral("reviewSeek"))->setValue(300);
        QCOMPARE(label->text(), QStringLiteral("5.0 / 10.0 s"));
        // Where a click in the studio's event list ends: the event's own time.
        window->TrainingStudioDialog()->session().seekReview(first, 7500, 450);
        QCOMPARE(window->CurrentSampleIndex(), uint64_t(450));
        QCOMPARE(label->text(), QStringLiteral("7.5 / 10.0 s"));
        // The replay started earlier is still running. It goes on from the place of the last seek,
        // so one more second leads from 7.5 to 8.5.
        clock.Advance(1000);
        window->UpdateReviewReplayState();
        QCOMPARE(label->text(), QStringLiteral("8.5 / 10.0 s"));

        // The first review is neither stopped nor closed here, so the label has to drop the old
        // cursor and length when the new session opens.
        const int second = openReview(f, *window, 1200); // 20 s
        QVERIFY(second != first);
        QVERIFY(window->IsReviewing());
        QCOMPARE(window->ReviewSampleCount(), std::size_t(1200));
        QCOMPARE(label->text(), QStringLiteral("0.0 / 20.0 s"));
        window->findChild<QSlider*>(QStringLiteral("reviewSeek"))->setValue(900);
        QCOMPARE(label->text(), QStringLiteral("15.0 / 20.0 s"));
    }

    // A seek ends the window at the cursor; a replay keeps the window's start
    // while the cursor is inside it, then moves so that the cursor sits on
    // the edge it passed.
    void replayScrollsWithTheCursor()
    {
        TestSupport::ManualClock clock;
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f, &clock));
        window->resize(1200, 800);
        window->show();
        // The plot's width is read below, and it is settled only after the window has been laid
        // out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // At zoom 1.0 one sample takes one pixel, so the plot's width is also the number of
        // samples on a page.
        window->findChild<QDoubleSpinBox*>(QStringLiteral("zoomSpinBox"))->setValue(1.0);
        const int page = window->MainPlot()->width();
        QVERIFY(page > 100);
        // The session is long enough to leave 600 samples after the cursor, so the end of the data
        // does not limit the scroll position.
        openReview(f, *window, 1000 + page + 600);
        // A seek puts the cursor on the window's right edge: the page shows
        // the session up to it.
        window->SeekReviewSample(1000 + page);
        // A page that starts at 1001 ends at 1001 + page - 1 = 1000 + page, which is the cursor's
        // sample.
        QCOMPARE(window->parts().view.scrollPosition(), 1001);
        window->SeekReviewSample(page / 2);
        // The cursor is less than a page from the start, so the window would have to begin before
        // sample 0 and is held at 0.
        QCOMPARE(window->parts().view.scrollPosition(), 0);
        window->SeekReviewSample(1000 + page);
        window->findChild<QAction*>(QStringLiteral("reviewBackward"))->trigger();
        const qint64 base = window->ReviewTimeAt(1000 + page);
        const auto stepTo = [&](int sample) {
            // Moves the clock to the instant at which the backward replay reaches the sample. The
            // time needed since the start is base minus the sample's time, and subtracting the
            // current reading leaves the step still to go. This takes the replay as started when
            // the clock read 0, so nothing may advance the clock before it.
            clock.Advance(base - window->ReviewTimeAt(sample) - clock.NowMs());
            window->UpdateReviewReplayState();
            QCOMPARE(window->CurrentSampleIndex(), uint64_t(sample));
        };
        // Inside the page the window stays; past its left edge it follows.
        stepTo(1001);
        QCOMPARE(window->parts().view.scrollPosition(), 1001);
        stepTo(1000);
        QCOMPARE(window->parts().view.scrollPosition(), 1000);
    }

    void replayCutsBeatsAtTheCursor()
    {
        TestSupport::ManualClock clock;
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(1);
        for (int t : {30, 90, 150, 210}) {
            HRVGraphPacket beat{};
            beat.time = static_cast<uint32_t>(t);
            beat.hr = 60;
            QVERIFY(f.database->InsertImportedHRVPackage(session, beat));
        }
        writeSession(f, session, 300);
        auto window = f.makeWindow(optionsFor(f, &clock));
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QCOMPARE(window->StoredBeats().size(), std::size_t(4));
        window->SeekReviewSample(100);
        // With the cursor on 100 the beats at 30 and 90 remain, and those at 150 and 210 are cut.
        QCOMPARE(window->StoredBeats().size(), std::size_t(2));
        window->SeekReviewSample(149);
        // Cursor 149 means that 150 samples are shown, and the beat at 150 already counts. The
        // limit is the number of samples shown, not the cursor's index.
        QCOMPARE(window->StoredBeats().size(), std::size_t(3));
        window->SeekReviewSample(0);
        QCOMPARE(window->StoredBeats().size(), std::size_t(0));
    }

    void refusedBrowserChangesNothing()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        auto window = f.makeWindow(optionsFor(f));
        whenModal<ClinicalCustomersWindow>([](ClinicalCustomersWindow* browser) { browser->reject(); });
        window->on_actionReview_Session_triggered();
        QVERIFY(!window->IsReviewing());
        QCOMPARE(window->CurrentSessionId(), -1);
        // A patient without sessions cannot be accepted for review: the
        // button is off and an accept says why.
        bool buttonOff = false;
        QString said;
        whenModal<ClinicalCustomersWindow>([&](ClinicalCustomersWindow* browser) {
            buttonOff = !browser->findChild<QPushButton*>(QStringLiteral("clinicalAcceptPatient"))->isEnabled();
            // The answer to the message box is arranged before accept is called, because accept
            // shows the box and waits for it. The refused accept leaves the browser open, so the
            // reject after it is what closes it and lets the review handler return.
            whenModal<QMessageBox>([&said](QMessageBox* box) {
                said = box->text();
                box->accept();
            });
            browser->accept();
            browser->reject();
        });
        window->on_actionReview_Session_triggered();
        QVERIFY(!window->IsReviewing());
        QVERIFY(buttonOff);
        QCOMPARE(said, QStringLiteral("Please select a session for review."));
    }

    void videoPanelFollowsTheCursor()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        TestSupport::ManualClock clock;
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(1);
        writeSession(f, session, 1200);
        QDir().mkpath(f.path(QStringLiteral("export")));
        const QString video = f.path(QStringLiteral("export/session_%1 face.mp4").arg(session));
        QProcess encoder;
        // A test pattern of 20 s at 10 frames a second. With -g 1 every frame is a key frame, so
        // the player can land on any of them. The tolerance of 100 ms in the position checks is
        // the length of one frame.
        encoder.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                               "testsrc=duration=20:size=160x120:rate=10", "-c:v", "mpeg4", "-g", "1", "-y", video});
        QVERIFY(encoder.waitForFinished(60000));
        QCOMPARE(encoder.exitCode(), 0);
        // The video began 2500 ms into the session, so a position in the video is the cursor's
        // time minus 2500.
        touch(f.path(QStringLiteral("export/session_%1 face_meta.json").arg(session)),
              QByteArray("{\"start_offset_ms\": 2500, \"clock\": \"monotonic_cfr_v1\"}"));

        auto window = f.makeWindow(optionsFor(f, &clock));
        window->show();
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QCOMPARE(window->parts().review.videoPath(), QFileInfo(video).absoluteFilePath());
        QCOMPARE(window->parts().review.videoOffset(), qint64(2500));
        QWidget* panel = window->parts().review.videoPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(action(*window, "actionCamera")->isChecked());
        auto* player = panel->findChild<ReviewVideo*>()->player();
        QCOMPARE(player->source(), QUrl::fromLocalFile(video));
        auto* preview = panel->findChild<QLabel*>(QStringLiteral("reviewPreviewLabel"));
        auto* cursor = panel->findChild<QLabel*>(QStringLiteral("reviewCursorLabel"));

        // The mouse away from the plot, where a hover would move the cursor.
        QCursor::setPos(window->MainPlot()->mapToGlobal(QPoint(-20, -20)));
        // Cursor at 1000 ms: before the video's start.
        window->SeekReviewSample(60);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->text(), QStringLiteral("The video has not started yet at this cursor time."));
        // 1000 - 2500 = -1500: the negative position is kept as it was asked for, which is how the
        // panel knows that the video has not begun.
        QCOMPARE(panel->findChild<ReviewVideo*>()->requestedPosition(), qint64(-1500));
        QCOMPARE(cursor->text(), QStringLiteral("Cursor time: 00:00:01.000"));

        // Cursor at 10 s: the player moves to 7.5 s of the video.
        window->SeekReviewSample(600);
        QVERIFY(!preview->isVisible());
        // The file loads asynchronously, so its error state means something only when loading is
        // over.
        QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() != QMediaPlayer::LoadingMedia, 10000);
        QVERIFY2(player->error() == QMediaPlayer::NoError, qPrintable(player->errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(player->position() - 7500) <= 100, 10000);
        // A second less than the 20 s encoded is accepted, as the reported duration need not be
        // exact.
        QVERIFY(player->duration() >= 19000);
        // Sample 900 is at 15000 ms, which is 12500 ms into the video.
        window->SeekReviewSample(900);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(player->position() - 12500) <= 100, 10000);

        // Closing the panel keeps it closed while the cursor moves.
        panel->close();
        QVERIFY(!action(*window, "actionCamera")->isChecked());
        window->SeekReviewSample(300);
        // The seek would normally bring the video along, but a panel the user closed must stay
        // hidden until the camera action is used again.
        QVERIFY(!panel->isVisible());
        // The window's actions reach their handlers queued.
        action(*window, "actionCamera")->trigger();
        QTRY_VERIFY(panel->isVisible());

        // A cursor of a day or more wraps around in the label.
        window->parts().replay.setTimeline({{0, 0}, {3725042, 60}}, 3725042);
        window->SeekReviewSample(60);
        QCOMPARE(cursor->text(), QStringLiteral("Cursor time: 01:02:05.042"));

        action(*window, "actionStop")->trigger();
        QTRY_VERIFY(!window->IsReviewing());
        QVERIFY(!panel->isVisible());
        // Leaving the review clears the player's source, so it does not stay on the session's
        // video.
        QCOMPARE(player->source(), QUrl());
    }

    // Every file the review reads back, replaced by something that is no
    // file or too large: the review opens without blocking on it, falls back
    // as for a missing file, and nothing outside the workspace is written.
    void readBackFilesThatAreNoFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("oversize");
        // The number beside each file is one byte above the largest size its reader accepts, and
        // the "oversized" kind uses it.
        const QList<QPair<QString, qint64>> files{
            {QStringLiteral("export/session_%1_clock.json"), RecordingTimeline::maxFileBytes + 1},
            {QStringLiteral("sessions/faceemotion%1.jsonl"), BoundedLines::kFaceFileBytes + 1},
            {QStringLiteral("export/session_%1_audio.wav.json"), SessionMedia::maxSidecarBytes + 1},
            {QStringLiteral("export/session_%1_source.json"), qint64(16777217)},
        };
        // Each file is combined with each kind. The two are joined by a space into one column, and
        // the body splits them at the first one, so file names must not contain a space while
        // kinds such as "link outside" may.
        for (const auto& file : files)
            for (const QString& kind : TestSupport::kHostileKinds)
                QTest::newRow(qPrintable(QFileInfo(file.first).fileName() + QLatin1Char(' ') + kind))
                    << file.first + QLatin1Char(' ') + kind << file.second;
    }

    void readBackFilesThatAreNoFiles()
    {
        QFETCH(QString, name);
        QFETCH(qint64, oversize);
        // The kind is everything after the first space. It has to be taken before the next line
        // cuts the variable down to the file name.
        const QString kind = name.section(QLatin1Char(' '), 1);
        name = name.section(QLatin1Char(' '), 0, 0);
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f));
        window->show();
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(f.database->FindCustomer(L"Ann"));
        writeSession(f, session, 600, 0);
        processed(f, session);
        QVERIFY(QDir().mkpath(f.path(QStringLiteral("export"))));
        QTemporaryDir outside;
        const QString path = f.path(name.arg(session));
        QVERIFY(TestSupport::placeHostile(kind, path, outside.path(), oversize, QByteArray("{\"version\": 1}\n")));
        // The state of the outside folder is recorded before the review opens and compared at the
        // end, so a write that went through a link would be noticed.
        const auto before = TestSupport::snapshot(outside.path());

        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        // Without a readable clock file the review has no points, and the end time is negative,
        // meaning not known. This holds in all rows, since the ones about other files have no
        // clock file at all.
        QVERIFY(window->parts().review.recordingClock().points().isEmpty());
        QVERIFY(window->parts().review.recordingClock().endedElapsedMs() < 0);
        // A link to a regular file is followed, as for the training record;
        // nothing else opens.
        auto* source = window->findChild<QPushButton*>(QStringLiteral("importedSourceRecord"));
        bool opened = false;
        whenModal<QDialog>([&](QDialog* dialog) { opened = true; dialog->reject(); },
                           QStringLiteral("importedSourceRecordDialog"));
        source->click();
        // When the button opens nothing the answer queued above is still waiting, and it is
        // dropped here so that it cannot catch a later dialog.
        TestSupport::cancelPendingModals();
        QCOMPARE(opened, kind == QLatin1String("link outside") && name.contains(QLatin1String("source")));
        action(*window, "actionStop")->trigger();
        QTRY_VERIFY(!window->IsReviewing());
        QCOMPARE(TestSupport::snapshot(outside.path()), before);
        // The planted entry must still be what it was: a review that replaced a link with a
        // regular file would fail here. The fifo and the oversized file are not links to begin
        // with.
        QVERIFY(QFileInfo(path).isSymLink() || kind == QLatin1String("fifo") || kind == QLatin1String("oversized"));
    }

    // The button shows with a source record; a second click while the dialog
    // is open opens nothing; leaving the review closes the dialog.
    void sourceRecordButton()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow(optionsFor(f));
        window->show();
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(1);
        writeSession(f, session, 120);
        // The record names session 77, which differs from the local session, so finding that
        // number in the dialog proves that the text comes from the file.
        touch(f.path(QStringLiteral("export/session_%1_source.json").arg(session)),
              QByteArray("{\"version\": 1, \"session_id\": 77}"));
        processed(f, session);
        auto* button = window->findChild<QPushButton*>(QStringLiteral("importedSourceRecord"));
        QVERIFY(button);
        // The toolbar's action of the button says whether it is offered; a narrow
        // window moves it into the toolbar's overflow menu.
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("sessionMediaBar"));
        QAction* offered = nullptr;
        for (QAction* a : bar->actions()) {
            if (bar->widgetForAction(a) == button)
                offered = a;
        }
        // Nothing is under review yet, so the button exists in the bar but is not offered.
        QVERIFY(offered && !offered->isVisible());
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        QVERIFY(offered->isVisible());

        int dialogs = 0;
        // All of this runs while the dialog is open, inside the click made below. The second click
        // must not add a dialog, and the stop action must close the one that is open, or that
        // click would not return.
        whenModal<QDialog>(
            [&](QDialog* dialog) {
                QVERIFY(dialog->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Source session 77")));
                button->click();
                dialogs = window->findChildren<QDialog*>(QStringLiteral("importedSourceRecordDialog")).size();
                action(*window, "actionStop")->trigger();
            },
            QStringLiteral("importedSourceRecordDialog"));
        button->click();
        QCOMPARE(dialogs, 1);
        QVERIFY(!window->IsReviewing());
        QVERIFY(window->findChildren<QDialog*>(QStringLiteral("importedSourceRecordDialog")).isEmpty());
        QVERIFY(!offered->isVisible());
    }

    void cameraOverlayWidth()
    {
        WindowFixture f;
        auto window = f.makeWindow(optionsFor(f));
        // A minimum size set by the layout could hold the window above the requested size, so it
        // is lifted before the resize.
        window->setMinimumSize(0, 0);
        window->resize(1000, 700);
        window->show();
        window->ShowCameraOverlayMessage(QStringLiteral("Camera"), 0);
        auto* label = window->findChild<QLabel*>(QStringLiteral("cameraOverlayLabel"));
        QVERIFY(label && label->isVisible());
        const int w = window->width();
        QVERIFY(w >= 600);
        QCOMPARE(label->width(), 520);
        // The label is centred, and the expected position uses the width the window really got. At
        // 1000 pixels it would be (1000 - 520) / 2 = 240.
        QCOMPARE(label->x(), (w - 520) / 2);
        QCOMPARE(label->y(), 24);
        window->HideCameraOverlayMessage();
        QVERIFY(!label->isVisible());
        // The first message was taken away by an explicit call. This one is given 30 and has to
        // disappear without any call.
        window->ShowCameraOverlayMessage(QStringLiteral("Camera"), 30);
        QTRY_VERIFY(!label->isVisible());
    }

    void sourceRecordHtml()
    {
        QJsonObject record;
        // Counting down puts record 40 innermost and record 1 outermost, so the page, which reads
        // from the outside in, starts with session 1.
        for (int i = 40; i >= 1; --i)
            record = level(i, record);
        QJsonObject clinical{{QStringLiteral("operators"), QJsonArray{QJsonObject{{"name", "<b>Eve</b> & \"Co\""}}}},
                             {QStringLiteral("clinic_notes"),
                              QJsonArray{QJsonObject{{"version", 2}, {"final", 1}, {"meeting_at", "2025-01-01"},
                                                     {"content", "{\"summary\":\"A\",\"training\":\"\"}"}},
                                         QJsonObject{{"version", 3}, {"content", "line1\n<i>line2</i>"}}}}};
        // The clinical data and the questions are added to the outermost record only, after the
        // chain is built.
        record.insert(QStringLiteral("clinical"), clinical);
        record.insert(QStringLiteral("questions"), QJsonArray{QJsonObject{{"text", "<a href=\"x\">q</a>"}}});
        const QString html = SessionSourceRecord::html(record);
        // 40 records are nested but 32 are shown, which bounds the depth of the walk. The '<' in
        // the searches below closes the number, so "1<" cannot match session 10 or 11.
        QCOMPARE(html.count(QStringLiteral("<h2>")), 32);
        QVERIFY(html.contains(QStringLiteral("Source session 1<")));
        QVERIFY(html.contains(QStringLiteral("Source session 32<")));
        QVERIFY(!html.contains(QStringLiteral("Source session 33<")));
        QVERIFY(html.contains(QStringLiteral("<p>Recorded by: &lt;b&gt;Eve&lt;/b&gt; &amp; &quot;Co&quot;</p>")));
        // The content of the first note is itself JSON with named parts. A part with text gets a
        // heading, and the empty training part leaves out its heading as well, which the next
        // check confirms.
        QVERIFY(html.contains(QStringLiteral("<p>Revision 2</p><p>Final</p><p>2025-01-01</p><b>Meeting topics and "
                                             "summary</b><p>A</p><p>Revision 3</p>")));
        QVERIFY(!html.contains(QStringLiteral("Training performed")));
        // The second note is not JSON, so it is shown as plain text. The line break becomes a br
        // tag while the note's own tags are escaped.
        QVERIFY(html.contains(QStringLiteral("<p>line1<br>&lt;i&gt;line2&lt;/i&gt;</p>")));
        QVERIFY(html.contains(QStringLiteral("&lt;a href=&quot;x&quot;&gt;q&lt;/a&gt;")));

        // Shown, the text reads literally: no markup from the record.
        QTextBrowser browser;
        browser.setHtml(html);
        QVERIFY(browser.toPlainText().contains(QStringLiteral("Recorded by: <b>Eve</b> & \"Co\"")));
    }

    void sourceRecordShow_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("shown");
        const QByteArray ok = "{\"version\": 1, \"session_id\": 4}";
        QTest::newRow("valid") << ok << qint64(0) << true;
        // 16 * 1024 * 1024 = 16777216 bytes is the largest size still shown. The next row holds
        // the same record with one more space and is refused.
        QTest::newRow("16 MiB") << ok << qint64(16777216) << true;
        QTest::newRow("16 MiB and a byte") << ok << qint64(16777217) << false;
        QTest::newRow("version 2") << QByteArray("{\"version\": 2}") << qint64(0) << false;
        // The version has to be the number 1; the text "1" is not converted.
        QTest::newRow("version as text") << QByteArray("{\"version\": \"1\"}") << qint64(0) << false;
        QTest::newRow("no version") << QByteArray("{\"session_id\": 4}") << qint64(0) << false;
        QTest::newRow("not json") << QByteArray("{\"version\": 1") << qint64(0) << false;
        QTest::newRow("array") << QByteArray("[1]") << qint64(0) << false;
    }

    void sourceRecordShow()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, size);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QByteArray content = text;
        // Trailing spaces leave the JSON valid, so the size alone decides the two large rows.
        if (size > 0)
            content.append(QByteArray(size - text.size(), ' '));
        touch(dir.filePath(QStringLiteral("session_9_source.json")), content);
        bool opened = false;
        bool allowed = true;
        // The answer is queued before show is called, because show returns only after the dialog
        // has closed. The handler never closes the dialog itself: it withdraws the permission, and
        // show has to notice that through its callback.
        whenModal<QDialog>(
            [&](QDialog* dialog) {
                opened = true;
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Imported source record"));
                QVERIFY(dialog->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Source session 4")));
                // Losing the right closes the dialog by itself.
                allowed = false;
            },
            QStringLiteral("importedSourceRecordDialog"));
        QWidget parent;
        SessionSourceRecord::show(dir.path(), 9, &parent, [&] { return allowed; });
        QCOMPARE(opened, shown);
        // In the rows where no dialog appears the answer is still queued, so it is removed before
        // the local variables it refers to go out of scope.
        TestSupport::cancelPendingModals();
    }
};

ORVANE_SHARDED_TEST_MAIN(TstReview)
#include "tst_review.moc"
