/*
 * Takes one patient through the main window and the clinic dialogs in a single test, from creation
 * through recording and reports to review. Dialogs are answered by handlers registered with
 * whenModal before the click or trigger that opens them, so the order within each such pair
 * matters. Each stage feeds the next: the new patient's id leads to the recorded session, whose id
 * then identifies the history row and the session to review. Results are checked in the database,
 * in the widgets and in the text extracted from the saved PDFs.
 */
#include "WindowFixture.h"

#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include "clinic/screens/ClinicalCustomersWindow.h"
#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/screens/Workspace.h"
#include "recording/SaverEngine.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <memory>

using TestSupport::whenModal;

// A fresh clinic as a newcomer meets it: the patient is created in the
// clinic window, picked in the browser that Start opens, recorded from the
// replay, and found in the details window's history after Stop; the review
// goes through the same browser.
namespace {

// Output that is empty or not a number becomes 0, so a row that does not exist reads the same as a
// zero; callers looking for an id therefore check that it is above 0.
int count(const WindowFixture& f, const QString& sql)
{
    return TestSupport::query(f.db(), sql).trimmed().toInt();
}

// ORVANE_SCREENSHOTS names a folder for the pictures of the handbook.
void picture(QWidget* widget, const QString& name)
{
    // With the variable unset or empty no picture is written, and the checks of the test run the
    // same either way.
    const QString folder = qEnvironmentVariable("ORVANE_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name);
}

// Gives an empty string when the tool cannot start, takes over 60 seconds or exits with an error,
// so a caller's search for an expected heading then fails. The final "-" sends the text to
// standard output, which is read once the process has ended.
QString pdfText(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The first page of a PDF as a picture of the handbook.
void pagePicture(const QString& pdf, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // The -f and -l pair limits the run to page 1, and -singlefile keeps a page number out of the
    // file name. The tool appends .png itself, which is why callers pass names without an
    // extension.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                                   folder + QLatin1Char('/') + name});
}

// Picks the patient named name in the browser and presses its accept button.
void choose(const QString& name, int sessionId, QStringList* listed, const QString& shot = QString())
{
    // The handler runs after this function has returned, so the name, id and shot are captured by
    // value. Only the pointer to the list is shared: the caller's list must live until the dialog
    // has been answered.
    whenModal<ClinicalCustomersWindow>([name, sessionId, listed, shot](ClinicalCustomersWindow* browser) {
        auto* patients = browser->findChild<QTableWidget*>(QStringLiteral("clinicalPatientTable"));
        for (int r = 0; r < patients->rowCount(); ++r) {
            *listed << patients->item(r, 1)->text();
            if (patients->item(r, 1)->text() == name)
                patients->selectRow(r);
        }
        // Session ids sit in the user role of the first column. Start passes -1, which matches no
        // recorded session, so there only the patient is selected.
        if (auto* sessions = browser->findChild<QTableWidget*>(QStringLiteral("clinicalSessionTable"))) {
            for (int r = 0; r < sessions->rowCount(); ++r) {
                if (sessions->item(r, 0)->data(Qt::UserRole).toInt() == sessionId)
                    sessions->selectRow(r);
            }
        }
        if (!shot.isEmpty())
            picture(browser, shot);
        // Pressed last, after both selections and the picture, so that the dialog is accepted with
        // the wanted rows selected.
        browser->findChild<QPushButton*>(QStringLiteral("clinicalAcceptPatient"))->click();
    });
}

}

class TstPatientRoad : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function, so a handler left waiting by a
    // failed check cannot answer a dialog of a later one.
    void init() { TestSupport::cancelPendingModals(); }
    void cleanup() { TestSupport::cancelPendingModals(); }

    void newPatientIsRecordedAndReviewed()
    {
        // Declared before the window, so it is destroyed after it; the window works on this
        // fixture's database and folder.
        WindowFixture f(replayFile().toStdString());
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        MainWindowOptions options;
        options.autoExportCsv = false;
        options.sessionsFolder = f.sessionsFolder();
        auto window = f.makeWindow(options);
        window->resize(1400, 900);
        window->show();
        QCOMPARE(count(f, QStringLiteral("SELECT count(*) FROM patients;")), 0);

        // "New patient" in the clinic window of a fresh workspace.
        {
            // The window is the parent of this stack object. The block ends its life first, so the
            // parent never deletes it.
            Clinic::Workspace clinic(f.db(), window.get());
            QVERIFY(clinic.ready);
            whenModal<ClinicalPatientDetailsWindow>([](ClinicalPatientDetailsWindow* details) {
                details->setDisplayNameText(QStringLiteral("Mara First"));
                details->findChild<QLineEdit*>(QStringLiteral("patientFirstNameField"))->setText(QStringLiteral("Mara"));
                details->findChild<QLineEdit*>(QStringLiteral("patientLastNameField"))->setText(QStringLiteral("First"));
                details->setMobilePhoneText(QStringLiteral("+44 20 7946 0000"));
                picture(details, QStringLiteral("patient-new.png"));
                // Registered inside the outer handler and before the save click, because the
                // message box comes up during that click. The details dialog is then closed with
                // reject, after the save has been made.
                whenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
                details->findChild<QPushButton*>(QStringLiteral("patientSaveButton"))->click();
                details->reject();
            });
            clinic.findChild<QPushButton*>(QStringLiteral("clinicNewPatient"))->click();
        }
        const int patient = count(f, QStringLiteral("SELECT patient_id FROM patients WHERE display_name='Mara First';"));
        QVERIFY(patient > 0);

        // Start opens the browser; the chosen patient's session is recorded.
        QTRY_VERIFY_WITH_TIMEOUT(action(*window, "actionStart_New_Session")->isEnabled(), 10000);
        QStringList listed;
        choose(QStringLiteral("Mara First"), -1, &listed, QStringLiteral("patient-browser-select.png"));
        action(*window, "actionStart_New_Session")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->IsRecording(), 10000);
        // The database began empty, so the browser must have listed exactly this one patient.
        QCOMPARE(listed, QStringList{"Mara First"});
        const int session = window->CurrentSessionId();
        QVERIFY(session > 0);
        // A session stores the patient's legacy_customer_id and not the patient_id, so the two are
        // matched through the patients table.
        QCOMPARE(count(f, QStringLiteral("SELECT userID FROM sessions WHERE id=%1;").arg(session)),
                 count(f, QStringLiteral("SELECT legacy_customer_id FROM patients WHERE patient_id=%1;").arg(patient)));
        QTRY_VERIFY_WITH_TIMEOUT(f.engines.saver()->GetPacketCount() > 600, 20000);
        action(*window, "actionStop")->trigger();
        // The session id returns to -1 once the stop is complete. The analysis is awaited after
        // that, since the reports below must not say "Not analyzed yet".
        QTRY_COMPARE_WITH_TIMEOUT(window->CurrentSessionId(), -1, 20000);
        QVERIFY(window->waitForSessionAnalysis());

        {
            ClinicalPatientDetailsWindow details(patient, false, window.get());
            QCOMPARE(details.sessionHistoryRowCount(), 1);
            auto* history = details.findChild<QTableWidget*>(QStringLiteral("patientSessionHistory"));
            QCOMPARE(history->item(0, 0)->data(Qt::DisplayRole).toInt(), session);
            details.show();
            QVERIFY(QTest::qWaitForWindowExposed(&details));
            picture(&details, QStringLiteral("patient-details-new.png"));
            details.findChild<QTabWidget*>(QStringLiteral("patientDetailsTabs"))->setCurrentIndex(1);
            picture(&details, QStringLiteral("patient-details-history.png"));

            // Both reports of the processed session, saved as PDFs.
            details.findChild<QTabWidget*>(QStringLiteral("patientDetailsTabs"))->setCurrentIndex(2);
            picture(&details, QStringLiteral("patient-details-intelligence.png"));
            // The test selects no history row itself; the window must already have a session
            // selected for export.
            QVERIFY(details.canExportSelectedSession());
            const QString intelligence = f.path(QStringLiteral("clinical_intelligence_report.pdf"));
            const QString progress = f.path(QStringLiteral("training_progress_report.pdf"));
            QVERIFY(details.saveSessionIntelligencePdf(intelligence));
            QVERIFY(details.saveProgressReportPdf(progress));
            const QString intelligenceText = pdfText(intelligence);
            QVERIFY2(intelligenceText.contains(QStringLiteral("Clinical Intelligence Report"))
                         && intelligenceText.contains(QStringLiteral("legacy %1").arg(session))
                         && !intelligenceText.contains(QStringLiteral("Not analyzed yet")),
                     qPrintable(intelligenceText));
            const QString progressText = pdfText(progress);
            QVERIFY2(progressText.contains(QStringLiteral("All Sessions Progress Report"))
                         && progressText.contains(QStringLiteral("Mara First"))
                         && progressText.contains(QStringLiteral("Total sessions: 1 | Analyzed: 1")),
                     qPrintable(progressText));
            pagePicture(intelligence, QStringLiteral("intelligence-report"));
            pagePicture(progress, QStringLiteral("progress-report"));
        }

        // Review Session goes through the browser's review mode.
        listed.clear();
        choose(QStringLiteral("Mara First"), session, &listed);
        // The slot is called directly and the review state is checked straight after it, without
        // polling, so the browser must have been answered by the time it returns.
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        QCOMPARE(window->CurrentSessionId(), session);
        action(*window, "actionStop")->trigger();
        QTRY_VERIFY(!window->IsReviewing());
    }
};

QTEST_MAIN(TstPatientRoad)
#include "tst_patientroad.moc"
