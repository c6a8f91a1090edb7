/*
 * Drives the clinic operations panel through its real widgets and checks the outcome in the
 * tables, in the message boxes and in the database. init() gives every test a new database with
 * three patients, two therapists, four tasks and two waiting entries, chosen so that rights,
 * overdue marking and sorting each have a case for and against. A modal editor blocks the click
 * that opens it, so a test first queues a handler with whenModal() or answer(), then clicks, and
 * looks at the captured values once the click has returned. The series tests depend on the process
 * running in Berlin time.
 */
#include "../store/ClinicFixture.h"
#include "clinic/screens/OperationsPanel.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <QtTest>

#include <memory>

// Runs with TZ=Europe/Berlin (see CMakeLists.txt): its clocks skip from
// 02:00 to 03:00 on 2025-03-30, and it is UTC+1 in winter.
using namespace Clinic;
using TestSupport::ClinicUsers;
using TestSupport::query;
using TestSupport::whenModal;

namespace {

// Compared in full, after the "Clinic operations|" that answer() puts in front from the box's
// title, so a changed wording of these reasons fails the tests.
const QString kPermission = "You do not have permission to perform this operation.";
const QString kGap = "A weekly appointment falls in an invalid local clock time. Choose another time.";
const QString kTaskCheck = "Check the task title, due date, priority and status.";
const QColor kOverdue("#a33b16");

// Dates are counted from today, so that "overdue" keeps its meaning whenever the tests run:
// day(-1) is yesterday, day(0) today. The text has the form in which the store takes its dates.
QString day(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString("yyyy-MM-dd");
}

// Sorting a QTableWidget moves the items themselves, so going through the rows by number gives the
// order shown at this moment. Every cell in the column must have an item.
QStringList column(const QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->text();
    return out;
}

// Gives the first row with exactly this text, or -1 if there is none. The number holds only until
// the table is sorted or reloaded, so it is looked up anew after such a step.
int rowOf(const QTableWidget* table, int c, const QString& text)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, c)->text() == text)
            return r;
    return -1;
}

// Searches below the table's parent, not the whole panel, so the button found belongs to the same
// page as the table.
QPushButton* pageButton(QTableWidget* table, const char* name)
{
    return table->parentWidget()->findChild<QPushButton*>(name);
}

// Looks up the button by its standard role instead of its caption, so the tests do not depend on
// the button's text.
QPushButton* editorButton(QWidget* d, QDialogButtonBox::StandardButton which)
{
    return d->findChild<QDialogButtonBox*>("operationsEditorButtons")->button(which);
}

// Queues an answer for the next message box and returns at once, so it must come before the click
// that raises the box. The text is stored as "title|text". The string behind seen has to live
// until the box has been answered; pass null when the text is of no interest.
void answer(QString* seen, QMessageBox::StandardButton which = QMessageBox::Ok)
{
    whenModal<QMessageBox>([seen, which](QMessageBox* box) {
        if (seen)
            *seen = box->windowTitle() + "|" + box->text();
        box->button(which)->click();
    });
}

// The local clock time the system's own zone code gives for a UTC instant.
QString berlin(const QString& utc)
{
    // Runs the date command in a process of its own with its own TZ, so the expected time does not
    // come from the Qt conversion the panel may use. If the command cannot start, the result is
    // empty and the comparison in the test fails.
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TZ", "Europe/Berlin");
    tool.setProcessEnvironment(env);
    tool.start("date", {"-d", utc, "+%F %H:%M"});
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

}

// The members are set up anew by init() before each test and each data row; just the folder and
// the counter last for the whole run.
class TstClinicOperationsPanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the database files, ws1.db, ws2.db and so on, so that no test sees records left by
    // an earlier one.
    int m_count = 0;
    QString m_db;
    // Held by pointer because it belongs to one database: init() makes a new one for the new file
    // and cleanup() drops it.
    std::unique_ptr<ClinicUsers> m_users;
    int m_ivy = 0;
    int m_ann = 0;   // Tom
    int m_bea = 0;   // Tom and Ivy
    int m_cid = 0;   // Ivy

    // Adds the patient directly by SQL, past the store, and takes the highest id as the new one.
    // That works because nothing else inserts patients in between.
    int newPatient(const QString& name)
    {
        TestSupport::sqlTool(m_db, QString("INSERT INTO patients(first_name,display_name) VALUES('x','%1')").arg(name));
        return query(m_db, "SELECT max(patient_id) FROM patients").toInt();
    }

    // Relies on the title being unique, which holds for the four tasks of init() and for the
    // renamed one.
    int taskId(const QString& title)
    {
        return query(m_db, QString("SELECT id FROM clinic_followup_tasks WHERE title='%1'").arg(title)).toInt();
    }

