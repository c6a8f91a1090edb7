/*
 * Tests the training studio dialog together with a StudioSession by acting on its named widgets
 * and methods and checking the settings file, the session's form plan and the written record. Each
 * test works on its own INI file, seeds it where stored values matter before the dialog is built,
 * and reads it back through a copy so that cached settings cannot hide a missing write. Answers to
 * modal dialogs are queued before the click that opens them, because the checks follow directly
 * after the click. The session's clock stands still throughout, so a plan that has begun stays in
 * its first phase until the test ends it.
 */
#include "tests/support/ManualClock.h"
#include "tests/support/WhenModal.h"
#include "training/Plan.h"
#include "training/Record.h"
#include "training/StudioSession.h"
#include "training/studio/DurationEdit.h"
#include "training/studio/GraphViewsPanel.h"
#include "training/studio/TrainingStudio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using Training::Plan;
using Training::StudioSession;

namespace {

// UTC milliseconds passed to begin() as the start of a recording; the session's own UTC time in
// Studio is fixed 100 ms after it.
constexpr qint64 startUtc = 1'700'000'000'000;

// Gives an empty array when the file cannot be opened, so two reads of an absent file compare
// equal. A test for an unchanged file therefore needs something written to it first.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stored value as the file holds it, read past the settings cache of this
// process by a fresh parse of the file's bytes.
QVariant onDisk(const QString& path, const QString& key)
{
    // QSettings objects on the same path share their contents within a process, so the copy needs
    // a path not used before; a new temporary folder for each call provides it. The value is read
    // before the folder is removed on return, and a failed copy yields an invalid QVariant.
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath("copy.ini");
    QFile::copy(path, copy);
    return QSettings(copy, QSettings::IniFormat).value(key);
}

// Text that does not parse as a JSON object comes back as an empty object, just like a missing
// key, so tests of unreadable values compare onDisk() results instead.
QJsonObject templatesOnDisk(const QString& path)
{
    return QJsonDocument::fromJson(onDisk(path, "TrainingStudio/templates").toByteArray()).object();
}

// Seeds the file, so it has to run before the Studio on the same path is built.
void writeStored(const QString& path, const QList<std::pair<QString, QVariant>>& values)
{
    QSettings settings(path, QSettings::IniFormat);
    for (const auto& [key, value] : values)
        settings.setValue(key, value);
    // Writes the values out now, because fileBytes() and onDisk() look at the file itself and not
    // at this object.
    settings.sync();
}

// Has the same members as an entry saved by the dialog; saveTemplateThroughDialog compares the two
// for equality, so the stored format and this helper have to change together.
QJsonObject templateEntry(const Plan& plan, int version = 1, bool audioCue = true)
{
    return {{"version", version}, {"plan", plan.json()}, {"audio_cue", audioCue}};
}

// A valid plan, with a start HR of 95 above the target of 75, that differs from Plan() in values
// such as the baseline, 60 s against 120 s. A field that is not carried over therefore shows up
// when whole plans are compared.
Plan otherPlan()
{
    Plan plan;
    plan.enabled = true;
    plan.baselineSeconds = 60;
    plan.trainingSeconds = 300;
    plan.recoverySeconds = 90;
    plan.recoveryHoldSeconds = 15;
    plan.breathsPerMinute = 5.5;
    plan.inhaleFraction = 0.45;
    plan.holdAfterInhaleSeconds = 1;
    plan.holdAfterExhaleSeconds = 2;
    plan.startHrBpm = 95;
    plan.targetHrBpm = 75;
    plan.instructions = QJsonObject{{"en", QJsonObject{{"training", "Breathe slowly"}}}};
    return plan;
}

// A studio dialog over a session on a manual clock and a settings file in a
// temporary folder, as the main window builds them.
struct Studio
{
    // Members are built in the order they are declared: the session takes the clock, and the
    // dialog, created in the constructor body, takes the session.
    TestSupport::ManualClock clock{5000};
    StudioSession session{clock};
    std::unique_ptr<TrainingStudio> dialog;
    QStringList warnings;

    explicit Studio(const QString& settingsPath)
    {
        // Set before the dialog is built so that warnings during its construction are collected as
        // well. The lambda holds this, so a Studio has to stay at its address.
        session.warn = [this](const QString&, const QString& text) { warnings << text; };
        // A fixed time, independent of the manual clock and of the machine's real time.
        session.utcNowMs = [] { return startUtc + 100; };
        dialog = std::make_unique<TrainingStudio>(settingsPath, session);
    }
    // Destroys the dialog while warnings still exists for session.warn to append to. Left to the
    // default order, warnings would go first because it is declared last.
    ~Studio() { dialog.reset(); }
    // Looks through all descendants of the dialog for a match in both object name and type. A miss
    // aborts the whole run with the name, so callers use the result without a null check.
    template <typename T>
    T* find(const char* name) const
    {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QDoubleSpinBox* number(const char* name) const { return find<QDoubleSpinBox>(name); }
    // Types into a spin box as a user does and finishes the edit.
    void type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        // The spin box keeps its text in a child QLineEdit. Selecting all of it makes the typed
        // text replace the old value instead of being inserted into it.
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, text);
        // Return commits the typed text, so callers can check the stored value right after type()
        // comes back.
        QTest::keyClick(box, Qt::Key_Return);
    }
};

}

