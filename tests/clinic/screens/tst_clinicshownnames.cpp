/*
 * Builds a fresh clinic database for each data row, saves one patient whose name fields vary, then
 * opens the clinic's real windows and compares the name they show with the one expected. The data
 * slots share one table of names, and each test calls savePatient first, because the windows read
 * what it stored and the checks use the patient number it leaves behind. The widgets are found by
 * object name, so renaming one in a screen breaks the lookup here.
 */
#include "../store/ClinicFixture.h"
#include "clinic/records/ClinicalUiRepository.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/screens/OperationsPanel.h"
#include "clinic/screens/PatientCare.h"
#include "clinic/screens/ReviewPanel.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QDir>
#include <QTemporaryDir>

#include <QtTest>

#include <memory>

using namespace Clinic;
using TestSupport::ClinicUsers;
using TestSupport::query;
using TestSupport::whenModal;

// A patient saved without a display name is shown by the first and last
// name (else by the number) in every list, picker, title and report of the
// clinic, and the search finds the patient by the last name; the clinic on,
// an administrator signed in.
namespace {

const QDate kDay(2030, 1, 15);

// Reads the display text of one column, top to bottom, in the model's own order, so a comparison
// checks sorting as well as content. It asks the model and not the view: a row merely hidden in
// the view would still be returned.
QStringList column(const QAbstractItemModel* model, int c)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, c).data().toString();
    return out;
}

QStringList comboTexts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

}

class TstClinicShownNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the workspace folders (ws1, ws2 and so on) within the one temporary directory, so no
    // row reuses the database of an earlier one.
    int m_count = 0;
    QString m_db;
    // Remade by init for each row on that row's database and released in cleanup.
    std::unique_ptr<ClinicUsers> m_users;
    // Set by savePatient; it means nothing before that call.
    int m_patient = 0;

    // Two named neighbours, so that the list's order by the shown name shows.
    void names()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        // An empty display name must give both parts joined by one space.
        QTest::newRow("first and last name") << "" << "Jane" << "Doe" << "Jane Doe";
        // Blanks alone count as no display name, and the empty first name must not leave a leading
        // space: "Doe", not " Doe".
        QTest::newRow("last name only") << "  " << "" << "Doe" << "Doe";
        // A display name that is present wins over the first and last name.
        QTest::newRow("display name") << "J. Doe" << "Jane" << "Doe" << "J. Doe";
    }

    // The patient as the patient window saves it, with a therapist, a
    // recording, an appointment on kDay, a follow-up task and a draft summary.
    void savePatient()
    {
        QFETCH(QString, display);
        QFETCH(QString, first);
        QFETCH(QString, last);
        Store store(m_db);
        // The neighbours have no last name, so a search for "Doe" drops them, and "Adam" and
        // "Zora" sort on either side of all three expected names. Their first name "x" would show
        // up if a list ignored the display name.
        QVERIFY(store.exec("INSERT INTO patients(first_name,display_name) VALUES('x','Adam'),('x','Zora')"));
        ClinicalUiRepository repository(m_db);
        ClinicalPatientRecord record;
        record.first_name = first;
        record.last_name = last;
        record.display_name = display;
        record.status = "active";
        QString summary;
        QVERIFY2(repository.createPatient(record, summary), qPrintable(repository.lastError()));
        // The patient was inserted after both neighbours, so the highest number is the new one.
        m_patient = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        // The stored display name must still be blank after saving, so the shown name has to come
        // from the first and last name. Trimming both sides accepts the two blanks of the second
        // row whether they are kept or cut.
        QCOMPARE(query(m_db, QString("SELECT display_name FROM patients WHERE patient_id=%1").arg(m_patient)).trimmed(),
                 display.trimmed());
        const int tom = m_users->therapistId;
        QVERIFY2(m_users->assignTherapist(m_patient), qPrintable(m_users->error));
        QVERIFY(m_users->signInAdmin());
        QVERIFY(store.exec("INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at,duration_seconds) "
                           "VALUES(9,?,'2030-01-15T08:00:00Z',60)",
                           {m_patient}));
        QVERIFY2(store.saveMeeting(0, m_patient, tom, "2030-01-15T10:00:00Z", 45, "planned", "visit", 0), qPrintable(store.error));
        QVERIFY2(store.saveFollowupTask(0, m_patient, tom, 0, "Call", "2030-01-20", "normal", "open", ""), qPrintable(store.error));
        QVERIFY2(store.saveNote(0, m_patient, tom, 0, "2030-01-15T10:00:00Z", 0, QJsonObject{{"summary", "Met"}}, false, QString()),
                 qPrintable(store.error));
    }

