/*
 * Drives the CSV and picture exports of SessionExport end to end and checks the files, status text
 * and message boxes they leave. One database, one session with a fixed start time, one synthetic
 * snapshot and one SessionExport are built once in initTestCase and shared by the tests.
 * SessionExport sees its window through callbacks that read the fixture's fields, so a test
 * simulates a busy or closed window by assigning a field. init() restores the sign-in, the flags
 * and an empty export folder before each test, but not the export name. Dialogs block the export
 * call, so their handlers are armed with whenModal before the call.
 */
#include "clinical/processing/ClinicalProcessor.h"
#include "common/FileNames.h"
#include "mainwindow/Export.h"
#include "mainwindow/SessionExport.h"
#include "recording/DetectorLog.h"
#include "ui/LanguageManager.h"

#include "SyntheticSession.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/TestWorkspace.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <ctime>

using namespace TestSupport;

namespace {

// The date and time in this name match m_start, so the same session also yields
// "03_03_2025-14_05_09" when the export builds a name itself.
const QString builtName = QStringLiteral("Client 7-03_03_2025-14_05_09");

// Returns the JSON object the script prints. A run over 120 s, a nonzero exit code or output that
// is not a JSON object all give an empty object, so a caller has to check for content before
// trusting a missing value. The script is found through ORVANE_SOURCE_DIR, which the test run has
// to set.
QJsonObject runPython(const QString& script, const QStringList& args)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QString::fromUtf8(qgetenv("ORVANE_SOURCE_DIR")) + QStringLiteral("/tests/export/") + script} + args);
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Looks the text up in the "MainWindow" context at the time of the call, so expected texts follow
// the installed language. It needs the LanguageManager of initTestCase; before that it returns the
// English source text.
QString mainText(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

}

// The fixture and its tests. Fields are destroyed in reverse order of declaration, so m_export
// goes before the database, window and flags that it or its callbacks refer to; keep it below
// them.
class SessionExportTest : public QObject
{
    Q_OBJECT

    TestWorkspace m_work;
    // Holds the compiled French locale. LOCPATH points here, so the folder has to last as long as
    // the tests.
    QTemporaryDir m_locales;
    std::unique_ptr<DetectorLog> m_database;
    std::unique_ptr<LanguageManager> m_languages;
    QWidget m_window;
    QStatusBar* m_status = nullptr;
    bool m_busy = false;
    // The session the window claims to have open. init() sets it to m_session, and -1 stands for a
    // closed session.
    int m_current = -1;
    int m_session = 0;
    // Start of the session in seconds since the epoch, worked out from Berlin local time.
    int m_start = 0;
    // What takeSnapshot copies to the export. Tests needing other data swap it out and back, since
    // init() does not rebuild it.
    SessionSnapshot m_data;
    std::unique_ptr<SessionExport> m_export;
    // The clinic as the program runs: on, the administrator signed in.
    std::unique_ptr<ClinicUsers> m_clinic;
    int m_patient = 0;

    QString exportDir() const { return m_work.path() + QStringLiteral("/export/"); }

    // The order is fixed as hrv, signals, all, and tests index into it: paths[1] is the signals
    // file. The folder has to end in a separator, because the base name is appended directly.
    QList<QString> csvPaths(const QString& folder, const QString& base) const
    {
        return {folder + base + " hrv.csv", folder + base + " signals.csv", folder + base + " all.csv"};
    }

    // Removes the folder itself and not just its files, so that a test can tell whether an export
    // got as far as creating it.
    void clearExports()
    {
        QDir(exportDir()).removeRecursively();
    }

private slots:
    // A handler whose dialog never came, such as the message box handler in the allowed rows of
    // exportRights, would otherwise stay armed for the next test.
    void cleanup() { TestSupport::cancelPendingModals(); }

