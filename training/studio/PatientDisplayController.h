#pragma once

#include "training/StudioSession.h"

#include <QObject>
#include <QPointer>
#include <QString>

class PatientDisplay;
class PatientScreenChoice;
class PatientScreens;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class TrainingExperience;

// The studio's side of the patient display: the "Patient display" tab, the
// screen-choice and open handlers, and the display's share of the session's
// ticks (bound as the session's patientDisplay hook for this object's life).
// The display and its children are made by the first open() and live as the
// studio's children until the studio goes.
class PatientDisplayController : public QObject
{
    Q_OBJECT
public:
    // studio: the parent of the display and of this object.
    PatientDisplayController(const QString& settingsPath, Training::StudioSession& session, QWidget* studio, PatientScreens* screens = nullptr);
    ~PatientDisplayController() override;

    // The tab: the row "Patient screen" with the screen choice, the button
    // "Open patient display" and a stretch, already connected.
    QWidget* createTab(QWidget* parent);

    // "Open patient display": creates the display once, shows, raises and
    // fills it.
    void open();
    // The choice of the screen with key (the combo's item data).
    void chooseScreen(const QString& key);

    // Workshop step reactions: a step is shown on the display with its media,
    // the end of the workshop returns the user's own feedback choice, and a
    // pause holds the step's media.
    void showWorkshopStep(const QString& title, const QString& instructions, const QString& mediaPath);
    void endWorkshop();
    void pauseWorkshopMedia(bool paused);

    PatientDisplay* display() const { return m_display; }
    PatientScreenChoice* screenChoice() const { return m_choice; }
    QLabel* phaseLabel() const { return m_phase; }
    QLabel* instructionLabel() const { return m_instruction; }
    QProgressBar* breathingBar() const { return m_breathing; }
    QProgressBar* targetBar() const { return m_target; }
    TrainingExperience* feedback() const { return m_feedback; }

private:
    void step(Training::StudioSession::PatientStep step);
    void refreshDisplay();
    void closed();
    QString instructionText(const QString& phase) const;

    QString m_settingsPath;
    QPointer<Training::StudioSession> m_session;
    QWidget* m_studio;
    PatientScreens* m_screens;
    PatientScreenChoice* m_choice = nullptr;
    PatientDisplay* m_display = nullptr;
    QLabel* m_phase = nullptr;
    QLabel* m_instruction = nullptr;
    QProgressBar* m_breathing = nullptr;
    QProgressBar* m_target = nullptr;
    TrainingExperience* m_feedback = nullptr;
    QPushButton* m_fullScreen = nullptr;
    bool m_workshopDisplay = false;
    QString m_workshopTitle;
    QString m_workshopInstructions;
};
