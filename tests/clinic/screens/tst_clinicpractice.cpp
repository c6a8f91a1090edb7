#include "../store/ClinicFixture.h"
#include "clinic/screens/PatientCare.h"
#include "clinic/screens/PracticePanel.h"
#include "clinic/store/Store.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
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

const QString kPermission = "You do not have permission to perform this operation.";
const QString kStale = "This record changed. Reload it before saving again.";
const QString kPlanCheck = "Check the practice goal, instructions and duration.";
const QString kEntryCheck = "Check the practice date, minutes and ratings.";
// Markup, an entity, a placeholder and a bidi override: the report must show
// each of them as typed.
const QString kHostileName = QString::fromUtf8("<b>Eve</b> & \"Co\" %2 </h2>");
const QString kHostileNote = "<script>alert(1)</script> & </td></tr><h1>fake</h1>";

// Answers the next message box and keeps its title and text.
void answer(QString* seen, QMessageBox::StandardButton which = QMessageBox::Ok)
{
    whenModal<QMessageBox>([seen, which](QMessageBox* box) {
        if (seen)
            *seen = box->windowTitle() + "|" + box->text();
        box->button(which)->click();
    });
}

QString pdfText(const QString& path)
{
    QProcess tool;
    tool.start("pdftotext", {"-raw", path, "-"});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString day(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString("yyyy-MM-dd");
}

}

class TstClinicPractice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_count = 0;
    QString m_db;
    std::unique_ptr<ClinicUsers> m_users;
    int m_eve = 0;   // the therapist's patient

