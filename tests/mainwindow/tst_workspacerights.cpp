// The package actions and the backup button with the clinic switch on, as
// the program runs: what an administrator may do, a therapist is told why not.
#include "../clinic/store/ClinicFixture.h"
#include "clinic/store/Store.h"
#include "mainwindow/WorkspaceMenus.h"
#include "mainwindow/live/SessionState.h"
#include "recording/DetectorLog.h"
#include "tests/support/SqliteTool.h"
#include "DialogScript.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace DialogScript;

namespace {

// Drives WorkspaceMenus against a real database file with the clinic switch on, once signed in as
// a therapist and once as an administrator. The setup runs once and leaves behind the accounts,
// one recorded session and the process-wide Clinic settings that both tests share. Each test then
// signs in, builds its own window and menus, and triggers the actions while a Script deals with
// the windows they open. The identity is cleared after each test, so a test has to sign in before
// it builds on any right.
const QString kPassword = QStringLiteral("a long secret");

// Closes the next file dialog as a user who changes their mind.
Script::Step cancelFileDialog(bool& seen)
{
    // The step returns false until a file dialog is the active modal widget, and true once it has
    // dealt with one. The flag is captured by reference, so it must outlive the Script.
    return [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        seen = true;
        // Queued, so the step returns before the dialog closes instead of ending it from inside
        // the callback.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return true;
    };
}

Script::Step closeMenu(bool& seen)
{
    // An open menu is a popup, not a modal widget, hence the different lookup from the file
    // dialog's.
    return [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        seen = true;
        QTest::keyClick(menu, Qt::Key_Escape);
        return true;
    };
}

}

class TstWorkspaceRights : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_ws;
    QString m_db;
    // Set once in initTestCase; the tests hand it to SessionState as the session to export.
    int m_session = 0;

    void signIn(const QString& login)
    {
        Clinic::Store store(m_db);
        QVERIFY2(store.login(login, kPassword), qPrintable(store.error));
    }

private slots:
    void initTestCase()
    {
        m_ws = m_tmp.filePath("ws");
        m_db = m_ws + "/Orvane.db";
        QDir().mkpath(m_ws + "/sessions");
        qApp->setProperty("workspaceRoot", m_ws);
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        {
            // The block closes the log before the Store opens the same database file.
            DetectorLog log(m_db.toStdWString());
            log.AddCustomer(L"Rights Test", L"");
            m_session = log.StartNewSession(log.FindCustomer(L"Rights Test"));
            QVERIFY(m_session > 0);
        }
        Clinic::Store store(m_db);
        QVERIFY(store.initialize());
        QVERIFY(store.bootstrap("Ada Admin", "ada", kPassword));
        QVERIFY(store.login("ada", kPassword));
        QVERIFY(store.saveTherapist(0, "Tom", "tom", kPassword, "", "", "therapist", true));
        // The recorded session belongs to a patient Tom is not assigned to.
        QVERIFY(store.exec("INSERT INTO patients(first_name,display_name) VALUES('R','Rights Test')"));
        // legacy_session_id links this clinical row to the recording made above. The patient id is
        // a literal 1, so inserting other patients first could tie the session to someone else.
        QVERIFY(store.exec("INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(?,1,'2030-01-01T08:00:00Z')",
                           {m_session}));
        // Ends the administrator's login used for the setup, so the first test doesn't start with
        // its rights.
        store.logout();
        Clinic::database = m_db;
        Clinic::enabled = true;
    }

    void cleanup()
    {
        Clinic::identity = Clinic::Identity{};
    }

    void therapistIsToldWhy()
    {
        signIn("tom");
        QMainWindow window;
        DetectorLog log(m_db.toStdWString());
        SessionState state;
        WorkspaceMenus menus(window, log, (m_ws + "/sessions/").toStdWString(), state, {});
        menus.attach(new QAction("Export from DB", &window), new QAction("Import to DB", &window),
                     new QPushButton("Backup and restore", &window));
        QString title[3], text[3];
        {
            // The script must exist before the trigger, because a modal message holds up the call
            // until it is answered. Its steps follow the order of the two calls below.
            Script script({readMessage(title[0], text[0]), readMessage(title[1], text[1])});
            menus.importAction()->trigger();
            menus.backupButton()->click();
            QCOMPARE(script.left(), 0);
        }
        state.setSessionId(m_session);
        state.setReviewing(true);
        {
            Script script({readMessage(title[2], text[2])});
            menus.exportAction()->trigger();
            QCOMPARE(script.left(), 0);
        }
        // The expected title differs from the action's own text, "Import to DB", so relabelling
        // the action doesn't change what is compared here.
        QCOMPARE(title[0] + "|" + text[0], QString("Import from DB|Only a clinic administrator can import sessions."));
        QCOMPARE(title[1] + "|" + text[1],
                 QString("Backup and restore|Only a clinic administrator can back up or restore the workspace."));
        QCOMPARE(title[2] + "|" + text[2], QString("Export from DB|You do not have permission to export this session."));
    }

    // The same actions go on for an administrator, up to the choice of a file.
    void administratorGoesOn()
    {
        signIn("ada");
        QMainWindow window;
        window.show();
        DetectorLog log(m_db.toStdWString());
        SessionState state;
        WorkspaceMenus menus(window, log, (m_ws + "/sessions/").toStdWString(), state, {});
        menus.attach(new QAction("Export from DB", &window), new QAction("Import to DB", &window),
                     new QPushButton("Backup and restore", &window));
        bool fileChosen = false, menuShown = false, folderChosen = false;
        {
            Script script({cancelFileDialog(fileChosen), closeMenu(menuShown)});
            menus.importAction()->trigger();
            menus.backupButton()->click();
            // Retries while running the event loop, which the queued reject needs in order to be
            // delivered.
            QTRY_COMPARE(script.left(), 0);
        }
        state.setSessionId(m_session);
        state.setReviewing(true);
        {
            Script script({cancelFileDialog(folderChosen)});
            menus.exportAction()->trigger();
            QTRY_COMPARE(script.left(), 0);
        }
        // The flags show that each expected kind of window really opened.
        QVERIFY(fileChosen);
        QVERIFY(menuShown);
        QVERIFY(folderChosen);
    }
};

// Supplies the QApplication that the widgets and the qApp property in initTestCase need.
QTEST_MAIN(TstWorkspaceRights)
#include "tst_workspacerights.moc"
