/*
 * Measures whether clinic windows and editors still fit a 1920 pixel wide screen when a patient
 * and a therapist have names of 6000 characters. initTestCase() builds one workspace database with
 * both long names and a task, a waiting entry, a meeting and a note that refer to them; the tests
 * share it and run against it in turn. Plain windows go through check() and modal editors through
 * checkModal(), and both leave the measuring to overflow(), which reports the first thing that
 * sticks out. The last test deals with how a name is displayed, not with its width.
 */
#include "../store/ClinicFixture.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/screens/OperationsPanel.h"
#include "clinic/screens/PatientCare.h"
#include "clinic/screens/ReviewPanel.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QTableWidget>
#include <QTemporaryDir>

#include <QtTest>

#include <functional>
#include <memory>

using namespace Clinic;
using TestSupport::query;
using TestSupport::whenModal;

namespace {

// A window wider than a common desktop screen has buttons nobody can reach.
constexpr int kScreenWidth = 1920;
// Far more letters than the screen has pixels across, so a widget that sizes itself to a whole
// name cannot pass by luck.
constexpr int kNameLength = 6000;

// Keeps the readable start and fills up with the wide letter W to exactly kNameLength: "Patient "
// has 8 characters, so 5992 letters follow. The start must not be longer than kNameLength.
QString longName(const char* start)
{
    const QString head = QLatin1String(start);
    return head + QString(kNameLength - head.size(), QLatin1Char('W'));
}

// Empty when the window fits a screen and every button shown in it lies
// inside its width; otherwise what sticks out.
QString overflow(QWidget* window)
{
    // Pending layout and resize events have to run first; otherwise the sizes read below could be
    // those from before the long names were laid out.
    QApplication::processEvents();
    if (window->width() > kScreenWidth)
        return QString("%1 is %2 px wide").arg(window->objectName()).arg(window->width());
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // isVisibleTo() skips buttons that are hidden inside the window, for example on a tab page
        // that is not in front; their positions say nothing about what the user sees.
        if (!b->isVisibleTo(window))
            continue;
        const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
        // QRect::right() is left + width - 1. In a window 1000 px wide a button flush with the
        // edge ends at 999 and passes, while one ending at 1000 is reported.
        if (r.left() < 0 || r.right() >= window->width())
            return QString("%1: button %2 '%3' at %4..%5 of %6").arg(window->objectName(), b->objectName(), b->text())
                .arg(r.left()).arg(r.right()).arg(window->width());
    }
    return QString();
}

}

class TstClinicNameWidths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_db;
    int m_patient = 0;
    int m_therapist = 0;
    const QString m_patientName = longName("Patient ");
    const QString m_therapistName = longName("Therapist ");

    // Shows the window, checks it, and closes it again.
    void check(QWidget* window)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString out = overflow(window);
        // Hidden before the verdict, because a failing QVERIFY2 returns at once and would leave
        // the window on the screen for the next check.
        window->hide();
        QVERIFY2(out.isEmpty(), qPrintable(out));
    }

    // Opens a modal editor through open(), checks it when it is up and
    // closes it without saving.
    void checkModal(const QString& name, const std::function<void()>& open)
    {
        // Starts out as a failure text: if the editor does not come up, nothing overwrites it and
        // the check below fails instead of passing unseen.
        QString out = "never opened";
        // The handler has to be waiting before open() is called, because open() does not return
        // until the modal editor is closed, and it is the handler that closes it.
        whenModal<QDialog>([&out](QDialog* d) {
            out = overflow(d);
            d->reject();
        }, name);
        open();
        QVERIFY2(out.isEmpty(), qPrintable(name + ": " + out));
    }

