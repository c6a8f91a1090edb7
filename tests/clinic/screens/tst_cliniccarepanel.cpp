/*
 * Drives the care goal, observation and permission screens through their widgets and checks both
 * the displayed text and the rows stored in SQLite. Before a test runs, init() prepares a new
 * database with a signed-in therapist and two patients, only one of them assigned to that
 * therapist. Tests store rows through Store, build a panel on the same store, look up child
 * widgets by object name and click its buttons. Editors opened by such a click are modal, so the
 * handler that fills and closes one must be registered with whenModal before the click, and
 * captured values are checked after the click returns.
 */
#include "../store/ClinicFixture.h"
#include "clinic/screens/CarePanel.h"
#include "clinic/screens/PatientCare.h"
#include "clinic/store/Store.h"
#include "tests/support/ClinicUsers.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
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

#include <memory>

using namespace Clinic;
using TestSupport::ClinicUsers;
using TestSupport::query;
using TestSupport::whenModal;

namespace {

// Refusals are compared as whole strings, so these constants must match the displayed wording
// exactly. answer() puts the box title and "|" in front, which is why the comparisons prepend
// "Care continuity|".
const QString kPermission = "You do not have permission to perform this operation.";
const QString kStale = "This record changed. Reload it before saving again.";
const QString kGoalCheck = "Check the goal title, unit, values and review date.";
// Expected both for a patient without goals and for one the user may not see.
const QString kNoSelection = "Select a care goal to see its baseline, target and latest patient-reported value.";

// Dates are relative to today, so a larger number is an older day: day(0) is today, day(3) three
// days ago. The ISO form is the one the store calls take and the tables show.
QString day(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString("yyyy-MM-dd");
}

// A cell without an item becomes an empty string, so list positions always match column numbers.
QStringList rowTexts(const QTableWidget* table, int r)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

// With a goal selected, index 0 holds revision and unit, 1 baseline and target, 2 the latest
// observation and 3 the change. Without a selection the label is one sentence, so tests compare
// its text directly then.
QStringList trendLines(const CarePanel& panel)
{
    return panel.findChild<QLabel*>("careGoalTrend")->text().split('\n');
}

// Answers the next message box and keeps its title and text.
void answer(QString* seen, QMessageBox::StandardButton which = QMessageBox::Ok)
{
    // This only registers the handler and returns, so the arguments are captured by value and the
    // string behind seen must live until the box has been answered. Title and text are read before
    // the click because the click ends the box.
    whenModal<QMessageBox>([seen, which](QMessageBox* box) {
        if (seen)
            *seen = box->windowTitle() + "|" + box->text();
        box->button(which)->click();
    });
}

// Finds the button by its standard role, so the test does not depend on its caption. A disabled
// button ignores click(), which is why the case without goals checks isEnabled() instead.
QPushButton* save(QDialog* d)
{
    return d->findChild<QDialogButtonBox*>("careEditorButtons")->button(QDialogButtonBox::Save);
}

}

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row of trendTable. The fields carry what init() prepared; the directory outlives the
// single tests and holds all their databases.
class TstClinicCarePanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the database files ws1.db, ws2.db and so on, so rows left by one test or data row
    // cannot reach the next.
    int m_count = 0;
    QString m_db;
    // Held by pointer so that it can be built anew for each database and released in cleanup().
    std::unique_ptr<ClinicUsers> m_users;
    int m_eve = 0;   // the therapist's patient
    int m_finn = 0;  // nobody's

    // Gives the goal inserted last. Revising a goal keeps its id, so this stays valid after a
    // revision but moves on once another goal is added.
    int goalId() { return query(m_db, "SELECT max(id) FROM clinic_care_goals").toInt(); }

