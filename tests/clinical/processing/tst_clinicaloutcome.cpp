/*
 * Checks how a session gets its outcome, rule firings, recommendations and patient progress row.
 * Tests seed a scratch SQLite workspace, either with hand-written legacy rows or with a scripted
 * recording, then call one step of ClinicalProcessor or RuleEngine, or the whole session-end run,
 * and compare stored rows as pipe-separated text. The database carries state between steps: a
 * first outcome is computed from presence flags and the patient's previous session, then rules may
 * replace its label and extend its explanation, and the final label and progression drive
 * recommendations and the progress class. The later tests rerun steps to check that derived rows
 * are replaced instead of piling up.
 */
#include "clinical/processing/ClinicalProcessor.h"
#include "clinical/processing/ClinicalSchema.h"
#include "clinical/processing/RuleEngine.h"
#include "common/Sqlite.h"
#include "tests/support/LegacyTables.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/TestWorkspace.h"

#include "ScriptedSession.h"

#include <QDir>
#include <QtTest>

#include <sqlite3.h>

using TestSupport::query;

namespace {

// Goes with the label completed_no_interpretation, also in the row that has beats but no heart
// rates. The whole-run tests expect this text first, then a space and the rule sentences, so a
// change in wording or punctuation shows up in both kinds of test.
const QString kValidExplanation =
    QStringLiteral("Session completed with valid HR and HRV data. No interpretation applied in Stage 5.");
// Goes with the first-stage label "invalid", which is not the same string as the rule label
// "invalid_session" that replaces it after SHORT_SESSION fires.
const QString kInvalidExplanation = QStringLiteral(
    "Session duration was below the minimum Stage 5 validity threshold. No clinical interpretation was applied.");
// Goes with poor_data_quality when there are neither beats nor heart rates, whatever the duration:
// missing data is judged before shortness.
const QString kPoorExplanation = QStringLiteral(
    "Session ended without usable HR or HRV data. Stage 5 marked the session as poor data quality without further "
    "interpretation.");

// Holds one test's folder and the database in it. Each test function builds its own, so row ids
// start at 1 and the literal ids in the SQL below stay right.
struct Workspace
{
    TestSupport::TestWorkspace tmp;
    QString folder() const { return tmp.path(); }
    QString db() const { return tmp.filePath(QStringLiteral("Orvane.db")); }
    QString sql(const QString& statement) const { return query(db(), statement); }
    bool process(int session) const
    {
        // A fresh processor for each call means nothing held in memory passes from one run to the
        // next; a second run sees just what the first left in the database and folder. The
        // argument is the id from the recording's session table, which later appears as
        // legacy_session_id, not the clinical session id. The two are equal in the tests that use
        // legacySessions.
        ClinicalProcessor processor(db().toStdWString(), folder().toStdWString());
        return processor.ProcessSessionEndSafe(session);
    }
    // Legacy customer 1 with sessions at the given start times, copied into
    // clinical sessions 1, 2, ... by the schema step.
    bool legacySessions(const QList<qint64>& starts) const
    {
        // The order matters: the old tables and their rows must be in place before the schema step
        // at the end, because that step copies them into the clinical tables. Sessions added
        // afterwards would have no clinical row yet.
        if (!TestSupport::createLegacyTables(db()))
            return false;
        // The first customer in an empty table gets id 1, which is why the session inserts can
        // name userID 1 directly.
        QString statements = QStringLiteral("INSERT INTO customer (name, note) VALUES ('Rule Patient', '');");
        // Ids follow the order of the list, not the order of the times, so a caller that wants
        // session 1 to be the earlier one must pass the earlier start first.
        for (qint64 start : starts)
            statements += QStringLiteral("INSERT INTO sessions (userID, time) VALUES (1, %1);").arg(start);
        TestSupport::sqlite3(db(), statements);
        QString error;
        return EnsureClinicalDatabaseReady(db(), folder(), &error);
    }
};

// Splits the tool's output into one entry per row, so a comparison checks row count, row order and
// content together. A query without rows has to give an empty list, which the cases expecting no
// recommendations rely on.
QStringList Rows(const QString& db, const QString& sql)
{
    return TestSupport::lines(TestSupport::sqlTool(db, sql));
}

}

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row, so the two must agree on column
// names and types.
class TstClinicalOutcome : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void noFiringRemovesEarlierFirings();
    void firstOutcome_data();
    void firstOutcome();
    void signalQualitySummary_data();
    void signalQualitySummary();
    void recommendations_data();
    void recommendations();
    void progressClass_data();
    void progressClass();
    void progressReplacesTheBackfill();
    void goldenWorkspace();
    void flatRecordingHasNoData();
    void reprocessingReplacesDerivedRows();
    void ruleFreeOutcomeClearsStaleFirings();
};

