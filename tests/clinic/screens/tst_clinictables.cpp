// The clinic's long lists are filled in bulk: the table, the visible names and
// the local times must come out exactly as the item-by-item way made them.
#include "clinic/screens/Editing.h"
#include "recording/DetectorLog.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>
#include <QImage>
#include <QTableWidget>
#include <QTimeZone>

#include <QtTest>

#include <ctime>
#include <memory>

using namespace Clinic;

namespace {

// The fill as it was: one setItem per cell, each heard by the view.
void itemByItem(QTableWidget* table, const QList<QStringList>& rows)
{
    // The rows must exist before setItem can place a cell in them. Cells beyond the table's
    // columns are skipped, and the table takes ownership of the items it is given.
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < table->columnCount(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

// The texts depend only on the arguments, so two calls give equal rows for the two tables. Column
// 1 varies through r * 7919 % 1000, which gives 0, 919 and 838 for the first three rows. The tag
// tells old rows from refilled ones.
QList<QStringList> rowsOf(int count, int columns, const QString& tag)
{
    QList<QStringList> rows;
    for (int r = 0; r < count; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << (c == 1 ? QStringLiteral("%1 name with a longer text %2").arg(tag).arg(r * 7919 % 1000)
                           : QStringLiteral("%1-%2-%3").arg(tag).arg(r).arg(c));
        rows << row;
    }
    return rows;
}

// Lays the rows end to end for the flat form of Screen::fill. With four columns, cell (1, 2) lands
// at index 1 * 4 + 2 = 6.
QStringList flat(const QList<QStringList>& rows)
{
    QStringList cells;
    for (const QStringList& row : rows)
        cells << row;
    return cells;
}

// One table with the number of cellChanged signals it has sent. The table is made without a
// parent, so the unique_ptr is what deletes it.
struct Shown
{
    std::unique_ptr<QTableWidget> table;
    int changes = 0;
};

// Both tables get the same columns and the same size, without which their scroll ranges and images
// could not be compared. The counter is connected later by the test, because the slot keeps the
// address of the Shown and that must be the final one.
Shown make(bool show)
{
    Shown s;
    s.table.reset(Screen::table(nullptr, {QStringLiteral("Number"), QStringLiteral("Name"), QStringLiteral("Therapist"),
                                          QStringLiteral("Status")}));
    s.table->resize(700, 400);
    if (show)
        s.table->show();
    return s;
}

// The reference for Screen::shown: the text goes to a wide string, through VisibleText and back.
QString slowShown(const QString& text)
{
    return QString::fromStdWString(VisibleText(text.toStdWString()));
}

}

class TstClinicTables : public QObject
{
    Q_OBJECT

private slots:
    void fillMatchesItemByItem_data();
    void fillMatchesItemByItem();
    void shownMatchesTheRoundTrip();
    void datesMatchDate_data();
    void datesMatchDate();
};

// Each row gives the row counts before and after the refill, the selected row or -1 for none,
// whether the table is visible during the fills, and whether the refill is passed as lists of rows
// or as one flat list. Row 12 survives the cut from 1500 to 40, while row 3 disappears when the
// table is emptied.
void TstClinicTables::fillMatchesItemByItem_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("nested");
    QTest::newRow("empty to many, shown") << 0 << 1500 << -1 << true << false;
    QTest::newRow("many to fewer, a row selected, shown") << 1500 << 40 << 12 << true << false;
    QTest::newRow("fewer to many, a row selected, shown") << 40 << 1200 << 30 << true << true;
    QTest::newRow("same count refilled, selected beyond the view") << 300 << 300 << 250 << true << false;
    QTest::newRow("to none") << 50 << 0 << 3 << true << true;
    QTest::newRow("hidden, then shown") << 20 << 800 << 5 << false << false;
}

// Takes two equal tables through the same steps, one filled cell by cell and one in bulk, and then
// compares all that a user or a slot could notice.
void TstClinicTables::fillMatchesItemByItem()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, current);
    QFETCH(bool, show);
    QFETCH(bool, nested);

    Shown old = make(show);
    Shown bulk = make(show);
    // Connected before the first fill, so both fills are counted. The lambda copies the pointer s;
    // what it points to lives until the end of the test.
    for (Shown* s : {&old, &bulk})
        QObject::connect(s->table.get(), &QTableWidget::cellChanged, s->table.get(), [s] { ++s->changes; });
    itemByItem(old.table.get(), rowsOf(before, 4, QStringLiteral("a")));
    Screen::fill(bulk.table.get(), rowsOf(before, 4, QStringLiteral("a")));
    if (current >= 0) {
        old.table->setCurrentCell(current, 1);
        bulk.table->setCurrentCell(current, 1);
        old.table->scrollToItem(old.table->item(current, 1));
        bulk.table->scrollToItem(bulk.table->item(current, 1));
    }
    // Lets pending layout and scrolling finish, so that both tables enter the refill in the same
    // settled state.
    QApplication::processEvents();

    QList<QStringList> rows = rowsOf(after, 4, QStringLiteral("b"));
    // A row shorter than the table leaves the rest of the row as it was.
    if (nested && after > 2)
        rows[2] = QStringList{QStringLiteral("short")};
    itemByItem(old.table.get(), rows);
    if (nested)
        Screen::fill(bulk.table.get(), rows);
    else
        Screen::fill(bulk.table.get(), flat(rows));
    // The hidden case is shown only now, after the refill, to prove that nothing was missed while
    // no view was painting.
    if (!show) {
        old.table->show();
        bulk.table->show();
    }
    QApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowExposed(old.table.get()));
    QVERIFY(QTest::qWaitForWindowExposed(bulk.table.get()));
    QApplication::processEvents();

    QCOMPARE(bulk.table->rowCount(), old.table->rowCount());
    for (int r = 0; r < old.table->rowCount(); ++r)
        for (int c = 0; c < 4; ++c) {
            const QTableWidgetItem* a = old.table->item(r, c);
            const QTableWidgetItem* b = bulk.table->item(r, c);
            // A cell must have an item in both tables or in neither; the texts are compared only
            // where there is one.
            QCOMPARE(b != nullptr, a != nullptr);
            if (a)
                QCOMPARE(b->text(), a->text());
        }
    QCOMPARE(bulk.table->currentRow(), old.table->currentRow());
    QCOMPARE(bulk.table->currentColumn(), old.table->currentColumn());
    // selectedRows() lists the rows that are selected in full, so this checks the selection apart
    // from the current cell.
    const auto selected = [](const QTableWidget* table) {
        QList<int> rows;
        for (const QModelIndex& index : table->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    };
    QCOMPARE(selected(bulk.table.get()), selected(old.table.get()));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(bulk.table->horizontalHeader()->sectionSize(c), old.table->horizontalHeader()->sectionSize(c));
    QCOMPARE(bulk.table->verticalScrollBar()->maximum(), old.table->verticalScrollBar()->maximum());
    QCOMPARE(bulk.table->verticalScrollBar()->value(), old.table->verticalScrollBar()->value());
    // What the window draws.
    QCOMPARE(bulk.table->grab().toImage(), old.table->grab().toImage());
    // The view heard of the new items, once rather than once per cell.
    QVERIFY(bulk.changes <= old.changes);
    // Fewer signals are fine, silence is not: where the old way told its listeners of a change,
    // the bulk fill has to as well.
    QCOMPARE(bulk.changes > 0, old.changes > 0);
}

