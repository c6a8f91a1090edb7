/*
 * Builds the dialog in which a training plan is edited, kept in an INI file and handed to a
 * session, and shows that session's state. An edit runs through formChanged to saveSettings and
 * then, as a plan from readPlan, to the session. In return the session calls hooks set in the
 * constructor: applyPlan fills the form and showView copies the view into labels, bars and tabs.
 * Templates are plans in one JSON object, read anew for each use. While busy() holds, settings and
 * templates are neither written nor loaded.
 */
#include "training/studio/TrainingStudio.h"

#include "common/StrictJson.h"
#include "training/StudioSession.h"
#include "training/studio/DurationEdit.h"
#include "training/studio/GraphViewsPanel.h"
#include "training/studio/ProgressTextStyle.h"
#include "ui/LanguageManager.h"
#include "ui/OnlineHelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// These are the names in the settings file; after a rename, a value stored under the old name is
// no longer found and the default is used.
const char* const keyEnabled = "TrainingStudio/enabled";
const char* const keyBaseline = "TrainingStudio/baseline";
const char* const keyTraining = "TrainingStudio/training";
const char* const keyRecovery = "TrainingStudio/recovery";
const char* const keyRate = "TrainingStudio/rate";
const char* const keyInhale = "TrainingStudio/inhale";
const char* const keyHoldIn = "TrainingStudio/holdIn";
const char* const keyHoldOut = "TrainingStudio/holdOut";
const char* const keyAudioCue = "TrainingStudio/audioCue";
const char* const keyStartHr = "TrainingStudio/startHr";
const char* const keyTargetHr = "TrainingStudio/targetHr";
const char* const keyRecoveryHold = "TrainingStudio/recoveryHold";
const char* const keyInstructions = "TrainingStudio/instructions";
const char* const keyTemplates = "TrainingStudio/templates";

// A stored number that is missing or not a number gives the default; the
// control then clamps it to its range.
double storedNumber(const QSettings& settings, const char* key, double fallback)
{
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : fallback;
}

int storedInteger(const QSettings& settings, const char* key, int fallback)
{
    // The clamp comes before the rounding so that the result fits an int: a stored 5000000000
    // gives 1000000000, and 12.6 gives 13. The spin box then narrows it to its own range.
    return static_cast<int>(std::lround(std::clamp(storedNumber(settings, key, fallback), -1e9, 1e9)));
}

// Absent reads as an empty object; the flag says whether what is stored can
// be read (absent or a JSON object).
QJsonObject storedObject(const QSettings& settings, const char* key, bool* readable)
{
    const QVariant value = settings.value(QLatin1String(key));
    bool ok = true;
    QJsonObject object;
    // An INI value with unquoted commas reads back as a list: not ours to parse.
    if (value.isValid() && (value.typeId() == QMetaType::QStringList || !value.toByteArray().isEmpty())) {
        // A list becomes empty text, which the next test refuses, so it is reported as unreadable.
        // A stored empty string never gets here and counts as absent.
        const QByteArray text = value.typeId() == QMetaType::QStringList ? QByteArray() : value.toByteArray();
        QJsonObject parsed;
        // The size is tested before parsing, so an oversized value costs no parse; the depth limit
        // bounds the nesting.
        ok = !text.isEmpty() && text.size() <= TrainingStudio::maxStoredObjectBytes
            && StrictJson::parseObject(text, parsed, TrainingStudio::maxStoredObjectDepth);
        // Only a complete parse is handed out; after a failure the caller gets an empty object and
        // the flag tells it apart from absent data.
        if (ok)
            object = parsed;
    }
    if (readable)
        *readable = ok;
    return object;
}

QDoubleSpinBox* numberEditor(double minimum, double maximum, const char* name)
{
    auto* editor = new QDoubleSpinBox;
    // Two decimals is also the precision a plan keeps in the form: a value of 6.126 is held, and
    // read back, as 6.13.
    editor->setDecimals(2);
    editor->setSingleStep(1);
    editor->setRange(minimum, maximum);
    // Numbers keep their left-to-right layout when the dialog itself is mirrored for a
    // right-to-left language.
    editor->setLayoutDirection(Qt::LeftToRight);
    editor->setObjectName(QString::fromLatin1(name));
    return editor;
}

QPushButton* button(const QString& text, const char* name)
{
    auto* created = new QPushButton(text);
    created->setObjectName(QString::fromLatin1(name));
    // Return in a field of the form finishes that field; it must not press
    // a button of the dialog (save a template, add an event).
    created->setAutoDefault(false);
    return created;
}

QLabel* note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}

