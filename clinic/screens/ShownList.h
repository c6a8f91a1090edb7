#pragma once

#include "clinic/store/Store.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <functional>

namespace Clinic {

// A long clinic list as its table shows it. Its rows are counted at once;
// a page of rows is read through the store in the list's order, and turned
// into cells, only when something first asks for a row of that page, so
// showing the first rows of a list costs the same at 20,000 recordings and
// at 500,000. A page is read from the place where a page already read
// beside it ends, or else by its distance from the nearer end of the list.
// Row i is the list's row i, so a view's row number indexes the list.
class ShownList : public QAbstractTableModel
{
public:
    // The cells one row shows, one per label.
    using Cells = std::function<QStringList(const Table& rows, qsizetype row)>;

    ShownList(Store& store, const QStringList& labels, QObject* parent);
    ~ShownList() override;

    // New rows, changed as QTableWidget::setRowCount and setItem change a
    // table: rows go or come at the end and the others change in place, so
    // the current row and the selection keep their row numbers.
    void show(const Listing& list, Cells cells);
    // The list's row as the store gave it; an empty row when out of range or
    // gone since the rows were counted.
    Row at(qsizetype row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Page
    {
        Table rows;
        QList<qsizetype> rowOf; // per row of the page: its row in rows, -1 for a gone row
        QStringList cells;      // row after row, one per label; empty texts for a gone row
    };
    const Page& page(qsizetype number) const;
    PageStart startOf(qsizetype number, qsizetype size) const;

    Store& m_store;
    QStringList m_labels;
    Listing m_list;
    qsizetype m_count = 0;
    Cells m_cells;
    mutable QHash<qsizetype, Page> m_pages; // page number: its rows, read at first use
};

}
