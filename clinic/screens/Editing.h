#pragma once

#include "clinic/store/Store.h"

#include <QDialog>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QTableView;
class QTableWidget;
class QVBoxLayout;
class QDialogButtonBox;

// Pieces the clinic's record windows share: the store's error box, the
// discard question, the never-sorted tables and the editing dialog that asks
// before typed changes are thrown away. Texts are those of the clinic window.
namespace Clinic::Screen {

QString value(const Row& row, const char* key);
// A stored name or text as shown: a direction override or control character
// in it cannot reorder what stands around it.
QString shown(const QString& text);
// Lays widget out in the interface language's direction and hands that
// direction to the display of stored clinical texts.
void applyDirection(QWidget* widget);
// The store's last error, as it is, in a box titled "Clinic".
void error(Store& store, QWidget* parent);
// True only when the user chose to discard the unsaved changes.
bool discard(QWidget* parent);
// The row's "content" as a JSON object; empty when it is missing or not an object.
QJsonObject object(const Row& row);
// A stored UTC time in local time, "yyyy-MM-dd HH:mm"; other text unchanged.
QString date(const QVariant& value);
// date() for the many times of one list: the local offset is looked up once
// per UTC day, as no zone changes its offset twice within one day.
class Dates
{
public:
    QString operator()(const QString& text);

private:
    QHash<qint64, int> m_offsets; // UTC day: its seconds east of UTC, or a mark for a day that changes
};
// Stored text never goes through a rich-text engine: labels are plain, and
// tooltips carry the text already converted.
QLabel* plainLabel(QWidget* parent, const QString& objectName);
QString plainTip(const QString& text);
// A stored name or text within a bounded width: a longer one ends in an
// ellipsis, and the caller shows the whole of it as a tooltip.
QString cut(const QString& text);
// A box listing stored names or texts keeps a sensible width however long one
// is (a name may hold 32,767 characters): long items are cut and carry the
// whole text as their tooltip, as does the box for its current item.
void boundNames(QComboBox* box);
QTableWidget* table(QWidget* parent, const QStringList& labels);
// A table of the same look over a model that gives its own labels.
QTableView* table(QWidget* parent, QAbstractItemModel* model);
void fill(QTableWidget* table, const QList<QStringList>& rows);
// The same with the texts row after row, columnCount() of them per row.
void fill(QTableWidget* table, const QStringList& cells);

// Notices every change the user makes after the dialog was filled, and asks
// before such changes are thrown away.
class EditDialog : public QDialog
{
public:
    explicit EditDialog(QWidget* parent);
    ~EditDialog() override;

    bool edited = false;

    void watch();
    void reject() override;
};

}