// The steps depend on each other: the controls are built, then filled from the settings, then
// connected, and only then does the session get its hooks and the first plan.
TrainingStudio::TrainingStudio(const QString& settingsPath, Training::StudioSession& session, QWidget* parent)
    : QDialog(parent)
    , m_settingsPath(settingsPath)
    , m_session(&session)
{
    setWindowTitle(tr("Training studio"));
    resize(820, 700);
    setModal(false);
    if (LanguageManager::instance() && LanguageManager::instance()->isRightToLeft())
        setLayoutDirection(Qt::RightToLeft);

    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("trainingStudioTabs"));
    layout->addWidget(m_tabs);

    auto* planScroll = new QScrollArea;
    planScroll->setWidgetResizable(true);
    auto* planPage = new QWidget;
    // The build functions only create controls with their ranges and names; the values come later
    // from readSettings.
    buildPlanTab(planPage);
    planScroll->setWidget(planPage);
    m_planTab = planScroll;
    m_tabs->addTab(planScroll, tr("Training plan"));

    m_toolsTab = new QWidget;
    buildToolsTab(m_toolsTab);
    m_tabs->addTab(m_toolsTab, tr("Session tools"));

    auto* patientTab = new QWidget;
    auto* patientLayout = new QVBoxLayout(patientTab);
    m_patientForm = new QFormLayout;
    auto* chooserHolder = new QWidget;
    auto* chooserLayout = new QHBoxLayout(chooserHolder);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    m_patientForm->addRow(tr("Patient screen"), chooserHolder);
    patientLayout->addLayout(m_patientForm);
    m_openPatientDisplay = button(tr("Open patient display"), "openPatientDisplay");
    patientLayout->addWidget(m_openPatientDisplay);
    patientLayout->addStretch(1);
    m_tabs->addTab(patientTab, tr("Patient display"));

    m_workshopArea = new QScrollArea;
    m_workshopArea->setWidgetResizable(true);
    m_workshopArea->setWidget(new QWidget);
    m_workshopTab = m_workshopArea;
    m_tabs->addTab(m_workshopArea, QCoreApplication::translate("WorkshopPanel", "Workshop"));

    // A child of this dialog, so it is destroyed with it; the button on the tools tab only shows
    // it.
    m_graphViews = new GraphViewsPanel(m_settingsPath, this);

    m_state = new QLabel(tr("Idle"), this);
    m_state->setObjectName(QStringLiteral("trainingStudioState"));
    m_state->setWordWrap(true);
    // Plain text, so that characters such as < in the session's text are shown as they are and not
    // read as markup.
    m_state->setTextFormat(Qt::PlainText);
    // Inserted at index 0 to stand above the tabs, which were added to the layout earlier.
    layout->insertWidget(0, m_state);

    m_settingsStatus = new QLabel(this);
    m_settingsStatus->setObjectName(QStringLiteral("trainingSettingsStatus"));
    m_settingsStatus->setWordWrap(true);
    m_settingsStatus->setTextFormat(Qt::PlainText);
    m_settingsStatus->setStyleSheet(QStringLiteral("QLabel { color: #a40000; }"));
    m_settingsStatus->hide();
    layout->addWidget(m_settingsStatus);

    auto* help = button(QCoreApplication::translate("OnlineHelp", "Online help"), "trainingCenterGuide");
    auto* helpRow = new QHBoxLayout;
    helpRow->addWidget(help);
    helpRow->addStretch(1);
    layout->addLayout(helpRow);
    connect(help, &QPushButton::clicked, this, [this] { OnlineHelp::open(this, QStringLiteral("training-center")); });

    // Must come before wire: once connected, the first setValue would run formChanged and save a
    // form that still holds unread fields at their initial values.
    readSettings();
    // showView enables or disables these together by the view's formEnabled; a new control that
    // edits the plan belongs in this list.
    m_planControls = {m_enabled, m_baseline, m_training, m_recovery, m_rate, m_inhale, m_holdIn, m_holdOut,
                      m_audioCue, m_recoveryHold, m_startHr, m_targetHr, m_templates, m_saveTemplate,
                      m_deleteTemplate, m_phase, m_language, m_instructionEditor, m_saveInstructions};
    wire();
    showInstruction();
    reloadTemplates();
    showSettingsProblem();

    // The warn hook is not dropped by the destructor, so it may be called after this dialog is
    // gone. The guarded pointer is then null and the message box opens without a parent. The hooks
    // that capture this directly are the ones the destructor clears.
    QPointer<TrainingStudio> self(this);
    m_session->applyPlan = [this](const Training::Plan& plan, bool audioCues) { applyPlan(plan, audioCues); };
    m_session->saveSettings = [this] { saveSettings(); };
    m_session->changed = [this] { showView(); };
    // A handler that is already set is kept, here and for beep.
    if (!m_session->warn) {
        m_session->warn = [self](const QString& title, const QString& text) {
            QMessageBox::warning(self.data(), title, text);
        };
    }
    if (!m_session->beep)
        m_session->beep = [] { QApplication::beep(); };
    // Gives the session the plan just loaded, since no control signalled while the settings were
    // read.
    m_session->setFormPlan(readPlan(), audioCue());
    // The session is refreshed only when no plan is running; showView below fills the dialog in
    // either case.
    if (!m_session->planRunning())
        m_session->refresh();
    showView();
}

// The session may be gone already (both belong to the main window); the hooks
// into this dialog are dropped when it is not.
TrainingStudio::~TrainingStudio()
{
    if (m_session) {
        m_session->applyPlan = nullptr;
        m_session->saveSettings = nullptr;
        m_session->changed = nullptr;
    }
}

