/*
 * Drives the training studio through a real main window from WindowFixture, finding widgets by
 * object name and clicking them as a user would. The tests share no window: each builds its own
 * fixture, checks that the clinic is ready and takes the studio from its window. The language test
 * alone changes something that belongs to the whole application, so it ends by going back to
 * English. The graph test ticks channels in the panel's list and then reads the window's own
 * actions, which shows that a choice crossed from one to the other.
 */
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "mainwindow/plots/MainQwtPlot.h"
#include "training/StudioSession.h"
#include "training/studio/GraphViews.h"
#include "training/studio/AttentionTask.h"
#include "training/studio/GraphViewsPanel.h"
#include "training/studio/PatientDisplay.h"
#include "training/studio/TrainingStudio.h"
#include "ui/LanguageManager.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The state comes from the actions themselves, in binding order. A list taken earlier still points
// at the same actions, so a test can ask it again after a click or a change of mode.
QStringList checkedNames(const QList<GraphViews::Binding>& bindings)
{
    QStringList names;
    for (const GraphViews::Binding& binding : bindings) {
        if (binding.action->isChecked())
            names << binding.name;
    }
    return names;
}

// Sets unnamed rows to unchecked as well, so no earlier tick slips into the next view. Rows are
// matched by the name under Qt::UserRole, as the visible text is the action's label; a channel
// with no row is passed over.
void check(QListWidget* list, const QStringList& channels)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        item->setCheckState(channels.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Pixels of the bar as drawn that its text changes, against the same bar
// drawn without a text: the text shows where it stands out from what lies
// under it, empty groove or fill.
int textPixels(QProgressBar* bar)
{
    const QImage withText = bar->grab().toImage();
    const QString format = bar->format();
    // The bar is the live one and the caller goes on to test it at other values, so its format has
    // to go back after the second picture.
    bar->setFormat(QString());
    const QImage without = bar->grab().toImage();
    bar->setFormat(format);
    int changed = 0;
    for (int y = 0; y < withText.height() && y < without.height(); ++y) {
        for (int x = 0; x < withText.width() && x < without.width(); ++x) {
            // Grays run from 0 to 255 and only a clear contrast counts: text of gray 0 on a fill
            // of gray 128 differs by 128 and is counted, text of gray 100 differs by 28 and is
            // not.
            if (std::abs(qGray(withText.pixel(x, y)) - qGray(without.pixel(x, y))) > 80)
                ++changed;
        }
    }
    return changed;
}

}

// Within a test the window is declared after the fixture, so it is destroyed first, while the
// database and clinic behind it still exist. Keep that order in new tests.
class TstStudioDialog : public QObject
{
    Q_OBJECT
private slots:
    // The toolbar action shows the one studio only to a signed-in user.
    void actionShowsTheStudio()
    {
        WindowFixture f;
        QVERIFY(f.clinic().ready);
        auto window = f.makeWindow();
        TrainingStudio* studio = window->TrainingStudioDialog();
        QVERIFY(studio);
        QCOMPARE(window->findChildren<TrainingStudio*>().size(), 1);
        QCOMPARE(studio->parent(), window.get());
        auto* action = window->findChild<QAction*>("trainingStudioAction");
        QVERIFY(action);
        // A ready clinic already has a user signed in, so the refusal can be tried only after
        // signing out. Nothing has shown the studio before this point.
        f.clinic().signOut();
        action->trigger();
        QVERIFY(!studio->isVisible());
        QVERIFY(f.clinic().signInTherapist());
        action->trigger();
        QVERIFY(studio->isVisible());
        QVERIFY(!studio->isModal());
        // The form's plan reaches the window's session.
        studio->findChild<QAbstractButton*>("structuredTrainingEnabled")->click();
        QVERIFY(studio->session().formPlan().enabled);
        // The studio is still open here, so the choice must be stored at the click and not when
        // the dialog closes.
        QCOMPARE(QSettings(f.ini(), QSettings::IniFormat).value("TrainingStudio/enabled").toBool(), true);
    }

