#pragma once

#include <QDialog>
#include <QString>

class DetectorLog;
class QListWidget;

// The patient browser the main window opens to pick the patient of a new
// recording, or to look through the patients. Patients are the session
// database's customers.
class ClinicalCustomersWindow : public QDialog
{
    Q_OBJECT
public:
    ClinicalCustomersWindow(DetectorLog& database, QWidget* parent, bool pickPatient, bool pickSession);

    // -1 until a patient was accepted.
    int selectedLegacyCustomerId() const { return m_customerId; }
    // -1 until a session was accepted (pick-session mode only).
    int selectedLegacySessionId() const { return m_sessionId; }
    // The accepted patient's trimmed name; "Patient <id>" when it is empty.
    QString selectedPatientDisplayName() const { return m_displayName; }

    void accept() override;

private:
    void fillSessions();

    DetectorLog& m_database;
    QListWidget* m_list = nullptr;
    QListWidget* m_sessions = nullptr;
    bool m_pickSession = false;
    int m_sessionId = -1;
    bool m_pickPatient = false;
    int m_customerId = -1;
    QString m_displayName;
};