void TstClinicTables::shownMatchesTheRoundTrip()
{
    // Covers null and empty texts, names in several scripts, control characters, direction
    // controls, byte order marks, noncharacters, surrogate pairs and lone surrogates.
    const QList<QString> texts{
        QString(),
        QStringLiteral(""),
        QStringLiteral("Anna M\u00fcller"),
        QStringLiteral("\u05e9\u05e8\u05d4 \u05db\u05d4\u05df"),
        QStringLiteral("\u0633\u0627\u0631\u0629"),
        QStringLiteral("\u0418\u0432\u0430\u043d"),
        QStringLiteral("tab\there"),
        QStringLiteral("line\nbreak"),
        QStringLiteral("del\u007f and \u0085 and \u009f"),
        QStringLiteral("\u202eevil\u202c name"),
        QStringLiteral("\u2066isolate\u2069 \u200e\u200f \u061c"),
        QStringLiteral("\ufeffbom first"),
        QStringLiteral("bom \ufeff inside"),
        QStringLiteral("\ufffe reversed"),
        QStringLiteral("\uffff end"),
        QString::fromUtf16(u"pair \U0001F600 emoji"),
        QString(QChar(0xd800)) + QStringLiteral(" lone high"),
        QStringLiteral("lone low ") + QChar(0xdc00),
        QStringLiteral("\u00a0nbsp \u2028 line separator \u200b"),
    };
    for (const QString& text : texts) {
        const QString fast = Screen::shown(text);
        const QString slow = slowShown(text);
        QCOMPARE(fast, slow);
        // QString() and "" compare equal in Qt, so the null state needs a check of its own.
        QCOMPARE(fast.isNull(), slow.isNull());
    }
    // Every character of the basic plane on its own and inside a name.
    for (int u = 1; u <= 0xffff; ++u) {
        const QString text = QStringLiteral("a") + QChar(char16_t(u)) + QStringLiteral("b");
        // Compares by hand and fails only on a difference, with the code point in the message:
        // 0x202e would read "U+202e".
        if (Screen::shown(text) != slowShown(text))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0'))));
    }
}