    // The studio's patient display and attention exercises are reached from
    // its own buttons in the real window.
    void patientDisplayAndExercisesOpenFromTheStudio()
    {
        WindowFixture f;
        QVERIFY(f.clinic().ready);
        auto window = f.makeWindow();
        TrainingStudio* studio = window->TrainingStudioDialog();
        window->findChild<QAction*>("trainingStudioAction")->trigger();
        QVERIFY(studio->isVisible());

        QVERIFY(studio->findChild<QComboBox*>("patientScreenChoice"));
        auto* open = studio->findChild<QPushButton*>("openPatientDisplay");
        QVERIFY(open && open->isEnabled());
        open->click();
        // The display is looked up among the studio's children, and the count shows that one click
        // makes one display.
        const auto displays = studio->findChildren<PatientDisplay*>();
        QCOMPARE(displays.size(), 1);
        QTRY_VERIFY(displays.first()->isVisible());

        // Exercises only while a plan runs.
        auto* exercises = studio->findChild<QPushButton*>("attentionExercises");
        QVERIFY(exercises && !exercises->isEnabled());
        studio->findChild<QAbstractButton*>("structuredTrainingEnabled")->click();
        QTemporaryDir exportDir;
        // The click has switched the plan on; begin() then starts it on the studio's session
        // directly, with no recording behind it.
        studio->session().begin(exportDir.path(), 11, QDateTime::currentMSecsSinceEpoch());
        QVERIFY(studio->session().planRunning());
        QTRY_VERIFY(exercises->isEnabled());
        exercises->click();
        // The exercise window may appear only in a later turn of the event loop, so each try looks
        // it up again and tests for null first.
        QTRY_VERIFY(studio->findChild<AttentionTask*>() && studio->findChild<AttentionTask*>()->isVisible());
        // The plan ends before exportDir goes: declared last, the folder is removed first, while
        // the session still exists.
        studio->session().end();
    }