// The expected codes follow from the flags. HR with HRV gives VALID_DATA, HR without HRV gives
// PARTIAL_DATA, and neither gives NO_DATA; HRV without HR matches none of the three. SHORT_SESSION
// adds itself when the duration is not valid, and DATA_IMPROVEMENT when the progression is
// more_data. The codes are listed in the order in which the firings are stored.
void TstClinicalOutcome::rules_data()
{
    // This text is pasted into the VALUES list of an INSERT, so its four numbers must keep the
    // order of the columns named there.
    QTest::addColumn<QString>("quality");   // has_hr_data, has_hrv_data, has_camera_file, duration_valid; empty: no row
    QTest::addColumn<int>("duration");      // clinical session's duration_seconds
    QTest::addColumn<QString>("progression"); // empty: no outcome row
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("inputSummary");

    QTest::newRow("VALID_DATA: HR and HRV, valid, first session")
        << "1,1,0,1" << 60 << "first_session" << QStringList{"VALID_DATA"} << "valid_session"
        << "HR and HRV data available (Rule VALID_DATA)"
        << "has_hr_data=1; has_hrv_data=1; has_camera_file=0; duration_valid=1; progression_vs_previous=first_session";
    // Three rules fire, but SHORT_SESSION decides the label, and PARTIAL_DATA leaves no sentence
    // in the explanation. The text is the deciding rule's sentence followed by the
    // DATA_IMPROVEMENT sentence, while the codes still list all three.
    QTest::newRow("PARTIAL_DATA, SHORT_SESSION, DATA_IMPROVEMENT: HR only, 20 s, more data")
        << "1,0,1,0" << 20 << "more_data" << QStringList{"PARTIAL_DATA", "SHORT_SESSION", "DATA_IMPROVEMENT"}
        << "invalid_session"
        << "Session too short (Rule SHORT_SESSION) Data quality improved compared to previous session "
           "(Rule DATA_IMPROVEMENT)"
        << "has_hr_data=1; has_hrv_data=0; has_camera_file=1; duration_valid=0; progression_vs_previous=more_data";
    QTest::newRow("PARTIAL_DATA alone") << "1,0,0,1" << 60 << "same_quality" << QStringList{"PARTIAL_DATA"}
                                        << "limited_analysis" << "Only HR data available (Rule PARTIAL_DATA)"
                                        << "has_hr_data=1; has_hrv_data=0; has_camera_file=0; duration_valid=1; "
                                           "progression_vs_previous=same_quality";
    QTest::newRow("NO_DATA") << "0,0,0,1" << 60 << "less_data" << QStringList{"NO_DATA"} << "poor_data_quality"
                             << "No physiological data detected (Rule NO_DATA)"
                             << "has_hr_data=0; has_hrv_data=0; has_camera_file=0; duration_valid=1; "
                                "progression_vs_previous=less_data";
    // With HR 0 and HRV 1 no data rule matches, the duration is valid and the progression is not
    // more_data. The label and explanation stay empty, which tells the caller to keep the
    // first-stage outcome.
    QTest::newRow("HRV without HR, same quality: nothing fires")
        << "0,1,0,1" << 60 << "same_quality" << QStringList{} << "" << "" << "";
    QTest::newRow("SHORT_SESSION alone: HRV without HR") << "0,1,0,0" << 20 << "same_quality"
                                                         << QStringList{"SHORT_SESSION"} << "invalid_session"
                                                         << "Session too short (Rule SHORT_SESSION)"
                                                         << "has_hr_data=0; has_hrv_data=1; has_camera_file=0; "
                                                            "duration_valid=0; progression_vs_previous=same_quality";
    QTest::newRow("SHORT_SESSION and DATA_IMPROVEMENT") << "0,1,0,0" << 20 << "more_data"
                                                        << QStringList{"SHORT_SESSION", "DATA_IMPROVEMENT"}
                                                        << "invalid_session"
                                                        << "Session too short (Rule SHORT_SESSION) Data quality "
                                                           "improved compared to previous session (Rule DATA_IMPROVEMENT)"
                                                        << "has_hr_data=0; has_hrv_data=1; has_camera_file=0; "
                                                           "duration_valid=0; progression_vs_previous=more_data";
    // Here DATA_IMPROVEMENT is both the deciding rule and the one whose sentence is appended, so
    // the same sentence fills both places. The expected text pins that down.
    QTest::newRow("DATA_IMPROVEMENT alone: its sentence twice")
        << "0,1,0,1" << 60 << "more_data" << QStringList{"DATA_IMPROVEMENT"} << "data_improvement_note"
        << "Data quality improved compared to previous session (Rule DATA_IMPROVEMENT) Data quality improved "
           "compared to previous session (Rule DATA_IMPROVEMENT)"
        << "has_hr_data=0; has_hrv_data=1; has_camera_file=0; duration_valid=1; progression_vs_previous=more_data";
    // Complete data does not outweigh a short session: VALID_DATA is recorded as a firing, yet the
    // label and the explanation come from SHORT_SESSION alone.
    QTest::newRow("VALID_DATA and SHORT_SESSION") << "1,1,0,0" << 20 << "first_session"
                                                  << QStringList{"VALID_DATA", "SHORT_SESSION"} << "invalid_session"
                                                  << "Session too short (Rule SHORT_SESSION)"
                                                  << "has_hr_data=1; has_hrv_data=1; has_camera_file=0; "
                                                     "duration_valid=0; progression_vs_previous=first_session";
    // Without a quality row the three presence flags count as 0 and the duration flag is worked
    // out from duration_seconds, where 20 is too short. Without an outcome row the progression
    // reads as "unknown".
    QTest::newRow("no quality row, 20 s, no outcome row") << "" << 20 << "" << QStringList{"NO_DATA", "SHORT_SESSION"}
                                                          << "invalid_session" << "Session too short (Rule SHORT_SESSION)"
                                                          << "has_hr_data=0; has_hrv_data=0; has_camera_file=0; "
                                                             "duration_valid=0; progression_vs_previous=unknown";
    // The other side of the duration check: 30 seconds already counts as valid, so SHORT_SESSION
    // stays out and NO_DATA decides the label.
    QTest::newRow("no quality row, 30 s") << "" << 30 << "" << QStringList{"NO_DATA"} << "poor_data_quality"
                                          << "No physiological data detected (Rule NO_DATA)"
                                          << "has_hr_data=0; has_hrv_data=0; has_camera_file=0; duration_valid=1; "
                                             "progression_vs_previous=unknown";
}

