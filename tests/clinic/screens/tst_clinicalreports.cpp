/*
 * Checks the session and progress reports of the patient details window, from helper functions
 * that format values up to the PDF files on disk. Before each test, a new workspace database gets
 * an administrator, a therapist and one patient. Tests then write sessions straight into the
 * tables, open the window on that patient, and compare its tables, labels and report HTML with
 * fixed text. Saved PDFs are read back with command line tools, so the assertions see what a
 * reader would see. Modal dialogs block the caller, so their handlers are armed before the click
 * that opens them.
 */
#include "../store/ClinicFixture.h"
#include "../../clinical/processing/ScriptedSession.h"
#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"
#include "ui/LanguageManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QPrintDialog>
#include <QHeaderView>
#include <QJsonValue>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Clinic;
using TestSupport::query;
using TestSupport::sqlTool;
using TestSupport::whenModal;

namespace {

// Stored text that must come out of every report exactly as typed.
const QString kTricky = QStringLiteral("<b>&\"x %1");

// An empty string stands for failure: a program that cannot start, a run longer than 60 seconds,
// or a non-zero exit code. Checks that look for text in the result therefore fail by themselves
// when a tool is missing.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The final "-" sends the text to standard output, where run() collects it. The -layout option
// keeps the cells of a table row side by side, which the tests that search single lines depend on.
QString pdfText(const QString& path)
{
    return run("pdftotext", {"-layout", path, "-"});
}

// The printed words as typed: the PDF's "fi" ligature read back as two letters.
QString pdfWords(const QString& path)
{
    return pdfText(path).normalized(QString::NormalizationForm_KC);
}

// Turns each table row into one string such as "Alpha | x", so a whole table can be compared in
// one step. A cell without an item becomes "?", which keeps it apart from a cell holding empty
// text.
QStringList rowsOf(const QTableWidget* table)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString("?"));
        out << cells.join(" | ");
    }
    return out;
}

// The names begin with a dot, so QDir::Hidden is needed; without it the list would be empty on
// Unix even when a temporary file had been left behind.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList({".progress-*"}, QDir::Files | QDir::Hidden);
}

}

// Qt Test calls init() and cleanup() around each test function, and around every data row where a
// _data function supplies rows. No test depends on sessions left by another.
class TstClinicalReports : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Goes up with every init(), giving the folders ws1, ws2 and so on inside the one temporary
    // directory that all tests share.
    int m_count = 0;
    // Folder of the current test; it holds the database and most of the PDFs the tests write.
    QString m_folder;
    QString m_db;
    // Ids read back from the database by init(), since the tables assign them.
    int m_patient = 0;
    int m_tom = 0;

    // Runs a query on the test's database and strips the surrounding white space, so a single
    // value can be converted with toInt() directly.
    QString sql(const QString& text) { return query(m_db, text).trimmed(); }

    // Replaces the signed-in user. The login outlasts the local Store, so windows that are already
    // open act for the new user from then on. Passwords follow the pattern used in init(): "first
    // secret" for ada, otherwise the login plus " secret", as in "tom secret". A failed QVERIFY2
    // here is recorded but returns only from this helper; the calling test goes on.
    void signIn(const QString& login)
    {
        Store store(m_db);
        store.logout();
        QVERIFY2(store.login(login, login == "ada" ? "first secret" : login + " secret"), qPrintable(store.error));
    }

    // One recorded session of the patient as processing leaves it (so the
    // window's catch-up leaves it alone); analysed when score is a number.
    int addSession(const QString& started, int seconds, double score, const QString& outcome = "valid_session",
                   double confidence = 0.8, const QString& label = "moderate", bool durationValid = true)
    {
        const QDateTime at = QDateTime::fromString(started, Qt::ISODate);
        // The same start is stored twice in different forms: as seconds since the epoch here, and
        // as the ISO text in clinical_sessions below. User 7 is the customer that init() creates
        // and links to the patient.
        sqlTool(m_db, QString("INSERT INTO sessions(userID,time) VALUES(7,%1)").arg(at.toSecsSinceEpoch()));
        // The row just inserted has the highest id, because nothing else writes to the database in
        // between.
        const int legacy = sql("SELECT max(id) FROM sessions").toInt();
        // A NaN score skips this update and leaves the analysis columns untouched, which the
        // window shows as "Not analyzed yet". The score goes into both session_score_total and the
        // JSON, as arg() fills every %2 at once.
        if (!std::isnan(score))
            sqlTool(m_db, QString("UPDATE sessions SET overall='good_session', summary_short='short %1', session_score_total=%2, "
                                  "session_confidence_score=%3, session_confidence_label='%4', session_quality_score=0.875, "
                                  "summary_json='{\"score\":{\"total\":%2}}' WHERE id=%1")
                              .arg(legacy).arg(score).arg(confidence).arg(label));
        sqlTool(m_db, QString("INSERT INTO clinical_sessions(patient_id,legacy_session_id,started_at,duration_seconds) "
                              "VALUES(%1,%2,'%3',%4)").arg(m_patient).arg(legacy).arg(started).arg(seconds));
        const int clinical = sql("SELECT max(clinical_session_id) FROM clinical_sessions").toInt();
        // The mapping row ties the recording to its clinical session, and the other three rows are
        // the stored results of processing. Outcome, label and duration flag are parameters so
        // that a test can spoil exactly one condition for the score comparison.
        sqlTool(m_db, QString("INSERT INTO legacy_session_mapping(legacy_session_id,clinical_session_id) VALUES(%1,%2);"
                              "INSERT INTO session_outcomes(clinical_session_id,overall_outcome_label,confidence_score) "
                              "VALUES(%2,'%3','high');"
                              "INSERT INTO session_metric_summary(clinical_session_id) VALUES(%2);"
                              "INSERT INTO session_signal_quality_summary(clinical_session_id,has_hr_data,has_hrv_data,duration_valid) "
                              "VALUES(%2,1,1,%4)").arg(legacy).arg(clinical).arg(outcome).arg(durationValid ? 1 : 0));
        // This is the id of the recording, not of the clinical session. A test that needs the
        // latter looks it up, as panes() does.
        return legacy;
    }

    QTableWidget* history(ClinicalPatientDetailsWindow& w)
    {
        return w.findChild<QTableWidget*>("patientSessionHistory");
    }

    // The first column keeps the recording's id under Qt::UserRole + 1, and 0 there means a
    // clinical session without a recording. Selection and current cell are separate states of the
    // table, so both are moved. If no row has the id, the selection stays as it was.
    void selectLegacy(ClinicalPatientDetailsWindow& w, int legacy)
    {
        QTableWidget* table = history(w);
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->item(r, 0)->data(Qt::UserRole + 1).toInt() == legacy) {
                table->selectRow(r);
                table->setCurrentCell(r, 0);
            }
        }
    }

    // Collects the text of every label on the tab at index 2, captions and values alike. Callers
    // can therefore ask whether a text is present, but not which field it belongs to.
    QStringList intelligenceValues(ClinicalPatientDetailsWindow& w)
    {
        QStringList out;
        QWidget* tab = w.findChild<QTabWidget*>("patientDetailsTabs")->widget(2);
        const QList<QLabel*> labels = tab->findChildren<QLabel*>();
        for (QLabel* l : labels)
            out << l->text();
        return out;
    }

