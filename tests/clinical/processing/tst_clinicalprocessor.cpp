/*
 * Runs the clinical processor on separate workspace folders and compares what it leaves in the
 * SQLite file and in its log with exact expected text. The usual path is to seed legacy rows or
 * record a scripted session, put raw, camera or face files beside the database, run
 * ProcessSessionEndSafe or RunClinicalCatchUp, and then query the derived tables as text. Some
 * tests keep a processor alive and call single steps on a SessionContext instead. Building a
 * processor already prepares the schema and copies legacy rows, so the order of seeding, building,
 * deleting and dumping matters. Failures are provoked with SQLite triggers that abort one chosen
 * write.
 */
#include "clinical/processing/ClinicalCatchUp.h"
#include "clinical/processing/ClinicalProcessor.h"
#include "common/Sqlite.h"
#include "tests/support/LegacyTables.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/TestWorkspace.h"

#include "ScriptedSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>

#include <sqlite3.h>

using TestSupport::query;

namespace {

// One workspace folder with its database, the way the program lays it out.
struct Workspace
{
    TestSupport::TestWorkspace tmp;
    QString folder() const { return tmp.path(); }
    QString db() const { return tmp.filePath(QStringLiteral("Orvane.db")); }
    QString log() const { return tmp.filePath(QStringLiteral("clinical_processor.log")); }
    // Results come back as text with columns split by | and rows by a newline, and NULL shows as
    // nothing: a row of 1, NULL, 1 reads 1||1. Statements that change data go through here too,
    // with the returned text ignored.
    QString sql(const QString& statement) const { return query(db(), statement); }
    QStringList logLines() const
    {
        // Dropping empty parts keeps the newline after the last entry from adding a blank one, so
        // last() is the last line written.
        return QString::fromUtf8(TestSupport::readFile(log())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool process(int session) const
    {
        // A new processor is built for each call, so the schema step runs again before each
        // session. It is destroyed on return, before the caller looks at the database.
        ClinicalProcessor processor(db().toStdWString(), folder().toStdWString());
        return processor.ProcessSessionEndSafe(session);
    }
    // A legacy database with one customer and one session, written by hand.
    int legacySession(const QString& customer, qint64 start) const
    {
        // The -1 fails the callers' check that the id is above 0.
        if (!TestSupport::createLegacyTables(db()))
            return -1;
        // The session takes the highest customer id, which is the customer inserted just before,
        // so a second call in the same workspace gives the new session its own customer. The name
        // is pasted between single quotes and must not contain one.
        TestSupport::sqlite3(db(), QStringLiteral("INSERT INTO customer (name, note) VALUES ('%1', '');"
                                                  "INSERT INTO sessions (userID, time) VALUES "
                                                  "((SELECT max(id) FROM customer), %2);")
                                       .arg(customer)
                                       .arg(start));
        // Text that is no number converts to 0, which the callers reject just as they reject -1.
        return sql(QStringLiteral("SELECT max(id) FROM sessions;")).toInt();
    }
    // The processor finds the face frames by this name beside the database, for instance
    // faceemotion1.jsonl for session 1.
    QString facePath(int session) const { return tmp.filePath(QStringLiteral("faceemotion%1.jsonl").arg(session)); }
};

// Every row of the database in a stable text form.
QByteArray Dump(const QString& db)
{
    // The dump holds the schema as well as the rows, so comparing two dumps also notices a changed
    // table, trigger or time stamp.
    return TestSupport::sqlTool(db, QStringLiteral(".dump"));
}

// A table's rows without its time columns, which a later run may change.
QString RowsWithoutTimes(const QString& db, const QString& table)
{
    QStringList columns;
    // Each entry is text split by |, with the column name first. An entry that ends in |1 is taken
    // as the key column and left out.
    for (const QString& c : TestSupport::tableColumns(db, table)) {
        const QString name = c.section(QLatin1Char('|'), 0, 0);
        // Replaced rows get new ids; what they hold must be the same.
        if (c.endsWith(QLatin1String("|1")))
            continue;
        // The suffix also matches started_at and ended_at, so a comparison built on this function
        // says nothing about those columns.
        if (!name.endsWith(QLatin1String("_at")) && name != QLatin1String("last_recomputed_at"))
            columns << name;
    }
    // The rows are sorted by the first kept column, because the dropped id can differ between runs
    // and would be no steady order.
    return query(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY 1;").arg(columns.join(QLatin1Char(',')), table));
}

// secondRunGivesTheSameRows walks this list twice and pairs the snapshots by index. A new derived
// table is compared there once its name is added here.
const QStringList kDerivedTables{
    QStringLiteral("patients"),
    QStringLiteral("clinical_sessions"),
    QStringLiteral("legacy_customer_mapping"),
    QStringLiteral("legacy_session_mapping"),
    QStringLiteral("session_metric_summary"),
    QStringLiteral("session_signal_quality_summary"),
    QStringLiteral("session_outcomes"),
    QStringLiteral("expert_rule_firings"),
    QStringLiteral("session_recommendations"),
    QStringLiteral("patient_progress_summary"),
    QStringLiteral("face_monitoring_sessions"),
    QStringLiteral("face_monitoring_intervals"),
    QStringLiteral("emotion_monitoring_sessions"),
    QStringLiteral("emotion_monitoring_intervals"),
};

// The newline ends the record. Without it two frames would run together into one line that does
// not parse.
QByteArray FaceLine(const QString& json)
{
    return json.toUtf8() + '\n';
}

// Gives the highest resident memory this process has reached, in kB, or -1 when /proc cannot be
// read. Callers use the difference of two readings.
qint64 PeakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Skips the six characters of the label and takes the first word after it: "VmHWM:   51200
        // kB" gives 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

}

// Qt Test calls the private slots in the order they are declared and runs a test once for each row
// that the slot of the same name ending in _data adds. Each test builds its own Workspace, so none
// depends on rows left by another. QVERIFY and QCOMPARE return from the test function on failure,
// which matters wherever a thread is still running.
class TstClinicalProcessor : public QObject
{
    Q_OBJECT

private slots:
    void recordedSessionGetsItsClinicalRows();
    void unknownSessionWritesNothing();
    void unopenableDatabaseSkipsEveryRun();
    void durationSources_data();
    void durationSources();
    void patientAndSessionRecords();
    void presenceAndMetrics();
    void failureInsideTheRunRollsEverythingBack_data();
    void failureInsideTheRunRollsEverythingBack();
    void failureOnAFreshSessionKeepsOnlyItsRecords();
    void secondRunGivesTheSameRows();
    void logHoldsNoPatientData();
    void longStatementIsCutInTheLog();
    void busyDatabaseIsWaitedFor();
    void faceFramesAreAggregated();
    void faceFileWithoutUsableFrames();
    void unmeasuredFaceValuesAreMissing();
    void hostileFaceFileStaysBounded();
    void catchUpRunsLackingSessionsInOrder();
    void catchUpStopsWhenAsked_data();
    void catchUpStopsWhenAsked();
    void faceTextsThatAreNoDecimalNumbers_data();
    void faceTextsThatAreNoDecimalNumbers();
    void infiniteBeatValuesStayOutOfTheSummary_data();
    void infiniteBeatValuesStayOutOfTheSummary();
    void logThatIsNoRegularFile_data();
    void logThatIsNoRegularFile();
};

// Takes one recorded session through a whole run and checks the clinical session, both summaries
// and the log lines against the recording itself.
void TstClinicalProcessor::recordedSessionGetsItsClinicalRows()
{
    Workspace ws;
    TestSupport::ScriptedSession script;
    script.customer = QStringLiteral("Ada Lindqvist");
    script.seconds = 90;
    QString error;
    const int session = TestSupport::recordScriptedSession(ws.folder(), script, &error);
    QVERIFY2(session > 0, qPrintable(error));
    // Makes sure there are beats to average. With an empty pulse table the comparisons with
    // SQLite's own averages further down would have nothing to compare.
    QVERIFY(ws.sql(QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1;").arg(session)).toInt() > 80);

    QVERIFY(ws.process(session));

    // The schema step of the processor has already copied the new session;
    // the run completes its clinical session.
    QCOMPARE(ws.sql("SELECT display_name FROM patients;"), QStringLiteral("Ada Lindqvist"));
    // The stored paths are expected to be absolute, whatever form the workspace path has:
    // sessions/ID for the raw signal and sessions/camID for the camera.
    const QString raw = QDir(ws.folder()).absolutePath() + QStringLiteral("/sessions/%1").arg(session);
    const QString cam = QDir(ws.folder()).absolutePath() + QStringLiteral("/sessions/cam%1").arg(session);
    // The end is the start plus the 90 scripted seconds, 08:30:00 to 08:31:30. updated_at depends
    // on the clock, so LIKE checks just its shape, each underscore standing for one character.
    QCOMPARE(ws.sql(QStringLiteral("SELECT legacy_session_id, session_number_for_patient, started_at, ended_at, "
                                   "duration_seconds, raw_signal_file_path, raw_camera_file_path, "
                                   "updated_at LIKE '____-__-__T__:__:__Z' FROM clinical_sessions;")),
             QStringLiteral("%1|1|2024-05-01T08:30:00Z|2024-05-01T08:31:30Z|90|%2|%3|1").arg(session).arg(raw, cam));
    // The schema step and the run both deal with this session, and one mapping row shows that the
    // run reused what was there.
    QCOMPARE(ws.sql("SELECT count(*) FROM legacy_session_mapping;"), QStringLiteral("1"));

    // The metric summary agrees with the beats as SQLite itself averages them.
    QCOMPARE(ws.sql(QStringLiteral(
                 "SELECT abs(m.avg_hr - p.a) < 1e-6, m.min_hr = p.lo, m.max_hr = p.hi, "
                 "abs(m.avg_rmssd - p.r) < 1e-6, abs(m.avg_sdnn - p.s) < 1e-6, abs(m.avg_lf_hf - p.l) < 1e-6, "
                 "m.confidence_score, m.metrics_version, m.baseline_hr IS NULL "
                 "FROM session_metric_summary m, (SELECT avg(hr) a, min(hr) lo, max(hr) hi, avg(rmssd_epoch) r, "
                 "avg(sdnn_epoch) s, avg(lf_div_hf_prcnt_epoch) l FROM pulse WHERE sessionID=%1) p;")
                     .arg(session)),
             QStringLiteral("1|1|1|1|1|1|0.5|stage4_safe_v1|1"));
    QVERIFY(ws.sql("SELECT avg_hr FROM session_metric_summary;").toDouble() > 55);

    QCOMPARE(ws.sql("SELECT has_hr_data, has_hrv_data, has_camera_file, duration_valid, confidence_label, quality_notes "
                    "FROM session_signal_quality_summary;"),
             QStringLiteral("1|1|1|1|medium|presence_flags: ppg=true; hr=true; hrv=true; camera=true; "
                            "emotion=false; duration_valid=true; confidence=medium"));
    // A camera file without face frames counts as full capture quality.
    QCOMPARE(ws.sql("SELECT face_capture_quality_score, emotion_inference_quality_score "
                    "FROM session_signal_quality_summary;"),
             QStringLiteral("1.0|0.0"));
    // The camera file alone makes no face rows, since those come from the frame file, which this
    // session does not have.
    QCOMPARE(ws.sql("SELECT count(*) FROM face_monitoring_sessions;"), QStringLiteral("0"));
    QCOMPARE(ws.sql("SELECT count(*) FROM session_outcomes;"), QStringLiteral("1"));

    const QStringList log = ws.logLines();
    // The first and last lines have fixed wording and are checked below. What is logged between
    // them is left open.
    QVERIFY(log.size() >= 3);
    QVERIFY(log.first().endsWith(QStringLiteral(" Processing legacy session %1").arg(session)));
    // The run logs the number of pulse rows as hrv_count, so the expected text takes its count
    // from the same table.
    const QString beats = ws.sql(QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1;").arg(session));
    QVERIFY2(log.last().endsWith(
                 QStringLiteral(" Processed session %1 -> clinical_session_id=1, hrv_count=%2, flags ppg=true hrv=true "
                                "camera=true, outcome=valid_session, confidence=medium, progression=first_session")
                     .arg(session)
                     .arg(beats)),
             qPrintable(log.last()));
    QVERIFY(log.first().contains(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ "))));

    QCOMPARE(ws.sql("PRAGMA foreign_key_check;"), QString());
    QCOMPARE(ws.sql("PRAGMA integrity_check;"), QStringLiteral("ok"));
}

void TstClinicalProcessor::unknownSessionWritesNothing()
{
    Workspace ws;
    QVERIFY(ws.legacySession(QStringLiteral("Somebody"), 1714552200) > 0);
    // Building the processor changes the database through its schema step. It has to come before
    // the dump, or the comparison would show those changes instead of the effect of the run.
    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    const QByteArray before = Dump(ws.db());
    QVERIFY(!processor.ProcessSessionEndSafe(42));
    QCOMPARE(Dump(ws.db()), before);
    const QStringList log = ws.logLines();
    // Exactly two lines also shows that opening a working database logs nothing.
    QCOMPARE(log.size(), 2);
    QVERIFY(log.at(0).endsWith(QStringLiteral(" Processing legacy session 42")));
    QVERIFY(log.at(1).endsWith(QStringLiteral(" Legacy session 42 not found")));
}

void TstClinicalProcessor::unopenableDatabaseSkipsEveryRun()
{
    Workspace ws;
    // SQLite can create a missing file but not a missing folder, so opening fails here. The log
    // goes to the workspace folder, which does exist.
    const QString missing = ws.tmp.filePath(QStringLiteral("nowhere/Orvane.db"));
    ClinicalProcessor processor(missing.toStdWString(), ws.folder().toStdWString());
    QVERIFY(!processor.ProcessSessionEndSafe(1));
    QVERIFY(!QFileInfo::exists(missing));
    const QStringList log = ws.logLines();
    // The failed open is logged once, when the processor is built, and the run adds its own line
    // naming the session it skips.
    QCOMPARE(log.size(), 2);
    QVERIFY(log.at(0).endsWith(QStringLiteral(" Failed to open database: ") + missing));
    QVERIFY(log.at(1).endsWith(QStringLiteral(" Skipping session 1 because database is unavailable")));
}

// Lists the places a session length can come from, in order of preference: import length, size of
// the raw file, last beat, and the clock. A source of -1 is left out of the workspace. A negative
// duration means at least that many seconds, because the clock decides it.
void TstClinicalProcessor::durationSources_data()
{
    QTest::addColumn<int>("importLength");
    QTest::addColumn<int>("rawBytes");
    QTest::addColumn<int>("lastBeat");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("startedAt");
    QTest::addColumn<QString>("endedAt");

    // This is 2024-05-01T08:30:00Z, so a length of 90 seconds ends at 08:31:30Z.
    const qint64 start = 1714552200;
    // The three sources disagree on purpose. The raw file holds 15600 bytes, which is 10 s at 1560
    // bytes a second, and the last beat at 600 is also 10 s at 60 units a second, so 90 can only
    // come from the import length.
    QTest::newRow("import length wins") << 90 << 26 * 60 * 10 << 600 << start << qint64(90) << "2024-05-01T08:30:00Z"
                                        << "2024-05-01T08:31:30Z";
    // An import length of 0 counts as no length, and the raw file decides: 140400 / 1560 = 90.
    QTest::newRow("import length 0 ignored") << 0 << 140400 << -1 << start << qint64(90) << "2024-05-01T08:30:00Z"
                                             << "2024-05-01T08:31:30Z";
    QTest::newRow("raw 140400 bytes") << -1 << 140400 << -1 << start << qint64(90) << "2024-05-01T08:30:00Z"
                                      << "2024-05-01T08:31:30Z";
    // Half a second is the smallest raw file that counts: 780 / 1560 = 0.5 rounds up to 1.
    QTest::newRow("raw half a second") << -1 << 780 << -1 << start << qint64(1) << "2024-05-01T08:30:00Z"
                                       << "2024-05-01T08:30:01Z";
    // One byte less rounds down to 0 seconds, so the raw file is passed over and the last beat
    // gives 5400 / 60 = 90.
    QTest::newRow("raw 779 bytes, beats decide") << -1 << 779 << 5400 << start << qint64(90)
                                                 << "2024-05-01T08:30:00Z" << "2024-05-01T08:31:30Z";
    // The same rounding applies to beats: 30 / 60 = 0.5 becomes 1 second.
    QTest::newRow("last beat 30") << -1 << -1 << 30 << start << qint64(1) << "2024-05-01T08:30:00Z"
                                  << "2024-05-01T08:30:01Z";
    // With no start time the length still comes from the raw file, but the end cannot be start
    // plus length, so the current time is expected, and the ISO start stays empty.
    QTest::newRow("start 0, raw file") << -1 << 140400 << -1 << qint64(0) << qint64(90) << "" << "now";
    // A last beat at 29 rounds to 0 seconds, which leaves no source at all. The session then runs
    // from its start, 100 seconds ago, to the moment of loading.
    QTest::newRow("no source, runs to now") << -1 << -1 << 29 << qint64(QDateTime::currentSecsSinceEpoch() - 100)
                                            << qint64(-100) << "" << "now";
}

void TstClinicalProcessor::durationSources()
{
    QFETCH(int, importLength);
    QFETCH(int, rawBytes);
    QFETCH(int, lastBeat);
    QFETCH(qint64, start);
    QFETCH(qint64, duration);
    QFETCH(QString, startedAt);
    QFETCH(QString, endedAt);

    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Timed"), start);
    QVERIFY(session > 0);
    // The test is for 0 or more rather than above 0, so that the row with length 0 really stores a
    // 0 in the options table.
    if (importLength >= 0)
        ws.sql(QStringLiteral("INSERT INTO options (name, value) VALUES ('import_length_%1', %2);")
                   .arg(session)
                   .arg(importLength));
    // What the bytes are does not matter for the expected lengths, which follow from the file
    // size.
    if (rawBytes >= 0) {
        QVERIFY(QDir(ws.folder()).mkpath(QStringLiteral("sessions")));
        QVERIFY(TestSupport::writeFile(ws.tmp.filePath(QStringLiteral("sessions/%1").arg(session)),
                                       QByteArray(rawBytes, '\1')));
    }
    // Two beats are written, at 0 and at lastBeat, so the later one has to be picked.
    if (lastBeat >= 0)
        ws.sql(QStringLiteral("INSERT INTO pulse (sessionID, time, hr) VALUES (%1, 0, 70), (%1, %2, 71);")
                   .arg(session)
                   .arg(lastBeat));

    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    // LoadLegacySession needs just the legacy id in the context and fills in the times the rest of
    // the test reads.
    ClinicalProcessor::SessionContext context;
    context.legacySessionId = session;
    // These two clock readings enclose the call, so an end time taken from the clock must lie
    // between them.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(processor.LoadLegacySession(context));
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(context.startedAtEpoch, start);
    if (duration >= 0)
        QCOMPARE(context.durationSeconds, duration);
    else
        QVERIFY(context.durationSeconds >= -duration && context.durationSeconds <= -duration + (after - start));
    // A start of 0 means unknown and gives empty text rather than a date in 1970.
    QCOMPARE(context.startedAtIso, start > 0 ? QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString(Qt::ISODate)
                                             : QString());
    // The data row leaves this empty when the start depends on the clock or is 0. The comparison
    // above already covers those cases.
    if (!startedAt.isEmpty())
        QCOMPARE(context.startedAtIso, startedAt);
    if (endedAt == QLatin1String("now")) {
        QVERIFY(context.endedAtEpoch >= before && context.endedAtEpoch <= after);
    } else {
        QCOMPARE(context.endedAtIso, endedAt);
    }
}

// Follows how patients, clinical sessions and their mappings are made when none exist, and that
// later runs reuse them.
void TstClinicalProcessor::patientAndSessionRecords()
{
    Workspace ws;
    // The ids follow the order of insertion: sessions 1, 3, 4 and 5 belong to customer 1, session
    // 2 to Bo, and session 5 has a start time of 0.
    QVERIFY(TestSupport::createLegacyTables(ws.db()));
    // Customer 1 blank-named with three sessions; the third has a camera file only.
    ws.sql("INSERT INTO customer (name, note) VALUES ('   ', ''), ('Bo', '');"
           "INSERT INTO sessions (userID, time) VALUES (1, 1714552200), (2, 1714552300), (1, 1714552400), "
           "(1, 1714552500), (1, 0);");
    QVERIFY(QDir(ws.folder()).mkpath(QStringLiteral("sessions")));
    QVERIFY(TestSupport::writeFile(ws.tmp.filePath(QStringLiteral("sessions/cam4")), QByteArray(80, '\0')));

    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    // The schema step copied the legacy rows; remove them so the processor makes its own.
    ws.sql("DELETE FROM legacy_session_mapping; DELETE FROM clinical_sessions; DELETE FROM patient_progress_summary; "
           "DELETE FROM legacy_customer_mapping; DELETE FROM patients;");

    QVERIFY(processor.ProcessSessionEndSafe(4));
    // A name of blanks counts as no name, so the patient gets one made from the customer id, with
    // an empty last name.
    QCOMPARE(ws.sql("SELECT first_name, last_name, display_name FROM patients;"),
             QStringLiteral("LegacyCustomer 1||LegacyCustomer 1"));
    // Session 4 is number 3 although it is the first clinical session here, so the number comes
    // from the legacy sessions by start time: 1, 3, 4. Session 5 with its time of 0 is not
    // counted, or the number would be 4.
    QCOMPARE(ws.sql("SELECT session_number_for_patient, raw_signal_file_path IS NOT NULL FROM clinical_sessions;"),
             QStringLiteral("3|1"));
    // The clinical session stores the raw path even though no such file exists, while the mapping
    // leaves the raw path NULL and stores the camera path that was found. The confidence text
    // depends on the camera file: session 1, with no files, gets the raw_only form below.
    QCOMPARE(ws.sql("SELECT mapping_confidence, raw_signal_file_path IS NULL, raw_camera_file_path IS NOT NULL "
                    "FROM legacy_session_mapping;"),
             QStringLiteral("runtime_exact_raw_and_camera|1|1"));
    QVERIFY(processor.ProcessSessionEndSafe(1));
    QCOMPARE(ws.sql("SELECT session_number_for_patient FROM clinical_sessions WHERE legacy_session_id=1;"),
             QStringLiteral("1"));
    QCOMPARE(ws.sql("SELECT mapping_confidence FROM legacy_session_mapping WHERE legacy_session_id=1;"),
             QStringLiteral("runtime_exact_raw_only"));

    // A start time of 0 never gets a clinical session.
    QVERIFY(!processor.ProcessSessionEndSafe(5));
    QVERIFY(ws.logLines().last().endsWith(QStringLiteral(" Unable to resolve clinical session for legacy session 5")));
    // Running session 1 again must add nothing. The counts below show one patient and one customer
    // mapping, because Bo's session was never run, and two clinical sessions, for 4 and 1.
    QVERIFY(processor.ProcessSessionEndSafe(1));
    QCOMPARE(ws.sql("SELECT count(*) FROM patients;"), QStringLiteral("1"));
    QCOMPARE(ws.sql("SELECT count(*) FROM clinical_sessions;"), QStringLiteral("2"));
    QCOMPARE(ws.sql("SELECT count(*) FROM legacy_customer_mapping;"), QStringLiteral("1"));
    QCOMPARE(ws.sql("SELECT count(*) FROM legacy_session_mapping;"), QStringLiteral("2"));
    QCOMPARE(ws.sql("PRAGMA foreign_key_check;"), QString());
}

// Checks first the context that the single steps fill in, then the rows a whole run stores from
// the same data, and last what changes once a raw file appears.
void TstClinicalProcessor::presenceAndMetrics()
{
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Metrics"), 1714552200);
    QVERIFY(session > 0);
    // Beats without heart rates: rows counted, no heart-rate statistics.
    ws.sql(QStringLiteral("INSERT INTO pulse (sessionID, time, hr, rmssd_epoch) VALUES (%1, 60, NULL, 40), "
                          "(%1, 1740, NULL, 50);")
               .arg(session));
    QVERIFY(QDir(ws.folder()).mkpath(QStringLiteral("sessions")));
    QVERIFY(TestSupport::writeFile(ws.tmp.filePath(QStringLiteral("sessions/cam%1").arg(session)), QByteArray()));
    QVERIFY(TestSupport::writeFile(ws.facePath(session), "\n\n"));

    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    ClinicalProcessor::SessionContext context;
    context.legacySessionId = session;
    QVERIFY(processor.LoadLegacySession(context));
    // The last beat at 1740 gives 1740 / 60 = 29 seconds, which further down is too short to count
    // as a valid duration.
    QCOMPARE(context.durationSeconds, qint64(29));
    // Works on the context that LoadLegacySession has just filled, so the two calls must keep this
    // order.
    QVERIFY(processor.CollectPresenceAndMetrics(context));
    QCOMPARE(context.hrvRowCount, 2);
    QVERIFY(context.hasHrv);
    QVERIFY(!context.hasHrStats);
    QVERIFY(!context.hasHr);
    QVERIFY(context.hasHrvStats);
    // The mean of 40 and 50. No beat has an sdnn value, and that average is 0 rather than missing.
    QCOMPARE(context.avgRmssd, 45.0);
    QCOMPARE(context.avgSdnn, 0.0);
    QVERIFY(!context.hasPpg);
    // Empty camera file, face frame file with only blank lines: camera data.
    QVERIFY(context.hasCamera);
    QVERIFY(!context.durationValid);
    QCOMPARE(context.dataConfidence, 0.25);

    QVERIFY(ws.process(session));
    // Heart-rate columns without any values are stored as NULL, while the sdnn and lf_hf averages
    // without values are stored as numbers.
    QCOMPARE(ws.sql("SELECT avg_hr IS NULL, min_hr IS NULL, max_hr IS NULL, avg_rmssd, avg_sdnn, avg_lf_hf IS NULL, "
                    "confidence_score FROM session_metric_summary;"),
             QStringLiteral("1|1|1|45.0|0.0|0|0.25"));
    // No frame in the face file: full capture quality, no monitoring rows.
    QCOMPARE(ws.sql("SELECT face_capture_quality_score FROM session_signal_quality_summary;"), QStringLiteral("1.0"));
    QCOMPARE(ws.sql("SELECT count(*) FROM face_monitoring_sessions;"), QStringLiteral("0"));

    // Raw file present: confidence 0.5; the second run keeps the first created_at.
    const QString created = ws.sql("SELECT created_at FROM session_metric_summary;");
    // The old date makes a kept created_at different from a newly written one, even if both runs
    // fall in the same second.
    ws.sql("UPDATE session_metric_summary SET created_at = '2000-01-01T00:00:00Z';");
    // 1560 bytes is one second of raw signal by the reckoning in durationSources_data.
    QVERIFY(TestSupport::writeFile(ws.tmp.filePath(QStringLiteral("sessions/%1").arg(session)), QByteArray(1560, 1)));
    QVERIFY(ws.process(session));
    QCOMPARE(ws.sql("SELECT count(*), confidence_score, created_at FROM session_metric_summary;"),
             QStringLiteral("1|0.5|2000-01-01T00:00:00Z"));
    QVERIFY(!created.isEmpty());
}

// Each row names one write of the run that is made to fail. RAISE(ABORT) undoes just the failing
// statement and leaves the transaction open, so it is up to the processor to take back the earlier
// writes. Many triggers sit on UPDATE because the test has already run the session once and the
// rows exist.
void TstClinicalProcessor::failureInsideTheRunRollsEverythingBack_data()
{
    QTest::addColumn<QString>("trigger");
    // Tells whether the log must hold a line with the SQLite error and its statement. For the rule
    // firings just the rollback line is expected.
    QTest::addColumn<bool>("loggedByRunner");
    const QString fail = QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'injected failure'); END;");
    QTest::newRow("session timing") << "CREATE TRIGGER inject BEFORE UPDATE OF ended_at ON clinical_sessions" + fail
                                    << true;
    QTest::newRow("metric summary") << "CREATE TRIGGER inject BEFORE UPDATE ON session_metric_summary" + fail << true;
    QTest::newRow("face intervals") << "CREATE TRIGGER inject BEFORE INSERT ON face_monitoring_intervals" + fail
                                    << true;
    QTest::newRow("emotion session") << "CREATE TRIGGER inject BEFORE INSERT ON emotion_monitoring_sessions" + fail
                                     << true;
    QTest::newRow("signal quality") << "CREATE TRIGGER inject BEFORE UPDATE ON session_signal_quality_summary" + fail
                                    << true;
    // The outcome row is written twice in a run. The WHEN condition on generated_by_rule_engine
    // picks one of the two writes, 0 for the first and 1 for the final one.
    QTest::newRow("first outcome") << "CREATE TRIGGER inject BEFORE UPDATE ON session_outcomes "
                                      "WHEN NEW.generated_by_rule_engine = 0"
                                          + fail
                                   << true;
    QTest::newRow("rule firings") << "CREATE TRIGGER inject BEFORE INSERT ON expert_rule_firings" + fail << false;
    QTest::newRow("final outcome") << "CREATE TRIGGER inject BEFORE UPDATE ON session_outcomes "
                                      "WHEN NEW.generated_by_rule_engine = 1"
                                          + fail
                                   << true;
    // A row trigger on DELETE fires just when there are rows to delete, so this case relies on the
    // first run having stored at least one recommendation.
    QTest::newRow("recommendations") << "CREATE TRIGGER inject BEFORE DELETE ON session_recommendations" + fail << true;
    QTest::newRow("patient progress") << "CREATE TRIGGER inject BEFORE UPDATE ON patient_progress_summary" + fail
                                      << true;
}

// After a failed second run the whole database must be the same as before it, and the same run
// must succeed once the trigger is gone.
void TstClinicalProcessor::failureInsideTheRunRollsEverythingBack()
{
    QFETCH(QString, trigger);
    QFETCH(bool, loggedByRunner);

    Workspace ws;
    TestSupport::ScriptedSession script;
    script.seconds = 40;
    QString error;
    const int session = TestSupport::recordScriptedSession(ws.folder(), script, &error);
    QVERIFY2(session > 0, qPrintable(error));
    // This first run has to succeed, because the UPDATE and DELETE triggers need existing rows to
    // act on.
    QVERIFY(ws.process(session));

    // New data for the second run: face frames and another length, so every
    // stage would change something.
    QVERIFY(TestSupport::writeFile(
        ws.facePath(session),
        FaceLine(R"({"relative_time_ms":"100","face_present":true,"confidence":0.9,"tracking_quality":0.8})")
            + FaceLine(R"({"relative_time_ms":"1200","face_present":true,"confidence":0.9,"engagement":0.4})")));
    // The import length outranks the recorded 40 seconds, so the second run has to move the end of
    // the session.
    ws.sql(QStringLiteral("INSERT INTO options (name, value) VALUES ('import_length_%1', 20);").arg(session));

    ws.sql(trigger);
    // The dump is taken after the trigger is created, so the trigger is in both dumps. Checking
    // for it first proves that the fault is really in place.
    const QByteArray before = Dump(ws.db());
    QVERIFY(before.contains("CREATE TRIGGER inject"));
    QVERIFY(!ws.process(session));
    // The call also built a new processor, so equal dumps show that the schema step changes
    // nothing in a database that is already up to date.
    QCOMPARE(Dump(ws.db()), before);

    const QStringList log = ws.logLines();
    QVERIFY(log.last().endsWith(QStringLiteral(" Rolled back clinical processing for legacy session %1").arg(session)));
    QCOMPARE(log.filter(QStringLiteral("SQLite error: injected failure | SQL: ")).size(), loggedByRunner ? 1 : 0);

    // Without the fault the same run goes through.
    ws.sql("DROP TRIGGER inject;");
    QVERIFY(ws.process(session));
    QCOMPARE(ws.sql("SELECT duration_seconds FROM clinical_sessions;"), QStringLiteral("20"));
    // The frames at 100 and 1200 ms fall into two different one-second windows.
    QCOMPARE(ws.sql("SELECT count(*) FROM face_monitoring_intervals;"), QStringLiteral("2"));
}

// Shows which records outlive a failed first run: the clinical session and its mapping are written
// before the transaction begins, the results inside it.
void TstClinicalProcessor::failureOnAFreshSessionKeepsOnlyItsRecords()
{
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Fresh"), 1714552200);
    QVERIFY(session > 0);
    {
        // Built and destroyed at once, just for its schema step, so that the tables exist for the
        // DELETE that follows.
        ClinicalProcessor schemaOnly(ws.db().toStdWString(), ws.folder().toStdWString());
    }
    ws.sql("DELETE FROM legacy_session_mapping; DELETE FROM clinical_sessions;");
    // The trigger is on INSERT here because a fresh session has no outcome row to update.
    ws.sql("CREATE TRIGGER inject BEFORE INSERT ON session_outcomes BEGIN SELECT RAISE(ABORT, 'injected failure'); END;");
    QVERIFY(!ws.process(session));

    // The clinical session resolved before the transaction stays; nothing after it.
    QCOMPARE(ws.sql("SELECT count(*) FROM clinical_sessions;"), QStringLiteral("1"));
    QCOMPARE(ws.sql("SELECT count(*) FROM legacy_session_mapping;"), QStringLiteral("1"));
    // The end and the length are written inside the transaction, so the rollback leaves them NULL.
    QCOMPARE(ws.sql("SELECT ended_at IS NULL, duration_seconds IS NULL FROM clinical_sessions;"),
             QStringLiteral("1|1"));
    for (const QString& table : {QStringLiteral("session_metric_summary"), QStringLiteral("session_signal_quality_summary"),
                                 QStringLiteral("session_outcomes"), QStringLiteral("session_recommendations"),
                                 QStringLiteral("expert_rule_firings")})
        QCOMPARE(ws.sql(QStringLiteral("SELECT count(*) FROM %1;").arg(table)), QStringLiteral("0"));
    // The row still carries the version it had before the transaction, so the update made by the
    // run was taken back too.
    QCOMPARE(ws.sql("SELECT computation_version FROM patient_progress_summary;"),
             QStringLiteral("runtime_initial_backfill_v1"));

    // The catch-up picks the session up again.
    std::vector<int> lacking;
    QVERIFY(SessionsLackingClinicalRows(ws.db(), lacking));
    QCOMPARE(lacking, std::vector<int>{session});
    ws.sql("DROP TRIGGER inject;");
    QCOMPARE(RunClinicalCatchUp(ws.db(), ws.folder()), 1);
    // The same vector is passed again with the session still in it. Expecting it to be empty
    // relies on the call replacing the old contents instead of adding to them.
    QVERIFY(SessionsLackingClinicalRows(ws.db(), lacking));
    QVERIFY(lacking.empty());
}

// Running a session twice on unchanged files must give the same derived rows, with replaced ids
// and time columns left out of the comparison.
void TstClinicalProcessor::secondRunGivesTheSameRows()
{
    Workspace ws;
    TestSupport::ScriptedSession script;
    script.seconds = 45;
    const int session = TestSupport::recordScriptedSession(ws.folder(), script);
    QVERIFY(session > 0);
    QVERIFY(TestSupport::writeFile(
        ws.facePath(session),
        FaceLine(R"({"relative_time_ms":"100","face_present":true,"confidence":0.9,"tracking_quality":0.8,"valence":0.3})")
            + FaceLine(R"({"relative_time_ms":"2100","face_present":true,"confidence":0.7,"engagement":0.4})")));
    QVERIFY(ws.process(session));
    QStringList first;
    for (const QString& table : kDerivedTables)
        first << RowsWithoutTimes(ws.db(), table);
    // RowsWithoutTimes drops this column, so it is kept apart and checked by itself after the
    // second run.
    const QString createdAt = ws.sql("SELECT created_at FROM session_outcomes;");

    QVERIFY(ws.process(session));
    for (int i = 0; i < kDerivedTables.size(); ++i)
        QCOMPARE(RowsWithoutTimes(ws.db(), kDerivedTables.at(i)), first.at(i));
    QCOMPARE(ws.sql("SELECT created_at FROM session_outcomes;"), createdAt);
    QCOMPARE(ws.sql("SELECT count(*) FROM face_monitoring_sessions;"), QStringLiteral("1"));
    // The frames at 100 and 2100 ms belong to windows 0 and 2. Window 1 has no frame and gets no
    // row, so there are two.
    QCOMPARE(ws.sql("SELECT count(*) FROM emotion_monitoring_intervals;"), QStringLiteral("2"));
    QCOMPARE(ws.sql("PRAGMA foreign_key_check;"), QString());
}

// A failing patient insert is the likeliest way for a name to reach the log, because the failing
// statement is logged. The test provokes it and then looks at a successful run as well.
void TstClinicalProcessor::logHoldsNoPatientData()
{
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Quintessa Vandermeer"), 1714552200);
    QVERIFY(session > 0);
    {
        ClinicalProcessor schemaOnly(ws.db().toStdWString(), ws.folder().toStdWString());
    }
    // With the patient and the customer mapping gone, the run has to insert the patient again and
    // meets the trigger.
    ws.sql("DELETE FROM legacy_session_mapping; DELETE FROM clinical_sessions; DELETE FROM patient_progress_summary; "
           "DELETE FROM legacy_customer_mapping; DELETE FROM patients;"
           "CREATE TRIGGER inject BEFORE INSERT ON patients BEGIN SELECT RAISE(ABORT, 'injected failure'); END;");
    QVERIFY(!ws.process(session));
    const QString log = QString::fromUtf8(TestSupport::readFile(ws.log()));
    QVERIFY(log.contains(QStringLiteral("SQLite error: injected failure | SQL: INSERT INTO patients (")));
    // The logged text holds the placeholders ?1 to ?3 and not the values bound to them, which is
    // what keeps the name out. A statement with the name pasted in would break this.
    QVERIFY(log.contains(QStringLiteral("VALUES (?1, NULL, 'active', ?2, '', ?3,")));
    QVERIFY(log.contains(QStringLiteral("Unable to resolve patient for legacy customer 1")));
    QVERIFY(!log.contains(QStringLiteral("Quintessa")));
    QVERIFY(!log.contains(QStringLiteral("Vandermeer")));

    ws.sql("DROP TRIGGER inject;");
    QVERIFY(ws.process(session));
    QCOMPARE(ws.sql("SELECT display_name FROM patients;"), QStringLiteral("Quintessa Vandermeer"));
    QVERIFY(!QString::fromUtf8(TestSupport::readFile(ws.log())).contains(QStringLiteral("Quintessa")));
}

void TstClinicalProcessor::longStatementIsCutInTheLog()
{
    Workspace ws;
    QVERIFY(ws.legacySession(QStringLiteral("Cut"), 1714552200) > 0);
    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    // 37 characters of statement and 500 more make 537, well over the 400 that the log keeps. The
    // missing table makes both statements fail.
    const QString longSql = QStringLiteral("UPDATE no_such_table SET a = 1 WHERE ") + QString(500, QLatin1Char('x'));
    const QString shortSql = QStringLiteral("UPDATE no_such_table SET a = 1;");
    QVERIFY(!processor.Exec(longSql));
    QVERIFY(!processor.Exec(shortSql));
    const QStringList log = ws.logLines();
    QCOMPARE(log.size(), 2);
    // endsWith also proves that nothing follows the cut, neither the rest of the statement nor a
    // mark for it.
    QVERIFY(log.at(0).endsWith(QStringLiteral(" SQLite error: no such table: no_such_table | SQL: ") + longSql.left(400)));
    QVERIFY(log.at(1).endsWith(QStringLiteral(" | SQL: ") + shortSql));
    // The values bind in order, the first to ?1. The new time is one second later than the seeded
    // one, so the query below shows that the update took place.
    QVERIFY(processor.Exec(QStringLiteral("UPDATE sessions SET time = ?1 WHERE id = ?2;"), {qint64(1714552201), 1}));
    QCOMPARE(ws.sql("SELECT time FROM sessions WHERE id = 1;"), QStringLiteral("1714552201"));
}

// A second connection locks the file while a run starts. The run must wait for the lock and then
// finish, instead of failing with a busy error.
void TstClinicalProcessor::busyDatabaseIsWaitedFor()
{
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Busy"), 1714552200);
    QVERIFY(session > 0);
    // Built before the lock is taken, so the schema step does not meet it and the time measured is
    // that of the run alone.
    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());

    // Another user of the file holds the write lock for a second.
    std::atomic<bool> locked{false};
    std::atomic<bool> released{false};
    std::thread holder([&]() {
        Sqlite::Connection other;
        if (!other.open(ws.db(), SQLITE_OPEN_READWRITE) || !other.exec(QStringLiteral("BEGIN EXCLUSIVE;")))
            return;
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        released = other.exec(QStringLiteral("COMMIT;"));
    });
    // The run must not start before the lock is held, or it could finish without waiting at all.
    while (!locked)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QElapsedTimer timer;
    timer.start();
    const bool ok = processor.ProcessSessionEndSafe(session);
    const qint64 waited = timer.elapsed();
    // Joined before the first check, because a failing QVERIFY returns, and destroying a thread
    // that is still joinable ends the program.
    holder.join();
    QVERIFY(released);
    QVERIFY2(ok, qPrintable(QString::fromUtf8(TestSupport::readFile(ws.log()))));
    // The lock is held for 1000 ms, but the timer starts a little after it was taken. Asking for
    // 500 leaves room for that and still rules out a run that did not wait.
    QVERIFY(waited >= 500);
    QVERIFY(!ws.logLines().join(QLatin1Char('\n')).contains(QStringLiteral("database is locked")));
    QCOMPARE(ws.sql("SELECT count(*) FROM session_outcomes;"), QStringLiteral("1"));
}

// Puts frames of known values into two windows and checks the stored numbers, which can be worked
// out by hand. It then repeats the run with the same file and with one that holds nothing usable.
void TstClinicalProcessor::faceFramesAreAggregated()
{
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Face"), 1714552200);
    QVERIFY(session > 0);
    // Fixes the length at 120 seconds, which is where the capture end of 08:32:00 comes from.
    ws.sql(QStringLiteral("INSERT INTO options (name, value) VALUES ('import_length_%1', 120);").arg(session));
    QByteArray file;
    // Window 0: four frames, one with a face and yaw 20; blinks true, true, false, true.
    file += FaceLine(R"({"relative_time_ms":"0","face_present":true,"confidence":0.2,"detection_confidence":0.8,)"
                     R"("tracking_quality":0.9,"yaw":20,"blink":true,"engagement":0.6,"stress":0.2,"valence":0.4,)"
                     R"("arousal":0.3,"engine_version":"1.2"})");
    file += FaceLine(R"({"relative_time_ms":250,"face_present":false,"confidence":0.9,"detection_confidence":0.4,)"
                     R"("tracking_quality":0.5,"blink":"true","engine_version":"9.9"})");
    // These two lines are the malformed ones counted in the log: the first is no JSON, the second
    // is JSON but no object. The line of blanks further down is passed over without being counted.
    file += FaceLine("not json at all");
    file += FaceLine("[1, 2, 3]");
    file += FaceLine(R"({"relative_time_ms":500,"face_present":0,"confidence":0.9,"tracking_quality":0.9,)"
                     R"("mode":"degraded_light","blink":false})");
    file += FaceLine("   ");
    // 999.9 ms still belongs to window 0, and the next frame at exactly 1000 opens window 1.
    file += FaceLine(R"({"relative_time_ms":999.9,"tracking_quality":0.1,"mode":"degraded","blink":1})");
    // Window 1: 0.19 is not usable; a capitalised mode is not degraded; the
    // frame without modalities counts for the face only.
    file += FaceLine(R"({"relative_time_ms":1000,"face_present":true,"confidence":0.19,"tracking_quality":0.7,)"
                     R"("mode":"Degraded"})");
    file += FaceLine(R"({"relative_time_ms":"1500","face_present":"TRUE ","confidence":"0.5",)"
                     R"("degraded_reason":"degraded_no_modalities","tracking_quality":0.8,"engagement":0.9})");
    QVERIFY(TestSupport::writeFile(ws.facePath(session), file));

    QVERIFY(ws.process(session));
    // Three of six frames show a face, which gives 50.0. Two are usable, with a face and a
    // confidence of at least 0.2. The detection confidence is (0.8 + 0.4) / 6 = 0.2, so frames
    // without the key count as 0. Yaw is 20 spread over the three frames with a face, 6.666667.
    // The engine version of the first frame stays, and the later 9.9 does not replace it.
    QCOMPARE(ws.sql("SELECT engine_name, engine_version, schema_version, raw_jsonl_path = '"
                    + QDir(ws.folder()).absolutePath() + "/faceemotion" + QString::number(session)
                    + ".jsonl', capture_started_at, capture_ended_at, total_frames_processed, usable_frames, "
                      "face_detected_percentage, avg_face_confidence, avg_head_pose_yaw, avg_blink_rate, "
                      "avg_engagement_score, avg_distress_score, capture_quality_score, notes, "
                      "avg_attention_forward_score IS NULL FROM face_monitoring_sessions;"),
             QStringLiteral("face_tracking_helper|1.2|orvane_face_v1|1|2024-05-01T08:30:00Z|2024-05-01T08:32:00Z|6|2|"
                            "50.0|0.2|6.666667|1.0|0.6|0.2|0.45|Derived from face_tracking_helper websocket JSONL.|1"));
    // Here yaw is divided by all four frames of the window, 20 / 4 = 5. The quality fits a limit
    // of 0.25 on tracking_quality for degraded frames: (0.9 + 0.5 + 0.25 + 0.1) / 4 = 0.4375 and
    // (0.7 + 0.25) / 2 = 0.475. The engagement of 0.9 is not stored for window 1, because its
    // frame reports no modalities.
    QCOMPARE(ws.sql("SELECT window_index, start_offset_ms, end_offset_ms, face_present, detection_confidence, "
                    "analysis_confidence, head_pose_yaw, blink_detected, engagement_score, distress_score, "
                    "face_quality_score, raw_summary_json FROM face_monitoring_intervals ORDER BY window_index;"),
             QStringLiteral("0|0|999|1|0.3|0.5|5.0|1|0.6|0.2|0.4375|"
                            "{\"engine_version\":\"1.2\",\"frame_count\":4,\"schema_version\":\"orvane_face_v1\"}\n"
                            "1|1000|1999|1|0.0|0.345|0.0|0|||0.475|"
                            "{\"engine_version\":\"1.2\",\"frame_count\":2,\"schema_version\":\"orvane_face_v1\"}"));
    // The average is taken over frames and not over windows: (0.2 + 0.9 + 0.9 + 0 + 0.19 + 0.5) /
    // 6 = 0.448333. One window is valid, since the second has no valence or arousal.
    QCOMPARE(ws.sql("SELECT total_windows_processed, valid_windows, confidence_avg, valence_avg, arousal_avg, notes "
                    "FROM emotion_monitoring_sessions;"),
             QStringLiteral("2|1|0.448333|0.4|0.3|Proxy-level affective estimates from face_tracking_helper."));
    QCOMPARE(ws.sql("SELECT window_index, confidence, valence, arousal, stress_score, engagement_score, "
                    "raw_summary_json FROM emotion_monitoring_intervals ORDER BY window_index;"),
             QStringLiteral("0|0.5|0.4|0.3|0.2|0.6|{\"engine_version\":\"1.2\",\"frame_count\":4}\n"
                            "1|0.345|||||{\"engine_version\":\"1.2\",\"frame_count\":2}"));
    QCOMPARE(ws.sql("SELECT has_camera_file, face_capture_quality_score, emotion_inference_quality_score, "
                    "quality_notes LIKE '%emotion=true%' FROM session_signal_quality_summary;"),
             QStringLiteral("1|0.45|0.448333|1"));
    const QStringList log = ws.logLines();
    QCOMPARE(log.filter(QRegularExpression(QStringLiteral(
                            " Face/emotion data stored for clinical_session_id=1: frames=6 usable=2 quality=0.450$")))
                 .size(),
             1);
    QCOMPARE(log.filter(QStringLiteral("clinical_session_id=1: skipped 2 malformed or oversized lines")).size(), 1);

    // Reprocessing replaces the windows instead of adding to them.
    QVERIFY(ws.process(session));
    QCOMPARE(ws.sql("SELECT count(*) FROM face_monitoring_sessions;"), QStringLiteral("1"));
    QCOMPARE(ws.sql("SELECT count(*) FROM face_monitoring_intervals;"), QStringLiteral("2"));
    QCOMPARE(ws.sql("SELECT count(*) FROM emotion_monitoring_intervals;"), QStringLiteral("2"));

    // A frame file that later holds nothing usable leaves the rows as they were.
    QVERIFY(TestSupport::writeFile(ws.facePath(session), "garbage\n"));
    // The run succeeds and keeps the six-frame rows of the earlier runs. The signal quality row is
    // still rewritten, with the 1.0 that a session without frames gets.
    QVERIFY(ws.process(session));
    QCOMPARE(ws.sql("SELECT count(*), total_frames_processed FROM face_monitoring_sessions;"), QStringLiteral("1|6"));
    QCOMPARE(ws.sql("SELECT face_capture_quality_score FROM session_signal_quality_summary;"), QStringLiteral("1.0"));
}

// The one frame has a confidence of 0.5 but no face, so it is counted as processed and not as
// usable. Keys that are absent give averages of 0.0, while valence and arousal become NULL.
void TstClinicalProcessor::faceFileWithoutUsableFrames()
{
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("NoFace"), 1714552200);
    QVERIFY(session > 0);
    QVERIFY(TestSupport::writeFile(ws.facePath(session),
                                   FaceLine(R"({"relative_time_ms":"10","face_present":false,"confidence":0.5})")));
    QVERIFY(ws.process(session));
    QCOMPARE(ws.sql("SELECT usable_frames, avg_engagement_score, avg_distress_score, avg_blink_rate "
                    "FROM face_monitoring_sessions;"),
             QStringLiteral("0|0.0|0.0|0.0"));
    QCOMPARE(ws.sql("SELECT valid_windows, valence_avg IS NULL, arousal_avg IS NULL FROM emotion_monitoring_sessions;"),
             QStringLiteral("0|1|1"));
    QCOMPARE(ws.sql("SELECT emotion_inference_quality_score FROM session_signal_quality_summary;"),
             QStringLiteral("0.0"));
}

// What the helper did not measure is stored as null: it counts for no
// average, and a value no frame measured is NULL, not 0.
void TstClinicalProcessor::unmeasuredFaceValuesAreMissing()
{
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Unmeasured"), 1714552200);
    QVERIFY(session > 0);
    // The end of a frame that is shared by the three lines below. The lambda adds the closing
    // brace, so each head has to finish with a comma.
    const QByteArray unknownAffect = R"("engagement":null,"stress":null,"valence":null,"arousal":null,)"
                                     R"("degraded_reason":"not_measured:valence,arousal,engagement,stress")";
    QByteArray file;
    const auto line = [&](const QByteArray& head) { return FaceLine(QString::fromUtf8(head + unknownAffect + "}")); };
    file += line(R"({"relative_time_ms":0,"face_present":true,"confidence":0.5,"tracking_quality":0.8,)"
                     R"("yaw":20,"eye_openness":null,"blink":null,)");
    file += line(R"({"relative_time_ms":500,"face_present":true,"confidence":0.5,"tracking_quality":0.8,)"
                     R"("yaw":40,"eye_openness":0.8,"blink":false,)");
    file += line(R"({"relative_time_ms":1000,"face_present":true,"confidence":0.5,"tracking_quality":0.8,)"
                     R"("yaw":null,"pitch":null,"roll":null,"eye_openness":null,"blink":null,)");
    QVERIFY(TestSupport::writeFile(ws.facePath(session), file));
    QVERIFY(ws.process(session));
    // Yaw is (20 + 40) / 2 = 30, the frame with null being left out instead of counted as 0. Pitch
    // is absent from the first two frames and null in the third, and its average is still a
    // number: an absent key counts as 0, an explicit null does not.
    QCOMPARE(ws.sql("SELECT total_frames_processed, usable_frames, avg_head_pose_yaw, avg_head_pose_pitch IS NULL, "
                    "avg_eye_openness_score, avg_blink_rate, avg_engagement_score IS NULL, avg_distress_score IS NULL "
                    "FROM face_monitoring_sessions;"),
             QStringLiteral("3|3|30.0|0|0.8|0.0|1|1"));
    // The one frame of window 1 has null for its pose and eye values, so these columns are NULL
    // there.
    QCOMPARE(ws.sql("SELECT window_index, head_pose_yaw, head_pose_pitch IS NULL, eye_openness_combined, "
                    "engagement_score IS NULL, distress_score IS NULL FROM face_monitoring_intervals ORDER BY window_index;"),
             QStringLiteral("0|30.0|0|0.8|1|1\n1||1||1|1"));
    QCOMPARE(ws.sql("SELECT valence_avg IS NULL, arousal_avg IS NULL FROM emotion_monitoring_sessions;"),
             QStringLiteral("1|1"));
    QCOMPARE(ws.sql("SELECT count(*) FROM emotion_monitoring_intervals WHERE valence IS NOT NULL OR arousal IS NOT NULL "
                    "OR stress_score IS NOT NULL OR engagement_score IS NOT NULL;"),
             QStringLiteral("0"));
}

// Feeds the reader a huge line, times far outside any session and several kinds of garbage, then
// checks the memory used, the windows chosen and the number of lines skipped.
void TstClinicalProcessor::hostileFaceFileStaysBounded()
{
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Hostile"), 1714552200);
    QVERIFY(session > 0);

    // A frame, then one line of a gigabyte (a hole in a sparse file: no disk
    // used), then wild times and garbage.
    QFile file(ws.facePath(session));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(FaceLine(R"({"relative_time_ms":"-5000","face_present":true,"confidence":1})"));
    file.write("{\"relative_time_ms\":\"");
    // Growing the file leaves a hole that reads as zero bytes, so the open string of this line
    // becomes a gigabyte long.
    QVERIFY(file.resize(file.pos() + qint64(1000) * 1000 * 1000));
    // Moves past the hole, so that the closing quote ends the long line instead of overwriting its
    // beginning.
    QVERIFY(file.seek(file.size()));
    file.write("\"}\n");
    file.write(FaceLine(R"({"relative_time_ms":1e300,"face_present":true,"confidence":1})"));
    file.write(FaceLine(R"({"relative_time_ms":"-99999999999999999999999","face_present":true,"confidence":1})"));
    // 9.3e18 is just above the largest signed 64-bit number, about 9.22e18, so the time must be
    // limited before it is turned into an integer.
    file.write(FaceLine(R"({"relative_time_ms":9.3e18,"face_present":true,"confidence":1})"));
    file.write(FaceLine(R"({"relative_time_ms":"NaN","face_present":true,"confidence":1})"));
    file.write(FaceLine(R"({{{{)"));
    file.write(FaceLine(R"("just a string")"));
    file.write(QByteArray(100, '\0') + '\n');
    file.close();

    // On Linux, writing 5 here sets the recorded memory peak back to the present use. Otherwise a
    // higher peak from an earlier test could hide what this run adds.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
        clear.close();
    }
    const qint64 peakBefore = PeakRssKb();
    QVERIFY(ws.process(session));
    const qint64 peakAfter = PeakRssKb();
    // The limit is 64 MB against a line of about 1000 MB, so reading that line whole into memory
    // would fail here.
    QVERIFY2(peakAfter - peakBefore < 64 * 1024,
             qPrintable(QStringLiteral("peak grew by %1 kB").arg(peakAfter - peakBefore)));

    // The frames with odd times still count: -5000, 1e300, the long negative number, 9.3e18 and
    // NaN make five.
    QCOMPARE(ws.sql("SELECT total_frames_processed FROM face_monitoring_sessions;"), QStringLiteral("5"));
    // Negative times and NaN land in window 0, which makes three frames. The two enormous times
    // land in window 86399, the last second of a day.
    QCOMPARE(ws.sql("SELECT group_concat(window_index || ':' || start_offset_ms || ':' || end_offset_ms || ':' || "
                    "json_extract(raw_summary_json, '$.frame_count'), ' ') FROM "
                    "(SELECT * FROM face_monitoring_intervals ORDER BY window_index);"),
             QStringLiteral("0:0:999:3 86399:86399000:86399999:2"));
    // The four are the gigabyte line, the braces, the bare string and the line of zero bytes,
    // which does not pass as blank.
    QVERIFY(ws.logLines().filter(QStringLiteral("skipped 4 malformed or oversized lines")).size() == 1);
}

// allowed is how many times the callback answers yes, and processed lists the sessions that are
// then expected to be done.
void TstClinicalProcessor::catchUpStopsWhenAsked_data()
{
    QTest::addColumn<int>("allowed");
    QTest::addColumn<QString>("processed");
    QTest::newRow("closed before the first session") << 0 << "";
    QTest::newRow("closed after the first session") << 1 << "1";
    QTest::newRow("never closed") << 3 << "1 3";
}

// Asked before each session, as a closing window answers.
void TstClinicalProcessor::catchUpStopsWhenAsked()
{
    QFETCH(int, allowed);
    QFETCH(QString, processed);
    Workspace ws;
    QVERIFY(TestSupport::createLegacyTables(ws.db()));
    ws.sql("INSERT INTO customer (name, note) VALUES ('A', '');"
           "INSERT INTO sessions (userID, time) VALUES (1, 1714552200), (1, 1714552300), (1, 1714552400);");
    // Session 2 gets its rows first, so the catch-up finds 1 and 3 lacking.
    QVERIFY(ws.process(2));

    int asked = 0;
    // The callback says yes while asked is below allowed. With 1 it agrees before session 1 and
    // refuses before session 3, so the catch-up returns 1.
    const int count = RunClinicalCatchUp(ws.db(), ws.folder(), [&asked, allowed] { return asked++ < allowed; });
    // The cast is there because QCOMPARE wants both sides of the same type, and size() need not
    // return an int.
    QCOMPARE(count, int(processed.split(' ', Qt::SkipEmptyParts).size()));
    std::vector<int> lacking;
    QVERIFY(SessionsLackingClinicalRows(ws.db(), lacking));
    QStringList left;
    for (const int id : lacking)
        left << QString::number(id);
    QStringList expectedLeft{"1", "3"};
    for (const QString& done : processed.split(' ', Qt::SkipEmptyParts))
        expectedLeft.removeAll(done);
    // Compares the order too, so the sessions that are left must still come in rising id.
    QCOMPARE(left, expectedLeft);
}

// Session 2 is done beforehand, so the catch-up has to pass over it and run 1 before 3. The log
// shows the order.
void TstClinicalProcessor::catchUpRunsLackingSessionsInOrder()
{
    Workspace ws;
    QVERIFY(TestSupport::createLegacyTables(ws.db()));
    ws.sql("INSERT INTO customer (name, note) VALUES ('A', '');"
           "INSERT INTO sessions (userID, time) VALUES (1, 1714552200), (1, 1714552300), (1, 1714552400);");
    QVERIFY(ws.process(2));
    // Clears the lines of the run above, so that those found later belong to the catch-up.
    QFile::remove(ws.log());

    std::vector<int> lacking;
    QVERIFY(SessionsLackingClinicalRows(ws.db(), lacking));
    QCOMPARE(lacking, (std::vector<int>{1, 3}));
    QCOMPARE(RunClinicalCatchUp(ws.db(), ws.folder()), 2);
    const QStringList started = ws.logLines().filter(QStringLiteral(" Processing legacy session "));
    QCOMPARE(started.size(), 2);
    QVERIFY(started.at(0).endsWith(QStringLiteral("session 1")));
    QVERIFY(started.at(1).endsWith(QStringLiteral("session 3")));

    // Nothing lacking: no processor is made, so nothing is logged.
    QFile::remove(ws.log());
    QCOMPARE(RunClinicalCatchUp(ws.db(), ws.folder()), 0);
    QVERIFY(!QFileInfo::exists(ws.log()));

    // A missing summary row brings the session back.
    ws.sql("DELETE FROM session_signal_quality_summary WHERE clinical_session_id = "
           "(SELECT clinical_session_id FROM clinical_sessions WHERE legacy_session_id = 3);");
    // One missing summary row is enough for a session to count as lacking, though its other rows
    // are still there.
    QVERIFY(SessionsLackingClinicalRows(ws.db(), lacking));
    QCOMPARE(lacking, std::vector<int>{3});
}


// Values sent as text count when they are finite decimal numbers. Anything else counts as 0 and
// still takes part in the mean: (0 + 10) / 2 = 5, where leaving the frame out would give 10.
void TstClinicalProcessor::faceTextsThatAreNoDecimalNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("yaw"); // the window's mean with a second frame at 10
    // The accepted texts give (0.5 + 10) / 2 = 5.25 and (20 + 10) / 2 = 15.
    QTest::newRow("decimal") << "0.5" << "5.25";
    QTest::newRow("exponent") << "2e1" << "15.0";
    QTest::newRow("inf") << "inf" << "5.0";
    QTest::newRow("-inf") << "-inf" << "5.0";
    QTest::newRow("nan") << "nan" << "5.0";
    QTest::newRow("Infinity") << "Infinity" << "5.0";
    // Well formed, but too large for a double, so it is treated like the words for infinity.
    QTest::newRow("overflow") << "1e999" << "5.0";
    QTest::newRow("word") << "left" << "5.0";
}

void TstClinicalProcessor::faceTextsThatAreNoDecimalNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, yaw);
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Face"), 1714552200);
    QVERIFY(session > 0);
    QByteArray file;
    // A single arg call fills both places, so yaw and stress get the same text.
    file += FaceLine(QStringLiteral(R"({"relative_time_ms":0,"face_present":true,"confidence":0.9,"yaw":"%1","stress":"%1"})")
                         .arg(text));
    file += FaceLine(R"({"relative_time_ms":100,"face_present":true,"confidence":0.9,"yaw":10,"stress":0.5})");
    QVERIFY(TestSupport::writeFile(ws.facePath(session), file));
    QVERIFY(ws.process(session));
    // Asking for the type makes sure that a number was stored and not the text itself. Both frames
    // lie in window 0, so there is one row.
    QCOMPARE(ws.sql("SELECT typeof(head_pose_yaw), head_pose_yaw FROM face_monitoring_intervals;"),
             QStringLiteral("real|") + yaw);
    // Nothing infinite reaches any stored value (SQLite keeps NaN as NULL).
    const QString rows = QString::fromUtf8(TestSupport::sqlTool(ws.db(), QStringLiteral(
        "SELECT * FROM face_monitoring_intervals; SELECT * FROM face_monitoring_sessions; "
        "SELECT * FROM emotion_monitoring_intervals; SELECT * FROM emotion_monitoring_sessions;")));
    QVERIFY2(!rows.contains(QStringLiteral("Inf")), qPrintable(rows));
}

// The lists are pasted into SQL, where 9e999 is too large for a double and is read as infinity.
// The nth entries of hr and rmssd together make the nth beat.
void TstClinicalProcessor::infiniteBeatValuesStayOutOfTheSummary_data()
{
    QTest::addColumn<QString>("hr");
    QTest::addColumn<QString>("rmssd");
    QTest::addColumn<QString>("summary"); // avg_hr|min_hr|max_hr|avg_rmssd
    QTest::newRow("finite") << "60,80" << "30,50" << "70.0|60.0|80.0|40.0";
    // The infinite and NULL entries are left out and not counted: (60 + 80) / 2 = 70 and (30 + 50)
    // / 2 = 40.
    QTest::newRow("infinite among finite") << "60,80,9e999,-9e999" << "30,9e999,50,NULL" << "70.0|60.0|80.0|40.0";
    QTest::newRow("only infinite") << "9e999,-9e999" << "9e999,NULL" << "|||";
    // Each value is finite, but their sum of 3.4e308 is beyond the largest double, about 1.8e308.
    // The minimum and maximum are then expected to be NULL along with the mean.
    QTest::newRow("mean overflows") << "1.7e308,1.7e308" << "1.7e308,1.7e308" << "|||";
}

void TstClinicalProcessor::infiniteBeatValuesStayOutOfTheSummary()
{
    QFETCH(QString, hr);
    QFETCH(QString, rmssd);
    QFETCH(QString, summary);
    Workspace ws;
    const int session = ws.legacySession(QStringLiteral("Beats"), 1714552200);
    QVERIFY(session > 0);
    const QStringList hrs = hr.split(QLatin1Char(','));
    const QStringList rmssds = rmssd.split(QLatin1Char(','));
    // Writes one beat for each list entry, 60 time units or one second apart. A list that is
    // shorter than the other is filled up with NULL.
    for (int i = 0; i < std::max(hrs.size(), rmssds.size()); ++i) {
        ws.sql(QStringLiteral("INSERT INTO pulse (sessionID, time, hr, rmssd_epoch, sdnn_epoch) VALUES (%1, %2, %3, %4, 20);")
                   .arg(session)
                   .arg(60 * (i + 1))
                   .arg(hrs.value(i, QStringLiteral("NULL")), rmssds.value(i, QStringLiteral("NULL"))));
    }
    QVERIFY(ws.process(session));
    QCOMPARE(ws.sql("SELECT avg_hr, min_hr, max_hr, avg_rmssd FROM session_metric_summary;"), summary);
    QVERIFY(!QString::fromUtf8(TestSupport::sqlTool(ws.db(), QStringLiteral(
                                   "SELECT * FROM session_metric_summary; SELECT * FROM session_outcomes; "
                                   "SELECT * FROM session_signal_quality_summary; SELECT * FROM patient_progress_summary;")))
                 .contains(QStringLiteral("Inf")));
}

void TstClinicalProcessor::logThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link outside") << "link";
}

