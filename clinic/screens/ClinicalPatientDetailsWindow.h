#pragma once

#include "clinic/records/ClinicalRecords.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class ClinicalUiRepository;
class QJsonValue;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QWidget;

// A stored date and time as shown in the patient windows: ISO 8601 text in
// local time "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss" text as it is,
// anything else trimmed and unchanged, blank as "-".
QString DisplayDateTimeValue(const QString& text);
// Seconds as "HH:MM:SS" (hours not wrapped); a negative value as "-".
QString FormatDurationHms(int seconds);
// A stored clinical code or sentence as shown; blank as the display of "-".
QString DisplayCodeText(const QString& code);

// Helpers of the session panes and the two patient reports, shared by the
// window's sources (and visible to its tests).
// The display form of a stored text, or fallback when it is blank.
QString DisplayFallbackText(const QString& text, const QString& fallback);
// "+0.00", "+3.50", "-1.25": two decimals with an explicit plus sign.
QString FormatSignedDelta(double value);
// The bar gets the value rounded half away from zero and clamped to 0..100,
// the label the unclamped value with two decimals and the suffix.
void SetMetricBarPair(QProgressBar* bar, QLabel* label, double value, const QString& suffix);
// Rebuilds a "Metric" / "Value" table from an analysis summary JSON object.
void PopulateJsonMetricsTable(QTableWidget* table, const QString& json);
// The rows of one JSON value under path; objects recurse with " / ".
void FlattenJsonValue(const QString& path, const QJsonValue& value, QList<QPair<QString, QString>>& rows);
QString HumanizeJsonKey(const QString& path);
// Text for report HTML: entities for < > & " and "<br/>" for line feeds.
QString EscapeHtml(const QString& text);
// An escaped value, kept left to right inside right-to-left reports when it
// looks like a number, a time or a date.
QString ReportValueHtml(const QString& text);
// An HTML fragment of another part of the program reduced to plain text
// formatting (headings, paragraphs, lists, tables), so no link, image,
// style or script it may carry reaches a report.
QString SafeFragmentHtml(const QString& html);
// Prints html to a PDF beside target and replaces target only with a
// complete PDF; allowed is asked before, after printing and before the
// commit. True only when target now holds the new report.
bool WriteAuthorizedPdf(const QString& target, const QString& html, const std::function<bool()>& allowed);

// One clinical patient's master data (shown, edited or created) and the
// patient's recorded sessions. Opened modally by the patient browser and the
// clinic window; patient id -1 creates a new patient. Before each reload the
// sessions that post-session processing has not finished are processed on a
// worker thread behind a busy dialog. While open, the signed-in user's access
// to the patient is checked every 500 ms; the window closes, dropping unsaved
// edits, once it is gone. GUI thread only.
class ClinicalPatientDetailsWindow : public QDialog
{
    Q_OBJECT
public:
    enum EditorMode { View = 0, Edit = 1, Create = 2 };

    static constexpr int kAccessWatchMs = 500;

    ClinicalPatientDetailsWindow(int patientId, bool edit, QWidget* parent);
    ~ClinicalPatientDetailsWindow() override;

    bool reloadData();
    void applyMode(EditorMode mode);
    void enterEditMode();
    // Brings the tab with the patient's progress summary and report to the front.
    void showProgressSummary();
    void cancelEditing();
    bool savePatientEdits();
    bool validateEditableFields(QString& message) const;
    ClinicalPatientRecord collectEditedRecord() const;
    void showSaveResult(bool ok, const QString& text);
    bool confirmDiscardChanges();
    void markDirty();

    QString displayNameValue() const;
    QString mobilePhoneValue() const;
    int currentPatientId() const { return patientId; }
    bool isDirty() const { return dirty; }
    EditorMode currentMode() const { return mode; }
    int sessionHistoryRowCount() const;
    int recommendationRowCount() const;
    int ruleFiringRowCount() const;
    void setDisplayNameText(const QString& text);
    void setMobilePhoneText(const QString& text);
    void setEmailText(const QString& text);