    void initTestCase()
    {
        // mktime below and the timestamps in the files depend on the zone, so it is pinned before
        // either is used; tzset makes the C library take up the new value.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // The whole export runs under a French locale, whose decimal separator
        // is a comma, and with the French interface.
        QProcess localedef;
        // Compiles the locale into the temporary folder, so the machine needs no installed French
        // locale. Success is judged by the resulting folder, not by the exit code.
        localedef.start(QStringLiteral("localedef"), {"-i", "fr_FR", "-f", "UTF-8", m_locales.filePath(QStringLiteral("fr_FR.UTF-8"))});
        QVERIFY(localedef.waitForFinished(60000));
        QVERIFY2(QFileInfo(m_locales.filePath(QStringLiteral("fr_FR.UTF-8"))).isDir(), localedef.readAllStandardError().constData());
        // Both variables have to be set before setlocale, which reads them when given an empty
        // locale name.
        qputenv("LOCPATH", m_locales.path().toUtf8());
        qputenv("LC_ALL", "fr_FR.UTF-8");
        QVERIFY(std::setlocale(LC_ALL, ""));
        char comma[16];
        std::snprintf(comma, sizeof comma, "%.1f", 0.5);
        // Proves that C formatting now writes a comma. Without this, the check for decimal points
        // in automaticExport could pass under a locale that never put them at risk.
        QCOMPARE(QByteArray(comma), QByteArray("0,5"));
        m_languages = std::make_unique<LanguageManager>();
        QVERIFY(m_languages->initialize(m_work.filePath(QStringLiteral("Orvane_Mac.ini")), QStringLiteral("fr")));
        // A missing translation would return the source text, and every later comparison with
        // mainText would then pass without showing that the French interface is in use.
        QVERIFY(mainText("Export process is finished.") != QStringLiteral("Export process is finished."));

        qApp->setProperty("workspaceRoot", m_work.path());
        const QString db = m_work.filePath(QStringLiteral("Orvane.db"));
        m_database = std::make_unique<DetectorLog>(db.toStdWString());
        QVERIFY(m_database->AddCustomer(L"Client 7", L""));
        // The customer just added has the highest id, which is read back from the table for
        // StartNewSession.
        const int customer = TestSupport::sqlite3(db, QStringLiteral("SELECT max(id) FROM customer;")).trimmed().toInt();
        m_session = m_database->StartNewSession(customer);
        QVERIFY(m_session > 0);
        struct tm start {};
        // tm_year counts from 1900 and tm_mon from 0, so 125, 2 and 3 mean 3 March 2025. With
        // tm_isdst at -1, mktime decides on summer time itself: 14:05:09 in Berlin is then
        // 13:05:09 UTC, or 1741007109.
        start.tm_year = 125;
        start.tm_mon = 2;
        start.tm_mday = 3;
        start.tm_hour = 14;
        start.tm_min = 5;
        start.tm_sec = 9;
        start.tm_isdst = -1;
        m_start = int(mktime(&start));
        // Replaces the time of the test run with the fixed one, on which the expected names and
        // timestamps rest.
        TestSupport::sqlite3(db, QStringLiteral("UPDATE sessions SET time=%1 WHERE id=%2;").arg(m_start).arg(m_session));
        m_data = syntheticSession(3000);

        m_status = new QStatusBar(&m_window);
        SessionExport::Window window;
        window.parent = &m_window;
        window.statusBar = m_status;
        // The callbacks capture the fixture and read its fields at each call, so a test may change
        // them even while an export is running.
        window.busy = [this] { return m_busy; };
        window.setBusy = [this](bool busy) { m_busy = busy; };
        window.currentSessionId = [this] { return m_current; };
        window.newerDevice = [] { return false; };
        // Assigns a copy, so nothing done to the snapshot during an export reaches m_data.
        window.takeSnapshot = [this](SessionSnapshot& snapshot) { snapshot = m_data; };
        m_export = std::make_unique<SessionExport>(*m_database, window);

        m_clinic = std::make_unique<ClinicUsers>(db);
        QVERIFY2(m_clinic->ready, qPrintable(m_clinic->error));
        // The post-session task of the program makes the clinical session row
        // (and the patient) that the rights of an exported session are read from.
        QVERIFY(ClinicalProcessor(db.toStdWString(), m_work.path().toStdWString()).ProcessSessionEndSafe(m_session));
        m_patient = m_clinic->patientOf(customer);
        QVERIFY(m_patient > 0);
    }

