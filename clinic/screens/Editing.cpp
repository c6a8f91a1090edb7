/*
 * Turns stored rows and UTC times into display text, builds read-only tables, bounds long names in
 * combo boxes and gives dialogs a prompt before edits are dropped. Dates tries the strict parser
 * stampedUtc and an offset kept per UTC day, and falls back to date(), which reads through
 * parseUtc. Both table() overloads share one look, and both fill() overloads go through setItems.
 * A dialog built on EditDialog calls watch() once its fields exist and hold their starting values,
 * since later changes set the flag that makes reject() ask.
 */
#include "clinic/screens/Editing.h"

#include "clinic/records/ClinicalText.h"
#include "recording/DetectorLog.h"

#include "ui/LanguageManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>
#include <limits>

namespace Clinic::Screen {

namespace {

// Marks a cached day that has no single offset in whole seconds. No real zone offset comes near
// this value, so the two can't be confused.
constexpr int kChanging = std::numeric_limits<int>::min();

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses and
// the source text is shown.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicWorkspace", text);
}

// Stored times are UTC; "yyyy-MM-dd HH:mm:ss" without a zone counts as UTC too.
QDateTime parseUtc(QString text)
{
    // "2024-03-05 07:08:09" becomes "2024-03-05T07:08:09Z". Without the Z, Qt would take the time
    // as local.
    if (text.size() == 19 && text.at(10) == QLatin1Char(' ')) {
        text[10] = QLatin1Char('T');
        text += QLatin1Char('Z');
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

// The instant of a stored time in one of the two forms the store writes,
// "yyyy-MM-ddTHH:mm:ssZ" and "yyyy-MM-dd HH:mm:ss", read as parseUtc reads
// it; kNoTime for anything else, which parseUtc then reads itself.
constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

qint64 stampedUtc(const QString& text)
{
    const qsizetype size = text.size();
    // This test comes first because it makes the fixed indexes below valid.
    if (size != 19 && !(size == 20 && text.at(19) == QLatin1Char('Z')))
        return kNoTime;
    // Each length has its own separator: 19 characters need a space, 20 need a T.
    // "2024-03-05T07:08:09" without a zone is therefore refused here and left to parseUtc.
    if (text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-')
        || text.at(10) != (size == 19 ? QLatin1Char(' ') : QLatin1Char('T')) || text.at(13) != QLatin1Char(':')
        || text.at(16) != QLatin1Char(':'))
        return kNoTime;
    // Reads ASCII digits only and gives -1 for anything else, which the range test below turns
    // into kNoTime.
    const auto number = [&text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // Month and day are only tested for bad digits here; QDate::isValid then refuses a 13th month
    // or a 30 February.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return kNoTime;
    const QDate date(year, month, day);
    if (!date.isValid())
        return kNoTime;
    return QDateTime(date, QTime(hour, minute, second), Qt::UTC).toMSecsSinceEpoch();
}

// One new item per cell, as setItem makes it. Each setItem tells the view of
// its one cell, which costs more than the item; held back, the view hears
// once of every cell. A sorting table moves rows as items arrive, so it
// hears of each.
template <typename Cell>
void setItems(QTableWidget* table, int rowCount, const Cell& cell)
{
    // Done before signals are held, so the view still hears of rows added or removed. Rows that
    // remain keep their old items wherever cell returns null.
    table->setRowCount(rowCount);
    const int columns = table->columnCount();
    QAbstractItemModel* model = table->model();
    // If the caller has already blocked the model, it stays blocked: this function only lifts a
    // block it set itself.
    const bool hold = !table->isSortingEnabled() && !model->signalsBlocked();
    if (hold)
        model->blockSignals(true);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < columns; ++c)
            if (const QString* text = cell(r, c))
                table->setItem(r, c, new QTableWidgetItem(*text));
    if (hold) {
        model->blockSignals(false);
        // An empty table has no last cell to name, so nothing is announced for it.
        if (rowCount > 0 && columns > 0)
            emit model->dataChanged(model->index(0, 0), model->index(rowCount - 1, columns - 1));
    }
}

}

QString value(const Row& row, const char* key)
{
    return row.value(QLatin1String(key)).toString();
}

QString shown(const QString& text)
{
    // Most names hold nothing to replace and come back as they are; the
    // round trip through code points is kept for every text it could change.
    const auto plain = [](const QChar c) {
        // Has to refuse every character VisibleText may replace: controls, direction marks,
        // surrogates and everything from U+FEFF up. If VisibleText learns to replace another
        // character, exclude it here too, or texts holding it come back unchanged.
        const char16_t u = c.unicode();
        return u >= 0x20 && !(u >= 0x7f && u <= 0x9f) && u != 0x061c && u != 0x200e && u != 0x200f
               && !(u >= 0x202a && u <= 0x202e) && !(u >= 0x2066 && u <= 0x2069) && (u < 0xd800 || (u >= 0xe000 && u < 0xfeff));
    };
    if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), plain))
        return text;
    return QString::fromStdWString(VisibleText(text.toStdWString()));
}

