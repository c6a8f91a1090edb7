#include "clinic/screens/ShownList.h"

#include <algorithm>

namespace Clinic {

namespace {

// A screen holds a few dozen rows; a page a little larger than a screen keeps
// scrolling to one read per page, and column sizing (which looks at up to a
// thousand rows) to a few.
constexpr qsizetype kPageRows = 200;

}

ShownList::ShownList(const QStringList& labels, QObject* parent) : QAbstractTableModel(parent), m_labels(labels) {}

ShownList::~ShownList() = default;

void ShownList::show(const QList<qint64>& keys, Read read, Cells cells)
{
    const auto replace = [&] {
        m_keys = keys;
        m_read = std::move(read);
        m_cells = std::move(cells);
        m_pages.clear();
    };
    const int before = int(m_keys.size());
    const int after = int(keys.size());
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
    if (after > 0 && !m_labels.isEmpty())
        emit dataChanged(index(0, 0), index(after - 1, int(m_labels.size()) - 1));
}

const ShownList::Page& ShownList::page(qsizetype row) const
{
    const qsizetype number = row / kPageRows;
    auto found = m_pages.find(number);
    if (found != m_pages.end())
        return *found;
    // A failed read is kept as empty rows until the next show(), so that a
    // busy database is not asked again at every repaint.
    const qsizetype first = number * kPageRows;
    const QList<qint64> keys = m_keys.mid(first, std::min(kPageRows, m_keys.size() - first));
    Page page;
    page.rows = m_read ? m_read(keys) : Table();
    const qsizetype columns = m_labels.size();
    page.cells.reserve(keys.size() * columns);
    for (qsizetype r = 0; r < keys.size(); ++r) {
        bool gone = r >= page.rows.size();
        if (!gone) {
            gone = true;
            for (int c = 0; c < page.rows.names.size() && gone; ++c)
                gone = page.rows.text(r, c).isNull();
        }
        page.gone.append(gone);
        QStringList texts = gone || !m_cells ? QStringList() : m_cells(page.rows, r);
        texts.resize(columns);
        page.cells.append(texts);
    }
    return *m_pages.insert(number, std::move(page));
}

Row ShownList::at(qsizetype row) const
{
    if (row < 0 || row >= m_keys.size())
        return Row();
    const Page& rows = page(row);
    const qsizetype r = row % kPageRows;
    return rows.gone.at(r) ? Row() : rows.rows.at(r);
}

int ShownList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

int ShownList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant ShownList::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= m_keys.size()
        || index.column() >= m_labels.size())
        return QVariant();
    return page(index.row()).cells.at((index.row() % kPageRows) * m_labels.size() + index.column());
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