private slots:
    void init()
    {
        m_db = m_dir.filePath(QString("ws%1.db").arg(++m_count));
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        m_users = std::make_unique<ClinicUsers>(m_db);
        QVERIFY2(m_users->ready, qPrintable(m_users->error));
        Store store(m_db);
        QVERIFY(store.exec("INSERT INTO patients(first_name,display_name) VALUES('x',?)", {kHostileName}));
        m_eve = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        QVERIFY2(m_users->assignTherapist(m_eve), qPrintable(m_users->error));
        QVERIFY(m_users->signInTherapist());
    }

    void cleanup()
    {
        TestSupport::cancelPendingModals();
        m_users.reset();
    }

    // A patient without a plan: defaults, nothing loaded, and a diary entry
    // is refused because plan 0 is none of the patient's plans.
    void firstPlanAndEntries()
    {
        Store store(m_db);
        PracticePanel panel(store, m_eve, nullptr);
        auto* choice = panel.findChild<QComboBox*>("practicePlanChoice");
        QCOMPARE(choice->count(), 0);
        QCOMPARE(panel.planVersion, 0);
        QCOMPARE(panel.findChild<QLineEdit*>("practiceGoal")->text(), QString());
        QCOMPARE(panel.findChild<QSpinBox*>("practicePlanMinutes")->value(), 15);
        QCOMPARE(panel.findChild<QSpinBox*>("practicePlanDays")->value(), 5);
        QVERIFY(!panel.planEdited && !panel.entryEdited);

        QString seen;
        answer(&seen);
        panel.findChild<QPushButton*>("practiceAddEntry")->click();
        QCOMPARE(seen, "Practice report|" + kPermission);

        // An empty goal is refused; the flag stays set and nothing is stored.
        panel.findChild<QLineEdit*>("practiceGoal")->setText("   ");
        QVERIFY(panel.planEdited);
        answer(&seen);
        panel.findChild<QPushButton*>("practiceSavePlan")->click();
        QCOMPARE(seen, "Practice report|" + kPlanCheck);
        QVERIFY(panel.planEdited);

        panel.findChild<QLineEdit*>("practiceGoal")->setText("  Breathe slowly ");
        panel.findChild<QPlainTextEdit*>("practiceInstructions")->setPlainText("Six breaths a minute");
        panel.findChild<QSpinBox*>("practicePlanMinutes")->setValue(20);
        panel.findChild<QPushButton*>("practiceSavePlan")->click();
        QCOMPARE(panel.planVersion, 1);
        QVERIFY(!panel.planEdited);
        QCOMPARE(choice->count(), 1);
        QCOMPARE(choice->currentText(), QString("Plan revision 1"));
        QCOMPARE(panel.findChild<QLineEdit*>("practiceGoal")->text(), QString("Breathe slowly"));
        QCOMPARE(panel.findChild<QLabel*>("practicePlanLabel")->text(), QString("Plan revision 1 / Tom Therapist"));
        QCOMPARE(panel.findChild<QLabel*>("practiceStatus")->text(), QString("Practice plan saved."));

        // A second panel on the same revision: its later save is stale.
        Store other(m_db);
        PracticePanel second(other, m_eve, nullptr);
        panel.findChild<QLineEdit*>("practiceGoal")->setText("Breathe slower");
        panel.findChild<QPushButton*>("practiceSavePlan")->click();
        QCOMPARE(panel.planVersion, 2);
        second.findChild<QLineEdit*>("practiceGoal")->setText("Something else");
        answer(&seen);
        second.findChild<QPushButton*>("practiceSavePlan")->click();
        QCOMPARE(seen, "Practice report|" + kStale);
        QCOMPARE(second.findChild<QLineEdit*>("practiceGoal")->text(), QString("Something else"));
        QVERIFY(second.planEdited);

        // Diary: ratings left at "Not reported" are stored as -1; only the
        // notes are cleared for the next entry.
        panel.findChild<QSpinBox*>("practiceEntryMinutes")->setValue(12);
        panel.findChild<QSpinBox*>("practiceAfter")->setValue(3);
        panel.findChild<QPlainTextEdit*>("practiceNotes")->setPlainText("felt calmer");
        QVERIFY(panel.entryEdited);
        panel.findChild<QPushButton*>("practiceAddEntry")->click();
        QVERIFY(!panel.entryEdited);
        QCOMPARE(panel.findChild<QPlainTextEdit*>("practiceNotes")->toPlainText(), QString());
        QCOMPARE(panel.findChild<QSpinBox*>("practiceEntryMinutes")->value(), 12);
        QCOMPARE(panel.findChild<QSpinBox*>("practiceAfter")->value(), 3);
        QCOMPARE(query(m_db, "SELECT before_level||'/'||after_level||'/'||minutes FROM clinic_practice_entries"), QString("-1/3/12"));
        auto* table = panel.findChild<QTableWidget*>("practiceEntries");
        QCOMPARE(table->rowCount(), 1);
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(0, c)->text();
        QCOMPARE(cells, QStringList({day(0), "12", "Not reported", "3", "2", "Tom Therapist"}));
        QVERIFY(table->item(0, 5)->toolTip().contains("felt calmer"));

        // Notes over the store's limit are refused with the diary's message.
        panel.findChild<QPlainTextEdit*>("practiceNotes")->setPlainText(QString(10001, 'n'));
        answer(&seen);
        panel.findChild<QPushButton*>("practiceAddEntry")->click();
        QCOMPARE(seen, "Practice report|" + kEntryCheck);
        QVERIFY(panel.entryEdited);
    }

    // The summary counts today and the 27 days before it; two entries on one
    // day count one day and both minutes. Older entries stay in the table.
    void twentyEightDayWindow()
    {
        Store store(m_db);
        QVERIFY(store.savePracticePlan(m_eve, 0, "Goal", "", 10, 3));
        const int plan = query(m_db, "SELECT id FROM clinic_practice_plans").toInt();
        QVERIFY2(store.addPracticeEntry(m_eve, plan, day(27), 10, -1, -1, "edge a"), qPrintable(store.error));
        QVERIFY(store.addPracticeEntry(m_eve, plan, day(27), 20, 2, 1, "edge b"));
        QVERIFY(store.addPracticeEntry(m_eve, plan, day(28), 40, 2, 1, "outside"));
        PracticePanel panel(store, m_eve, nullptr);
        const QString html = panel.reportHtml();
        QVERIFY2(html.contains("<p>Last 28 days: 30 reported minutes on 1 days.</p>"), qPrintable(html));
        QVERIFY(html.contains("<td>outside</td>"));
        QCOMPARE(html.count("<tr>"), 4);

        // Only the old entry left: nothing in the window.
        QVERIFY(store.exec("DELETE FROM clinic_practice_entries WHERE practice_day<>?", {day(28)}));
        QVERIFY(panel.reportHtml().contains("Last 28 days: 0 reported minutes on 0 days."));
        // A right-to-left panel writes a right-to-left report.
        panel.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(panel.reportHtml().startsWith("<html dir='rtl'>"));
    }

    // Stored text and the patient's name reach the report escaped, and the
    // PDF reads back as the text that was typed.
    void hostileTextInReportAndPdf()
    {
        Store store(m_db);
        QVERIFY(store.savePracticePlan(m_eve, 0, "Goal <i>x</i>", "a & b", 10, 3));
        const int plan = query(m_db, "SELECT id FROM clinic_practice_plans").toInt();
        QVERIFY(store.addPracticeEntry(m_eve, plan, day(1), 10, -1, 4, kHostileNote));
        PracticePanel panel(store, m_eve, nullptr);
        const QString html = panel.reportHtml();
        QVERIFY(html.startsWith("<html dir='ltr'><body style='font-family:Segoe UI'><h1>Practice report</h1><h2>"
                                + kHostileName.toHtmlEscaped() + "</h2>"));
        QVERIFY(html.contains(kHostileNote.toHtmlEscaped()));
        QVERIFY(!html.contains("<script>"));
        QVERIFY(html.contains("Goal &lt;i&gt;x&lt;/i&gt;"));
        QCOMPARE(html.count("<table"), 1);
        QCOMPARE(html.count("<h1>"), 1);

        const QString path = m_dir.filePath("report.pdf");
        QVERIFY(panel.savePdf(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        const QString text = pdfText(path);
        QVERIFY2(text.contains("<b>Eve</b> & \"Co\" %2 </h2>"), qPrintable(text));
        // A table cell may wrap the note over lines.
        QString packed = text;
        packed.remove(QRegularExpression("\\s"));
        QVERIFY2(packed.contains("<script>alert(1)</script>&</td></tr><h1>fake</h1>"), qPrintable(text));
        QVERIFY(packed.contains("Notreported"));
        QVERIFY(text.contains("Last 28 days: 10 reported minutes on 1 days."));
    }

    // Access withdrawn by an administrator elsewhere: the save is refused,
    // the old file stays as it was and nothing is left beside it.
    void pdfRefusedWithoutAccessKeepsOldFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("practice.pdf");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old report");
        }
        Store store(m_db);
        PracticePanel panel(store, m_eve, nullptr);
        TestSupport::sqlTool(m_db, QString("UPDATE clinic_assignments SET active=0 WHERE patient_id=%1").arg(m_eve));
        QVERIFY(!panel.savePdf(path));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old report"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"practice.pdf"});

        // Given back, the same call replaces the file; still nothing beside it.
        TestSupport::sqlTool(m_db, QString("UPDATE clinic_assignments SET active=1 WHERE patient_id=%1").arg(m_eve));
        QVERIFY(panel.savePdf(path));
        QVERIFY(pdfText(path).contains("Practice report"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"practice.pdf"});
        // A folder that does not exist cannot take the file.
        QVERIFY(!panel.savePdf(folder.filePath("missing/practice.pdf")));
    }

    // The user's path: the report dialog's "Save as PDF" adds the extension
    // unless it is there in any case.
    void saveAsPdfFromTheReportDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "plain" << "plain.pdf";
        QTest::newRow("upper case") << "UPPER.PDF" << "UPPER.PDF";
    }

    void saveAsPdfFromTheReportDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir folder;
        Store store(m_db);
        PracticePanel panel(store, m_eve, nullptr);
        bool shown = false;
        whenModal<QDialog>([&](QDialog* report) {
            shown = report->findChild<QTextBrowser*>("practiceReportView")->toPlainText().contains("Practice report");
            whenModal<QFileDialog>([&folder, typed](QFileDialog* files) {
                // As a user types the name into the dialog.
                files->setDirectory(folder.path());
                files->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
                QMetaObject::invokeMethod(files, "accept");
            });
            report->findChild<QPushButton*>("practiceSavePdf")->click();
            report->reject();
        }, "practiceReportDialog");
        panel.findChild<QPushButton*>("practiceReport")->click();
        QVERIFY(shown);
        QVERIFY2(pdfText(folder.filePath(written)).contains("Practice report"),
                 qPrintable(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(',')));
    }

    // The patient-care window carries the panel as a tab and asks before
    // closing over unsaved practice input.
    void patientCareHasThePracticeTab()
    {
        Store store(m_db);
        PatientCare care(store, m_eve, nullptr);
        auto* tabs = care.findChild<QTabWidget*>("clinicCareTabs");
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QVERIFY2(titles.contains("Practice plan and diary"), qPrintable(titles.join(',')));
        auto* panel = care.findChild<PracticePanel*>("practicePanel");
        QVERIFY(panel);
        panel->findChild<QPlainTextEdit*>("practiceNotes")->setPlainText("typed");
        care.show();
        QString seen;
        answer(&seen, QMessageBox::Cancel);
        care.reject();
        QCOMPARE(seen, QString("Unsaved changes|Discard the changes made in this window?"));
        QVERIFY(care.isVisible());
        answer(nullptr, QMessageBox::Discard);
        care.reject();
        QVERIFY(!care.isVisible());
    }
};

QTEST_MAIN(TstClinicPractice)
#include "tst_clinicpractice.moc"