// The zones differ in how their offsets behave: whole hours, half hours, 45 minutes, a change of
// only half an hour, changes at midnight, and none at all. One is given as a POSIX rule instead of
// a name.
void TstClinicTables::datesMatchDate_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("St Johns (half hours)") << QByteArray("America/St_Johns");
    QTest::newRow("Lord Howe (half-hour change)") << QByteArray("Australia/Lord_Howe");
    QTest::newRow("Chatham") << QByteArray("Pacific/Chatham");
    QTest::newRow("Sao Paulo (changes at midnight)") << QByteArray("America/Sao_Paulo");
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata");
    QTest::newRow("POSIX rule") << QByteArray("EST5EDT,M3.2.0,M11.1.0");
    QTest::newRow("UTC") << QByteArray("UTC");
}

void TstClinicTables::datesMatchDate()
{
    QFETCH(QByteArray, zone);
    // TZ belongs to the whole process, and tzset() makes the C library read it again. The guard
    // below restores it on an early return too, as QFAIL returns from the function.
    const QByteArray was = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    const auto restore = qScopeGuard([&] {
        qputenv("TZ", was);
        tzset();
    });

    // Hand-picked texts: empty, malformed and impossible dates, explicit offsets, years far from
    // today, and the seconds on either side of the 32-bit limit, 03:14:07 and 03:14:08 on
    // 2038-01-19.
    QStringList texts{QString(), QStringLiteral("not a time"), QStringLiteral("2024-03-31"),
                      QStringLiteral("2024-03-31T02:30:00"), // local, inside a gap in Berlin
                      QStringLiteral("2024-10-27T02:30:00+05:30"), QStringLiteral("1969-12-31T23:59:59Z"),
                      QStringLiteral("1950-07-01 12:00:00"), QStringLiteral("2038-01-19T03:14:07Z"),
                      QStringLiteral("2038-01-19T03:14:08Z"), QStringLiteral("2100-07-01T12:00:00Z"),
                      QStringLiteral("2024-02-30T10:00:00Z"), QStringLiteral("2024-06-01T24:00:00Z"),
                      QStringLiteral("2024-06-01T10:00:00.999Z"), QStringLiteral("2024-06-01T10:00:00-03:30"),
                      QStringLiteral("0000-01-01T00:00:00Z"), QStringLiteral("2024-13-01T00:00:00Z"),
                      QStringLiteral("2024-06-01T10:60:00Z"), QStringLiteral("2024-06-01T10:00:60Z"),
                      QStringLiteral("2024-06-01 10:00:00Z"), QStringLiteral("2024-06-01x10:00:00Z"),
                      QStringLiteral("2024-06-01T10:00:00"), QStringLiteral("2024-06-01T1O:00:00Z"),
                      QStringLiteral("+024-06-01T10:00:00Z"), QStringLiteral("2024-06-01T10:00:00z")};
    // Every 13 minutes over two years, in both stored forms, and the minutes
    // on either side of each hour around the clock changes.
    const QDateTime start(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC);
    // The step is 787 seconds, so the seconds vary as well as the minutes. Two years hold 80362
    // steps, which give 160724 texts.
    for (qint64 s = 0; s < 2 * 366 * 86400; s += 13 * 60 + 7) {
        const QDateTime t = start.addSecs(s);
        texts << t.toString(Qt::ISODate) << t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // The offsets are the seconds just before and at each full hour and each half hour. This adds
    // 732 * 24 * 4 = 70272 texts.
    for (int day = 0; day < 2 * 366; ++day)
        for (int hour = 0; hour < 24; ++hour)
            for (const int second : {-1, 0, 1799, 1800})
                texts << start.addDays(day).addSecs(hour * 3600 + second).toString(Qt::ISODate);

    // One object serves the whole list, so a result that depended on the texts before it would
    // show up as a difference. The list also jumps back in time where the second loop starts.
    Screen::Dates dates;
    int checked = 0;
    for (const QString& text : texts) {
        const QString expected = Screen::date(text);
        if (dates(text) != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3").arg(text, dates(text), expected)));
        ++checked;
    }
    // Guards against passing on a list that was accidentally left nearly empty.
    QVERIFY(checked > 100000);
}

QTEST_MAIN(TstClinicTables)
#include "tst_clinictables.moc"
