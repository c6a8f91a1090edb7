/*
 * Exercises the clinic's review window through its widgets and report methods, and reads what it
 * exports back with outside tools. Before each test or data row, init() makes a new workspace
 * database with two patients and signs in the therapist; a test then enters records through a
 * Store, builds a ReviewPanel on it and compares the panel's labels, tables, preview, HTML and PDF
 * with those records. Dialogs run modally and block the click that opens them, so the handler that
 * answers one has to be armed before that click. The PDF checks need pdftotext, and the markup
 * test also needs python3 and chromium.
 */
#include "../store/ClinicFixture.h"
#include "clinic/screens/ReviewPanel.h"
#include "clinic/store/Store.h"
#include "common/FileNames.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"
#include "ui/LanguageManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <QtTest>

#include <memory>

using namespace Clinic;
using TestSupport::ClinicUsers;
using TestSupport::query;
using TestSupport::whenModal;

namespace {

// The store's refusal message; after a sign-out it is expected in place of the overview counts.
const QString kPermission = "You do not have permission to perform this operation.";
// Title and text joined by a bar, the form in which answer() records a message box, so one
// comparison covers both.
const QString kNotSaved = "Patient care summary|The report could not be saved. Check the destination and try again.";
// Markup that would run or load something, and a direction override that
// would reverse the text after it.
const QString kScript = "<script>alert(1)</script>";
// The attribute values carry no quotes, so this one relies on the angle brackets alone being
// escaped. It also contains spaces, which is why the PDF check compares it with whitespace
// removed.
const QString kImage = "<img src=x onerror=alert(2)>";
// U+202E starts a right-to-left override and U+202C ends it. Both are expected to come out of the
// report as U+FFFD.
const QString kOverride = QString::fromUtf8("\u202Eevil\u202C");

// ISO dates counted back from today; a negative argument gives a future date, so day(-3) is three
// days ahead. Each call reads the clock anew, so a test that runs across midnight can see two
// different days.
QString day(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString("yyyy-MM-dd");
}

// Wraps text in U+2066 (left-to-right isolate) and U+2069 (pop isolate), the pair the report is
// expected to put around its dates. Without them a date could be reordered by the right-to-left
// text around it.
QString isolated(const QString& text)
{
    return QString(QChar(0x2066)) + text + QChar(0x2069);
}

// Returns an empty string when the tool is absent, times out or fails. A check that text is
// present then fails as it should, but a check that text is absent would pass, so absence is worth
// testing only after something was found.
QString pdfText(const QString& path)
{
    QProcess tool;
    // -raw keeps the text in the order of the PDF's content stream, and the final "-" sends it to
    // standard output instead of a file.
    tool.start("pdftotext", {"-raw", path, "-"});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The document as Python's own HTML parser builds it.
QJsonObject parsed(const QString& path)
{
    QProcess python;
    // The script is found through an environment variable, so the test has to be started with it
    // set. The callers read three keys from its JSON: "elements" (a count per tag), "handlers" (an
    // array) and "text".
    python.start("python3", {qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/clinic/screens/summary_dom.py", path});
    // A failed run gives an empty object, in which no script or img element would be found either.
    // Callers therefore have to show that the object holds something before they rely on what is
    // missing from it.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The document as a browser builds it: headless Chromium's DOM, serialised.
QString browserDom(const QString& path, const QString& profile)
{
    QProcess browser;
    // The caller supplies a profile folder of its own, so the run neither uses nor changes the
    // user's browser profile. --dump-dom prints the tree after parsing, with whatever repairs the
    // browser made to the markup.
    browser.start("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-dev-shm-usage",
                               "--user-data-dir=" + profile, "--dump-dom", QUrl::fromLocalFile(path).toString()});
    // Two minutes instead of the 30 seconds given to the other tools, because a browser start with
    // a new profile can be slow.
    if (!browser.waitForFinished(120000) || browser.exitCode() != 0)
        return QString();
    return QString::fromUtf8(browser.readAllStandardOutput());
}

QStringList tabTitles(const QDialog& panel)
{
    auto* tabs = panel.findChild<QTabWidget*>("clinicReviewTabs");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// A cell without an item becomes an empty string, so the list keeps one entry per column and
// positions stay comparable.
QStringList rowTexts(const QTableWidget* table, int r)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

// An unreadable or absent file reads as an empty string, so comparing with the old content also
// shows that the file still exists.
QString contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Replaces the whole file; the content is flushed when the QFile goes out of scope. QVERIFY in a
// helper returns from the helper alone: the test is marked as failed, but its caller carries on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Has to be called before the click that opens the box. The handler keeps the pointer, so the
// string must outlive the box.
void answer(QString* seen)
{
    whenModal<QMessageBox>([seen](QMessageBox* box) {
        *seen = box->windowTitle() + "|" + box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// Chooses path in the next file dialog, as a user types it.
void choose(const QString& folder, const QString& name)
{
    // Folder and name are captured by value because the handler runs after choose() has returned.
    whenModal<QFileDialog>([folder, name](QFileDialog* files) {
        files->setDirectory(folder);
        // "fileNameEdit" is the name field of Qt's own dialog; a native platform dialog has no
        // such child.
        files->findChild<QLineEdit*>("fileNameEdit")->setText(name);
        // QFileDialog::accept() is protected, so it is reached by name through the meta-object
        // system.
        QMetaObject::invokeMethod(files, "accept");
    });
}

}

// Qt Test runs init() and cleanup() around each test function, and once per row for those with a
// _data() partner. The helpers above the slots are not run as tests because they are not declared
// as slots.
class TstClinicReview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the databases made so far, giving ws1.db, ws2.db and so on in the one temporary
    // folder, so no test meets the records of an earlier one.
    int m_count = 0;
    QString m_db;
    // Bound to the current database, so it is made anew in init() and dropped in cleanup().
    std::unique_ptr<ClinicUsers> m_users;
    int m_eve = 0;   // the therapist's patient
    // Has no assignment, so the therapist is offered one patient while an administrator is offered
    // two.
    int m_finn = 0;  // nobody's

    // Gives the row just inserted, as long as nothing else writes to the table in between. The
    // table name is pasted into the SQL, so pass a literal.
    int lastId(const char* table) { return query(m_db, QString("SELECT max(id) FROM %1").arg(table)).toInt(); }

    // Everything the report shows, entered through the store's writers as
    // the therapist: goals, observations, decisions, tasks, plans, history
    // and 25 meeting summaries.
    void enterRecords(const QString& hostile)
    {
        // A failed QVERIFY in here leaves this function but not the calling test, which then goes
        // on with incomplete records. When several checks fail, look at the first one.
        Store store(m_db);
        // Due for review today and active, which makes it the one goal the overview counts. The
        // first 0 stands for a goal that does not exist yet; the later edit of the Pain goal
        // passes its id and its current revision 1 instead.
        QVERIFY2(store.saveCareGoal(0, m_eve, 0, "Sleep " + hostile, "hours", 5, 8, day(0), "active", ""), qPrintable(store.error));
        const int sleep = lastId("clinic_care_goals");
        QVERIFY(store.addCareObservation(m_eve, sleep, 1, day(3), 6.5, "ok"));
        QVERIFY(store.addCareObservation(m_eve, sleep, 1, day(1), 7.25, "better"));
        // Entered last but dated between the other two. The report is expected to show 7.25 from
        // day(1), so the newest date has to win over the order of entry; picking the last row
        // would show 9.
        QVERIFY(store.addCareObservation(m_eve, sleep, 1, day(2), 9, "older day, entered later"));
        QVERIFY(store.saveCareGoal(0, m_eve, 0, "Pain", "VAS", 7, 3, day(10), "paused", ""));
        const int pain = lastId("clinic_care_goals");
        QVERIFY(store.addCareObservation(m_eve, pain, 1, day(2), 6, ""));
        // Changing the unit moves the goal to revision 2, while the observation above belongs to
        // revision 1. The report must then say that the current revision has no observation, not
        // show a 6 measured on the other scale.
        QVERIFY(store.saveCareGoal(pain, m_eve, 1, "Pain", "NRS", 7, 3, day(10), "paused", "new scale"));
        // Each decision names the revision it follows, so the three calls have to run in the order
        // 0, 1, 2. The last one, a withdrawal, is the status the report has to show.
        QVERIFY(store.appendCareConsent(m_eve, "video", 0, "granted", day(9), "a"));
        QVERIFY(store.appendCareConsent(m_eve, "video", 1, "granted", day(5), "b"));
        QVERIFY(store.appendCareConsent(m_eve, "video", 2, "withdrawn", day(3), "c"));
        QVERIFY(store.appendCareConsent(m_eve, "data_sharing", 0, "granted", day(1), "d"));
        const int tom = m_users->therapistId;
        // Due three days from now, so it counts as open but not as overdue.
        QVERIFY2(store.saveFollowupTask(0, m_eve, tom, 0, "Call back " + hostile, day(-3), "normal", "open", ""), qPrintable(store.error));
        QVERIFY(store.saveFollowupTask(0, m_eve, tom, 0, "Finished task", day(1), "normal", "done", ""));
        QVERIFY(store.saveFollowupTask(0, m_eve, tom, 0, "Dropped task", day(1), "normal", "cancelled", ""));
        QVERIFY(store.savePracticePlan(m_eve, 0, "Old plan", "old", 10, 3));
        // Passes 1 because the first save created revision 1. The line break in the instructions
        // is expected to reach the HTML unchanged.
        QVERIFY(store.savePracticePlan(m_eve, 1, "Plan " + hostile, "Breathe\nslowly", 15, 5));
        for (int i = 1; i <= 25; ++i) {
            // Summary 1 is dated 2030-01-02 and summary 25 is dated 2030-01-26, each at 09:00 UTC,
            // which Qt writes with a trailing Z.
            const QString at = QDateTime(QDate(2030, 1, 1).addDays(i), QTime(9, 0), Qt::UTC).toString(Qt::ISODate);
            // Even numbers are stored as final and odd ones as drafts. Of 1 to 25 that leaves 13
            // drafts, the newest being summary 25.
            QVERIFY2(store.saveNote(0, m_eve, tom, 0, at, 0, QJsonObject{{"summary", QString("Summary %1 %2").arg(i).arg(hostile)}},
                                    i % 2 == 0, QString()),
                     qPrintable(store.error));
        }
    }

private slots:
    void init()
    {
        m_db = m_dir.filePath(QString("ws%1.db").arg(++m_count));
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        m_users = std::make_unique<ClinicUsers>(m_db);
        QVERIFY2(m_users->ready, qPrintable(m_users->error));
        Store store(m_db);
        // The digits after the override would change places on screen if the override stayed in
        // force, so the name also tests what follows it.
        QVERIFY(store.exec("INSERT INTO patients(first_name,display_name) VALUES('x',?)", {"Eve " + kScript + kOverride + " 42"}));
        // The highest id is Eve's only until the next insert, so it is read before Finn is added.
        m_eve = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        QVERIFY(store.exec("INSERT INTO patients(first_name,display_name) VALUES('x','Finn')"));
        m_finn = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        QVERIFY2(m_users->assignTherapist(m_eve), qPrintable(m_users->error));
        // Tests start as the therapist; those that need an administrator sign in again before they
        // build their panel.
        QVERIFY(m_users->signInTherapist());
    }

    void cleanup()
    {
        // Handlers still waiting for a dialog are dropped, or one left by a failed test would
        // answer a dialog of the next test.
        TestSupport::cancelPendingModals();
        m_users.reset();
    }

    // The audit tab exists only for an administrator signed in when the
    // window was built.
    void auditTabOnlyForAdministrators_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::newRow("therapist") << false;
        QTest::newRow("administrator") << true;
    }

    void auditTabOnlyForAdministrators()
    {
        QFETCH(bool, admin);
        QVERIFY(admin ? m_users->signInAdmin() : m_users->signInTherapist());
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        QStringList expected{"Overview", "Patient care summary"};
        if (admin)
            expected << "Audit history";
        QCOMPARE(tabTitles(panel), expected);
        // The table itself must be absent for a therapist, not merely hidden, since findChild()
        // also finds hidden widgets.
        QCOMPARE(panel.findChild<QTableWidget*>("clinicAuditTrail") != nullptr, admin);
        QCOMPARE(panel.windowTitle(), QString("Clinic overview and reports"));
        QCOMPARE(panel.findChild<QPushButton*>("clinicReviewHelp")->shortcut(), QKeySequence(Qt::Key_F1));
        // Signing in as somebody else does not add or remove the tab.
        QVERIFY(admin ? m_users->signInTherapist() : m_users->signInAdmin());
        panel.findChild<QPushButton*>("clinicReviewRefresh")->click();
        QCOMPARE(tabTitles(panel), expected);
    }

    // The audit rows with readable actions, newest first.
    void auditTrailRows()
    {
        QVERIFY(m_users->signInAdmin());
        // Written past the store to get an action the panel has no wording for. The row has the
        // highest id and a date in 2031, so it comes first by either order.
        TestSupport::sqlTool(m_db, QString("INSERT INTO clinic_audit(actor_id,patient_id,action,object_id,detail,created_at) "
                                           "VALUES(%1,NULL,'mystery<b>',NULL,'','2031-02-03 04:05:06')")
                                       .arg(m_users->adminId));
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        auto* audit = panel.findChild<QTableWidget*>("clinicAuditTrail");
        QVERIFY(audit->rowCount() >= 3);
        const QStringList newest = rowTexts(audit, 0);
        // The first cell, the id, is left out here and compared below. The missing patient shows
        // as an empty cell, and the unknown action keeps its raw name, markup included, in
        // brackets.
        QCOMPARE(newest.mid(1), (QStringList{"2031-02-03 04:05:06 UTC", "Ada Admin", "", "Other event (mystery<b>)", ""}));
        QCOMPARE(newest[0], query(m_db, "SELECT max(id) FROM clinic_audit"));
        QStringList actions;
        for (int r = 0; r < audit->rowCount(); ++r)
            actions << audit->item(r, 4)->text();
        // These rows were not inserted by the test; they come from the sign-ins and the assignment
        // made during setup.
        QVERIFY2(actions.contains("Sign in") && actions.contains("Patient assignment changed"), qPrintable(actions.join(',')));
    }

    // Counts, drafts and the open-patient callback, which only a selected
    // draft calls; the panel reloads either way.
    void overviewDraftsAndOpenPatient()
    {
        enterRecords("x");
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        // One record because Finn is not assigned, and one open task because the other two are
        // done or cancelled. The Pain goal's review date has passed as well, but it is paused, so
        // one goal is due.
        QCOMPARE(panel.findChild<QLabel*>("clinicOverviewMetrics")->text(),
                 QString("Accessible patient records: 1\nPlanned or arrived appointments in the next 7 days: 0\n"
                         "Open follow-up tasks: 1; overdue: 0\nDraft summaries: 13; active goals due for review: 1"));
        auto* drafts = panel.findChild<QTableWidget*>("clinicDraftSummaries");
        QCOMPARE(drafts->rowCount(), 13);
        QVERIFY(rowTexts(drafts, 0)[0].startsWith("Eve "));
        // The first row is summary 25, the newest draft; the patient cell is compared by its
        // beginning only.
        QCOMPARE(rowTexts(drafts, 0).mid(1), (QStringList{"2030-01-26T09:00:00Z", "Tom Therapist"}));

        QList<int> opened;
        // Clicked while no callback is set, which the panel has to tolerate.
        panel.findChild<QPushButton*>("clinicReviewOpenPatient")->click();
        panel.onOpenPatient = [&](int id) {
            opened << id;
            // Something changed in the patient-care window.
            Store other(m_db);
            QVERIFY(other.exec("UPDATE clinic_notes SET final=1 WHERE id=(SELECT max(id) FROM clinic_notes WHERE final=0)"));
        };
        // Clears the current cell, so the next click finds no draft to open and the list of opened
        // ids must stay empty.
        drafts->setCurrentCell(-1, -1);
        panel.findChild<QPushButton*>("clinicReviewOpenPatient")->click();
        QCOMPARE(opened, QList<int>());
        drafts->selectRow(2);
        panel.findChild<QPushButton*>("clinicReviewOpenPatient")->click();
        QCOMPARE(opened, QList<int>{m_eve});
        // The callback turned one of the 13 drafts into a final note. Seeing 12 shows that the
        // panel reloads after the callback returns, not before.
        QCOMPARE(drafts->rowCount(), 12);
    }

    // The report's sections (numbers as the store gives them): goals with
    // the observation of their exact revision, the newest decision per purpose, open tasks only, the newest
    // plan; history and summaries only when ticked, at most 20 summaries.
    void reportSections()
    {
        enterRecords("x");
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        QString html = panel.reportHtml();
        QVERIFY(html.startsWith("<!DOCTYPE html><html lang=\"en\" dir=\"ltr\"><head><meta charset=\"utf-8\"><title>Patient care summary"
                                "</title><style>body{font-family:'Segoe UI',Arial,sans-serif;"));
        // Captures html by reference, so after each new reportHtml() the same lambda searches the
        // new text.
        const auto has = [&html](const QString& part) { return html.contains(part); };
        QVERIFY(has("<h1>Patient care summary</h1>"));
        QVERIFY2(has(QString(" · Patient number: %1</p>").arg(m_eve)), qPrintable(html));
        QVERIFY(has("Staff member: Tom Therapist</p>"));
        // Starting values get one decimal, while the observation keeps both of its decimals.
        QVERIFY(has("<p>Sleep x · Active</p><p>Baseline: 5.0 · Target: 8.0 · Unit: hours · Review: " + isolated(day(0))
                    + " · Owner: Tom Therapist</p><p>Latest observation: 7.25 on " + isolated(day(1)) + " · Recorded by: Tom Therapist</p>"));
        QVERIFY(has("<p>Pain · Paused</p><p>Baseline: 7.0 · Target: 3.0 · Unit: NRS · Review: " + isolated(day(10))
                    + " · Owner: Tom Therapist</p><p>No observation for the current goal revision.</p>"));
        // The closing <h2> is part of the match: the next section has to follow at once, so the
        // two earlier "granted" decisions for video cannot be listed as well.
        QVERIFY(has("<h2>Documented consent status</h2><p>Data sharing: Granted · " + isolated(day(1))
                    + " · Tom Therapist</p><p>Video recording: Withdrawn · " + isolated(day(3)) + " · Tom Therapist</p><h2>"));
        QVERIFY(has("<h2>Open follow-up tasks</h2><p>Call back x · " + isolated(day(-3)) + "</p><h2>"));
        QVERIFY(has("<h2>Current practice plan</h2><p>Plan x</p><p>Breathe\nslowly</p><p>Minutes per practice: 15 · Days per week: 5</p>"));
        QVERIFY(!has("Old plan") && !has("Finished task") && !has("Dropped task"));
        QVERIFY(!has("Personal and treatment history") && !has("meeting summaries") && !has("Summary 25"));
        QVERIFY(html.endsWith("</p></body></html>"));

        // History ticked without a stored history: five labels and nothing more.
        panel.findChild<QCheckBox*>("clinicSummaryHistory")->setChecked(true);
        html = panel.reportHtml();
        QVERIFY(has("<h2>Personal and treatment history</h2><p>Reason for referral: </p><p>Personal and family history: </p>"
                    "<p>Previous treatment: </p><p>Relevant medical history and medication: </p><p>Treatment considerations: </p>"));
        QVERIFY(panel.findChild<QTextBrowser*>("clinicSummaryPreview")->toPlainText().contains("Reason for referral"));

        panel.findChild<QCheckBox*>("clinicSummaryHistory")->setChecked(false);
        panel.findChild<QCheckBox*>("clinicSummaryNotes")->setChecked(true);
        html = panel.reportHtml();
        QVERIFY(!has("Reason for referral"));
        QVERIFY(has("<h2>Most recent 20 meeting summaries</h2><p>" + isolated("2030-01-26T09:00:00Z")
                    + " · Tom Therapist · Draft</p><p>Summary 25 x</p><p>" + isolated("2030-01-25T09:00:00Z")
                    + " · Tom Therapist · Final</p><p>Summary 24 x</p>"));
        // Summaries 25 down to 6 are 20 entries. Number 6 has to be the last text in the body, and
        // number 5 is the first one cut off.
        QVERIFY(has("<p>Summary 6 x</p></body></html>"));
        QVERIFY(!has("Summary 5 x"));
    }

    // Stored markup and direction overrides reach the file as text: Python's
    // parser and Chromium both build no script or img element and no event
    // handler from it, and the PDF reads back as typed.
    void hostileTextComesOutAsText()
    {
        const QString hostile = kScript + " " + kImage + " " + kOverride;
        enterRecords(hostile);
        {
            Store store(m_db);
            // Keys "0" and "4" are the first and the fifth history field, printed under "Reason
            // for referral" and "Treatment considerations".
            QVERIFY(store.saveBackground(m_eve, 0, QJsonObject{{"0", "Referral " + kImage}, {"4", kScript}}));
        }
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        panel.findChild<QCheckBox*>("clinicSummaryHistory")->setChecked(true);
        panel.findChild<QCheckBox*>("clinicSummaryNotes")->setChecked(true);
        QTemporaryDir folder;
        const QString htmlPath = folder.filePath("summary.html");
        QVERIFY(panel.saveHtml(htmlPath));
        // The override is neutralised, so it cannot reverse what follows it.
        const QString shownHostile = kScript + " " + kImage + " " + QString(QChar(0xFFFD)) + "evil" + QChar(0xFFFD);

        const QJsonObject python = parsed(htmlPath);
        // Comes before the checks for missing elements, which an empty result would pass.
        QVERIFY2(!python.isEmpty(), "python3 could not read the report");
        const QJsonObject elements = python["elements"].toObject();
        QVERIFY2(!elements.contains("script") && !elements.contains("img"), qPrintable(QJsonDocument(elements).toJson()));
        QCOMPARE(python["handlers"].toArray().size(), 0);
        QCOMPARE(elements["h1"].toInt(), 1);
        const QString text = python["text"].toString();
        QVERIFY(!text.contains(QChar(0x202E)));
        QVERIFY2(text.contains("Eve " + kScript + QChar(0xFFFD) + "evil" + QChar(0xFFFD) + " 42 · Patient number:"), qPrintable(text));
        for (const QString& part : {"Sleep " + shownHostile + " · Active", "Call back " + shownHostile, "Plan " + shownHostile,
                                    "Summary 25 " + shownHostile, "Reason for referral: Referral " + kImage,
                                    "Treatment considerations: " + kScript})
            QVERIFY2(text.contains(part), qPrintable(part));

        QVERIFY2(!QStandardPaths::findExecutable("chromium").isEmpty(), "Debian's chromium package is needed");
        const QString dom = browserDom(htmlPath, folder.filePath("profile"));
        QVERIFY2(dom.contains("</body>"), "chromium gave no document");
        const QString domPath = folder.filePath("dom.html");
        // The browser's tree goes through the same Python parser, so its element counts can be
        // compared with those of the saved file.
        write(domPath, dom.toUtf8());
        const QJsonObject built = parsed(domPath);
        const QJsonObject browserElements = built["elements"].toObject();
        QVERIFY2(!browserElements.contains("script") && !browserElements.contains("img"),
                 qPrintable(QJsonDocument(browserElements).toJson()));
        QCOMPARE(built["handlers"].toArray().size(), 0);
        QVERIFY(built["text"].toString().contains("Call back " + shownHostile));
        // Equal paragraph counts show that the browser did not have to split, close or add
        // paragraphs, so the stored text did not disturb the structure.
        QCOMPARE(browserElements["p"].toInt(), elements["p"].toInt());

        const QString pdfPath = folder.filePath("summary.pdf");
        QVERIFY(panel.savePdf(pdfPath));
        QString packed = pdfText(pdfPath);
        // Lines may wrap anywhere in the PDF, so whitespace is removed and the expected strings
        // are written without it: "Call back" becomes "Callback", matched here regardless of case.
        packed.remove(QRegularExpression("\\s"));
        for (const QString& part : {QString("Patientcaresummary"), "CallBack" + kScript, QString("<imgsrc=xonerror=alert(2)>"),
                                    QString("Summary25<script>alert(1)</script>")})
            QVERIFY2(packed.contains(part, Qt::CaseInsensitive), qPrintable(part + " in " + packed.left(2000)));
    }

    // An unticked section is neither read nor printed: not in the HTML file
    // and not in the PDF's text.
    void untickedSectionsAreAbsentFromBothFiles()
    {
        enterRecords("x");
        {
            Store store(m_db);
            QVERIFY(store.saveBackground(m_eve, 0, QJsonObject{{"0", "Secret referral"}}));
        }
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        QTemporaryDir folder;
        QVERIFY(panel.savePdf(folder.filePath("a.pdf")));
        QVERIFY(panel.saveHtml(folder.filePath("a.html")));
        const QString pdf = pdfText(folder.filePath("a.pdf"));
        const QString html = contentOf(folder.filePath("a.html"));
        // Shows first that text could be read from the PDF; otherwise the absence checks below
        // would pass on an empty string.
        QVERIFY2(pdf.contains("Current practice plan") && pdf.contains("Call back x"), qPrintable(pdf));
        for (const QString& part : {"Secret referral", "Reason for referral", "Summary 25", "meeting summaries"}) {
            QVERIFY2(!pdf.contains(part), qPrintable(part));
            QVERIFY2(!html.contains(part), qPrintable(part));
        }
        panel.findChild<QCheckBox*>("clinicSummaryHistory")->setChecked(true);
        // Saving again to the same path shows that the export follows the boxes as they are now
        // and replaces the earlier file.
        QVERIFY(panel.savePdf(folder.filePath("a.pdf")));
        QVERIFY(pdfText(folder.filePath("a.pdf")).contains("Reason for referral: Secret referral"));
    }

    // Right to left: the document's direction and language, and every date
    // between isolates; the patient number and values stay unwrapped.
    void rightToLeftReport()
    {
        enterRecords("x");
        LanguageManager languages;
        // The language is set before the panel is built, because the panel's layout direction is
        // checked as it comes out of the constructor.
        QVERIFY(languages.initialize(m_dir.filePath("none.ini"), "he"));
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        QCOMPARE(panel.layoutDirection(), Qt::RightToLeft);
        const QString html = panel.reportHtml();
        QVERIFY(html.startsWith("<!DOCTYPE html><html lang=\"he\" dir=\"rtl\">"));
        QVERIFY(html.contains(isolated(day(1))));
        QVERIFY(html.contains(isolated(day(-3))));
        // Matches the report's own time stamp, date and minutes inside one pair of isolates. Its
        // value is not known in advance, so only its shape is tested.
        const QRegularExpression generated(QString(QChar(0x2066)) + "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d" + QChar(0x2069));
        QVERIFY(generated.match(html).hasMatch());
        // The label in front is in the report's language, so the match starts at its colon. The
        // digits follow directly, which shows that no isolate was put around them.
        QVERIFY(html.contains(QString(": %1</p>").arg(m_eve)));
        QVERIFY(!html.contains(isolated("7.25")));
    }

    // Access withdrawn between the preview and the export: nothing is
    // written, the old files stay as they were, nothing is left beside
    // them, the preview is cleared; given back, both exports replace them.
    void exportWithoutAccessKeepsTheOldFiles()
    {
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        auto* preview = panel.findChild<QTextBrowser*>("clinicSummaryPreview");
        QVERIFY(preview->toPlainText().contains("Patient care summary"));
        QTemporaryDir folder;
        const QString pdf = folder.filePath("care.pdf");
        const QString html = folder.filePath("care.html");
        write(pdf, "old pdf");
        write(html, "old html");

        // Changes the assignment in the database behind the open panel, as another workstation
        // would, so an export has to check access again and cannot rely on what the preview
        // loaded.
        TestSupport::sqlTool(m_db, QString("UPDATE clinic_assignments SET active=0 WHERE patient_id=%1").arg(m_eve));
        QVERIFY(!panel.savePdf(pdf));
        QVERIFY(!panel.saveHtml(html));
        QCOMPARE(contentOf(pdf), QString("old pdf"));
        QCOMPARE(contentOf(html), QString("old html"));
        // QDir::Hidden also lists names that start with a dot, so a temporary file left behind
        // would show up. The list is sorted by name, which puts care.html first.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"care.html", "care.pdf"}));
        QVERIFY(!preview->toPlainText().contains("Patient care summary"));

        TestSupport::sqlTool(m_db, QString("UPDATE clinic_assignments SET active=1 WHERE patient_id=%1").arg(m_eve));
        QVERIFY(panel.savePdf(pdf));
        QVERIFY(panel.saveHtml(html));
        QVERIFY(pdfText(pdf).contains("Patient care summary"));
        QVERIFY(contentOf(html).startsWith("<!DOCTYPE html>"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"care.html", "care.pdf"}));
    }

    // A full disk fails both exports (the buttons then say it was not saved):
    // the old files stay whole and nothing is left beside them.
    void fullDiskKeepsTheOldFiles()
    {
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("care.pdf");
        const QString html = folder.filePath("care.html");
        write(pdf, "old pdf");
        write(html, "old html");
        {
            // The old files are written before the limit is set, and the block ends its life
            // before the checks below read them back.
            TestSupport::FileSizeLimit full(64);
            QVERIFY(!panel.savePdf(pdf));
            QVERIFY(!panel.saveHtml(html));
        }
        QCOMPARE(contentOf(pdf), QString("old pdf"));
        QCOMPARE(contentOf(html), QString("old html"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"care.html", "care.pdf"}));
    }

    void exportButtons_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("pdf, no ending typed") << true << "care_summary_noa" << "care_summary_noa.pdf";
        QTest::newRow("html, no ending typed") << false << "care_summary_noa" << "care_summary_noa.html";
        // A typed ending must not be doubled, and the row in capitals expects it to be recognised
        // in any case and kept as typed.
        QTest::newRow("pdf, ending typed") << true << "summary.pdf" << "summary.pdf";
        QTest::newRow("html, ending typed in capitals") << false << "Summary.HTML" << "Summary.HTML";
    }

    // The user's path through the buttons as an administrator: the dialog
    // offers the patient's name and the time, as the session exports name
    // their files; a typed name without an ending gets the export's; a
    // failed export says so.
    void exportButtons()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QVERIFY(m_users->signInAdmin());
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        auto* patients = panel.findChild<QComboBox*>("clinicSummaryPatient");
        // An administrator is offered both patients, so Eve is chosen by the id stored with her
        // entry and not by position.
        patients->setCurrentIndex(patients->findData(m_eve));
        QTemporaryDir folder;
        QString offered;
        whenModal<QFileDialog>([&](QFileDialog* files) {
            offered = files->findChild<QLineEdit*>("fileNameEdit")->text();
            files->setDirectory(folder.path());
            files->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            QMetaObject::invokeMethod(files, "accept");
        });
        // Taken just before the click, because the offered name gets its time while the click is
        // being handled.
        const QDateTime before = QDateTime::currentDateTime();
        panel.findChild<QPushButton*>(pdf ? "clinicSummaryPdf" : "clinicSummaryHtml")->click();

        const QString ending = pdf ? ".pdf" : ".html";
        const QString part = FileNames::safePart(query(m_db, QString("SELECT display_name FROM patients WHERE patient_id=%1").arg(m_eve)).trimmed());
        QVERIFY2(offered.startsWith(part + "-") && offered.endsWith(ending), qPrintable(offered));
        // Cuts the patient part off the front and the ending off the back. From a name such as
        // NAME-05_03_2031-14_07_09.pdf this leaves -05_03_2031-14_07_09, which the format reads
        // with its leading hyphen.
        const QDateTime at = QDateTime::fromString(offered.mid(part.size(), offered.size() - part.size() - ending.size()),
                                                   "-dd_MM_yyyy-HH_mm_ss");
        // A minute of tolerance, in either direction, covers a slow dialog.
        QVERIFY2(at.isValid() && qAbs(at.secsTo(before)) <= 60, qPrintable(offered));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
        if (pdf)
            QVERIFY(pdfText(folder.filePath(written)).contains("Patient care summary"));
        else
            QVERIFY(contentOf(folder.filePath(written)).contains("<h1>Patient care summary</h1>"));

        QString seen;
        // The subfolder does not exist, so the file cannot be written. Both handlers are armed
        // before the click, since the file dialog and then the message box open while it is still
        // running.
        choose(folder.path(), "missing/summary" + ending);
        answer(&seen);
        panel.findChild<QPushButton*>(pdf ? "clinicSummaryPdf" : "clinicSummaryHtml")->click();
        QCOMPARE(seen, kNotSaved);
    }

    // The ending is added by the dialog itself, so replacing the file that
    // would really be written is asked first; No keeps the old file.
    void typedNameWithoutEndingAsksBeforeReplacing()
    {
        QVERIFY(m_users->signInAdmin());
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        QTemporaryDir folder;
        write(folder.filePath("care_summary_noa.html"), "old html");
        QString question;
        whenModal<QFileDialog>([&](QFileDialog* files) {
            files->setDirectory(folder.path());
            files->findChild<QLineEdit*>("fileNameEdit")->setText("care_summary_noa");
            // Armed before accept() runs, because the question about replacing opens inside that
            // call.
            whenModal<QMessageBox>([&question](QMessageBox* box) {
                question = box->text();
                box->button(QMessageBox::No)->click();
                // Still asking for a name: the user gives up.
                whenModal<QFileDialog>([](QFileDialog* again) { again->reject(); });
            });
            // Queued, so this handler returns before accept() opens the nested question; a direct
            // call would keep it running underneath.
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        });
        panel.findChild<QPushButton*>("clinicSummaryHtml")->click();
        // The question names the file with its ending, although the name was typed without one.
        QVERIFY2(question.contains("care_summary_noa.html already exists"), qPrintable(question));
        QCOMPARE(contentOf(folder.filePath("care_summary_noa.html")), QString("old html"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"care_summary_noa.html"});
    }

    // Nobody to report on: empty chooser, blank preview, exports refused.
    void noAccessiblePatient()
    {
        // Done before the panel is built, so this covers an empty start, not access lost later.
        TestSupport::sqlTool(m_db, "UPDATE clinic_assignments SET active=0");
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        QCOMPARE(panel.findChild<QComboBox*>("clinicSummaryPatient")->count(), 0);
        QVERIFY(panel.findChild<QTextBrowser*>("clinicSummaryPreview")->toPlainText().isEmpty());
        QTemporaryDir folder;
        QVERIFY(!panel.savePdf(folder.filePath("a.pdf")));
        QVERIFY(!panel.saveHtml(folder.filePath("a.html")));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Signed out meanwhile: the counts give way to the store's message and
    // every list is emptied, without a message box.
    void signedOutEmptiesEverything()
    {
        QVERIFY(m_users->signInAdmin());
        Store store(m_db);
        ReviewPanel panel(store, nullptr);
        QVERIFY(panel.findChild<QTableWidget*>("clinicAuditTrail")->rowCount() > 0);
        // An administrator sees both patients, so the emptied chooser below is a real change.
        QCOMPARE(panel.findChild<QComboBox*>("clinicSummaryPatient")->count(), 2);
        m_users->signOut();
        // No handler is armed here, so a message box would block this call instead of passing
        // unnoticed.
        panel.reload();
        QCOMPARE(panel.findChild<QLabel*>("clinicOverviewMetrics")->text(), kPermission);
        QCOMPARE(panel.findChild<QComboBox*>("clinicSummaryPatient")->count(), 0);
        QCOMPARE(panel.findChild<QTableWidget*>("clinicAuditTrail")->rowCount(), 0);
        QVERIFY(panel.findChild<QTextBrowser*>("clinicSummaryPreview")->toPlainText().isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end, after the full class definition.
QTEST_MAIN(TstClinicReview)
#include "tst_clinicreview.moc"
