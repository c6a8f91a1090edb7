#pragma once

#include "clinic/screens/Editing.h"
#include "clinic/store/Store.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QDateEdit;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;
class QVBoxLayout;

namespace Clinic {

// A patient's hand-entered care records, apart from the sensor recordings:
// care goals whose every revision is kept, patient-reported observations
// each tied to the exact goal revision they were measured against, and an
// append-only ledger of permission decisions. Nothing is deleted here. The
// borrowed store checks rights, values and stale saves and writes the audit
// trail; the panel decides nothing by role. GUI thread only.
//
// Row i of the goals table shows goal i of the goals list; the tables never
// sort, so the current row indexes the list directly.
class CarePanel : public QWidget
{
public:
    CarePanel(Store& store, int patientId, QWidget* parent);
    ~CarePanel() override;

    // An editor that notices edits made after watch() and asks, in this
    // panel's words, before they are thrown away.
    class Dialog : public Screen::EditDialog
    {
    public:
        explicit Dialog(QWidget* parent);
        ~Dialog() override;

        void reject() override;
    };

    void reload();
    // The selected goal's current revision, its latest observation of that
    // very revision and the change from its baseline.
    void updateTrend();
    // An empty row creates a goal; a goal row revises it.
    void editGoal(Row goal);
    void showVersions();
    void addObservation();
    void addConsent();
    // The store's last error in a box titled "Care continuity".
    void error(QWidget* parent);

    static QTableWidget* table(const QStringList& headers);
    static void fill(QTableWidget* table, const QList<QStringList>& rows);
    static QDoubleSpinBox* numeric(double value);
    static QDateEdit* date(const QString& day);
    static QDialogButtonBox* buttons(Dialog& dialog, QVBoxLayout* layout);
    // A stored number as the panel shows it: at most 12 significant digits.
    static QString number(const QVariant& value);

private:
    Store& m_store;
    int m_patientId = 0;
    QTableWidget* m_goalsTable = nullptr;
    QTableWidget* m_observationsTable = nullptr;
    QTableWidget* m_permissionsTable = nullptr;
    QLabel* m_latestPermissions = nullptr;
    QLabel* m_trend = nullptr;
    Rows m_goals;
    Rows m_observations;
    Rows m_permissions;
};

}
