/*
 * Runs the whole post-session analysis for one session, from schema check and loading through the
 * analysis steps to the database write, and logs its progress to a file in the working folder. A
 * single result object passes through the steps, each adding members that later ones read, so
 * their order matters. A failure of the schema, the load or the write ends the run, is logged, and
 * is also handed to the database writer as a failure record.
 */
#include "analysis/SessionDeepAnalysisEngine.h"

#include "analysis/AnalysisDatabase.h"
#include "analysis/SessionAnalysisDataLoader.h"
#include "analysis/SessionAnalysisDbWriter.h"
#include "analysis/SessionAnalysisJsonSerializer.h"
#include "analysis/SessionComparisonEngine.h"
#include "analysis/SessionConclusionTextBuilder.h"
#include "analysis/SessionCrossSignalInterpreter.h"
#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "analysis/SessionProgressionDataLoader.h"
#include "analysis/SessionRecommendationEngine.h"
#include "analysis/SessionScoreEngine.h"
#include "analysis/SessionSignalQualityAnalyzer.h"
#include "analysis/SessionSignalTrendAnalyzer.h"
#include "common/DurableFile.h"
#include "common/Sqlite.h"

#include <QDir>

#include <sqlite3.h>

namespace {

// Goes into successful results and failure records alike.
const QString kAnalysisVersion = QStringLiteral("2.0");

// One open, append and close per line, so concurrent runs need no lock; a
// line that cannot be written is dropped.
void LogMessage(const QString& workingFolder, const QString& message)
{
    DurableFile::appendTo(QDir(workingFolder).filePath(QStringLiteral("post_session_analysis.log")),
                          (AnalysisDatabase::NowUtc() + QLatin1Char(' ') + message + QLatin1Char('\n')).toUtf8());
}

QString Fixed2(double value)
{
    return QString::number(value, 'f', 2);
}

// The customer of the session row, for a failure that comes before the
// loader has read it; 0 when the row cannot be read.
int SessionCustomerId(const QString& databasePath, int sessionId)
{
    // Opened read-only, as this is just a lookup. The statement is declared after the connection
    // and is therefore destroyed before it, as SQLite needs statements finalized before their
    // connection closes.
    Sqlite::Connection db;
    if (!AnalysisDatabase::Open(db, databasePath, SQLITE_OPEN_READONLY))
        return 0;
    Sqlite::Statement stmt;
    if (!stmt.prepare(db, QStringLiteral("SELECT userID FROM sessions WHERE id = ?1;")))
        return 0;
    stmt.bindInt(1, sessionId);
    return stmt.step() == Sqlite::Step::Row ? stmt.columnInt(0) : 0;
}

}

SessionDeepAnalysisEngine::SessionDeepAnalysisEngine(const QString& databasePath, const QString& workingFolder)
    : databasePath(databasePath)
    , workingFolder(workingFolder)
{
}

