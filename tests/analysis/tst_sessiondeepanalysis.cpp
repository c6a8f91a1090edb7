/*
 * Drives the deep analysis of a recorded session end to end and checks what it leaves behind: the
 * session row, the run history, the progression row, the JSON summary and the log file. One
 * recording is made up front, and the tests that need it work on private copies of its folder, so
 * they can delete rows, add triggers or hold locks without disturbing each other. Most tests go
 * through the engine. One calls the database writer directly and one calls only the JSON
 * serializer, to reach cases a normal analysis does not produce. Results are read back with SQL,
 * mostly as one string with columns joined by '|'.
 */
#include "analysis/SessionAnalysisDbWriter.h"
#include "analysis/SessionAnalysisJsonSerializer.h"
#include "analysis/SessionDeepAnalysisEngine.h"
#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "common/Sqlite.h"

#include "AnalysisJson.h"
#include "RecordedSession.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

using TestSupport::query;

namespace {

// Matches second precision with a literal Z, such as 2024-05-01T08:30:00Z. Fractions of a second
// or a numeric offset like +00:00 do not match. Only the shape is checked, not whether the month
// or hour exists.
const QRegularExpression kIsoUtc(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));

// The columns a failure record sets; everything else must stay as it was.
const QStringList kFailureColumns = {"overall", "post_analysis_version", "post_analysis_completed",
                                     "post_analysis_datetime", "post_analysis_error"};

// Flattens one session row into a single string so two moments can be compared with one QCOMPARE.
// The column list is read from the table on every call, so columns added between two calls would
// also show up as a difference. Take the first snapshot only once the schema is complete.
QString sessionRowExcept(const QString& db, int id, const QStringList& except)
{
    // quote() turns NULL into the text NULL. Without it a single NULL column would make the whole
    // || chain NULL and hide every other value. For columns id and time the query becomes SELECT
    // quote(id) || '|' || quote(time).
    QStringList names;
    for (const QString& column : TestSupport::tableColumns(db, "sessions")) {
        const QString name = column.section('|', 0, 0);
        if (!except.contains(name))
            names << QStringLiteral("quote(%1)").arg(name);
    }
    return query(db, QStringLiteral("SELECT %1 FROM sessions WHERE id = %2;").arg(names.join(" || '|' || ")).arg(id));
}

// Sorting by the first column gives the dump a fixed order, so equal contents compare equal
// whatever order SQLite would otherwise return the rows in.
QString tableDump(const QString& db, const QString& table)
{
    return query(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1;").arg(table));
}

}

// Qt Test runs the private slots in declaration order. It calls initTestCase first and takes the
// rows for a test from the slot of the same name ending in _data. The members are shared by all
// tests, so a test must not rely on changes made by an earlier one.
class TstSessionDeepAnalysis : public QObject
{
    Q_OBJECT

    TestSupport::TestWorkspace ws;
    // Filled once by initTestCase and only read afterwards. A test that analyses this recording
    // must take copyGolden() first, or later tests would start from an already analysed database.
    AnalysisTest::Recorded golden;

    // A copy of the recorded workspace for one test.
    AnalysisTest::Recorded copyGolden()
    {
        // Ids, customer and counts stay those of the recording, because the copied database holds
        // the same rows. Only the two paths are redirected.
        AnalysisTest::Recorded copy = golden;
        // The random number gives each test its own folder. The closing slash matters, since file
        // names are appended to workingFolder by plain concatenation.
        copy.workingFolder = ws.filePath(QStringLiteral("w%1").arg(QRandomGenerator::global()->generate())) + "/";
        copy.databasePath = copy.workingFolder + "Orvane.db";
        const QString id = QString::number(golden.sessionId);
        QDir().mkpath(copy.workingFolder + "sessions");
        // The database and the two files named after the session id are copied. QFile::copy does
        // not overwrite, so a folder name drawn twice ends here too. qFatal is used because
        // QVERIFY contains a bare return and cannot stand in a function that returns a value.
        for (const QString& name : {QStringLiteral("Orvane.db"), "sessions/" + id, "sessions/cam" + id})
            if (!QFile::copy(golden.workingFolder + name, copy.workingFolder + name))
                qFatal("cannot copy the recorded session");
        return copy;
    }