void TrainingStudio::buildPlanTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    m_enabled = new QCheckBox(tr("Use structured training"));
    m_enabled->setObjectName(QStringLiteral("structuredTrainingEnabled"));
    layout->addWidget(m_enabled);

    auto* templateRow = new QHBoxLayout;
    m_templates = new QComboBox;
    m_templates->setObjectName(QStringLiteral("trainingTemplates"));
    m_templates->setEditable(false);
    // The width follows the minimum length of 20 characters and not the longest template name, so
    // a long name cannot stretch the page.
    m_templates->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_templates->setMinimumContentsLength(20);
    m_saveTemplate = button(tr("Save template"), "saveTrainingTemplate");
    m_deleteTemplate = button(tr("Delete template"), "deleteTrainingTemplate");
    templateRow->addWidget(m_templates, 1);
    templateRow->addWidget(m_saveTemplate);
    templateRow->addWidget(m_deleteTemplate);
    layout->addLayout(templateRow);

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_baseline = new DurationEdit;
    m_baseline->setObjectName(QStringLiteral("baselineDuration"));
    m_training = new DurationEdit;
    m_training->setObjectName(QStringLiteral("trainingDuration"));
    m_recovery = new DurationEdit;
    m_recovery->setObjectName(QStringLiteral("recoveryDuration"));
    m_rate = numberEditor(2, 30, "breathsPerMinute");
    // In percent here but a fraction in the plan; readPlan and applyPlan convert between the two.
    m_inhale = numberEditor(10, 90, "inhalePercent");
    m_holdIn = numberEditor(0, 20, "holdAfterInhale");
    m_holdOut = numberEditor(0, 20, "holdAfterExhale");
    m_audioCue = new QCheckBox(tr("Breathing sound cues"));
    m_audioCue->setObjectName(QStringLiteral("breathingSoundCues"));
    m_startHr = numberEditor(20, 250, "startingHr");
    m_targetHr = numberEditor(20, 250, "targetHr");
    m_recoveryHold = new QSpinBox;
    m_recoveryHold->setObjectName(QStringLiteral("recoveryHoldSeconds"));
    m_recoveryHold->setRange(1, 120);
    // Kept left to right like the editors made by numberEditor, which this integer field does not
    // use.
    m_recoveryHold->setLayoutDirection(Qt::LeftToRight);
    form->addRow(tr("Baseline (HH:MM:SS)"), m_baseline);
    form->addRow(tr("Training (HH:MM:SS)"), m_training);
    form->addRow(tr("Recovery (HH:MM:SS)"), m_recovery);
    form->addRow(tr("Breaths per minute"), m_rate);
    form->addRow(tr("Inhale (% excluding holds)"), m_inhale);
    form->addRow(tr("Hold after inhale (seconds)"), m_holdIn);
    form->addRow(tr("Hold after exhale (seconds)"), m_holdOut);
    form->addRow(m_audioCue);
    form->addRow(tr("Starting HR (bpm)"), m_startHr);
    form->addRow(tr("Target HR (bpm)"), m_targetHr);
    form->addRow(note(tr("Recovery target hold (seconds)")), m_recoveryHold);
    layout->addLayout(form);

    layout->addWidget(note(tr("The plan ends recording automatically. The session timer may stop it earlier. Pause does not extend either deadline.")));
    m_quality = note(tr("Waiting for HR data"));
    m_quality->setObjectName(QStringLiteral("trainingQualityLabel"));
    m_quality->setTextFormat(Qt::PlainText);
    layout->addWidget(m_quality);
    m_breathing = new QProgressBar;
    m_breathing->setObjectName(QStringLiteral("trainingBreathingGuide"));
    m_breathing->setRange(0, 100);
    m_breathing->setValue(0);
    m_target = new QProgressBar;
    m_target->setObjectName(QStringLiteral("trainingTargetProgress"));
    m_target->setRange(0, 100);
    m_target->setValue(0);
    ProgressTextStyle::apply(m_breathing);
    ProgressTextStyle::apply(m_target);
    layout->addWidget(m_breathing);
    layout->addWidget(m_target);
    layout->addWidget(note(tr("HR target feedback is task progress, not a clinical score. The breathing guide does not measure breathing.")));

    auto* chooserRow = new QHBoxLayout;
    m_phase = new QComboBox;
    m_phase->setObjectName(QStringLiteral("instructionPhase"));
    // The item data is the key in the instructions object. Labels are translated, so stored
    // instructions must be looked up by the data and not by the visible text.
    m_phase->addItem(tr("Baseline"), QStringLiteral("baseline"));
    m_phase->addItem(tr("Training"), QStringLiteral("training"));
    m_phase->addItem(tr("Recovery"), QStringLiteral("recovery"));
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("instructionLanguage"));
    for (const QString& code : LanguageManager::supportedLanguages())
        m_language->addItem(LanguageManager::nativeName(code), code);
    const QString current = LanguageManager::instance() ? LanguageManager::instance()->currentLanguage() : QString();
    // findData gives -1 for a language that is not in the list or when there is no language
    // manager; the first language is chosen then.
    m_language->setCurrentIndex(std::max(0, m_language->findData(current)));
    chooserRow->addWidget(m_phase);
    chooserRow->addWidget(m_language);
    layout->addLayout(chooserRow);

    m_instructionEditor = new QPlainTextEdit;
    m_instructionEditor->setObjectName(QStringLiteral("phaseInstructionEditor"));
    m_instructionEditor->setPlaceholderText(tr("Instructions for this phase and language"));
    m_instructionEditor->setMaximumHeight(110);
    layout->addWidget(m_instructionEditor);
    m_saveInstructions = button(tr("Save instructions"), "saveInstructions");
    layout->addWidget(m_saveInstructions);
    layout->addStretch(1);
}

