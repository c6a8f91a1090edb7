#pragma once

#include "clinic/store/Store.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <functional>

namespace Clinic {

// A long clinic list as its table shows it. The keys of every row come at
// once; the texts of a page of rows are read through the store and turned
// into cells only when something first asks for a row of that page, so a
// list of 20,000 recordings costs its key read and the rows on the screen.
// Row i is the row of key i, so a view's row number indexes the list.
class ShownList : public QAbstractTableModel
{
public:
    // The texts of some rows, one row per key in the keys' order, a gone row
    // all null texts (the store's ...Of reads).
    using Read = std::function<Table(const QList<qint64>& keys)>;
    // The cells one row shows, one per label.
    using Cells = std::function<QStringList(const Table& rows, qsizetype row)>;

    ShownList(const QStringList& labels, QObject* parent);
    ~ShownList() override;

    // New rows, changed as QTableWidget::setRowCount and setItem change a
    // table: rows go or come at the end and the others change in place, so
    // the current row and the selection keep their row numbers.
    void show(const QList<qint64>& keys, Read read, Cells cells);
    // The list's row as the store gave it; an empty row when out of range or
    // gone since the keys were read.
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
        QStringList cells; // row after row, one per label; empty texts for a gone row
        QList<bool> gone;
    };
    const Page& page(qsizetype row) const;

    QStringList m_labels;
    QList<qint64> m_keys;
    Read m_read;
    Cells m_cells;
    mutable QHash<qsizetype, Page> m_pages; // page number: its rows, read at first use
};

}