    QString logText(const AnalysisTest::Recorded& r)
    {
        return QString::fromUtf8(TestSupport::readFile(r.workingFolder + "post_session_analysis.log"));
    }

private slots:
    // A failed check here makes Qt Test skip all the other tests, so they can count on a valid
    // session id and a recording with a useful number of beats.
    void initTestCase()
    {
        golden = AnalysisTest::recordSession(ws.filePath("golden"), 360.0, "Golden");
        QVERIFY(golden.sessionId > 0);
        QVERIFY(golden.beats > 300);
    }

    void recordedSessionGetsItsAnalysis()
    {
        const AnalysisTest::Recorded r = copyGolden();
        // The marker text shows that a successful analysis does not write to the error string at
        // all. Callers must go by the return value and not by the string being empty.
        QString error = "untouched";
        QVERIFY(SessionDeepAnalysisEngine(r.databasePath, r.workingFolder).AnalyzeSession(r.sessionId, error));
        QCOMPARE(error, QStringLiteral("untouched"));

        const QString db = r.databasePath;
        const QString id = QString::number(r.sessionId);
        QCOMPARE(query(db, "SELECT post_analysis_completed, post_analysis_version, post_analysis_error IS NULL, "
                           "summary_json IS NOT NULL FROM sessions WHERE id = " + id + ";"),
                 QStringLiteral("1|2.0|1|1"));
        // This one timestamp is the reference for the run row below: started_at and completed_at
        // must both equal it, as the two %1 markers are filled with the same value.
        const QString when = query(db, "SELECT post_analysis_datetime FROM sessions WHERE id = " + id + ";");
        QVERIFY2(kIsoUtc.match(when).hasMatch(), qPrintable(when));
        QCOMPARE(query(db, "SELECT count(*), status, analysis_version, started_at, completed_at, error_text IS NULL "
                           "FROM session_post_analysis_runs WHERE session_id = " + id + ";"),
                 QStringLiteral("1|completed|2.0|%1|%1|1").arg(when));
        // There is no filter on the session, so a result of exactly one "1" shows two things: the
        // summaries are identical, and the join finds a single run.
        QCOMPARE(query(db, "SELECT r.summary_json = s.summary_json FROM session_post_analysis_runs r "
                           "JOIN sessions s ON s.id = r.session_id;"),
                 QStringLiteral("1"));
        QCOMPARE(query(db, "SELECT count(*), user_id, analysis_version FROM session_progression_metrics "
                           "WHERE session_id = " + id + ";"),
                 QStringLiteral("1|%1|2.0").arg(r.customerId));
        QCOMPARE(query(db, "PRAGMA integrity_check;"), QStringLiteral("ok"));

        // Scores, comparison, recommendations and the five texts are all there.
        QCOMPARE(query(db, "SELECT session_score_total > 0, session_score_label IS NOT NULL, "
                           "session_confidence_label, progression_label, rolling_trend_label, "
                           "next_session_focus IS NOT NULL, recommendation_json IS NOT NULL, "
                           "hr_trend_label IS NOT NULL, gsr_trend_label, temp_trend_label, resp_trend_label "
                           "FROM sessions WHERE id = " + id + ";"),
                 QStringLiteral("1|1|high|first_scored_session|insufficient_history|1|1|1|reduced_reactivity|up|"
                                "more_regular"));
        // Rounding keeps the check tolerant: any average from 14.5 up to just under 15.5 gives
        // 15.0.
        QCOMPARE(query(db, "SELECT round(resp_rate_avg) FROM sessions WHERE id = " + id + ";"), QStringLiteral("15.0"));
        // The order of the five SELECT statements fixes the indexes used below: 0 is the short
        // summary, 2 the signal findings, 3 the clinical findings and 4 the technical findings.
        const QStringList texts = TestSupport::lines(TestSupport::sqlTool(db,
            "SELECT summary_short FROM sessions WHERE id = " + id + "; SELECT summary_detailed FROM sessions WHERE id = "
            + id + "; SELECT signal_findings_text FROM sessions WHERE id = " + id + "; SELECT clinical_findings_text "
            "FROM sessions WHERE id = " + id + "; SELECT technical_findings_text FROM sessions WHERE id = " + id + ";"));
        QCOMPARE(texts.size(), 5);
        for (const QString& text : texts)
            qInfo().noquote() << text;
        QVERIFY(texts[0].contains(" Key findings: Heart rate "));
        QVERIFY(texts[2].contains("Electrodermal activity showed reduced reactivity ("));
        QVERIFY(texts[3].startsWith("Global outcome label: "));
        QVERIFY(texts[4].startsWith("Raw quality=0."));
        // The unfiltered cross join is safe to read as one answer because the copy holds one
        // session and one run. A second row in either table would add lines and fail the
        // comparison.
        QCOMPARE(query(db, "SELECT s.summary_short = run.summary_short FROM sessions s, session_post_analysis_runs run;"),
                 QStringLiteral("1"));

        // The log ends its lines with a newline, so splitting leaves an empty last part.
        // SkipEmptyParts drops it, which keeps the line count comparable.
        const QStringList log = logText(r).split('\n', Qt::SkipEmptyParts);
        // These are the starts of the lines in the order the engine writes them, without the
        // timestamp. Nothing follows "missing=" because the recording has every channel. A new log
        // message in the engine needs an entry here at its place.
        const QStringList expected = {
            "Deep analysis start for legacy session " + id,
            QStringLiteral("Loaded session %1 raw_packets=%2 pulse_rows=%3 questions=0 answers=0")
                .arg(id).arg(r.samples).arg(query(db, "SELECT count(*) FROM pulse WHERE sessionID = " + id + ";")),
            "Channel availability for session " + id + " missing= face_jsonl=false raw_camera=true",
            "Quality summary for session " + id,
            "DB write start for session " + id,
            "DB write success for session " + id,
            "Deep analysis complete for session " + id,
        };
        // The sizes are compared first because QCOMPARE leaves the test on failure, which keeps
        // expected[i] in range inside the loop.
        QCOMPARE(log.size(), expected.size());
        for (int i = 0; i < log.size(); ++i) {
            QVERIFY2(kIsoUtc.match(log[i].section(' ', 0, 0)).hasMatch(), qPrintable(log[i]));
            // Only the start of the message is compared, so lines such as the quality summary may
            // carry further figures after the session id.
            QVERIFY2(log[i].section(' ', 1).startsWith(expected[i]), qPrintable(log[i]));
        }
    }

