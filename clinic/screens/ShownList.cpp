/*
 * Feeds a table view from a listing that may be very long, reading it in pages of up to 200 rows.
 * show() counts the listing, remembers it and drops the pages of the previous one. From then on
 * data() and at() ask page() for the page that holds a row; page() reads it on first use and keeps
 * both the raw rows and the finished texts until the next show(). startOf() decides from which
 * end, and from which neighbouring page, that read begins.
 */
#include "clinic/screens/ShownList.h"

#include <algorithm>

namespace Clinic {

namespace {

// A screen holds a few dozen rows; a page a little larger than a screen keeps
// scrolling to one read per page, and column sizing (which looks at up to a
// thousand rows) to a few.
constexpr qsizetype kPageRows = 200;

}

ShownList::ShownList(Store& store, const QStringList& labels, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_labels(labels)
{
}

ShownList::~ShownList() = default;

// The new list, count and cell function must be swapped in between the begin and end calls,
// because views ask for the row count as soon as those calls report a change. Going from 500 rows
// to 300 removes rows 300 to 499; a negative count is taken as 0.
void ShownList::show(const Listing& list, Cells cells)
{
    const qsizetype counted = m_store.count(list);
    const auto replace = [&] {
        m_list = list;
        m_count = std::max<qsizetype>(counted, 0);
        m_cells = std::move(cells);
        m_pages.clear();
    };
    const int before = int(m_count);
    const int after = int(std::max<qsizetype>(counted, 0));
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        replace();
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        replace();
        endInsertRows();
    } else {
        replace();
    }
    // The rows that stayed may now show other records, so the views are told to repaint them all.
    if (after > 0 && !m_labels.isEmpty())
        emit dataChanged(index(0, 0), index(after - 1, int(m_labels.size()) - 1));
}

PageStart ShownList::startOf(qsizetype number, qsizetype size) const
{
    PageStart start;
    const auto before = m_pages.constFind(number - 1);
    if (before != m_pages.cend() && !before->rowOf.isEmpty() && before->rowOf.last() >= 0) {
        start.place = m_list.place(before->rows, before->rowOf.last());
        return start;
    }
    const auto after = m_pages.constFind(number + 1);
    if (after != m_pages.cend() && !after->rowOf.isEmpty() && after->rowOf.first() >= 0) {
        start.place = m_list.place(after->rows, after->rowOf.first());
        start.backwards = true;
        return start;
    }
    // With 1000 rows, page 1 starts 200 rows from the front and 600 from the end, so it skips 200
    // forwards; page 4 ends at the last row, so it is read backwards with nothing skipped.
    const qsizetype first = number * kPageRows;
    const qsizetype fromEnd = m_count - first - size;
    start.backwards = fromEnd < first;
    start.skip = start.backwards ? fromEnd : first;
    return start;
}

const ShownList::Page& ShownList::page(qsizetype number) const
{
    auto found = m_pages.find(number);
    if (found != m_pages.end())
        return *found;
    // A failed read is kept as gone rows until the next show(), so that a
    // busy database is not asked again at every repaint. Rows gone since the
    // count leave gone rows on the far side of the page from its start.
    const qsizetype size = std::min(kPageRows, m_count - number * kPageRows);
    const PageStart start = startOf(number, size);
    Page page;
    page.rows = m_store.page(m_list, start, size);
    const qsizetype read = std::min(page.rows.size(), size);
    // A backwards read is anchored at the page's end: if 197 of 200 rows come back, the first
    // three slots are the gone ones.
    const qsizetype offset = start.backwards ? size - read : 0;
    const qsizetype columns = m_labels.size();
    page.cells.reserve(size * columns);
    for (qsizetype r = 0; r < size; ++r) {
        const qsizetype at = r - offset;
        const bool gone = at < 0 || at >= read;
        page.rowOf.append(gone ? -1 : at);
        QStringList texts = gone || !m_cells ? QStringList() : m_cells(page.rows, at);
        texts.resize(columns);
        page.cells.append(texts);
    }
    return *m_pages.insert(number, std::move(page));
}

Row ShownList::at(qsizetype row) const
{
    if (row < 0 || row >= m_count)
        return Row();
    const Page& rows = page(row / kPageRows);
    const qsizetype at = rows.rowOf.at(row % kPageRows);
    return at < 0 ? Row() : rows.rows.at(at);
}

int ShownList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_count);
}

int ShownList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant ShownList::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= m_count
        || index.column() >= m_labels.size())
        return QVariant();
    // Cells lie row after row: with six columns, row 450 and column 2 is text 50 * 6 + 2 = 302 of
    // page 2.
    return page(index.row() / kPageRows).cells.at((index.row() % kPageRows) * m_labels.size() + index.column());
}

QVariant ShownList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_labels.size())
        return m_labels.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ShownList::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}