void TrainingStudio::buildToolsTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    m_openGraphViews = button(tr("Graph views"), "openGraphViews");
    layout->addWidget(m_openGraphViews);
    auto* eventRow = new QHBoxLayout;
    m_eventText = new QLineEdit;
    m_eventText->setObjectName(QStringLiteral("trainingEventText"));
    // The editor itself stops at 500 characters; addEvent passes on what it holds.
    m_eventText->setMaxLength(500);
    m_addEvent = button(tr("Add event"), "addTrainingEvent");
    eventRow->addWidget(m_eventText, 1);
    eventRow->addWidget(m_addEvent);
    layout->addLayout(eventRow);
    m_events = new QListWidget;
    m_events->setObjectName(QStringLiteral("trainingEvents"));
    m_events->setMinimumHeight(130);
    // One line each: the list need not measure every item of a long record.
    m_events->setUniformItemSizes(true);
    layout->addWidget(m_events, 1);
    m_exportReport = button(tr("Export plan report (PDF)"), "exportPlanReport");
    m_attention = button(tr("Attention exercises"), "attentionExercises");
    m_exportBeats = button(tr("Export beat data (CSV)"), "exportBeatData");
    layout->addWidget(m_exportReport);
    layout->addWidget(m_attention);
    layout->addWidget(m_exportBeats);
}

// Fills the form from the file, with a default for each missing value. An empty file gives 120 +
// 600 + 120 = 840 seconds of plan, switched off.
void TrainingStudio::readSettings()
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    m_enabled->setChecked(settings.value(QLatin1String(keyEnabled), false).toBool());
    m_baseline->setValue(storedInteger(settings, keyBaseline, 120));
    m_training->setValue(storedInteger(settings, keyTraining, 600));
    m_recovery->setValue(storedInteger(settings, keyRecovery, 120));
    // With the default rate and no holds, a breath lasts 60 / 6 = 10 seconds, of which 40 percent,
    // 4 seconds, is the inhale.
    m_rate->setValue(storedNumber(settings, keyRate, 6));
    m_inhale->setValue(storedNumber(settings, keyInhale, 40));
    m_holdIn->setValue(storedNumber(settings, keyHoldIn, 0));
    m_holdOut->setValue(storedNumber(settings, keyHoldOut, 0));
    m_audioCue->setChecked(settings.value(QLatin1String(keyAudioCue), false).toBool());
    m_startHr->setValue(storedNumber(settings, keyStartHr, 90));
    m_targetHr->setValue(storedNumber(settings, keyTargetHr, 70));
    m_recoveryHold->setValue(storedInteger(settings, keyRecoveryHold, 10));
    // The flag keeps this result for the life of the dialog; saveSettings relies on it to leave an
    // unreadable value alone.
    m_instructions = storedObject(settings, keyInstructions, &m_instructionsReadable);
}

