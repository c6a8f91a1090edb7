#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinical/processing/ClinicalSchema.h"

#include "tests/support/LegacyTables.h"
#include "tests/support/SqliteTool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace {

using TestSupport::fileHash;
using TestSupport::query;
using TestSupport::sqlTool;
using TestSupport::tableColumns;

// The analysis columns of sessions, in the order they must be added.
const char* const kAnalysisColumns[] = {
    "overall TEXT", "post_analysis_version TEXT", "post_analysis_completed INTEGER NOT NULL DEFAULT 0",
    "post_analysis_datetime TEXT", "post_analysis_error TEXT", "session_quality_score REAL",
    "session_confidence_score REAL", "session_confidence_label TEXT", "session_state_change_label TEXT",
    "session_outcome_label TEXT", "summary_short TEXT", "summary_detailed TEXT", "summary_json TEXT",
    "hr_baseline_avg REAL", "hr_end_avg REAL", "hr_delta_abs REAL", "hr_delta_pct REAL",
    "hr_trend_label TEXT", "rmssd_baseline_avg REAL", "rmssd_end_avg REAL", "rmssd_delta_abs REAL",
    "rmssd_delta_pct REAL", "sdnn_baseline_avg REAL", "sdnn_end_avg REAL", "sdnn_delta_abs REAL",
    "sdnn_delta_pct REAL", "lf_hf_baseline_avg REAL", "lf_hf_end_avg REAL", "lf_hf_delta_abs REAL",
    "lf_hf_delta_pct REAL", "hrv_trend_label TEXT", "gsr_baseline_avg REAL", "gsr_end_avg REAL",
    "gsr_delta_abs REAL", "gsr_delta_pct REAL", "gsr_trend_label TEXT", "resp_baseline_avg REAL",
    "resp_end_avg REAL", "resp_rate_avg REAL", "resp_regularity_score REAL", "resp_trend_label TEXT",
    "temp_baseline_avg REAL", "temp_end_avg REAL", "temp_delta_abs REAL", "temp_delta_pct REAL",
    "temp_trend_label TEXT", "raw_signal_quality_score REAL", "bvp_quality_score REAL",
    "gsr_quality_score REAL", "resp_quality_score REAL", "temp_quality_score REAL",
    "artifact_ratio REAL", "fake_data_ratio REAL", "analysis_reliability_label TEXT",
    "signal_findings_text TEXT", "clinical_findings_text TEXT", "technical_findings_text TEXT",
    "session_score_total REAL", "session_score_label TEXT", "session_score_confidence_adjusted REAL",
    "session_score_physiology REAL", "session_score_relaxation REAL", "session_score_regulation REAL",
    "session_score_stability REAL", "session_score_data_quality REAL",
    "recommendation_summary_short TEXT", "recommendation_summary_detailed TEXT",
    "next_session_focus TEXT", "recommendation_json TEXT", "vs_previous_score_delta REAL",
    "vs_previous_confidence_delta REAL", "vs_previous_hr_delta REAL", "vs_previous_rmssd_delta REAL",
    "vs_previous_gsr_delta REAL", "vs_previous_resp_regularity_delta REAL",
    "vs_previous_outcome_label TEXT", "progression_label TEXT", "rolling_trend_label TEXT",
};