private slots:
    // The order matters: the database comes first, then the users in it, then the patients, and
    // the assignment needs both. A failed check here makes Qt Test skip the test function, so
    // tests can rely on all of it.
    void init()
    {
        m_db = m_dir.filePath(QString("ws%1.db").arg(++m_count));
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        m_users = std::make_unique<ClinicUsers>(m_db);
        QVERIFY2(m_users->ready, qPrintable(m_users->error));
        Store store(m_db);
        QVERIFY(store.exec("INSERT INTO patients(first_name,display_name) VALUES('x','Eve')"));
        // The highest id is Eve's only until the next insert, so it has to be read before Finn is
        // added.
        m_eve = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        QVERIFY(store.exec("INSERT INTO patients(first_name,display_name) VALUES('x','Finn')"));
        m_finn = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        // Only Eve is assigned. The test of refused access depends on Finn staying without a
        // therapist.
        QVERIFY2(m_users->assignTherapist(m_eve), qPrintable(m_users->error));
        // Later saves run under this sign-in, which is why the tables and the revision text are
        // expected to name "Tom Therapist".
        QVERIFY(m_users->signInTherapist());
    }

    void cleanup()
    {
        // A test that fails before its dialog opens leaves a handler waiting; without this it
        // could act on a dialog of the next test.
        TestSupport::cancelPendingModals();
        m_users.reset();
    }

    // The trend uses only observations of the goal's current revision, the
    // latest day first and on one day the one entered last. Observations are
    // "revision:days ago:value", entered in the order given; "revise" makes
    // revision 2 after the first revision's observations.
    void trendTable_data()
    {
        // The values in each row below must follow the order of these columns, and QFETCH in
        // trendTable picks them up by the same names and types.
        QTest::addColumn<double>("baseline");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("revise");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing reported") << 4.0 << "" << false << "" << "Not reported" << "Not reported";
        // The change is latest minus baseline, 2.5 - 4 = -1.5, so a fall shows a minus sign while
        // a rise carries no plus.
        QTest::newRow("one value below baseline") << 4.0 << "1:3:2.5" << false << "" << "2.5 / " + day(3) << "-1.5";
        // The value 6 from yesterday was entered first, yet it beats the 9 from five days ago; 6 -
        // 4 = 2.
        QTest::newRow("latest day wins over later entry") << 4.0 << "1:1:6;1:5:9" << false << "" << "6 / " + day(1) << "2";
        // Both values fall on the same day, so the second entry, 7, counts and the change is 7 - 4
        // = 3.
        QTest::newRow("same day: entered last wins") << 4.0 << "1:2:5;1:2:7" << false << "" << "7 / " + day(2) << "3";
        // In binary floating point 0.3 - 0.1 is slightly below 0.2; twelve significant digits
        // round that rest away.
        QTest::newRow("decimal rest hidden") << 0.1 << "1:0:0.3" << false << "" << "0.3 / " + day(0) << "0.2";
        QTest::newRow("only earlier revision") << 4.0 << "1:0:8" << true << "" << "Not reported" << "Not reported";
        // Today's 8 belongs to revision 1 and is passed over, so the six-day-old 3 of revision 2
        // is the latest and 3 - 4 = -1.
        QTest::newRow("newer revision older day") << 4.0 << "1:0:8" << true << "2:6:3" << "3 / " + day(6) << "-1";
        // The input has fifteen significant digits. Cut to twelve, the ending 358979 rounds up to
        // 359.
        QTest::newRow("twelve digits") << 0.0 << "1:0:3.14159265358979" << false << "" << "3.14159265359 / " + day(0)
                                       << "3.14159265359";
    }

    void trendTable()
    {
        QFETCH(double, baseline);
        QFETCH(QString, before);
        QFETCH(bool, revise);
        QFETCH(QString, after);
        QFETCH(QString, latest);
        QFETCH(QString, change);
        Store store(m_db);
        // A goal id of 0 creates a goal. The third argument is the revision the caller last saw: 0
        // for a new goal, 1 when revising the first definition.
        QVERIFY2(store.saveCareGoal(0, m_eve, 0, "Sleep", "hours", baseline, 8, day(0), "active", ""), qPrintable(store.error));
        const int goal = goalId();
        // Splits an item such as "1:3:2.5" into revision 1, three days ago and value 2.5. An empty
        // list yields no items, so nothing is stored.
        const auto observe = [&](const QString& list) {
            for (const QString& item : list.split(';', Qt::SkipEmptyParts)) {
                const QStringList p = item.split(':');
                QVERIFY2(store.addCareObservation(m_eve, goal, p[0].toInt(), day(p[1].toInt()), p[2].toDouble(), ""),
                         qPrintable(store.error));
            }
        };
        observe(before);
        // Must run between the two lists, because the second one refers to revision 2. Baseline,
        // unit and target stay the same, so the expected lines differ only in the revision number.
        if (revise)
            QVERIFY(store.saveCareGoal(goal, m_eve, 1, "Sleep", "hours", baseline, 8, day(0), "active", "new scale"));
        observe(after);

        // The panel loads on construction and selects the first goal itself, so it is built only
        // after all rows are stored.
        CarePanel panel(store, m_eve, nullptr);
        const QStringList lines = trendLines(panel);
        // Guards the indexes below; the fifth line is counted but its text is not compared.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString("Current revision %1 · unit: hours").arg(revise ? 2 : 1));
        QCOMPARE(lines[1], QString("Baseline: %1 · agreed target: 8").arg(QString::number(baseline, 'g', 12)));
        QCOMPARE(lines[2], "Latest observation / date: " + latest);
        QCOMPARE(lines[3], "Change from baseline: " + change);
        // The table lists every observation, whatever its revision.
        const int total = int(before.split(';', Qt::SkipEmptyParts).size() + after.split(';', Qt::SkipEmptyParts).size());
        QCOMPARE(panel.findChild<QTableWidget*>("careObservations")->rowCount(), total);
    }

    // The tables in the store's order with the recorded revision's title and
    // unit; the latest decision per purpose, always four lines.
    void tablesAndLatestPermissions()
    {
        Store store(m_db);
        // Revision 1 is titled "Pain" with unit "0-10". Its observation is stored before the goal
        // becomes "Pain today" in "VAS", so the tables can show whether old values keep their old
        // title and unit.
        QVERIFY(store.saveCareGoal(0, m_eve, 0, "Pain", "0-10", 7.5, 3, day(0), "paused", ""));
        const int pain = goalId();
        QVERIFY(store.addCareObservation(m_eve, pain, 1, day(4), 6, "old scale <b>x</b>"));
        QVERIFY(store.saveCareGoal(pain, m_eve, 1, "Pain today", "VAS", 7.5, 3, day(0), "paused", ""));
        QVERIFY(store.saveCareGoal(0, m_eve, 0, "Walk", "km", 1, 5, day(0), "active", ""));
        // The number after the purpose is the count of decisions already recorded for it: 0, 1 and
        // 2 make video revisions 1 to 3, while data sharing starts again at 0.
        QVERIFY(store.appendCareConsent(m_eve, "video", 0, "granted", day(9), "signed form"));
        QVERIFY(store.appendCareConsent(m_eve, "video", 1, "granted", day(5), "renewed"));
        QVERIFY(store.appendCareConsent(m_eve, "video", 2, "withdrawn", day(2), "phoned in"));
        QVERIFY(store.appendCareConsent(m_eve, "data_sharing", 0, "granted", day(1), "email"));

        CarePanel panel(store, m_eve, nullptr);
        auto* goals = panel.findChild<QTableWidget*>("careGoals");
        // The checks below address goals by row number, which holds only while the table keeps the
        // store's order.
        QVERIFY(!goals->isSortingEnabled());
        QCOMPARE(goals->rowCount(), 2);
        QCOMPARE(rowTexts(goals, 0), (QStringList{"Walk", "km", "1", "5", day(0), "Active", "Tom Therapist"}));
        QCOMPARE(rowTexts(goals, 1), (QStringList{"Pain today", "VAS", "7.5", "3", day(0), "Paused", "Tom Therapist"}));
        QCOMPARE(goals->currentRow(), 0);
        QCOMPARE(trendLines(panel)[0], QString("Current revision 1 · unit: km"));
        // Selecting another goal updates the trend.
        goals->selectRow(1);
        QCOMPARE(trendLines(panel)[0], QString("Current revision 2 · unit: VAS"));
        // The goal does have an observation, but it belongs to revision 1 and the current revision
        // is 2.
        QCOMPARE(trendLines(panel)[2], QString("Latest observation / date: Not reported"));

        auto* observations = panel.findChild<QTableWidget*>("careObservations");
        // Title, unit and the revision number "1" are those the value was recorded under. The cell
        // shows the angle brackets literally.
        QCOMPARE(rowTexts(observations, 0), (QStringList{day(4), "Pain", "6", "0-10", "1", "Tom Therapist", "old scale <b>x</b>"}));
        // A tooltip carries stored text already converted, never as markup.
        QVERIFY2(observations->item(0, 6)->toolTip().contains("old scale &lt;b&gt;x&lt;/b&gt;"),
                 qPrintable(observations->item(0, 6)->toolTip()));

        auto* permissions = panel.findChild<QTableWidget*>("carePermissions");
        // Three video decisions and one for data sharing: superseded decisions stay in this table,
        // while the label below reduces them to one line per purpose.
        QCOMPARE(permissions->rowCount(), 4);
        QCOMPARE(rowTexts(permissions, 0), (QStringList{"Data sharing", "Granted", day(1), "1", "Tom Therapist", "email"}));
        QCOMPARE(rowTexts(permissions, 1), (QStringList{"Video recording", "Withdrawn", day(2), "3", "Tom Therapist", "phoned in"}));
        QCOMPARE(panel.findChild<QLabel*>("careLatestPermissions")->text(),
                 QString("Treatment: Not documented\nVideo recording: Withdrawn / %1\nAudio recording: Not documented\n"
                         "Data sharing: Granted / %2")
                     .arg(day(2), day(1)));

        // Another revision stored elsewhere shows after a refresh, first goal selected again.
        goals->selectRow(1);
        // Goes straight to the store, so the panel shows it only after the refresh click. Row 1
        // was selected before, which makes the return to row 0 visible.
        QVERIFY(store.saveCareGoal(0, m_eve, 0, "Breathing", "bpm", 14, 6, day(0), "active", ""));
        panel.findChild<QPushButton*>("careRefresh")->click();
        QCOMPARE(goals->rowCount(), 3);
        QCOMPARE(goals->currentRow(), 0);
    }

    // A new goal: defaults, refusal without a title (editor stays open with
    // the input), then saved; Cancel asks only after a change.
    void goalEditorSavesAndAsksBeforeDiscarding()
    {
        Store store(m_db);
        CarePanel panel(store, m_eve, nullptr);
        QCOMPARE(panel.findChild<QLabel*>("careGoalTrend")->text(), kNoSelection);
        QStringList defaults;
        QString refusal;
        // The handler runs while the click further down is still waiting for the dialog, so the
        // locals captured by reference are alive and are filled once that click returns.
        whenModal<QDialog>([&](QDialog* d) {
            defaults << d->windowTitle() << d->findChild<QLineEdit*>("careGoalTitle")->text()
                     << QString::number(d->findChild<QDoubleSpinBox*>("careGoalBaseline")->value())
                     << QString::number(d->findChild<QDoubleSpinBox*>("careGoalTarget")->value())
                     << d->findChild<QDateEdit*>("careGoalReview")->text()
                     << d->findChild<QComboBox*>("careGoalStatus")->currentData().toString();
            // With the unit filled in, the empty title is what remains to be refused.
            d->findChild<QLineEdit*>("careGoalUnit")->setText("minutes");
            // The box blocks the Save click until it is answered, so its handler has to be
            // registered first.
            answer(&refusal);
            save(d)->click();
            QVERIFY(d->isVisible());
            QCOMPARE(d->findChild<QLineEdit*>("careGoalUnit")->text(), QString("minutes"));
            // The surrounding blanks are expected to be gone in the stored row and in the table.
            d->findChild<QLineEdit*>("careGoalTitle")->setText("  Calm breathing ");
            d->findChild<QDoubleSpinBox*>("careGoalBaseline")->setValue(2.25);
            // No answer is registered this time, because the save is expected to pass without a
            // box and close the editor.
            save(d)->click();
        }, "careGoalEditor");
        panel.findChild<QPushButton*>("careNewGoal")->click();
        QCOMPARE(defaults, (QStringList{"New care goal", "", "0", "0", day(0), "active"}));
        QCOMPARE(refusal, "Care continuity|" + kGoalCheck);
        QCOMPARE(query(m_db, "SELECT title||'/'||baseline||'/'||version FROM clinic_care_goals"), QString("Calm breathing/2.25/1"));
        QCOMPARE(rowTexts(panel.findChild<QTableWidget*>("careGoals"), 0).mid(0, 3), (QStringList{"Calm breathing", "minutes", "2.25"}));

        // Cancel without a change closes at once; after a change the question
        // comes, and its Cancel keeps the editor open.
        bool asked = false;
        // No answer is registered here either: rejecting an untouched editor must not raise a
        // question.
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Revise selected goal"));
            QCOMPARE(d->findChild<QLineEdit*>("careGoalTitle")->text(), QString("Calm breathing"));
            d->reject();
        }, "careGoalEditor");
        panel.findChild<QPushButton*>("careReviseGoal")->click();
        QString question;
        // The first reject is answered with Cancel and visibility is recorded at that point. The
        // second is answered with Discard, which closes the editor and lets the click that opened
        // it return.
        whenModal<QDialog>([&](QDialog* d) {
            d->findChild<QDoubleSpinBox*>("careGoalTarget")->setValue(9);
            answer(&question, QMessageBox::Cancel);
            d->reject();
            asked = d->isVisible();
            answer(nullptr, QMessageBox::Discard);
            d->reject();
        }, "careGoalEditor");
        panel.findChild<QPushButton*>("careReviseGoal")->click();
        QVERIFY(asked);
        QCOMPARE(question, QString("Unsaved changes|Discard the changes made in this window?"));
        // Only the first save counts; the two revise editors were left without writing a version.
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_care_goal_versions"), QString("1"));
    }

    // A revision saved meanwhile makes the open editor stale; the revisions
    // viewer lists every revision, newest first.
    void staleGoalAndRevisionViewer()
    {
        Store store(m_db);
        QVERIFY(store.saveCareGoal(0, m_eve, 0, "Sleep", "hours", 5, 8, day(0), "active", "first definition"));
        CarePanel panel(store, m_eve, nullptr);
        // The panel has already loaded revision 1 when this second store writes revision 2, so the
        // editor opened below still starts from revision 1.
        Store other(m_db);
        QVERIFY(other.saveCareGoal(goalId(), m_eve, 1, "Sleep well", "hours", 5.5, 8, day(0), "achieved", "second"));
        QString refusal;
        whenModal<QDialog>([&](QDialog* d) {
            d->findChild<QLineEdit*>("careGoalTitle")->setText("Mine");
            answer(&refusal);
            save(d)->click();
            // The refused editor stays open with its changed title, so closing it raises the
            // discard question, which needs an answer of its own.
            answer(nullptr, QMessageBox::Discard);
            d->reject();
        }, "careGoalEditor");
        panel.findChild<QPushButton*>("careReviseGoal")->click();
        QCOMPARE(refusal, "Care continuity|" + kStale);
        // The reload after the editor shows the current state.
        QCOMPARE(rowTexts(panel.findChild<QTableWidget*>("careGoals"), 0)[0], QString("Sleep well"));

        QString text;
        whenModal<QDialog>([&](QDialog* d) {
            text = d->findChild<QPlainTextEdit*>("careGoalRevisionText")->toPlainText();
            d->reject();
        }, "careGoalRevisions");
        panel.findChild<QPushButton*>("careGoalVersions")->click();
        // The marker %1 appears twice and a single arg() call replaces both, since the two
        // revisions have the same review date.
        QCOMPARE(text, QString("Revision 2 — Tom Therapist\nSleep well\nUnit: hours; baseline: 5.5; target: 8\nReview: %1; status: Achieved\n"
                               "second\n\nRevision 1 — Tom Therapist\nSleep\nUnit: hours; baseline: 5; target: 8\nReview: %1; "
                               "status: Active\nfirst definition")
                           .arg(day(0)));
    }

    // The observation editor offers every revision of every goal and stores
    // the value against the chosen one; without goals Save stays off.
    void observationEditor()
    {
        Store store(m_db);
        CarePanel panel(store, m_eve, nullptr);
        // Starts as true so that the check after the click also fails if the handler never ran.
        bool enabled = true;
        QString label;
        whenModal<QDialog>([&](QDialog* d) {
            enabled = save(d)->isEnabled();
            label = d->findChild<QLabel*>("careObservationRevision")->text();
            d->reject();
        }, "careObservationEditor");
        panel.findChild<QPushButton*>("careAddObservation")->click();
        QVERIFY(!enabled);
        QCOMPARE(label, QString("Unit: ; baseline: 0; target: 0"));

        QVERIFY(store.saveCareGoal(0, m_eve, 0, "Sleep", "hours", 5, 8, day(0), "active", ""));
        QVERIFY(store.saveCareGoal(goalId(), m_eve, 1, "Sleep", "h", 6, 8, day(0), "active", ""));
        // The goals were written directly to the store, so the panel has to load them before the
        // editor is opened.
        panel.reload();
        QStringList items;
        QDate latestDay;
        whenModal<QDialog>([&](QDialog* d) {
            auto* choice = d->findChild<QComboBox*>("careObservationGoal");
            for (int i = 0; i < choice->count(); ++i)
                items << choice->itemText(i);
            // The upper limit of the date field is today, so an observation cannot be dated in the
            // future.
            latestDay = d->findChild<QDateEdit*>("careObservationDate")->maximumDate();
            // Index 1 is the older revision. The label must follow the choice, from baseline 6 in
            // "h" to baseline 5 in "hours".
            choice->setCurrentIndex(1);
            label = d->findChild<QLabel*>("careObservationRevision")->text();
            d->findChild<QDoubleSpinBox*>("careObservationValue")->setValue(4.5);
            d->findChild<QPlainTextEdit*>("careObservationNotes")->setPlainText("reported by phone");
            save(d)->click();
        }, "careObservationEditor");
        panel.findChild<QPushButton*>("careAddObservation")->click();
        QCOMPARE(items, (QStringList{"Sleep — revision 2 (h)", "Sleep — revision 1 (hours)"}));
        QCOMPARE(latestDay, QDate::currentDate());
        QCOMPARE(label, QString("Unit: hours; baseline: 5; target: 8"));
        QCOMPARE(query(m_db, "SELECT goal_version||'/'||value||'/'||note FROM clinic_care_observations"),
                 QString("1/4.5/reported by phone"));
        // The new value belongs to revision 1, so the trend for revision 2 stays unreported.
        QCOMPARE(trendLines(panel)[2], QString("Latest observation / date: Not reported"));
    }

    // The first decision of a purpose becomes revision 1, the next 2; an
    // editor opened before somebody else's entry is stale.
    void permissionLedger()
    {
        Store store(m_db);
        CarePanel panel(store, m_eve, nullptr);
        // Enters one decision through the editor. A non-null refusal means the save is expected to
        // be turned down: the message is kept and the editor then discarded. With null, the save
        // itself has to close the editor, or the click at the end would not return.
        const auto decide = [&](const QString& purpose, const QString& decision, const QString& text, QString* refusal) {
            whenModal<QDialog>([=](QDialog* d) {
                auto* p = d->findChild<QComboBox*>("carePermissionPurpose");
                // Looks the entry up by its stored key rather than its visible text, so wording
                // and order of the list may change.
                p->setCurrentIndex(p->findData(purpose));
                auto* c = d->findChild<QComboBox*>("carePermissionDecision");
                c->setCurrentIndex(c->findData(decision));
                d->findChild<QPlainTextEdit*>("carePermissionNote")->setPlainText(text);
                if (refusal) {
                    answer(refusal);
                    save(d)->click();
                    answer(nullptr, QMessageBox::Discard);
                    d->reject();
                } else {
                    save(d)->click();
                }
            }, "carePermissionEditor");
            panel.findChild<QPushButton*>("careAddPermission")->click();
        };
        decide("audio", "granted", "form 12", nullptr);
        decide("audio", "withdrawn", "letter", nullptr);
        // The second decision can become revision 2 only because the panel took in the first one
        // after its save.
        QCOMPARE(query(m_db, "SELECT group_concat(version||status,',') FROM clinic_care_consents"), QString("1granted,2withdrawn"));
        // Index 2 is the audio line of the fixed four. The date is today because decide() leaves
        // the editor's date untouched.
        QCOMPARE(panel.findChild<QLabel*>("careLatestPermissions")->text().split('\n')[2],
                 "Audio recording: Withdrawn / " + day(0));

        QString refusal;
        decide("treatment", "granted", "", &refusal);
        QCOMPARE(refusal, QString("Care continuity|Select a permission purpose and status, a valid date and a documentation note."));

        // Somebody else documents audio while this editor is open.
        whenModal<QDialog>([&](QDialog* d) {
            // Audio already has two decisions, so this entry passes 2 and becomes revision 3. The
            // open editor still expects 2 and must be refused.
            Store other(m_db);
            QVERIFY(other.appendCareConsent(m_eve, "audio", 2, "granted", day(0), "again"));
            auto* p = d->findChild<QComboBox*>("carePermissionPurpose");
            p->setCurrentIndex(p->findData("audio"));
            d->findChild<QPlainTextEdit*>("carePermissionNote")->setPlainText("mine");
            answer(&refusal);
            save(d)->click();
            answer(nullptr, QMessageBox::Discard);
            d->reject();
        }, "carePermissionEditor");
        panel.findChild<QPushButton*>("careAddPermission")->click();
        QCOMPARE(refusal, "Care continuity|" + kStale);
        // Two decisions from decide() and the one stored from outside; the treatment entry without
        // a note and "mine" left no row.
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_care_consents"), QString("3"));
    }

    // A patient the user may not see: everything empty, saves refused.
    void withoutAccessNothingShowsAndSavesAreRefused()
    {
        Store store(m_db);
        CarePanel panel(store, m_finn, nullptr);
        QCOMPARE(panel.findChild<QTableWidget*>("careGoals")->rowCount(), 0);
        QCOMPARE(panel.findChild<QLabel*>("careGoalTrend")->text(), kNoSelection);
        QCOMPARE(panel.findChild<QLabel*>("careLatestPermissions")->text(),
                 QString("Treatment: Not documented\nVideo recording: Not documented\nAudio recording: Not documented\n"
                         "Data sharing: Not documented"));
        QString refusal;
        whenModal<QDialog>([&](QDialog* d) {
            // Title and unit are filled in so that the refusal comes from the missing permission
            // and not from the goal check.
            d->findChild<QLineEdit*>("careGoalTitle")->setText("x");
            d->findChild<QLineEdit*>("careGoalUnit")->setText("y");
            answer(&refusal);
            save(d)->click();
            answer(nullptr, QMessageBox::Discard);
            d->reject();
        }, "careGoalEditor");
        panel.findChild<QPushButton*>("careNewGoal")->click();
        QCOMPARE(refusal, "Care continuity|" + kPermission);
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_care_goals"), QString("0"));
    }

    // The patient-care window carries the panel as the tab after practice.
    void patientCareHasTheCareTab()
    {
        Store store(m_db);
        PatientCare care(store, m_eve, nullptr);
        auto* tabs = care.findChild<QTabWidget*>("clinicCareTabs");
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        // Compares only the last two tabs, so tabs before them can change without affecting this
        // test.
        QCOMPARE(titles.mid(titles.size() - 2), (QStringList{"Practice plan and diary", "Care continuity"}));
        QVERIFY(care.findChild<CarePanel*>("clinicCarePanel"));
    }
};

// Generates main() with the QApplication that widgets need. The moc output is included afterwards
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstClinicCarePanel)
#include "tst_cliniccarepanel.moc"