    void cleanupTestCase() { m_clinic.reset(); }

    void init()
    {
        // Clinic::enabled is static and one row of exportRights turns it off, while others leave a
        // therapist signed in. Both are put back here. The export name is not: several tests use
        // the builtName left by an earlier one, so a test that sets another name restores it at
        // its end.
        Clinic::enabled = true;
        QVERIFY(m_clinic->signInAdmin());
        m_current = m_session;
        m_busy = false;
        m_status->clearMessage();
        clearExports();
    }

    // Covers the three outcomes of SetNameForExport: a given name is kept, an empty one is built
    // from the session's id and start time, and an unknown session gets a bare name and a start of
    // 0.
    void nameForExport()
    {
        m_export->SetNameForExport(m_session, builtName);
        QCOMPARE(m_export->exportBaseName(), builtName);
        QCOMPARE(m_export->exportStartSeconds(), m_start);
        // An empty name never falls back on the previous session's name.
        m_export->SetNameForExport(m_session, QString());
        QCOMPARE(m_export->exportBaseName(), QStringLiteral("session_%1-03_03_2025-14_05_09").arg(m_session));
        QCOMPARE(m_export->exportStartSeconds(), m_start);
        // No session has this id, so there is no start time to read, and the name passed in is not
        // used even though it is not empty.
        m_export->SetNameForExport(9999, builtName);
        QCOMPARE(m_export->exportBaseName(), QStringLiteral("session_9999"));
        QCOMPARE(m_export->exportStartSeconds(), 0);
        m_export->SetNameForExport(m_session, builtName);
    }