// Runs the rule engine by itself on hand-made rows, then checks its result twice: as returned in
// the result object and as stored in expert_rule_firings. Input rows are written first, since the
// engine reads them from the database and takes just a session id.
void TstClinicalOutcome::rules()
{
    QFETCH(QString, quality);
    QFETCH(int, duration);
    QFETCH(QString, progression);
    QFETCH(QStringList, codes);
    QFETCH(QString, outcome);
    QFETCH(QString, explanation);
    QFETCH(QString, inputSummary);

    Workspace ws;
    QVERIFY(ws.legacySessions({1714552200}));
    // The duration is set for every row of the table, but it decides the duration flag in the
    // cases without a quality row; the others supply duration_valid themselves.
    ws.sql(QStringLiteral("UPDATE clinical_sessions SET duration_seconds = %1;").arg(duration));
    if (!quality.isEmpty())
        ws.sql(QStringLiteral("INSERT INTO session_signal_quality_summary (clinical_session_id, has_hr_data, "
                              "has_hrv_data, has_camera_file, duration_valid) VALUES (1, %1);")
                   .arg(quality));
    // An outcome row is added just to carry the progression. Leaving it out is how the "unknown"
    // progression is reached.
    if (!progression.isEmpty())
        ws.sql(QStringLiteral("INSERT INTO session_outcomes (clinical_session_id, progression_vs_previous) "
                              "VALUES (1, '%1');")
                   .arg(progression));

    Sqlite::Connection db;
    QVERIFY(db.open(ws.db(), SQLITE_OPEN_READWRITE));
    // The engine is given a pointer to the connection, so the connection is declared first and
    // outlives it.
    RuleEngine engine(&db);
    RuleEngineResult result;
    // The caller sets the version before the run, and the stored firings are expected to carry
    // that same text.
    result.engineVersion = QStringLiteral("stage6_rules_v1");
    QVERIFY(engine.runBasicRules(1, result));
    QVERIFY(result.ok);
    // A run that fires nothing still succeeds: ok is true and fired is false. Callers need both
    // values to tell "no rule applied" from "could not evaluate".
    QCOMPARE(result.fired, !codes.isEmpty());
    QStringList fired;
    for (const RuleFiringRecord& f : result.firings)
        fired << f.ruleCode;
    QCOMPARE(fired, codes);
    QCOMPARE(result.outcomeLabel, outcome);
    QCOMPARE(result.explanationText, explanation);
    // The engine's connection is closed before the rows are read through another one, so the
    // comparison sees what reached the database file.
    db.close();

    // The GLOB turns the time into a 1 when it has the form "YYYY-MM-DD HH:MM:SS", with a space
    // and no trailing Z, unlike the created_at of recommendations. That 1 is the last field of
    // each expected row, which keeps the comparison free of the clock.
    const QStringList rows = Rows(ws.db(), QStringLiteral("SELECT rule_code, input_summary, engine_version, "
                                                          "fired_at GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] "
                                                          "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]' "
                                                          "FROM expert_rule_firings ORDER BY rule_firing_id;"));
    // The sizes are compared first because QCOMPARE leaves the function on a mismatch, so the loop
    // below cannot index past the end of codes.
    QCOMPARE(rows.size(), codes.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows.at(i), codes.at(i) + QLatin1Char('|') + inputSummary + QStringLiteral("|stage6_rules_v1|1"));
}

// Checks that each run replaces the firings of its session, also when the new run has none to
// write, and that a session that can't be evaluated is reported as a failure.
void TstClinicalOutcome::noFiringRemovesEarlierFirings()
{
    Workspace ws;
    QVERIFY(ws.legacySessions({1714552200}));
    ws.sql("INSERT INTO session_signal_quality_summary (clinical_session_id, has_hr_data, has_hrv_data, "
           "has_camera_file, duration_valid) VALUES (1, 1, 1, 0, 1);");
    Sqlite::Connection db;
    QVERIFY(db.open(ws.db(), SQLITE_OPEN_READWRITE));
    RuleEngine engine(&db);
    // The same input is evaluated twice. If firings were just added, the query below would return
    // VALID_DATA on two lines instead of one.
    for (int run = 0; run < 2; ++run) {
        RuleEngineResult first;
        first.engineVersion = QStringLiteral("stage6_rules_v1");
        QVERIFY(engine.runBasicRules(1, first));
    }
    QCOMPARE(ws.sql("SELECT rule_code FROM expert_rule_firings;"), QStringLiteral("VALID_DATA"));

    // HR goes from 1 to 0 while HRV stays 1 and the duration stays valid, which is the combination
    // that fires nothing. The engine object is kept, so this also shows that it reads the flags
    // afresh on each run.
    ws.sql("UPDATE session_signal_quality_summary SET has_hr_data = 0;");
    RuleEngineResult second;
    second.engineVersion = QStringLiteral("stage6_rules_v1");
    // Returns true although nothing fires; the old VALID_DATA row must be gone afterwards, or the
    // session would keep a firing its data no longer supports.
    QVERIFY(engine.runBasicRules(1, second));
    QVERIFY(!second.fired);
    QCOMPARE(ws.sql("SELECT count(*) FROM expert_rule_firings;"), QStringLiteral("0"));

    // A session that does not exist cannot be evaluated.
    RuleEngineResult none;
    QVERIFY(!engine.runBasicRules(99, none));
    QVERIFY(!none.ok);
    RuleEngine detached(nullptr);
    QVERIFY(!detached.runBasicRules(1, none));
}

// Progression compares how many of three facts hold for each session: HR present, HRV present,
// duration valid. Confidence ignores the duration: HR with HRV is medium, HRV alone is low, and
// neither is unreliable. The label checks for missing data first, then for a short session, and
// otherwise is completed_no_interpretation.
void TstClinicalOutcome::firstOutcome_data()
{
    // HRV comes before HR in the first two columns, but the text in "previous" puts HR first.
    // Swapping them would go unnoticed in the rows where both are equal.
    QTest::addColumn<bool>("hasHrv");
    QTest::addColumn<bool>("hasHr");
    QTest::addColumn<bool>("durationValid");
    QTest::addColumn<QString>("previous"); // "hr,hrv,duration" in the quality row; "m" from the metric summary; "" none
    QTest::addColumn<bool>("startKnown");
    QTest::addColumn<QString>("confidence");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("progression");
    QTest::addColumn<QString>("explanation");

    QTest::newRow("beats, 29 s") << true << true << false << "" << true << "medium" << "invalid" << "first_session"
                                 << kInvalidExplanation;
    QTest::newRow("no data, long") << false << false << true << "" << true << "unreliable" << "poor_data_quality"
                                   << "first_session" << kPoorExplanation;
    // Both conditions for a bad session hold here, no data and too short. The expected label shows
    // that missing data wins over the duration.
    QTest::newRow("no data, short") << false << false << false << "" << true << "unreliable" << "poor_data_quality"
                                    << "first_session" << kPoorExplanation;
    QTest::newRow("beats without heart rates") << true << false << true << "" << true << "low"
                                               << "completed_no_interpretation" << "first_session" << kValidExplanation;
    // The earlier session has HR, HRV and 60 seconds, so it counts 3. The judged one has HR and
    // HRV but no valid duration, so it counts 2, and 2 against 3 is less_data.
    QTest::newRow("less data: 3 then 2") << true << true << false << "1,1,60" << true << "medium" << "invalid"
                                         << "less_data" << kInvalidExplanation;
    // The earlier session has no HR, no HRV and just 20 seconds, which counts 0 against 3 now.
    QTest::newRow("more data: 0 then 3") << true << true << true << "0,0,20" << true << "medium"
                                         << "completed_no_interpretation" << "more_data" << kValidExplanation;
    QTest::newRow("same quality") << true << true << true << "1,1,60" << true << "medium"
                                  << "completed_no_interpretation" << "same_quality" << kValidExplanation;
    // The earlier session has no quality row here. Its average heart rate of 70, its avg_lf_hf of
    // 1.5 and its 60 seconds stand in for the three facts, giving 3 against 3.
    QTest::newRow("previous from its metric summary") << true << true << true << "m" << true << "medium"
                                                      << "completed_no_interpretation" << "same_quality"
                                                      << kValidExplanation;
    // An earlier session exists, but without a start time there is nothing to order the sessions
    // by, so the judged one is treated as the first.
    QTest::newRow("unknown start") << true << true << true << "1,1,60" << false << "medium"
                                   << "completed_no_interpretation" << "first_session" << kValidExplanation;
}