    // Two sessions recorded in the same folder under the same name belong to one customer, which
    // is what makes them comparable. The first must be analysed before the second, because the
    // comparison needs the score that the first analysis stored.
    void laterSessionIsComparedWithTheEarlierOne()
    {
        const QString folder = ws.filePath(QStringLiteral("pair"));
        const AnalysisTest::Recorded first = AnalysisTest::recordSession(folder, 320.0, "Pair");
        const AnalysisTest::Recorded second = AnalysisTest::recordSession(folder, 320.0, "Pair");
        QVERIFY(first.sessionId > 0 && second.sessionId > first.sessionId);
        QCOMPARE(second.customerId, first.customerId);
        SessionDeepAnalysisEngine engine(first.databasePath, first.workingFolder);
        QString error;
        QVERIFY2(engine.AnalyzeSession(first.sessionId, error), qPrintable(error));
        QVERIFY2(engine.AnalyzeSession(second.sessionId, error), qPrintable(error));
        const QString db = first.databasePath;
        // One earlier scored session is enough to replace the label first_scored_session, but not
        // enough for a rolling trend, which stays insufficient_history.
        QCOMPARE(query(db, QStringLiteral("SELECT progression_label <> 'first_scored_session', "
                                          "rolling_trend_label FROM sessions WHERE id = %1;").arg(second.sessionId)),
                 QStringLiteral("1|insufficient_history"));
        // The delta is the later adjusted score minus the earlier one: 60.0 followed by 64.5 must
        // give 4.5. The tolerance of 1e-9 absorbs floating point noise. If any of the three values
        // were NULL, the comparison would be NULL and not 1.
        QCOMPARE(query(db, QStringLiteral("SELECT abs(b.vs_previous_score_delta - (b.session_score_confidence_adjusted "
                                          "- a.session_score_confidence_adjusted)) < 1e-9 FROM sessions a, sessions b "
                                          "WHERE a.id = %1 AND b.id = %2;").arg(first.sessionId).arg(second.sessionId)),
                 QStringLiteral("1"));
        const QString text = query(db, QStringLiteral("SELECT summary_json FROM sessions WHERE id = %1;")
                                           .arg(second.sessionId));
        QVERIFY(text.contains("\"history_count\":1"));
        QCOMPARE(query(db, QStringLiteral("SELECT s.progression_label = p.progression_label FROM sessions s "
                                          "JOIN session_progression_metrics p ON p.session_id = s.id WHERE s.id = %1;")
                               .arg(second.sessionId)),
                 QStringLiteral("1"));
    }