private slots:
    void initTestCase()
    {
        const QString folder = m_dir.filePath("ws");
        QDir().mkpath(folder);
        qApp->setProperty("workspaceRoot", folder);
        m_db = folder + "/Orvane.db";
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        Store store(m_db);
        QVERIFY(store.initialize());
        QVERIFY(store.bootstrap("Ada Admin", "ada", "first secret"));
        QVERIFY(store.login("ada", "first secret"));
        // The windows work on this shared state besides the Store they are given, so it is set
        // once here and put back in cleanupTestCase().
        database = m_db;
        enabled = true;
        QVERIFY(store.saveTherapist(0, m_therapistName, "tom", "tom secret", "", "", "therapist", true));
        m_therapist = query(m_db, "SELECT id FROM clinic_users WHERE login='tom'").toInt();
        // The long display name goes straight into the table as a bound value. It is the newest
        // row, so max(patient_id) gives its id.
        QVERIFY(store.exec("INSERT INTO patients(first_name,display_name) VALUES('x',?)", {m_patientName}));
        m_patient = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        QVERIFY(store.assign(m_patient, m_therapist, true, true));
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        // These records give the tables a row with the long names and give the editors an existing
        // record to open, next to the empty Row() that stands for a new one.
        QVERIFY(store.saveFollowupTask(0, m_patient, m_therapist, 0, "Call", today, "normal", "open", ""));
        QVERIFY(store.saveWaitingEntry(0, m_patient, m_therapist, 0, today, today, "active", ""));
        QVERIFY(store.saveMeeting(0, m_patient, m_therapist, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), 45,
                                  "planned", "first", 0));
        QVERIFY2(store.saveNote(0, m_patient, m_therapist, 0, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), 0,
                                QJsonObject{{"summary", "calm"}}, false, ""),
                 qPrintable(store.error));
    }

    void cleanupTestCase()
    {
        TestSupport::cancelPendingModals();
        {
            // The block ends the Store's life before the shared identity, flag and database path
            // are cleared below.
            Store store(m_db);
            store.logout();
        }
        identity = Identity{};
        enabled = false;
        database.clear();
    }

    void cleanup() { TestSupport::cancelPendingModals(); }

    void clinicWindowAndItsEditors()
    {
        Workspace w(m_db, nullptr);
        check(&w);
        checkModal("clinicMeetingEditor", [&] { w.editMeeting(Row()); });
        // assignPatient() takes no argument, so the patient is chosen by selecting a row
        // beforehand.
        w.findChild<QTableView*>("clinicPatients")->selectRow(0);
        checkModal("clinicAssignEditor", [&] { w.assignPatient(); });
    }

    void overviewAndReports()
    {
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        check(&panel);
    }

    void operationsAndItsEditors()
    {
        Store store(m_db);
        OperationsPanel panel(store, nullptr);
        check(&panel);
        checkModal("operationsTaskEditor", [&] { panel.editTask(Row()); });
        // The same editor a second time, now filled from the stored task, whose patient and
        // therapist both have the long names.
        checkModal("operationsTaskEditor", [&] { panel.editTask(store.followupTasks(m_patient).value(0)); });
        checkModal("operationsWaitingEditor", [&] { panel.editWaiting(Row()); });
        checkModal("operationsWaitingEditor", [&] { panel.editWaiting(store.waitingList(m_patient).value(0)); });
        checkModal("operationsSeriesEditor", [&] { panel.editSeries(); });
    }

    void patientCareAndMeetingSummary()
    {
        Store store(m_db);
        PatientCare care(store, m_patient, nullptr);
        check(&care);
        checkModal("clinicNoteEditor", [&] { care.editNote(Row()); });
        checkModal("clinicNoteEditor", [&] { care.editNote(store.notes(m_patient).value(0)); });
    }

    void patientBrowserAndDetails()
    {
        ClinicalCustomersWindow browser(nullptr, false, false);
        // Makes sure the long-named patient is really listed; an empty browser would fit any
        // screen and prove nothing.
        QCOMPARE(browser.patientRowCount(), 1);
        check(&browser);
        ClinicalPatientDetailsWindow details(m_patient, false, nullptr);
        check(&details);
    }

    // The meeting summary's therapist list shows a name as every other
    // screen does: a direction override cannot reorder it.
    void meetingSummaryTherapistsShownByTheOneRule()
    {
        // U+202E is the right-to-left override: a display that obeys it shows "gpj.exe" as
        // "exe.jpg".
        const QString name = QString("Ron ") + QChar(0x202E) + "gpj.exe";
        Store store(m_db);
        QVERIFY(store.saveTherapist(0, name, "ron", "ron secret", "", "", "therapist", true));
        const int ron = query(m_db, "SELECT id FROM clinic_users WHERE login='ron'").toInt();
        QVERIFY(store.assign(m_patient, ron, true, false));
        PatientCare care(store, m_patient, nullptr);
        QStringList items;
        whenModal<QDialog>([&items](QDialog* d) {
            auto* box = d->findChild<QComboBox*>("clinicNoteTherapist");
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            d->reject();
        }, "clinicNoteEditor");
        care.editNote(Row());
        // The override must be replaced in its place by U+FFFD, not merely dropped, and the next
        // line checks that it is left in none of the list's entries.
        QVERIFY2(items.contains(QString("Ron ") + QChar(0xFFFD) + "gpj.exe"), qPrintable(items.join('|')));
        QVERIFY(!items.join(QString()).contains(QChar(0x202E)));
    }
};

QTEST_MAIN(TstClinicNameWidths)
#include "tst_clinicnamewidths.moc"