private slots:
    // Builds the workspace in dependency order: folder, database, accounts, then customer and
    // patient. Ada is left signed in, so a test runs as administrator unless it calls signIn().
    void init()
    {
        m_folder = m_dir.filePath(QString("ws%1").arg(++m_count));
        QDir().mkpath(m_folder);
        // This property belongs to the whole application, not to one window, so cleanup() has to
        // clear it again.
        qApp->setProperty("workspaceRoot", m_folder);
        m_db = m_folder + "/Orvane.db";
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        Store store(m_db);
        QVERIFY(store.initialize());
        // The first account must exist before anyone can sign in, and Ada signs in before she adds
        // Tom. The id 0 passed to saveTherapist() asks for a new entry, whose real id is then read
        // back by login.
        QVERIFY(store.bootstrap("Ada Admin", "ada", "first secret"));
        QVERIFY(store.login("ada", "first secret"));
        QVERIFY(store.saveTherapist(0, "Tom", "tom", "tom secret", "", "", "therapist", true));
        m_tom = sql("SELECT id FROM clinic_users WHERE login='tom'").toInt();
        // These two outlive the test object's functions and are shared with the windows under
        // test; cleanup() puts them back.
        database = m_db;
        enabled = true;
        sqlTool(m_db, "INSERT INTO customer(id,name,note) VALUES(7,'Cat','')");
        // The patient's display name is the tricky text, so every report that prints the name also
        // tests escaping. Single quotes are doubled for SQL; the present text has none, but a
        // changed one might. The "%1" inside the name survives because no further arg() follows.
        sqlTool(m_db, QString("INSERT INTO patients(first_name,display_name,status,legacy_customer_id) "
                              "VALUES('Cat','%1','active',7)").arg(QString(kTricky).replace("'", "''")));
        m_patient = sql("SELECT max(patient_id) FROM patients").toInt();
    }

    // Runs after a failed test too. Handlers still waiting for a dialog are cancelled first, so
    // that they cannot act on a dialog of the next test. The inner block ends the Store before the
    // database path is cleared.
    void cleanup()
    {
        TestSupport::cancelPendingModals();
        {
            Store store(m_db);
            store.logout();
        }
        identity = Identity{};
        enabled = false;
        database.clear();
        qApp->setProperty("workspaceRoot", QVariant());
    }

    // Each row gives one number with its signed text, its bar position and its label. The suffix
    // belongs to the label only: 87.5 with "%" reads "87.50%", while its delta stays "+87.50".
    void helpers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("delta");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("label");
        // Zero counts as positive in a delta and gets a plus sign.
        QTest::newRow("zero") << 0.0 << "" << "+0.00" << 0 << "0.00";
        QTest::newRow("quality") << 87.5 << "%" << "+87.50" << 88 << "87.50%";
        // A tie goes away from zero: 2.5 fills the bar to 3, where rounding to the even neighbour
        // would give 2.
        QTest::newRow("half down") << 2.5 << "" << "+2.50" << 3 << "2.50";
        // Below the range the bar stops at 0, but the label still shows the real value.
        QTest::newRow("negative") << -1.25 << "" << "-1.25" << 0 << "-1.25";
        QTest::newRow("negative four") << -4.0 << "" << "-4.00" << 0 << "-4.00";
        // The upper end works the same way: the bar stops at 100 while the label keeps 105.50.
        QTest::newRow("over") << 105.5 << "" << "+105.50" << 100 << "105.50";
    }

    void helpers()
    {
        QFETCH(double, value);
        QFETCH(QString, suffix);
        QFETCH(QString, delta);
        QFETCH(int, bar);
        QFETCH(QString, label);
        QCOMPARE(FormatSignedDelta(value), delta);
        QProgressBar progress;
        progress.setRange(0, 100);
        QLabel text;
        SetMetricBarPair(&progress, &text, value, suffix);
        QCOMPARE(progress.value(), bar);
        QCOMPARE(text.text(), label);
        // Null widgets must be accepted; the check is simply that this call returns.
        SetMetricBarPair(nullptr, nullptr, value, suffix);
    }

    void flattener()
    {
        QTableWidget table(0, 2);
        // Covers each kind of JSON value in one object. Nested keys are joined, so score.parts.hrv
        // becomes "Score / Parts / Hrv".
        PopulateJsonMetricsTable(&table,
                                 "{\"zeta\":null,\"score\":{\"total\":2,\"parts\":{\"hrv\":0.25}},\"flag\":true,\"off\":false,"
                                 "\"list\":[\"calm\",1.5,true,null,[1],{\"a\":1}],\"empty\":[],\"objects\":[{}],\"nothing\":{},"
                                 "\"a / b\":\"text\",\"Alpha\":\"x\"}");
        // The rows follow the raw keys, not the displayed ones: "Alpha" comes before "a / b"
        // because capitals sort first, although the latter is shown as "A / B". Numbers get three
        // decimals. The list keeps its text, number and boolean but drops null, array and object;
        // a list with nothing left shows "-". The empty object "nothing" yields no row at all.
        QCOMPARE(rowsOf(&table), (QStringList{"Alpha | x", "A / B | text", "Empty | -", "Flag | Yes", "List | calm, 1.500, Yes",
                                              "Objects | -", "Off | No", "Score / Parts / Hrv | 0.250", "Score / Total | 2.000",
                                              "Zeta | -"}));
        // Valid JSON that is not an object is treated like broken JSON. The single expected row
        // also proves that the rows of the previous call were removed.
        for (const char* bad : {"[1,2]", "not json", "42"}) {
            PopulateJsonMetricsTable(&table, bad);
            QCOMPARE(rowsOf(&table), QStringList{"Structured values | JSON could not be parsed for display."});
        }
        // Blank input means there are no values, which is not an error: the table becomes empty
        // and shows no message.
        PopulateJsonMetricsTable(&table, "   ");
        QCOMPARE(table.rowCount(), 0);
        PopulateJsonMetricsTable(nullptr, "{}");
    }

    void escaping()
    {
        QCOMPARE(EscapeHtml("a & b\n<c> \"d\""), QString("a &amp; b<br/>&lt;c&gt; &quot;d&quot;"));
        // The "%1" stays open here and is filled for each value below. The left-to-right marks and
        // the span keep a number in its reading order inside a right-to-left report.
        const QString wrapped = QString("<span dir='ltr'>") + QChar(0x200E) + "%1" + QChar(0x200E) + "</span>";
        for (const char* numeric : {"87.50%", "+1.25", "01:02:03", "72.5 / 100", "2024-03-01 08:00:00"})
            QCOMPARE(ReportValueHtml(numeric), wrapped.arg(numeric));
        // A lone dash, plain words, or a number followed by other text are only escaped and get no
        // direction wrapper.
        for (const char* text : {"-", "Not analyzed yet", "5 <b>"})
            QCOMPARE(ReportValueHtml(text), EscapeHtml(text));
        // Fragments of other parts keep their formatting, never a link, image or script.
        const QString safe = SafeFragmentHtml("<h2 onclick='x()'>Phases</h2><a href='file:///etc/passwd'>see</a>"
                                              "<img src='/etc/x.png'><script>alert(1)</script><table border='1' "
                                              "style='background-image:url(file:///x)'><tr><td colspan=2>1</td></tr></table> a < b");
        // Harmless tags and the border and colspan attributes remain, with colspan=2 gaining
        // quotes. The link loses its tag but keeps the word "see", the image and the whole script
        // vanish, and so do onclick and style. The loose "<" is escaped.
        QCOMPARE(safe, QString("<h2>Phases</h2>see<table border='1'><tr><td colspan='2'>1</td></tr></table> a &lt; b"));
    }

    void panes()
    {
        const int analysed = addSession("2024-03-01T08:00:00Z", 3661, 72.5);
        const int plain = addSession("2024-03-02T08:00:00Z", 59, std::nan(""));
        // Overwrites part of the analysis with awkward values: empty summaries, a delta of exactly
        // zero, and JSON that is an array and not an object.
        sqlTool(m_db, QString("UPDATE sessions SET vs_previous_score_delta=-1.25, vs_previous_hr_delta=0, summary_detailed='',"
                              "summary_short='' , summary_json='[1]' WHERE id=%1").arg(analysed));
        const int cs = sql(QString("SELECT clinical_session_id FROM clinical_sessions WHERE legacy_session_id=%1").arg(analysed)).toInt();
        // The first recommendation has no priority, no text and a blank code, and it is inserted
        // before the complete one, so the expected order below cannot come from insertion order.
        sqlTool(m_db, QString("INSERT INTO session_recommendations(clinical_session_id,recommendation_type,derived_from_ruleset,"
                              "recommendation_text,recommendation_priority,recommendation_code,created_at) VALUES"
                              "(%1,'t','r','',NULL,' ','2024-01-01'),(%1,'t','r','Breathe slower',1,'B1','2024-01-01');"
                              "INSERT INTO expert_rule_firings(clinical_session_id,rule_code,rule_name,fired_at,engine_version) "
                              "VALUES(%1,'R1','','2024-03-01 08:00','v')").arg(cs));
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        auto* save = w.findChild<QTabWidget*>("patientDetailsTabs")->widget(2)->findChild<QPushButton*>();
        QVERIFY(save);
        selectLegacy(w, analysed);
        QStringList values = intelligenceValues(w);
        QVERIFY2(values.contains(QString("Selected session: legacy %1 / clinical %2").arg(analysed).arg(cs)), qPrintable(values.join("\n")));
        QVERIFY(values.contains("72.50"));
        QVERIFY(values.contains("87.5 / 100"));
        // Comes from the stored quality of 0.875, shown as a percentage.
        QVERIFY(values.contains("87.50%"));
        QVERIFY(values.contains("-1.25"));
        // The zero heart rate delta is still shown, with a sign; it must not be taken for a
        // missing value.
        QVERIFY(values.contains("+0.00"));
        QCOMPARE(w.findChild<QTabWidget*>("patientDetailsTabs")->widget(2)->findChildren<QPlainTextEdit*>().first()->toPlainText(),
                 QString("Not available for this session."));
        QCOMPARE(w.recommendationRowCount(), 2);
        QCOMPARE(w.ruleFiringRowCount(), 1);
        // A missing priority is shown as 9999 and sorted as such, which puts it after priority 1.
        // The blank code and the empty text both turn into "-".
        QCOMPARE(rowsOf(w.findChild<QTabWidget*>("patientDetailsTabs")->widget(3)->findChild<QTableWidget*>()),
                 (QStringList{"1 | B1 | Breathe slower | -", "9999 | - | - | -"}));
        QCOMPARE(rowsOf(w.findChild<QTabWidget*>("patientDetailsTabs")->widget(4)->findChild<QTableWidget*>()),
                 QStringList{"R1 | - | - | - | 2024-03-01 08:00"});
        const auto bars = w.findChild<QTabWidget*>("patientDetailsTabs")->widget(2)->findChildren<QProgressBar*>();
        QCOMPARE(bars.at(0)->value(), 73);    // 72.5 rounds away from zero
        // The quality of 87.5 is a tie as well and goes up to 88.
        QCOMPARE(bars.at(3)->value(), 88);

        selectLegacy(w, plain);
        values = intelligenceValues(w);
        QVERIFY(values.contains("Not analyzed yet"));
        // A recording without analysis can still be exported; only the absence of a recording
        // disables the button, as checked further down.
        QVERIFY(save->isEnabled());
        // The recommendations of the session selected before must be gone, not left standing
        // beside the new one.
        QCOMPARE(w.recommendationRowCount(), 0);

        // A clinical session without a recording: no intelligence, no report.
        sqlTool(m_db, QString("INSERT INTO clinical_sessions(patient_id,started_at) VALUES(%1,'2024-03-03T08:00:00Z')").arg(m_patient));
        // The row was added directly to the database, so the window has to read its data again
        // before the session appears in the history.
        QVERIFY(w.reloadData());
        QTableWidget* table = history(w);
        for (int r = 0; r < table->rowCount(); ++r) {
            // Zero marks the clinical session that has no recording.
            if (table->item(r, 0)->data(Qt::UserRole + 1).toInt() == 0) {
                table->setCurrentCell(r, 0);
                table->selectRow(r);
            }
        }
        QVERIFY(!save->isEnabled());
        QVERIFY(!w.canExportSelectedSession());
        QVERIFY(w.buildSessionIntelligenceReportHtml().isEmpty());
    }

    // The writer asks three times; a refusal at any ask, or an unwritable
    // folder, leaves the old file and no temporary file.
    void guardedWriter_data()
    {
        QTest::addColumn<int>("refuseAt");
        QTest::newRow("before") << 1;
        QTest::newRow("after printing") << 2;
        QTest::newRow("before commit") << 3;
        // The count of asks starts at 1, so 0 never matches and every ask is granted.
        QTest::newRow("never") << 0;
    }

    void guardedWriter()
    {
        QFETCH(int, refuseAt);
        const QString target = m_folder + "/report.pdf";
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();
        int asks = 0;
        // The callback counts its calls and refuses only the one numbered refuseAt. With refuseAt
        // 2 the first ask is granted and the second refused.
        const bool ok = WriteAuthorizedPdf(target, "<p>Hello</p>", [&] { return ++asks != refuseAt; });
        QCOMPARE(ok, refuseAt == 0);
        // The writer has to stop at the first refusal, so the count equals refuseAt; a full run
        // asks exactly three times.
        QCOMPARE(asks, refuseAt == 0 ? 3 : refuseAt);
        QFile check(target);
        QVERIFY(check.open(QIODevice::ReadOnly));
        const QByteArray bytes = check.readAll();
        QVERIFY(refuseAt == 0 ? bytes.startsWith("%PDF-") : bytes == "old content");
        QCOMPARE(leftovers(m_folder), QStringList());
        // An empty document or an empty path is refused even though the callback grants
        // everything.
        QVERIFY(!WriteAuthorizedPdf(target, QString(), [] { return true; }));
        QVERIFY(!WriteAuthorizedPdf(QString(), "<p>x</p>", [] { return true; }));
    }

    // A folder that cannot take the temporary file: nothing is written.
    void unwritableFolder()
    {
        QVERIFY(!WriteAuthorizedPdf(m_folder + "/missing/r.pdf", "<p>x</p>", [] { return true; }));
        // The writer must not create the missing folder either.
        QVERIFY(!QFile::exists(m_folder + "/missing"));
    }

    void intelligenceReportPdf()
    {
        const int legacy = addSession("2024-03-01T08:00:00Z", 600, 72.5);
        // Both values go into one arg() call, which replaces them in a single pass. With two
        // chained calls, the second would put the id into the "%1" that the tricky text brings
        // along.
        sqlTool(m_db, QString("UPDATE sessions SET summary_short='%1', summary_detailed='line one & more\nline two' WHERE id=%2")
                          .arg(QString(kTricky).replace("'", "''"), QString::number(legacy)));
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        selectLegacy(w, legacy);
        const QString html = w.buildSessionIntelligenceReportHtml();
        // The literal "%1" must also survive the building of the report, where a later arg() could
        // easily swallow it.
        QVERIFY2(html.contains("&lt;b&gt;&amp;&quot;x %1"), qPrintable(html));
        QVERIFY(html.contains("line one &amp; more<br/>line two"));
        QVERIFY(html.startsWith("<html dir='ltr'>"));
        const QString path = m_folder + "/intelligence";    // no extension: written as named
        QVERIFY(w.saveSessionIntelligencePdf(path));
        const QString text = pdfText(path);
        for (const char* heading : {"Clinical Intelligence Report", "Overview", "Narrative Review", "Summary Short",
                                    "Recommendation Detailed", "Visual Snapshot Values", "Structured Values"})
            QVERIFY2(text.contains(heading), heading);
        QVERIFY2(text.contains(kTricky), qPrintable(text));
        QVERIFY(run("pdfinfo", {path}).contains("Pages:"));
        QCOMPARE(leftovers(m_folder), QStringList());

        // A failed read shows as "not analysed" on screen, but no report claims it.
        sqlTool(m_db, "ALTER TABLE sessions RENAME COLUMN summary_json TO summary_json_gone");
        auto* tabs = w.findChild<QTabWidget*>("patientDetailsTabs");
        // Leaving the tab and coming back makes the window read the session again; without the
        // switch it would still show the values loaded before the column was renamed.
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(2);
        QVERIFY(intelligenceValues(w).contains("Not analyzed yet"));
        QVERIFY(w.buildSessionIntelligenceReportHtml().isEmpty());
        QVERIFY(!w.saveSessionIntelligencePdf(path));
        // The refused save must leave the earlier PDF readable with its content.
        QVERIFY(pdfText(path).contains(kTricky));
        sqlTool(m_db, "ALTER TABLE sessions RENAME COLUMN summary_json_gone TO summary_json");
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(2);
        // The failure does not stick: once the column is back and the tab is read again, the
        // report can be built.
        QVERIFY(!w.buildSessionIntelligenceReportHtml().isEmpty());

        // A therapist without the patient gets nothing, and the old file stays.
        signIn("tom");
        // The window was opened and filled while Ada was signed in. Permission is therefore
        // checked when exporting, not only when the window opens.
        QVERIFY(!w.canExportSelectedSession());
        QVERIFY(!w.saveSessionIntelligencePdf(path));
        QVERIFY(pdfText(path).contains(kTricky));
    }

    void progressReport()
    {
        // Eight sessions follow, of which only the first and the seventh qualify for the
        // comparison. The others have an unreliable label with a negative duration, zero
        // confidence, an outcome with a trailing space, an invalid duration, no analysis, or no
        // recording.
        const int a = addSession("2024-03-01T08:00:00Z", 90, 60);
        addSession("2024-03-02T08:00:00Z", -5, 50, "valid_session", 0.8, "UnReliable");
        addSession("2024-03-03T08:00:00Z", 100, 50, "valid_session", 0.0);
        addSession("2024-03-04T08:00:00Z", 100, 50, "valid_session ");
        addSession("2024-03-05T08:00:00Z", 100, 50, "valid_session", 0.8, "moderate", false);
        addSession("2024-03-06T08:00:00Z", 100, std::nan(""));
        const int last = addSession("2024-03-07T08:00:00Z", 100, 73);
        sqlTool(m_db, QString("INSERT INTO clinical_sessions(patient_id,started_at) VALUES(%1,'2024-03-08T08:00:00Z')").arg(m_patient));
        // Tom is recorded as operator of the first session only, so both his name and the "not
        // documented" text must occur in the report.
        sqlTool(m_db, QString("INSERT INTO clinic_session_operators(legacy_session_id,user_id,patient_id) VALUES(%1,%2,%3)")
                          .arg(a).arg(m_tom).arg(m_patient));
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        const QString html = w.buildProgressReportHtml();
        // Analyzed is 6 because the spoiled sessions do have a score; only the one with NaN and
        // the one without a recording lack it. Included and excluded add up to the total: 2 + 6 =
        // 8.
        QVERIFY2(html.contains("Total sessions: 8 | Analyzed: 6 | Included in score comparison: 2 | Excluded: 6"), qPrintable(html));
        // Taken from the two eligible scores alone: 73 - 60 = 13 and (60 + 73) / 2 = 66.5. The
        // scores of 50 in between must not count.
        QVERIFY(html.contains("First eligible session: 60.0 | Latest eligible session: 73.0 | Change: 13.0 points | Average: 66.5"));
        QVERIFY(html.contains("<h2>&lt;b&gt;&amp;&quot;x %1</h2>"));
        QVERIFY(html.contains(QString("<td style='white-space:nowrap'>%1</td>").arg(last)));
        QVERIFY(html.contains("<td>Tom</td>"));
        QVERIFY(html.contains("Therapist not documented"));
        QVERIFY(html.contains("Not analyzed yet"));
        QCOMPARE(html.count("<td>Included</td>"), 2);
        QCOMPARE(html.count("<td>Excluded</td>"), 6);
        QVERIFY(html.contains("Comparable training phases"));
        const QString path = m_folder + "/progress.pdf";
        QVERIFY(w.saveProgressReportPdf(path));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(kTricky), qPrintable(text));
        QVERIFY(text.contains("All Sessions Progress Report") && text.contains("Session History"));

        // A failed store read builds no report and keeps the old file.
        sqlTool(m_db, "DROP TABLE session_signal_quality_summary");
        // With one of its tables gone, the read fails as a whole; a report with partial figures
        // would be misleading.
        QVERIFY(w.buildProgressReportHtml().isEmpty());
        QVERIFY(!w.saveProgressReportPdf(path));
        QVERIFY(pdfText(path).contains(kTricky));
        QCOMPARE(leftovers(m_folder), QStringList());
    }

    // The printed table keeps every title, date, time and number whole: the
    // text read back from the PDF holds each of them on one line.
    void progressReportPrintsWholeValues()
    {
        QStringList dates;
        for (int day = 1; day <= 12; ++day) {
            // The day is padded to two digits, since "2026-12-1" would not be a valid ISO date.
            const QString at = QString("2026-12-%1T08:43:33Z").arg(day, 2, 10, QChar('0'));
            addSession(at, 3600 + day, 60 + day);
            // The expected text comes from the application's own formatting function, so the test
            // checks that the value is printed whole without fixing the format here.
            dates << DisplayDateTimeValue(at);
        }
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        const QString path = m_folder + "/progress.pdf";
        QVERIFY(w.saveProgressReportPdf(path));
        const QStringList lines = pdfWords(path).split('\n');
        // True only if a single line holds the whole text. A value broken across two lines in its
        // cell is not found.
        const auto whole = [&lines](const QString& text) {
            return std::any_of(lines.cbegin(), lines.cend(), [&text](const QString& line) { return line.contains(text); });
        };
        for (const char* title : {"Session Number", "Session Date", "Duration", "Outcome", "Score Total", "Confidence",
                                  "Score comparison", "Therapist"})
            QVERIFY2(whole(title), title);
        for (const QString& date : dates)
            QVERIFY2(whole(date), qPrintable(date));
        // Both belong to day 12: 3600 + 12 seconds is 01:00:12, and 60 + 12 gives 72.0.
        QVERIFY(whole("01:00:12") && whole("72.0"));
        // None of these sessions has an operator. The phrase may wrap between its words, so only
        // its last word must be whole.
        QVERIFY2(whole("documented"), qPrintable(lines.join('\n')));
    }

    // A direction override in the patient's or a therapist's name is shown
    // and printed as the replacement character, on screen and in the PDF.
    void progressReportNamesCannotReorder()
    {
        // U+202E makes the characters after it display in reverse, so "gpj.exe" would look like
        // "exe.jpg".
        const QString name = QString("Ali ") + QChar(0x202E) + "gpj.exe";
        const QString shownName = QString("Ali ") + QChar(0xFFFD) + "gpj.exe";
        const QString therapist = QString("Tom ") + QChar(0x202E) + "fdp.cod";
        {
            Store store(m_db);
            // Bound parameters carry the names into the tables without any quoting.
            QVERIFY(store.exec("UPDATE patients SET display_name=? WHERE patient_id=?", {name, m_patient}));
            QVERIFY(store.exec("UPDATE clinic_users SET name=? WHERE id=?", {therapist, m_tom}));
        }
        const int a = addSession("2024-03-01T08:00:00Z", 90, 60);
        sqlTool(m_db, QString("INSERT INTO clinic_session_operators(legacy_session_id,user_id,patient_id) VALUES(%1,%2,%3)")
                          .arg(a).arg(m_tom).arg(m_patient));
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        const QString html = w.buildProgressReportHtml();
        QVERIFY(!html.contains(QChar(0x202E)));
        QVERIFY(html.contains(shownName));
        QVERIFY(html.contains(QString("Tom ") + QChar(0xFFFD) + "fdp.cod"));

        QString screen;
        // Has to be armed before showProgressReport(), which returns only after the dialog closes.
        // The handler copies the visible text and then rejects the dialog to let the test go on.
        whenModal<QDialog>([&screen](QDialog* d) {
            screen = d->findChild<QTextBrowser*>("progressReportBrowser")->toPlainText();
            d->reject();
        }, "progressReportDialog");
        w.showProgressReport();
        QVERIFY(screen.contains(shownName) && !screen.contains(QChar(0x202E)));

        const QString path = m_folder + "/names.pdf";
        QVERIFY(w.saveProgressReportPdf(path));
        const QString printed = pdfText(path);
        QVERIFY2(printed.contains(shownName), qPrintable(printed));
        // The therapist's cell may wrap after "Tom".
        QVERIFY2(printed.contains(QChar(0xFFFD) + QString("fdp.cod")), qPrintable(printed));
        // Looks for the character itself and for the reversed text it would produce.
        QVERIFY(!printed.contains(QChar(0x202E)) && !printed.contains("exe.jpg"));
    }

    void emptyPatient()
    {
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        const QString html = w.buildProgressReportHtml();
        QVERIFY(html.contains("Total sessions: 0 | Analyzed: 0 | Included in score comparison: 0 | Excluded: 0"));
        QVERIFY(html.contains("Total training time: 0.0 minutes"));
        // Without sessions there is no first or last date, so the line is left out altogether.
        QVERIFY(!html.contains("Training period"));
        QVERIFY(html.contains("Insufficient comparable data"));
        // The message stands after the closed table, not in a row of it.
        QVERIFY(html.contains("</tbody></table><p>No sessions have been recorded for this patient.</p>"));
    }

    // The buttons a user clicks: the file dialogs propose the report names,
    // the chosen file is written, and a cancelled print prints nothing.
    void buttonsSaveAndPrint()
    {
        const int legacy = addSession("2024-03-01T08:00:00Z", 600, 72.5);
        const QByteArray home = qgetenv("HOME");
        // The file dialog proposes a path under the home folder, so HOME is pointed at the test's
        // folder for the time of this test and restored after the last dialog.
        qputenv("HOME", m_folder.toUtf8());
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        selectLegacy(w, legacy);
        QWidget* tab = w.findChild<QTabWidget*>("patientDetailsTabs")->widget(2);
        QPushButton* save = nullptr;
        QPushButton* print = nullptr;
        // The conditional picks which pointer to assign. It relies on the tab having just two
        // buttons: whatever is not labelled "Save as PDF" is taken for the print button.
        for (QPushButton* b : tab->findChildren<QPushButton*>())
            (b->text() == "Save as PDF" ? save : print) = b;
        QVERIFY(save && print);

        // The proposed name is taken as it is.
        QString proposed;
        QString chosen;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            proposed = dialog->windowTitle();
            chosen = dialog->selectedFiles().value(0);
            // QFileDialog declares accept() as protected, while it is public in QDialog. The cast
            // makes the call possible, and being virtual it still runs the file dialog's own
            // version.
            static_cast<QDialog*>(dialog)->accept();
        });
        save->click();
        QCOMPARE(proposed, QString("Save Clinical Intelligence as PDF"));
        QCOMPARE(chosen, m_folder + "/clinical_intelligence_report.pdf");
        QVERIFY(pdfText(chosen).contains("Clinical Intelligence Report"));

        QString printTitle;
        whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
            printTitle = dialog->windowTitle();
            dialog->reject();
        });
        print->click();
        QCOMPARE(printTitle, QString("Print Clinical Intelligence"));

        // Two dialogs are nested here. The outer handler arms a second one for the file dialog and
        // then clicks the save button, which blocks until that inner handler has accepted the
        // file.
        whenModal<QDialog>([&](QDialog* dialog) {
            whenModal<QFileDialog>([&](QFileDialog* files) {
                proposed = files->windowTitle();
                chosen = files->selectedFiles().value(0);
                static_cast<QDialog*>(files)->accept();
                // Queued and not called directly, because the save click is still running inside
                // the progress dialog at this moment. The dialog closes when control is back in an
                // event loop.
                QTimer::singleShot(0, dialog, &QDialog::reject);
            });
            dialog->findChild<QPushButton*>("progressReportSavePdf")->click();
        }, "progressReportDialog");
        w.findChild<QPushButton*>("allSessionsProgressReport")->click();
        qputenv("HOME", home);
        QCOMPARE(proposed, QString("Save as PDF"));
        // Only the name is compared here, not the folder, so the file is later removed through the
        // chosen path itself.
        QCOMPARE(QFileInfo(chosen).fileName(), QString("training_progress_report.pdf"));
        QVERIFY(pdfText(chosen).contains("All Sessions Progress Report"));
        QFile::remove(chosen);
    }

    // The dialog shows the report, follows no link, and closes once the
    // user loses the patient.
    void progressDialogClosesOnRevoke()
    {
        addSession("2024-03-01T08:00:00Z", 90, 60);
        // Ada assigns the patient while she is still signed in; Tom can open the patient only
        // after that.
        QVERIFY(Store(m_db).assign(m_patient, m_tom, true, true));
        signIn("tom");
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        bool shown = false;
        // Stays at -1 if the dialog never reports that it finished, which the last check rejects.
        qint64 closedAfter = -1;
        whenModal<QDialog>([&](QDialog* dialog) {
            auto* browser = dialog->findChild<QTextBrowser*>("progressReportBrowser");
            shown = browser && !browser->openLinks() && !browser->openExternalLinks()
                    && browser->toPlainText().contains("All Sessions Progress Report");
            // The assignment is withdrawn directly in the database, so nothing tells the dialog
            // about it. It has to notice by itself, and no line of this handler closes it.
            sqlTool(m_db, QString("UPDATE clinic_assignments SET active=0 WHERE patient_id=%1").arg(m_patient));
            // Lives on the heap because the handler returns long before the dialog closes; the
            // finished slot reads it and then deletes it. The captured closedAfter is still valid
            // then, as the test is waiting inside click().
            auto* clock = new QElapsedTimer;
            clock->start();
            connect(dialog, &QDialog::finished, dialog, [clock, &closedAfter] { closedAfter = clock->elapsed(); delete clock; });
        }, "progressReportDialog");
        w.findChild<QPushButton*>("allSessionsProgressReport")->click();
        QVERIFY(shown);
        // Measured from the moment of withdrawal, the dialog has at most 1.1 seconds to close.
        QVERIFY(closedAfter >= 0 && closedAfter <= 1100);
    }

    void rightToLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("he") << "he";
        QTest::newRow("ar") << "ar";
    }

    // Hebrew and Arabic reports run right to left; values still read left to right.
    void rightToLeft()
    {
        QFETCH(QString, language);
        const int legacy = addSession("2024-03-01T08:00:00Z", 600, 72.5);
        // Set up before the window, so that its texts are created in the chosen language, and
        // destroyed after it because locals go in reverse order.
        LanguageManager languages;
        QVERIFY(languages.initialize(m_dir.filePath("none.ini"), language));
        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        QCOMPARE(history(w)->currentRow(), 0);
        selectLegacy(w, legacy);
        const QString intelligence = w.buildSessionIntelligenceReportHtml();
        QVERIFY2(intelligence.startsWith("<html dir='rtl'>"), qPrintable(intelligence.left(300)));
        // Each of the three tables names the direction itself, in addition to the html element.
        QCOMPARE(intelligence.count("<table width='100%' dir='rtl'>"), 3);
        QVERIFY(intelligence.contains(QString("<span dir='ltr'>") + QChar(0x200E) + "72.50"));
        // The English title must not appear, which shows that the headings were translated.
        QVERIFY(!intelligence.contains("Clinical Intelligence Report"));
        // This report sets its direction on the body, unlike the session report, which sets it on
        // the html element.
        QVERIFY(w.buildProgressReportHtml().startsWith("<html><body dir='rtl'"));
        const QString path = m_folder + "/rtl-" + language + ".pdf";
        QVERIFY(w.saveSessionIntelligencePdf(path));
        const QString text = pdfText(path);
        // Only the presence of text is checked in the PDF; direction and wording were already
        // checked in the HTML.
        QVERIFY(!text.trimmed().isEmpty());
        // ORVANE_SCREENSHOTS names a folder for the pictures of the handbook.
        const QString shots = qEnvironmentVariable("ORVANE_SCREENSHOTS");
        if (!shots.isEmpty()) {
            QVERIFY(w.saveProgressReportPdf(m_folder + "/p.pdf"));
            // Renders the first page alone at 60 dpi. With -singlefile the picture gets exactly
            // the given name plus its extension, without a page number.
            run("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", path,
                             shots + "/intelligence-report-" + language});
            run("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", m_folder + "/p.pdf",
                             shots + "/progress-report-" + language});
        }
    }

    // "Open patient progress report" opens the details window of the
    // selected training's patient; with no row it does nothing.
    void clinicWindowOpensProgress()
    {
        addSession("2024-03-01T08:00:00Z", 90, 60);
        Workspace clinic(m_db, nullptr);
        QVERIFY(clinic.ready);
        auto* button = clinic.findChild<QPushButton*>("clinicProgressReport");
        QVERIFY(button && button->isEnabled());
        auto* training = clinic.findChild<QTableView*>("clinicTrainingHistory");
        QCOMPARE(training->model()->rowCount(), 1);
        // No patient has the id 0, so the comparison below fails if the window never opens.
        int opened = 0;
        bool viewMode = false;
        QString tab;
        whenModal<ClinicalPatientDetailsWindow>([&](ClinicalPatientDetailsWindow* details) {
            opened = details->currentPatientId();
            viewMode = details->currentMode() == ClinicalPatientDetailsWindow::View;
            auto* tabs = details->findChild<QTabWidget*>("patientDetailsTabs");
            tab = tabs->tabText(tabs->currentIndex());
            details->reject();
        });
        // The button acts on the current row, so the row is chosen before the click. The click
        // returns only after the handler has rejected the window.
        training->setCurrentIndex(training->model()->index(0, 0));
        button->click();
        QCOMPARE(opened, m_patient);
        QVERIFY(viewMode);
        // Opened where the report is, as the button says.
        QCOMPARE(tab, QString("Progress Summary"));
    }

    void cameraUsedSaysWhetherTheCameraRan_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<QString>("shown");
        QTest::newRow("without a camera") << false << "No";
        QTest::newRow("with a camera") << true << "Yes";
    }

    // Every recording writes its camera file; what tells whether the camera
    // ran is the face frames the recording kept. The window processes the
    // new recording itself, as after a user's Stop.
    void cameraUsedSaysWhetherTheCameraRan()
    {
        QFETCH(bool, camera);
        QFETCH(QString, shown);
        TestSupport::ScriptedSession script;
        // This is the name of the customer from init(), which links the recording to the test's
        // patient.
        script.customer = "Cat";
        script.seconds = 20;
        script.camera = camera;
        QString error;
        const int session = TestSupport::recordScriptedSession(m_folder, script, &error);
        QVERIFY2(session > 0, qPrintable(error));
        // Holds for both data rows, so the mere existence of the camera file says nothing about
        // the camera.
        QVERIFY(QFileInfo(m_folder + QString("/sessions/cam%1").arg(session)).size() > 0);
        if (camera) {
            QFile frames(m_folder + QString("/sessions/faceemotion%1.jsonl").arg(session));
            // One frame with a face is enough for "Yes". It must be written before the window is
            // created, because the window processes the recording as it opens.
            QVERIFY(frames.open(QIODevice::WriteOnly));
            frames.write(QString("{\"legacy_session_id\":%1,\"face_present\":true,\"confidence\":0.9}\n").arg(session).toUtf8());
        }

        ClinicalPatientDetailsWindow w(m_patient, false, nullptr);
        selectLegacy(w, session);
        auto* details = w.findChild<QTabWidget*>("patientDetailsTabs")->widget(1)->findChildren<QFormLayout*>().value(0);
        QVERIFY(details);
        QStringList rows;
        for (int r = 0; r < details->rowCount(); ++r) {
            // A form row may lack an item for one of the roles, and an item need not hold a label.
            // In both cases the pointer ends up null and the row is skipped.
            auto* label = qobject_cast<QLabel*>(details->itemAt(r, QFormLayout::LabelRole) ? details->itemAt(r, QFormLayout::LabelRole)->widget() : nullptr);
            auto* value = qobject_cast<QLabel*>(details->itemAt(r, QFormLayout::FieldRole) ? details->itemAt(r, QFormLayout::FieldRole)->widget() : nullptr);
            if (label && value)
                rows << label->text() + " " + value->text();
        }
        QVERIFY2(rows.contains("Camera Used: " + shown), qPrintable(rows.join("\n")));
        // Expected with and without the camera, which shows that the recording was processed and
        // that "No" is a result, not a gap.
        QVERIFY(rows.contains("Has HR Data: Yes"));
    }
};

// Supplies main() with the application object that the widgets and qApp need. The include after it
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstClinicalReports)
#include "tst_clinicalreports.moc"