    // Stop's export: the default columns into the export folder, numbers with
    // a decimal point although the locale and the interface are French.
    void automaticExport()
    {
        m_export->SetNameForExport(m_session, builtName);
        m_export->ExportData(true);
        QCOMPARE(m_status->currentMessage(), mainText("Export process is finished."));
        QVERIFY(!m_busy);
        const QList<QString> paths = csvPaths(exportDir(), builtName);
        const QJsonObject report = runPython(QStringLiteral("csv_check.py"), paths);
        QVERIFY(!report.isEmpty());
        // Expected column counts in the order of csvPaths: hrv, signals, all.
        const int fields[] = {48, 34, 79};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject file = report[paths[i]].toObject();
            QCOMPARE(file[QStringLiteral("fields")].toInt(), fields[i]);
            QVERIFY2(file[QStringLiteral("bad")].toArray().isEmpty(), qPrintable(paths[i]));
        }
        const QJsonArray first = report[paths[1]].toObject()[QStringLiteral("first")].toArray();
        QCOMPARE(first[0].toString(), QStringLiteral("03/03/2025 14:05:09:0"));
        // QString::number ignores the locale and always writes a point, so the expected text is
        // the same whatever locale the export runs under.
        QCOMPARE(first[2].toString(), QString::number(double(m_data.display[0][0]), 'f', 6));
        QVERIFY(first[2].toString().contains('.'));
        const QList<QByteArray> lines = readFile(paths[1]).split('\n');
        QVERIFY(lines[126].startsWith("03/03/2025 14:05:11:83,00:00:02,"));
    }

    // Who gets the files of Stop's export and of the Export button: the
    // administrator, a therapist with the session's patient, and anyone with
    // the clinic off; a therapist without the patient is told, with no files.
    void exportRights_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("administrator at Stop") << "administrator" << true << true;
        QTest::newRow("administrator's button") << "administrator" << false << true;
        // The rows share one database and nothing here takes an assignment back, so the rows for
        // the unassigned therapist have to come before the assigned ones.
        QTest::newRow("other therapist at Stop") << "therapist" << true << false;
        QTest::newRow("other therapist's button") << "therapist" << false << false;
        QTest::newRow("assigned therapist at Stop") << "assigned" << true << true;
        QTest::newRow("assigned therapist's button") << "assigned" << false << true;
        QTest::newRow("clinic off at Stop") << "off" << true << true;
    }

    void exportRights()
    {
        QFETCH(QString, user);
        QFETCH(bool, automatic);
        QFETCH(bool, allowed);
        // The administrator rows need no branch, because init() has already signed the
        // administrator in.
        if (user == QStringLiteral("therapist")) {
            QVERIFY(m_clinic->signInTherapist());
        } else if (user == QStringLiteral("assigned")) {
            // The patient is assigned while the administrator is still signed in; the therapist
            // signs in afterwards.
            QVERIFY2(m_clinic->assignTherapist(m_patient), qPrintable(m_clinic->error));
            QVERIFY(m_clinic->signInTherapist());
        } else if (user == QStringLiteral("off")) {
            Clinic::enabled = false;
        }
        m_export->SetNameForExport(m_session, builtName);
        QString said;
        // Armed for allowed rows too: if an unexpected box appears, its text ends up in said and
        // fails the comparison with an empty string.
        whenModal<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->accept();
        });
        // Stop's export opens no dialog, so this handler is armed only for the button.
        if (!automatic)
            whenModal<Export>([](Export* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("exportButton"))->click(); });
        m_export->ExportData(automatic);
        QVERIFY(!m_busy);
        const QList<QString> paths = csvPaths(exportDir(), builtName);
        if (allowed) {
            QCOMPARE(said, QString());
            QCOMPARE(m_status->currentMessage(), mainText("Export process is finished."));
            for (const QString& path : paths)
                QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
            return;
        }
        // The wording depends on how the export began: Stop's message also says that the files
        // were not written.
        QCOMPARE(said, automatic ? mainText("The CSV files of the session were not written: the signed-in user may not export it.")
                                 : mainText("The signed-in user may not export this session."));
        for (const QString& path : paths)
            QVERIFY(!QFileInfo::exists(path));
        if (automatic)
            return;
        // The picture is refused the same way, before its dialog.
        said.clear();
        // The first handler was used up by the box above, so a second one is needed for the
        // picture.
        whenModal<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->accept();
        });
        m_export->ExportPicture();
        QCOMPARE(said, mainText("The signed-in user may not export this session."));
        // A folder that does not exist lists as empty too, so this holds whether or not the
        // refused call created it.
        QCOMPARE(QDir(exportDir()).entryList(QDir::Files), QStringList());
    }

    void busyWindowTurnsTheExportAway()
    {
        m_busy = true;
        m_export->ExportData(true);
        // The flag belongs to whatever made the window busy, so a refused export must not clear it
        // on its way out.
        QVERIFY(m_busy);
        // init() removed the folder, so its absence shows that the refusal came before any
        // preparation.
        QVERIFY(!QFile::exists(exportDir()));
    }

    // A session change while the 0% text lets events run gives up and keeps
    // the earlier files.
    void sessionChangeDuringTheExport()
    {
        QDir().mkpath(exportDir());
        const QList<QString> paths = csvPaths(exportDir(), builtName);
        for (const QString& path : paths)
            QVERIFY(writeFile(path, "earlier"));
        // A zero timer fires as soon as events are processed. That first happens inside
        // ExportData, after the export has started with a valid session, so the change lands in
        // the middle of it.
        QTimer::singleShot(0, [this] { m_current = -1; });
        QString said;
        whenModal<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->accept();
        });
        m_export->ExportData(true);
        // The text stays at 0%, which shows that the export stopped at its first progress step.
        QCOMPARE(m_status->currentMessage(), mainText("Exporting data ... ") + QStringLiteral("0%"));
        // Stop's export is nothing the user asked for then: its giving up is said.
        QCOMPARE(said, mainText("The CSV files of the session were not written: the session was closed during the export."));
        for (const QString& path : paths)
            QCOMPARE(readFile(path), QByteArray("earlier"));
        QVERIFY(!m_busy);
    }

    void escapeInTheDialogCancels()
    {
        whenModal<Export>([](Export* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        m_export->ExportData(false);
        QVERIFY(QFileInfo(exportDir()).isDir()); // made before the dialog opened
        QCOMPARE(QDir(exportDir()).entryList(QDir::Files), QStringList());
        QCOMPARE(m_status->currentMessage(), QString());

        // Closing the dialog through its window has to count as a cancel just as Escape does; the
        // picture export is used for this half.
        whenModal<Export>([](Export* dialog) { dialog->close(); });
        m_export->ExportPicture();
        QCOMPARE(QDir(exportDir()).entryList(QDir::Files), QStringList());
    }

    // A typed folder without a separator; one existing file asks first.
    void interactiveExportAsksBeforeReplacing()
    {
        // The path has no trailing separator on purpose. If the export merely joined folder and
        // name, the files would land beside the folder under names starting with "chosen".
        const QString typed = m_work.filePath(QStringLiteral("chosen"));
        QDir().mkpath(typed);
        const QList<QString> paths = csvPaths(typed + "/", builtName);
        // Only the last of the three files exists, so a question asked file by file would come
        // after the first two had been written. The check on paths[0] after Cancel rules that out.
        QVERIFY(writeFile(paths[2], "earlier all"));
        const auto chooseTyped = [typed](Export* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(typed);
            // Unmarking everything first leaves just the event columns, which keeps the expected
            // headers short.
            dialog->findChild<QPushButton*>(QStringLiteral("unmarkAllBtn"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("markEventsBtn"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("exportButton"))->click();
        };
        whenModal<Export>(chooseTyped);
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        m_export->ExportData(false);
        QCOMPARE(readFile(paths[2]), QByteArray("earlier all"));
        QVERIFY(!QFile::exists(paths[0]));

        whenModal<Export>(chooseTyped);
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        m_export->ExportData(false);
        QCOMPARE(m_status->currentMessage(), mainText("Export process is finished."));
        // The signals file then has three columns, lines end in CR LF, and a sample without an
        // event has a single space in the event column.
        QVERIFY(readFile(paths[1]).startsWith("timestamp,session_time,event\r\n03/03/2025 14:05:09:0,00:00:00, \r\n"));
        QVERIFY(readFile(paths[2]).startsWith("timestamp,session_time,event,fake\r\n"));
    }

    // The picture of the dialog's default choice: eight channel bands and the
    // HRV band, replacing the earlier file after the question.
    void pictureExport()
    {
        QDir().mkpath(exportDir());
        const QString path = exportDir() + builtName + QStringLiteral(" all.png");
        QVERIFY(writeFile(path, "earlier picture"));
        whenModal<Export>([](Export* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("exportButton"))->click(); });
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        m_export->ExportPicture();
        QCOMPARE(m_status->currentMessage(), mainText("Export process is finished."));
        const QJsonObject decoded = runPython(QStringLiteral("png_probe.py"), {path, QStringLiteral("110")});
        // The picture is one pixel wide per sample, so the 3000 samples give 3000 pixels.
        QCOMPARE(decoded[QStringLiteral("width")].toInt(), 3000);
        // Nine bands of 110 pixels make 990. The probe is asked about 110, where the first band
        // ends, and has to count 3000 black pixels there, the full width.
        QCOMPARE(decoded[QStringLiteral("height")].toInt(), 990);
        QCOMPARE(decoded[QStringLiteral("black")].toObject()[QStringLiteral("110")].toInt(), 3000);
    }

    void pictureTooLargeIsRefusedWithTheLimit()
    {
        SessionSnapshot hour = m_data;
        // One hour at 60 samples a second: 3600 * 60 = 216000. Lengthening this one trace is
        // enough to widen the picture.
        hour.display[SessionSnapshot::Bvp].resize(216000);
        std::swap(hour, m_data);
        QString shown;
        whenModal<Export>([](Export* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("markCameraBtn"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("exportButton"))->click();
        });
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        m_export->ExportPicture();
        // Swapped back before the checks, because a failing QVERIFY returns at once and would
        // leave the long snapshot to the next tests.
        std::swap(hour, m_data);
        QVERIFY2(shown.contains(QStringLiteral("216000")) && shown.contains(QStringLiteral("268")), qPrintable(shown));
        QCOMPARE(QDir(exportDir()).entryList(QDir::Files), QStringList());
    }

    void pictureTooWideIsRefusedBeforeDrawing()
    {
        SessionSnapshot longer = m_data;
        // One sample more than the 1000000 that the message has to name as the limit.
        longer.display[SessionSnapshot::Bvp].resize(1000001);
        std::swap(longer, m_data);
        QString shown;
        whenModal<Export>([](Export* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("exportButton"))->click(); });
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        m_export->ExportPicture();
        std::swap(longer, m_data);
        QVERIFY2(shown.contains(QStringLiteral("1000001")) && shown.contains(QStringLiteral("1000000")), qPrintable(shown));
        QCOMPARE(QDir(exportDir()).entryList(QDir::Files), QStringList());
        // The refusal is shown in the status bar with the same words as in the box.
        QCOMPARE(m_status->currentMessage(), shown);
    }

    // Patients' names as the window makes them into base names: both exports
    // write their files under the name, whatever the name holds.
    void bothExportsTakeAnyPatientName_data()
    {
        QTest::addColumn<QString>("name");
        // With the 20 bytes of date and time and the 12 of " signals.csv" this would be 256 bytes,
        // one more than the 255 that common Linux file systems allow, so there the row passes only
        // if safePart shortens the name.
        QTest::newRow("224 bytes") << QString(224, 'n');
        // This letter takes two bytes in UTF-8, so 120 of them make 240 bytes. A limit counted in
        // characters would let the name through and still fail on disk.
        QTest::newRow("multibyte") << QString(120, QChar(0x0436));
        // U+202E reverses the display of what follows, so "gnp.exe" would be shown as "exe.png".
        // The row also holds a line break, an escape and a C1 control character.
        QTest::newRow("controls and override") << QString("a\n\x1b") + QChar(0x85) + QChar(0x202e) + "gnp.exe";
        QTest::newRow("dot dot") << "..";
    }
    void bothExportsTakeAnyPatientName()
    {
        QFETCH(QString, name);
        const QString base = FileNames::safePart(name) + QStringLiteral("-03_03_2025-14_05_09");
        m_export->SetNameForExport(m_session, base);
        m_export->ExportData(true);
        QCOMPARE(m_status->currentMessage(), mainText("Export process is finished."));
        whenModal<Export>([](Export* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("exportButton"))->click(); });
        m_export->ExportPicture();
        QCOMPARE(m_status->currentMessage(), mainText("Export process is finished."));
        QStringList expected{base + " hrv.csv", base + " signals.csv", base + " all.csv", base + " all.png"};
        expected.sort();
        // Folders and hidden entries are listed as well, so a leftover temporary file or a name
        // split into a subfolder would show up as an extra entry. Both lists are sorted the same
        // way, because the order of entryList need not match.
        QStringList made = QDir(exportDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        made.sort();
        QCOMPARE(made, expected);
        m_export->SetNameForExport(m_session, builtName);
    }

    // A base name that does not fit is refused before anything is written.
    void overlongBaseNameIsRefused()
    {
        // 250 bytes plus the 8 of " hrv.csv" or " all.png" make 258, over the usual limit of 255.
        m_export->SetNameForExport(m_session, QString(250, 'n'));
        // Stop's export says its failure in a box as well as in the status bar.
        QString said;
        whenModal<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->accept();
        });
        m_export->ExportData(true);
        QCOMPARE(m_status->currentMessage(), mainText("Could not save the CSV file."));
        QCOMPARE(said, mainText("Could not save the CSV file."));
        QString shown;
        // The picture's dialog still opens for such a name; the refusal follows once its export
        // button is pressed.
        whenModal<Export>([](Export* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("exportButton"))->click(); });
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        m_export->ExportPicture();
        QCOMPARE(shown, mainText("The export file name is too long for the file system."));
        QCOMPARE(QDir(exportDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        m_export->SetNameForExport(m_session, builtName);
    }
};

QTEST_MAIN(SessionExportTest)
#include "tst_sessionexport.moc"