    // Parses the stored summary with a second JSON implementation, so a mistake that Qt would both
    // write and accept does not go unnoticed. The helper returns the top-level key names under
    // "keys" and the document itself under "doc".
    void summaryJsonReadsBackInPython()
    {
        const AnalysisTest::Recorded r = copyGolden();
        QString error;
        QVERIFY(SessionDeepAnalysisEngine(r.databasePath, r.workingFolder).AnalyzeSession(r.sessionId, error));
        const QString text = query(r.databasePath, QStringLiteral("SELECT summary_json FROM sessions WHERE id = %1;")
                                                       .arg(r.sessionId));
        QJsonObject parsed;
        QVERIFY2(AnalysisTest::parseWithPython(text, parsed, error), qPrintable(error));
        QCOMPARE(parsed.value("keys").toArray().toVariantList(),
                 QVariantList({"analysis_version", "comparison", "confidence", "coverage", "duration_seconds",
                               "ended_at", "labels", "legacy_customer_id", "legacy_session_id", "metrics", "quality",
                               "recommendations", "score", "started_at", "summaries"}));
        const QJsonObject doc = parsed.value("doc").toObject();
        QCOMPARE(doc.value("analysis_version").toString(), QStringLiteral("2.0"));
        QCOMPARE(doc.value("legacy_session_id").toInt(), r.sessionId);
        QCOMPARE(doc.value("legacy_customer_id").toInt(), r.customerId);
        // Integer division drops a partial second: 21600 samples give 360, and so would 21659.
        // toInt() falls back to 0 for a number with a fraction, so the stored duration has to be
        // whole.
        QCOMPARE(doc.value("duration_seconds").toInt(), r.samples / 60);
        QVERIFY(kIsoUtc.match(doc.value("started_at").toString()).hasMatch());
        QVERIFY(kIsoUtc.match(doc.value("ended_at").toString()).hasMatch());
        const QJsonObject coverage = doc.value("coverage").toObject();
        QCOMPARE(coverage.value("raw_packet_count").toInt(), r.samples);
        // The count has no session filter because the recorded session owns all pulse rows in this
        // copy.
        QCOMPARE(coverage.value("pulse_row_count").toInt(),
                 query(r.databasePath, "SELECT count(*) FROM pulse;").toInt());
        QCOMPARE(coverage.value("raw_signal_file_exists").toBool(), true);
        QCOMPARE(coverage.value("raw_camera_file_exists").toBool(), true);
        QCOMPARE(coverage.value("face_jsonl_exists").toBool(), false);
        QCOMPARE(coverage.value("missing_channels").toArray().size(), 0);
        QCOMPARE(coverage.value("duplicate_raw_time_count").toInt(), 0);
        QCOMPARE(doc.value("comparison").toObject().value("history_count").toInt(), 0);
        // The sizes pin the shape of each section. A field added to or removed from the serializer
        // must be matched by a changed number here, even if no test looks at its value.
        QCOMPARE(doc.value("metrics").toObject().size(), 28);
        QCOMPARE(doc.value("quality").toObject().size(), 7);
        QCOMPARE(doc.value("score").toObject().size(), 8);
        QCOMPARE(doc.value("labels").toObject().size(), 7);
        QCOMPARE(doc.value("summaries").toObject().size(), 5);
        QCOMPARE(doc.value("recommendations").toObject().size(), 5);
        QCOMPARE(doc.value("comparison").toObject().size(), 10);
        QCOMPARE(doc.value("confidence").toObject().size(), 3);
    }

