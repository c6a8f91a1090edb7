/*
 * Processes the end of a legacy session: it finds or creates the matching patient and clinical
 * session, gathers the signal metrics, and then writes all summaries in one transaction. Run
 * drives the sequence and fills one SessionContext step by step, each step relying on the fields
 * set before it. Statements go through Exec, which logs errors and reports success, and Changes
 * and LastInsertId describe the latest write on the same connection. ProcessSessionEndSafe is the
 * outer guard that turns an exception into a rollback and false. The JSON readers return a usable
 * value whatever type a field turns out to have.
 */
#include "clinical/processing/ClinicalProcessor.h"

#include "clinical/processing/ClinicalSchema.h"
#include "clinical/processing/ClinicalValues.h"
#include "common/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>

#include <sqlite3.h>

#include <cmath>

using namespace ClinicalValues;

namespace {

const QString kStage4Runtime = QStringLiteral("stage4_runtime");
const QString kMappingNotes = QStringLiteral("Created by Stage 4 runtime hook");

// Binds a list to the numbered parameters by the type each QVariant holds. Integers take the last
// branch, and so would any type not named here, going through toLongLong(), so a new kind of value
// needs its own branch.
bool BindValues(Sqlite::Statement& stmt, const QVariantList& values)
{
    // SQLite numbers parameters from 1 while the list starts at 0, hence the i + 1.
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        bool ok = false;
        // An invalid QVariant is how callers ask for NULL. A null QString is still a valid
        // QVariant and goes to the text branch instead.
        if (!v.isValid())
            ok = stmt.bindNull(i + 1);
        else if (v.typeId() == QMetaType::QString)
            ok = stmt.bindText(i + 1, v.toString());
        else if (v.typeId() == QMetaType::Double)
            ok = stmt.bindDouble(i + 1, v.toDouble());
        else if (v.typeId() == QMetaType::Bool)
            ok = stmt.bindInt(i + 1, v.toBool() ? 1 : 0);
        else
            ok = stmt.bindInt64(i + 1, v.toLongLong());
        if (!ok)
            return false;
    }
    return true;
}

}

namespace ClinicalValues {

// The fallback is for a missing key, null, an array, an object or an unrecognised text such as
// "yes". Numbers never reach it: 2 and -1 give true, while 0 and 1.5 give false, because only a
// non-zero whole number counts as true.
bool SafeJsonBool(const QJsonObject& object, const QString& key, bool fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isBool())
        return value.toBool();
    if (value.isDouble()) {
        const double d = value.toDouble();
        return std::isfinite(d) && d == std::trunc(d) && d != 0;
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("1") || text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("0") || text == QLatin1String("false"))
            return false;
    }
    return fallback;
}

// Two kinds of bad input are kept apart: a missing key or a type other than number or string gives
// the fallback, while a string that is not a finite number gives 0.0. So "abc" yields 0.0 even
// when the fallback is 5.
double SafeJsonDouble(const QJsonObject& object, const QString& key, double fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? value.toDouble() : 0.0;
    if (value.isString()) {
        bool ok = false;
        // Decimal numbers only: "inf", "-inf" and "nan" read as numbers to
        // QString::toDouble, and so does an overflowing exponent.
        const double d = value.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0.0;
    }
    return fallback;
}

// Numbers are written with six decimals, so 2 becomes "2.000000". A boolean, null, array or object
// gives the fallback.
QString SafeJsonString(const QJsonObject& object, const QString& key, const QString& fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', 6);
    return fallback;
}

}

// Preparing the schema comes before opening, so that the connection used for processing finds the
// clinical tables. A failure to open does not throw: it leaves m_db closed, which Run checks
// before doing anything else.
ClinicalProcessor::ClinicalProcessor(const std::wstring& databasePath, const std::wstring& workingFolder)
    : m_databasePath(databasePath)
    , m_workingFolder(workingFolder)
{
    const QString db = QString::fromStdWString(databasePath);
    QString ignored;
    EnsureClinicalDatabaseReady(db, QString::fromStdWString(workingFolder), &ignored);
    // Without SQLITE_OPEN_CREATE a missing file is an error here instead of becoming a new, empty
    // database.
    if (!m_db.open(db, SQLITE_OPEN_READWRITE)) {
        Log(QStringLiteral("Failed to open database: ") + db);
        return;
    }
    // With a busy timeout, a lock held by another connection is waited for up to this limit before
    // a statement fails.
    m_db.setBusyTimeout(kBusyTimeoutMs);
}

