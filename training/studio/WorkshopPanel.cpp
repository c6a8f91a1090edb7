/*
 * Lets the user edit a workshop, a list of steps with a role, a duration, texts per language and
 * an optional video, and controls its run during a session. Edits go from the form into m_workshop
 * and from there to a draft in the settings file, which the constructor loads again. Filling the
 * widgets from m_workshop happens under m_loading, so that their change signals are not taken for
 * user edits. A run works on a checked copy of the draft handed to the runner. The runner's
 * callbacks refresh the buttons here and, once attach has connected them, reach the session and
 * the patient display.
 */
#include "training/studio/WorkshopPanel.h"

#include "common/DurableFile.h"
#include "common/StrictJson.h"
#include "training/StudioSession.h"
#include "training/studio/DurationEdit.h"
#include "training/studio/PatientDisplayController.h"
#include "training/studio/TrainingStudio.h"
#include "ui/LanguageManager.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// Read by the constructor and written by saveDraft; a different key would leave an already stored
// draft unread.
const char* const draftKey = "Workshop/draft";

// The ready-made workshop: role, seconds, English title and instructions,
// translated language by language when it is made.
struct TemplateStep
{
    // Stored in the step as its role code, so it has to match the codes that
    // Training::Workshop::roles() supplies.
    const char* role;
    int seconds;
    // The English text is also the lookup key for the translation, so a changed wording falls back
    // to English until the catalogs contain it.
    const char* title;
    const char* instructions;
};
// QT_TRANSLATE_NOOP only marks the texts for extraction; createChallengeProfile translates them
// later. It also indexes this array by step number, so the order here is the order of the steps:
// 120 + 60 + 120 seconds, 5 minutes in total.
const TemplateStep challengeSteps[] = {
    {"baseline", 120, QT_TRANSLATE_NOOP("WorkshopPanel", "Baseline"),
     QT_TRANSLATE_NOOP("WorkshopPanel", "Rest quietly and follow your therapist's instructions.")},
    {"challenge", 60, QT_TRANSLATE_NOOP("WorkshopPanel", "Challenge"),
     QT_TRANSLATE_NOOP("WorkshopPanel", "Perform the challenge selected by your therapist.")},
    {"recovery", 120, QT_TRANSLATE_NOOP("WorkshopPanel", "Recovery"),
     QT_TRANSLATE_NOOP("WorkshopPanel", "Rest after the challenge and follow your therapist's instructions.")},
};

// Starts with one step so that the form has something to edit; removeStep keeps the same minimum.
Training::Workshop defaultWorkshop()
{
    Training::Workshop workshop;
    workshop.steps.append(Training::WorkshopStep{});
    return workshop;
}

// Whether path lies in folder or below it (both absolute and clean).
bool inside(const QString& path, const QString& folder)
{
    // The closing slash makes the comparison stop at a folder name: without it "/data/ab/x.mp4"
    // would count as inside "/data/a". A root folder already ends in a slash and must not get a
    // second one.
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(base);
}

}