    // The breathing guide and the heart-rate target bars of the studio and of
    // the patient display show their texts in every language, right to left
    // too: empty, partly filled and full.
    void feedbackBarsShowTheirTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Hebrew") << "he";
        QTest::newRow("Arabic") << "ar";
    }
    void feedbackBarsShowTheirTexts()
    {
        QFETCH(QString, language);
        QTemporaryDir settings;
        LanguageManager languages;
        // The language is set before the window is built, so the widgets get their texts and
        // direction from the start. The manager is declared before the fixture and therefore
        // outlives the window.
        QVERIFY(languages.initialize(settings.filePath("Orvane_Mac.ini"), language));
        WindowFixture f;
        QVERIFY(f.clinic().ready);
        auto window = f.makeWindow();
        TrainingStudio* studio = window->TrainingStudioDialog();
        window->findChild<QAction*>("trainingStudioAction")->trigger();
        QVERIFY(studio->isVisible());
        QCOMPARE(studio->layoutDirection(), languages.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        studio->findChild<QPushButton*>("openPatientDisplay")->click();
        const auto displays = studio->findChildren<PatientDisplay*>();
        QCOMPARE(displays.size(), 1);
        QTRY_VERIFY(displays.first()->isVisible());

        // Order matters, because the loop picks the expected text by i % 2: bars 0 and 2 must be
        // breathing guides, bars 1 and 3 heart-rate targets. A bar that findChild() missed would
        // still count towards the four, hence the null check in the loop.
        QList<QProgressBar*> bars{studio->findChild<QProgressBar*>("trainingBreathingGuide"),
                                  studio->findChild<QProgressBar*>("trainingTargetProgress")};
        bars += displays.first()->findChildren<QProgressBar*>();
        QCOMPARE(bars.size(), 4);
        const QString english[] = {QStringLiteral("Breathing guide"), QStringLiteral("No current HR data")};
        for (int i = 0; i < bars.size(); ++i) {
            QProgressBar* bar = bars.at(i);
            QVERIFY(bar);
            QCOMPARE(bar->layoutDirection(), studio->layoutDirection());
            QCOMPARE(bar->format(), QCoreApplication::translate("TrainingStudio", qPrintable(english[i % 2])));
            // translate() gives back the source text when a translation is missing, so the line
            // above would pass without one. This line fails then, as only English may equal the
            // source text.
            QCOMPARE(bar->format() == english[i % 2], language == QLatin1String("en"));
            // A text in the colour of the fill would show at 0 and vanish at 100, so one value is
            // not enough.
            for (int value : {0, 40, 100}) {
                bar->setValue(value);
                const int shown = textPixels(bar);
                QVERIFY2(shown > 20, qPrintable(QStringLiteral("bar %1 at %2: %3 pixels").arg(i).arg(value).arg(shown)));
            }
        }
        displays.first()->close();
        // Later tests compare English status texts, so the application must not stay in the row's
        // language.
        QVERIFY(languages.initialize(settings.filePath("Orvane_Mac.ini"), "en"));
    }

    // The graph views panel offers the window's graphs and switches them.
    void graphViewsSwitchTheWindowsGraphs()
    {
        WindowFixture f;
        QVERIFY(f.clinic().ready);
        auto window = f.makeWindow();
        window->FillBlocks(false);
        GraphViewsPanel* panel = window->TrainingStudioDialog()->graphViews();

        // Idle: the eight sensor graphs.
        QList<GraphViews::Binding> bindings = window->GraphViewBindings();
        QCOMPARE(bindings.size(), 8);
        QCOMPARE(bindings.first().name, QStringLiteral("actionBVP"));
        QCOMPARE(bindings.last().name, QStringLiteral("actionCO2"));

        // Recording: the HRV plot and the seven derived traces follow.
        window->SetRecording(true);
        bindings = window->GraphViewBindings();
        // The sensor graphs keep places 0 to 7, the HRV plot takes 8 and the derived traces 9 to
        // 15: 8 + 1 + 7 = 16.
        QCOMPARE(bindings.size(), 16);
        QCOMPARE(bindings.at(8).name, QStringLiteral("actionHRV"));
        QCOMPARE(bindings.at(9).name, QStringLiteral("derivedBreathing"));
        QCOMPARE(bindings.at(15).name, QStringLiteral("derivedCoherence"));

        window->TrainingStudioDialog()->show();
        QTest::mouseClick(window->TrainingStudioDialog()->findChild<QPushButton*>("openGraphViews"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        auto* list = panel->findChild<QListWidget*>("graphViewChannels");
        QCOMPARE(list->count(), 16);
        // An action's text may hold an ampersand that marks its shortcut key; the list shows the
        // text without it.
        QCOMPARE(list->item(0)->text(), bindings.at(0).action->text().remove('&'));

        check(list, {"actionBVP", "actionHRV", "derivedHR"});
        QTest::mouseClick(panel->findChild<QPushButton*>("graphViewApply"), Qt::LeftButton);
        QCOMPARE(panel->status(), QStringLiteral("Graph view applied."));
        QCOMPARE(checkedNames(bindings), QStringList({"actionBVP", "actionHRV", "derivedHR"}));
        // Three graphs are checked but two blocks count as visible; the HRV plot is looked at by
        // itself on the next line, where a null plot passes too.
        QCOMPARE(window->parts().blocks.VisibleBlockCount(), 2);
        QVERIFY(window->HrvPlot() == nullptr || window->HrvPlot()->isVisibleTo(window.get()));

        // Saved, then a view naming a graph the window does not offer: nothing changes.
        panel->findChild<QComboBox*>("graphViewNames")->setEditText("Pulse");
        QTest::mouseClick(panel->findChild<QPushButton*>("graphViewSave"), Qt::LeftButton);
        QCOMPARE(panel->status(), QStringLiteral("Graph view saved."));
        // A view is applied whole or not at all: actionBVP is on offer, yet the one unknown name
        // turns the view down. An empty view is refused as well.
        QVERIFY(!window->ApplyGraphView({"actionBVP", "actionEDA"}));
        QVERIFY(!window->ApplyGraphView({}));
        QCOMPARE(checkedNames(bindings), QStringList({"actionBVP", "actionHRV", "derivedHR"}));
        QCOMPARE(window->parts().blocks.VisibleBlockCount(), 2);

        // After the recording the derived traces are no longer offered: the
        // saved view shows them as unavailable and cannot be applied.
        window->SetRecording(false);
        // Saved as "Pulse" and found as "pulse", so the lookup must not hang on the case of the
        // name.
        QVERIFY(panel->selectView("pulse"));
        // Eight rows are on offer and two come from the saved view alone, actionHRV and derivedHR;
        // actionBVP is already among the eight.
        QCOMPARE(list->count(), 8 + 2);
        QTest::mouseClick(panel->findChild<QPushButton*>("graphViewApply"), Qt::LeftButton);
        QCOMPARE(panel->status(), QStringLiteral("The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved."));
        // This is still the list of sixteen taken while recording, so it also shows that the
        // refused view left the checks of graphs no longer on offer.
        QCOMPARE(checkedNames(bindings), QStringList({"actionBVP", "actionHRV", "derivedHR"}));
    }
};

// The macro creates the QApplication that widgets need and runs the private slots in the order
// they are declared.
QTEST_MAIN(TstStudioDialog)
#include "tst_studiodialog.moc"
