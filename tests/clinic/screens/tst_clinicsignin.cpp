/*
 * Drives the clinic's sign-in dialog and main window through their own widgets, then checks the
 * signed-in identity, the shown texts and the rows left in the SQLite file. Each test makes a new
 * database, arms a whenModal callback and then makes the call that opens the dialog; the callback
 * comes first because that call does not return until the dialog closes. Values seen inside a
 * callback are mostly copied to locals and compared once the call is back. The tests share the
 * globals identity, enabled and database: cleanup() resets identity alone, so the other two carry
 * over from one test to the next.
 */
#include "../store/ClinicFixture.h"
#include "clinic/screens/SignIn.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "tests/support/FaultVfs.h"
#include "tests/support/SqliteTool.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include "tests/support/WhenModal.h"

#include <QtTest>

using TestSupport::whenModal;
using namespace Clinic;
using TestSupport::query;

namespace {

// The field must name an existing QLineEdit, as the result of findChild is used unchecked. setText
// replaces the whole content, so a second password can be typed over the first.
void type(QDialog* d, const char* field, const QString& text)
{
    d->findChild<QLineEdit*>(field)->setText(text);
}

// click() runs the connected slots before it returns, so the dialog's answer, such as its error
// label, can be read on the next line.
void pressOk(QDialog* d)
{
    d->findChild<QDialogButtonBox*>("clinicSignInButtons")->button(QDialogButtonBox::Ok)->click();
}

// Only arms the answers; the dialog opens later, inside the Workspace constructor. The lambda
// copies the three strings because this function has returned by then and references to its
// arguments would be dangling.
void createFirstAdministrator(const QString& name, const QString& login, const QString& password)
{
    whenModal<QDialog>([=](QDialog* d) {
        type(d, "clinicAdminName", name);
        type(d, "clinicLogin", login);
        type(d, "clinicPassword", password);
        type(d, "clinicPasswordConfirm", password);
        pressOk(d);
    });
}

}

class TstClinicSignIn : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before use, so the files are ws1.db, ws2.db and so on, and no test sees another's
    // accounts.
    int m_count = 0;

    // Returns the path of a database with the clinic's tables but no accounts, so the next sign-in
    // on it is a first run. Failures end in qFatal because QVERIFY expands to a plain return,
    // which a function returning a QString cannot use.
    QString initialisedDatabase()
    {
        const QString path = m_dir.filePath(QString("ws%1.db").arg(++m_count));
        QString error;
        if (!ClinicFixture::makeWorkspaceDatabase(path, &error))
            qFatal("%s", qPrintable(error));
        Store store(path);
        if (!store.initialize())
            qFatal("initialize");
        return path;
    }