private slots:
    void init()
    {
        // The patient windows open the workspace's own database.
        const QString folder = m_dir.filePath(QString("ws%1").arg(++m_count));
        QVERIFY(QDir().mkpath(folder));
        // Must be set before a patient window is built, since those windows are given no database
        // path.
        qApp->setProperty("workspaceRoot", folder);
        m_db = folder + "/Orvane.db";
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        m_users = std::make_unique<ClinicUsers>(m_db);
        QVERIFY2(m_users->ready, qPrintable(m_users->error));
    }

    void cleanup()
    {
        // Drops a handler still waiting for a dialog that never opened, so that it can't act in
        // the next row.
        TestSupport::cancelPendingModals();
        m_users.reset();
    }

    void clinicWindowLists_data() { names(); }

    void clinicWindowLists()
    {
        QFETCH(QString, shown);
        savePatient();
        Workspace w(m_db, nullptr);
        QVERIFY(w.ready);
        auto* patients = w.findChild<QTableView*>("clinicPatients");
        QCOMPARE(column(patients->model(), 1), (QStringList{"Adam", shown, "Zora"}));
        QCOMPARE(column(w.findChild<QTableView*>("clinicTrainingHistory")->model(), 1), QStringList{shown});
        // The appointment list goes by day; savePatient put the only appointment on this date.
        w.findChild<QDateEdit*>("clinicDay")->setDate(kDay);
        QCOMPARE(column(w.findChild<QTableView*>("clinicAppointments")->model(), 1), QStringList{shown});

        w.findChild<QLineEdit*>("clinicSearch")->setText("Doe");
        // Retries while events are processed, because the list need not be filtered the moment the
        // text changes.
        QTRY_COMPARE(column(patients->model(), 1), QStringList{shown});
        QCOMPARE(column(patients->model(), 0), QStringList{QString::number(m_patient)});

        QStringList offered;
        // Registered before the click, since the modal dialog would otherwise hold up the test
        // with nobody to close it. If the dialog never appears, offered stays empty and the
        // comparison below fails.
        whenModal<QDialog>([&](QDialog* d) {
            offered = comboTexts(d->findChild<QComboBox*>("clinicMeetingPatient"));
            d->reject();
        }, "clinicMeetingEditor");
        w.findChild<QPushButton*>("clinicNewAppointment")->click();
        // The search box still holds "Doe", yet the picker must offer all three patients.
        QCOMPARE(offered, (QStringList{"Adam", shown, "Zora"}));
    }

    void careWindows_data() { names(); }

    // The care-summary picker and report, the drafts, the operations list and
    // the patient-care window's patient line.
    void careWindows()
    {
        QFETCH(QString, shown);
        savePatient();
        // Declared before the panels, so it outlives them.
        Store store(m_db);
        {
            ReviewPanel panel(store, nullptr);
            auto* picker = panel.findChild<QComboBox*>("clinicSummaryPatient");
            QCOMPARE(comboTexts(picker), (QStringList{"Adam", shown, "Zora"}));
            // Index 1 is the saved patient, between Adam and Zora, as just checked.
            picker->setCurrentIndex(1);
            QVERIFY2(panel.reportHtml().contains(shown + " · Patient number: " + QString::number(m_patient)),
                     qPrintable(panel.reportHtml()));
            QCOMPARE(panel.findChild<QTableWidget*>("clinicDraftSummaries")->item(0, 0)->text(), shown);
        }
        {
            OperationsPanel panel(store, nullptr);
            QCOMPARE(panel.findChild<QTableWidget*>("operationsTasks")->item(0, 0)->text(), shown);
        }
        PatientCare care(store, m_patient, nullptr);
        QCOMPARE(care.findChild<QLabel*>("clinicCarePatient")->text(), "Patient: " + shown);
    }

    void patientRecords_data() { names(); }

    // The patient browser, its search, the name the training window's title
    // and the recordings' customer take, and the progress report.
    void patientRecords()
    {
        QFETCH(QString, shown);
        savePatient();
        {
            ClinicalCustomersWindow browser(nullptr, true, false);
            auto* table = browser.findChild<QTableWidget*>("clinicalPatientTable");
            QCOMPARE(column(table->model(), 1), (QStringList{"Adam", shown, "Zora"}));
            browser.findChild<QLineEdit*>("clinicalPatientSearch")->setText("Doe");
            QTRY_COMPARE(column(table->model(), 1), QStringList{shown});
            // The search has left a single row, so row 0 is the saved patient; accepting it comes
            // before reading the selected name and customer number.
            table->selectRow(0);
            browser.acceptSelectedPatient();
            QCOMPARE(browser.selectedPatientDisplayName(), shown);
            QCOMPARE(query(m_db, QString("SELECT name FROM customer WHERE id=%1").arg(browser.selectedLegacyCustomerId())).trimmed(),
                     shown);
        }
        ClinicalPatientDetailsWindow details(m_patient, false, nullptr);
        // The heading tags are part of the match, so the name must fill the whole heading.
        QVERIFY(details.buildProgressReportHtml().contains("<h2>" + shown + "</h2>"));
    }
};

// Supplies the application object that the widgets and init's qApp need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstClinicShownNames)
#include "tst_clinicshownnames.moc"
