#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class ClinicalUiRepository;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The clinical patient browser over the workspace database's patients. Built
// in one of three modes: manage (select and review false), select (the
// patient of a new recording) or review (a patient and one of its recorded
// sessions). The caller runs it modally and reads the accepted ids, which stay
// -1 unless a patient was accepted. Lists only the patients the signed-in
// clinic user may see. GUI thread only.
//
// Column 0 of the patient table carries the patient id (role 256) and its
// status code (role 257); column 0 of the session table the legacy session id.
class ClinicalCustomersWindow : public QDialog
{
    Q_OBJECT
public:
    ClinicalCustomersWindow(QWidget* parent, bool selectMode, bool reviewMode);
    ~ClinicalCustomersWindow() override;

    int selectedLegacyCustomerId() const { return m_customerId; }
    QString selectedPatientDisplayName() const { return m_displayName; }
    int selectedLegacySessionId() const { return m_sessionId; }

    int selectedPatientId() const;
    QString selectedPatientStatus() const;
    int selectedSessionLegacyId() const;
    int patientRowCount() const;

    bool reloadPatients();
    void reloadSessionsForSelectedPatient();
    void updateActionStates();
    void acceptSelectedPatient();
    void openSelectedPatient(bool edit);
    void openNewPatient();
    void archiveSelectedPatient();
    void restoreSelectedPatient();

    // For programmatic use: no questions, no message boxes.
    void setSearchText(const QString& text);
    void setStatusFilter(const QString& code);
    bool archiveSelectedPatientSilently();
    bool restoreSelectedPatientSilently();

    // The accept button and Enter go through acceptSelectedPatient, so the
    // dialog is never accepted without its checks.
    void accept() override;

private:
    void warn(const QString& title, const QString& text);
    bool changeArchive(bool archive, bool ask);

    bool selectMode = false;
    bool reviewMode = false;
    std::unique_ptr<ClinicalUiRepository> m_repository;
    int m_customerId = -1;
    int m_sessionId = -1;
    QString m_displayName;

    QLineEdit* m_search = nullptr;
    QComboBox* m_status = nullptr;
    QTableWidget* m_patients = nullptr;
    QTableWidget* m_sessions = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_archive = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_accept = nullptr;
};