// The processor, the catch-up and the post-session task write the log; a
// FIFO there must not hold them, a link must not carry lines elsewhere.
void TstClinicalProcessor::logThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    Workspace ws;
    const int first = ws.legacySession(QStringLiteral("One"), 1714552200);
    const int second = ws.legacySession(QStringLiteral("Two"), 1714552300);
    // A failed second call gives -1, so this one check covers both ids.
    QVERIFY(first > 0 && second > first);
    const QString outside = ws.tmp.filePath(QStringLiteral("outside.txt"));
    QVERIFY(TestSupport::writeFile(outside, "keep\n"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(ws.log()).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(outside, ws.log()));

    // Stays -1 while the thread is at work and becomes the number of processed sessions when the
    // catch-up returns.
    std::atomic<int> processed{-1};
    // The work runs in its own thread because opening a FIFO for writing normally blocks until
    // someone reads it. Here that would stall the worker and leave the test able to notice.
    std::thread run([&]() {
        const bool single = ws.process(first);
        // The first session was run by itself, so the catch-up should find just the second one,
        // and 1 + 1 gives the 2 checked below.
        processed = RunClinicalCatchUp(ws.db(), ws.folder()) + (single ? 1 : 0);
        ClinicalProcessor::AppendLog(ws.folder(), QStringLiteral("after the task"));
    });
    QElapsedTimer waited;
    waited.start();
    while (processed < 0 && waited.elapsed() < 30000)
        QTest::qWait(20);
    if (processed < 0 && kind == QLatin1String("fifo")) {
        // Let the blocked writer go, so the test can end.
        const int fd = ::open(QFile::encodeName(ws.log()).constData(), O_RDONLY | O_NONBLOCK);
        // The read end stays open for the whole loop, since later log writes in the worker would
        // block again without a reader.
        while (processed < 0)
            QTest::qWait(20);
        ::close(fd);
    }
    // Comes before the checks that follow, because a failing one would return while the thread is
    // still joinable.
    run.join();
    QVERIFY2(waited.elapsed() < 30000, "a run waited on the log");
    QCOMPARE(int(processed), 2);
    // The text is unchanged, so no log line went through the link. The next check shows that the
    // link was also not replaced by a regular file.
    QCOMPARE(TestSupport::readFile(outside), QByteArray("keep\n"));
    QVERIFY(kind != QLatin1String("link") || QFileInfo(ws.log()).isSymLink());
    // Both sessions have their outcome, so a log that cannot be written does not stop the
    // processing.
    QCOMPARE(ws.sql("SELECT count(*) FROM session_outcomes;"), QStringLiteral("2"));
}

// Makes a main function with a QCoreApplication, so no display is needed. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstClinicalProcessor)
#include "tst_clinicalprocessor.moc"