ClinicalProcessor::~ClinicalProcessor() = default;

QString ClinicalProcessor::WorkingPath(const QString& relative) const
{
    return QDir(QString::fromStdWString(m_workingFolder)).absolutePath() + QLatin1Char('/') + relative;
}

void ClinicalProcessor::Log(const QString& text)
{
    AppendLog(QString::fromStdWString(m_workingFolder), text);
}

void ClinicalProcessor::AppendLog(const QString& workingFolder, const QString& text)
{
    // As every log of the workspace: a FIFO there would block the run (and the
    // start-up catch-up), a symbolic link would take the lines elsewhere.
    DurableFile::appendTo(QDir(workingFolder).absoluteFilePath(QStringLiteral("clinical_processor.log")),
                          (NowIso() + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8());
}

// Runs one statement to its end and drops any rows it returns, so it suits writes and transaction
// commands but not queries. It returns true only when SQLite reports completion, and errors are
// logged here, which lets callers simply pass false on.
bool ClinicalProcessor::Exec(const QString& sql, const QVariantList& values)
{
    Sqlite::Statement stmt;
    QString error;
    bool ok = stmt.prepare(m_db, sql, &error);
    if (ok) {
        ok = BindValues(stmt, values);
        Sqlite::Step step = ok ? stmt.step() : Sqlite::Step::Error;
        // A statement is complete only at Done, so rows are stepped over until then.
        while (step == Sqlite::Step::Row)
            step = stmt.step();
        ok = step == Sqlite::Step::Done;
        if (!ok)
            error = stmt.error();
    }
    if (!ok) {
        if (error.isEmpty())
            error = QStringLiteral("unknown sqlite error");
        // The statement text only: the values bound to it may be patient data.
        Log(QStringLiteral("SQLite error: ") + error + QStringLiteral(" | SQL: ") + sql.left(400));
    }
    return ok;
}

// The count belongs to the latest finished INSERT, UPDATE or DELETE on this connection, so it has
// to be read directly after the Exec it refers to. A failed statement does not reset it, which is
// why callers test the result of Exec first.
int ClinicalProcessor::Changes() const
{
    return m_db.isOpen() ? sqlite3_changes(m_db.handle()) : 0;
}

// Returns the rowid of the latest successful insert on the connection, whatever the table. Read it
// before the next INSERT, because that one replaces the value.
int ClinicalProcessor::LastInsertId() const
{
    return m_db.isOpen() ? int(sqlite3_last_insert_rowid(m_db.handle())) : -1;
}

bool ClinicalProcessor::ProcessSessionEndSafe(int legacySessionId)
{
    try {
        return Run(legacySessionId);
    } catch (...) {
        Log(QStringLiteral("Unhandled exception while processing legacy session %1").arg(legacySessionId));
        // The exception may have left Run between BEGIN and COMMIT, so the open transaction is
        // ended here and the connection can be used for the next session. If none was open, SQLite
        // refuses the ROLLBACK and Exec merely logs it.
        if (m_db.isOpen())
            Exec(QStringLiteral("ROLLBACK;"));
        return false;
    }
}

// The first four steps resolve identities and collect input before the transaction begins. Patient
// and clinical session rows created there survive a later rollback, and the next run finds them by
// their legacy ids instead of creating them again.
bool ClinicalProcessor::Run(int legacySessionId)
{
    if (!m_db.isOpen()) {
        Log(QStringLiteral("Skipping session %1 because database is unavailable").arg(legacySessionId));
        return false;
    }
    SessionContext context;
    context.legacySessionId = legacySessionId;
    Log(QStringLiteral("Processing legacy session %1").arg(legacySessionId));

    if (!LoadLegacySession(context)) {
        Log(QStringLiteral("Legacy session %1 not found").arg(legacySessionId));
        return false;
    }
    if (!EnsurePatient(context.legacyCustomerId, context.patientId)) {
        Log(QStringLiteral("Unable to resolve patient for legacy customer %1").arg(context.legacyCustomerId));
        return false;
    }
    if (!EnsureClinicalSession(context)) {
        Log(QStringLiteral("Unable to resolve clinical session for legacy session %1").arg(legacySessionId));
        return false;
    }
    if (!CollectPresenceAndMetrics(context)) {
        Log(QStringLiteral("Metric collection failed for legacy session %1").arg(legacySessionId));
        return false;
    }

    if (!Exec(QStringLiteral("BEGIN TRANSACTION;")))
        return false;

    // The && chains stop at the first failure, so later writes are skipped once one step has
    // returned false. The timing is written first, and later sessions read that stored duration
    // when they look up their predecessor.
    const bool groupOne = UpdateClinicalSessionTiming(context) && UpsertMetricSummary(context)
        && processFaceEmotionData(context);

    // Runs even if the writes above failed, which does no damage because it only reads the
    // database and changes the context.
    computeBasicSessionOutcome(context);
    Log(QStringLiteral("Previous session lookup for clinical_session_id=%1: previous=%2 progression=%3")
            .arg(context.clinicalSessionId)
            .arg(context.previousClinicalSessionId)
            .arg(context.progressionVsPrevious));

    // The order matters: the outcome row is stored before the engine runs, and stored again
    // because the engine may have changed the label, explanation and version in the context.
    const bool groupTwo = groupOne && UpsertSignalQualitySummary(context) && UpsertSessionOutcome(context)
        && ApplyBasicRuleEngine(context) && UpsertSessionOutcome(context);

    generateBasicRecommendations(context);

    const bool groupThree = groupTwo && UpsertSessionRecommendations(context) && UpsertPatientProgressSummary(context);

    // A COMMIT can fail too, for instance on a lock. Control then falls through to the ROLLBACK,
    // and the session is reported as not processed.
    if (groupThree && Exec(QStringLiteral("COMMIT;"))) {
        Log(QStringLiteral("Processed session %1 -> clinical_session_id=%2, hrv_count=%3, flags ppg=%4 hrv=%5 "
                           "camera=%6, outcome=%7, confidence=%8, progression=%9")
                .arg(QString::number(legacySessionId), QString::number(context.clinicalSessionId),
                     QString::number(context.hrvRowCount), BoolText(context.hasPpg), BoolText(context.hasHrv),
                     BoolText(context.hasCamera), context.outcomeLabel, context.confidenceLabel,
                     context.progressionVsPrevious));
        return true;
    }
    Exec(QStringLiteral("ROLLBACK;"));
    Log(QStringLiteral("Rolled back clinical processing for legacy session %1").arg(legacySessionId));
    return false;
}

// Fails only when the legacy session row cannot be read. The duration is taken from the first
// source that yields at least 1, in this order: the stored import length, the raw file's size, the
// last pulse time, and the time elapsed since the start. A source that cannot be read just passes
// the turn to the next.
bool ClinicalProcessor::LoadLegacySession(SessionContext& context)
{
    const int id = context.legacySessionId;
    {
        Sqlite::Statement stmt;
        if (!stmt.prepare(m_db, QStringLiteral("SELECT userID, time FROM sessions WHERE id = ?1;"))
            || !stmt.bindInt(1, id) || stmt.step() != Sqlite::Step::Row)
            return false;
        context.legacyCustomerId = stmt.columnInt(0);
        context.startedAtEpoch = stmt.columnInt64(1);
    }
    // The current time serves as the end until a duration is known, and the last fallback for the
    // duration depends on it being set already.
    context.endedAtEpoch = QDateTime::currentSecsSinceEpoch();
    context.durationSeconds = 0;

    {
        Sqlite::Statement stmt;
        if (stmt.prepare(m_db, QStringLiteral("SELECT value FROM options WHERE name = ?1;"))
            && stmt.bindText(1, QStringLiteral("import_length_%1").arg(id)) && stmt.step() == Sqlite::Step::Row) {
            const std::int64_t length = stmt.columnInt64(0);
            if (length > 0)
                context.durationSeconds = length;
        }
    }
    if (context.durationSeconds < 1) {
        const QFileInfo raw(WorkingPath(QStringLiteral("sessions/%1").arg(id)));
        if (raw.exists() && raw.size() > 0) {
            const double seconds = std::round(double(raw.size()) / 26.0 / 60.0);
            context.durationSeconds = seconds < 1 ? 0 : std::int64_t(seconds);
        }
    }
    if (context.durationSeconds < 1) {
        Sqlite::Statement stmt;
        // MAX over no rows is NULL, which COALESCE turns into -1. That keeps a session without
        // pulse rows apart from one whose last pulse is at time 0.
        if (stmt.prepare(m_db, QStringLiteral("SELECT COALESCE(MAX(time), -1) FROM pulse WHERE sessionID = ?1;"))
            && stmt.bindInt(1, id) && stmt.step() == Sqlite::Step::Row) {
            const std::int64_t last = stmt.columnInt64(0);
            if (last >= 0)
                context.durationSeconds = std::max<std::int64_t>(context.durationSeconds, (last + 30) / 60);
        }
    }
    // A start time later than the current clock would give a negative length, so the result is
    // held at 0.
    if (context.durationSeconds < 1 && context.startedAtEpoch > 0)
        context.durationSeconds = std::max<std::int64_t>(0, context.endedAtEpoch - context.startedAtEpoch);

    // Derives the end from the start so that the two times and the duration agree: a start of 1000
    // and a duration of 600 give 1600, however much later the processing runs.
    if (context.startedAtEpoch > 0 && context.durationSeconds > 0)
        context.endedAtEpoch = context.startedAtEpoch + context.durationSeconds;

    // An unknown start stays a null string, and getPreviousSession then treats the session as
    // having no predecessor.
    context.startedAtIso = context.startedAtEpoch > 0 ? IsoFromEpoch(context.startedAtEpoch) : QString();
    context.endedAtIso = context.endedAtEpoch >= 1 ? IsoFromEpoch(context.endedAtEpoch) : QString();
    return true;
}

// The legacy customer id is the key, so repeated runs resolve to the same patient. A new row is
// created only when the lookup finds none, and patientId is valid for the caller only if this
// returns true.
bool ClinicalProcessor::EnsurePatient(int legacyCustomerId, int& patientId)
{
    if (ReadSingleInt(m_db, QStringLiteral("SELECT patient_id FROM patients WHERE legacy_customer_id = ?1 LIMIT 1;"),
                      {legacyCustomerId}, patientId))
        return true;

    // The placeholder, such as "LegacyCustomer 7", remains when the customer row is missing or its
    // name is NULL or blank.
    QString name = QStringLiteral("LegacyCustomer %1").arg(legacyCustomerId);
    {
        Sqlite::Statement stmt;
        if (stmt.prepare(m_db, QStringLiteral("SELECT name FROM customer WHERE id = ?1;"))
            && stmt.bindInt(1, legacyCustomerId) && stmt.step() == Sqlite::Step::Row && !stmt.isNull(0)) {
            const QString trimmed = stmt.columnText(0).trimmed();
            if (!trimmed.isEmpty())
                name = trimmed;
        }
    }

    const QString now = NowIso();
    if (!Exec(QStringLiteral("INSERT INTO patients (legacy_customer_id, external_patient_number, status, first_name, "
                             "last_name, display_name, consent_status, created_at, updated_at, created_by, "
                             "updated_by, record_version) "
                             "VALUES (?1, NULL, 'active', ?2, '', ?3, 'unknown', ?4, ?5, ?6, ?7, 1);"),
              {legacyCustomerId, name, name, now, now, kStage4Runtime, kStage4Runtime}))
        return false;
    // Must be read before the mapping insert below, which could replace the connection's last row
    // id.
    patientId = LastInsertId();

    // OR IGNORE leaves a mapping that already exists untouched and still counts as success.
    return Exec(QStringLiteral("INSERT OR IGNORE INTO legacy_customer_mapping (legacy_customer_id, patient_id, "
                               "mapping_confidence, mapping_notes, created_at) "
                               "VALUES (?1, ?2, 'runtime_exact', ?3, ?4);"),
                {legacyCustomerId, patientId, kMappingNotes, now});
}

// Needs patientId from EnsurePatient. When the session already exists it returns before the file
// paths are set, and CollectPresenceAndMetrics fills them in for that case.
bool ClinicalProcessor::EnsureClinicalSession(SessionContext& context)
{
    const int id = context.legacySessionId;
    if (ReadSingleInt(m_db,
                      QStringLiteral("SELECT clinical_session_id FROM clinical_sessions "
                                     "WHERE legacy_session_id = ?1 LIMIT 1;"),
                      {id}, context.clinicalSessionId))
        return true;

    const QString raw = WorkingPath(QStringLiteral("sessions/%1").arg(id));
    const QString camera = WorkingPath(QStringLiteral("sessions/cam%1").arg(id));
    const QString face = WorkingPath(QStringLiteral("faceemotion%1.jsonl").arg(id));
    context.rawSignalPath = QFileInfo::exists(raw) ? raw : QString();
    context.rawCameraPath = QFileInfo::exists(camera) ? camera : QString();
    context.faceJsonlPath = QFileInfo::exists(face) ? face : QString();

    // The number is the session's place among the customer's sessions by id, itself included. With
    // ids 3, 8 and 12, session 12 gets 3. A failed count or a result below 1 falls back to 1.
    int number = 1;
    if (!ReadSingleInt(m_db, QStringLiteral("SELECT COUNT(*) FROM sessions WHERE userID = ?1 AND id <= ?2;"),
                       {context.legacyCustomerId, id}, number)
        || number < 2)
        number = 1;

    const QString now = NowIso();
    // The end and duration start out as NULL here and are filled in by UpdateClinicalSessionTiming
    // inside the transaction.
    if (!Exec(QStringLiteral("INSERT INTO clinical_sessions (legacy_session_id, patient_id, session_number_for_patient, "
                             "session_type, session_mode, started_at, ended_at, duration_seconds, completion_status, "
                             "raw_signal_file_path, raw_camera_file_path, app_version, hardware_firmware_version, "
                             "algorithm_bundle_version, notes, created_at, updated_at) "
                             "VALUES (?1, ?2, ?3, 'legacy_training_session', NULL, ?4, NULL, NULL, "
                             "'legacy_unclassified', ?5, ?6, NULL, NULL, 'stage4_safe_v1', "
                             "'Created by Stage 4 runtime clinical processor', ?7, ?8);"),
              {id, context.patientId, number, NullableText(context.startedAtIso), NullableText(context.rawSignalPath),
               NullableText(context.rawCameraPath), now, now}))
        return false;
    context.clinicalSessionId = LastInsertId();

    const QString confidence = context.rawCameraPath.isEmpty() ? QStringLiteral("runtime_exact_raw_only")
                                                               : QStringLiteral("runtime_exact_raw_and_camera");
    return Exec(QStringLiteral("INSERT OR IGNORE INTO legacy_session_mapping (legacy_session_id, clinical_session_id, "
                               "raw_signal_file_path, raw_camera_file_path, mapping_confidence, mapping_notes, "
                               "created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7);"),
                {id, context.clinicalSessionId, NullableText(context.rawSignalPath),
                 NullableText(context.rawCameraPath), confidence, kMappingNotes, now});
}

// Decides which signals the session has and computes its averages, all from files and the pulse
// table. The flags set here drive the labels, the scores and the comparison with the previous
// session, so this must come before them.
bool ClinicalProcessor::CollectPresenceAndMetrics(SessionContext& context)
{
    const int id = context.legacySessionId;
    if (context.rawSignalPath.isEmpty())
        context.rawSignalPath = WorkingPath(QStringLiteral("sessions/%1").arg(id));
    if (context.rawCameraPath.isEmpty())
        context.rawCameraPath = WorkingPath(QStringLiteral("sessions/cam%1").arg(id));
    if (context.faceJsonlPath.isEmpty())
        context.faceJsonlPath = WorkingPath(QStringLiteral("faceemotion%1.jsonl").arg(id));

    // A file that exists but holds no bytes counts as no recording.
    const auto nonEmpty = [](const QString& path) {
        const QFileInfo info(path);
        return info.exists() && info.size() > 0;
    };
    context.hasPpg = nonEmpty(context.rawSignalPath);
    context.hasCamera = nonEmpty(context.rawCameraPath) || nonEmpty(context.faceJsonlPath);
    context.hasEmotion = false;

    // An imported recording may hold infinite values (SQLite keeps NaN as
    // NULL); they are left out like missing ones, and a mean that still
    // overflows counts as missing.
    Sqlite::Statement stmt;
    // AVG, MIN and MAX skip NULL while COUNT(*) counts all rows, so unusable values drop out of
    // the averages but their rows still count. 9e999 is too large for a double, and SQLite reads
    // it as infinity.
    if (!stmt.prepare(m_db, QStringLiteral("SELECT COUNT(*), AVG(hr), MIN(hr), MAX(hr), AVG(rmssd_epoch), "
                                           "AVG(sdnn_epoch), AVG(lf_div_hf_prcnt_epoch) "
                                           "FROM (SELECT "
                                           "CASE WHEN hr IN (9e999, -9e999) THEN NULL ELSE hr END AS hr, "
                                           "CASE WHEN rmssd_epoch IN (9e999, -9e999) THEN NULL ELSE rmssd_epoch END AS rmssd_epoch, "
                                           "CASE WHEN sdnn_epoch IN (9e999, -9e999) THEN NULL ELSE sdnn_epoch END AS sdnn_epoch, "
                                           "CASE WHEN lf_div_hf_prcnt_epoch IN (9e999, -9e999) THEN NULL "
                                           "ELSE lf_div_hf_prcnt_epoch END AS lf_div_hf_prcnt_epoch "
                                           "FROM pulse WHERE sessionID = ?1);")))
        return false;
    stmt.bindInt(1, id);
    // Checks a group of columns together, so that one infinite result discards the whole group.
    // NULL columns pass, because the caller tests the leading average for NULL itself.
    const auto finite = [&stmt](std::initializer_list<int> columns) {
        for (const int c : columns) {
            if (!stmt.isNull(c) && !std::isfinite(stmt.columnDouble(c)))
                return false;
        }
        return true;
    };
    if (stmt.step() == Sqlite::Step::Row) {
        context.hrvRowCount = stmt.columnInt(0);
        // This flag follows the number of pulse rows, whereas HR needs a usable average. Ten rows
        // whose hr is NULL throughout give hasHrv true and hasHr false.
        context.hasHrv = context.hrvRowCount > 0;
        if (!stmt.isNull(1) && finite({1, 2, 3})) {
            context.avgHr = stmt.columnDouble(1);
            context.minHr = stmt.columnDouble(2);
            context.maxHr = stmt.columnDouble(3);
            context.hasHrStats = true;
        }
        if (!stmt.isNull(4) && finite({4, 5, 6})) {
            context.avgRmssd = stmt.columnDouble(4);
            context.avgSdnn = stmt.columnDouble(5);
            context.avgLfHf = stmt.columnDouble(6);
            context.hasHrvStats = true;
        }
    }
    context.hasHr = context.hasHrStats;
    // The same limit of 30 is written into the query of getPreviousSession; change both together.
    context.durationValid = context.durationSeconds >= 30;
    context.dataConfidence = context.hasPpg && context.hasHrv ? 0.5 : 0.25;
    return true;
}

// Success means that the statement ran, not that a row matched. The row is expected to exist, as
// EnsureClinicalSession has found or created it.
bool ClinicalProcessor::UpdateClinicalSessionTiming(const SessionContext& context)
{
    // The cast picks the QVariant constructor for qint64, since std::int64_t can be a different
    // type of the same size on some platforms.
    return Exec(QStringLiteral("UPDATE clinical_sessions SET ended_at = ?1, duration_seconds = ?2, "
                               "raw_signal_file_path = ?3, raw_camera_file_path = ?4, updated_at = ?5 "
                               "WHERE clinical_session_id = ?6;"),
                {NullableText(context.endedAtIso), qint64(context.durationSeconds), NullableText(context.rawSignalPath),
                 NullableText(context.rawCameraPath), NowIso(), context.clinicalSessionId});
}

bool ClinicalProcessor::UpsertMetricSummary(const SessionContext& context)
{
    // Without usable statistics the three values of a group are stored as NULL, so that missing
    // data cannot be mistaken for a measured 0.
    const auto hr = [&](double v) { return context.hasHrStats ? QVariant(Round6(v)) : QVariant(); };
    const auto hrv = [&](double v) { return context.hasHrvStats ? QVariant(Round6(v)) : QVariant(); };
    const QString now = NowIso();
    const QVariantList values{hr(context.avgHr),         hr(context.minHr),      hr(context.maxHr),
                              hrv(context.avgRmssd),     hrv(context.avgSdnn),   hrv(context.avgLfHf),
                              Round6(context.dataConfidence), QStringLiteral("stage4_safe_v1"), now,
                              context.clinicalSessionId};
    // As this updates the existing row, a rerun that finds no usable statistics also overwrites
    // older averages with NULL, while created_at keeps its first value.
    if (!Exec(QStringLiteral("UPDATE session_metric_summary SET avg_hr = ?1, min_hr = ?2, max_hr = ?3, "
                             "avg_rmssd = ?4, avg_sdnn = ?5, avg_lf_hf = ?6, confidence_score = ?7, "
                             "metrics_version = ?8, created_at = COALESCE(created_at, ?9) "
                             "WHERE clinical_session_id = ?10;"),
              values))
        return false;
    if (Changes() > 0)
        return true;
    return Exec(QStringLiteral("INSERT INTO session_metric_summary (avg_hr, min_hr, max_hr, avg_rmssd, avg_sdnn, "
                               "avg_lf_hf, confidence_score, metrics_version, created_at, clinical_session_id) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10);"),
                values);
}
