/*
 * Drives the patient browser, the patient details window and the clinic workspace against a real
 * SQLite file, checking both what the widgets show and what reaches the tables. Before each test,
 * init() builds a fresh database with an administrator and a therapist and publishes it through
 * the shared variables that cleanup() resets. Tests seed rows by direct SQL or through Store, act
 * through the windows, and read the result back with query(). Modal boxes and dialogs block their
 * caller, so a handler has to be armed through Boxes or whenModal before the call that may open
 * one.
 */
#include "../store/ClinicFixture.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"
#include "ui/LanguageManager.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <QtTest>

using namespace Clinic;
using TestSupport::query;
using TestSupport::sqlTool;
using TestSupport::whenModal;

namespace {

// Reads the display text through the model, so it serves both QTableWidget and plain QTableView. A
// QTableWidget sorts the rows of its own model, so the result follows the order on screen.
QStringList column(const QTableView* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        out << table->model()->index(r, c).data().toString();
    return out;
}

// Collects the title and text of every message box that comes up, answering
// each with the given button.
struct Boxes
{
    // Replaces whatever handlers an earlier Boxes left armed.
    explicit Boxes(QMessageBox::StandardButton answer = QMessageBox::Ok) : m_answer(answer)
    {
        // Cancelling has to come first, because done after arm() it would drop the handler just
        // set up.
        TestSupport::cancelPendingModals();
        arm(list, m_answer);
    }
    QStringList seen() const { return *list; }

private:
    // Static, and holding the list by shared pointer, so that an armed handler never touches the
    // Boxes object. It may still be waiting after that object has left its scope, as with the
    // inner block of archiveAndRestore().
    static void arm(const std::shared_ptr<QStringList>& into, QMessageBox::StandardButton answer)
    {
        whenModal<QMessageBox>([into, answer](QMessageBox* box) {
            *into << box->windowTitle() + "|" + box->text();
            // A box without the chosen answer (a warning) is answered OK.
            QAbstractButton* b = box->button(answer) ? box->button(answer) : box->button(QMessageBox::Ok);
            // The text is recorded before this click, because answering a box may close it and let
            // its owner destroy it.
            b->click();
            // Arms again for the next box, so one Boxes covers a sequence such as a question
            // followed by a warning.
            arm(into, answer);
        });
    }
    QMessageBox::StandardButton m_answer;
    // The member initializer runs before the constructor body, so arm() receives an existing list.
    std::shared_ptr<QStringList> list = std::make_shared<QStringList>();
};

// Looked up by object name because review mode has a second QTableWidget for the sessions. The
// result is null when no such child exists.
QTableWidget* patientTable(QWidget* w)
{
    return w->findChild<QTableWidget*>("clinicalPatientTable");
}

// Finds the row by the id kept under Qt::UserRole in column 0, so it works in any sort order and
// with any display text. If the id is not listed, the selection stays as it was.
void selectPatient(ClinicalCustomersWindow& browser, int patientId)
{
    QTableWidget* table = patientTable(&browser);
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0)->data(Qt::UserRole).toInt() == patientId)
            table->selectRow(r);
    }
}

}

// All tests share one temporary directory but none share a database: every run of init() opens its
// own numbered folder, so rows, ids and audit counts start afresh.
class TstClinicalPatients : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts up for the life of the object, giving folders ws1, ws2 and so on.
    int m_count = 0;
    QString m_db;
    // User id of the therapist "tom", read again by init() for each new database.
    int m_tom = 0;

    // Replaces the current user. The sign-in outlives this local Store, since windows built
    // afterwards act as the user named here. The passwords have to match those given to
    // bootstrap() and saveTherapist() in init().
    void signIn(const QString& login)
    {
        Store store(m_db);
        store.logout();
        QVERIFY2(store.login(login, login == "ada" ? "first secret" : login + " secret"), qPrintable(store.error));
    }

    // Inserts straight into the table, past the windows and Store, so the audit counts in the
    // tests start from zero. The same text goes into the first name and the display name.
    int addPatient(const QString& display, const QString& status = "active")
    {
        // Doubling the quotes keeps a name with an apostrophe inside its SQL literal. Passing both
        // values to one arg() call fills them in a single pass, so a "%2" within a name is not
        // replaced.
        sqlTool(m_db, QString("INSERT INTO patients(first_name,display_name,status) VALUES('%1','%1','%2')")
                          .arg(QString(display).replace("'", "''"), status));
        // Ids grow with each insert, so the highest one belongs to the row just added.
        return query(m_db, "SELECT max(patient_id) FROM patients").toInt();
    }

    // Also reads single numbers such as a user id or a record version. Output that is not a number
    // gives 0, because toInt() does.
    int count(const QString& sql) { return query(m_db, sql).trimmed().toInt(); }

