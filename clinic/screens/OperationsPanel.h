#pragma once

#include "clinic/screens/Editing.h"
#include "clinic/store/Store.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QDateTime;
class QDateEdit;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace Clinic {

// The clinic's desk for work around the appointments: follow-up tasks, the
// waiting list and weekly appointment series. It records this work and sends
// nothing to anybody. The store decides what the user sees and may save.
// The store is borrowed from the clinic window. GUI thread only.
//
// Unlike the clinic window's tables these sort by their headers, so every row
// carries its own store row in its first cell (Qt::UserRole): an edit opens
// the record the user clicked, whatever the order.
class OperationsPanel : public QDialog
{
public:
    OperationsPanel(Store& store, QWidget* parent);
    ~OperationsPanel() override;

    // An editor dialog that notices edits made after watch() and asks, in
    // this panel's words, before they are thrown away.
    class DraftDialog : public Screen::EditDialog
    {
    public:
        explicit DraftDialog(QWidget* parent);
        ~DraftDialog() override;

        void reject() override;
    };

    QTableWidget* page(const QString& title, const QString& newText, std::function<void()> create,
                       std::function<void(Row)> edit);
    void reload();
    void fill(QTableWidget* table, const Rows& rows, bool tasks);
    QString statusLabel(const QString& code) const;
    void editTask(const Row& row);
    void editWaiting(const Row& row);
    void editSeries();
    QComboBox* patients(const Row& row);
    QComboBox* providers(QComboBox* patient, const Row& row);
    QDateEdit* day(const QString& text);
    QComboBox* codes(const QStringList& codes, const QString& current);
    void finishEditor(DraftDialog& dialog, QVBoxLayout* layout, std::function<bool()> save);
    void message();

    // The local clock time of the editor as the store takes it: seconds
    // dropped, no zone.
    static QString localStart(const QDateTime& chosen);

private:
    Store& m_store;
    QTabWidget* m_tabs = nullptr;
    QTableWidget* m_tasks = nullptr;
    QTableWidget* m_waiting = nullptr;
};

}