// Builds the widgets, loads the draft into them and connects the signals after that, so that
// showing the stored draft does not write it back.
WorkshopPanel::WorkshopPanel(const QString& settingsPath, Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_settingsPath(settingsPath)
    , m_runner(new Training::WorkshopRunner(clock, this))
{
    // The runner asks for the language through this function, so it gets the interface language
    // current at the time of the call.
    m_runner->language = [] { return interfaceLanguage(); };

    auto* column = new QVBoxLayout(this);
    auto* nameForm = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setMaxLength(Training::Workshop::maxName);
    m_name->setObjectName(QStringLiteral("workshopName"));
    nameForm->addRow(tr("Workshop name"), m_name);
    column->addLayout(nameForm);

    m_template = new QPushButton(tr("Challenge and recovery template"));
    column->addWidget(m_template);

    m_steps = new QListWidget;
    m_steps->setObjectName(QStringLiteral("workshopSteps"));
    m_steps->setMaximumHeight(130);
    column->addWidget(m_steps);

    auto* stepButtons = new QHBoxLayout;
    m_add = new QPushButton(tr("Add step"));
    m_remove = new QPushButton(tr("Remove step"));
    m_up = new QPushButton(tr("Move up"));
    m_down = new QPushButton(tr("Move down"));
    for (QPushButton* button : {m_add, m_remove, m_up, m_down})
        stepButtons->addWidget(button);
    column->addLayout(stepButtons);

    auto* form = new QFormLayout;
    m_language = new QComboBox;
    for (const QString& code : LanguageManager::supportedLanguages())
        m_language->addItem(LanguageManager::nativeName(code), code);
    // Editing starts in the interface language. If the list does not contain it, findData gives -1
    // and the first language is taken.
    if (LanguageManager::instance()) {
        const int index = m_language->findData(LanguageManager::instance()->currentLanguage());
        m_language->setCurrentIndex(index < 0 ? 0 : index);
    }
    form->addRow(tr("Instruction language"), m_language);
    m_role = new QComboBox;
    m_role->setObjectName(QStringLiteral("workshopStepRole"));
    // The item shows the translated role, while its data holds the code stored in the step;
    // showStep and edit work with the data only.
    for (const QString& role : Training::Workshop::roles())
        m_role->addItem(roleText(role), role);
    form->addRow(tr("Step role"), m_role);
    m_title = new QLineEdit;
    m_title->setMaxLength(Training::Workshop::maxTitle);
    m_title->setObjectName(QStringLiteral("workshopStepTitle"));
    form->addRow(tr("Step title"), m_title);
    m_seconds = new DurationEdit;
    // The lower limit of 1 keeps steps of zero length out of the form.
    m_seconds->setRange(1, Training::Workshop::maxStepSeconds);
    m_seconds->setObjectName(QStringLiteral("workshopStepSeconds"));
    form->addRow(tr("Step duration (HH:MM:SS)"), m_seconds);
    m_instructions = new QPlainTextEdit;
    m_instructions->setMaximumHeight(100);
    m_instructions->setObjectName(QStringLiteral("workshopInstructions"));
    form->addRow(tr("Step instructions"), m_instructions);
    column->addLayout(form);

    auto* videoRow = new QHBoxLayout;
    m_media = new QLineEdit;
    // The path comes from chooseVideo, clearVideo or a loaded workshop, never from typing, so this
    // field needs no change handler.
    m_media->setReadOnly(true);
    m_media->setObjectName(QStringLiteral("workshopStepMedia"));
    m_chooseVideo = new QPushButton(tr("Step video"));
    m_clearVideo = new QPushButton(tr("Clear video"));
    videoRow->addWidget(m_media);
    videoRow->addWidget(m_chooseVideo);
    videoRow->addWidget(m_clearVideo);
    column->addLayout(videoRow);

    auto* fileRow = new QHBoxLayout;
    m_save = new QPushButton(tr("Save workshop"));
    m_open = new QPushButton(tr("Open workshop"));
    fileRow->addWidget(m_save);
    fileRow->addWidget(m_open);
    column->addLayout(fileRow);

    auto* note = new QLabel(tr("Workshop controls do not pause or extend recording. Video files stay on this computer; copy them separately when transferring a workshop."));
    note->setWordWrap(true);
    column->addWidget(note);

    auto* runRow = new QHBoxLayout;
    m_start = new QPushButton(tr("Start workshop"));
    m_pause = new QPushButton(tr("Pause / resume workshop"));
    m_stop = new QPushButton(tr("Stop workshop"));
    m_start->setObjectName(QStringLiteral("workshopStart"));
    m_pause->setObjectName(QStringLiteral("workshopPause"));
    m_stop->setObjectName(QStringLiteral("workshopStop"));
    runRow->addWidget(m_start);
    runRow->addWidget(m_pause);
    runRow->addWidget(m_stop);
    column->addLayout(runRow);
    auto* moveRow = new QHBoxLayout;
    m_previous = new QPushButton(tr("Previous step"));
    m_next = new QPushButton(tr("Next step"));
    m_previous->setObjectName(QStringLiteral("workshopPrevious"));
    m_next->setObjectName(QStringLiteral("workshopNext"));
    moveRow->addWidget(m_previous);
    moveRow->addWidget(m_next);
    column->addLayout(moveRow);

    m_state = new QLabel(tr("Workshop idle"));
    m_state->setObjectName(QStringLiteral("workshopState"));
    // Plain text keeps characters such as "<" in the runner's text from being rendered as markup.
    m_state->setTextFormat(Qt::PlainText);
    m_state->setWordWrap(true);
    column->addWidget(m_state);
    column->addStretch();

    // The widgets that updateState disables together during a session or while the runner is
    // locked.
    m_editorWidgets = {m_template, m_role, m_name, m_steps, m_add, m_remove, m_up, m_down, m_language,
                       m_title, m_seconds, m_instructions, m_media, m_chooseVideo, m_clearVideo, m_save, m_open};

    // An unreadable or invalid draft is not reported and stays stored until
    // the next change replaces it.
    m_workshop = defaultWorkshop();
    {
        QSettings settings(m_settingsPath, QSettings::IniFormat);
        // Bounded as a workshop file is.
        const QByteArray text = settings.value(QLatin1String(draftKey)).toByteArray();
        QJsonObject draft;
        // The size is tested first, so an oversized value is not parsed at all.
        if (text.size() <= maxFileBytes && StrictJson::parseObject(text, draft, TrainingStudio::maxStoredObjectDepth))
            Training::Workshop::read(draft, m_workshop);
    }
    m_loading = true;
    m_name->setText(m_workshop.name);
    m_loading = false;
    rebuild(0);

    connect(m_steps, &QListWidget::currentRowChanged, this, [this] { showStep(); });
    connect(m_language, &QComboBox::currentIndexChanged, this, [this] { showStep(); });
    // The name belongs to the workshop and not to a step, so it bypasses edit() and needs its own
    // m_loading check.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_loading)
            return;
        m_workshop.name = text;
        saveDraft();
    });
    // The four step fields share edit(), which stores the whole form whichever of them changed.
    connect(m_role, &QComboBox::currentIndexChanged, this, [this] { edit(); });
    connect(m_title, &QLineEdit::textChanged, this, [this] { edit(); });
    connect(m_instructions, &QPlainTextEdit::textChanged, this, [this] { edit(); });
    connect(m_seconds, &QSpinBox::valueChanged, this, [this] { edit(); });
    connect(m_add, &QPushButton::clicked, this, [this] { addStep(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeStep(); });
    connect(m_up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_chooseVideo, &QPushButton::clicked, this, [this] { chooseVideo(); });
    connect(m_clearVideo, &QPushButton::clicked, this, [this] { clearVideo(); });
    connect(m_template, &QPushButton::clicked, this, [this] { askTemplate(); });
    connect(m_save, &QPushButton::clicked, this, [this] { askSave(); });
    connect(m_open, &QPushButton::clicked, this, [this] { askOpen(); });
    connect(m_start, &QPushButton::clicked, this, [this] { startRun(); });
    connect(m_pause, &QPushButton::clicked, this, [this] { m_runner->togglePause(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { m_runner->endRun(); });
    connect(m_previous, &QPushButton::clicked, this, [this] { m_runner->previous(); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_runner->next(); });
    m_runner->changed = [this] { updateState(); };

    // Begins without a session and unlocked, which also gives the buttons their first state.
    setSession(false, false);
}

WorkshopPanel::~WorkshopPanel()
{
    // The runner is a child of this panel and is destroyed after this body has run. Without the
    // reset, a change it reports during that time would call updateState on a panel already being
    // torn down.
    m_runner->changed = nullptr;
}

// Creates the panel and connects its runner to the session and the patient display. The studio
// takes ownership through setWorkshopWidget, so the caller must not delete the returned panel.
WorkshopPanel* WorkshopPanel::attach(TrainingStudio& studio, Training::StudioSession& session,
                                     PatientDisplayController& display, const QString& settingsPath)
{
    auto* panel = new WorkshopPanel(settingsPath, session.clock());
    Training::WorkshopRunner& runner = panel->runner();
    // These pointers become null when the session or the display is destroyed, so a callback that
    // comes later does nothing instead of using a dead object.
    QPointer<Training::StudioSession> to(&session);
    QPointer<PatientDisplayController> screen(&display);
    // The session is told first; if it is gone or returns false, the patient display stays as it
    // is. Only a completed or stopped workshop is ended on the display, other transitions leave it
    // showing the step.
    runner.transitionRecorded = [to, screen](const QString& action, const QString& title) {
        if (!to || !to->workshopTransition(action, title))
            return;
        if (screen && (action == QLatin1String("workshop_completed") || action == QLatin1String("workshop_stopped")))
            screen->endWorkshop();
    };
    runner.stepShown = [screen](const QString& title, const QString& instructions, const QString& media) {
        if (screen)
            screen->showWorkshopStep(title, instructions, media);
    };
    runner.mediaPaused = [screen](bool paused) {
        if (screen)
            screen->pauseWorkshopMedia(paused);
    };
    session.setWorkshop(&runner);
    studio.setWorkshopWidget(panel);
    return panel;
}

QString WorkshopPanel::interfaceLanguage()
{
    const LanguageManager* languages = LanguageManager::instance();
    return languages ? languages->currentLanguage() : QStringLiteral("en");
}

// The language of the step texts in the form, chosen in the panel and independent of the interface
// language once the panel is built.
QString WorkshopPanel::editLanguage() const
{
    return m_language->currentData().toString();
}

// Gives -1 when nothing is selected or the row has no step. The list is emptied and refilled
// during rebuild, so callers have to test the result before they index the steps.
int WorkshopPanel::selectedRow() const
{
    const int row = m_steps->currentRow();
    return row >= 0 && row < m_workshop.steps.size() ? row : -1;
}

// The runner keeps both flags and the panel holds no copy of them; updateState reads them back
// from the runner.
void WorkshopPanel::setSession(bool active, bool locked)
{
    m_runner->setSession(active, locked);
    updateState();
}

void WorkshopPanel::endRun()
{
    m_runner->endRun();
}

void WorkshopPanel::updateState()
{
    // Editing needs the session to be inactive and starting needs it active, so the draft cannot
    // be changed through these widgets while it can be started or is running in a session.
    const bool editable = !m_runner->sessionActive() && !m_runner->locked();
    for (QWidget* widget : m_editorWidgets)
        widget->setEnabled(editable);
    const bool running = m_runner->active();
    m_start->setEnabled(m_runner->sessionActive() && !running);
    m_pause->setEnabled(running);
    m_stop->setEnabled(running);
    m_previous->setEnabled(m_runner->canPrevious());
    m_next->setEnabled(m_runner->canNext());
    m_state->setText(m_runner->stateText());
}

// Recreates the list from m_workshop.steps and selects row, which must be a valid step index.
// Callers change the steps first and save the draft afterwards.
void WorkshopPanel::rebuild(int row)
{
    m_loading = true;
    m_steps->clear();
    for (int i = 0; i < m_workshop.steps.size(); ++i)
        m_steps->addItem(m_runner->shownStepTitle(m_workshop.steps.at(i), i));
    m_steps->setCurrentRow(row);
    m_loading = false;
    // Called directly because the constructor uses rebuild before the row signal is connected.
    showStep();
}

// Fills the form from the selected step. The setters emit change signals that lead to edit(), so
// m_loading has to be set: otherwise, on going from step 1 to step 2, a changed role would make
// edit() store step 1's title, still in the field, in step 2.
void WorkshopPanel::showStep()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The earlier value is put back rather than false, because rebuild gets here through the row
    // signal with the flag already set and still needs it afterwards.
    const bool wasLoading = m_loading;
    m_loading = true;
    const Training::WorkshopStep& step = m_workshop.steps.at(row);
    const QString language = editLanguage();
    const int role = m_role->findData(step.role);
    m_role->setCurrentIndex(role < 0 ? 0 : role);
    // A language without a stored title shows an empty field, not the text of another language.
    m_title->setText(step.titles.value(language).toString());
    m_seconds->setValue(step.seconds);
    m_instructions->setPlainText(step.instructions.value(language).toString());
    // The direction follows the language being edited, so Hebrew and Arabic texts read correctly
    // even in a left-to-right interface.
    const bool rightToLeft = language == QLatin1String("he") || language == QLatin1String("ar");
    m_instructions->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    m_media->setText(step.media);
    m_loading = wasLoading;
}

// Copies the form into the selected step and saves the draft. Only the texts of the current edit
// language are replaced; those of other languages stay in the step.
void WorkshopPanel::edit()
{
    const int row = selectedRow();
    if (m_loading || m_runner->sessionActive() || row < 0)
        return;
    Training::WorkshopStep& step = m_workshop.steps[row];
    step.role = m_role->currentData().toString();
    const QString language = editLanguage();
    step.titles.insert(language, m_title->text());
    // QPlainTextEdit has no length limit of its own, unlike the title field, so the text is cut
    // when it is stored.
    step.instructions.insert(language, m_instructions->toPlainText().left(Training::Workshop::maxInstructions));
    step.seconds = m_seconds->value();
    // Only this list entry is renewed. A full rebuild would refill the form and move the cursor
    // while the user types.
    m_steps->item(row)->setText(m_runner->shownStepTitle(step, row));
    saveDraft();
}

void WorkshopPanel::addStep()
{
    if (m_workshop.steps.size() >= Training::Workshop::maxSteps)
        return;
    m_workshop.steps.append(Training::WorkshopStep{});
    rebuild(m_workshop.steps.size() - 1);
    saveDraft();
}

void WorkshopPanel::removeStep()
{
    const int row = selectedRow();
    // The last remaining step cannot be removed, so the list never becomes empty this way.
    if (m_workshop.steps.size() < 2 || row < 0)
        return;
    m_workshop.steps.removeAt(row);
    // The selection stays at the same position, where the following step has moved up. With three
    // steps, removing row 0 selects row 0 again, and removing row 2 selects min(2, 1) = 1.
    rebuild(std::min<int>(row, m_workshop.steps.size() - 1));
    saveDraft();
}

// Swaps the selected step with its neighbour and keeps it selected; delta is -1 for up and 1 for
// down. At either end the target falls outside the list and nothing happens. The test of row is
// needed as well, since no selection (-1) with delta 1 would give the valid target 0.
void WorkshopPanel::move(int delta)
{
    const int row = selectedRow();
    const int target = row + delta;
    if (row < 0 || target < 0 || target >= m_workshop.steps.size())
        return;
    m_workshop.steps.swapItemsAt(row, target);
    rebuild(target);
    saveDraft();
}

void WorkshopPanel::chooseVideo()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Step video"), QString(), tr("Video (*.mp4 *.mkv *.avi *.wmv *.mov)"));
    // Read after the dialog has closed, so the video goes to the step selected at that moment.
    const int row = selectedRow();
    if (path.isEmpty() || row < 0)
        return;
    m_workshop.steps[row].media = path;
    showStep();
    saveDraft();
}