void applyDirection(QWidget* widget)
{
    // Without a language manager the widget keeps the direction it has. The second setter isn't
    // given the widget, so it reaches beyond this one window.
    if (LanguageManager* languages = LanguageManager::instance()) {
        widget->setLayoutDirection(languages->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        ClinicalText::setRightToLeft(languages->isRightToLeft());
    }
}

void error(Store& store, QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Clinic")), store.error, QMessageBox::Ok,
                    parent);
    // Keeps markup in the error text as literal characters; the default format would guess and
    // might render it.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool discard(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Unsaved changes")),
                    Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Discard the changes made in this window?")),
                    QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Enter keeps the edits, and so does Escape, which counts as Cancel. Only a press of Discard
    // returns true.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

QJsonObject object(const Row& row)
{
    const QJsonDocument document = QJsonDocument::fromJson(value(row, "content").toUtf8());
    // Malformed JSON, empty content and a top-level array all give an empty object, so callers
    // can't tell them from a stored empty one.
    return document.isObject() ? document.object() : QJsonObject();
}

QString date(const QVariant& value)
{
    const QString text = value.toString();
    const QDateTime time = parseUtc(text);
    // Seconds are cut, not rounded: 14:30:59 shows as 14:30. Text that can't be read as a time is
    // shown as stored.
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : text;
}

QString Dates::operator()(const QString& text)
{
    // Each local conversion asks the C library for the zone again; the
    // offset of a UTC day is taken from its first and last millisecond, and
    // a day whose offset changes is converted time by time.
    constexpr qint64 kDay = 86400000;
    const qint64 at = stampedUtc(text);
    if (at == kNoTime)
        return date(text);
    // Within the C library's own range only: outside it the local time is not its offset.
    if (at < 0 || at >= qint64(std::numeric_limits<qint32>::max()) * 1000)
        return date(text);
    // The instant isn't negative here, so the division rounds down to the start of its UTC day.
    const qint64 day = at / kDay;
    auto offset = m_offsets.constFind(day);
    if (offset == m_offsets.cend()) {
        // The local clock read as UTC, less the instant: the offset, without
        // a conversion back from local time.
        const auto offsetAt = [](qint64 instant) {
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(instant, Qt::LocalTime);
            return QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch() - instant;
        };
        const qint64 first = offsetAt(day * kDay);
        const qint64 last = offsetAt(day * kDay + kDay - 1);
        // At a steady UTC+2 both ends give 7200000 ms, stored as 7200. When clocks go from UTC+1
        // to UTC+2 that day, the ends give 3600000 and 7200000, so the day is stored as kChanging.
        offset = m_offsets.insert(day, first == last && first % 1000 == 0 ? int(first / 1000) : kChanging);
    }
    if (*offset == kChanging)
        return date(text);
    // The shifted instant is read as UTC, so its fields are the local clock without asking for the
    // zone. 2024-03-05 23:30Z with offset 7200 gives 2024-03-06 01:30.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(at + qint64(*offset) * 1000, Qt::UTC);
    const QDate d = local.date();
    const QTime t = local.time();
    if (d.year() < 1000 || d.year() > 9999)
        return date(text);
    // "yyyy-MM-dd HH:mm"
    QString out(16, Qt::Uninitialized);
    QChar* p = out.data();
    // Fills from the right, padding with zeros, then moves p past the field: 7 with count 2 writes
    // "07".
    const auto digits = [&p](int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            p[i] = QLatin1Char(char('0' + value % 10));
        p += count;
    };
    digits(d.year(), 4);
    *p++ = QLatin1Char('-');
    digits(d.month(), 2);
    *p++ = QLatin1Char('-');
    digits(d.day(), 2);
    *p++ = QLatin1Char(' ');
    digits(t.hour(), 2);
    *p++ = QLatin1Char(':');
    digits(t.minute(), 2);
    return out;
}

QLabel* plainLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString plainTip(const QString& text)
{
    // Escaped and wrapped as rich text, so long tips break into lines and markup stays literal.
    // Empty stays empty, as the conversion would otherwise return tags and no longer count as no
    // tip.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

namespace {
constexpr qsizetype kCutLength = 64;
constexpr int kBoxCharacters = 32;
}

QString cut(const QString& text)
{
    if (text.size() <= kCutLength)
        return text;
    // Leaves room for the ellipsis: 63 characters plus one make 64, or 63 in all when a surrogate
    // pair is dropped. The result is never long enough to be cut again.
    qsizetype keep = kCutLength - 1;
    // Never half a surrogate pair.
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

// Long items are replaced by their cut form in the box itself, with the full name kept only in the
// tooltip role, so code must not read the name back from the item text. Later insertions are
// followed on the model the box has now; a model set afterwards isn't.
void boundNames(QComboBox* box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kBoxCharacters);
    const auto bound = [box](int first, int last) {
        for (int i = first; i <= last; ++i) {
            const QString text = box->itemText(i);
            if (text.size() <= kCutLength)
                continue;
            box->setItemData(i, plainTip(text), Qt::ToolTipRole);
            box->setItemText(i, cut(text));
        }
    };
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box,
                     [bound](const QModelIndex&, int first, int last) { bound(first, last); });
    bound(0, box->count() - 1);
    // An item without a tooltip, or no current item, clears the box's own tip, so the previous
    // name doesn't linger.
    const auto tip = [box] { box->setToolTip(box->itemData(box->currentIndex(), Qt::ToolTipRole).toString()); };
    QObject::connect(box, &QComboBox::currentIndexChanged, box, tip);
    tip();
}

namespace {

void tableLook(QTableView* table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    // setItems relies on this: with sorting on, it can't hold back the signals and rows would move
    // while being filled.
    table->setSortingEnabled(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
}

}

QTableWidget* table(QWidget* parent, const QStringList& labels)
{
    auto* table = new QTableWidget(0, int(labels.size()), parent);
    table->setHorizontalHeaderLabels(labels);
    tableLook(table);
    return table;
}

QTableView* table(QWidget* parent, QAbstractItemModel* model)
{
    auto* table = new QTableView(parent);
    table->setModel(model);
    tableLook(table);
    return table;
}

void fill(QTableWidget* table, const QList<QStringList>& rows)
{
    // A row shorter than the table leaves its remaining cells untouched, and values beyond the
    // last column are ignored.
    setItems(table, int(rows.size()), [&rows](int r, int c) { return c < rows[r].size() ? &rows[r][c] : nullptr; });
}

void fill(QTableWidget* table, const QStringList& cells)
{
    const int columns = table->columnCount();
    // Cells come row after row in one list. Seven cells in three columns make two rows and the
    // seventh is dropped; a table without columns gets no rows.
    const int count = columns > 0 ? int(cells.size() / columns) : 0;
    setItems(table, count, [&cells, columns](int r, int c) { return &cells[qsizetype(r) * columns + c]; });
}

EditDialog::EditDialog(QWidget* parent) : QDialog(parent)
{
    applyDirection(this);
}

EditDialog::~EditDialog() = default;

// Only fields that exist at the time of the call are connected. Call it once, after loading the
// values, or the loading itself counts as an edit.
void EditDialog::watch()
{
    const auto mark = [this] { edited = true; };
    // The search goes through all levels, so it also finds the line edits inside spin boxes and
    // editable combo boxes; typing there counts at once.
    for (QLineEdit* w : findChildren<QLineEdit*>())
        connect(w, &QLineEdit::textChanged, this, mark);
    for (QPlainTextEdit* w : findChildren<QPlainTextEdit*>())
        connect(w, &QPlainTextEdit::textChanged, this, mark);
    for (QComboBox* w : findChildren<QComboBox*>())
        connect(w, &QComboBox::currentIndexChanged, this, mark);
    for (QCheckBox* w : findChildren<QCheckBox*>())
        if (w->objectName() != QLatin1String("clinicShowPassword"))
            connect(w, &QCheckBox::toggled, this, mark);
    for (QDateTimeEdit* w : findChildren<QDateTimeEdit*>())
        connect(w, &QDateTimeEdit::dateTimeChanged, this, mark);
    for (QSpinBox* w : findChildren<QSpinBox*>())
        connect(w, &QSpinBox::valueChanged, this, mark);
    for (QDoubleSpinBox* w : findChildren<QDoubleSpinBox*>())
        connect(w, &QDoubleSpinBox::valueChanged, this, mark);
}

void EditDialog::reject()
{
    // Escape and the window's close button arrive here too. Returning without the base call keeps
    // the dialog open with its edits.
    if (edited && !discard(this))
        return;
    QDialog::reject();
}

}