// pragma_table_info rows: name|type|notnull|default|pk.
QString row(const QString& name, const QString& type, bool notNull = false,
            const QString& dflt = QStringLiteral("<none>"), bool pk = false)
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(name, type, notNull ? QStringLiteral("1") : QStringLiteral("0"), dflt,
             pk ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList analysisColumnRows()
{
    QStringList rows;
    for (const char* c : kAnalysisColumns) {
        const QStringList w = QString::fromLatin1(c).split(QLatin1Char(' '));
        rows.append(w.size() > 2 ? row(w[0], w[1], true, QStringLiteral("0")) : row(w[0], w[1]));
    }
    return rows;
}

// Defaults appear as SQL source text, so the string default keeps its quotes: 'started'. SQLite
// reports 0 for notnull on run_id because the primary key is not declared NOT NULL as well.
const QStringList kRunsColumns = {
    row("run_id", "INTEGER", false, "<none>", true), row("session_id", "INTEGER", true),
    row("analysis_version", "TEXT", true), row("started_at", "TEXT", true, "CURRENT_TIMESTAMP"),
    row("completed_at", "TEXT"), row("status", "TEXT", true, "'started'"),
    row("confidence_score", "REAL"), row("quality_score", "REAL"), row("outcome_label", "TEXT"),
    row("error_text", "TEXT"), row("summary_short", "TEXT"), row("summary_json", "TEXT")};

const QStringList kProgressionColumns = {
    row("id", "INTEGER", false, "<none>", true), row("session_id", "INTEGER", true),
    row("user_id", "INTEGER", true), row("analysis_version", "TEXT", true),
    row("score_total", "REAL"), row("score_confidence_adjusted", "REAL"), row("score_label", "TEXT"),
    row("outcome_label", "TEXT"), row("progression_label", "TEXT"), row("rolling_trend_label", "TEXT"),
    row("vs_previous_score_delta", "REAL"), row("vs_previous_confidence_delta", "REAL"),
    row("vs_previous_rmssd_delta", "REAL"), row("vs_previous_hr_delta", "REAL"),
    row("vs_previous_gsr_delta", "REAL"), row("vs_previous_resp_regularity_delta", "REAL"),
    row("recommendation_json", "TEXT"), row("created_at", "TEXT", true, "CURRENT_TIMESTAMP")};

// The columns sessions has before the upgrade. New columns are appended by SQLite, so these stay
// in front in every expected list.
const QStringList kLegacySessionColumns = {
    row("id", "INTEGER", false, "<none>", true), row("userID", "INTEGER"), row("time", "INTEGER")};

}

// The private helpers are not slots, so Qt Test does not run them as tests. A failing QCOMPARE
// inside one returns only from the helper: the test is marked as failed, but its remaining lines
// still run.
class TestSessionPostAnalysisSchema : public QObject
{
    Q_OBJECT

private:
    // Removes the folder with all databases when the test object is destroyed.
    QTemporaryDir m_dir;
    // Raised before each use, also by the test for a missing file, so no two tests or data rows
    // get the same path.
    int m_counter = 0;

    // Creates the folder but not the database, which comes into being when a test first writes to
    // it. Every database has its own folder because the clinical step is also given the folder.
    QString newDbPath()
    {
        const QString folder = m_dir.filePath(QStringLiteral("ws%1").arg(++m_counter));
        QDir().mkpath(folder);
        return folder + QStringLiteral("/Orvane.db");
    }
    void verifyAnalysisSchema(const QString& db);
    void verifyHealthy(const QString& db);

private slots:
    void legacySessionsGetEveryColumn();
    void onlyMissingColumnsAreAdded();
    void missingFileIsNotCreated_data();
    void missingFileIsNotCreated();
    void noSessionsTable();
    void lockedDatabase();
    void bootstrapOrder_data();
    void bootstrapOrder();
};

// Fits only databases whose sessions table started with the three legacy columns. Names, types,
// defaults and order must all match, so an extra column fails as well.
void TestSessionPostAnalysisSchema::verifyAnalysisSchema(const QString& db)
{
    QCOMPARE(tableColumns(db, QStringLiteral("sessions")), kLegacySessionColumns + analysisColumnRows());
    QCOMPARE(tableColumns(db, QStringLiteral("session_post_analysis_runs")), kRunsColumns);
    QCOMPARE(tableColumns(db, QStringLiteral("session_progression_metrics")), kProgressionColumns);

    // name|table|unique|columns with their sort direction.
    const QString indexSql = QStringLiteral(
        "SELECT l.name, '%1', l.\"unique\", (SELECT group_concat(name || ':' || \"desc\", ',') FROM "
        "(SELECT name, \"desc\" FROM pragma_index_xinfo(l.name) WHERE key = 1 ORDER BY seqno)) "
        "FROM pragma_index_list('%1') l WHERE l.origin = 'c';");
    QCOMPARE(query(db, indexSql.arg(QStringLiteral("session_post_analysis_runs"))),
             QStringLiteral("idx_session_post_analysis_runs_session_id|session_post_analysis_runs|0|session_id:0,run_id:1"));
    QCOMPARE(query(db, indexSql.arg(QStringLiteral("session_progression_metrics"))),
             QStringLiteral("idx_session_progression_metrics_session_id|session_progression_metrics|0|session_id:0,id:1"));
    // No foreign keys, no unique constraints.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT count(*) FROM pragma_foreign_key_list('session_post_analysis_runs') "
                 "UNION ALL SELECT count(*) FROM pragma_foreign_key_list('session_progression_metrics') "
                 "UNION ALL SELECT count(*) FROM pragma_index_list('session_post_analysis_runs') WHERE \"unique\" "
                 "UNION ALL SELECT count(*) FROM pragma_index_list('session_progression_metrics') WHERE \"unique\";")),
             QStringLiteral("0\n0\n0\n0"));
}