// Judges one session from flags placed in the context by hand, with no files or beats behind them,
// then stores the result twice. The database supplies just the previous session to compare with.
void TstClinicalOutcome::firstOutcome()
{
    QFETCH(bool, hasHrv);
    QFETCH(bool, hasHr);
    QFETCH(bool, durationValid);
    QFETCH(QString, previous);
    QFETCH(bool, startKnown);
    QFETCH(QString, confidence);
    QFETCH(QString, outcome);
    QFETCH(QString, progression);
    QFETCH(QString, explanation);

    Workspace ws;
    // Clinical session 1 is the earlier one, 2 the one judged.
    QVERIFY(ws.legacySessions({1714552200, 1714638600}));
    if (previous == QLatin1String("m")) {
        ws.sql("UPDATE clinical_sessions SET duration_seconds = 60 WHERE clinical_session_id = 1;"
               "INSERT INTO session_metric_summary (clinical_session_id, avg_hr, avg_lf_hf) VALUES (1, 70, 1.5);");
    } else if (!previous.isEmpty()) {
        // The third part is the duration and goes to clinical_sessions; the first two go to the
        // quality row. For "1,1,60" that is 60 into %1, then 1 and 1 into %2 and %3.
        const QStringList p = previous.split(QLatin1Char(','));
        ws.sql(QStringLiteral("UPDATE clinical_sessions SET duration_seconds = %1 WHERE clinical_session_id = 1;"
                              "INSERT INTO session_signal_quality_summary (clinical_session_id, has_hr_data, "
                              "has_hrv_data) VALUES (1, %2, %3);")
                   .arg(p.at(2), p.at(0), p.at(1)));
    } else {
        // The other session of the patient started later: no previous one.
        ws.sql("UPDATE clinical_sessions SET started_at = '2024-06-01T00:00:00Z' WHERE clinical_session_id = 1;");
    }

    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    ClinicalProcessor::SessionContext context;
    context.patientId = 1;
    context.clinicalSessionId = 2;
    context.startedAtIso = startKnown ? QStringLiteral("2024-05-02T08:30:00Z") : QString();
    context.hasHrv = hasHrv;
    context.hasHr = hasHr;
    context.durationValid = durationValid;
    // The results are put into the same context. The row itself is written by the separate upsert
    // below, which needs these fields filled first.
    processor.computeBasicSessionOutcome(context);
    QCOMPARE(context.confidenceLabel, confidence);
    QCOMPARE(context.outcomeLabel, outcome);
    QCOMPARE(context.progressionVsPrevious, progression);
    QCOMPARE(context.explanationText, explanation);
    // The previous session's id and the progression must agree: -1 goes with first_session, and
    // any comparison names clinical session 1.
    QCOMPARE(context.previousClinicalSessionId, progression == QLatin1String("first_session") ? -1 : 1);

    // Written as it stands, twice over one row.
    QVERIFY(processor.UpsertSessionOutcome(context));
    const QString created = ws.sql("SELECT created_at FROM session_outcomes WHERE clinical_session_id = 2;");
    // Raises two flags by hand between the two writes. The expected row has them back at 0, so the
    // second upsert rewrites them, while created_at must keep the value read just before.
    ws.sql("UPDATE session_outcomes SET reviewed_by_clinician = 1, success_flag = 1 WHERE clinical_session_id = 2;");
    QVERIFY(processor.UpsertSessionOutcome(context));
    // The confidence label is stored as text in confidence_score. The row still says
    // generated_by_rule_engine 0 and stage5_basic_v1, because no rules have run in this test.
    QCOMPARE(ws.sql("SELECT overall_outcome_label, success_flag, failure_flag, partial_success_flag, "
                    "progression_vs_previous, therapist_review_required, explanation_text, generated_by_rule_engine, "
                    "reviewed_by_clinician, confidence_score, rule_engine_version, created_at "
                    "FROM session_outcomes WHERE clinical_session_id = 2;"),
             QStringLiteral("%1|0|0|0|%2|0|%3|0|0|%4|stage5_basic_v1|%5")
                 .arg(outcome, progression, explanation, confidence, created));
}

// The scores here are presence values, 1.0 or 0.0, and not measurements. The empty fields at the
// end of each expected row are the packet and artifact columns, for which nothing is computed.
void TstClinicalOutcome::signalQualitySummary_data()
{
    QTest::addColumn<bool>("ppg");
    QTest::addColumn<bool>("hrv");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QString>("confidence");
    QTest::addColumn<QString>("row");

    QTest::newRow("no data at all")
        << false << false << false << "unreliable"
        << "0.0|0.0|0.0|0.0|0.0|0.0|0|0|0|0|unreliable|presence_flags: ppg=false; hr=false; hrv=false; camera=false; "
           "emotion=false; duration_valid=false; confidence=unreliable|stage5_basic_v1||||||";
    QTest::newRow("raw file and beats, no camera")
        << true << true << false << "medium"
        << "1.0|1.0|1.0|1.0|0.0|0.0|1|1|0|1|medium|presence_flags: ppg=true; hr=true; hrv=true; camera=false; "
           "emotion=false; duration_valid=true; confidence=medium|stage5_basic_v1||||||";
    // Separates what follows the raw file from what follows the beats: without the file the ppg,
    // gsr and respiration scores are 0.0, while the hrv score stays 1.0. The camera sets
    // has_camera_file and the note, but the face capture score stays 0.0.
    QTest::newRow("beats without the raw file")
        << false << true << true << "medium"
        << "0.0|1.0|0.0|0.0|0.0|0.0|1|1|1|1|medium|presence_flags: ppg=false; hr=true; hrv=true; camera=true; "
           "emotion=false; duration_valid=true; confidence=medium|stage5_basic_v1||||||";
}