void TrainingStudio::wire()
{
    // The casts give the list a single element type, which a braced list in a range loop needs;
    // DurationEdit and QSpinBox pointers could not be mixed.
    for (QSpinBox* box : {static_cast<QSpinBox*>(m_baseline), static_cast<QSpinBox*>(m_training),
                          static_cast<QSpinBox*>(m_recovery), m_recoveryHold})
        connect(box, &QSpinBox::valueChanged, this, &TrainingStudio::formChanged);
    for (QDoubleSpinBox* box : {m_rate, m_inhale, m_holdIn, m_holdOut, m_startHr, m_targetHr})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TrainingStudio::formChanged);
    // The new plan is handed over before the refresh, so the session refreshes with the changed
    // switch.
    connect(m_enabled, &QCheckBox::toggled, this, [this] {
        formChanged();
        if (m_session)
            m_session->refresh();
    });
    connect(m_audioCue, &QCheckBox::toggled, this, &TrainingStudio::formChanged);
    connect(m_phase, &QComboBox::currentIndexChanged, this, &TrainingStudio::showInstruction);
    connect(m_language, &QComboBox::currentIndexChanged, this, &TrainingStudio::showInstruction);
    // Each keystroke restarts the 400 ms wait, so a burst of typing is written once: keys at 0,
    // 300 and 600 ms cause one save at 1000 ms. The text itself is taken over at once, only the
    // file waits.
    m_instructionSaveTimer.setSingleShot(true);
    m_instructionSaveTimer.setInterval(400);
    connect(&m_instructionSaveTimer, &QTimer::timeout, this, &TrainingStudio::saveSettings);
    connect(m_instructionEditor, &QPlainTextEdit::textChanged, this, [this] {
        // While a plan runs or a recording is reviewed, a change of the editor's text must not
        // become part of the instructions.
        if (busy())
            return;
        storeInstructionText();
        m_instructionSaveTimer.start();
    });
    connect(m_saveInstructions, &QPushButton::clicked, this, [this] {
        storeInstructionText();
        saveSettings();
    });
    // activated is raised by a user's choice only. currentIndexChanged would also fire when
    // reloadTemplates rebuilds the list, and would load a template over the form.
    connect(m_templates, &QComboBox::activated, this, [this] { loadTemplate(m_templates->currentText()); });
    connect(m_saveTemplate, &QPushButton::clicked, this, &TrainingStudio::askSaveTemplate);
    connect(m_deleteTemplate, &QPushButton::clicked, this, &TrainingStudio::askDeleteTemplate);

    connect(m_openGraphViews, &QPushButton::clicked, this, [this] {
        m_graphViews->show();
        m_graphViews->raise();
        m_graphViews->activateWindow();
    });
    connect(m_addEvent, &QPushButton::clicked, this, &TrainingStudio::addEvent);
    // click does nothing on a disabled button, so Return obeys the same enabled state as the
    // mouse.
    connect(m_eventText, &QLineEdit::returnPressed, m_addEvent, &QPushButton::click);
    // Clicks serve the mouse and activation the keyboard. A double click can raise both, so
    // activateEvent may run more than once for the same item.
    connect(m_events, &QListWidget::itemClicked, this, &TrainingStudio::activateEvent);
    connect(m_events, &QListWidget::itemActivated, this, &TrainingStudio::activateEvent);
    connect(m_attention, &QPushButton::clicked, this, [this] {
        // The state is tested again at the click, and an unset hook is skipped, so this does not
        // depend on showView having disabled the button in time.
        if (m_session && m_session->planRunning() && !m_session->reviewing() && startAttentionTask)
            startAttentionTask();
    });
    connect(m_openPatientDisplay, &QPushButton::clicked, this, [this] {
        if (openPatientDisplay)
            openPatientDisplay();
    });
    connect(m_exportReport, &QPushButton::clicked, this, [this] {
        if (exportPlanReport)
            exportPlanReport();
    });
    connect(m_exportBeats, &QPushButton::clicked, this, [this] {
        if (m_session && m_session->reviewing() && exportBeatData)
            exportBeatData();
    });
}

// Replaces the content of the first row of the patient form and gives the new widget to that row's
// layout. Pass a new widget or null: the one already there is deleted before the given one is
// added.
void TrainingStudio::setPatientScreenChooser(QWidget* chooser)
{
    // Row 0 is the "Patient screen" row from the constructor; a row added before it would break
    // this lookup.
    QWidget* holder = m_patientForm->itemAt(0, QFormLayout::FieldRole)->widget();
    QLayout* row = holder->layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        // takeAt hands over only the layout item. The widget is still a child of the holder and
        // would stay visible if it were not deleted too.
        delete item->widget();
        delete item;
    }
    m_patientScreenChooser = chooser;
    if (chooser)
        row->addWidget(chooser);
}

void TrainingStudio::setWorkshopWidget(QWidget* workshop)
{
    // The scroll area deletes its previous widget and takes ownership of the new one; null leaves
    // an empty page.
    m_workshopArea->setWidget(workshop ? workshop : new QWidget);
}

// To be called after hooks such as openPatientDisplay or exportBeatData are set or cleared,
// because showView enables their buttons by whether they are set.
void TrainingStudio::updateHooks()
{
    showView();
}

// True while a plan runs or a recording is reviewed. Without a session it is false, so the form
// can still be edited and saved.
bool TrainingStudio::busy() const
{
    return m_session && (m_session->planRunning() || m_session->reviewing());
}

bool TrainingStudio::audioCue() const
{
    return m_audioCue->isChecked();
}

// Collects the form as it stands, without judging it; saveTemplate tests plan.valid() itself.
Training::Plan TrainingStudio::readPlan() const
{
    Training::Plan plan;
    plan.enabled = m_enabled->isChecked();
    plan.baselineSeconds = m_baseline->value();
    plan.trainingSeconds = m_training->value();
    plan.recoverySeconds = m_recovery->value();
    plan.recoveryHoldSeconds = m_recoveryHold->value();
    plan.breathsPerMinute = m_rate->value();
    // 40 percent in the form becomes 0.4 in the plan.
    plan.inhaleFraction = m_inhale->value() / 100.0;
    plan.holdAfterInhaleSeconds = m_holdIn->value();
    plan.holdAfterExhaleSeconds = m_holdOut->value();
    plan.startHrBpm = m_startHr->value();
    plan.targetHrBpm = m_targetHr->value();
    plan.instructions = m_instructions;
    return plan;
}

