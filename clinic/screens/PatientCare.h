#pragma once

#include "clinic/store/Store.h"

#include <QDialog>
#include <QList>

class QPlainTextEdit;
class QTableWidget;

namespace Clinic {

class PracticePanel;

// One patient's written care record: the treatment history (five texts,
// saved as numbered versions) and the meeting summaries (each with its own
// versions, a final flag and correction reasons), with the practice plan and
// diary as a further tab. The store checks rights
// and refuses stale saves; the window adds who may edit a summary (an
// administrator or its author) and asks before typed history is lost.
// The store is borrowed and must outlive the window. GUI thread only.
//
// Row i of the summaries table shows element i of the summary rows; the
// table never sorts.
class PatientCare : public QDialog
{
public:
    PatientCare(Store& store, int patientId, QWidget* parent);
    ~PatientCare() override;

    // Re-reads the history and the summaries and refills fields and table.
    void reload();
    // Asks the discard question when typed history or practice input is unsaved.
    void reject() override;
    // The modal summary editor; an empty row starts a new summary.
    void editNote(const Row& row);
    // The read-only revisions of the history (true) or of the selected summary.
    void showVersions(bool history);

private:
    void saveHistory();
    void showSummaries();

    Store& m_store;
    int m_patientId = 0;
    int m_historyVersion = 0;
    QList<QPlainTextEdit*> m_history;
    QTableWidget* m_summaries = nullptr;
    Rows m_summaryRows;
    PracticePanel* m_practice = nullptr;
};

}