void TstClinicalOutcome::signalQualitySummary()
{
    QFETCH(bool, ppg);
    QFETCH(bool, hrv);
    QFETCH(bool, camera);
    QFETCH(QString, confidence);
    QFETCH(QString, row);

    Workspace ws;
    QVERIFY(ws.legacySessions({1714552200}));
    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    ClinicalProcessor::SessionContext context;
    context.clinicalSessionId = 1;
    context.hasPpg = ppg;
    // One column drives three flags, so HRV, HR and a valid duration are tested together, all on
    // or all off.
    context.hasHrv = hrv;
    context.hasHr = hrv;
    context.durationValid = hrv;
    context.hasCamera = camera;
    context.confidenceLabel = confidence;
    QVERIFY(processor.UpsertSignalQualitySummary(context));
    // Between the two writes created_at becomes 'first' and the packet loss count becomes 3.
    // Afterwards the count must be empty again and 'first' still there: the upsert keeps the
    // creation time and resets the rest of its row.
    ws.sql("UPDATE session_signal_quality_summary SET created_at = 'first', packet_loss_count = 3;");
    QVERIFY(processor.UpsertSignalQualitySummary(context));
    const QString select = QStringLiteral(
        "SELECT ppg_quality_score, hrv_quality_score, gsr_quality_score, respiration_quality_score, "
        "face_capture_quality_score, emotion_inference_quality_score, has_hr_data, has_hrv_data, has_camera_file, "
        "duration_valid, confidence_label, quality_notes, algorithm_version, packet_loss_count, packet_loss_rate, "
        "recovered_packet_count, synthetic_packet_count, total_artifact_windows, valid_analysis_percentage "
        "FROM session_signal_quality_summary;");
    QCOMPARE(ws.sql(select), row);
    QCOMPARE(ws.sql("SELECT count(*), created_at FROM session_signal_quality_summary;"), QStringLiteral("1|first"));
}

// A session can get one recommendation from its outcome label and one from its progression,
// independently of each other. The justification names which of the two caused it, and the order
// of the list is part of what is checked.
void TstClinicalOutcome::recommendations_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("progression");
    QTest::addColumn<QStringList>("rows");

    const QString continueProtocol = QStringLiteral(
        "CONTINUE_PROTOCOL|2|protocol_continuation|Continue training protocol|"
        "Generated because the final outcome was valid_session.|stage9_basic_v1");
    const QString increaseStability = QStringLiteral(
        "INCREASE_STABILITY|3|consistency|Maintain consistency in training|"
        "Generated because progression_vs_previous was more_data.|stage9_basic_v1");
    const QString repeatSession = QStringLiteral(
        "REPEAT_SESSION|1|data_quality|Check sensors and repeat session|"
        "Generated because the final outcome was poor_data_quality.|stage9_basic_v1");
    const QString reviewSetup = QStringLiteral(
        "REVIEW_SETUP|1|session_review|Review session conditions|"
        "Generated because progression_vs_previous was less_data.|stage9_basic_v1");
    const QString sensorPlacement = QStringLiteral(
        "ENSURE_SENSOR_PLACEMENT|2|sensor_setup|Ensure proper sensor placement|"
        "Generated because the final outcome was limited_analysis.|stage9_basic_v1");

    QTest::newRow("valid_session, more_data") << "valid_session" << "more_data"
                                              << QStringList{continueProtocol, increaseStability};
    QTest::newRow("poor_data_quality, less_data") << "poor_data_quality" << "less_data"
                                                  << QStringList{repeatSession, reviewSetup};
    // The recommendation from the progression comes first here, whereas in the two rows above the
    // one from the outcome does. The list therefore can't be read as outcome first, progression
    // second.
    QTest::newRow("limited_analysis, less_data") << "limited_analysis" << "less_data"
                                                 << QStringList{reviewSetup, sensorPlacement};
    // An invalid session gets no recommendation from its label, and first_session adds none
    // either. The empty list must still clear what was stored before.
    QTest::newRow("invalid_session, first_session") << "invalid_session" << "first_session" << QStringList{};
    QTest::newRow("completed_no_interpretation, first_session") << "completed_no_interpretation" << "first_session"
                                                                << QStringList{};
    QTest::newRow("data_improvement_note, same_quality") << "data_improvement_note" << "same_quality"
                                                         << QStringList{};
    // Labels are matched exactly, so a differently cased label yields nothing instead of being
    // treated as close enough.
    QTest::newRow("case matters") << "Valid_Session" << "More_Data" << QStringList{};
}

void TstClinicalOutcome::recommendations()
{
    QFETCH(QString, outcome);
    QFETCH(QString, progression);
    QFETCH(QStringList, rows);

    Workspace ws;
    QVERIFY(ws.legacySessions({1714552200}));
    // An old stored row, and below it a stale entry in the context, check both places where
    // leftovers could survive: generating must start from an empty list, and storing must remove
    // the session's earlier rows.
    ws.sql("INSERT INTO session_recommendations (clinical_session_id, recommendation_type, recommendation_text, "
           "derived_from_ruleset) VALUES (1, 'old', 'old', 'old');");
    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    ClinicalProcessor::SessionContext context;
    context.clinicalSessionId = 1;
    context.outcomeLabel = outcome;
    context.progressionVsPrevious = progression;
    context.recommendations.append({QStringLiteral("STALE"), 1, {}, {}, {}});
    processor.generateBasicRecommendations(context);
    QCOMPARE(context.recommendations.size(), rows.size());
    QVERIFY(processor.UpsertSessionRecommendations(context));
    // Ordering by id shows the rows in the order they were inserted, which must match the order of
    // the generated list.
    QCOMPARE(Rows(ws.db(), "SELECT recommendation_code, recommendation_priority, recommendation_type, "
                           "recommendation_text, justification_text, derived_from_ruleset FROM session_recommendations "
                           "ORDER BY recommendation_id;"),
             rows);
    // Counts times that lack the "YYYY-MM-DDTHH:MM:SSZ" shape; each underscore stands for one
    // character. The clock value itself can't be predicted, so just its form is checked.
    QCOMPARE(ws.sql("SELECT count(*) FROM session_recommendations WHERE created_at NOT LIKE '____-__-__T__:__:__Z';"),
             QStringLiteral("0"));
}