void WorkshopPanel::clearVideo()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // Removes only the reference; the video file itself is not touched.
    m_workshop.steps[row].media.clear();
    showStep();
    saveDraft();
}

void WorkshopPanel::askTemplate()
{
    if (QMessageBox::question(this, tr("Workshop"), tr("Replace the workshop draft with the challenge and recovery template?"),
                              QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        createChallengeProfile();
}

void WorkshopPanel::createChallengeProfile()
{
    // The question in askTemplate runs its own event loop, so a session can begin while it is
    // open; the state is therefore tested after the answer.
    if (m_runner->sessionActive() || m_runner->active() || m_runner->locked())
        return;
    Training::Workshop workshop;
    workshop.name = tr("Challenge and recovery");
    for (const TemplateStep& item : challengeSteps) {
        Training::WorkshopStep step;
        step.role = QString::fromLatin1(item.role);
        step.seconds = item.seconds;
        workshop.steps.append(step);
    }
    for (const QString& code : LanguageManager::supportedLanguages()) {
        // Loaded for lookups only and never installed, so the interface keeps its language while
        // the texts of the other languages are collected.
        QTranslator translator;
        const bool loaded = translator.load(QStringLiteral(":/i18n/orvane_%1.qm").arg(code));
        for (int i = 0; i < workshop.steps.size(); ++i) {
            const TemplateStep& item = challengeSteps[i];
            QString title = loaded ? translator.translate("WorkshopPanel", item.title) : QString();
            QString text = loaded ? translator.translate("WorkshopPanel", item.instructions) : QString();
            // Without a catalog or an entry for the text, the English wording is stored, so the
            // step has a title in each supported language.
            workshop.steps[i].titles.insert(code, title.isEmpty() ? QString::fromUtf8(item.title) : title);
            workshop.steps[i].instructions.insert(code, text.isEmpty() ? QString::fromUtf8(item.instructions) : text);
        }
    }
    m_workshop = workshop;
    // Keeps the name's change handler from saving the draft on its own; it is saved once, after
    // the list has been rebuilt.
    m_loading = true;
    m_name->setText(m_workshop.name);
    m_loading = false;
    rebuild(0);
    saveDraft();
}

// Stores the draft without checking it, so a half-edited workshop survives too; saveFile and
// startRun do the checking.
void WorkshopPanel::saveDraft()
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(QLatin1String(draftKey), QJsonDocument(m_workshop.json()).toJson(QJsonDocument::Compact));
}

// Shared by opening, saving and starting, so the text names the limits of a workshop and not the
// particular cause.
void WorkshopPanel::failure()
{
    QMessageBox::warning(this, tr("Workshop"),
                         tr("The workshop could not be opened or saved. Use a valid workshop with 1–200 steps and a total duration below 24 hours."));
}

void WorkshopPanel::askSave()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Save workshop"), QStringLiteral("workshop.json"), tr("JSON (*.json)"));
    if (path.isEmpty())
        return;
    // The case is ignored: "plan.JSON" stays as it is, while "plan" becomes "plan.json".
    if (!path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        path += QStringLiteral(".json");
    if (!saveFile(path))
        failure();
}

// Reads the JSON back with the reader that loadFile uses and writes it only if that succeeds, so a
// draft that could not be opened again does not become a file.
bool WorkshopPanel::saveFile(const QString& path) const
{
    const QJsonObject json = m_workshop.json();
    Training::Workshop check;
    if (!Training::Workshop::read(json, check))
        return false;
    // The temporary file lies beside the target, and so on the same file system, as replacing a
    // file by renaming requires. The UUID keeps two saves from sharing a name.
    const QString temp = path + QStringLiteral(".tmp-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    return DurableFile::writeAtomic(path, QJsonDocument(json).toJson(QJsonDocument::Indented), temp, 0666);
}

void WorkshopPanel::askOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open workshop"), QString(), tr("JSON (*.json)"));
    if (path.isEmpty())
        return;
    // loadFile also returns false when the user refuses the videos; m_loadDeclined tells that
    // apart, so that a deliberate No brings no error message.
    if (!loadFile(path) && !m_loadDeclined)
        failure();
}

// Reads and checks the file into a separate object. The current draft is replaced only after the
// last test and the user's answer, so a failed or declined load leaves it unchanged.
bool WorkshopPanel::loadFile(const QString& path)
{
    m_loadDeclined = false;
    if (m_runner->sessionActive() || m_runner->active() || m_runner->locked())
        return false;
    QByteArray text;
    if (!DurableFile::readBack(path, maxFileBytes, text))
        return false;
    Training::Workshop loaded;
    // Text that is not a JSON object arrives here as an empty object, so the decision lies with
    // Workshop::read.
    if (!Training::Workshop::read(QJsonDocument::fromJson(text).object(), loaded))
        return false;
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    QStringList outside;
    for (Training::WorkshopStep& step : loaded.steps) {
        if (step.media.isEmpty())
            continue;
        // Relative videos are resolved against the file's folder, so a workshop copied along with
        // its videos finds them. The path must be cleaned before inside() compares it: for
        // "/data/w.json", "../a.mp4" becomes "/a.mp4" and counts as outside, whereas the uncleaned
        // "/data/../a.mp4" would pass as inside.
        step.media = QDir::cleanPath(QDir(folder).absoluteFilePath(step.media));
        if (!inside(step.media, folder) && !outside.contains(step.media))
            outside.append(step.media);
    }
    // A shared file could name any file of this computer as a step video: the
    // user sees those outside the file's folder and decides.
    if (!outside.isEmpty()) {
        // At most ten paths are listed, so the question stays readable; with twelve, ten and an
        // ellipsis appear.
        QStringList shown = outside.mid(0, 10);
        if (outside.size() > 10)
            shown << QStringLiteral("…");
        // No is the default button, so pressing Enter does not accept the videos.
        if (QMessageBox::question(this, tr("Workshop"),
                                  tr("This workshop plays videos outside the folder of its file:\n\n%1\n\nOpen it with these videos?")
                                      .arg(shown.join(QLatin1Char('\n'))),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
            m_loadDeclined = true;
            return false;
        }
    }
    m_workshop = loaded;
    m_loading = true;
    m_name->setText(m_workshop.name);
    m_loading = false;
    rebuild(0);
    saveDraft();
    return true;
}

// Starts the draft in the runner; needs an active session and no workshop already running. Returns
// whether the runner accepted it.
bool WorkshopPanel::startRun()
{
    if (!m_runner->sessionActive() || m_runner->active())
        return false;
    Training::Workshop copy;
    // The draft is saved unchecked while it is edited, so it has to pass the reader here. The
    // runner receives the resulting copy and not m_workshop.
    if (!Training::Workshop::read(m_workshop.json(), copy)) {
        failure();
        return false;
    }
    // The videos are looked up before the start, so a missing one is reported now and not in the
    // middle of the run. A path that names a folder is refused too.
    for (const Training::WorkshopStep& step : copy.steps) {
        if (!step.media.isEmpty() && !QFileInfo(step.media).isFile()) {
            QMessageBox::warning(this, tr("Workshop"), tr("A workshop video is missing. Choose its file before starting."));
            return false;
        }
    }
    const bool started = m_runner->start(copy);
    // Refreshes the buttons whether or not the start succeeded.
    updateState();
    return started;
}