// Each private slot is run by Qt Test as a test function, apart from cleanup(). A slot ending in
// _data fills the table for the slot with the same stem, which then runs once for each row.
class TestTrainingStudio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_file = 0;

    // Each call counts m_file up first, so the files end in 1, 2, 3 and so on, and rows of a
    // data-driven test get separate files too. The file does not exist until something writes to
    // it, and no settings cached for an earlier test can leak into it.
    QString freshSettings()
    {
        return m_dir.filePath(QString("Orvane_Mac_%1.ini").arg(++m_file));
    }

private slots:
    // Runs after each test function and each data row. An answer left waiting by a test that
    // stopped early would otherwise be given to a modal dialog of the next test.
    void cleanup() { TestSupport::cancelPendingModals(); }

    // A file without the studio's section gives the default plan, and opening the dialog writes
    // nothing. The first change by the user then stores the whole form.
    void defaultsWithoutSection()
    {
        const QString path = freshSettings();
        writeStored(path, {{"Setting/lang", "en"}});
        // Taken after the seeding and before the dialog exists, so the later comparison covers
        // everything that construction and reading the form might write.
        const QByteArray before = fileBytes(path);
        Studio studio(path);
        QCOMPARE(studio.dialog->windowTitle(), QStringLiteral("Training studio"));
        QVERIFY(!studio.dialog->isModal());
        const Plan plan = studio.dialog->readPlan();
        QCOMPARE(plan, Plan());
        QVERIFY(plan.valid());
        QVERIFY(!studio.find<QCheckBox>("structuredTrainingEnabled")->isChecked());
        QCOMPARE(studio.find<DurationEdit>("baselineDuration")->text(), QStringLiteral("00:02:00"));
        QCOMPARE(studio.find<DurationEdit>("trainingDuration")->text(), QStringLiteral("00:10:00"));
        QCOMPARE(studio.find<QSpinBox>("recoveryHoldSeconds")->value(), 10);
        // The control shows a percentage while the plan holds a fraction, so 0.4 appears as 40.0.
        QCOMPARE(studio.number("inhalePercent")->value(), 40.0);
        QCOMPARE(studio.number("startingHr")->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(studio.number("startingHr")->decimals(), 2);
        // The session runs the form's plan; the dialog shows its idle text.
        QCOMPARE(studio.session.formPlan(), plan);
        QCOMPARE(studio.find<QLabel>("trainingStudioState")->text(),
                 QStringLiteral("Structured training is off. Enable it before recording to use the plan, feedback and workshop."));
        QVERIFY(studio.find<QLabel>("trainingSettingsStatus")->isHidden());
        QCOMPARE(fileBytes(path), before);

        studio.find<QCheckBox>("structuredTrainingEnabled")->click();
        QCOMPARE(studio.find<QLabel>("trainingStudioState")->text(),
                 QStringLiteral("Ready. Start a session from the main toolbar to run this plan."));
        // One click on the checkbox also stores fields the user did not touch. INI files hold
        // booleans as text, so a fresh parse gives the string true, while the baseline shown as
        // 00:02:00 is stored as 120 seconds and the inhale share as 40 percent, not 0.4.
        QCOMPARE(onDisk(path, "TrainingStudio/enabled").toString(), QStringLiteral("true"));
        QCOMPARE(onDisk(path, "TrainingStudio/baseline").toInt(), 120);
        QCOMPARE(onDisk(path, "TrainingStudio/inhale").toDouble(), 40.0);
        QCOMPARE(onDisk(path, "TrainingStudio/instructions").toByteArray(), QByteArray("{}"));
        // The key seeded outside the studio's section has to survive the studio's own write.
        QCOMPARE(onDisk(path, "Setting/lang").toString(), QStringLiteral("en"));
        QVERIFY(studio.session.formPlan().enabled);
    }

    void storedValuesAreClamped_data()
    {
        // Each row names a stored key with its value, the control that shows it, and the value
        // expected both in that control and in the file after the next change.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("shown");
        QTest::newRow("rate 40") << "rate" << QVariant(40) << "breathsPerMinute" << 30.0;
        QTest::newRow("rate 45") << "rate" << QVariant(45) << "breathsPerMinute" << 30.0;
        QTest::newRow("rate 1.5") << "rate" << QVariant(1.5) << "breathsPerMinute" << 2.0;
        // Text that is not a number converts to 0, which clamping alone would turn into the lower
        // bound 2. The expected 6 shows that unreadable text takes a fallback value instead.
        QTest::newRow("rate text") << "rate" << QVariant("fast") << "breathsPerMinute" << 6.0;
        QTest::newRow("recovery hold 0") << "recoveryHold" << QVariant(0) << "recoveryHoldSeconds" << 1.0;
        QTest::newRow("recovery hold 500") << "recoveryHold" << QVariant(500) << "recoveryHoldSeconds" << 120.0;
        QTest::newRow("baseline 0") << "baseline" << QVariant(0) << "baselineDuration" << 1.0;
        // Durations are stored in seconds, and the upper bound of 28800 is eight hours.
        QTest::newRow("training 90000") << "training" << QVariant(90000) << "trainingDuration" << 28800.0;
        QTest::newRow("inhale 95") << "inhale" << QVariant(95.5) << "inhalePercent" << 90.0;
        QTest::newRow("hold -3") << "holdIn" << QVariant(-3) << "holdAfterInhale" << 0.0;
        QTest::newRow("target 300") << "targetHr" << QVariant(300) << "targetHr" << 250.0;
        // Within the range, but the control has two decimals, so 88.126 is rounded to 88.13, and
        // that rounded value is what the next change stores.
        QTest::newRow("start 88.126") << "startHr" << QVariant(88.126) << "startingHr" << 88.13;
    }
    void storedValuesAreClamped()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, control);
        QFETCH(double, shown);
        const QString path = freshSettings();
        writeStored(path, {{"TrainingStudio/" + key, stored}});
        Studio studio(path);
        // Looked up by the common base class because the rows name both whole-number and decimal
        // controls.
        auto* box = studio.dialog->findChild<QAbstractSpinBox*>(control);
        QVERIFY(box);
        // Whatever is not a QDoubleSpinBox is read as a QSpinBox. The duration rows depend on
        // DurationEdit deriving from it with a value in seconds.
        const double value = qobject_cast<QDoubleSpinBox*>(box) ? qobject_cast<QDoubleSpinBox*>(box)->value()
                                                                 : qobject_cast<QSpinBox*>(box)->value();
        QCOMPARE(value, shown);
        // The next change writes the clamped value back.
        studio.find<QCheckBox>("breathingSoundCues")->click();
        QCOMPARE(onDisk(path, "TrainingStudio/" + key).toDouble(), shown);
    }

    // Every control stores the form as the user changes it.
    void userEditsAreStored()
    {
        const QString path = freshSettings();
        Studio studio(path);
        studio.dialog->show();
        // The edits below go through focus and key events, so the window has to be on screen
        // before the first of them.
        QVERIFY(QTest::qWaitForWindowExposed(studio.dialog.get()));
        studio.type(studio.find<DurationEdit>("baselineDuration"), "00:01:30");
        QCOMPARE(onDisk(path, "TrainingStudio/baseline").toInt(), 90);
        studio.type(studio.number("breathsPerMinute"), "5.5");
        QCOMPARE(onDisk(path, "TrainingStudio/rate").toDouble(), 5.5);
        studio.type(studio.number("inhalePercent"), "45");
        QCOMPARE(onDisk(path, "TrainingStudio/inhale").toDouble(), 45.0);
        // The file holds 45 as a percentage, while the session's plan receives the fraction 0.45.
        QCOMPARE(studio.session.formPlan().inhaleFraction, 0.45);
        studio.type(studio.find<QSpinBox>("recoveryHoldSeconds"), "20");
        QCOMPARE(onDisk(path, "TrainingStudio/recoveryHold").toInt(), 20);
        // Keyboard stepping in the minutes field of a duration.
        auto* training = studio.find<DurationEdit>("trainingDuration");
        training->setFocus();
        // Clears any selection so that the cursor position set next decides which field the key
        // steps.
        training->findChild<QLineEdit*>()->deselect();
        // Position 4 in 00:10:00 lies between the two minute digits. Key_Up therefore adds one
        // minute, taking the value from 600 to 660 seconds.
        training->findChild<QLineEdit*>()->setCursorPosition(4);
        QTest::keyClick(training, Qt::Key_Up);
        QCOMPARE(training->text(), QStringLiteral("00:11:00"));
        QCOMPARE(onDisk(path, "TrainingStudio/training").toInt(), 660);
        QCOMPARE(studio.session.formPlan().trainingSeconds, 660);
    }

    void instructions()
    {
        const QString path = freshSettings();
        // The first entry is in a language missing from the chooser and the second in the one
        // selected at the start. This lets the test check that editing one language leaves the
        // others in the stored object alone.
        const QJsonObject stored{{"de", QJsonObject{{"baseline", "Ruhig sitzen"}}},
                                 {"en", QJsonObject{{"training", "Breathe with the bar"}}}};
        writeStored(path, {{"TrainingStudio/instructions", QJsonDocument(stored).toJson(QJsonDocument::Compact)}});
        Studio studio(path);
        studio.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(studio.dialog.get()));
        auto* phase = studio.find<QComboBox>("instructionPhase");
        auto* language = studio.find<QComboBox>("instructionLanguage");
        auto* editor = studio.find<QPlainTextEdit>("phaseInstructionEditor");
        QCOMPARE(language->count(), 6);
        QCOMPARE(language->currentData().toString(), QStringLiteral("en"));
        // Index 1 selects the training phase, and index 2, used further down, selects recovery.
        phase->setCurrentIndex(1);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Breathe with the bar"));

        // Hebrew turns the editor right to left, not the dialog.
        language->setCurrentIndex(language->findData("he"));
        QCOMPARE(editor->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(studio.dialog->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(editor->toPlainText(), QString());

        // Typing is stored 400 ms after the last key.
        const QByteArray before = fileBytes(path);
        editor->setFocus();
        QTest::keyClicks(editor, "Shalom");
        // Has to follow the typing directly, while the delayed store is still pending; a wait
        // placed before it would let the write happen.
        QCOMPARE(fileBytes(path), before);
        // Polls until the file changes, with up to 2000 ms to leave ample room for the 400 ms
        // delay.
        QTRY_VERIFY_WITH_TIMEOUT(fileBytes(path) != before, 2000);
        QJsonObject onFile = QJsonDocument::fromJson(onDisk(path, "TrainingStudio/instructions").toByteArray()).object();
        QCOMPARE(onFile.value("he").toObject().value("training").toString(), QStringLiteral("Shalom"));
        // A language the chooser does not offer is kept as stored.
        QCOMPARE(onFile.value("de"), stored.value("de"));
        QCOMPARE(studio.session.formPlan().instructions.value("he").toObject().value("training").toString(), QStringLiteral("Shalom"));

        // 2500 characters typed: the first 2000 are kept.
        language->setCurrentIndex(language->findData("en"));
        phase->setCurrentIndex(2);
        editor->setPlainText(QString(2500, 'x'));
        // The button stores at once, so the file can be read without waiting for the typing delay.
        QTest::mouseClick(studio.find<QPushButton>("saveInstructions"), Qt::LeftButton);
        onFile = QJsonDocument::fromJson(onDisk(path, "TrainingStudio/instructions").toByteArray()).object();
        QCOMPARE(onFile.value("en").toObject().value("recovery").toString().size(), 2000);
        // The limit cuts the stored text only; the editor still shows all 2500 characters.
        QCOMPARE(editor->toPlainText().size(), 2500);
    }

    // The user's path through the dialogs: blanks around a name are dropped,
    // a bad name or an invalid plan warns, a known name asks first.
    void saveTemplateThroughDialog()
    {
        const QString path = freshSettings();
        Studio studio(path);
        studio.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(studio.dialog.get()));
        auto* save = studio.find<QPushButton>("saveTrainingTemplate");
        // Queues one answer for the next name dialog and has to be called before the click that
        // opens it. The name is captured by value because the inner lambda runs after this one has
        // returned.
        const auto answerName = [](const QString& name) {
            TestSupport::whenModal<QInputDialog>([name](QInputDialog* input) {
                QCOMPARE(input->windowTitle(), QStringLiteral("Save template"));
                QCOMPARE(input->labelText(), QStringLiteral("Template name"));
                input->setTextValue(name);
                input->accept();
            });
        };
        QString warned;
        // Queues the acceptance of one warning box and keeps its text in warned, which the lambda
        // refers to and which therefore has to outlive the click.
        const auto expectWarning = [&warned] {
            TestSupport::whenModal<QMessageBox>([&warned](QMessageBox* box) {
                warned = box->text();
                box->accept();
            });
        };

        answerName("  Slow evening  ");
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(templatesOnDisk(path).keys(), QStringList({"Slow evening"}));
        // The form still holds the defaults here, including sound cues switched off, hence the
        // false for the helper's last argument.
        QCOMPARE(templatesOnDisk(path).value("Slow evening").toObject(), templateEntry(Plan(), 1, false));
        QCOMPARE(studio.find<QComboBox>("trainingTemplates")->currentText(), QStringLiteral("Slow evening"));

        // One character over the longest accepted name, which is 80. The name answer and the
        // warning are queued in the order in which the two dialogs appear.
        answerName(QString(81, 'n'));
        expectWarning();
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(warned, QStringLiteral("The template could not be saved. Check its name and training settings."));

        // Start HR equal to target HR is not a valid plan.
        studio.number("targetHr")->setValue(90);
        // Both refusals use the same text, so without this the previous warning would satisfy the
        // comparison below even if no new box appeared.
        warned.clear();
        answerName("Equal");
        expectWarning();
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(warned, QStringLiteral("The template could not be saved. Check its name and training settings."));
        QCOMPARE(templatesOnDisk(path).keys(), QStringList({"Slow evening"}));
        // Valid again, and different from the target of 70 already saved in Slow evening. The
        // checks below can then tell a template that was kept (70) from one that was replaced
        // (65).
        studio.number("targetHr")->setValue(65);

        // A blank answer does nothing; a known name asks, No keeps it.
        answerName("   ");
        QTest::mouseClick(save, Qt::LeftButton);
        answerName("Slow evening");
        QString asked;
        TestSupport::whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Replace existing template?"));
        QCOMPARE(templatesOnDisk(path).value("Slow evening").toObject().value("plan").toObject().value("target_hr_bpm").toDouble(), 70.0);
        answerName("Slow evening");
        TestSupport::whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(templatesOnDisk(path).value("Slow evening").toObject().value("plan").toObject().value("target_hr_bpm").toDouble(), 65.0);

        // Another letter case is another template.
        QVERIFY(studio.dialog->saveTemplate("slow evening"));
        // The keys of a QJsonObject come sorted, with the capital S before the small one, so the
        // expected order does not depend on which was saved first.
        QCOMPARE(templatesOnDisk(path).keys(), QStringList({"Slow evening", "slow evening"}));

        // Delete asks and removes the chosen one.
        auto* chooser = studio.find<QComboBox>("trainingTemplates");
        // By default findText matches the exact text including its case, so this picks the second
        // template and not Slow evening.
        chooser->setCurrentIndex(chooser->findText("slow evening"));
        TestSupport::whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked = box->windowTitle() + "|" + box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(studio.find<QPushButton>("deleteTrainingTemplate"), Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Delete template|Delete selected template?"));
        QCOMPARE(templatesOnDisk(path).keys(), QStringList({"Slow evening"}));
        QCOMPARE(chooser->count(), 1);
    }

    // At 100 templates a new name is refused, while replacing a known one still works and deleting
    // one makes room for another.
    void hundredTemplates()
    {
        const QString path = freshSettings();
        QJsonObject stored;
        // The number is padded to three digits, giving Plan 000 to Plan 099, so Plan 100 is a new
        // name.
        for (int i = 0; i < 100; ++i)
            stored.insert(QString("Plan %1").arg(i, 3, 10, QChar('0')), templateEntry(Plan()));
        writeStored(path, {{"TrainingStudio/templates", QJsonDocument(stored).toJson(QJsonDocument::Compact)}});
        Studio studio(path);
        QCOMPARE(studio.find<QComboBox>("trainingTemplates")->count(), 100);
        QVERIFY(!studio.dialog->saveTemplate("Plan 100"));
        QCOMPARE(templatesOnDisk(path).size(), 100);
        studio.number("startingHr")->setValue(100);
        // Replaces an entry while the list is full. Called directly, saveTemplate() returns its
        // result without the name and replacement questions that the button brings up.
        QVERIFY(studio.dialog->saveTemplate("Plan 042"));
        QCOMPARE(templatesOnDisk(path).size(), 100);
        QCOMPARE(templatesOnDisk(path).value("Plan 042").toObject().value("plan").toObject().value("start_hr_bpm").toDouble(), 100.0);
        QVERIFY(studio.dialog->deleteTemplate("Plan 000"));
        QVERIFY(studio.dialog->saveTemplate("Plan 100"));
        QCOMPARE(templatesOnDisk(path).size(), 100);
        // The name went with the first delete, and deleting a name that is not there reports
        // failure.
        QVERIFY(!studio.dialog->deleteTemplate("Plan 000"));
        // The length of 80 is allowed, but the list is full again. The same name is accepted below
        // once Plan 001 has been deleted.
        QVERIFY(!studio.dialog->saveTemplate(QString(80, 'n')));
        QVERIFY(studio.dialog->deleteTemplate("Plan 001"));
        QVERIFY(studio.dialog->saveTemplate(QString(80, 'n')));
        QVERIFY(!studio.dialog->saveTemplate(QString(81, 'n')));
    }

    void refusedTemplatesLeaveTheForm_data()
    {
        // The plans in these entries come from otherPlan(), so a template that got through, even
        // in part, would change the form away from the Plan() the test expects.
        QTest::addColumn<QJsonObject>("entry");
        QJsonObject missing = otherPlan().json();
        missing.remove("start_hr_bpm");
        QJsonObject invalid = otherPlan().json();
        // Copies the start HR of 95 into the target, which leaves all members present but makes
        // the plan invalid.
        invalid.insert("target_hr_bpm", invalid.value("start_hr_bpm"));
        QTest::newRow("version 2") << templateEntry(otherPlan(), 2);
        QTest::newRow("version missing") << QJsonObject{{"plan", otherPlan().json()}};
        QTest::newRow("plan member missing") << QJsonObject{{"version", 1}, {"plan", missing}};
        QTest::newRow("invalid plan") << QJsonObject{{"version", 1}, {"plan", invalid}};
        QTest::newRow("plan not object") << QJsonObject{{"version", 1}, {"plan", "x"}};
    }
    void refusedTemplatesLeaveTheForm()
    {
        QFETCH(QJsonObject, entry);
        const QString path = freshSettings();
        writeStored(path, {{"TrainingStudio/templates", QJsonDocument(QJsonObject{{"T", entry}}).toJson(QJsonDocument::Compact)}});
        Studio studio(path);
        const QByteArray before = fileBytes(path);
        auto* chooser = studio.find<QComboBox>("trainingTemplates");
        // The entry is listed although it cannot be used; it is turned down when it is loaded, not
        // when the list is filled.
        QCOMPARE(chooser->count(), 1);
        QVERIFY(!studio.dialog->loadTemplate("T"));
        studio.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(studio.dialog.get()));
        // Choosing it in the list as the user does changes nothing either.
        chooser->setFocus();
        QTest::keyClick(chooser, Qt::Key_Space);
        // Space opens the list as a popup, which then takes the keys. If no popup is active,
        // Return goes to the combo box itself.
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : chooser, Qt::Key_Return);
        QCOMPARE(studio.dialog->readPlan(), Plan());
        QCOMPARE(fileBytes(path), before);
    }

    // Saved, the program restarted (a new studio on the same file), loaded.
    void templateSurvivesRestart()
    {
        const QString path = freshSettings();
        {
            // The inner scope destroys the first dialog and session before the second pair is
            // built, as an end of the program would.
            Studio studio(path);
            studio.dialog->applyPlan(otherPlan(), true);
            QVERIFY(studio.dialog->saveTemplate("Evening"));
            // Puts the defaults back into the stored form. The second studio then opens with
            // Plan(), and otherPlan() can only come from the template.
            studio.dialog->applyPlan(Plan(), false);
        }
        Studio studio(path);
        QCOMPARE(studio.dialog->readPlan(), Plan());
        studio.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(studio.dialog.get()));
        auto* chooser = studio.find<QComboBox>("trainingTemplates");
        QCOMPARE(chooser->itemText(0), QStringLiteral("Evening"));
        // Emitted by hand because QComboBox sends activated only when the user makes a choice, not
        // when the index is set from code.
        emit chooser->activated(0);
        QCOMPARE(studio.dialog->readPlan(), otherPlan());
        QVERIFY(studio.find<QCheckBox>("breathingSoundCues")->isChecked());
        QCOMPARE(studio.session.formPlan(), otherPlan());
        QVERIFY(studio.session.audioCues());
        QCOMPARE(onDisk(path, "TrainingStudio/rate").toDouble(), 5.5);
        QCOMPARE(onDisk(path, "TrainingStudio/audioCue").toString(), QStringLiteral("true"));

        // The next recording runs the loaded plan and keeps it in its record.
        QTemporaryDir exportDir;
        // The number 9 identifies the recording; recordFileName(9) gives the name of the record
        // file read back below.
        studio.session.begin(exportDir.path(), 9, startUtc);
        QVERIFY(studio.session.planRunning());
        studio.session.end();
        // The record has to be on disk before it is read, so this comes between end() and
        // fileBytes().
        studio.session.waitForWrite();
        const QJsonObject record = QJsonDocument::fromJson(fileBytes(exportDir.filePath(Training::recordFileName(9)))).object();
        QCOMPARE(record.value("plan").toObject(), otherPlan().json());
        QCOMPARE(record.value("audio_cues").toBool(), true);
        // The clock has not moved since begin(), so the plan was ended before it could run
        // through, and the record says stopped.
        QCOMPARE(record.value("status").toString(), QStringLiteral("stopped"));
    }

    // While a plan runs the form is locked, loading and saving templates are
    // refused and edits reach the form but not the file; the next change
    // after the end stores them.
    void runningPlanBlocksSaving()
    {
        const QString path = freshSettings();
        QTemporaryDir exportDir;
        Studio studio(path);
        studio.dialog->applyPlan(otherPlan(), false);
        QVERIFY(studio.dialog->saveTemplate("Evening"));
        studio.session.begin(exportDir.path(), 7, startUtc);
        QVERIFY(studio.session.planRunning());
        // The record file already exists when begin() returns, not only after the end of the run.
        QVERIFY(QFile::exists(exportDir.filePath(Training::recordFileName(7))));
        QVERIFY(!studio.find<DurationEdit>("baselineDuration")->isEnabled());
        QVERIFY(!studio.find<QComboBox>("trainingTemplates")->isEnabled());
        QVERIFY(studio.find<QLineEdit>("trainingEventText")->isEnabled());
        const QByteArray before = fileBytes(path);
        // Setting values from code works on disabled widgets too, which is how this edit gets into
        // the locked form.
        studio.number("startingHr")->setValue(120);
        studio.find<QPlainTextEdit>("phaseInstructionEditor")->setPlainText("During the run");
        QVERIFY(!studio.dialog->saveTemplate("Other"));
        QVERIFY(!studio.dialog->loadTemplate("Evening"));
        QVERIFY(!studio.dialog->deleteTemplate("Evening"));
        // Longer than the 400 ms typing delay, so a delayed store of the instruction text would
        // have happened before the file is compared.
        QTest::qWait(500);
        QCOMPARE(fileBytes(path), before);
        // The session keeps running the plan it began with, whatever the form now holds.
        QCOMPARE(studio.session.plan(), otherPlan());

        // Notes go to the run's event list through the dialog.
        studio.find<QLineEdit>("trainingEventText")->setText("  Coughed  ");
        QTest::keyClick(studio.find<QLineEdit>("trainingEventText"), Qt::Key_Return);
        QCOMPARE(studio.find<QLineEdit>("trainingEventText")->text(), QString());
        auto* events = studio.find<QListWidget>("trainingEvents");
        // The blanks around the note are dropped, and its time is 00:00:00 because the manual
        // clock has not advanced since the start.
        QCOMPARE(events->item(events->count() - 1)->text(), QStringLiteral("00:00:00  Coughed"));

        studio.session.end();
        QVERIFY(studio.find<DurationEdit>("baselineDuration")->isEnabled());
        QCOMPARE(fileBytes(path), before);
        studio.number("targetHr")->setValue(66);
        // Only the target was changed after the run, yet the start HR of 120 entered during it is
        // stored too, because a change writes the whole form.
        QCOMPARE(onDisk(path, "TrainingStudio/startHr").toDouble(), 120.0);
        QCOMPARE(onDisk(path, "TrainingStudio/targetHr").toDouble(), 66.0);
    }

    // In review the form shows the reviewed plan; nothing is stored, and
    // leaving review brings the operator's plan back.
    void reviewShowsPlanWithoutStoring()
    {
        const QString path = freshSettings();
        QTemporaryDir exportDir;
        Studio studio(path);
        studio.dialog->applyPlan(otherPlan(), false);
        studio.session.begin(exportDir.path(), 3, startUtc);
        studio.session.end();
        // Makes the operator's plan differ from the recorded one, so the checks show which of the
        // two the form holds during and after review.
        studio.dialog->applyPlan(Plan(), false);
        const QByteArray before = fileBytes(path);
        studio.session.loadReview(exportDir.path(), 3);
        QCOMPARE(studio.dialog->readPlan(), otherPlan());
        QVERIFY(!studio.dialog->loadTemplate("any"));
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(studio.find<QTabWidget>("trainingStudioTabs")->currentIndex(), 1);
        QVERIFY(studio.find<QListWidget>("trainingEvents")->count() >= 1);
        // Leaves review; the form has to return to Plan() without writing to the file.
        studio.session.setMode(false, false);
        QCOMPARE(studio.dialog->readPlan(), Plan());
        QCOMPARE(fileBytes(path), before);
    }

    // Stored values that cannot be read are kept as they are; the dialog says so.
    void unreadableStoredValuesAreKept()
    {
        const QString path = freshSettings();
        // The first value is not valid JSON. The second is valid, but an array where an object is
        // expected, and it counts as unreadable as well.
        writeStored(path, {{"TrainingStudio/templates", QByteArray("{broken")},
                           {"TrainingStudio/instructions", QByteArray("[1,2]")}});
        // Read through onDisk() like the values compared at the end, so both sides have the type
        // that an INI parse gives.
        const QVariant templatesBefore = onDisk(path, "TrainingStudio/templates");
        const QVariant instructionsBefore = onDisk(path, "TrainingStudio/instructions");
        Studio studio(path);
        QCOMPARE(studio.find<QComboBox>("trainingTemplates")->count(), 0);
        QVERIFY(studio.dialog->editedInstructions().isEmpty());
        auto* status = studio.find<QLabel>("trainingSettingsStatus");
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), QStringLiteral("Saved templates cannot be read. Existing settings were preserved.\n"
                                                "Saved instructions cannot be read. Existing settings were preserved."));
        QVERIFY(!studio.dialog->saveTemplate("New"));
        QVERIFY(!studio.dialog->deleteTemplate("New"));
        studio.number("startingHr")->setValue(99);
        studio.find<QPlainTextEdit>("phaseInstructionEditor")->setPlainText("typed");
        QTest::mouseClick(studio.find<QPushButton>("saveInstructions"), Qt::LeftButton);
        // Only the two unreadable keys are held back; the other fields are still stored as they
        // change.
        QCOMPARE(onDisk(path, "TrainingStudio/startHr").toDouble(), 99.0);
        QCOMPARE(onDisk(path, "TrainingStudio/templates"), templatesBefore);
        QCOMPARE(onDisk(path, "TrainingStudio/instructions"), instructionsBefore);
    }

    // Stored objects are read with the training record's bounds: larger than
    // the limit, a key twice or nested too deep is unreadable and kept.
    void storedObjectsAreBounded_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // Starts from an entry in the normal format, so the first two rows fail only because of
        // what is added to it.
        const QByteArray entry = QJsonDocument(QJsonObject{{"T", templateEntry(Plan(), 1, false)}}).toJson(QJsonDocument::Compact);
        QByteArray large = entry;
        // Removes the closing brace so that another member can be appended before the object is
        // closed again. The padding alone is as long as the limit, and the rest of the text takes
        // the total over it.
        large.chop(1);
        large += ",\"pad\":\"" + QByteArray(TrainingStudio::maxStoredObjectBytes, 'a') + "\"}";
        QTest::newRow("over the size bound") << large;
        QByteArray twice = entry;
        twice.chop(1);
        // Gives {"T":{...},"T":{}}, where each member could be read by itself but the name occurs
        // twice.
        twice += ",\"T\":{}}";
        QTest::newRow("a key twice") << twice;
        // The arrays alone reach maxStoredObjectDepth, and the object around them adds one more
        // level. The brackets are balanced, so depth is the only thing wrong.
        QTest::newRow("nested too deep")
            << QByteArray("{\"T\":") + QByteArray(TrainingStudio::maxStoredObjectDepth, '[') + QByteArray(TrainingStudio::maxStoredObjectDepth, ']') + "}";
    }

    void storedObjectsAreBounded()
    {
        QFETCH(QByteArray, stored);
        const QString path = freshSettings();
        writeStored(path, {{"TrainingStudio/templates", stored}});
        const QVariant before = onDisk(path, "TrainingStudio/templates");
        Studio studio(path);
        QCOMPARE(studio.find<QComboBox>("trainingTemplates")->count(), 0);
        QCOMPARE(studio.find<QLabel>("trainingSettingsStatus")->text(),
                 QStringLiteral("Saved templates cannot be read. Existing settings were preserved."));
        // All templates are stored under one key, so saving a single one would overwrite the text
        // that could not be read.
        QVERIFY(!studio.dialog->saveTemplate("New"));
        QCOMPARE(onDisk(path, "TrainingStudio/templates"), before);
    }

    // A settings file that cannot be written: the dialog says so, the template
    // operations fail, and the file keeps what it held.
    void unwritableSettingsSaySo()
    {
        const QString path = freshSettings();
        Studio studio(path);
        // Creates the file with one template, which has to survive the failed writes below.
        QVERIFY(studio.dialog->saveTemplate("Kept"));
        const QByteArray before = fileBytes(path);
        auto* status = studio.find<QLabel>("trainingSettingsStatus");
        QVERIFY(status->isHidden());

        struct rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write returns an error that the dialog can report.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = old;
        // Only the soft limit is lowered, to 10 bytes, so the process may raise it again
        // afterwards. It applies to files written by the whole process, not just to the settings.
        tight.rlim_cur = 10;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        studio.number("startingHr")->setValue(111);
        const bool saved = studio.dialog->saveTemplate("Lost");
        const bool deleted = studio.dialog->deleteTemplate("Kept");
        // Results are kept in variables and checked only after the limit is restored. A failing
        // check returns from the test at once and would leave the limit in force for everything
        // that follows.
        const QString shown = status->text();
        const bool visible = !status->isHidden();
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);

        QVERIFY(!saved);
        QVERIFY(!deleted);
        QVERIFY(visible);
        QCOMPARE(shown, QStringLiteral("The training settings could not be saved. Check that the settings folder is writable."));
        QCOMPARE(fileBytes(path), before);
        // Nothing left pending in this process reaches the file later.
        QSettings(path, QSettings::IniFormat).sync();
        QCOMPARE(templatesOnDisk(path).keys(), QStringList({"Kept"}));
        // The next write that succeeds clears the message.
        studio.number("startingHr")->setValue(112);
        QVERIFY(status->isHidden());
        QCOMPARE(onDisk(path, "TrainingStudio/startHr").toDouble(), 112.0);
        QCOMPARE(templatesOnDisk(path).keys(), QStringList({"Kept"}));
    }

    void stateAndHooks()
    {
        const QString path = freshSettings();
        QTemporaryDir exportDir;
        Studio studio(path);
        auto* attention = studio.find<QPushButton>("attentionExercises");
        auto* patient = studio.find<QPushButton>("openPatientDisplay");
        // Without a callback the button has nothing to open, so it stays disabled until one is set
        // and updateHooks() has been called.
        QVERIFY(!patient->isEnabled());
        int opened = 0;
        int started = 0;
        studio.dialog->openPatientDisplay = [&] { ++opened; };
        studio.dialog->startAttentionTask = [&] { ++started; };
        studio.dialog->updateHooks();
        QVERIFY(patient->isEnabled());
        // A callback alone is not enough for this button; it is enabled only while a plan is
        // running.
        QVERIFY(!attention->isEnabled());
        patient->click();
        QCOMPARE(opened, 1);
        // This plan has enabled set, while the default form has structured training switched off,
        // so it has to be applied before begin() for a plan to run.
        studio.dialog->applyPlan(otherPlan(), false);
        studio.session.begin(exportDir.path(), 4, startUtc);
        QVERIFY(attention->isEnabled());
        attention->click();
        QCOMPARE(started, 1);
        // The clock has not moved since begin(), so the label shows the first phase.
        QCOMPARE(studio.find<QLabel>("trainingStudioState")->text(), QStringLiteral("Baseline"));
        studio.session.end();
        QVERIFY(!attention->isEnabled());

        // The graph views button shows the panel.
        studio.dialog->show();
        QTest::mouseClick(studio.find<QPushButton>("openGraphViews"), Qt::LeftButton);
        QVERIFY(studio.dialog->graphViews()->isVisible());
    }
};

// Supplies main() with the QApplication that the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestTrainingStudio)
#include "tst_trainingstudio.moc"