// more_data and less_data have classes of their own and first_session maps to "unknown". Anything
// else in the table falls to "stable", including a progression whose text is literally "unknown".
void TstClinicalOutcome::progressClass_data()
{
    QTest::addColumn<QString>("progression");
    QTest::addColumn<QString>("progressClass");
    QTest::newRow("more_data") << "more_data" << "improving_data_quality";
    QTest::newRow("less_data") << "less_data" << "declining_data_quality";
    QTest::newRow("first_session") << "first_session" << "unknown";
    QTest::newRow("same_quality") << "same_quality" << "stable";
    QTest::newRow("unknown") << "unknown" << "stable";
}

// Uses no legacy sessions, because the schema step would then already create a summary for the
// patient. With the patient added afterwards, the upsert has to insert the row instead of updating
// one.
void TstClinicalOutcome::progressClass()
{
    QFETCH(QString, progression);
    QFETCH(QString, progressClass);

    Workspace ws;
    QVERIFY(TestSupport::createLegacyTables(ws.db()));
    QString error;
    QVERIFY(EnsureClinicalDatabaseReady(ws.db(), ws.folder(), &error));
    // A new patient with one clinical session and no summary yet.
    ws.sql("INSERT INTO patients (first_name, display_name) VALUES ('N', 'N');"
           "INSERT INTO clinical_sessions (patient_id, started_at) VALUES (1, '2024-05-01T08:30:00Z');");
    ClinicalProcessor processor(ws.db().toStdWString(), ws.folder().toStdWString());
    ClinicalProcessor::SessionContext context;
    // No clinical session id is set in the context. The count, the last session and both dates are
    // expected to come from the patient's rows in clinical_sessions.
    context.patientId = 1;
    context.progressionVsPrevious = progression;
    QVERIFY(processor.UpsertPatientProgressSummary(context));
    QCOMPARE(ws.sql("SELECT total_sessions, last_clinical_session_id, first_session_date, last_session_date, "
                    "overall_progress_class, computation_version, last_recomputed_at = updated_at, "
                    "last_recomputed_at LIKE '____-__-__T__:__:__Z' FROM patient_progress_summary;"),
             QStringLiteral("1|1|2024-05-01T08:30:00Z|2024-05-01T08:30:00Z|%1|stage7_basic_v1|1|1").arg(progressClass));
}

// Starts from the summary that the schema step makes and checks which parts of it the first real
// run takes over.
void TstClinicalOutcome::progressReplacesTheBackfill()
{
    Workspace ws;
    QVERIFY(ws.legacySessions({1714552200, 1714638600, 1714725000}));
    // The initial row holds plain dates. After processing, the same columns hold full times, so
    // the later comparison also shows that they were rewritten.
    QCOMPARE(ws.sql("SELECT computation_version, first_session_date, last_session_date FROM patient_progress_summary;"),
             QStringLiteral("runtime_initial_backfill_v1|2024-05-01|2024-05-03"));
    // This column isn't computed by the run. The marker proves that the existing row is updated in
    // place; deleting and inserting it again would lose the value.
    ws.sql("UPDATE patient_progress_summary SET improvement_trend_gsr = 'kept';");
    QVERIFY(ws.process(2));
    // Every clinical session counts, processed or not.
    QCOMPARE(ws.sql("SELECT count(*), total_sessions, last_clinical_session_id, first_session_date, last_session_date, "
                    "computation_version, improvement_trend_gsr, improvement_trend_hrv IS NULL "
                    "FROM patient_progress_summary;"),
             QStringLiteral("1|3|3|2024-05-01T08:30:00Z|2024-05-03T08:30:00Z|stage7_basic_v1|kept|1"));
}