// Fills the form from a plan. Each control that changes runs formChanged, so the session sees some
// half-filled plans on the way; the call at the end leaves it with the complete one.
void TrainingStudio::applyPlan(const Training::Plan& given, bool audioCue)
{
    // A copy: the session hands its own form plan, which each change of the
    // form would otherwise overwrite half way through.
    const Training::Plan plan = given;
    m_recoveryHold->setValue(plan.recoveryHoldSeconds);
    // Set before the durations and rates, so that the saves those controls cause already carry the
    // new instructions.
    m_instructions = plan.instructions;
    showInstruction();
    m_baseline->setValue(plan.baselineSeconds);
    m_training->setValue(plan.trainingSeconds);
    m_recovery->setValue(plan.recoverySeconds);
    m_rate->setValue(plan.breathsPerMinute);
    // The control rounds to two decimals: a fraction of one third is shown as 33.33 and read back
    // as 0.3333.
    m_inhale->setValue(plan.inhaleFraction * 100);
    m_holdIn->setValue(plan.holdAfterInhaleSeconds);
    m_holdOut->setValue(plan.holdAfterExhaleSeconds);
    m_startHr->setValue(plan.startHrBpm);
    m_targetHr->setValue(plan.targetHrBpm);
    // Set after the durations, rates and heart rates because its handler also refreshes the
    // session, which then has those new values.
    m_enabled->setChecked(plan.enabled);
    m_audioCue->setChecked(audioCue);
    // Needed even when no control signalled: a plan that differs only in its instructions changes
    // no spin box or check box. The parameter hides the method's name, hence this->.
    if (m_session)
        m_session->setFormPlan(readPlan(), this->audioCue());
}

// The session is told of the change even while busy, when saveSettings returns without writing.
void TrainingStudio::formChanged()
{
    saveSettings();
    if (m_session)
        m_session->setFormPlan(readPlan(), audioCue());
}

// Writes all pairs and puts the old values back if the file could not be written. The outcome is
// kept for the message under the tabs, which stays until a later write succeeds.
bool TrainingStudio::writeSettings(const QList<std::pair<QString, QVariant>>& values)
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    QList<std::pair<QString, QVariant>> previous;
    for (const auto& [key, value] : values) {
        // Read before the new value is set, otherwise there would be nothing to go back to.
        previous.append({key, settings.value(key)});
        settings.setValue(key, value);
    }
    // The status is meaningful only after sync, which does the actual writing.
    settings.sync();
    const bool ok = settings.status() == QSettings::NoError;
    if (!ok) {
        // QSettings objects on the same file share their values within the process. Without this
        // step, later reads here would return values that never reached the disk.
        for (const auto& [key, value] : previous) {
            // An invalid value means the key did not exist before, so it is removed and not stored
            // as an empty entry.
            if (value.isValid())
                settings.setValue(key, value);
            else
                settings.remove(key);
        }
    }
    m_writeFailed = !ok;
    showSettingsProblem();
    return ok;
}

void TrainingStudio::saveSettings()
{
    // A plan put into the form by applyPlan while busy therefore does not replace the user's
    // stored settings.
    if (busy())
        return;
    const Training::Plan plan = readPlan();
    QList<std::pair<QString, QVariant>> values;
    values.append({QLatin1String(keyRecoveryHold), plan.recoveryHoldSeconds});
    // An unreadable stored value is kept: writing the (empty) edited object
    // over it would lose every stored instruction.
    if (m_instructionsReadable)
        values.append({QLatin1String(keyInstructions), QJsonDocument(m_instructions).toJson(QJsonDocument::Compact)});
    values.append({QLatin1String(keyEnabled), plan.enabled});
    values.append({QLatin1String(keyBaseline), plan.baselineSeconds});
    values.append({QLatin1String(keyTraining), plan.trainingSeconds});
    values.append({QLatin1String(keyRecovery), plan.recoverySeconds});
    values.append({QLatin1String(keyHoldIn), plan.holdAfterInhaleSeconds});
    values.append({QLatin1String(keyHoldOut), plan.holdAfterExhaleSeconds});
    values.append({QLatin1String(keyAudioCue), audioCue()});
    values.append({QLatin1String(keyRate), plan.breathsPerMinute});
    // Stored in percent as shown, because readSettings puts the number straight back into the
    // control.
    values.append({QLatin1String(keyInhale), m_inhale->value()});
    values.append({QLatin1String(keyStartHr), plan.startHrBpm});
    values.append({QLatin1String(keyTargetHr), plan.targetHrBpm});
    writeSettings(values);
}

// Unreadable templates look like an empty object here, so a caller that writes the object back
// must test templatesReadable first.
QJsonObject TrainingStudio::templateData() const
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    return storedObject(settings, keyTemplates, nullptr);
}

// Absent templates count as readable; otherwise the first one could never be saved.
bool TrainingStudio::templatesReadable() const
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    bool readable = true;
    storedObject(settings, keyTemplates, &readable);
    return readable;
}

bool TrainingStudio::loadTemplate(const QString& name)
{
    if (busy())
        return false;
    // An unknown name gives an undefined value, which is no object, and is refused on the next
    // line.
    const QJsonValue stored = templateData().value(name);
    if (!stored.isObject())
        return false;
    const QJsonObject entry = stored.toObject();
    // A missing version reads as 0 and is refused like a different one.
    if (entry.value(QStringLiteral("version")).toInt(0) != 1)
        return false;
    Training::Plan plan;
    // Read into a local plan, so a bad entry leaves the form untouched.
    if (!Training::Plan::read(entry.value(QStringLiteral("plan")).toObject(), plan))
        return false;
    applyPlan(plan, entry.value(QStringLiteral("audio_cue")).toBool(false));
    // Saved explicitly, since a template that changes no control would trigger no save, even with
    // different instructions.
    saveSettings();
    return true;
}

