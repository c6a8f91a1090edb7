#pragma once

#include "training/Plan.h"
#include "training/StudioSession.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>

class DurationEdit;
class GraphViewsPanel;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

// The training studio: the plan form with its templates and per-phase
// instructions, the live state of the session's run (Training::StudioSession
// holds the run; this dialog shows it and hands it the form's plan), the
// event list and the session tools. The form is kept in the TrainingStudio
// group of the settings file as it changes, except while a plan runs or a
// recording is reviewed.
//
// Stored values that cannot be read (templates or instructions that are not a
// JSON object) are never written over, and a settings file that cannot be
// written is reported in the dialog. GUI thread only.
class TrainingStudio : public QDialog
{
    Q_OBJECT
public:
    static constexpr int maxTemplates = 100;
    // An object stored in the settings file (templates, instructions) larger
    // or nested deeper than this is unreadable, as a training record would be.
    static constexpr qsizetype maxStoredObjectBytes = 4 * 1024 * 1024;
    static constexpr int maxStoredObjectDepth = 16;
    static constexpr int maxTemplateName = 80;
    static constexpr int maxInstructionLength = 2000;

    TrainingStudio(const QString& settingsPath, Training::StudioSession& session, QWidget* parent = nullptr);
    ~TrainingStudio() override;

    // Parts of the studio that other windows supply. A button whose hook is
    // unset stays disabled.
    std::function<void()> openPatientDisplay;
    std::function<void()> startAttentionTask;
    std::function<void()> exportPlanReport;
    std::function<void()> exportBeatData;
    // Puts the patient screen chooser into its row and the workshop runner
    // into its tab; the studio takes ownership.
    void setPatientScreenChooser(QWidget* chooser);
    void setWorkshopWidget(QWidget* workshop);

    Training::Plan readPlan() const;
    void applyPlan(const Training::Plan& plan, bool audioCue);
    void saveSettings();
    QJsonObject templateData() const;
    bool loadTemplate(const QString& name);
    bool saveTemplate(const QString& name);
    bool deleteTemplate(const QString& name);
    void reloadTemplates();
    void showInstruction();
    // Enables the hooked buttons after the hooks were set.
    void updateHooks();

    Training::StudioSession& session() const { return *m_session; }
    GraphViewsPanel* graphViews() const { return m_graphViews; }
    const QJsonObject& editedInstructions() const { return m_instructions; }
    bool audioCue() const;
    // The text of the settings problem shown under the tabs; empty when none.
    QString settingsProblem() const;

private:
    void buildPlanTab(QWidget* page);
    void buildToolsTab(QWidget* page);
    void readSettings();
    void wire();
    void formChanged();
    void showView();
    void showEvents();
    void storeInstructionText();
    void askSaveTemplate();
    void askDeleteTemplate();
    void addEvent();
    void activateEvent(QListWidgetItem* item);
    bool busy() const;
    bool templatesReadable() const;
    // Writes the values and syncs; on failure the previous values are put
    // back, so nothing left pending can reach the file later.
    bool writeSettings(const QList<std::pair<QString, QVariant>>& values);
    void showSettingsProblem();

    QString m_settingsPath;
    QPointer<Training::StudioSession> m_session;
    QJsonObject m_instructions;
    bool m_instructionsReadable = true;
    bool m_writeFailed = false;
    bool m_lastToolsCurrent = false;
    QTimer m_instructionSaveTimer;
    GraphViewsPanel* m_graphViews = nullptr;
    QList<QWidget*> m_planControls;

    QLabel* m_state = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_planTab = nullptr;
    QWidget* m_toolsTab = nullptr;
    QWidget* m_workshopTab = nullptr;
    QScrollArea* m_workshopArea = nullptr;
    QCheckBox* m_enabled = nullptr;
    QComboBox* m_templates = nullptr;
    QPushButton* m_saveTemplate = nullptr;
    QPushButton* m_deleteTemplate = nullptr;
    DurationEdit* m_baseline = nullptr;
    DurationEdit* m_training = nullptr;
    DurationEdit* m_recovery = nullptr;
    QDoubleSpinBox* m_rate = nullptr;
    QDoubleSpinBox* m_inhale = nullptr;
    QDoubleSpinBox* m_holdIn = nullptr;
    QDoubleSpinBox* m_holdOut = nullptr;
    QCheckBox* m_audioCue = nullptr;
    QDoubleSpinBox* m_startHr = nullptr;
    QDoubleSpinBox* m_targetHr = nullptr;
    QSpinBox* m_recoveryHold = nullptr;
    QLabel* m_quality = nullptr;
    QProgressBar* m_breathing = nullptr;
    QProgressBar* m_target = nullptr;
    QComboBox* m_phase = nullptr;
    QComboBox* m_language = nullptr;
    QPlainTextEdit* m_instructionEditor = nullptr;
    QPushButton* m_saveInstructions = nullptr;
    QPushButton* m_openGraphViews = nullptr;
    QLineEdit* m_eventText = nullptr;
    QPushButton* m_addEvent = nullptr;
    QListWidget* m_events = nullptr;
    QPushButton* m_exportReport = nullptr;
    QPushButton* m_attention = nullptr;
    QPushButton* m_exportBeats = nullptr;
    QFormLayout* m_patientForm = nullptr;
    QWidget* m_patientScreenChooser = nullptr;
    QPushButton* m_openPatientDisplay = nullptr;
    QLabel* m_settingsStatus = nullptr;
};
