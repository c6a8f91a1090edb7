#pragma once

#include "clinic/store/Store.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

namespace Clinic {

// A patient's home-practice plan and the diary staff enter from what the
// patient reports. A plan is never changed in place: each save appends a
// revision, and each diary entry names the revision it was practised under.
// Everything goes through the borrowed store, which checks rights, limits and
// stale revisions. GUI thread only.
//
// The diary table keeps the store's order (newest day first) and never sorts.
class PracticePanel : public QWidget
{
public:
    PracticePanel(Store& store, int patientId, QWidget* parent);
    ~PracticePanel() override;

    // A rating box: -1..10, where -1 shows "Not reported".
    static QSpinBox* rating();

    void reloadPlan();
    void reloadEntries();
    // A warning titled "Practice report": text, or the store's last error when text is empty.
    void showError(const QString& text);
    // The practice report; every stored value and sentence in it is escaped.
    QString reportHtml();
    // Writes the report to path as a PDF. The target holds either its old
    // content or the complete new report; access to the patient is checked
    // again just before the file is replaced.
    bool savePdf(const QString& path);

    int planVersion = 0;
    // Read by the patient-care window to decide whether to ask before closing.
    bool planEdited = false;
    bool entryEdited = false;

private:
    void savePlan();
    void addEntry();
    void showReport();

    Store& m_store;
    int m_patientId = 0;
    QLineEdit* m_goal = nullptr;
    QPlainTextEdit* m_instructions = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QSpinBox* m_planMinutes = nullptr;
    QSpinBox* m_planDays = nullptr;
    QSpinBox* m_entryMinutes = nullptr;
    QSpinBox* m_before = nullptr;
    QSpinBox* m_after = nullptr;
    QDateEdit* m_date = nullptr;
    QComboBox* m_planChoice = nullptr;
    QLabel* m_planLabel = nullptr;
    QLabel* m_status = nullptr;
    QTableWidget* m_entries = nullptr;
};

}