private slots:
    void initTestCase()
    {
        // Stops early with a clear reason if the zone is not set; otherwise the series tests would
        // fail later with times that are merely shifted.
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
    }

    void init()
    {
        m_db = m_dir.filePath(QString("ws%1.db").arg(++m_count));
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        m_users = std::make_unique<ClinicUsers>(m_db);
        QVERIFY2(m_users->ready, qPrintable(m_users->error));
        Store store(m_db);
        QVERIFY(store.saveTherapist(0, "Ivy", "ivy", "ivy secret", "", "", "therapist", true));
        m_ivy = query(m_db, "SELECT id FROM clinic_users WHERE login='ivy'").toInt();
        const int tom = m_users->therapistId;
        m_ann = newPatient("Ann");
        m_bea = newPatient("Bea");
        m_cid = newPatient("Cid");
        // Tom ends up with Ann and Bea, Ivy with Bea and Cid. The shared patient Bea is what lets
        // the rights test show Tom a task that is not his own.
        QVERIFY(store.assign(m_ann, tom, true, true));
        QVERIFY(store.assign(m_bea, tom, true, true));
        QVERIFY(store.assign(m_bea, m_ivy, true, false));
        QVERIFY(store.assign(m_cid, m_ivy, true, true));
        // Four tasks for four cases: open and due yesterday, open and due today, due yesterday but
        // done, and open with high priority due tomorrow. Exactly the first one counts as overdue.
        QVERIFY(store.saveFollowupTask(0, m_ann, tom, 0, "Call Ann", day(-1), "normal", "open", "ring twice"));
        QVERIFY(store.saveFollowupTask(0, m_bea, tom, 0, "Book room", day(0), "normal", "open", ""));
        QVERIFY(store.saveFollowupTask(0, m_cid, m_ivy, 0, "Send letter", day(-1), "normal", "done", ""));
        QVERIFY(store.saveFollowupTask(0, m_bea, m_ivy, 0, "Zeta task", day(1), "high", "open", ""));
        // The two entries differ in notes and dates, so a test can tell from the opened editor
        // which of them it got.
        QVERIFY(store.saveWaitingEntry(0, m_ann, tom, 0, day(2), day(9), "active", "mornings"));
        QVERIFY(store.saveWaitingEntry(0, m_cid, m_ivy, 0, day(1), day(5), "contacted", "afternoons"));
    }

    void cleanup()
    {
        // Handlers a test queued but did not use up are dropped here, before they could answer a
        // dialog of the next test.
        TestSupport::cancelPendingModals();
        m_users.reset();
    }

    // Sorted by a header click, the rows no longer follow the store's order;
    // "Edit selected" and a double click still open the record clicked.
    void editAfterSortingOpensTheClickedRecord()
    {
        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* tasks = panel.findChild<QTableWidget*>("operationsTasks");
        QCOMPARE(tasks->rowCount(), 4);
        QHeaderView* header = tasks->horizontalHeader();
        // Before any click: the first column, descending.
        QCOMPARE(column(tasks, 0), QStringList({"Cid", "Bea", "Bea", "Ann"}));
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Item views take mouse events on their viewport, so the click is sent there. The
        // section's viewport position is used so that the point is right even if the header is
        // scrolled.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(5) + 5, 5));
        QCOMPARE(header->sortIndicatorSection(), 5);
        QStringList titles = column(tasks, 5);
        QStringList sorted = titles;
        std::sort(sorted.begin(), sorted.end());
        // The click may leave either direction, so the expected order is turned round to match the
        // indicator. What is tested is that rows and indicator agree, not which direction comes
        // first.
        if (header->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(titles, sorted);

        // Looked up after the sort, since the row number is now different from the task's place in
        // the store's order.
        const int r = rowOf(tasks, 5, "Call Ann");
        QVERIFY(r >= 0);
        QTest::mouseClick(tasks->viewport(), Qt::LeftButton, {}, tasks->visualRect(tasks->model()->index(r, 1)).center());
        QString opened;
        // Collects title, patient, therapist and details in one string, so a single comparison
        // shows whether all of them come from the clicked task. The local variables are captured
        // by reference, which works because the click below returns only after the editor is
        // closed.
        whenModal<QDialog>([&](QDialog* d) {
            opened = d->findChild<QLineEdit*>("operationsTitle")->text() + "|"
                     + d->findChild<QComboBox*>("operationsPatient")->currentText() + "|"
                     + d->findChild<QComboBox*>("operationsTherapist")->currentText() + "|"
                     + d->findChild<QPlainTextEdit*>("operationsDetails")->toPlainText();
            // The patient of an existing task cannot be changed.
            QVERIFY(!d->findChild<QComboBox*>("operationsPatient")->isEnabled());
            d->findChild<QLineEdit*>("operationsTitle")->setText("Call Ann again");
            editorButton(d, QDialogButtonBox::Save)->click();
        }, "operationsTaskEditor");
        pageButton(tasks, "operationsEdit")->click();
        QCOMPARE(opened, QString("Call Ann|Ann|Tom Therapist|ring twice"));
        // The version went from 1 to 2, so the existing row was updated by one save and no new row
        // was made for it.
        QCOMPARE(query(m_db, "SELECT title||'/'||version FROM clinic_followup_tasks WHERE id=" + QString::number(taskId("Call Ann again"))),
                 QString("Call Ann again/2"));
        // The other three tasks are still at version 1: sorting did not send the change to a wrong
        // record.
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_followup_tasks WHERE version=1"), QString("3"));
        // The reload after the save keeps the chosen order.
        QCOMPARE(header->sortIndicatorSection(), 5);
        QVERIFY(column(tasks, 5).contains("Call Ann again"));

        // The waiting list, sorted the other way round, opened by a double click.
        auto* waiting = panel.findChild<QTableWidget*>("operationsWaiting");
        panel.findChild<QTabWidget*>("operationsTabs")->setCurrentIndex(1);
        // Descending puts Cid in row 0 and Ann in row 1, so the double click on row 1 must open
        // Ann's entry, with "mornings" and day(2).
        waiting->sortItems(0, Qt::DescendingOrder);
        // Lets the event loop run, so that the tab change and the sort are laid out before
        // visualRect() is asked where the row is.
        QTest::qWait(50);
        QCOMPARE(column(waiting, 0), QStringList({"Cid", "Ann"}));
        whenModal<QDialog>([&](QDialog* d) {
            opened = d->findChild<QPlainTextEdit*>("operationsNotes")->toPlainText() + "|"
                     + d->findChild<QDateEdit*>("operationsFrom")->date().toString("yyyy-MM-dd");
            d->reject();
        }, "operationsWaitingEditor");
        const QPoint at = waiting->visualRect(waiting->model()->index(1, 0)).center();
        QTest::mouseClick(waiting->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(waiting->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(opened, "mornings|" + day(2));
    }

    void nothingSelected()
    {
        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        auto* tasks = panel.findChild<QTableWidget*>("operationsTasks");
        // Makes sure that no row is selected, whatever the panel may have selected while loading.
        tasks->clearSelection();
        QString seen;
        answer(&seen);
        pageButton(tasks, "operationsEdit")->click();
        QCOMPARE(seen, QString("Clinic operations|Select a row first."));
        QCOMPARE(panel.findChild<QPushButton*>("operationsHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // Only open tasks due before today are coloured, in every cell.
    void overdueColouring()
    {
        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        auto* tasks = panel.findChild<QTableWidget*>("operationsTasks");
        // "Call Ann" is open and due yesterday. "Book room" is due today, which is not late yet,
        // "Send letter" was due yesterday but is done, and "Zeta task" is due tomorrow.
        const QMap<QString, bool> expected{{"Call Ann", true}, {"Book room", false}, {"Send letter", false}, {"Zeta task", false}};
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const int r = rowOf(tasks, 5, it.key());
            QVERIFY(r >= 0);
            for (int c = 0; c < tasks->columnCount(); ++c) {
                // A cell without a colour of its own gives an invalid variant, so validity is
                // asked before the colour. The combined result must equal the expected value for
                // each column, which also catches a row that is coloured in part.
                const QVariant brush = tasks->item(r, c)->data(Qt::ForegroundRole);
                QCOMPARE(brush.isValid() && brush.value<QBrush>().color() == kOverdue, it.value());
            }
        }
        const int r = rowOf(tasks, 5, "Zeta task");
        // The database holds "high" and "open" in lower case; the table shows them as words for
        // the reader.
        QCOMPARE(tasks->item(r, 3)->text(), QString("High"));
        QCOMPARE(tasks->item(r, 4)->text(), QString("Open"));
        QCOMPARE(tasks->item(rowOf(tasks, 5, "Book room"), 3)->text(), QString("Normal"));
    }

    // A therapist sees only the patients assigned to them, is not offered
    // another therapist's task, and the store refuses its save.
    void therapistRights()
    {
        // Tom signs in before the panel is built, so that its tables are filled with his rights
        // and not with the administrator's.
        QVERIFY(m_users->signInTherapist());
        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        auto* tasks = panel.findChild<QTableWidget*>("operationsTasks");
        QStringList titles = column(tasks, 5);
        titles.sort();
        // "Zeta task" is Ivy's but concerns Bea, who is also Tom's patient, so he sees it. "Send
        // letter" concerns Cid, whom only Ivy has, and is missing.
        QCOMPARE(titles, QStringList({"Book room", "Call Ann", "Zeta task"}));
        QCOMPARE(column(panel.findChild<QTableWidget*>("operationsWaiting"), 0), QStringList{"Ann"});

        tasks->selectRow(rowOf(tasks, 5, "Zeta task"));
        QString refusal;
        bool stayedOpen = false;
        int therapistIndex = 0;
        whenModal<QDialog>([&](QDialog* d) {
            // Ivy is not in the list offered to Tom, so the box has no current entry; the start
            // value 0 above keeps this apart from an editor that did not open.
            therapistIndex = d->findChild<QComboBox*>("operationsTherapist")->currentIndex();
            // Queued inside the editor's handler, because the refusal appears on top of the editor
            // and the click on Save does not return until it is answered.
            answer(&refusal);
            editorButton(d, QDialogButtonBox::Save)->click();
            // Has to be read between the two clicks: it shows that the refusal alone did not close
            // the editor.
            stayedOpen = d->isVisible();
            // Nothing typed: Cancel closes without a question.
            editorButton(d, QDialogButtonBox::Cancel)->click();
        }, "operationsTaskEditor");
        pageButton(tasks, "operationsEdit")->click();
        QCOMPARE(therapistIndex, -1);
        QCOMPARE(refusal, "Clinic operations|" + kPermission);
        QVERIFY(stayedOpen);
        // The version is still 1, so the refused save left no trace in the record.
        QCOMPARE(query(m_db, "SELECT version FROM clinic_followup_tasks WHERE id=" + QString::number(taskId("Zeta task"))), QString("1"));
    }

    // An administrator still sees the therapist of a task whose assignment ended.
    void adminSeesEndedAssignment()
    {
        // Ends Ivy's assignment to Bea directly in the table, so the task itself stays as it was,
        // still pointing to Ivy.
        TestSupport::sqlTool(m_db, QString("UPDATE clinic_assignments SET active=0 WHERE user_id=%1 AND patient_id=%2").arg(m_ivy).arg(m_bea));
        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        auto* tasks = panel.findChild<QTableWidget*>("operationsTasks");
        tasks->selectRow(rowOf(tasks, 5, "Zeta task"));
        QString therapist;
        whenModal<QDialog>([&](QDialog* d) {
            therapist = d->findChild<QComboBox*>("operationsTherapist")->currentText();
            d->reject();
        }, "operationsTaskEditor");
        pageButton(tasks, "operationsEdit")->click();
        QCOMPARE(therapist, QString("Ivy"));
    }

    // A new task: another patient reloads the therapists, and leaving asks.
    // An empty title is refused and the editor keeps the input.
    void newTaskEditor()
    {
        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        // Mirrored as in a right-to-left language; dates still read left to right.
        panel.setLayoutDirection(Qt::RightToLeft);
        auto* tasks = panel.findChild<QTableWidget*>("operationsTasks");
        QStringList first, second;
        bool mirrored = false;
        QString refusal, question;
        QString kept;
        whenModal<QDialog>([&](QDialog* d) {
            auto* patient = d->findChild<QComboBox*>("operationsPatient");
            auto* therapist = d->findChild<QComboBox*>("operationsTherapist");
            // The editor must take over the panel's direction while its date field keeps left to
            // right and shows today's date in the usual order.
            mirrored = d->layoutDirection() == Qt::RightToLeft
                       && d->findChild<QDateEdit*>("operationsDue")->layoutDirection() == Qt::LeftToRight
                       && d->findChild<QDateEdit*>("operationsDue")->text() == day(0);
            QCOMPARE(patient->currentText(), QString("Ann"));
            for (int i = 0; i < therapist->count(); ++i)
                first << therapist->itemText(i);
            // Ann has just Tom and Cid has just Ivy, so the two lists share no name and a list
            // that was not reloaded, or was merely added to, is noticed.
            patient->setCurrentIndex(patient->findText("Cid"));
            for (int i = 0; i < therapist->count(); ++i)
                second << therapist->itemText(i);
            d->findChild<QPlainTextEdit*>("operationsDetails")->setPlainText("details kept");
            answer(&refusal);
            // The title is still empty here, which is what the refusal is about; the other fields
            // hold usable values.
            editorButton(d, QDialogButtonBox::Save)->click();
            kept = d->findChild<QPlainTextEdit*>("operationsDetails")->toPlainText();
            // The reject runs from the event loop once this handler has returned, while the editor
            // is still open. With d as its context, the timer is dropped if the editor goes away
            // first.
            QTimer::singleShot(0, d, [d, &question] {
                answer(&question, QMessageBox::Discard);
                d->reject();
            });
        }, "operationsTaskEditor");
        pageButton(tasks, "operationsNew")->click();
        QVERIFY(mirrored);
        QCOMPARE(first, QStringList{"Tom Therapist"});
        QCOMPARE(second, QStringList{"Ivy"});
        QCOMPARE(refusal, "Clinic operations|" + kTaskCheck);
        QCOMPARE(kept, QString("details kept"));
        QCOMPARE(question, QString("Unsaved changes|Discard the changes made in this window?"));
        // Still the four tasks of init(): neither the refused save nor the discarded editor has
        // added one.
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_followup_tasks"), QString("4"));
    }

    // The system's zone data says 02:30 does not exist on 2025-03-30 in
    // Berlin; a series whose fifth week lands there is refused whole, and so
    // is one that starts there.
    void seriesThroughTheSpringGapIsRefused_data()
    {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<int>("count");
        // Weekly from 2 March the dates are 2, 9, 16, 23 and 30 March and 6 April, so with 6
        // appointments the fifth falls in the gap and valid ones lie on both sides of it.
        QTest::newRow("fifth week in the gap") << QDateTime(QDate(2025, 3, 2), QTime(2, 30), Qt::UTC) << 6;
        QTest::newRow("first week in the gap") << QDateTime(QDate(2025, 3, 30), QTime(2, 30), Qt::UTC) << 1;
    }

    void seriesThroughTheSpringGapIsRefused()
    {
        QFETCH(QDateTime, first);
        QFETCH(int, count);
        QProcess zdump;
        // Confirms the premise from the system's own zone data before the panel is tested. The two
        // lines sought are one second apart in UTC, yet the local clock goes from 01:59:59 to
        // 03:00:00, so 02:30 does not occur.
        zdump.start("zdump", {"-v", "-c", "2025,2026", "Europe/Berlin"});
        QVERIFY(zdump.waitForFinished(10000));
        const QString zones = QString::fromUtf8(zdump.readAllStandardOutput());
        QVERIFY2(zones.contains("Sun Mar 30 00:59:59 2025 UT = Sun Mar 30 01:59:59 2025 CET")
                     && zones.contains("Sun Mar 30 01:00:00 2025 UT = Sun Mar 30 03:00:00 2025 CEST"),
                 qPrintable(zones));

        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        QString refusal, shownStart;
        // The editor is filled and saved, the refusal is recorded, and the close is left to a
        // timer because the changed fields bring up the discard question.
        whenModal<QDialog>([&](QDialog* d) {
            auto* start = d->findChild<QDateTimeEdit*>("operationsFirst");
            // The field holds a clock time without a zone (UTC as its carrier),
            // so it keeps what was typed, also inside the gap.
            start->setDateTime(first);
            shownStart = start->text();
            d->findChild<QSpinBox*>("operationsCount")->setValue(count);
            answer(&refusal);
            editorButton(d, QDialogButtonBox::Save)->click();
            QTimer::singleShot(0, d, [d] {
                answer(nullptr, QMessageBox::Discard);
                d->reject();
            });
        }, "operationsSeriesEditor");
        panel.findChild<QPushButton*>("operationsSeries")->click();
        // The field must still show 02:30; had it moved the time out of the gap, the refusal would
        // not have been put to the test.
        QCOMPARE(shownStart, first.toString("yyyy-MM-dd HH:mm"));
        QCOMPARE(refusal, "Clinic operations|" + kGap);
        // None is stored, not even the four valid weeks before the gap: the series is saved as a
        // whole or not at all.
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_meetings"), QString("0"));
    }

    // Half past midnight in a Berlin winter is 23:30 UTC the day before; the
    // clinic window's day view shows it on the local day. Seconds are dropped.
    void seriesStoredInUtcOnTheLocalDay()
    {
        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        whenModal<QDialog>([&](QDialog* d) {
            // The 42 seconds are there to be dropped. As a local time 00:30 on 15 January is 23:30
            // UTC on the 14th, so both the date and the hour change on the way to the database.
            d->findChild<QDateTimeEdit*>("operationsFirst")->setDateTime(QDateTime(QDate(2025, 1, 15), QTime(0, 30, 42), Qt::UTC));
            d->findChild<QSpinBox*>("operationsCount")->setValue(2);
            d->findChild<QSpinBox*>("operationsMinutes")->setValue(30);
            editorButton(d, QDialogButtonBox::Save)->click();
        }, "operationsSeriesEditor");
        panel.findChild<QPushButton*>("operationsSeries")->click();
        const QStringList stored = TestSupport::lines(TestSupport::sqlTool(m_db, "SELECT scheduled_at FROM clinic_meetings ORDER BY id"));
        // The second appointment is exactly seven days after the first, and both end in :00
        // seconds.
        QCOMPARE(stored, QStringList({"2025-01-14T23:30:00Z", "2025-01-21T23:30:00Z"}));
        // Converted back by the system's date command, both give 00:30 local time, one week apart.
        QCOMPARE(berlin(stored.at(0)), QString("2025-01-15 00:30"));
        QCOMPARE(berlin(stored.at(1)), QString("2025-01-22 00:30"));
        // The day asked for is a local one: the 15th finds the appointment although its stored
        // text says the 14th, and the 14th finds nothing.
        const Rows onDay = store.meetings(0, QDate(2025, 1, 15));
        QCOMPARE(onDay.size(), 1);
        QCOMPARE(onDay.first().value("scheduled_at").toString(), stored.at(0));
        QVERIFY(store.meetings(0, QDate(2025, 1, 14)).isEmpty());
        // One audit entry per appointment, each with its place in the series and the series'
        // length.
        QCOMPARE(query(m_db, "SELECT group_concat(detail) FROM clinic_audit WHERE action='appointment_series'"), QString("1/2,2/2"));
    }

    // The clinic window's button opens the panel over a signed-in session.
    void workspaceButtonOpensThePanel()
    {
        Workspace window(m_db, nullptr);
        QVERIFY(window.ready);
        auto* open = window.findChild<QPushButton*>("openClinicOperations");
        QVERIFY(open->isEnabled());
        // Starts at -1, so that a panel that did not open is told apart from one that opened with
        // an empty table.
        int rows = -1;
        whenModal<QDialog>([&](QDialog* d) {
            rows = d->findChild<QTableWidget*>("operationsTasks")->rowCount();
            d->reject();
        }, "clinicOperations");
        open->click();
        QCOMPARE(rows, 4);
    }
};

QTEST_MAIN(TstClinicOperationsPanel)
#include "tst_clinicoperationspanel.moc"