// Takes three recordings through the whole session-end run, in time order, so that each is
// compared with the one before. The three facts count 3, then 2 because 20 seconds is too short,
// then 3 again, which gives first_session, less_data and more_data.
void TstClinicalOutcome::goldenWorkspace()
{
    Workspace ws;
    TestSupport::ScriptedSession script;
    script.customer = QStringLiteral("Golden Patient");
    QString error;
    // A full minute, then a short one the next day, then a full one again.
    script.seconds = 60;
    script.startEpoch = 1714552200;
    const int first = TestSupport::recordScriptedSession(ws.folder(), script, &error);
    QVERIFY2(first > 0, qPrintable(error));
    QVERIFY(ws.process(first));
    script.seconds = 20;
    // 86400 seconds is one day, so the starts fall on 1, 2 and 3 May at 08:30 UTC. They must keep
    // rising, since the previous session is found by its start time.
    script.startEpoch += 86400;
    script.seed = 11;
    const int second = TestSupport::recordScriptedSession(ws.folder(), script, &error);
    QVERIFY2(second > 0, qPrintable(error));
    QVERIFY(ws.process(second));
    script.seconds = 60;
    script.startEpoch += 86400;
    script.seed = 13;
    const int third = TestSupport::recordScriptedSession(ws.folder(), script, &error);
    QVERIFY2(third > 0, qPrintable(error));
    QVERIFY(ws.process(third));

    // Shows both stages joined: the label and version come from the rules, the confidence stays as
    // the first stage set it, and the explanation is the first-stage text followed by the rule
    // text. The second session's explanation omits VALID_DATA although that rule fired, because
    // SHORT_SESSION decided the label.
    QCOMPARE(Rows(ws.db(), "SELECT cs.legacy_session_id, cs.session_number_for_patient, cs.duration_seconds, "
                           "o.overall_outcome_label, o.progression_vs_previous, o.confidence_score, "
                           "o.generated_by_rule_engine, o.rule_engine_version, o.explanation_text "
                           "FROM clinical_sessions cs JOIN session_outcomes o USING (clinical_session_id) "
                           "ORDER BY cs.clinical_session_id;"),
             (QStringList{
                 QStringLiteral("%1|1|60|valid_session|first_session|medium|1|stage6_rules_v1|%2 "
                                "HR and HRV data available (Rule VALID_DATA)")
                     .arg(first)
                     .arg(kValidExplanation),
                 QStringLiteral("%1|2|20|invalid_session|less_data|medium|1|stage6_rules_v1|%2 "
                                "Session too short (Rule SHORT_SESSION)")
                     .arg(second)
                     .arg(kInvalidExplanation),
                 QStringLiteral("%1|3|60|valid_session|more_data|medium|1|stage6_rules_v1|%2 "
                                "HR and HRV data available (Rule VALID_DATA) Data quality improved compared to "
                                "previous session (Rule DATA_IMPROVEMENT)")
                     .arg(third)
                     .arg(kValidExplanation),
             }));
    // Each firing keeps its own label and confidence, even when another rule decides the outcome.
    // Session 2 holds both valid_session and invalid_session here, and the low confidence of
    // SHORT_SESSION does not lower the medium in its outcome row.
    QCOMPARE(Rows(ws.db(), "SELECT clinical_session_id, rule_code, output_summary, confidence, input_summary "
                           "FROM expert_rule_firings ORDER BY rule_firing_id;"),
             (QStringList{
                 "1|VALID_DATA|valid_session|medium|has_hr_data=1; has_hrv_data=1; has_camera_file=1; "
                 "duration_valid=1; progression_vs_previous=first_session",
                 "2|VALID_DATA|valid_session|medium|has_hr_data=1; has_hrv_data=1; has_camera_file=1; "
                 "duration_valid=0; progression_vs_previous=less_data",
                 "2|SHORT_SESSION|invalid_session|low|has_hr_data=1; has_hrv_data=1; has_camera_file=1; "
                 "duration_valid=0; progression_vs_previous=less_data",
                 "3|VALID_DATA|valid_session|medium|has_hr_data=1; has_hrv_data=1; has_camera_file=1; "
                 "duration_valid=1; progression_vs_previous=more_data",
                 "3|DATA_IMPROVEMENT|data_improvement_note|medium|has_hr_data=1; has_hrv_data=1; "
                 "has_camera_file=1; duration_valid=1; progression_vs_previous=more_data",
             }));
    // Recommendations use the label left by the rules, not the first-stage one: CONTINUE_PROTOCOL
    // needs valid_session, while the first stage alone would have said
    // completed_no_interpretation.
    QCOMPARE(Rows(ws.db(), "SELECT clinical_session_id, recommendation_code, recommendation_priority "
                           "FROM session_recommendations ORDER BY recommendation_id;"),
             (QStringList{"1|CONTINUE_PROTOCOL|2", "2|REVIEW_SETUP|1", "3|CONTINUE_PROTOCOL|2",
                          "3|INCREASE_STABILITY|3"}));
    // One row per patient, updated after each session. Its class reflects the latest run, so
    // more_data in the third session replaces the declining class left by the second.
    QCOMPARE(ws.sql("SELECT count(*), total_sessions, last_clinical_session_id, first_session_date, last_session_date, "
                    "overall_progress_class, computation_version FROM patient_progress_summary;"),
             QStringLiteral("1|3|3|2024-05-01T08:30:00Z|2024-05-03T08:30:00Z|improving_data_quality|stage7_basic_v1"));
    QCOMPARE(Rows(ws.db(), "SELECT has_hr_data, has_hrv_data, duration_valid, confidence_label "
                           "FROM session_signal_quality_summary ORDER BY clinical_session_id;"),
             (QStringList{"1|1|1|medium", "1|1|0|medium", "1|1|1|medium"}));
    // The foreign key check prints a line for each broken reference, so no output means that the
    // derived rows all point to existing parents.
    QCOMPARE(ws.sql("PRAGMA foreign_key_check;"), QString());
    QCOMPARE(ws.sql("PRAGMA integrity_check;"), QStringLiteral("ok"));
}