bool TrainingStudio::saveTemplate(const QString& name)
{
    const QString trimmed = name.trimmed();
    // Spaces around the name do not count: " Calm " is stored as "Calm", and a name of spaces only
    // is refused.
    if (busy() || trimmed.isEmpty() || trimmed.size() > maxTemplateName)
        return false;
    const Training::Plan plan = readPlan();
    // With unreadable templates, templateData would be empty and writing it back would replace
    // everything stored with this one entry.
    if (!plan.valid() || !templatesReadable())
        return false;
    QJsonObject data = templateData();
    // A full collection refuses new names but still lets an existing template be replaced.
    if (data.size() >= maxTemplates && !data.contains(trimmed))
        return false;
    QJsonObject entry;
    entry.insert(QStringLiteral("version"), 1);
    entry.insert(QStringLiteral("plan"), plan.json());
    entry.insert(QStringLiteral("audio_cue"), audioCue());
    data.insert(trimmed, entry);
    const bool ok = writeSettings({{QLatin1String(keyTemplates), QJsonDocument(data).toJson(QJsonDocument::Compact)}});
    // Runs after a failed write too, so the list shows what is stored and not what was attempted.
    reloadTemplates();
    // Names differ by case in the JSON object, so "Calm" and "calm" are two templates and the
    // right one must be selected.
    const int index = m_templates->findText(trimmed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (ok && index >= 0)
        m_templates->setCurrentIndex(index);
    return ok;
}

bool TrainingStudio::deleteTemplate(const QString& name)
{
    if (busy() || !templatesReadable())
        return false;
    QJsonObject data = templateData();
    // The name is matched exactly, without trimming; an unknown one returns false and writes
    // nothing.
    if (!data.contains(name))
        return false;
    data.remove(name);
    const bool ok = writeSettings({{QLatin1String(keyTemplates), QJsonDocument(data).toJson(QJsonDocument::Compact)}});
    reloadTemplates();
    return ok;
}

// Rebuilds the list from the file and keeps the selection by name. If that name is gone, as after
// a delete, the box rests on its first entry, but that template is not loaded into the form.
void TrainingStudio::reloadTemplates()
{
    const QString chosen = m_templates->currentText();
    m_templates->clear();
    m_templates->addItems(templateData().keys());
    const int index = m_templates->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_templates->setCurrentIndex(index);
    // The stored templates may have become readable or unreadable since the last look, so the
    // message is renewed as well.
    showSettingsProblem();
}

void TrainingStudio::showInstruction()
{
    const QString language = m_language->currentData().toString();
    const QString phase = m_phase->currentData().toString();
    // Without this, switching the phase or language would count as typing: the text, even an empty
    // one, would be stored and the save timer started.
    const bool blocked = m_instructionEditor->blockSignals(true);
    m_instructionEditor->setPlainText(
        m_instructions.value(language).toObject().value(phase).toString());
    // The direction follows the language of the instruction, not that of the dialog, so Hebrew can
    // be edited in an English window.
    const bool rightToLeft = language == QLatin1String("he") || language == QLatin1String("ar");
    m_instructionEditor->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QTextOption option = m_instructionEditor->document()->defaultTextOption();
    // Sets the direction of the paragraphs themselves, so text without letters, such as digits,
    // also follows the chosen language.
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    m_instructionEditor->document()->setDefaultTextOption(option);
    // Restores the earlier state, so a caller that had blocked the signals already keeps them
    // blocked.
    m_instructionEditor->blockSignals(blocked);
}

void TrainingStudio::storeInstructionText()
{
    const QString language = m_language->currentData().toString();
    const QString phase = m_phase->currentData().toString();
    // JSON objects are values: this is a copy with the other phases in it, and it must be inserted
    // again below for the change to count.
    QJsonObject texts = m_instructions.value(language).toObject();
    // Only the stored text is cut to the limit. The editor keeps the longer text until
    // showInstruction next fills it.
    texts.insert(phase, m_instructionEditor->toPlainText().left(maxInstructionLength));
    m_instructions.insert(language, texts);
    if (m_session)
        m_session->setFormPlan(readPlan(), audioCue());
}

void TrainingStudio::askSaveTemplate()
{
    bool ok = false;
    const QString typed = QInputDialog::getText(this, tr("Save template"), tr("Template name"), QLineEdit::Normal,
                                                m_templates->currentText(), &ok);
    // Trimmed as in saveTemplate, so the question about replacing is asked for the name that will
    // be written.
    const QString name = typed.trimmed();
    // Cancelling and an empty name both end quietly; a name that is too long or an invalid plan is
    // reported after saveTemplate refuses it.
    if (!ok || name.isEmpty())
        return;
    if (templateData().contains(name)) {
        QMessageBox box(QMessageBox::Question, tr("Save template"), tr("Replace existing template?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::NoButton);
        // Any answer but Yes, including closing the box, leaves the stored template alone.
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    if (!saveTemplate(name))
        QMessageBox::warning(this, tr("Training studio"), tr("The template could not be saved. Check its name and training settings."));
}

void TrainingStudio::askDeleteTemplate()
{
    // Taken before the question, so the answer applies to this name whatever the list shows
    // afterwards.
    const QString name = m_templates->currentText();
    if (name.isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, tr("Delete template"), tr("Delete selected template?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::NoButton);
    // The box runs an event loop, so the session's state may have changed meanwhile;
    // deleteTemplate tests busy() again and then deletes nothing.
    if (box.exec() == QMessageBox::Yes)
        deleteTemplate(name);
}

void TrainingStudio::addEvent()
{
    // The text is cleared only when the session accepts the note, so a refused one can be
    // corrected or sent again.
    if (m_session && m_session->addNote(m_eventText->text()))
        m_eventText->clear();
}

void TrainingStudio::activateEvent(QListWidgetItem* item)
{
    // The item carries the whole event, put there by showEvents, so no row number has to be
    // matched with the session's list.
    if (m_session && item)
        m_session->seekEvent(item->data(Qt::UserRole).toJsonObject());
}

// One line for each problem that holds, or an empty string. The templates are read from the file
// again at each call, while the other two come from flags.
QString TrainingStudio::settingsProblem() const
{
    QStringList lines;
    if (m_writeFailed)
        lines << tr("The training settings could not be saved. Check that the settings folder is writable.");
    if (!templatesReadable())
        lines << tr("Saved templates cannot be read. Existing settings were preserved.");
    if (!m_instructionsReadable)
        lines << tr("Saved instructions cannot be read. Existing settings were preserved.");
    return lines.join(QLatin1Char('\n'));
}

void TrainingStudio::showSettingsProblem()
{
    const QString text = settingsProblem();
    m_settingsStatus->setText(text);
    m_settingsStatus->setVisible(!text.isEmpty());
}

// Copies the session's view into the dialog. It runs at each change the session reports, so it
// must not take over the user's tab choice or rebuild the event list every time.
void TrainingStudio::showView()
{
    if (!m_session)
        return;
    const Training::StudioSession::View& view = m_session->view();
    m_state->setText(view.phaseLabel);
    m_quality->setText(view.inputLabel);
    m_breathing->setValue(view.breathValue);
    m_breathing->setFormat(view.breathFormat);
    m_target->setValue(view.hrValue);
    m_target->setFormat(view.hrFormat);
    for (QWidget* control : std::as_const(m_planControls))
        control->setEnabled(view.formEnabled);
    m_eventText->setEnabled(view.eventEntryEnabled);
    m_addEvent->setEnabled(view.eventEntryEnabled);
    // A button needs both the session's permission and a hook to call, so it stays disabled while
    // the hook is unset.
    m_attention->setEnabled(view.attentionEnabled && startAttentionTask);
    m_exportBeats->setEnabled(view.exportBeatsEnabled && exportBeatData);
    m_exportReport->setEnabled(static_cast<bool>(exportPlanReport));
    m_openPatientDisplay->setEnabled(static_cast<bool>(openPatientDisplay));
    // The index is looked up by page, so the order of the tabs can change without touching this.
    m_tabs->setTabEnabled(m_tabs->indexOf(m_planTab), view.planTabEnabled);
    m_tabs->setTabEnabled(m_tabs->indexOf(m_workshopTab), view.workshopTabEnabled);
    m_events->setToolTip(view.eventsToolTip);
    // Switches only when the flag turns from false to true. Testing the flag alone would pull the
    // user back to this tab at each notification.
    if (view.sessionToolsCurrent && !m_lastToolsCurrent)
        m_tabs->setCurrentWidget(m_toolsTab);
    // Must follow the test above, which compares the new flag with the one from the previous call.
    m_lastToolsCurrent = view.sessionToolsCurrent;
    showEvents();
}

// The session notifies on every tick; the list only grows by the new items
// unless the session started a new list.
void TrainingStudio::showEvents()
{
    const QList<Training::StudioSession::EventItem>& items = m_session->eventItems();
    int shown = m_events->count();
    const auto same = [&](int i) {
        const QListWidgetItem* item = m_events->item(i);
        return item->text() == items.at(i).text && item->data(Qt::UserRole).toJsonObject() == items.at(i).event;
    };
    // Only the first and last shown rows are compared, which keeps a long list cheap. With 3 rows
    // shown and 5 items, equal rows 0 and 2 mean that only items 3 and 4 are added; a shorter list
    // or a different end row starts over. A change to an item between the two goes unnoticed.
    if (shown > items.size() || (shown > 0 && (!same(0) || !same(shown - 1)))) {
        m_events->clear();
        // Starting from 0 makes the loop below add the whole new list.
        shown = 0;
    }
    // Each item gets its data before it joins the list: data set on a listed
    // item makes the list look the item up, row by row.
    for (int i = shown; i < items.size(); ++i) {
        auto* item = new QListWidgetItem(items.at(i).text);
        item->setData(Qt::UserRole, items.at(i).event);
        m_events->addItem(item);
    }
}
