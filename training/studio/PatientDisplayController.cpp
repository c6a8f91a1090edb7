/*
 * Feeds a second window from the running training session and handles the studio controls that
 * open and place it. The session calls step() through a hook, and refreshDisplay() copies the
 * session's current view into the labels, bars and feedback widget. Those widgets do not exist
 * until open() has run once, so code reachable earlier checks its pointers. A workshop step
 * overlays its own title and instructions on that view until the workshop or the session ends.
 * Closing or clearing only hides the window, which keeps the pointers valid for the next open().
 */
#include "training/studio/PatientDisplayController.h"

#include "training/studio/PatientDisplay.h"
#include "training/studio/PatientScreenChoice.h"
#include "training/studio/PatientScreens.h"
#include "training/studio/ProgressTextStyle.h"
#include "training/studio/TrainingExperience.h"
#include "ui/LanguageManager.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Texts reach this through a variable, which the translation tools cannot extract; that is why
// callers wrap new strings in QT_TRANSLATE_NOOP with the same "TrainingStudio" context.
QString studioText(const char* text)
{
    return QCoreApplication::translate("TrainingStudio", text);
}

}

PatientDisplayController::PatientDisplayController(const QString& settingsPath, Training::StudioSession& session, QWidget* studio, PatientScreens* screens)
    : QObject(studio)
    , m_settingsPath(settingsPath)
    , m_session(&session)
    , m_studio(studio)
    , m_screens(screens ? screens : &PatientScreens::system())
{
    // The hook captures this object, so it must not outlive it; the destructor clears it.
    session.patientDisplay = [this](Training::StudioSession::PatientStep s) { step(s); };
}

PatientDisplayController::~PatientDisplayController()
{
    // The session may be destroyed first; the QPointer is then null and there is no hook left to
    // clear.
    if (m_session)
        m_session->patientDisplay = nullptr;
}

QWidget* PatientDisplayController::createTab(QWidget* parent)
{
    auto* tab = new QWidget(parent);
    auto* layout = new QVBoxLayout(tab);
    auto* form = new QFormLayout;
    m_choice = new PatientScreenChoice(m_settingsPath, tab, m_screens);
    m_choice->setObjectName(QStringLiteral("patientScreenChoice"));
    form->addRow(studioText(QT_TRANSLATE_NOOP("TrainingStudio", "Patient screen")), m_choice);
    layout->addLayout(form);
    auto* openButton = new QPushButton(studioText(QT_TRANSLATE_NOOP("TrainingStudio", "Open patient display")), tab);
    openButton->setObjectName(QStringLiteral("openPatientDisplay"));
    layout->addWidget(openButton);
    layout->addStretch(1);
    // activated is emitted only for a choice made by the user, so filling the list or selecting an
    // entry from code does not move the window or write settings.
    connect(m_choice, &QComboBox::activated, this, [this](int index) { chooseScreen(m_choice->itemData(index).toString()); });
    connect(openButton, &QPushButton::clicked, this, &PatientDisplayController::open);
    return tab;
}

void PatientDisplayController::chooseScreen(const QString& key)
{
    PatientScreens::Screen screen;
    if (key.isEmpty() || !m_screens->find(key, &screen))
        return;
    // An existing display, even a hidden one, places itself and stores the result.
    if (m_display) {
        m_display->chooseScreen(key);
        return;
    }
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    // Without a display the choice is only written down, and PatientDisplay::showEvent() reads it
    // at the first show. The key names must match the constants in PatientDisplay.cpp. The saved
    // size is left alone.
    settings.setValue(QStringLiteral("PatientDisplay/screen"), key);
    settings.setValue(QStringLiteral("PatientDisplay/offset"), QPoint(30, 30));
}

void PatientDisplayController::open()
{
    // Everything in this block is built and connected once; later calls only show the same window
    // again, so connections are not doubled.
    if (!m_display) {
        m_display = new PatientDisplay(m_settingsPath, m_studio, m_screens);
        m_display->setWindowTitle(studioText(QT_TRANSLATE_NOOP("TrainingStudio", "Patient display")));
        // This size lasts only if no screen is found, since showEvent() otherwise sets the stored
        // or default size.
        m_display->resize(640, 400);
        auto* layout = new QVBoxLayout(m_display);
        m_phase = new QLabel(m_display);
        m_phase->setAlignment(Qt::AlignCenter);
        QFont font = m_phase->font();
        font.setPointSize(26);
        m_phase->setFont(font);
        // The idle texts are long sentences: unwrapped at 26 points they would
        // make the window wider than a small patient screen.
        m_phase->setWordWrap(true);
        m_instruction = new QLabel(m_display);
        // Instructions come from the plan or a workshop step; plain text shows any markup in them
        // literally.
        m_instruction->setTextFormat(Qt::PlainText);
        m_instruction->setWordWrap(true);
        m_breathing = new QProgressBar(m_display);
        m_breathing->setRange(0, 100);
        m_target = new QProgressBar(m_display);
        m_target->setRange(0, 100);
        ProgressTextStyle::apply(m_breathing);
        ProgressTextStyle::apply(m_target);
        m_feedback = new TrainingExperience(m_settingsPath, m_display);
        m_fullScreen = new QPushButton(studioText(QT_TRANSLATE_NOOP("TrainingStudio", "Full screen")), m_display);
        // PatientDisplay::changeEvent() looks the button up by this name, so both places must
        // change together.
        m_fullScreen->setObjectName(QStringLiteral("patientFullScreenToggle"));
        layout->addWidget(m_phase);
        layout->addWidget(m_instruction);
        layout->addWidget(m_breathing);
        layout->addWidget(m_target);
        // The stretch factor gives spare height to the feedback area, not to the labels and bars.
        layout->addWidget(m_feedback, 1);
        layout->addWidget(m_fullScreen);
        if (m_studio)
            m_display->setLayoutDirection(m_studio->layoutDirection());
        connect(m_fullScreen, &QPushButton::clicked, m_display, [this] {
            if (m_display->isFullScreen()) {
                m_display->showNormal();
                m_fullScreen->setText(studioText("Full screen"));
            } else {
                m_display->showFullScreen();
                m_fullScreen->setText(studioText("Exit full screen"));
            }
        });
        // finished comes with a user's close or Escape but not with hide(), so the Clear step does
        // not pass through closed().
        connect(m_display, &QDialog::finished, this, &PatientDisplayController::closed);
    }
    m_display->show();
    m_display->raise();
    // New labels and bars are still blank, and a reopened window may hold old values, so the
    // session is asked to refresh.
    if (m_session)
        m_session->refresh();
}

