#pragma once

#include "clinic/store/Store.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QTextBrowser;

namespace Clinic {

// The clinic's read-only overview: the work-load counts, the meeting
// summaries still in draft, a patient's care summary report (previewed, and
// exported as PDF or HTML) and, for administrators, the recent audit trail.
// It writes nothing to the database; the borrowed store applies the user's
// scope to every read. GUI thread only.
//
// Row i of the draft table shows element i of the draft rows; the table
// never sorts.
class ReviewPanel : public QDialog
{
public:
    ReviewPanel(Store& store, QWidget* parent);
    ~ReviewPanel() override;

    // Called with a draft's patient id by "Open selected patient"; runs the
    // patient-care window and returns when it has closed.
    std::function<void(int)> onOpenPatient;

    void reload();
    void refreshReport();
    // The chosen patient's care summary, read afresh from the store, every
    // stored value and sentence escaped; empty when there is none.
    QString reportHtml();
    // Both exports rebuild the report and check the user's access to the
    // patient again right before the file is replaced; the target holds
    // either its old content or the whole new report.
    bool savePdf(const QString& path);
    bool saveHtml(const QString& path);
    void warn(const QString& text);

    static QTableWidget* table(const QList<QString>& labels, QWidget* parent);
    // The text between LEFT-TO-RIGHT ISOLATE and POP DIRECTIONAL ISOLATE, so
    // a date keeps its order inside right-to-left text.
    static QString isolatedDate(const QString& text);
    static QString actionLabel(const QString& code);

private:
    // The patient's stored name as the care summary names the patient.
    static QString patientName(const Row& summary);
    // What the export dialogs offer: the patient's name and the time, as
    // the other exports name their files.
    QString proposedFileName(bool pdf);
    void exportReport(bool pdf);
    // The chosen patient, or 0.
    int patientId() const;
    // Access at the moment of writing; a refusal also clears the preview.
    bool stillAllowed(int patientId);

    Store& m_store;
    QLabel* m_metrics = nullptr;
    QTableWidget* m_drafts = nullptr;
    QTableWidget* m_audit = nullptr;
    QComboBox* m_patient = nullptr;
    QCheckBox* m_history = nullptr;
    QCheckBox* m_summaries = nullptr;
    QTextBrowser* m_preview = nullptr;
    Rows m_draftRows;
};

}
