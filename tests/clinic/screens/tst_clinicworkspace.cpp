/*
 * Works the clinic's main window through its named widgets: the lists, the filters, the editors,
 * and the refusals they show. init() gives each test a new database with three accounts and three
 * patients; a typical test then signs in, builds a Workspace on that file, clicks its buttons and
 * compares lists, messages or stored rows. Direct SQL or a second Store on the same file plays the
 * part of changes made elsewhere while the window is open. Editors block until they are closed, so
 * their callbacks are armed before the click. The signed-in identity is a global that outlives the
 * Store which set it, and cleanup() resets it.
 */
#include "../store/ClinicFixture.h"
#include "clinic/screens/SignIn.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"
#include "ui/LanguageManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <QtTest>

using namespace Clinic;
using TestSupport::query;
using TestSupport::whenModal;

namespace {

// A fixed day in winter. The expected texts put local time one hour ahead of UTC, so 08:00Z is
// shown as 09:00.
const QDate kDay(2030, 1, 15);

// Goes past the Store, so its permission and version checks do not apply. Tests use it to change
// data behind an open window.
void sql(const QString& db, const QString& text)
{
    TestSupport::sqlTool(db, text);
}

// Sets the whole text in one step. Where single key strokes matter, as in the search test,
// QTest::keyClicks is used instead.
void type(QWidget* d, const char* field, const QString& text)
{
    d->findChild<QLineEdit*>(field)->setText(text);
}

// Finds the button by its standard role, not its label, so it works in any language of the window.
QPushButton* editorButton(QWidget* d, QDialogButtonBox::StandardButton which)
{
    return d->findChild<QDialogButtonBox*>("clinicEditorButtons")->button(which);
}

// A cell as shown; the long lists are views over a model that reads rows as
// they are shown, the staff list a table widget.
QString cell(const QTableView* table, int r, int c)
{
    return table->model()->index(r, c).data().toString();
}

// Walks all rows of the model, whether they were ever painted or not, so on the long lists it also
// makes the model read them.
QStringList column(const QTableView* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        out << cell(table, r, c);
    return out;
}

// QTableWidget has a method of this kind but QTableView does not, hence the helper.
void setCurrentCell(QTableView* table, int r, int c)
{
    table->setCurrentIndex(table->model()->index(r, c));
}

QStringList comboTexts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Answers the store's refusal box and keeps its text.
void takeRefusal(QString* text)
{
    // The string must outlive the box, since it is written when the box opens. Title and text are
    // joined, as in "Clinic|Select a patient first." Each box expected needs a call of its own,
    // made before the click that raises it.
    whenModal<QMessageBox>([text](QMessageBox* box) {
        *text = box->windowTitle() + "|" + box->text();
        // Closes the box; until then the click that raised it does not return.
        box->accept();
    });
}

// Leaves an editor, answering the discard question with Discard.
void leave(QDialog* d)
{
    // Queued, so it runs after the callback that called leave() has returned. The question has to
    // be armed before reject(), which blocks on it. With d as the context, the timer is dropped if
    // the editor is gone first.
    QTimer::singleShot(0, d, [d] {
        whenModal<QMessageBox>([](QMessageBox* q) { q->button(QMessageBox::Discard)->click(); });
        d->reject();
    });
}

}

class TstClinicWorkspace : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised by init() before each test, so each one works on a file of its own.
    int m_count = 0;
    QString m_db;
    int m_bob = 0;   // Tom responsible
    int m_cleo = 0;  // Ivy only
    int m_dora = 0;  // nobody

    // The name and the status are pasted into the SQL text, so they must not contain a quote. The
    // highest id is that of the row just inserted, as nothing else writes in between.
    int newPatient(const QString& name, const QString& status = "active")
    {
        sql(m_db, QString("INSERT INTO patients(first_name,display_name,status) VALUES('x','%1','%2')").arg(name, status));
        return query(m_db, "SELECT max(patient_id) FROM patients").toInt();
    }

    // Signs in without the dialog. The identity stays set after this Store is destroyed, and a
    // Workspace built next takes it over without asking.
    void signIn(const QString& login, const QString& password)
    {
        Store store(m_db);
        QVERIFY2(store.login(login, password), qPrintable(store.error));
    }

    // Lists of several pages: 600 more patients whose names repeat in three
    // cases (equal to the list's order), half of them Tom's, 900 recordings
    // with repeated start times, and 500 appointments on kDay with repeated
    // times.
    void manyRows()
    {
        // Relies on patients 1 to 3 existing already and on Tom and Ivy being users 2 and 3, so
        // the new patients are 4 to 603. Rows 1, 201 and 401 become "Pat 7", "pat 7" and "PAT 7".
        // Recordings 1 and 169 share a start, since 168 is the common period of 28 days and 24
        // hours; appointments 1 and 331 are both at 01:01. Even recording ids go to Tom and odd
        // ones to Ivy, while those divisible by five have no operator. Appointments start before
        // 22:00 UTC, which keeps them on the same local day.
        sql(m_db,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<600) "
            "INSERT INTO patients(first_name,display_name,status) SELECT 'x',"
            "CASE i%3 WHEN 0 THEN 'pat ' WHEN 1 THEN 'Pat ' ELSE 'PAT ' END||(i*7%200),"
            "CASE WHEN i%50=0 THEN 'archived' ELSE 'active' END FROM n;"
            "INSERT OR IGNORE INTO clinic_assignments(patient_id,user_id,active,is_primary) "
            "SELECT patient_id,2,1,patient_id%4=0 FROM patients WHERE patient_id>3 AND patient_id%2=0;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<900) "
            "INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at,duration_seconds) "
            "SELECT 1000+i,4+(i*13%600),printf('2030-01-%02dT%02d:00:00Z',1+i%28,i%24),i*17 FROM n;"
            "INSERT INTO clinic_session_operators(legacy_session_id,user_id,patient_id) "
            "SELECT legacy_session_id,2+legacy_session_id%2,patient_id FROM clinical_sessions WHERE legacy_session_id%5<>0;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500) "
            "INSERT INTO clinic_meetings(patient_id,user_id,scheduled_at,minutes,status,purpose) "
            "SELECT 4+(i*11%600),2,printf('2030-01-15T%02d:%02d:00Z',i%22,i%30),30,'planned','meeting '||i FROM n;");
    }