private slots:
    // Qt Test calls this before every test function and again for every data row. It leaves ada
    // signed in, so a test that never calls signIn() acts as the administrator.
    void init()
    {
        const QString folder = m_dir.filePath(QString("ws%1").arg(++m_count));
        QDir().mkpath(folder);
        qApp->setProperty("workspaceRoot", folder);
        m_db = folder + "/Orvane.db";
        QString error;
        // The tables have to exist before Store opens the file and initializes it.
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        Store store(m_db);
        QVERIFY(store.initialize());
        QVERIFY(store.bootstrap("Ada Admin", "ada", "first secret"));
        QVERIFY(store.login("ada", "first secret"));
        // Runs after ada's login, so the therapist is added by a signed-in administrator.
        QVERIFY(store.saveTherapist(0, "Tom", "tom", "tom secret", "", "", "therapist", true));
        // saveTherapist() reports only success here, so the new id is looked up by its login.
        m_tom = count("SELECT id FROM clinic_users WHERE login='tom'");
        // The windows take no database path in their constructors, so these shared variables have
        // to be set before a test builds one.
        database = m_db;
        enabled = true;
    }

    // Qt Test runs this after a failed test too, so one failure does not leave its user or
    // database path to the next test.
    void cleanup()
    {
        // A handler left armed would otherwise answer a dialog of the next test.
        TestSupport::cancelPendingModals();
        {
            // Logging out needs the database, so it comes before the shared state is cleared. The
            // block closes the Store first.
            Store store(m_db);
            store.logout();
        }
        identity = Identity{};
        enabled = false;
        database.clear();
        qApp->setProperty("workspaceRoot", QVariant());
    }

    // Review is a variant of selecting, so it is only combined with select set to true. The empty
    // accept text of "manage" is not compared, because that mode has no accept button.
    void modes_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("review");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accept");
        QTest::newRow("manage") << false << false << "Clinical Patients" << "";
        QTest::newRow("select") << true << false << "Select Clinical Patient" << "Select Patient";
        QTest::newRow("review") << true << true << "Select Patient and Session for Review" << "Open Review Session";
    }

    // Title, buttons and tables of each mode; an empty list can only be cancelled.
    void modes()
    {
        QFETCH(bool, select);
        QFETCH(bool, review);
        QFETCH(QString, title);
        QFETCH(QString, accept);
        ClinicalCustomersWindow browser(nullptr, select, review);
        QCOMPARE(browser.windowTitle(), title);
        QCOMPARE(browser.patientRowCount(), 0);
        // isHidden() reports an explicit hide even though the window is never shown. isVisible()
        // would be false for every button here and prove nothing.
        for (const char* name : {"clinicalNewPatient", "clinicalEditPatient", "clinicalArchivePatient", "clinicalRestorePatient"})
            QCOMPARE(browser.findChild<QPushButton*>(name)->isHidden(), select);
        // The session table is not merely hidden outside review mode; it is not created at all.
        QCOMPARE(browser.findChild<QTableWidget*>("clinicalSessionTable") != nullptr, review);
        auto* acceptButton = browser.findChild<QPushButton*>("clinicalAcceptPatient");
        QCOMPARE(acceptButton != nullptr, select);
        if (acceptButton) {
            QCOMPARE(acceptButton->text(), accept);
            QVERIFY(!acceptButton->isEnabled());
        }
        QCOMPARE(column(patientTable(&browser), 0), QStringList());
    }

    // Acceptance links the patient to a session customer once and reuses the
    // link; a blank name becomes "Patient <id>"; cancelling leaves -1.
    void selectAcceptsAndLinks()
    {
        const int named = addPatient("Nora");
        // A single space rather than an empty string, so the fallback name has to treat white
        // space as no name.
        const int blank = addPatient(" ");
        {
            ClinicalCustomersWindow browser(nullptr, true, false);
            browser.reject();
            QCOMPARE(browser.selectedLegacyCustomerId(), -1);
        }
        int first = -1;
        // The first round creates the link and the second, in a new window, has to find it again
        // in the database. Both must return the same customer id.
        for (int round = 0; round < 2; ++round) {
            ClinicalCustomersWindow browser(nullptr, true, false);
            selectPatient(browser, named);
            browser.acceptSelectedPatient();
            QCOMPARE(browser.result(), int(QDialog::Accepted));
            QVERIFY(browser.selectedLegacyCustomerId() > 0);
            QCOMPARE(browser.selectedPatientDisplayName(), QString("Nora"));
            if (round == 0)
                first = browser.selectedLegacyCustomerId();
            QCOMPARE(browser.selectedLegacyCustomerId(), first);
        }
        // Counted before the blank-named patient is accepted, so the one row can only be Nora's.
        QCOMPARE(count("SELECT count(*) FROM customer"), 1);
        ClinicalCustomersWindow browser(nullptr, true, false);
        selectPatient(browser, blank);
        browser.acceptSelectedPatient();
        // Ids start at 1 in a fresh database, so the blank patient is number 2 and is offered as
        // "Patient 2".
        QCOMPARE(browser.selectedPatientDisplayName(), QString("Patient %1").arg(blank));
    }

    // An archived patient is refused for a new session, by the button and
    // by a double-click, and the window says why.
    void archivedPatientIsRefused_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("accept") << false;
        QTest::newRow("double-click") << true;
    }

    void archivedPatientIsRefused()
    {
        QFETCH(bool, doubleClick);
        const int archived = addPatient("Arch", "archived");
        ClinicalCustomersWindow browser(nullptr, true, false);
        // The default filter leaves archived patients out, so the list is empty until the filter
        // is widened.
        QCOMPARE(browser.patientRowCount(), 0);
        // The padding and capitals show that the filter value is trimmed and compared without
        // regard to case.
        browser.setStatusFilter(" ALL ");
        QCOMPARE(browser.patientRowCount(), 1);
        selectPatient(browser, archived);
        // The button is already disabled, so the test calls the slot or emits the signal itself.
        // That proves the refusal does not rest on the button state alone.
        QVERIFY(!browser.findChild<QPushButton*>("clinicalAcceptPatient")->isEnabled());
        Boxes boxes;
        if (doubleClick) {
            QTableWidget* table = patientTable(&browser);
            // Emitting the signal stands in for the mouse, so the window needs no showing and no
            // cell position.
            emit table->itemDoubleClicked(table->item(0, 1));
        } else {
            browser.acceptSelectedPatient();
        }
        QCOMPARE(boxes.seen(), QStringList{QString("Select Clinical Patient|Patient %1 is archived. Restore the patient "
                                                   "before recording a new session.").arg(archived)});
        // Refusal must leave the same result as cancelling, with no session customer created on
        // the way.
        QCOMPARE(browser.selectedLegacyCustomerId(), -1);
        QVERIFY(browser.result() != QDialog::Accepted);
        QCOMPARE(count("SELECT count(*) FROM customer"), 0);
    }

    // Ids and session counts sort as numbers; before a header is clicked the
    // list keeps the store's order (by name).
    void numbersSortAsNumbers()
    {
        // The loop names patient 1 "PJ" and patient 10 "PA", so sorting by name lists the ids from
        // 10 down to 1.
        for (int i = 1; i <= 10; ++i)
            addPatient(QString("P%1").arg(QChar('K' - i)));   // P J, P I, ... names run against the ids
        ClinicalCustomersWindow browser(nullptr, false, false);
        QTableWidget* table = patientTable(&browser);
        QCOMPARE(column(table, 0), (QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        // Section -1 means that no column is marked as sorted, so the list still has the order in
        // which it was read.
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), -1);
        // Has the effect of a header click. Sorted as text the ids would run 1, 10, 2, so the
        // expected list only fits a numeric sort.
        table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        QCOMPARE(column(table, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        // A reload keeps the user's column.
        QVERIFY(browser.reloadPatients());
        // The first and last rows are enough: the store's order would put 10 first, and a text
        // sort would put 9 last.
        QCOMPARE(column(table, 0).first(), QString("1"));
        QCOMPARE(column(table, 0).last(), QString("10"));
    }

    // Stored text is shown as it is: no markup is rendered and a direction
    // override cannot reorder the cell, nor the names of the patient form.
    // Editing starts from the stored names, and saving another field keeps them.
    void storedTextStaysPlain()
    {
        // U+202E is the right-to-left override. It is stored as given, and only the display swaps
        // it for the replacement character U+FFFD.
        const int id = addPatient(QString("<b>Bo</b>") + QChar(0x202E) + "x");
        ClinicalCustomersWindow browser(nullptr, false, false);
        QCOMPARE(column(patientTable(&browser), 1), QStringList{QString("<b>Bo</b>") + QChar(0xFFFD) + "x"});
        ClinicalPatientDetailsWindow details(id, false, nullptr);
        // Every label but the form's own captions shows stored or computed text.
        for (QLabel* label : details.findChildren<QLabel*>()) {
            if (!label->buddy())
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
        }
        QCOMPARE(details.displayNameValue(), QString("<b>Bo</b>") + QChar(0xFFFD) + "x");

        // With the override obeyed, this text would read as "Banker 2024" on screen, while the
        // stored characters say something else.
        const QString last = QChar(0x202E) + QString("4202 reknaB");
        const int eve = addPatient("Eve " + last);
        // addPatient() wrote the whole name into the first name as well, so the parts are set
        // apart here for the three fields to differ.
        sqlTool(m_db, QString("UPDATE patients SET first_name='Eve', last_name='%1' WHERE patient_id=%2").arg(last).arg(eve));
        ClinicalPatientDetailsWindow form(eve, false, nullptr);
        form.show();
        // Reads the fields anew at each call, so the same lambda compares the view, edit and saved
        // states.
        const auto names = [&form] {
            QStringList out;
            for (const char* field : {"patientFirstNameField", "patientLastNameField", "patientDisplayNameField"})
                out << form.findChild<QLineEdit*>(field)->text();
            return out;
        };
        const QString shownLast = QChar(0xFFFD) + QString("4202 reknaB");
        QCOMPARE(names(), (QStringList{"Eve", shownLast, "Eve " + shownLast}));
        form.findChild<QPushButton*>("patientEditButton")->click();
        // Editing has to show the raw characters. If the fields kept U+FFFD, the save would write
        // it over the stored name.
        QCOMPARE(names(), (QStringList{"Eve", last, "Eve " + last}));
        // Switching from the shown text to the stored text changes the fields but must not count
        // as an edit.
        QVERIFY(!form.isDirty());
        // Changes one unrelated field, so that the save really writes and could damage the names.
        form.setMobilePhoneText("+49 30 1234");
        Boxes boxes;
        form.findChild<QPushButton*>("patientSaveButton")->click();
        QCOMPARE(boxes.seen(), QStringList{"Clinical Patients|Patient master data was saved successfully."});
        // Read from the database rather than the form, since the form replaces the override again
        // in view mode.
        QCOMPARE(query(m_db, QString("SELECT last_name || '|' || display_name || '|' || mobile_phone FROM patients "
                                     "WHERE patient_id=%1").arg(eve)).trimmed(),
                 last + "|Eve " + last + "|+49 30 1234");
        QCOMPARE(form.currentMode(), ClinicalPatientDetailsWindow::View);
        QCOMPARE(names(), (QStringList{"Eve", shownLast, "Eve " + shownLast}));
    }

    // Archive and restore write their audit rows; No changes nothing; a
    // therapist may do neither.
    void archiveAndRestore()
    {
        const int id = addPatient("Ann");
        signIn("ada");
        {
            ClinicalCustomersWindow browser(nullptr, false, false);
            selectPatient(browser, id);
            Boxes no(QMessageBox::No);
            browser.archiveSelectedPatient();
            // Just the question appeared, so declining brings no further message.
            QCOMPARE(no.seen().size(), 1);
            QCOMPARE(query(m_db, QString("SELECT status FROM patients WHERE patient_id=%1").arg(id)).trimmed(), QString("active"));
        }
        {
            ClinicalCustomersWindow browser(nullptr, false, false);
            selectPatient(browser, id);
            QVERIFY(browser.archiveSelectedPatientSilently());
            QCOMPARE(browser.patientRowCount(), 0);
            // The archived patient has left the default list, so the filter has to change before
            // it can be selected for restoring.
            browser.setStatusFilter("archived");
            selectPatient(browser, id);
            QCOMPARE(browser.selectedPatientStatus(), QString("archived"));
            QVERIFY(!browser.findChild<QPushButton*>("clinicalArchivePatient")->isEnabled());
            QVERIFY(browser.findChild<QPushButton*>("clinicalRestorePatient")->isEnabled());
            QVERIFY(browser.restoreSelectedPatientSilently());
        }
        // Exactly two entries, which also shows that the declined attempt above left no audit row.
        QCOMPARE(query(m_db, "SELECT group_concat(action_type||'/'||source_module, ' ') FROM audit_log").trimmed(),
                 QString("archive/ClinicalCustomersWindow restore/ClinicalCustomersWindow"));

        // Without an assignment tom would not see the patient at all, and the test would not reach
        // the permission check. It is made while ada is still signed in.
        QVERIFY(Store(m_db).assign(id, m_tom, true, true));
        signIn("tom");
        ClinicalCustomersWindow browser(nullptr, false, false);
        selectPatient(browser, id);
        // Answers Yes, so that a status left unchanged cannot be put down to a declined question.
        // A box without a Yes button is answered OK.
        Boxes boxes(QMessageBox::Yes);
        browser.archiveSelectedPatient();
        // Only the last box is compared, because a question may come before the refusal.
        QCOMPARE(boxes.seen().last(), QString("Clinical Patients|You do not have permission to perform this operation."));
        // Still the two rows from ada's archive and restore, so the refused attempt added none.
        QCOMPARE(count("SELECT count(*) FROM audit_log"), 2);
    }

    // With the clinic on, a patient not assigned to the signed-in therapist
    // is refused at every entry point.
    void unassignedPatientIsRefused()
    {
        const int mine = addPatient("Mine");
        const int other = addPatient("Other");
        QVERIFY(Store(m_db).assign(mine, m_tom, true, true));
        signIn("tom");
        for (bool review : {false, true}) {
            ClinicalCustomersWindow browser(nullptr, true, review);
            QCOMPARE(column(patientTable(&browser), 1), QStringList{"Mine"});
        }
        {
            ClinicalCustomersWindow browser(nullptr, false, false);
            // "all" widens the list by status only; the other therapist's patient must stay out of
            // it.
            browser.setStatusFilter("all");
            QCOMPARE(browser.patientRowCount(), 1);
        }
        // Armed before the window is built, so the refusal is caught whether it comes from the
        // constructor or from exec().
        Boxes boxes;
        ClinicalPatientDetailsWindow details(other, false, nullptr);
        QElapsedTimer clock;
        clock.start();
        // Nothing in the test closes this dialog, so exec() returns only if the window rejects
        // itself.
        QCOMPARE(details.exec(), int(QDialog::Rejected));
        // The limit is well below the second or so that revokedAccessClosesDetails() allows, so
        // the refusal has to come on opening.
        QVERIFY(clock.elapsed() < 400);
        QCOMPARE(boxes.seen(), QStringList{"Clinical Patients|You do not have permission to perform this operation."});
        // The empty field shows that the refused patient's data was not loaded behind the message.
        QCOMPARE(details.findChild<QLineEdit*>("patientDisplayNameField")->text(), QString());

        // The clinic window lists only the therapist's own patients, so its
        // details and care buttons can reach no other.
        Workspace workspace(m_db, nullptr);
        QVERIFY(workspace.ready);
        QCOMPARE(column(workspace.findChild<QTableView*>("clinicPatients"), 1), QStringList{"Mine"});
    }

    // An administrator ending the assignment from another connection closes
    // the therapist's open details window within about a second.
    void revokedAccessClosesDetails()
    {
        const int id = addPatient("Watched");
        QVERIFY(Store(m_db).assign(id, m_tom, true, true));
        signIn("tom");
        ClinicalPatientDetailsWindow details(id, true, nullptr);
        details.show();
        // The form is made dirty on purpose: closing for lost access must not stop at the question
        // about unsaved changes.
        details.setDisplayNameText("typed, unsaved");
        QVERIFY(details.isDirty());
        // While the assignment stands, the window has to stay open, so that the later closing can
        // only follow from the change.
        QTest::qWait(700);
        QVERIFY(details.isVisible());
        sqlTool(m_db, QString("UPDATE clinic_assignments SET active=0 WHERE patient_id=%1").arg(id));
        QElapsedTimer clock;
        clock.start();
        // The macro keeps the event loop running, which the window's own timing needs. Its 1500 ms
        // only ends the wait; the real limit is the 1100 ms checked next.
        QTRY_VERIFY_WITH_TIMEOUT(!details.isVisible(), 1500);
        QVERIFY(clock.elapsed() <= 1100);
        QCOMPARE(details.result(), int(QDialog::Rejected));
        // The typed text has been dropped, and the query below confirms that it was not saved on
        // the way out.
        QVERIFY(!details.isDirty());
        QCOMPARE(query(m_db, QString("SELECT display_name FROM patients WHERE patient_id=%1").arg(id)).trimmed(),
                 QString("Watched"));
    }

    // An empty message marks a row as valid, and validation() derives all its expected results
    // from that.
    void validation_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("consent");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("message");
        QTest::newRow("upper-case status") << "INACTIVE" << "granted" << "Ann" << "" << "" << "";
        QTest::newRow("unknown status") << "paused" << "granted" << "Ann" << "" << "" << "Status must be Active, Inactive, or Archived.";
        // The consent word is free text, unlike the status, which has to be one of three.
        QTest::newRow("free consent") << "Active" << "verbal only" << "Ann" << "" << "" << "";
        // A single space counts as empty, so the check has to trim first.
        QTest::newRow("empty consent") << "Active" << " " << "Ann" << "" << "" << "Consent status must not be empty.";
        QTest::newRow("no names") << "Active" << "granted" << " " << "" << ""
                                  << "Please enter a display name or at least one patient name field.";
        QTest::newRow("mail without dot") << "Active" << "granted" << "Ann" << "a@b" << "" << "The email address format is not valid.";
        QTest::newRow("mail") << "Active" << "granted" << "Ann" << "a@b.org" << "" << "";
        // Has the right shape but names no real day, so matching the pattern alone is not enough.
        // The next row shows that the 28th of the same month passes.
        QTest::newRow("30 February") << "Active" << "granted" << "Ann" << "" << "2021-02-30"
                                     << "Date of birth must use a valid ISO date such as YYYY-MM-DD.";
        QTest::newRow("28 February") << "Active" << "granted" << "Ann" << "" << "2021-02-28" << "";
    }

    // The checks before a save, and what a valid edit stores: the status
    // lower-cased, a free consent word as typed, one audit row.
    void validation()
    {
        QFETCH(QString, status);
        QFETCH(QString, consent);
        QFETCH(QString, display);
        QFETCH(QString, email);
        QFETCH(QString, birth);
        QFETCH(QString, message);
        const int id = addPatient("Ann");
        signIn("ada");
        ClinicalPatientDetailsWindow details(id, true, nullptr);
        // addPatient() filled the first name too. Left in place, it would satisfy the name check
        // and the "no names" row could not fail.
        details.findChild<QLineEdit*>("patientFirstNameField")->clear();
        // Typing into the combo box allows values outside its list, such as "paused".
        details.findChild<QComboBox*>("patientStatusCombo")->setEditText(status);
        details.findChild<QComboBox*>("patientConsentCombo")->setEditText(consent);
        details.setDisplayNameText(display);
        details.setEmailText(email);
        details.findChild<QLineEdit*>("patientDateOfBirthField")->setText(birth);
        QString seen;
        // On success the text must stay empty as well, which the next line checks for both
        // outcomes.
        QCOMPARE(details.validateEditableFields(seen), message.isEmpty());
        QCOMPARE(seen, message);
        // The save repeats the checks itself, so a caller that skips validateEditableFields()
        // cannot store a bad value.
        QCOMPARE(details.savePatientEdits(), message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(details.currentMode(), ClinicalPatientDetailsWindow::View);
            // For the first row this expects "inactive|granted": the status is lower-cased, the
            // consent is compared exactly as typed.
            QCOMPARE(query(m_db, QString("SELECT status||'|'||consent_status FROM patients WHERE patient_id=%1").arg(id)).trimmed(),
                     status.toLower() + "|" + consent);
            QCOMPARE(count("SELECT count(*) FROM audit_log WHERE action_type='update'"), 1);
        } else {
            // A refused save stays in edit mode, so the input can be corrected.
            QCOMPARE(details.currentMode(), ClinicalPatientDetailsWindow::Edit);
            QCOMPARE(count("SELECT count(*) FROM audit_log"), 0);
        }
    }

    // A save without changes goes back to view silently and writes nothing.
    void unchangedSaveWritesNothing()
    {
        const int id = addPatient("Ann");
        ClinicalPatientDetailsWindow details(id, false, nullptr);
        QVERIFY(!details.findChild<QLineEdit*>("patientDisplayNameField")->isEnabled());
        QVERIFY(!details.findChild<QPushButton*>("patientEditButton")->isHidden());
        details.findChild<QPushButton*>("patientEditButton")->click();
        QCOMPARE(details.currentMode(), ClinicalPatientDetailsWindow::Edit);
        QVERIFY(!details.isDirty());
        QVERIFY(details.savePatientEdits());
        QCOMPARE(details.currentMode(), ClinicalPatientDetailsWindow::View);
        QCOMPARE(count("SELECT count(*) FROM audit_log"), 0);
        // The record version is 1 for a freshly inserted row, so an update hidden behind the
        // silent return would show here.
        QCOMPARE(count(QString("SELECT record_version FROM patients WHERE patient_id=%1").arg(id)), 1);
    }

    // A new patient: only the first tab, no Edit, Cancel closes at once; the
    // save creates the row, its assignment and audit row and stays open on it.
    void createPatient()
    {
        signIn("tom");
        {
            // An id of -1 stands for a patient that is not stored yet.
            ClinicalPatientDetailsWindow details(-1, true, nullptr);
            details.show();
            // No box handler is armed, because an untouched form has to close without asking about
            // changes.
            details.findChild<QPushButton*>("patientCancelButton")->click();
            QCOMPARE(details.result(), int(QDialog::Rejected));
        }
        ClinicalPatientDetailsWindow details(-1, true, nullptr);
        QCOMPARE(details.windowTitle(), QString("New Clinical Patient"));
        auto* tabs = details.findChild<QTabWidget*>("patientDetailsTabs");
        // Tab 0 is the form itself. The other five are closed until there is a stored patient for
        // them to belong to, and the same loop after the save expects them open.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!tabs->isTabEnabled(i));
        QVERIFY(details.findChild<QPushButton*>("patientEditButton")->isHidden());
        QVERIFY(!details.findChild<QPushButton*>("clinicPatientCareButton")->isEnabled());
        details.setDisplayNameText("Nina New");
        details.setMobilePhoneText("+49 30 1234");
        QVERIFY(details.isDirty());
        QVERIFY(details.savePatientEdits());
        // The window has taken over the new id, so further edits apply to this row instead of
        // creating another.
        const int id = details.currentPatientId();
        QVERIFY(id > 0);
        QCOMPARE(details.currentMode(), ClinicalPatientDetailsWindow::View);
        QCOMPARE(details.windowTitle(), QString("New Clinical Patient"));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(tabs->isTabEnabled(i));
        QVERIFY(details.findChild<QPushButton*>("clinicPatientCareButton")->isEnabled());
        QCOMPARE(query(m_db, QString("SELECT display_name||'|'||mobile_phone||'|'||status FROM patients WHERE patient_id=%1").arg(id))
                     .trimmed(),
                 QString("Nina New|+49 30 1234|active"));
        // Compares the assigned user, not a number of rows: the patient must belong to the
        // therapist who created it, or tom could not open it again.
        QCOMPARE(count(QString("SELECT user_id FROM clinic_assignments WHERE patient_id=%1 AND active=1").arg(id)), m_tom);
        QCOMPARE(count(QString("SELECT count(*) FROM audit_log WHERE action_type='create' AND entity_id='%1'").arg(id)), 1);
    }

    // A new patient's window takes typing at once, in its first name field;
    // the fields the program fills look read-only, in every mode.
    void newPatientTypesIntoFirstField()
    {
        ClinicalPatientDetailsWindow details(-1, true, nullptr);
        details.show();
        // QApplication::focusWidget() is null until a window of the application is active, so the
        // focus check has to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(&details));
        auto* first = details.findChild<QLineEdit*>("patientFirstNameField");
        QCOMPARE(QApplication::focusWidget(), first);
        // The keys go to whichever widget has the focus, not to the field by name, so the test
        // shows where a user's typing would land.
        QTest::keyClicks(QApplication::focusWidget(), "Nina");
        QCOMPARE(first->text(), QString("Nina"));
        for (const char* name : {"patientIdField", "patientLegacyCustomerField", "patientRecordVersionField", "patientUpdatedAtField"}) {
            auto* field = details.findChild<QLineEdit*>(name);
            QVERIFY2(field->isReadOnly() && !field->hasFrame(), name);
            QCOMPARE(field->palette().color(QPalette::Base), details.palette().color(QPalette::Window));
            // Click focus takes these fields out of the Tab order while the mouse can still select
            // their text for copying.
            QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
        }
        QVERIFY(first->hasFrame());
        // The contrast case: an editable field must not share the look tested above, or the
        // read-only style would tell the user nothing.
        QVERIFY(first->palette().color(QPalette::Base) != details.palette().color(QPalette::Window));
    }

    // Typing waits for a pause before the list is read again.
    void searchWaitsForAPause()
    {
        addPatient("Eli");
        addPatient("Bob");
        ClinicalCustomersWindow browser(nullptr, false, false);
        auto* pause = browser.findChild<QTimer*>("clinicalPatientSearchPause");
        QVERIFY(pause && pause->isSingleShot());
        QCOMPARE(pause->interval(), 250);
        // Bob comes first although Eli was added first, because the list is ordered by name.
        QCOMPARE(column(patientTable(&browser), 1), (QStringList{"Bob", "Eli"}));
        QTest::keyClicks(browser.findChild<QLineEdit*>("clinicalPatientSearch"), "El");
        QVERIFY(pause->isActive());
        // The pause is still running, so the list has not been filtered yet.
        QCOMPARE(browser.patientRowCount(), 2);
        // Spins the event loop until the timer fires and the list is read again; without the loop
        // the timeout would never be delivered.
        QTRY_COMPARE(column(patientTable(&browser), 1), QStringList{"Eli"});
    }

    // Closing with unsaved edits asks; No keeps the window and the edits.
    void dirtyCloseAsks()
    {
        const int id = addPatient("Ann");
        ClinicalPatientDetailsWindow details(id, true, nullptr);
        details.show();
        QVERIFY(!details.isDirty());
        details.setEmailText("x@y.z");
        // Armed before close(), which does not return until the question has been answered.
        Boxes no(QMessageBox::No);
        details.close();
        QCOMPARE(no.seen(), QStringList{"Discard Changes|You have unsaved changes. Discard them?"});
        // Visible again means the close was refused, not merely delayed.
        QVERIFY(details.isVisible());
        QCOMPARE(details.findChild<QLineEdit*>("patientEmailField")->text(), QString("x@y.z"));
    }

    // Sessions that post-session processing never finished are processed
    // when the window opens, while the event loop keeps running.
    void catchUpKeepsTheWindowResponsive()
    {
        sqlTool(m_db, "INSERT INTO customer(id,name,note) VALUES(7,'Cat','')");
        const int id = addPatient("Cat");
        // This link ties the sessions to the patient: their userID is the customer number 7, not
        // the patient id.
        sqlTool(m_db, QString("UPDATE patients SET legacy_customer_id=7 WHERE patient_id=%1").arg(id));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // One session an hour going back from now: the first lies 3600 seconds in the past, the
        // fortieth 144000.
        for (int i = 0; i < 40; ++i)
            sqlTool(m_db, QString("INSERT INTO sessions(userID,time) VALUES(7,%1)").arg(now - 3600 * (i + 1)));
        QCOMPARE(count("SELECT count(*) FROM clinical_sessions"), 0);
        int ticks = 0;
        QTimer ticker;
        // The ticker can only count while events are processed. Between start() and stop() there
        // is nothing but the constructor, so any tick proves that the constructor let the loop
        // run.
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(5);
        ClinicalPatientDetailsWindow details(id, false, nullptr);
        ticker.stop();
        // Checked straight after construction, so the whole catch-up has to be finished by the
        // time the constructor returns.
        QCOMPARE(count("SELECT count(*) FROM clinical_sessions"), 40);
        QCOMPARE(details.sessionHistoryRowCount(), 40);
        QVERIFY2(ticks > 0, "the event loop did not run during the catch-up");
    }

    // Under Hebrew the window runs right to left, but the date of birth,
    // phone and e-mail still read left to right.
    void hebrewKeepsNumbersLeftToRight()
    {
        const int id = addPatient("Dana Levi");
        sqlTool(m_db, QString("UPDATE patients SET date_of_birth='1984-03-09', mobile_phone='+972 50 123 4567', "
                              "email='dana@example.org', primary_language='he' WHERE patient_id=%1").arg(id));
        // The language is set before either window is built, so both take their texts and
        // direction from it at construction.
        LanguageManager languages;
        QVERIFY(languages.initialize(m_dir.filePath("none.ini"), "he"));
        ClinicalPatientDetailsWindow details(id, false, nullptr);
        QCOMPARE(details.layoutDirection(), Qt::RightToLeft);
        // Only asks that the title differs from the English one, so a reworded translation does
        // not break the test.
        QVERIFY(details.windowTitle() != QString("Clinical Patient Details"));
        for (const char* name : {"patientDateOfBirthField", "patientMobilePhoneField", "patientEmailField"})
            QCOMPARE(details.findChild<QLineEdit*>(name)->layoutDirection(), Qt::LeftToRight);
        // A name follows the direction of the window, which shows that the left-to-right setting
        // is confined to the fields above.
        QCOMPARE(details.findChild<QLineEdit*>("patientFirstNameField")->layoutDirection(), Qt::RightToLeft);
        ClinicalCustomersWindow browser(nullptr, true, false);
        QCOMPARE(browser.layoutDirection(), Qt::RightToLeft);
        // ORVANE_SCREENSHOTS names a folder for the pictures of the handbook.
        const QString shots = qEnvironmentVariable("ORVANE_SCREENSHOTS");
        // Skipped in an ordinary run. The picture needs a window that is really on screen, hence
        // the wait before grab().
        if (!shots.isEmpty()) {
            details.resize(1180, 860);
            details.show();
            QVERIFY(QTest::qWaitForWindowExposed(&details));
            QVERIFY(details.grab().save(shots + "/patient-details-hebrew.png"));
        }
    }

    void displayHelpers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blank") << "  " << "-";
        // Without a zone marker the time is shown unchanged; only the form with a Z is converted.
        QTest::newRow("plain") << "2026-01-02 03:04:05" << "2026-01-02 03:04:05";
        QTest::newRow("other") << " yesterday " << "yesterday";
        // The expected text is computed with the machine's own zone, so the row holds anywhere.
        // One hour ahead of UTC, for example, it is 04:04:05.
        QTest::newRow("utc") << "2026-01-02T03:04:05Z"
                             << QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC).toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    }

    void displayHelpers()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(DisplayDateTimeValue(stored), shown);
        // A negative length stands for no duration, while 0 is a real one and is shown as such.
        QCOMPARE(FormatDurationHms(-1), QString("-"));
        QCOMPARE(FormatDurationHms(0), QString("00:00:00"));
        // 3725 seconds are 3600 + 2 * 60 + 5.
        QCOMPARE(FormatDurationHms(3725), QString("01:02:05"));
        // 360000 / 3600 gives 100 hours, so hours neither roll over into days nor stop at two
        // digits.
        QCOMPARE(FormatDurationHms(360000), QString("100:00:00"));
    }

    // The clinic window's "New patient" creates a patient the browser then
    // offers for a new session; "Patient details" opens it in view mode.
    void clinicWindowNewPatient()
    {
        Workspace workspace(m_db, nullptr);
        QVERIFY(workspace.ready);
        auto* newPatient = workspace.findChild<QPushButton*>("clinicNewPatient");
        QVERIFY(newPatient->isEnabled());
        bool created = false;
        // The click further down blocks until the dialog closes, so everything done inside the
        // dialog has to be arranged beforehand.
        whenModal<ClinicalPatientDetailsWindow>([&created](ClinicalPatientDetailsWindow* d) {
            created = d->currentMode() == ClinicalPatientDetailsWindow::Create;
            d->setDisplayNameText("Walk In");
            // Armed ahead of the save, because a message box opened by it would otherwise block
            // this handler.
            whenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
            d->savePatientEdits();
            // A saved patient stays open in its window, so the dialog has to be closed for
            // newPatient->click() to return.
            d->reject();
        });
        newPatient->click();
        QVERIFY(created);
        auto* patients = workspace.findChild<QTableView*>("clinicPatients");
        QCOMPARE(column(patients, 1), QStringList{"Walk In"});

        // The details button acts on the current row, so one has to be set first.
        patients->setCurrentIndex(patients->model()->index(0, 0));
        int openedOn = 0;
        bool viewMode = false;
        whenModal<ClinicalPatientDetailsWindow>([&](ClinicalPatientDetailsWindow* d) {
            // Copied out while the dialog exists. Capturing by reference is sound because click()
            // returns before these variables go out of scope.
            openedOn = d->currentPatientId();
            viewMode = d->currentMode() == ClinicalPatientDetailsWindow::View;
            d->reject();
        });
        workspace.findChild<QPushButton*>("clinicPatientDetails")->click();
        QCOMPARE(openedOn, count("SELECT patient_id FROM patients WHERE display_name='Walk In'"));
        QVERIFY(viewMode);

        ClinicalCustomersWindow browser(nullptr, true, false);
        QCOMPARE(column(patientTable(&browser), 1), QStringList{"Walk In"});
        // No row is selected here beforehand. A disabled button ignores click(), so this works
        // only if the browser has already selected the single patient.
        browser.findChild<QPushButton*>("clinicalAcceptPatient")->click();
        QVERIFY(browser.selectedLegacyCustomerId() > 0);
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets, focus handling and modal dialogs of
// these tests need.
QTEST_MAIN(TstClinicalPatients)
#include "tst_clinicalpatients.moc"