    // Serializes a nearly untouched result without any database, to fix how numbers, missing
    // values and empty texts are written.
    void emptyResultDocument()
    {
        SessionAnalysisInput input;
        input.missing_channels = QStringList({"bvp", "gsr"});
        SessionDeepAnalysisResult result;
        // A whole number is written without a fraction, so 2.0 appears as 2 in the check below,
        // while 0.1 keeps its short form.
        result.session_score_total = 2.0;
        result.hr_delta_pct = 0.1;
        // JSON has no notation for NaN or infinity. Both must come out as null, or the document
        // could not be read by a strict parser.
        result.gsr_delta_pct = qQNaN();
        result.temp_delta_pct = qInf();
        const QString text = SessionAnalysisJsonSerializer::Serialize(input, result);
        QVERIFY(text.startsWith("{\"analysis_version\":\"2.0\",\"comparison\":{"));
        // The closing brace is part of the search text, so "total" must be the last member of its
        // object.
        QVERIFY(text.contains("\"total\":2}"));
        QVERIFY(text.contains("\"hr_delta_pct\":0.1,"));
        QVERIFY(text.contains("\"gsr_delta_pct\":null,"));
        QVERIFY(text.contains("\"temp_delta_pct\":null,"));
        QVERIFY(text.contains("\"missing_channels\":[\"bvp\",\"gsr\"]"));
        QVERIFY(text.contains("\"summary_short\":\"\""));
        QVERIFY(text.contains("\"primary_labels\":[]"));
        // No text set in this test contains a space, so any space found would come from
        // formatting. This holds the output to the compact form that the substring searches in
        // these tests depend on.
        QVERIFY(!text.contains(' '));
        QJsonObject parsed;
        QString error;
        QVERIFY2(AnalysisTest::parseWithPython(text, parsed, error), qPrintable(error));
        QCOMPARE(parsed.value("doc").toObject().value("labels").toObject().value("hr_trend_label").toString(),
                 QString(""));
    }

    // The two tables follow different rules. Each analysis appends a run, so the history grows to
    // 2, while the progression row of the session is replaced and stays at 1.
    void analysingTwiceKeepsOneProgressionRow()
    {
        const AnalysisTest::Recorded r = copyGolden();
        QString error;
        SessionDeepAnalysisEngine engine(r.databasePath, r.workingFolder);
        QVERIFY(engine.AnalyzeSession(r.sessionId, error));
        QVERIFY(engine.AnalyzeSession(r.sessionId, error));
        QCOMPARE(query(r.databasePath, "SELECT count(*) FROM session_post_analysis_runs WHERE status = 'completed';"),
                 QStringLiteral("2"));
        QCOMPARE(query(r.databasePath, "SELECT count(*) FROM session_progression_metrics;"), QStringLiteral("1"));
    }