void TestSessionPostAnalysisSchema::verifyHealthy(const QString& db)
{
    QCOMPARE(query(db, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    // foreign_key_check returns one row per violation, so an empty result is the good case.
    QCOMPARE(query(db, QStringLiteral("PRAGMA foreign_key_check;")), QString());
}

void TestSessionPostAnalysisSchema::legacySessionsGetEveryColumn()
{
    const QString db = newDbPath();
    QVERIFY(TestSupport::createLegacyTables(db));
    // The row is there before the upgrade on purpose: SQLite accepts a new NOT NULL column only
    // with a non-null default, and existing rows then read that default.
    sqlTool(db, QStringLiteral("INSERT INTO sessions (userID, time) VALUES (3, 1714552200);"));

    QString error = QStringLiteral("untouched");
    QVERIFY2(SessionPostAnalysisSchemaManager::EnsureSchema(db, &error), qPrintable(error));
    QCOMPARE(error, QStringLiteral("untouched"));
    verifyAnalysisSchema(db);
    verifyHealthy(db);

    // An existing session reads as never analysed.
    QCOMPARE(query(db, QStringLiteral(
                 "SELECT post_analysis_completed, typeof(overall), typeof(rolling_trend_label), "
                 "typeof(session_score_total) FROM sessions;")),
             QStringLiteral("0|null|null|null"));

    // A second call adds nothing and leaves the file as it was.
    const QByteArray before = fileHash(db);
    QVERIFY(SessionPostAnalysisSchemaManager::EnsureSchema(db));
    // Equal hashes show that the second call did not write to the file, not merely that the schema
    // ended up the same.
    QCOMPARE(fileHash(db), before);
}

void TestSessionPostAnalysisSchema::onlyMissingColumnsAreAdded()
{
    const QString db = newDbPath();
    // overall exists already; post_analysis_version exists with another type and stays so.
    sqlTool(db, QStringLiteral(
        "CREATE TABLE sessions ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'userID' INTEGER, 'time' INTEGER, "
        "overall TEXT NULL, post_analysis_version INTEGER);"
        "INSERT INTO sessions (userID, time, overall, post_analysis_version) VALUES (1, 2, 'kept', 7);"));

    QString error;
    QVERIFY2(SessionPostAnalysisSchemaManager::EnsureSchema(db, &error), qPrintable(error));
    // The two columns that exist already are also the first two of the analysis list, so adding
    // the others behind them gives the same order as a full upgrade.
    QStringList want = kLegacySessionColumns + analysisColumnRows();
    // Index 4 follows from three legacy columns at 0 to 2 and overall at 3. The type stays INTEGER
    // because an existing column is recognised by its name and not altered.
    want[4] = row(QStringLiteral("post_analysis_version"), QStringLiteral("INTEGER"));
    QCOMPARE(tableColumns(db, QStringLiteral("sessions")), want);
    QCOMPARE(query(db, QStringLiteral("SELECT overall || '|' || post_analysis_version FROM sessions;")),
             QStringLiteral("kept|7"));
    verifyHealthy(db);
}

void TestSessionPostAnalysisSchema::missingFileIsNotCreated_data()
{
    QTest::addColumn<bool>("withError");
    QTest::newRow("error text") << true;
    QTest::newRow("no error text") << false;
}

void TestSessionPostAnalysisSchema::missingFileIsNotCreated()
{
    QFETCH(bool, withError);
    // The parent folder exists, so the file could be created. That gives the last check its
    // meaning, as a plain sqlite3_open would create a missing database.
    const QString db = m_dir.filePath(QStringLiteral("absent%1.db").arg(++m_counter));
    QString error;
    // The error pointer is optional. With nullptr the call must still return false, and the local
    // string stays empty.
    QVERIFY(!SessionPostAnalysisSchemaManager::EnsureSchema(db, withError ? &error : nullptr));
    QCOMPARE(error, withError ? QStringLiteral("Unable to open DB for post-session schema") : QString());
    QVERIFY(!QFile::exists(db));
}

void TestSessionPostAnalysisSchema::noSessionsTable()
{
    const QString db = newDbPath();
    sqlTool(db, QStringLiteral("CREATE TABLE customer (id INTEGER PRIMARY KEY, name TEXT);"));
    QString error;
    QVERIFY(!SessionPostAnalysisSchemaManager::EnsureSchema(db, &error));
    QCOMPARE(error, QStringLiteral("no such table: sessions"));
    // Only the customer table is left, so neither analysis table nor any index remains after the
    // failure.
    QCOMPARE(query(db, QStringLiteral("SELECT group_concat(name) FROM sqlite_master;")),
             QStringLiteral("customer"));
}

// The lock is held by a second connection in the same thread and released only after EnsureSchema
// has returned, so waiting cannot help and the call must report the error.
void TestSessionPostAnalysisSchema::lockedDatabase()
{
    const QString db = newDbPath();
    QVERIFY(TestSupport::createLegacyTables(db));

    ::sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(db.toUtf8().constData(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without any change being made. Other connections can
    // still read but not write.
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    QString error;
    QVERIFY(!SessionPostAnalysisSchemaManager::EnsureSchema(db, &error));
    QCOMPARE(error, QStringLiteral("database is locked"));
    QCOMPARE(sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // The failed call must not have added even one column. The same call then succeeds once the
    // lock is gone, so a caller can simply try again.
    QCOMPARE(tableColumns(db, QStringLiteral("sessions")), kLegacySessionColumns);
    QVERIFY2(SessionPostAnalysisSchemaManager::EnsureSchema(db, &error), qPrintable(error));
    verifyAnalysisSchema(db);
}

void TestSessionPostAnalysisSchema::bootstrapOrder_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::newRow("fresh database with legacy tables") << false;
    QTest::newRow("legacy-only database with rows") << true;
}

// The start-up order: legacy tables exist, then the clinical step, then this one.
void TestSessionPostAnalysisSchema::bootstrapOrder()
{
    QFETCH(bool, withRows);
    const QString db = newDbPath();
    const QString folder = QFileInfo(db).absolutePath() + QLatin1Char('/');
    QVERIFY(TestSupport::createLegacyTables(db));
    if (withRows) {
        // The rows are irregular on purpose: a blank customer name, a session without a time, and
        // a session with userID 5 although only two customers are added.
        sqlTool(db, QStringLiteral(
            "INSERT INTO customer (name, note) VALUES ('Ann', ''), ('  ', NULL);"
            "INSERT INTO sessions (userID, time) VALUES (1, 1714552200), (1, NULL), (2, 1714638600), (5, 1);"
            "INSERT INTO options (name, value) VALUES ('UserID', 4);"));
    }

    // The first pass does the upgrade and the second repeats both steps. Neither step may write
    // again, which the hash taken at the start of the second pass proves.
    for (int pass = 0; pass < 2; ++pass) {
        const QByteArray before = fileHash(db);
        QString error;
        QVERIFY2(EnsureClinicalDatabaseReady(db, folder, &error), qPrintable(error));
        QVERIFY2(SessionPostAnalysisSchemaManager::EnsureSchema(db, &error), qPrintable(error));
        if (pass == 1)
            QCOMPARE(fileHash(db), before);
    }
    // Checked after both steps have run twice, so the clinical step must not add columns to
    // sessions or indexes to the analysis tables.
    verifyAnalysisSchema(db);
    verifyHealthy(db);
    // Four sessions go in and two clinical sessions come out, so not every legacy row is carried
    // over. As the count is taken after the second pass, it also shows that repeating the step
    // adds no duplicates.
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM clinical_sessions;")),
             withRows ? QStringLiteral("2") : QStringLiteral("0"));
    QCOMPARE(query(db, QStringLiteral("SELECT count(*) FROM patient_progress_summary;")),
             withRows ? QStringLiteral("2") : QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestSessionPostAnalysisSchema)
#include "tst_sessionpostanalysisschema.moc"
