#pragma once

#include "clinic/records/ClinicalRecords.h"
#include "common/Sqlite.h"

#include <QHash>
#include <QList>
#include <QString>

struct sqlite3_stmt;

// The data access of the clinical patient screens over the workspace
// database: patients, their first clinic assignment, the legacy customer
// link, audit rows, and the session results that post-session processing
// stores. Every value is bound as a parameter; nothing throws. A false result
// or an unexpectedly empty list leaves a translated reason in lastError(),
// including a refused right and a read that could not finish (the screens
// read while post-session processing writes the same file, so a statement
// waits up to kBusyTimeoutMs for its lock and then fails; a list never ends
// early without saying so). The log clinical_ui.log holds ids and messages,
// never patient data. One repository per window, GUI thread only.
class ClinicalUiRepository
{
public:
    static constexpr int kBusyTimeoutMs = 5000;

    // Opens an existing database read-write; a missing file is not created.
    explicit ClinicalUiRepository(const QString& databasePath);
    ~ClinicalUiRepository();
    ClinicalUiRepository(const ClinicalUiRepository&) = delete;
    ClinicalUiRepository& operator=(const ClinicalUiRepository&) = delete;

    bool isOpen() const;
    QString lastError() const;
    void setError(const QString& text);
    // Whether a read failed in the database (not a refusal, not a missing
    // row) since the last clearReadError(): a report built from such reads
    // would be silently incomplete.
    bool hadReadError() const { return read_error; }
    void clearReadError() { read_error = false; }
    // Prepares sql into *statement; the caller steps and finalizes it.
    bool prepare(const QString& sql, sqlite3_stmt** statement);
    void detectSchemaCapabilities();
    bool hasArchivedAt() const { return has_archived_at; }
    // One time-stamped line in clinical_ui.log in the working folder; a line
    // that cannot be written is dropped.
    static void logMessage(const QString& message);

    // search: matched anywhere in the names, e-mail and phone; status: "all",
    // "active" (everything not archived) or "archived". Ordered by the name
    // shown, without regard to case, then id. Only the patients the signed-in user
    // may see.
    QList<ClinicalPatientListItem> loadPatients(const QString& search, const QString& status);
    bool loadPatient(int patientId, ClinicalPatientRecord& record);

    // Writes. Each returns the change summary the caller passes to
    // insertAuditLog once the write succeeded.
    bool createPatient(ClinicalPatientRecord& record, QString& summary);
    bool updatePatient(const ClinicalPatientRecord& loaded, const ClinicalPatientRecord& edited, QString& summary);
    // Gives the patient a legacy customer so a recording can be made for it;
    // a patient that has one keeps it.
    bool ensureLegacyCustomerLink(ClinicalPatientRecord& record);
    bool archivePatient(int patientId, QString& summary);
    bool restorePatient(int patientId, QString& summary);
    bool insertAuditLog(int patientId, const QString& action, const QString& summary, const QString& sourceModule);

    // Session reads.
    QList<ClinicalSessionHistoryItem> loadSessionHistory(int patientId);
    bool loadSessionIntelligence(int legacySessionId, ClinicalSessionIntelligenceRecord& record);
    // The records of many sessions in one read, with the signed-in account
    // read once: a session the one-by-one read would refuse or not find is
    // missing from records. False when the read failed or was refused.
    bool loadSessionIntelligence(const QList<int>& legacySessionIds, QHash<int, ClinicalSessionIntelligenceRecord>& records);
    QList<ClinicalRecommendationItem> loadRecommendations(int clinicalSessionId);
    QList<ClinicalRuleFiringItem> loadRuleFirings(int clinicalSessionId);

private:
    bool refuse();
    void readFailed();

    Sqlite::Connection db;
    QString databasePath;
    QString lastErrorText;
    bool has_archived_at = false;
    bool read_error = false;
};