    // A trigger the test adds makes one of the writer's statements fail.
    void failureBetweenWriterStatements_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("analysedBefore");
        // ABORT undoes only the statement that fired the trigger and leaves the surrounding
        // transaction open. Undoing the earlier statements is therefore up to the writer. The text
        // 'injected' becomes the SQLite error message that the test looks for.
        const QString raise = QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'injected'); END;");
        // The WHEN clause lets the failure record pass, since that one sets
        // post_analysis_completed to 0. The run trigger below does the same by matching only the
        // status 'completed'. Without these conditions the failure itself could not be stored.
        const QString session = "CREATE TRIGGER inject BEFORE UPDATE ON sessions WHEN NEW.post_analysis_completed = 1" + raise;
        const QString run = "CREATE TRIGGER inject BEFORE INSERT ON session_post_analysis_runs WHEN NEW.status = 'completed'" + raise;
        // The two progression triggers need no condition, because recording a failure must leave
        // that table alone.
        const QString remove = "CREATE TRIGGER inject BEFORE DELETE ON session_progression_metrics" + raise;
        const QString progression = "CREATE TRIGGER inject BEFORE INSERT ON session_progression_metrics" + raise;
        QTest::newRow("session row") << session << false;
        QTest::newRow("run row, first analysis") << run << false;
        QTest::newRow("run row, after an analysis") << run << true;
        // A row trigger for DELETE fires only when there is a row to delete, so this case needs an
        // earlier analysis.
        QTest::newRow("old progression row") << remove << true;
        QTest::newRow("progression row, first analysis") << progression << false;
        QTest::newRow("progression row, after an analysis") << progression << true;
    }

    // Checks that a result is stored completely or not at all, whichever statement fails, and that
    // the failure is then recorded separately. Earlier results must survive in both cases.
    void failureBetweenWriterStatements()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, analysedBefore);
        const AnalysisTest::Recorded r = copyGolden();
        const QString db = r.databasePath;
        // The trigger needs its tables to exist, and the snapshots below need the final set of
        // columns, so the schema is built before either.
        QVERIFY(SessionPostAnalysisSchemaManager::EnsureSchema(db));
        SessionDeepAnalysisEngine engine(db, r.workingFolder);
        QString error;
        if (analysedBefore)
            QVERIFY(engine.AnalyzeSession(r.sessionId, error));
        // Added after the optional first analysis, which would otherwise run into the trigger
        // itself.
        TestSupport::sqlite3(db, trigger);

        // The columns a failure record may change are left out. All others, including results of
        // an earlier analysis, must be the same afterwards.
        const QString rowBefore = sessionRowExcept(db, r.sessionId, kFailureColumns);
        const QString progressionBefore = tableDump(db, "session_progression_metrics");
        const QString runsBefore = tableDump(db, "session_post_analysis_runs");
        const int runCount = query(db, "SELECT count(*) FROM session_post_analysis_runs;").toInt();

        QVERIFY(!engine.AnalyzeSession(r.sessionId, error));
        QCOMPARE(error, QStringLiteral("Deep analysis DB write failed: injected"));

        QCOMPARE(sessionRowExcept(db, r.sessionId, kFailureColumns), rowBefore);
        QCOMPARE(tableDump(db, "session_progression_metrics"), progressionBefore);
        // Selects all runs but the newest. With runs 1 (completed) and 2 (failed) the filter is
        // run_id <= 1. On a first analysis only the failed run exists, so nothing is selected,
        // which equals the empty dump taken before.
        QCOMPARE(query(db, QStringLiteral("SELECT * FROM session_post_analysis_runs WHERE run_id <= (SELECT max(run_id) "
                                          "FROM session_post_analysis_runs) - 1 ORDER BY 1;")),
                 runsBefore);
        QCOMPARE(query(db, "SELECT count(*) FROM session_post_analysis_runs;").toInt(), runCount + 1);
        QCOMPARE(query(db, "SELECT status, error_text FROM session_post_analysis_runs ORDER BY run_id DESC LIMIT 1;"),
                 "failed|" + error);
        // The completed flag drops to 0 even if an earlier analysis had succeeded, although the
        // figures of that analysis stay in the row.
        QCOMPARE(query(db, QStringLiteral("SELECT overall, post_analysis_completed, post_analysis_error FROM sessions "
                                          "WHERE id = %1;").arg(r.sessionId)),
                 "inconclusive|0|" + error);
        QVERIFY(logText(r).contains(error));
        QCOMPARE(query(db, "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    // A session that cannot be loaded still leaves a failed run under its id, but no new row in
    // sessions.
    void removedSessionRowReportsFailure()
    {
        const AnalysisTest::Recorded r = copyGolden();
        TestSupport::sqlite3(r.databasePath, QStringLiteral("DELETE FROM sessions WHERE id = %1;").arg(r.sessionId));
        QString error;
        QVERIFY(!SessionDeepAnalysisEngine(r.databasePath, r.workingFolder).AnalyzeSession(r.sessionId, error));
        QCOMPARE(error, QStringLiteral("Legacy session not found"));
        QCOMPARE(query(r.databasePath, "SELECT session_id, status, error_text FROM session_post_analysis_runs;"),
                 QStringLiteral("%1|failed|Legacy session not found").arg(r.sessionId));
        QCOMPARE(query(r.databasePath, "SELECT count(*) FROM sessions;"), QStringLiteral("0"));
        QVERIFY(logText(r).contains(
            QStringLiteral("Deep analysis load failed for session %1: Legacy session not found").arg(r.sessionId)));
    }

    void writerRefusesARowItDoesNotFind()
    {
        const AnalysisTest::Recorded r = copyGolden();
        const QString db = r.databasePath;
        // The writer is called without the engine here, so the test prepares the schema itself.
        QVERIFY(SessionPostAnalysisSchemaManager::EnsureSchema(db));
        SessionDeepAnalysisResult result;
        result.post_analysis_version = "2.0";
        result.post_analysis_completed = true;
        result.session_outcome_label = "stable";
        result.post_analysis_datetime = "2024-05-01T08:30:00Z";
        const QString before = tableDump(db, "sessions");
        SessionAnalysisDbWriter writer(db);
        QString error;
        // The session now belongs to another customer, or is gone.
        QVERIFY(!writer.WriteResult(r.sessionId, r.customerId + 1, result, error));
        QVERIFY(!error.isEmpty());
        // The recording holds a single session, so the next id is sure to be unused.
        QVERIFY(!writer.WriteResult(r.sessionId + 1, r.customerId, result, error));
        // Both refusals must leave no trace, neither a changed session nor a run or progression
        // row.
        QCOMPARE(tableDump(db, "sessions"), before);
        QCOMPARE(query(db, "SELECT count(*) FROM session_post_analysis_runs;"), QStringLiteral("0"));
        QCOMPARE(query(db, "SELECT count(*) FROM session_progression_metrics;"), QStringLiteral("0"));

        // A failure of a session that is gone is still recorded as a run.
        QVERIFY(!writer.WriteFailure(r.sessionId + 1, 0, "2.0", "gone", error));
        // WriteFailure returned false because there was no session to mark, yet the run was
        // stored. A false result therefore does not mean that nothing was written.
        QCOMPARE(query(db, "SELECT session_id, status, error_text FROM session_post_analysis_runs;"),
                 QStringLiteral("%1|failed|gone").arg(r.sessionId + 1));
        QCOMPARE(tableDump(db, "sessions"), before);

        // Blank texts are stored as NULL, others untrimmed.
        result.session_confidence_label = "   ";
        result.session_score_label = " good ";
        QVERIFY2(writer.WriteResult(r.sessionId, r.customerId, result, error), qPrintable(error));
        // The brackets make the outer spaces of ' good ' visible. A text that was not set becomes
        // NULL, whereas hr_delta_pct, also not set, is stored as the number 0.0.
        QCOMPARE(query(db, QStringLiteral("SELECT session_confidence_label IS NULL, '[' || session_score_label || ']', "
                                          "summary_short IS NULL, hr_delta_pct FROM sessions WHERE id = %1;")
                               .arg(r.sessionId)),
                 QStringLiteral("1|[ good ]|1|0.0"));
        // With the session present the call succeeds, and an empty error text is stored as NULL
        // like the blank texts above.
        QVERIFY(writer.WriteFailure(r.sessionId, r.customerId, "2.0", "", error));
        QCOMPARE(query(db, "SELECT error_text IS NULL FROM session_post_analysis_runs ORDER BY run_id DESC LIMIT 1;"),
                 QStringLiteral("1"));
    }

    void schemaFailureIsRecordedForTheSessionsCustomer()
    {
        const AnalysisTest::Recorded r = copyGolden();
        const QString db = r.databasePath;
        // A table under the index's name makes the index step fail.
        TestSupport::sqlite3(db, "DROP INDEX IF EXISTS idx_session_progression_metrics_session_id;"
                                 "CREATE TABLE idx_session_progression_metrics_session_id (x);");
        QString error;
        // SQLite keeps tables and indexes in one namespace, so the index cannot be created while a
        // table holds its name.
        QVERIFY(!SessionDeepAnalysisEngine(db, r.workingFolder).AnalyzeSession(r.sessionId, error));
        QVERIFY2(error.startsWith("Schema ensure failed: there is already a table named"), qPrintable(error));
        // With customer 0, a failure recorded without looking up the customer could pass for a
        // correct one. The checks below only mean something if the session has a real customer.
        QVERIFY(r.customerId != 0);
        QCOMPARE(query(db, QStringLiteral("SELECT overall, post_analysis_completed, post_analysis_error FROM sessions "
                                          "WHERE id = %1;").arg(r.sessionId)),
                 "inconclusive|0|" + error);
        QCOMPARE(query(db, "SELECT status, error_text FROM session_post_analysis_runs;"), "failed|" + error);
    }

    // Another connection holds the write lock for 1.5 seconds. The analysis has to wait and then
    // succeed, not give up at the first busy answer.
    void busyDatabaseIsWaitedFor()
    {
        const AnalysisTest::Recorded r = copyGolden();
        // Signals that the lock is really held. Without it the analysis could start first and
        // finish without ever meeting the lock.
        std::promise<void> locked;
        std::thread writer([&] {
            Sqlite::Connection other;
            other.open(r.databasePath, SQLITE_OPEN_READWRITE);
            other.exec("BEGIN IMMEDIATE;");
            locked.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            other.exec("COMMIT;");
        });
        locked.get_future().wait();
        QString error;
        const bool ok = SessionDeepAnalysisEngine(r.databasePath, r.workingFolder).AnalyzeSession(r.sessionId, error);
        // Joined before the result is checked, because a failing QVERIFY returns from the test,
        // and destroying a thread that is still joinable ends the whole program.
        writer.join();
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(query(r.databasePath, "SELECT status FROM session_post_analysis_runs;"), QStringLiteral("completed"));
    }

    // Neither the raw signal file nor the log is required. Without them the analysis still
    // completes and reports the raw channels as missing.
    void runsWithoutRawFileOrLog()
    {
        const AnalysisTest::Recorded r = copyGolden();
        QVERIFY(QFile::remove(r.workingFolder + "sessions/" + QString::number(r.sessionId)));
        // The log cannot be opened: a folder stands in its place.
        QVERIFY(QDir().mkpath(r.workingFolder + "post_session_analysis.log"));
        QString error;
        QVERIFY2(SessionDeepAnalysisEngine(r.databasePath, r.workingFolder).AnalyzeSession(r.sessionId, error),
                 qPrintable(error));
        QCOMPARE(query(r.databasePath, QStringLiteral("SELECT post_analysis_completed FROM sessions WHERE id = %1;")
                                           .arg(r.sessionId)),
                 QStringLiteral("1"));
        const QString text = query(r.databasePath, "SELECT summary_json FROM sessions;");
        // All ten channel names are listed, and the text comparison also fixes their order.
        QVERIFY(text.contains("\"missing_channels\":[\"bvp\",\"gsr\",\"resp\",\"resp2\",\"temp\",\"bpheg\",\"pres\","
                              "\"pres2\",\"pres3\",\"co2\"]"));
        QVERIFY(text.contains("\"raw_signal_file_exists\":false"));
    }
};

// Runs with a core application only, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstSessionDeepAnalysis)
#include "tst_sessiondeepanalysis.moc"