    // Session intelligence report of the selected session.
    bool canExportSelectedSession() const;
    QString buildSessionIntelligenceReportHtml() const;
    bool saveSessionIntelligencePdf(const QString& path);
    void exportSessionIntelligencePdf();
    void printSessionIntelligenceReport();
    // All sessions progress report of the patient.
    void showProgressReport();
    QString buildProgressReportHtml();
    bool saveProgressReportPdf(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void connectDirtyTracking();
    void resetCreateRecord();
    void populatePatientFields();
    void populateNameFields();
    void populateProgressFields();
    void populateSessionHistory();
    void runCatchUp();
    void watchAccess();
    void openPatientCare();
    // The selected session's details; the other panes show their empty state.
    void handleSessionSelectionChanged();
    void populateSessionDetails(const ClinicalSessionHistoryItem* item);
    void populateSessionIntelligence(const ClinicalSessionHistoryItem* item);
    void populateRecommendations(int clinicalSessionId);
    void populateRules(int clinicalSessionId);
    QList<QWidget*> editableFields() const;

    int patientId = -1;
    bool startInEdit = false;
    bool dirty = false;
    bool populating = false;
    bool catchingUp = false;
    // Set on closing: the catch-up stops before its next session.
    std::shared_ptr<std::atomic<bool>> closing = std::make_shared<std::atomic<bool>>(false);
    EditorMode mode = View;
    std::unique_ptr<ClinicalUiRepository> repository;
    ClinicalPatientRecord record;
    QList<ClinicalSessionHistoryItem> sessionHistory;
    // The shown intelligence came from a failed read, not from the database.
    bool intelligenceReadFailed = false;
    QTimer* accessWatch = nullptr;

    QTabWidget* tabs = nullptr;
    QWidget* patientTab = nullptr;
    QWidget* historyTab = nullptr;
    QWidget* intelligenceTab = nullptr;
    QWidget* intelligenceContent = nullptr;
    QWidget* recommendationsTab = nullptr;
    QWidget* rulesTab = nullptr;
    QWidget* progressTab = nullptr;

    QLineEdit* patientIdEdit = nullptr;
    QLineEdit* legacyCustomerIdEdit = nullptr;
    QLineEdit* recordVersionEdit = nullptr;
    QLineEdit* updatedAtEdit = nullptr;
    QComboBox* statusCombo = nullptr;
    QLineEdit* firstNameEdit = nullptr;
    QLineEdit* lastNameEdit = nullptr;
    QLineEdit* displayNameEdit = nullptr;
    QLineEdit* dateOfBirthEdit = nullptr;
    QLineEdit* mobilePhoneEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QLineEdit* primaryLanguageEdit = nullptr;
    QComboBox* consentCombo = nullptr;
    QPlainTextEdit* complaintEdit = nullptr;
    QPlainTextEdit* goalEdit = nullptr;
    QPlainTextEdit* contraindicationsEdit = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;

    QLabel* totalSessionsValue = nullptr;
    QLabel* lastSessionDateValue = nullptr;
    QLabel* overallProgressValue = nullptr;
    QLabel* hrvTrendValue = nullptr;
    QLabel* gsrTrendValue = nullptr;
    QLabel* adherenceTrendValue = nullptr;
    QLabel* lastRecomputedValue = nullptr;

    QLabel* sessionDetailsHeader = nullptr;
    QList<QLabel*> sessionDetailValues;          // nine
    QLabel* intelligenceHeader = nullptr;
    QList<QLabel*> intelligenceValues;           // fifteen
    QPushButton* exportPdfButton = nullptr;
    QPushButton* printButton = nullptr;
    QTableWidget* structuredValuesTable = nullptr;
    QPlainTextEdit* summaryShortEdit = nullptr;
    QPlainTextEdit* recommendationShortEdit = nullptr;
    QPlainTextEdit* summaryDetailedEdit = nullptr;
    QPlainTextEdit* recommendationDetailedEdit = nullptr;
    QList<QProgressBar*> metricBars;             // nine
    QList<QLabel*> metricValues;                 // nine
    QLabel* recommendationsHeader = nullptr;
    QLabel* rulesHeader = nullptr;
    QTableWidget* historyTable = nullptr;
    QTableWidget* recommendationsTable = nullptr;
    QTableWidget* rulesTable = nullptr;
};