private slots:
    // Runs before each test. The accounts get their ids in the order of creation, Ada 1, Tom 2 and
    // Ivy 3, and the tests use these numbers directly.
    void init()
    {
        m_db = m_dir.filePath(QString("ws%1.db").arg(++m_count));
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        Store store(m_db);
        QVERIFY(store.initialize());
        QVERIFY(store.bootstrap("Ada Admin", "ada", "first secret"));
        // The staff and the assignments below are saved in the name of the signed-in account, so
        // the administrator signs in first.
        QVERIFY(store.login("ada", "first secret"));
        QVERIFY(store.saveTherapist(0, "Tom", "tom", "tom secret", "tom@clinic", "breathing", "therapist", true));
        QVERIFY(store.saveTherapist(0, "Ivy", "ivy", "ivy secret", "", "", "therapist", true));
        m_bob = newPatient("Bob");
        m_cleo = newPatient("Cleo");
        m_dora = newPatient("Dora");
        // Tom is made responsible for Bob, while Ivy is only assigned to Cleo. That difference
        // decides what the patient list shows as therapist.
        QVERIFY(store.assign(m_bob, 2, true, true));
        QVERIFY(store.assign(m_cleo, 3, true, false));
        // Leaves nobody signed in, so that each test chooses its own account.
        store.logout();
    }

    // The identity lives outside the Workspace and is not reset with it. Callbacks left waiting by
    // a failed test are dropped, so they cannot answer a dialog of the next one.
    void cleanup()
    {
        identity = Identity{};
        TestSupport::cancelPendingModals();
    }

    void administratorSeesEveryPatientAndTheStaffButtons()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        QVERIFY(w.ready);
        auto* patients = w.findChild<QTableView*>("clinicPatients");
        QCOMPARE(column(patients, 1), (QStringList{"Bob", "Cleo", "Dora"}));
        // The column names the responsible therapist only: Cleo has Ivy assigned, but not as
        // responsible, so her cell is empty like Dora's.
        QCOMPARE(column(patients, 2), (QStringList{"Tom", "", ""}));
        QCOMPARE(column(patients, 3), (QStringList{"Active", "Active", "Active"}));
        // The order is the store's; a click on a header must not change it.
        QVERIFY(!patients->isSortingEnabled());
        auto* staff = w.findChild<QTableWidget*>("clinicStaff");
        // Sorted by name, not by id. Later tests pick staff rows by this order.
        QCOMPARE(column(staff, 0), (QStringList{"Ada Admin", "Ivy", "Tom"}));
        QCOMPARE(column(staff, 4), (QStringList{"Administrator", "Therapist", "Therapist"}));
        // Asks isHidden() because the window was never shown: isVisible() would be false for each
        // button, hidden or not.
        for (const char* name : {"clinicAssign", "clinicNewTherapist", "clinicEditTherapist"})
            QVERIFY2(!w.findChild<QPushButton*>(name)->isHidden(), name);
        // Every screen of the window is live.
        for (const char* name : {"clinicNewPatient", "clinicPatientDetails", "openClinicOperations", "openClinicReview",
                                 "clinicProgressReport"})
            QVERIFY2(w.findChild<QPushButton*>(name)->isEnabled(), name);
        QCOMPARE(w.findChild<QPushButton*>("clinicOnlineHelp")->shortcut(), QKeySequence(Qt::Key_F1));

        // The search runs once the typing pauses.
        w.findChild<QLineEdit*>("clinicSearch")->setText("le");
        // Directly after setText the old list still stands. The QTRY_COMPARE that follows runs the
        // event loop until the pause has ended and "le" has matched inside "Cleo".
        QCOMPARE(column(patients, 1), (QStringList{"Bob", "Cleo", "Dora"}));
        QTRY_COMPARE(column(patients, 1), (QStringList{"Cleo"}));
    }

    // A filter re-reads only its own list: a patient added meanwhile appears
    // with the next search, not with a change of the day or the therapist.
    void eachFilterRefreshesItsOwnList()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        auto* patients = w.findChild<QTableView*>("clinicPatients");
        auto* appointments = w.findChild<QTableView*>("clinicAppointments");
        auto* pause = w.findChild<QTimer*>("clinicSearchPause");
        QVERIFY(pause && pause->isSingleShot());
        // Eli is the probe: he appears only when the patient list itself has been read again.
        newPatient("Eli");
        {
            Store store(m_db);
            QVERIFY(store.saveMeeting(0, m_bob, 2, "2030-01-15T08:00:00Z", 45, "planned", "first", 0));
        }
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        QCOMPARE(column(appointments, 5), (QStringList{"first"}));
        auto* filter = w.findChild<QComboBox*>("clinicTherapistFilter");
        // Setting a combo box from code does not emit activated(), which Qt keeps for a user's
        // choice, so the test emits it. Still three patients afterwards means that only the other
        // lists were read.
        emit filter->activated(0);
        QCOMPARE(patients->model()->rowCount(), 3);

        // Typing restarts the pause: nothing is read until it ends.
        auto* search = w.findChild<QLineEdit*>("clinicSearch");
        // Sends three separate key strokes. The count is read before the event loop runs again,
        // while the pause is still active.
        QTest::keyClicks(search, "Eli");
        QVERIFY(pause->isActive());
        QCOMPARE(patients->model()->rowCount(), 3);
        QTRY_COMPARE(column(patients, 1), (QStringList{"Eli"}));
        search->clear();
        // Emptying the search reads the full list again, now with Eli in it.
        QTRY_COMPARE(column(patients, 1), (QStringList{"Bob", "Cleo", "Dora", "Eli"}));
    }

    // Through the real sign-in dialog: a therapist sees only assigned patients
    // and no staff or assignment buttons, but the whole staff list.
    void therapistSeesOnlyAssignedPatients()
    {
        // Armed before the Workspace exists, because its constructor opens the dialog. "Tom" is
        // accepted although the login is stored as "tom".
        whenModal<QDialog>([](QDialog* d) {
            type(d, "clinicLogin", "Tom");
            type(d, "clinicPassword", "tom secret");
            d->findChild<QDialogButtonBox*>("clinicSignInButtons")->button(QDialogButtonBox::Ok)->click();
        }, "clinicSignIn");
        Workspace w(m_db, nullptr);
        QVERIFY(w.ready);
        QCOMPARE(w.findChild<QLabel*>("clinicSignedIn")->text(), QString("Signed in: Tom"));
        QCOMPARE(column(w.findChild<QTableView*>("clinicPatients"), 1), (QStringList{"Bob"}));
        // Tom sees his colleagues' names, but the loop below checks that the buttons to change
        // them are hidden.
        QCOMPARE(column(w.findChild<QTableWidget*>("clinicStaff"), 0), (QStringList{"Ada Admin", "Ivy", "Tom"}));
        for (const char* name : {"clinicAssign", "clinicNewTherapist", "clinicEditTherapist"})
            QVERIFY2(w.findChild<QPushButton*>(name)->isHidden(), name);

        // The appointment editor offers only the therapist's own patients and themself.
        QStringList offered, therapists;
        // The editor is only looked at: its choices are copied out, and it is rejected without a
        // change, so no discard question appears.
        whenModal<QDialog>([&](QDialog* d) {
            offered = comboTexts(d->findChild<QComboBox*>("clinicMeetingPatient"));
            therapists = comboTexts(d->findChild<QComboBox*>("clinicMeetingTherapist"));
            d->reject();
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicNewAppointment")->click();
        QCOMPARE(offered, (QStringList{"Bob"}));
        QCOMPARE(therapists, (QStringList{"Tom"}));
    }

    // Six wrong passwords in one dialog, then the right one. The first is answered as a wrong
    // password and the sixth with the wait message; the answers in between are collected but not
    // compared, so the exact attempt at which the lock starts is left open.
    void lockedOutSignInShowsTheWaitMessage()
    {
        Store store(m_db);
        QStringList shown;
        whenModal<QDialog>([&](QDialog* d) {
            type(d, "clinicLogin", "ada");
            for (int i = 0; i < 6; ++i) {
                type(d, "clinicPassword", "wrong secret");
                d->findChild<QDialogButtonBox*>("clinicSignInButtons")->button(QDialogButtonBox::Ok)->click();
                shown << d->findChild<QLabel*>("clinicSignInError")->text();
            }
            // Even the right password waits out the lock-out.
            type(d, "clinicPassword", "first secret");
            d->findChild<QDialogButtonBox*>("clinicSignInButtons")->button(QDialogButtonBox::Ok)->click();
            shown << d->findChild<QLabel*>("clinicSignInError")->text();
            // The dialog is still open after seven refusals and must be closed for authenticate()
            // to return false.
            d->reject();
        }, "clinicSignIn");
        QVERIFY(!authenticate(store, nullptr));
        QCOMPARE(shown.first(), QString("Incorrect username or password, or inactive user."));
        QCOMPARE(shown.at(5), QString("Please wait a few seconds before trying again."));
        QCOMPARE(shown.last(), QString("Please wait a few seconds before trying again."));
        QCOMPARE(identity.id, 0);
    }

    // Checks the text format, the text and the painted result, since a label in automatic format
    // could report the same text and still draw it in bold.
    void namesWithMarkupShowAsTyped()
    {
        sql(m_db, "UPDATE clinic_users SET name='<b>Ada</b> <img src=x>' WHERE id=1");
        sql(m_db, QString("UPDATE patients SET display_name='<i>Bob</i>' WHERE patient_id=%1").arg(m_bob));
        sql(m_db, "UPDATE clinic_users SET name='<u>Tom</u>' WHERE id=2");
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        QVERIFY(w.ready);
        // The label is painted below, so the window is shown to give it its real layout.
        w.show();
        auto* label = w.findChild<QLabel*>("clinicSignedIn");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString("Signed in: <b>Ada</b> <img src=x>"));
        // What is painted is the text itself, not what the markup would make of it.
        const QImage plain = label->grab().toImage();
        // Draws the same text once as rich text for comparison and then puts the format back. Were
        // the two images equal, the first would have been painted as markup too.
        label->setTextFormat(Qt::RichText);
        const QImage rich = label->grab().toImage();
        label->setTextFormat(Qt::PlainText);
        QVERIFY(plain != rich);

        auto* patients = w.findChild<QTableView*>("clinicPatients");
        QCOMPARE(column(patients, 1).first(), QString("<i>Bob</i>"));
        QCOMPARE(column(patients, 2).first(), QString("<u>Tom</u>"));
        // Qt tooltips interpret markup by themselves, so a name must not be handed to one.
        QVERIFY(patients->model()->index(0, 1).data(Qt::ToolTipRole).toString().isEmpty());

        setCurrentCell(patients, 0, 0);
        // Starts as a format that is not expected, so the check fails if the dialog never opened.
        Qt::TextFormat format = Qt::AutoText;
        QString assigned;
        whenModal<QDialog>([&](QDialog* d) {
            auto* current = d->findChild<QLabel*>("clinicCurrentlyAssigned");
            format = current->textFormat();
            assigned = current->text();
            d->reject();
        }, "clinicAssignEditor");
        w.findChild<QPushButton*>("clinicAssign")->click();
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(assigned, QString("Currently assigned: <u>Tom</u>"));
    }

    // Five appointments around kDay test the borders of the day and of the week, the order of the
    // list and the label of each status.
    void appointmentsOfADayOrAWeek()
    {
        signIn("ada", "first secret");
        {
            Store store(m_db);
            QVERIFY(store.saveMeeting(0, m_bob, 2, "2030-01-15T08:00:00Z", 45, "planned", "first", 0));
            QVERIFY(store.saveMeeting(0, m_bob, 2, "2030-01-15T12:00:00Z", 30, "missed", "second", 0));
            // 23:30 UTC is already the next day in Berlin.
            QVERIFY(store.saveMeeting(0, m_cleo, 3, "2030-01-15T23:30:00Z", 60, "completed", "late", 0));
            QVERIFY(store.saveMeeting(0, m_cleo, 3, "2030-01-21T10:00:00Z", 60, "cancelled", "last day", 0));
            QVERIFY(store.saveMeeting(0, m_cleo, 3, "2030-01-22T10:00:00Z", 60, "arrived", "beyond", 0));
        }
        Workspace w(m_db, nullptr);
        auto* table = w.findChild<QTableView*>("clinicAppointments");
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        // The newest comes first. "late" is missing because it starts at 23:30 UTC, which is 00:30
        // on the 16th in local time.
        QCOMPARE(column(table, 5), (QStringList{"second", "first"}));
        QCOMPARE(column(table, 0), (QStringList{"2030-01-15 13:00", "2030-01-15 09:00"}));
        // The stored word "missed" is shown as "Did not attend".
        QCOMPARE(column(table, 4), (QStringList{"Did not attend", "Planned"}));
        QCOMPARE(column(table, 1), (QStringList{"Bob", "Bob"}));
        QCOMPARE(column(table, 2), (QStringList{"Tom", "Tom"}));
        QCOMPARE(column(table, 3), (QStringList{"30", "45"}));

        w.findChild<QCheckBox*>("clinicWeek")->setChecked(true);
        // The week is the seven days from the chosen one, the 15th to the 21st. "last day" is just
        // inside, and "beyond" on the 22nd is outside.
        QCOMPARE(column(table, 5), (QStringList{"last day", "late", "second", "first"}));
        QCOMPARE(column(table, 0).at(1), QString("2030-01-16 00:30"));
        QCOMPARE(column(table, 4), (QStringList{"Cancelled", "Completed", "Did not attend", "Planned"}));

        w.findChild<QCheckBox*>("clinicWeek")->setChecked(false);
        // On the next day alone, only the appointment that crossed midnight is left.
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay.addDays(1));
        QCOMPARE(column(table, 5), (QStringList{"late"}));
    }

    void trainingsWithTheirTherapistFilter()
    {
        // Three recordings with different gaps: 11 is complete, 12 has neither duration nor
        // operator, and 13 has a negative duration and a start written with a space and without a
        // zone.
        sql(m_db, QString("INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at,duration_seconds) VALUES"
                          "(11,%1,'2030-01-10T08:00:00Z',3723),(12,%2,'2030-01-11T08:00:00Z',NULL),"
                          "(13,%2,'2030-01-12 08:00:00',-4);"
                          "INSERT INTO clinic_session_operators(legacy_session_id,user_id,patient_id) VALUES(11,2,%1),(13,3,%2);")
                      .arg(m_bob).arg(m_cleo));
        sql(m_db, "UPDATE clinic_users SET active=0 WHERE id=3");
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        auto* table = w.findChild<QTableView*>("clinicTrainingHistory");
        QCOMPARE(column(table, 0), (QStringList{"13", "12", "11"}));
        // The start without a zone is read as UTC like the others: 08:00 becomes 09:00 in all
        // three rows.
        QCOMPARE(column(table, 2), (QStringList{"2030-01-12 09:00", "2030-01-11 09:00", "2030-01-10 09:00"}));
        QCOMPARE(column(table, 3), (QStringList{"Ivy", "Therapist not documented", "Tom"}));
        // 3723 seconds are 1 hour, 2 minutes and 3 seconds. A missing or negative duration is
        // shown as a dash.
        QCOMPARE(column(table, 4), (QStringList{"\u2014", "\u2014", "01:02:03"}));

        auto* filter = w.findChild<QComboBox*>("clinicTherapistFilter");
        QCOMPARE(comboTexts(filter), (QStringList{"All therapists", "Ada Admin", "Ivy", "Tom"}));
        // An inactive account still filters, and the choice survives reloads.
        filter->setCurrentIndex(2);
        // Entry 0 is "All therapists", so index 2 is Ivy. The signal is sent by hand because
        // setCurrentIndex does not emit activated().
        emit filter->activated(2);
        QCOMPARE(column(table, 0), (QStringList{"13"}));
        w.findChild<QLineEdit*>("clinicSearch")->setText("x");
        QCOMPARE(filter->currentText(), QString("Ivy"));
        QCOMPARE(column(table, 0), (QStringList{"13"}));
    }

    // Buttons that need a selected row say so instead of doing nothing.
    void buttonsWithoutASelectionSayWhy()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        QStringList said;
        // Each round has its own string and its own callback. When click() returns, the box has
        // been closed and the text is complete.
        for (const char* name : {"clinicEditAppointment", "clinicEditTherapist", "clinicAssign", "clinicPatientCare"}) {
            QString text;
            takeRefusal(&text);
            w.findChild<QPushButton*>(name)->click();
            said << text;
        }
        QCOMPARE(said, (QStringList{"Clinic|Select an appointment first.", "Clinic|Select a staff member first.",
                                    "Clinic|Select a patient first.", "Clinic|Select a patient first."}));
    }

    // The overview opens on the window's own store; its "Open selected
    // patient" runs the patient-care window of the draft's patient, and the
    // window's lists are read again afterwards.
    void overviewOpensThePatientCareWindow()
    {
        signIn("ada", "first secret");
        {
            Store store(m_db);
            // Bob's unfinished note is the one row the review window's draft list will hold.
            QVERIFY(store.saveNote(0, m_bob, 2, 0, "2030-01-15T08:00:00Z", 0, QJsonObject{{"summary", "draft"}}, false, QString()));
        }
        Workspace w(m_db, nullptr);
        QString caredFor;
        QStringList tabs;
        // The callbacks are nested like the windows: inside the review a row is selected, the care
        // window's callback is armed, and the button opens it. The click returns only after the
        // care window has been rejected.
        whenModal<QDialog>([&](QDialog* review) {
            auto* t = review->findChild<QTabWidget*>("clinicReviewTabs");
            for (int i = 0; i < t->count(); ++i)
                tabs << t->tabText(i);
            review->findChild<QTableWidget*>("clinicDraftSummaries")->selectRow(0);
            whenModal<QDialog>([&](QDialog* care) {
                caredFor = care->findChild<QLabel*>("clinicCarePatient")->text();
                care->reject();
            }, "clinicPatientCare");
            review->findChild<QPushButton*>("clinicReviewOpenPatient")->click();
            // Added while the review is still open. Emil's name in the patient list afterwards
            // proves that the list was read again when the review closed.
            sql(m_db, "INSERT INTO patients(first_name,display_name) VALUES('x','Emil')");
            review->reject();
        }, "clinicReview");
        w.findChild<QPushButton*>("openClinicReview")->click();
        QCOMPARE(tabs, (QStringList{"Overview", "Patient care summary", "Audit history"}));
        QCOMPARE(caredFor, QString("Patient: Bob"));
        QCOMPARE(column(w.findChild<QTableView*>("clinicPatients"), 1), (QStringList{"Bob", "Cleo", "Dora", "Emil"}));
    }

    // Closing the window is not a logout: the result is Rejected, but the identity stays.
    void closingGivesRejected()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        QTimer::singleShot(0, &w, [&] {
            w.findChild<QDialogButtonBox*>("clinicClose")->button(QDialogButtonBox::Close)->click();
        });
        QCOMPARE(w.exec(), int(QDialog::Rejected));
        QCOMPARE(identity.name, QString("Ada Admin"));
    }

    // The same window goes over to the new account. Its label, its buttons and its patient list
    // must all follow, so nothing of the administrator's view is left for Tom.
    void switchUserSignsInAnotherAccount()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        whenModal<QDialog>([](QDialog* d) {
            type(d, "clinicLogin", "tom");
            type(d, "clinicPassword", "tom secret");
            d->findChild<QDialogButtonBox*>("clinicSignInButtons")->button(QDialogButtonBox::Ok)->click();
        }, "clinicSignIn");
        w.findChild<QPushButton*>("clinicSwitchUser")->click();
        QCOMPARE(w.findChild<QLabel*>("clinicSignedIn")->text(), QString("Signed in: Tom"));
        QVERIFY(w.findChild<QPushButton*>("clinicAssign")->isHidden());
        QCOMPARE(column(w.findChild<QTableView*>("clinicPatients"), 1), (QStringList{"Bob"}));
    }

    // Leaves the editor twice, once with only the password display switched and once with a name
    // typed. The question may come only the second time.
    void leavingAnEditorAsksOnlyAfterAChange()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        int questions = 0;
        QString question;
        bool stillOpen = false;
        whenModal<QDialog>([&](QDialog* d) {
            // Showing the password is no change.
            d->findChild<QCheckBox*>("clinicShowPassword")->setChecked(true);
            // No message box callback is armed for this first round: a question here would have
            // nobody to answer it.
            d->reject();
        }, "clinicStaffEditor");
        w.findChild<QPushButton*>("clinicNewTherapist")->click();

        whenModal<QDialog>([&](QDialog* d) {
            type(d, "clinicStaffName", "N");
            whenModal<QMessageBox>([&](QMessageBox* q) {
                ++questions;
                question = q->windowTitle() + "|" + q->text();
                // With Cancel as the default, pressing Enter by habit keeps the changes.
                QCOMPARE(q->defaultButton(), q->button(QMessageBox::Cancel));
                q->button(QMessageBox::Cancel)->click();
            });
            d->reject();
            // reject() returns once the question has been answered, so the editor's state can be
            // read at once: still open, with the typed name in it.
            stillOpen = d->isVisible() && d->findChild<QLineEdit*>("clinicStaffName")->text() == "N";
            leave(d);
        }, "clinicStaffEditor");
        w.findChild<QPushButton*>("clinicNewTherapist")->click();
        QCOMPARE(questions, 1);
        QCOMPARE(question, QString("Unsaved changes|Discard the changes made in this window?"));
        QVERIFY(stillOpen);
        // The three accounts from init() and no more, so neither round saved anything.
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_users"), QString("3"));
    }

    // Goes through three saves: a new account without a password, an edit that leaves the password
    // empty, and an administrator who gives up the role.
    void staffEditorShowsTheStoresRefusals()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        QString refusal;
        whenModal<QDialog>([&](QDialog* d) {
            type(d, "clinicStaffName", "Nia");
            type(d, "clinicStaffLogin", "nia");
            takeRefusal(&refusal);
            editorButton(d, QDialogButtonBox::Save)->click();
            QVERIFY(d->isVisible());
            type(d, "clinicStaffPassword", "nia secret");
            // Saves the same editor again after the password was added; the first refusal kept the
            // typed name and login in place.
            editorButton(d, QDialogButtonBox::Save)->click();
        }, "clinicStaffEditor");
        w.findChild<QPushButton*>("clinicNewTherapist")->click();
        QCOMPARE(refusal, QString("Clinic|Enter a name, a username and a password of at least eight characters."));
        // Nia is sorted in before Tom, which moves him from row 2 to row 3. The selection below
        // counts on that.
        QCOMPARE(column(w.findChild<QTableWidget*>("clinicStaff"), 0), (QStringList{"Ada Admin", "Ivy", "Nia", "Tom"}));

        // Editing an account with the password left empty keeps the stored one.
        const QString hash = query(m_db, "SELECT password_hash FROM clinic_users WHERE login='tom'");
        auto* staff = w.findChild<QTableWidget*>("clinicStaff");
        staff->setCurrentCell(3, 0);
        QString role;
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Edit therapist"));
            role = d->findChild<QComboBox*>("clinicStaffRole")->currentText();
            type(d, "clinicStaffSpecialty", "relaxation");
            editorButton(d, QDialogButtonBox::Save)->click();
        }, "clinicStaffEditor");
        w.findChild<QPushButton*>("clinicEditTherapist")->click();
        QCOMPARE(role, QString("Therapist"));
        // The new specialty with the old hash shows that the save went through and left the
        // password alone.
        QCOMPARE(query(m_db, "SELECT specialty||'|'||password_hash FROM clinic_users WHERE login='tom'"), "relaxation|" + hash);

        // Demoting oneself is refused and the administrator stays signed in.
        staff->setCurrentCell(0, 0);
        whenModal<QDialog>([&](QDialog* d) {
            d->findChild<QComboBox*>("clinicStaffRole")->setCurrentIndex(0);
            takeRefusal(&refusal);
            editorButton(d, QDialogButtonBox::Save)->click();
            // The editor stays open after the refusal with a changed role in it, so leaving it
            // raises the discard question.
            leave(d);
        }, "clinicStaffEditor");
        w.findChild<QPushButton*>("clinicEditTherapist")->click();
        QCOMPARE(refusal, QString("Clinic|You cannot deactivate or demote the administrator currently signed in."));
        QVERIFY(identity.admin());
    }

    void assignmentEditorFollowsTheChosenTherapist()
    {
        signIn("ada", "first secret");
        {
            Store store(m_db);
            // Assigning and then ending leaves an inactive row, which the editor has to tell apart
            // from no row at all.
            QVERIFY(store.assign(m_bob, 3, true, false));
            QVERIFY(store.assign(m_bob, 3, false, false));  // Ivy's assignment ended
        }
        Workspace w(m_db, nullptr);
        setCurrentCell(w.findChild<QTableView*>("clinicPatients"), 0, 0);  // Bob
        // Collects the states of the assigned and responsible boxes in the order the therapists
        // are chosen. Never assigned gives true, false, enabled; ended gives false, false,
        // disabled; responsible gives true, true, enabled. After unchecking the assignment the
        // responsible box is still checked, but disabled.
        QList<bool> states;
        QString current;
        whenModal<QDialog>([&](QDialog* d) {
            auto* therapist = d->findChild<QComboBox*>("clinicAssignTherapist");
            auto* assigned = d->findChild<QCheckBox*>("clinicAssigned");
            auto* primary = d->findChild<QCheckBox*>("clinicResponsible");
            current = d->findChild<QLabel*>("clinicCurrentlyAssigned")->text();
            QCOMPARE(comboTexts(therapist), (QStringList{"Ada Admin", "Ivy", "Tom"}));
            // Never assigned.
            states << assigned->isChecked() << primary->isChecked() << primary->isEnabled();
            therapist->setCurrentIndex(1);  // ended
            states << assigned->isChecked() << primary->isChecked() << primary->isEnabled();
            therapist->setCurrentIndex(2);  // responsible
            states << assigned->isChecked() << primary->isChecked() << primary->isEnabled();
            // Unassigning ends the assignment even with the responsible box left checked.
            assigned->setChecked(false);
            states << primary->isChecked() << primary->isEnabled();
            editorButton(d, QDialogButtonBox::Save)->click();
        }, "clinicAssignEditor");
        w.findChild<QPushButton*>("clinicAssign")->click();
        QCOMPARE(current, QString("Currently assigned: Tom"));
        QCOMPARE(states, (QList<bool>{true, false, true, false, false, false, true, true, true, true, false}));
        // Both flags are 0: ending the assignment also takes away the responsibility, whatever the
        // disabled box still shows.
        QCOMPARE(query(m_db, QString("SELECT active||is_primary FROM clinic_assignments WHERE patient_id=%1 AND user_id=2").arg(m_bob)),
                 QString("00"));
        // Tom was the responsible therapist, so Bob's cell is now empty in the window's list too.
        QCOMPARE(column(w.findChild<QTableView*>("clinicPatients"), 2).first(), QString(""));
    }

    void newAppointmentRefusedForAnOverlapThenSaved()
    {
        signIn("ada", "first secret");
        {
            Store store(m_db);
            // Takes up 09:00 to 09:30 local time. The store gets times in UTC, hence the
            // conversion. A new appointment starts at 09:00 by default, so saving it unchanged
            // must collide with this one.
            QVERIFY(store.saveMeeting(0, m_bob, 2, QDateTime(kDay, QTime(9, 0)).toUTC().toString(Qt::ISODate), 30,
                                      "planned", "existing", 0));
        }
        Workspace w(m_db, nullptr);
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        QString refusal, start, status, therapist;
        int minutes = 0;
        QStringList patients, therapistsForCleo;
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("New appointment"));
            auto* patient = d->findChild<QComboBox*>("clinicMeetingPatient");
            patients = comboTexts(patient);
            start = d->findChild<QDateTimeEdit*>("clinicMeetingStart")->dateTime().toString("yyyy-MM-dd HH:mm");
            minutes = d->findChild<QSpinBox*>("clinicMeetingMinutes")->value();
            status = d->findChild<QComboBox*>("clinicMeetingStatus")->currentText();
            therapist = d->findChild<QComboBox*>("clinicMeetingTherapist")->currentText();
            patient->setCurrentIndex(1);
            // The therapists offered depend on the patient: choosing Cleo leaves only Ivy. The
            // test then returns to Bob, whose therapist is Tom.
            therapistsForCleo = comboTexts(d->findChild<QComboBox*>("clinicMeetingTherapist"));
            patient->setCurrentIndex(0);
            // 1440 minutes are one full day.
            QCOMPARE(d->findChild<QSpinBox*>("clinicMeetingMinutes")->maximum(), 1440);
            takeRefusal(&refusal);
            editorButton(d, QDialogButtonBox::Save)->click();
            // The refusal must not close the editor; the same one is corrected and saved next.
            QVERIFY(d->isVisible());
            d->findChild<QDateTimeEdit*>("clinicMeetingStart")->setDateTime(QDateTime(kDay, QTime(11, 0)));
            type(d, "clinicMeetingPurpose", "follow-up");
            editorButton(d, QDialogButtonBox::Save)->click();
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicNewAppointment")->click();
        QCOMPARE(patients, (QStringList{"Bob", "Cleo", "Dora"}));
        QCOMPARE(start, QString("2030-01-15 09:00"));
        QCOMPARE(minutes, 45);
        QCOMPARE(status, QString("Planned"));
        QCOMPARE(therapist, QString("Tom"));
        QCOMPARE(therapistsForCleo, (QStringList{"Ivy"}));
        QCOMPARE(refusal, QString("Clinic|The patient or therapist already has an appointment at that time."));
        // The chosen 11:00 local time is stored as 10:00 UTC, with the default length of 45
        // minutes.
        QCOMPARE(query(m_db, "SELECT scheduled_at||'|'||minutes||'|'||status||'|'||purpose FROM clinic_meetings ORDER BY id DESC LIMIT 1"),
                 QString("2030-01-15T10:00:00Z|45|planned|follow-up"));
        QCOMPARE(column(w.findChild<QTableView*>("clinicAppointments"), 5), (QStringList{"follow-up", "existing"}));
    }

    void patientWithoutAssignmentCannotBeBooked()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        QString refusal;
        // Starts at -1, so a count of 0 can only come from the editor.
        int therapists = -1;
        whenModal<QDialog>([&](QDialog* d) {
            d->findChild<QComboBox*>("clinicMeetingPatient")->setCurrentIndex(2);  // Dora
            therapists = d->findChild<QComboBox*>("clinicMeetingTherapist")->count();
            takeRefusal(&refusal);
            // The therapist list is empty for Dora, so the save has nobody to book and the store
            // refuses it.
            editorButton(d, QDialogButtonBox::Save)->click();
            leave(d);
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicNewAppointment")->click();
        QCOMPARE(therapists, 0);
        QCOMPARE(refusal, QString("Clinic|You do not have permission to perform this operation."));
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_meetings"), QString("0"));
    }

    // The appointment of a patient archived since keeps its patient and can
    // still be cancelled; its former therapist stays shown.
    void appointmentOfAnArchivedPatientCanBeCancelled()
    {
        signIn("ada", "first secret");
        {
            Store store(m_db);
            // The order matters: the appointment is made while Tom is still assigned. Only then is
            // the assignment ended and the patient archived.
            QVERIFY(store.saveMeeting(0, m_bob, 2, "2030-01-15T08:00:00Z", 30, "planned", "before archiving", 0));
            QVERIFY(store.assign(m_bob, 2, false, false));
        }
        sql(m_db, QString("UPDATE patients SET status='archived' WHERE patient_id=%1").arg(m_bob));
        Workspace w(m_db, nullptr);
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        QCOMPARE(column(w.findChild<QTableView*>("clinicPatients"), 3).first(), QString("Archived"));
        setCurrentCell(w.findChild<QTableView*>("clinicAppointments"), 0, 0);
        QString patient, therapist;
        bool patientLocked = false;
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Edit appointment"));
            auto* choice = d->findChild<QComboBox*>("clinicMeetingPatient");
            patient = choice->currentText();
            // With the choice locked, an edit cannot move the appointment to another patient.
            patientLocked = !choice->isEnabled();
            therapist = d->findChild<QComboBox*>("clinicMeetingTherapist")->currentText();
            auto* status = d->findChild<QComboBox*>("clinicMeetingStatus");
            // Looks up the entry by its stored value, not its translated label.
            status->setCurrentIndex(status->findData("cancelled"));
            editorButton(d, QDialogButtonBox::Save)->click();
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicEditAppointment")->click();
        QCOMPARE(patient, QString("Bob"));
        QVERIFY(patientLocked);
        QCOMPARE(therapist, QString("Tom"));
        // Patient and therapist are kept. The final 2 is the version, which the cancelling edit
        // raised from 1.
        QCOMPARE(query(m_db, "SELECT patient_id||'|'||user_id||'|'||status||'|'||version FROM clinic_meetings"),
                 QString("%1|2|cancelled|2").arg(m_bob));
        QCOMPARE(column(w.findChild<QTableView*>("clinicAppointments"), 4), (QStringList{"Cancelled"}));
    }

    void staleAppointmentIsRefused()
    {
        signIn("ada", "first secret");
        {
            Store store(m_db);
            QVERIFY(store.saveMeeting(0, m_bob, 2, "2030-01-15T08:00:00Z", 30, "planned", "p", 0));
        }
        Workspace w(m_db, nullptr);
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        setCurrentCell(w.findChild<QTableView*>("clinicAppointments"), 0, 0);
        // Plays a save made elsewhere: the list was read with the old version, so the editor opens
        // with a number that no longer matches the file.
        sql(m_db, "UPDATE clinic_meetings SET version=version+1");
        QString refusal;
        whenModal<QDialog>([&](QDialog* d) {
            type(d, "clinicMeetingPurpose", "changed");
            takeRefusal(&refusal);
            editorButton(d, QDialogButtonBox::Save)->click();
            leave(d);
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicEditAppointment")->click();
        QCOMPARE(refusal, QString("Clinic|This record changed. Reload it before saving again."));
        // The other party's text stands; the refused save has written nothing.
        QCOMPARE(query(m_db, "SELECT purpose FROM clinic_meetings"), QString("p"));
    }

    // In Hebrew and Arabic the window and its editors are laid out right to
    // left and speak the language; dates, times, numbers and contact details
    // stay left to right, their sections in order (09:00, never 00:09).
    void rightToLeftKeepsDatesAndTimesInOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Hebrew") << "he";
        QTest::newRow("Arabic") << "ar";
    }

    void rightToLeftKeepsDatesAndTimesInOrder()
    {
        QFETCH(QString, language);
        signIn("ada", "first secret");
        // Declared before the Workspace, so it outlives the window and the language stays in place
        // while the window exists.
        LanguageManager languages;
        QVERIFY(languages.initialize(m_dir.filePath("none.ini"), language));
        Workspace w(m_db, nullptr);
        QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w.windowTitle(), QCoreApplication::translate("ClinicWorkspace", "Biofeedback Clinic"));
        // translate() returns the source text when no translation is loaded, so the comparison
        // above would pass even in English. This line rules that out.
        QVERIFY(w.windowTitle() != QString("Biofeedback Clinic"));
        auto* day = w.findChild<QDateEdit*>("clinicDay");
        day->setDate(kDay);
        QCOMPARE(day->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(day->text(), QString("2030-01-15"));
        // Each variable starts as the opposite of what is expected, so an editor that never opened
        // cannot pass.
        Qt::LayoutDirection editor = Qt::LeftToRight, start = Qt::RightToLeft, minutes = Qt::RightToLeft;
        QString shown;
        whenModal<QDialog>([&](QDialog* d) {
            editor = d->layoutDirection();
            auto* field = d->findChild<QDateTimeEdit*>("clinicMeetingStart");
            start = field->layoutDirection();
            shown = field->text();
            minutes = d->findChild<QSpinBox*>("clinicMeetingMinutes")->layoutDirection();
            d->reject();
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicNewAppointment")->click();
        QCOMPARE(editor, Qt::RightToLeft);
        QCOMPARE(start, Qt::LeftToRight);
        // The text is compared as a whole, so swapped sections or a changed order of date and time
        // would show.
        QCOMPARE(shown, QString("2030-01-15 09:00"));
        QCOMPARE(minutes, Qt::LeftToRight);

        Qt::LayoutDirection contact = Qt::RightToLeft;
        whenModal<QDialog>([&](QDialog* d) {
            contact = d->findChild<QLineEdit*>("clinicStaffContact")->layoutDirection();
            d->reject();
        }, "clinicStaffEditor");
        w.findChild<QPushButton*>("clinicNewTherapist")->click();
        // Contact details such as an address or a phone number keep their order even though the
        // editor around them runs from right to left.
        QCOMPARE(contact, Qt::LeftToRight);
    }

    // Covers two ways in which a running window notices that its account was switched off: the
    // training button and a change of filter.
    void deactivatedAccountIsSentOutAtTheNextReload()
    {
        signIn("tom", "tom secret");
        Workspace w(m_db, nullptr);
        sql(m_db, "UPDATE clinic_users SET active=0 WHERE id=2");
        QString said;
        // Queued so that the click happens inside exec(). The box is answered first, and only then
        // can the window close itself with Rejected.
        QTimer::singleShot(0, &w, [&] {
            takeRefusal(&said);
            w.findChild<QPushButton*>("clinicOpenTraining")->click();
        });
        QCOMPARE(w.exec(), int(QDialog::Rejected));
        QCOMPARE(said, QString("Clinic|Your account is no longer active. Sign in again."));
        QCOMPARE(identity.id, 0);

        // Any filter change sends such an account out as well.
        signIn("ada", "first secret");
        Workspace again(m_db, nullptr);
        sql(m_db, "UPDATE clinic_users SET active=0 WHERE id=1");
        // No message box is armed this time, so the window has to close without waiting for an
        // answer.
        QTimer::singleShot(0, &again, [&] { again.findChild<QDateEdit*>("clinicDay")->setDate(kDay); });
        QCOMPARE(again.exec(), int(QDialog::Rejected));
        QCOMPARE(identity.id, 0);
    }

    // A direction override or a control character in a stored name cannot
    // reorder what the window shows around it; editors keep the stored text.
    void storedNamesAreShownWithoutDirectionControls()
    {
        const QString override = QString::fromUtf16(u"Bob\u202Egpj.exe");
        // The replacement character takes the place of the override one for one.
        const QString safe = QString::fromUtf16(u"Bob\uFFFDgpj.exe");
        sql(m_db, QString("UPDATE patients SET display_name='Bob'||char(0x202E)||'gpj.exe' WHERE patient_id=%1").arg(m_bob));
        // Two characters have to go here, a direction control and a line break, so the shown name
        // carries two replacements.
        sql(m_db, "UPDATE clinic_users SET name='Tom'||char(0x2067)||'x'||char(10)||'y' WHERE id=2");
        sql(m_db, "UPDATE clinic_users SET name='Ada'||char(0x200F) WHERE id=1");
        const QString tom = QString::fromUtf16(u"Tom\uFFFDx\uFFFDy");
        signIn("ada", "first secret");
        {
            Store store(m_db);
            QVERIFY(store.saveMeeting(0, m_bob, 2, "2030-01-15T08:00:00Z", 45, "planned",
                                      QString::fromUtf16(u"see \u202Dme"), 0));
        }
        Workspace w(m_db, nullptr);
        QCOMPARE(w.findChild<QLabel*>("clinicSignedIn")->text(), QString::fromUtf16(u"Signed in: Ada\uFFFD"));
        auto* patients = w.findChild<QTableView*>("clinicPatients");
        QCOMPARE(column(patients, 1).first(), safe);
        QCOMPARE(column(patients, 2).first(), tom);
        QVERIFY(column(w.findChild<QTableWidget*>("clinicStaff"), 0).contains(tom));
        QVERIFY(comboTexts(w.findChild<QComboBox*>("clinicTherapistFilter")).contains(tom));
        auto* appointments = w.findChild<QTableView*>("clinicAppointments");
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        // Columns 1, 2 and 5 are the patient, the therapist and the purpose. All three come from
        // stored text and must be replaced alike.
        QCOMPARE(cell(appointments, 0, 1) + "|" + cell(appointments, 0, 2) + "|" + cell(appointments, 0, 5),
                 safe + "|" + tom + "|" + QString::fromUtf16(u"see \uFFFDme"));

        setCurrentCell(patients, 0, 0);
        QString assigned;
        QStringList choices;
        whenModal<QDialog>([&](QDialog* d) {
            assigned = d->findChild<QLabel*>("clinicCurrentlyAssigned")->text();
            // The choices in a combo box are shown text too, so they carry the replacement just as
            // the lists do.
            choices = comboTexts(d->findChild<QComboBox*>("clinicAssignTherapist"));
            d->reject();
        }, "clinicAssignEditor");
        w.findChild<QPushButton*>("clinicAssign")->click();
        QCOMPARE(assigned, "Currently assigned: " + tom);
        QVERIFY(choices.contains(tom));

        setCurrentCell(appointments, 0, 0);
        QString patient, therapist, purpose;
        whenModal<QDialog>([&](QDialog* d) {
            patient = d->findChild<QComboBox*>("clinicMeetingPatient")->currentText();
            therapist = d->findChild<QComboBox*>("clinicMeetingTherapist")->currentText();
            purpose = d->findChild<QLineEdit*>("clinicMeetingPurpose")->text();
            d->reject();
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicEditAppointment")->click();
        QCOMPARE(patient, safe);
        QCOMPARE(therapist, tom);
        // The purpose can be edited, so its field holds the stored text with the control still in
        // it. Had it been replaced here, the next save would write the replacement into the
        // database.
        QCOMPARE(purpose, QString::fromUtf16(u"see \u202Dme"));
        // Equal lengths confirm that the two sample names differ by a replaced character, not a
        // dropped one.
        QCOMPARE(override.size(), safe.size());
    }

    // The long lists are filled as they are shown: scrolled to their ends on
    // the screen, they hold the store's whole lists, row for row.
    void longListsScrolledToTheEndEqualTheStore_data()
    {
        // Runs once for an account that sees all patients and once for one that sees only its own,
        // as the two lists differ in what they leave out.
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("administrator") << "ada" << "first secret";
        QTest::newRow("therapist") << "tom" << "tom secret";
    }

    void longListsScrolledToTheEndEqualTheStore()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        manyRows();
        signIn(login, password);
        Workspace w(m_db, nullptr);
        QVERIFY(w.ready);
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* tabs = w.findChild<QTabWidget*>("clinicTabs");
        // Brings a list to its end the way a user would: its tab is made current, events are
        // handled so the view has its real size, and only then is it scrolled. The second round of
        // events lets the rows at the end be read and painted.
        const auto scrolled = [&](const char* name) {
            auto* view = w.findChild<QTableView*>(name);
            tabs->setCurrentWidget(view->parentWidget());
            QApplication::processEvents();
            view->scrollToBottom();
            QApplication::processEvents();
            return view;
        };
        // Takes a column by name from the store's own table, which is what the shown list is held
        // to.
        const auto texts = [](const Table& list, const char* name) {
            QStringList out;
            for (qsizetype r = 0; r < list.size(); ++r)
                out << list.text(r, list.column(QLatin1String(name)));
            return out;
        };

        // A second Store under the same global identity, so it returns the lists for the same
        // account as the window's.
        Store store(m_db);
        const Table patients = store.patientTable(QString());
        const Table meetings = store.meetingTable(0, kDay, 1);
        const Table training = store.trainingTable(0);
        // Shorter lists could be read in one go and would prove nothing about filling them in
        // parts.
        QVERIFY(patients.size() > 200 && meetings.size() > 200 && training.size() > 200);

        QTableView* view = scrolled("clinicPatients");
        // The row at the lowest pixel of the view must be the last one, which proves that the view
        // knows the full length of the list.
        QCOMPARE(view->rowAt(view->viewport()->height() - 1), int(patients.size()) - 1);
        QCOMPARE(column(view, 0), texts(patients, "id"));
        QCOMPARE(column(view, 1), texts(patients, "display_name"));
        QCOMPARE(column(view, 2), texts(patients, "responsible"));
        QStringList states;
        // The status is shown as a word for the user, so the expected column is built from the
        // stored values in the same way.
        for (const QString& state : texts(patients, "status"))
            states << (state == "archived" ? "Archived" : "Active");
        QCOMPARE(column(view, 3), states);

        view = scrolled("clinicAppointments");
        QCOMPARE(view->rowAt(view->viewport()->height() - 1), int(meetings.size()) - 1);
        QCOMPARE(column(view, 1), texts(meetings, "display_name"));
        QCOMPARE(column(view, 5), texts(meetings, "purpose"));

        view = scrolled("clinicTrainingHistory");
        QCOMPARE(view->rowAt(view->viewport()->height() - 1), int(training.size()) - 1);
        QCOMPARE(column(view, 0), texts(training, "id"));
        QCOMPARE(column(view, 1), texts(training, "display_name"));
        QStringList therapists;
        // Recordings without an operator have an empty name in the store's list, and the window
        // shows a text in its place.
        for (const QString& who : texts(training, "therapist"))
            therapists << (who.isEmpty() ? "Therapist not documented" : who);
        QCOMPARE(column(view, 3), therapists);
    }

    // A search, the list's order and a selected row reach the rows that were
    // never shown nor read: the window is never drawn here.
    void filterOrderAndSelectionReachRowsNotYetRead()
    {
        manyRows();
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        QVERIFY(w.ready);
        Store store(m_db);
        auto* patients = w.findChild<QTableView*>("clinicPatients");
        const Table all = store.patientTable(QString());
        const int last = int(all.size()) - 1;
        // There are 603 patients, three from init() and 600 from manyRows(), so the last index is
        // 602.
        QVERIFY(last > 600);
        // Names equal but for case keep the store's order.
        QCOMPARE(all.text(last, all.column("display_name")).toLower(), QString("pat 99"));

        // Selects the last row without any scrolling or painting, so the button below has to fetch
        // the patient for itself.
        setCurrentCell(patients, last, 0);
        QString caredFor;
        whenModal<QDialog>([&](QDialog* care) {
            caredFor = care->findChild<QLabel*>("clinicCarePatient")->text();
            care->reject();
        }, "clinicPatientCare");
        w.findChild<QPushButton*>("clinicPatientCare")->click();
        QCOMPARE(caredFor, "Patient: " + all.text(last, all.column("display_name")));

        // The search is the store's: every match, wherever it stood.
        auto* search = w.findChild<QLineEdit*>("clinicSearch");
        search->setText("at 19");
        // Waits for the search pause to end. "at 19" matches inside names such as "pat 19" and
        // "pat 190", which are spread over the whole list.
        QTRY_COMPARE(patients->model()->rowCount(), int(store.patientTable("at 19").size()));
        const Table found = store.patientTable("at 19");
        QStringList names;
        for (qsizetype r = 0; r < found.size(); ++r)
            names << found.text(r, found.column("display_name"));
        QCOMPARE(column(patients, 1), names);
        search->clear();
        QTRY_COMPARE(patients->model()->rowCount(), int(all.size()));

        // The last appointment of the day and the last recording of one
        // therapist, selected without being read.
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        auto* appointments = w.findChild<QTableView*>("clinicAppointments");
        const Table day = store.meetingTable(0, kDay, 1);
        // The editor opened from this selection must show the purpose of the store's last row, not
        // that of some row already read.
        setCurrentCell(appointments, int(day.size()) - 1, 0);
        QString purpose;
        whenModal<QDialog>([&](QDialog* d) {
            purpose = d->findChild<QLineEdit*>("clinicMeetingPurpose")->text();
            d->reject();
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicEditAppointment")->click();
        QCOMPARE(purpose, day.text(day.size() - 1, day.column("purpose")));

        auto* filter = w.findChild<QComboBox*>("clinicTherapistFilter");
        filter->setCurrentIndex(filter->findText("Ivy"));
        // Sent by hand, as choosing an index from code does not count as the user's choice.
        emit filter->activated(filter->currentIndex());
        auto* training = w.findChild<QTableView*>("clinicTrainingHistory");
        // 3 is Ivy's account id. Only her recordings may remain, in the store's order.
        const Table ivy = store.trainingTable(0, 3);
        QVERIFY(ivy.size() > 200);
        QCOMPARE(training->model()->rowCount(), int(ivy.size()));
        QStringList ids;
        for (qsizetype r = 0; r < ivy.size(); ++r)
            ids << ivy.text(r, ivy.column("id"));
        QCOMPARE(column(training, 0), ids);
    }

    // A row that left the account's scope between the list's read and its
    // first showing shows nothing and cannot be acted on; the next read drops it.
    void rowOutOfScopeByItsShowingIsEmpty()
    {
        signIn("tom", "tom secret");
        Workspace w(m_db, nullptr);
        QVERIFY(w.ready);
        auto* patients = w.findChild<QTableView*>("clinicPatients");
        // Asks only for the number of rows, so Bob's row itself has not been read when his
        // assignment ends on the next line.
        QCOMPARE(patients->model()->rowCount(), 1);
        sql(m_db, QString("UPDATE clinic_assignments SET active=0 WHERE patient_id=%1 AND user_id=2").arg(m_bob));
        // The row is still counted, but reading it now gives an empty text, so the name of a
        // patient Tom may no longer see is not shown.
        QCOMPARE(column(patients, 1), QStringList{""});
        setCurrentCell(patients, 0, 0);
        QString refusal;
        takeRefusal(&refusal);
        w.findChild<QPushButton*>("clinicPatientCare")->click();
        // The selected row carries no patient, so the button answers as if nothing were selected.
        QCOMPARE(refusal, QString("Clinic|Select a patient first."));
        w.findChild<QLineEdit*>("clinicSearch")->setText("B");
        // The search reads the list again under the present assignments, and the empty row is
        // gone.
        QTRY_COMPARE(patients->model()->rowCount(), 0);
    }

    // Withdrawing a therapist who was never assigned is refused with the
    // reason, not as a missing right.
    void withdrawingWhatWasNeverAssignedSaysSo()
    {
        signIn("ada", "first secret");
        Workspace w(m_db, nullptr);
        setCurrentCell(w.findChild<QTableView*>("clinicPatients"), 2, 0);  // Dora, nobody assigned
        QString refusal;
        whenModal<QDialog>([&](QDialog* d) {
            auto* therapist = d->findChild<QComboBox*>("clinicAssignTherapist");
            therapist->setCurrentIndex(therapist->findText("Ivy"));
            // For a therapist who was never assigned the box opens checked, so clearing it asks
            // the store to end something that does not exist.
            d->findChild<QCheckBox*>("clinicAssigned")->setChecked(false);
            takeRefusal(&refusal);
            editorButton(d, QDialogButtonBox::Save)->click();
            leave(d);
        }, "clinicAssignEditor");
        w.findChild<QPushButton*>("clinicAssign")->click();
        QCOMPARE(refusal, QString("Clinic|This staff member was never assigned to this patient, so there is no assignment to end."));
        // The refused request must not leave an inactive row behind, which would make Ivy look
        // like a former therapist of Dora.
        QCOMPARE(query(m_db, QString("SELECT count(*) FROM clinic_assignments WHERE patient_id=%1").arg(m_dora)), QString("0"));
    }
};

// Supplies main() with a QApplication and runs the slots above, with init() and cleanup() around
// each of them.
QTEST_MAIN(TstClinicWorkspace)
#include "tst_clinicworkspace.moc"