// Returns false with the reason in error when the schema, load or write step fails. On success
// error is left untouched, so callers should go by the return value.
bool SessionDeepAnalysisEngine::AnalyzeSession(int sessionId, QString& error) const
{
    const QString id = QString::number(sessionId);
    // An error while storing the failure is dropped on purpose: the caller should get the original
    // reason, not the follow-up one.
    const auto recordFailure = [&](int customerId, const QString& text) {
        QString ignored;
        SessionAnalysisDbWriter(databasePath).WriteFailure(sessionId, customerId, kAnalysisVersion, text, ignored);
    };

    LogMessage(workingFolder, QStringLiteral("Deep analysis start for legacy session %1").arg(id));

    QString schemaError;
    // Must come before loading and writing, which use the same database.
    if (!SessionPostAnalysisSchemaManager::EnsureSchema(databasePath, &schemaError)) {
        error = QStringLiteral("Schema ensure failed: %1").arg(schemaError);
        LogMessage(workingFolder, error);
        // The input has not been loaded yet, so the customer has to be read from the session row.
        // The record is attempted even though the schema step failed.
        recordFailure(SessionCustomerId(databasePath, sessionId), error);
        return false;
    }

    SessionAnalysisInput input;
    QString loadError;
    if (!SessionAnalysisDataLoader(databasePath, workingFolder).Load(sessionId, input, loadError)) {
        error = loadError;
        LogMessage(workingFolder, QStringLiteral("Deep analysis load failed for session %1: %2").arg(id, loadError));
        // Uses the customer id as the loader left it in the input.
        recordFailure(input.legacy_customer_id, loadError);
        return false;
    }
    // Chained arg() calls are fine for the id and the counts, as digits cannot contain a
    // placeholder. The next message inserts text and so uses a single call.
    LogMessage(workingFolder, QStringLiteral("Loaded session %1 raw_packets=%2 pulse_rows=%3 questions=%4 answers=%5")
                                  .arg(id)
                                  .arg(input.raw_packet_count)
                                  .arg(input.pulse_row_count)
                                  .arg(input.question_count)
                                  .arg(input.answer_count));
    LogMessage(workingFolder, QStringLiteral("Channel availability for session %1 missing=%2 face_jsonl=%3 raw_camera=%4")
                                  .arg(id, input.missing_channels.join(QLatin1Char(',')),
                                       input.face_jsonl_exists ? QStringLiteral("true") : QStringLiteral("false"),
                                       input.raw_camera_file_exists ? QStringLiteral("true") : QStringLiteral("false")));

    SessionDeepAnalysisResult result;
    // Version, completion flag and time are set before the steps so that they are in place when
    // the result is serialized. The flag does not mark a failed run as complete, because failures
    // are recorded through recordFailure without this object.
    result.post_analysis_version = kAnalysisVersion;
    result.post_analysis_completed = true;
    result.post_analysis_datetime = AnalysisDatabase::NowUtc();

    // Both analyzers work from the loaded input alone, and the interpreter needs both of their
    // maps.
    const QMap<QString, SignalQualityMetrics> quality = SessionSignalQualityAnalyzer::Analyze(input);
    const QMap<QString, SignalTrendMetrics> trends = SessionSignalTrendAnalyzer::Analyze(input);
    SessionCrossSignalInterpreter::Interpret(input, quality, trends, result);
    SessionScoreEngine::Apply(input, result);
    // Loaded for the customer the loader found, so it cannot move ahead of the load.
    const QList<HistoricalSessionSnapshot> history =
        SessionProgressionDataLoader(databasePath).LoadHistory(input.legacy_customer_id, sessionId);
    // Needs the confidence, signal deltas and outcome label that the interpreter has set.
    SessionComparisonEngine::Apply(history, result);
    SessionRecommendationEngine::Apply(result);
    // Also reads what the interpreter has set: its labels, scores and ratios.
    SessionConclusionTextBuilder::Build(result);
    // Comes last so that the serializer receives the result with the comparison and the texts
    // already in it.
    result.summary_json = SessionAnalysisJsonSerializer::Serialize(input, result);

    LogMessage(workingFolder, QStringLiteral("Quality summary for session %1 raw=%2 bvp=%3 gsr=%4 resp=%5 temp=%6 fake_ratio=%7")
                                  .arg(id, Fixed2(result.raw_signal_quality_score), Fixed2(result.bvp_quality_score),
                                       Fixed2(result.gsr_quality_score), Fixed2(result.resp_quality_score),
                                       Fixed2(result.temp_quality_score), Fixed2(result.fake_data_ratio)));
    LogMessage(workingFolder, QStringLiteral("DB write start for session %1 outcome=%2 confidence=%3 reliability=%4")
                                  .arg(id, result.session_outcome_label, result.session_confidence_label,
                                       result.analysis_reliability_label));

    QString writeError;
    // If the write fails, the computed result is given up and a failure record with the prefixed
    // message is attempted in its place.
    if (!SessionAnalysisDbWriter(databasePath).WriteResult(sessionId, input.legacy_customer_id, result, writeError)) {
        error = QStringLiteral("Deep analysis DB write failed: %1").arg(writeError);
        LogMessage(workingFolder, error);
        recordFailure(input.legacy_customer_id, error);
        return false;
    }
    LogMessage(workingFolder, QStringLiteral("DB write success for session %1").arg(id));
    // Logged only after the write has succeeded, so a run with this line has handed over its
    // result.
    LogMessage(workingFolder, QStringLiteral("Deep analysis complete for session %1 outcome=%2 confidence=%3 quality=%4")
                                  .arg(id, result.session_outcome_label, Fixed2(result.session_confidence_score),
                                       Fixed2(result.session_quality_score)));
    return true;
}