private slots:
    // Qt Test runs this after each test, failed ones too. A leftover identity would make the next
    // test start signed in, and a callback still waiting would answer the next test's dialog.
    void cleanup()
    {
        identity = Identity{};
        TestSupport::cancelPendingModals();
    }

    // The name is typed with spaces around it and the login with a capital; the stored row must
    // hold "Ada Admin" and "ada".
    void firstRunCreatesTheAdministratorAndSignsIn()
    {
        const QString db = initialisedDatabase();
        Store store(db);
        QString intro;
        bool hasConfirm = false;
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->objectName(), QString("clinicSignIn"));
            QCOMPARE(d->windowTitle(), QString("Clinic sign in"));
            // Takes the first label found in the dialog, so the introduction has to stay ahead of
            // the other labels.
            intro = d->findChildren<QLabel*>().first()->text();
            hasConfirm = d->findChild<QLineEdit*>("clinicPasswordConfirm") != nullptr;
            type(d, "clinicAdminName", " Ada Admin ");
            type(d, "clinicLogin", "Ada");
            type(d, "clinicPassword", "first secret");
            type(d, "clinicPasswordConfirm", "first secret");
            pressOk(d);
        });
        QVERIFY(authenticate(store, nullptr));
        QCOMPARE(intro, QString("Create the first clinic administrator. Keep the username and password for future sign-ins."));
        QVERIFY(hasConfirm);
        QCOMPARE(identity.name, QString("Ada Admin"));
        QVERIFY(identity.admin());
        // In SQL, joining with NULL gives NULL, so this text also proves that contact and
        // specialty are empty strings. They are the two gaps in "ada|||admin".
        QCOMPARE(query(db, "SELECT name||'|'||login||'|'||contact||'|'||specialty||'|'||role||'|'||active FROM clinic_users"),
                 QString("Ada Admin|ada|||admin|1"));
        // The oldest audit row is the login, so creating the account writes no row before it.
        QCOMPARE(query(db, "SELECT action FROM clinic_audit ORDER BY id LIMIT 1"), QString("login"));
    }

    // The two passwords differ only in the case of the last letter, which shows that they are
    // compared exactly.
    void mismatchedConfirmationStaysOpen()
    {
        const QString db = initialisedDatabase();
        Store store(db);
        QString shown;
        QString colour;
        whenModal<QDialog>([&](QDialog* d) {
            type(d, "clinicAdminName", "Ada");
            type(d, "clinicLogin", "ada");
            type(d, "clinicPassword", "first secret");
            type(d, "clinicPasswordConfirm", "first secreT");
            pressOk(d);
            shown = d->findChild<QLabel*>("clinicSignInError")->text();
            colour = d->findChild<QLabel*>("clinicSignInError")->styleSheet();
            // The refused OK leaves the dialog open, so it has to be cancelled here or
            // authenticate() would not return.
            d->findChild<QDialogButtonBox*>("clinicSignInButtons")->button(QDialogButtonBox::Cancel)->click();
        });
        QVERIFY(!authenticate(store, nullptr));
        QCOMPARE(shown, QString("The passwords do not match."));
        QCOMPARE(colour, QString("color:#a01520"));
        QCOMPARE(query(db, "SELECT count(*) FROM clinic_users"), QString("0"));
        // An id of 0 means that nobody is signed in.
        QCOMPARE(identity.id, 0);
    }

    void showPasswordSwitchesBothFields()
    {
        const QString db = initialisedDatabase();
        Store store(db);
        // Collects the echo modes in pairs, password then confirmation: at the start, with the box
        // checked, and with it unchecked again, six values in all.
        QList<int> modes;
        whenModal<QDialog>([&](QDialog* d) {
            auto* show = d->findChild<QCheckBox*>("clinicShowPassword");
            QVERIFY(!show->isChecked());
            auto* pw = d->findChild<QLineEdit*>("clinicPassword");
            auto* confirm = d->findChild<QLineEdit*>("clinicPasswordConfirm");
            modes << pw->echoMode() << confirm->echoMode();
            show->setChecked(true);
            modes << pw->echoMode() << confirm->echoMode();
            show->setChecked(false);
            modes << pw->echoMode() << confirm->echoMode();
            d->reject();
        });
        QVERIFY(!authenticate(store, nullptr));
        QCOMPARE(modes, (QList<int>{QLineEdit::Password, QLineEdit::Password, QLineEdit::Normal, QLineEdit::Normal,
                                    QLineEdit::Password, QLineEdit::Password}));
    }

    // With an account already stored the dialog takes its other form: another introduction and no
    // name field.
    void wrongPasswordKeepsTheDialogOpen()
    {
        const QString db = initialisedDatabase();
        {
            Store store(db);
            QVERIFY(store.bootstrap("Ada", "ada", "first secret"));
        }
        Store store(db);
        QString shown, intro;
        // Starts as the opposite of what is expected, so the check also fails if the callback
        // never ran.
        bool hasName = true;
        whenModal<QDialog>([&](QDialog* d) {
            intro = d->findChildren<QLabel*>().first()->text();
            hasName = d->findChild<QLineEdit*>("clinicAdminName") != nullptr;
            type(d, "clinicLogin", "ada");
            type(d, "clinicPassword", "wrong secret");
            pressOk(d);
            shown = d->findChild<QLabel*>("clinicSignInError")->text();
            // This is still the same dialog with the login filled in, so only the password is
            // typed again. The second OK closes it.
            type(d, "clinicPassword", "first secret");
            pressOk(d);
        });
        QVERIFY(authenticate(store, nullptr));
        QCOMPARE(intro, QString("Sign in with your personal clinic account."));
        QVERIFY(!hasName);
        QCOMPARE(shown, QString("Incorrect username or password, or inactive user."));
        QCOMPARE(identity.name, QString("Ada"));
    }

    void workspaceSignsInTheFirstAdministrator()
    {
        const QString db = initialisedDatabase();
        // Both globals are set to values the constructor must change, so the checks below cannot
        // pass on what an earlier test left.
        enabled = false;
        database.clear();
        createFirstAdministrator("Ada Admin", "ada", "first secret");
        Workspace workspace(db, nullptr);
        QVERIFY(workspace.ready);
        QVERIFY(enabled);
        QCOMPARE(database, db);
        QCOMPARE(workspace.windowTitle(), QString("Biofeedback Clinic"));
        QCOMPARE(workspace.findChild<QLabel*>("clinicSignedIn")->text(), QString("Signed in: Ada Admin"));
        // A zero timer fires only once exec() runs its event loop. Clicking before exec() would
        // close a window that is not yet running, and exec() would then wait for good.
        QTimer::singleShot(0, &workspace, [&] { workspace.findChild<QPushButton*>("clinicOpenTraining")->click(); });
        QCOMPARE(workspace.exec(), int(QDialog::Accepted));
    }

    void openTrainingNeedsAValidAccount()
    {
        const QString db = initialisedDatabase();
        createFirstAdministrator("Ada Admin", "ada", "first secret");
        Workspace workspace(db, nullptr);
        QVERIFY(workspace.ready);
        // The account is switched off directly in the file, so the open window still holds the old
        // identity when the button is clicked.
        TestSupport::sqlTool(db, "UPDATE clinic_users SET active=0");
        // Refused with the reason, and the window closes.
        QString said;
        // The order inside matters: the timer fires within exec(), the box's callback is armed,
        // and then the click blocks in the box until that callback accepts it.
        QTimer::singleShot(0, &workspace, [&] {
            whenModal<QMessageBox>([&](QMessageBox* box) {
                said = box->text();
                box->accept();
            });
            workspace.findChild<QPushButton*>("clinicOpenTraining")->click();
        });
        QCOMPARE(workspace.exec(), int(QDialog::Rejected));
        QCOMPARE(said, QString("Your account is no longer active. Sign in again."));
        QCOMPARE(identity.id, 0);
    }

    // A database that cannot be read says nothing about the account: the
    // window says why, stays open, and the user stays signed in.
    void openTrainingOnAnUnreadableDatabase()
    {
        const QString db = initialisedDatabase();
        createFirstAdministrator("Ada Admin", "ada", "first secret");
        // SQLite ties a connection to its VFS when the database is opened, so this object comes
        // before the Workspace. Being declared first, it is also destroyed after it.
        TestSupport::FaultVfs vfs;
        Workspace workspace(db, nullptr);
        QVERIFY(workspace.ready);
        const int signedIn = identity.id;
        QVERIFY(signedIn >= 1);
        // The fault starts only after the window is ready, so sign-in and the first reading of the
        // lists succeed.
        vfs.set(TestSupport::FaultVfs::Fault::IoError);
        QString said;
        bool stillOpen = false;
        QTimer::singleShot(0, &workspace, [&] {
            whenModal<QMessageBox>([&](QMessageBox* box) {
                said = box->text();
                box->accept();
            });
            workspace.findChild<QPushButton*>("clinicOpenTraining")->click();
            // The click above returns once the box is closed. This later step checks that the
            // window survived, lifts the fault and clicks again; that second click is accepted and
            // ends exec().
            QTimer::singleShot(200, &workspace, [&] {
                stillOpen = workspace.isVisible();
                vfs.set(TestSupport::FaultVfs::Fault::None);
                workspace.findChild<QPushButton*>("clinicOpenTraining")->click();
            });
        });
        QCOMPARE(workspace.exec(), int(QDialog::Accepted));
        QVERIFY(stillOpen);
        QCOMPARE(said, QString("The clinic database operation failed."));
        QCOMPARE(identity.id, signedIn);
    }

    void cancelledSignInLeavesTheWorkspaceNotReady()
    {
        const QString db = initialisedDatabase();
        whenModal<QDialog>([](QDialog* d) { d->reject(); });
        Workspace workspace(db, nullptr);
        QVERIFY(!workspace.ready);
        // Cancelling the sign-in does not clear enabled, unlike the failed schema in the next
        // test, which has to leave it false.
        QVERIFY(enabled);
        QCOMPARE(identity.id, 0);
    }

    void failedSchemaShowsTheErrorAndChangesNoGlobal()
    {
        const QString path = m_dir.filePath("broken.db");
        QString error;
        QVERIFY(ClinicFixture::makeWorkspaceDatabase(path, &error));
        // A view that already holds this name is enough to make the window's schema setup fail.
        TestSupport::sqlTool(path, "CREATE VIEW clinic_note_templates_active AS SELECT 1;");
        enabled = false;
        // A marker value: if the constructor touched the global before failing, the text would
        // differ.
        database = "before";
        QString warning;
        // Only a message box is answered here, as the constructor must give up before it reaches
        // the sign-in dialog.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->windowTitle() + "|" + box->text();
            box->accept();
        });
        Workspace workspace(path, nullptr);
        QVERIFY(!workspace.ready);
        QVERIFY(!enabled);
        QCOMPARE(database, QString("before"));
        QCOMPARE(warning, QString("Clinic|The clinic database operation failed."));
    }

    // Creates a therapist through the button, then opens the signed-in administrator's own account
    // and tries to deactivate it.
    void staffEditorCreatesAndEditsAccounts()
    {
        const QString db = initialisedDatabase();
        createFirstAdministrator("Ada Admin", "ada", "first secret");
        Workspace workspace(db, nullptr);
        QVERIFY(workspace.ready);
        QVERIFY(!workspace.findChild<QPushButton*>("clinicNewTherapist")->isHidden());
        whenModal<QDialog>([](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("New therapist"));
            type(d, "clinicStaffName", "Tom");
            type(d, "clinicStaffLogin", "Tom");
            type(d, "clinicStaffPassword", "therapist pw");
            type(d, "clinicStaffSpecialty", "breathing");
            QVERIFY(d->findChild<QCheckBox*>("clinicStaffActive")->isChecked());
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        workspace.findChild<QPushButton*>("clinicNewTherapist")->click();
        // The administrator has id 1, so the new account is id 2. Its login is stored in lower
        // case, though "Tom" was typed.
        QCOMPARE(query(db, "SELECT name||'|'||login||'|'||specialty||'|'||role||'|'||active FROM clinic_users WHERE id=2"),
                 QString("Tom|tom|breathing|therapist|1"));

        // The store's refusal is shown over the editor, which stays open.
        const Row self{{"id", "1"}, {"name", "Ada Admin"}, {"login", "ada"}, {"role", "admin"}, {"active", "1"}};
        QString refusal;
        // Three dialogs follow one another: the editor, the refusal over it, and the discard
        // question. The last step is queued with a zero timer so that it runs after the refusal's
        // own callback has finished.
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Edit therapist"));
            whenModal<QMessageBox>([&](QMessageBox* box) {
                refusal = box->text();
                box->accept();
                // The unchecked box is a change: leaving asks first.
                QTimer::singleShot(0, d, [d] {
                    whenModal<QMessageBox>([](QMessageBox* question) { question->button(QMessageBox::Discard)->click(); });
                    d->reject();
                });
            });
            d->findChild<QCheckBox*>("clinicStaffActive")->setChecked(false);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        // Opens the editor with a row built by hand, so the test needs no selection in the staff
        // list.
        workspace.editStaff(self);
        QCOMPARE(refusal, QString("You cannot deactivate or demote the administrator currently signed in."));
        QCOMPARE(query(db, "SELECT active FROM clinic_users WHERE id=1"), QString("1"));
    }

    void switchUserCancelledClosesTheWindow()
    {
        const QString db = initialisedDatabase();
        createFirstAdministrator("Ada Admin", "ada", "first secret");
        Workspace workspace(db, nullptr);
        QVERIFY(workspace.ready);
        QTimer::singleShot(0, &workspace, [&] {
            // The object name singles out the sign-in dialog; the Workspace is itself a QDialog
            // running in exec() at this moment.
            whenModal<QDialog>([](QDialog* d) { d->reject(); }, "clinicSignIn");
            workspace.findChild<QPushButton*>("clinicSwitchUser")->click();
        });
        QCOMPARE(workspace.exec(), int(QDialog::Rejected));
        QCOMPARE(identity.id, 0);
        // No second login follows the logout, so a cancelled switch leaves nobody signed in.
        QCOMPARE(query(db, "SELECT group_concat(action) FROM clinic_audit"), QString("login,logout"));
    }
};

// The macro supplies main() with the QApplication that widgets need. The moc file is included
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TstClinicSignIn)
#include "tst_clinicsignin.moc"