// A recording can have its raw file and still hold no data. Without beats both HR and HRV are
// missing, whatever the length of the session.
void TstClinicalOutcome::flatRecordingHasNoData()
{
    Workspace ws;
    TestSupport::ScriptedSession script;
    script.pulse = false;
    // Forty seconds is long enough to be valid, so SHORT_SESSION stays out and NO_DATA decides the
    // label by itself.
    script.seconds = 40;
    const int session = TestSupport::recordScriptedSession(ws.folder(), script);
    QVERIFY(session > 0);
    QCOMPARE(ws.sql(QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID = %1;").arg(session)),
             QStringLiteral("0"));
    QVERIFY(ws.process(session));
    QCOMPARE(ws.sql("SELECT overall_outcome_label, confidence_score, explanation_text FROM session_outcomes;"),
             QStringLiteral("poor_data_quality|unreliable|%1 No physiological data detected (Rule NO_DATA)")
                 .arg(kPoorExplanation));
    QCOMPARE(ws.sql("SELECT group_concat(rule_code) FROM expert_rule_firings;"), QStringLiteral("NO_DATA"));
    QCOMPARE(ws.sql("SELECT group_concat(recommendation_code) FROM session_recommendations;"),
             QStringLiteral("REPEAT_SESSION"));
    // The ppg score is 1.0 because the raw file exists; a flat signal doesn't lower it. The
    // missing beats show in the other two values.
    QCOMPARE(ws.sql("SELECT ppg_quality_score, hrv_quality_score, has_hr_data FROM session_signal_quality_summary;"),
             QStringLiteral("1.0|0.0|0"));
}

// Processes a session again after its inputs have changed and checks each derived table for a
// single, updated row. The first session serves as the one to compare with and must keep its own
// rows.
void TstClinicalOutcome::reprocessingReplacesDerivedRows()
{
    Workspace ws;
    TestSupport::ScriptedSession script;
    script.seconds = 60;
    const int first = TestSupport::recordScriptedSession(ws.folder(), script);
    QVERIFY(first > 0);
    script.startEpoch += 86400;
    const int second = TestSupport::recordScriptedSession(ws.folder(), script);
    QVERIFY(second > 0);
    QVERIFY(ws.process(first));
    QVERIFY(ws.process(second));
    // Both sessions have HR, HRV and a valid duration, so this is 3 against 3. It is the starting
    // point for the changes below.
    QCOMPARE(ws.sql("SELECT overall_outcome_label, progression_vs_previous FROM session_outcomes "
                    "WHERE clinical_session_id = 2;"),
             QStringLiteral("valid_session|same_quality"));

    // The second session turns out short, without its raw file and with face frames.
    ws.sql(QStringLiteral("INSERT INTO options (name, value) VALUES ('import_length_%1', 12);").arg(second));
    // Removing the raw file takes the ppg score to 0.0 but leaves the beats, which are in the
    // database. That is why VALID_DATA still fires in the second run.
    QFile::remove(ws.tmp.filePath(QStringLiteral("sessions/%1").arg(second)));
    // The face file lies in the workspace folder itself, not in sessions/. Its line break is a
    // separate literal because a raw string would keep the backslash and the n as two characters.
    QVERIFY(TestSupport::writeFile(ws.tmp.filePath(QStringLiteral("faceemotion%1.jsonl").arg(second)),
                                   R"({"relative_time_ms":"300","face_present":true,"confidence":0.6,"valence":0.2})"
                                   "\n"));
    QVERIFY(ws.process(second));

    // The import_length option set above takes precedence over the recorded 60 seconds. At 12
    // seconds the duration is no longer valid.
    QCOMPARE(ws.sql("SELECT duration_seconds FROM clinical_sessions WHERE clinical_session_id = 2;"),
             QStringLiteral("12"));
    QCOMPARE(ws.sql("SELECT count(*), confidence_score FROM session_metric_summary WHERE clinical_session_id = 2;"),
             QStringLiteral("1|0.25"));
    QCOMPARE(ws.sql("SELECT count(*), ppg_quality_score, duration_valid, quality_notes LIKE '%emotion=true%' "
                    "FROM session_signal_quality_summary WHERE clinical_session_id = 2;"),
             QStringLiteral("1|0.0|0|1"));
    // The judged session now counts 2, HR and HRV, against 3 for the first one, so same_quality
    // turns into less_data. The row is updated, hence the count of 1.
    QCOMPARE(ws.sql("SELECT count(*), overall_outcome_label, progression_vs_previous FROM session_outcomes "
                    "WHERE clinical_session_id = 2;"),
             QStringLiteral("1|invalid_session|less_data"));
    // The inner query sorts by id first so that the joined text follows the order of firing.
    // Without it the order of the two codes would not be settled.
    QCOMPARE(ws.sql("SELECT group_concat(rule_code) FROM (SELECT rule_code FROM expert_rule_firings "
                    "WHERE clinical_session_id = 2 ORDER BY rule_firing_id);"),
             QStringLiteral("VALID_DATA,SHORT_SESSION"));
    QCOMPARE(ws.sql("SELECT group_concat(recommendation_code) FROM session_recommendations "
                    "WHERE clinical_session_id = 2;"),
             QStringLiteral("REVIEW_SETUP"));
    QCOMPARE(ws.sql("SELECT overall_progress_class FROM patient_progress_summary;"),
             QStringLiteral("declining_data_quality"));
    // The single JSON line gives one frame. The count covers the whole table, so it also shows
    // that the first session, which has no such file, gets no face row.
    QCOMPARE(ws.sql("SELECT count(*), total_frames_processed FROM face_monitoring_sessions;"), QStringLiteral("1|1"));
    // The first session's rows are untouched.
    QCOMPARE(ws.sql("SELECT group_concat(rule_code) FROM expert_rule_firings WHERE clinical_session_id = 1;"),
             QStringLiteral("VALID_DATA"));
    QCOMPARE(ws.sql("PRAGMA foreign_key_check;"), QString());
}

// Goes through the whole run twice, first with a rule firing and then without one. The second pass
// must fall back to the first-stage outcome and leave nothing of the rule results behind.
void TstClinicalOutcome::ruleFreeOutcomeClearsStaleFirings()
{
    Workspace ws;
    QVERIFY(ws.legacySessions({1714552200}));
    // The beats are written by hand instead of recorded, so their heart rates can be removed
    // later. The option supplies the 60 seconds for both runs, as these sessions have no recording
    // to measure.
    ws.sql("INSERT INTO options (name, value) VALUES ('import_length_1', 60);"
           "INSERT INTO pulse (sessionID, time, hr, rmssd_epoch) VALUES (1, 60, 70, 40), (1, 120, 72, 42);");
    QVERIFY(ws.process(1));
    QCOMPARE(ws.sql("SELECT group_concat(rule_code) FROM expert_rule_firings;"), QStringLiteral("VALID_DATA"));

    // The beats lose their heart rates: HRV data without HR data, nothing fires.
    ws.sql("UPDATE pulse SET hr = NULL;");
    QVERIFY(ws.process(1));
    // With HRV but no HR the confidence is low and no rule applies. The flag returns to 0, the
    // version to stage5_basic_v1, and the explanation loses the rule sentence added by the first
    // run.
    QCOMPARE(ws.sql("SELECT overall_outcome_label, confidence_score, generated_by_rule_engine, rule_engine_version, "
                    "explanation_text FROM session_outcomes;"),
             QStringLiteral("completed_no_interpretation|low|0|stage5_basic_v1|%1").arg(kValidExplanation));
    QCOMPARE(ws.sql("SELECT count(*) FROM expert_rule_firings;"), QStringLiteral("0"));
    // The first run's valid_session had earned a CONTINUE_PROTOCOL. The new label earns nothing,
    // so the empty result must delete that row.
    QCOMPARE(ws.sql("SELECT count(*) FROM session_recommendations;"), QStringLiteral("0"));
    // The patient has a single session, so the progression is first_session in both runs, and that
    // maps to the class "unknown".
    QCOMPARE(ws.sql("SELECT overall_progress_class FROM patient_progress_summary;"), QStringLiteral("unknown"));
}

QTEST_GUILESS_MAIN(TstClinicalOutcome)
#include "tst_clinicaloutcome.moc"