void PatientDisplayController::closed()
{
    if (!m_feedback)
        return;
    // The closed dialog is merely hidden and its player lives on, so without this the sound would
    // continue.
    if (m_feedback->player())
        m_feedback->player()->stop();
    m_feedback->updateFeedback(0, false);
}

void PatientDisplayController::step(Training::StudioSession::PatientStep step)
{
    switch (step) {
    case Training::StudioSession::PatientStep::Refresh:
        refreshDisplay();
        break;
    case Training::StudioSession::PatientStep::End:
        // The overlay is dropped so that a later refresh shows the session's own texts. The window
        // itself stays open.
        m_workshopDisplay = false;
        if (m_feedback) {
            if (m_feedback->player())
                m_feedback->player()->stop();
            m_feedback->updateFeedback(0, false);
        }
        break;
    case Training::StudioSession::PatientStep::Clear:
        if (m_display)
            m_display->hide();
        break;
    }
}

// Looks up language first, then phase, in the plan's JSON. A missing language or phase yields an
// empty string, and English is used only when there is no LanguageManager. The caller must have
// checked m_session.
QString PatientDisplayController::instructionText(const QString& phase) const
{
    const LanguageManager* languages = LanguageManager::instance();
    const QString language = languages ? languages->currentLanguage() : QStringLiteral("en");
    return m_session->plan().instructions.value(language).toObject().value(phase).toString();
}

void PatientDisplayController::refreshDisplay()
{
    if (!m_session)
        return;
    const Training::StudioSession::View& view = m_session->view();
    // An empty phase means nothing is running: the bars go to zero and the instruction is cleared,
    // while the label and bar formats still come from the view. A workshop overlay is not applied
    // in this state.
    const bool running = !view.phase.isEmpty();
    if (!running) {
        if (m_instruction)
            m_instruction->clear();
        if (m_feedback)
            m_feedback->updateFeedback(0, false);
        if (m_phase)
            m_phase->setText(view.phaseLabel);
        if (m_breathing) {
            m_breathing->setValue(0);
            m_breathing->setFormat(view.breathFormat);
        }
        if (m_target) {
            m_target->setValue(0);
            m_target->setFormat(view.hrFormat);
        }
        return;
    }
    if (m_feedback)
        m_feedback->updateFeedback(view.feedbackProgress, view.feedbackValid);
    if (m_instruction)
        m_instruction->setText(instructionText(view.phase));
    if (m_phase)
        m_phase->setText(view.phaseLabel);
    if (m_breathing) {
        m_breathing->setValue(view.breathValue);
        m_breathing->setFormat(view.breathFormat);
    }
    if (m_target) {
        m_target->setValue(view.hrValue);
        m_target->setFormat(view.hrFormat);
    }
    // This has to come after the normal texts, which it replaces; bars and feedback keep their
    // live values. Both labels are created together with m_display, so checking that one pointer
    // is enough.
    if (m_workshopDisplay && m_display) {
        m_phase->setText(m_workshopTitle);
        m_instruction->setText(m_workshopInstructions);
    }
}

void PatientDisplayController::showWorkshopStep(const QString& title, const QString& instructions, const QString& mediaPath)
{
    if (!m_session || !m_session->planRunning())
        return;
    // The display must be opened first, because open() creates m_feedback, which is used below
    // without a check.
    open();
    m_workshopDisplay = true;
    m_workshopTitle = title;
    m_workshopInstructions = instructions;
    m_feedback->startWorkshopMedia(mediaPath);
    // Flag, title and instructions are set before this refresh because refreshDisplay() copies
    // them into the labels.
    m_session->refresh();
}

void PatientDisplayController::endWorkshop()
{
    // Cleared before the redraw below, which would otherwise put the workshop texts back.
    m_workshopDisplay = false;
    if (m_feedback)
        m_feedback->endWorkshopMedia();
    // The last step's title and instructions must not stay up until the
    // studio's next tick.
    if (m_display)
        refreshDisplay();
}

void PatientDisplayController::pauseWorkshopMedia(bool paused)
{
    if (!m_feedback)
        return;
    QMediaPlayer* player = m_feedback->player();
    if (paused) {
        // The hold is set only during an active workshop, but resuming always releases it, so no
        // hold is left behind if the workshop ended during the pause.
        if (m_feedback->workshopActive())
            m_feedback->setWorkshopHeld(true);
        if (player)
            player->pause();
    } else {
        m_feedback->setWorkshopHeld(false);
        // Only a paused player resumes. If the window was closed during the pause, closed() has
        // stopped the player and it stays silent.
        if (player && player->playbackState() == QMediaPlayer::PausedState)
            player->play();
    }
}
