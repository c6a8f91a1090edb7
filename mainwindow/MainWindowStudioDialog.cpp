#include "mainwindow/MainWindow.h"

#include "clinic/store/Store.h"
#include "mainwindow/MainQwtPlot.h"
#include "training/StudioSession.h"
#include "training/studio/AttentionTask.h"
#include "training/studio/GraphViewsPanel.h"
#include "training/studio/PatientDisplayController.h"
#include "training/studio/PatientScreenChoice.h"
#include "training/studio/TrainingStudio.h"
#include "training/studio/WorkshopPanel.h"
#include "ui_MainWindow.h"

#include <QAction>

#include <algorithm>

// The one studio dialog of the window: the toolbar action shows it, its graph
// views list and switch the window's graphs.
void MainWindow::BuildTrainingStudio()
{
    m_trainingStudio = new TrainingStudio(m_settingsPath, *m_studioSession, this);
    GraphViewsPanel* views = m_trainingStudio->graphViews();
    views->bindings = [this] { return GraphViewBindings(); };
    views->applyView = [this](const QList<QString>& names) { return ApplyGraphView(names); };

    // The patient display and the attention exercises belong to the studio;
    // its buttons reach them through its hooks.
    auto* display = new PatientDisplayController(m_settingsPath, *m_studioSession, m_trainingStudio);
    auto* choice = new PatientScreenChoice(m_settingsPath);
    choice->setObjectName(QStringLiteral("patientScreenChoice"));
    m_trainingStudio->setPatientScreenChooser(choice);
    connect(choice, &QComboBox::activated, display, [display, choice](int index) {
        display->chooseScreen(choice->itemData(index).toString());
    });
    m_trainingStudio->openPatientDisplay = [display] { display->open(); };
    WorkshopPanel::attach(*m_trainingStudio, *m_studioSession, *display, m_settingsPath);
    m_trainingStudio->startAttentionTask = [this] { AttentionTask::showForSession(*m_studioSession, m_trainingStudio); };
    BindStudioExports();
    m_trainingStudio->updateHooks();
    connect(m_trainingStudioAction, &QAction::triggered, this, &MainWindow::ShowTrainingStudio);
}

void MainWindow::ShowTrainingStudio()
{
    if (!Clinic::loggedIn() || (m_review && !Clinic::canSession(m_currentSessionId, true)))
        return;
    m_trainingStudio->show();
    m_trainingStudio->raise();
    m_trainingStudio->activateWindow();
}

QList<GraphViews::Binding> MainWindow::GraphViewBindings() const
{
    QList<GraphViews::Binding> bindings;
    const std::size_t sensors = std::min(m_sensorBlockCount, m_blockActions.size());
    for (std::size_t i = 0; i < sensors; ++i) {
        QAction* action = m_blockActions.at(i);
        if (action && !action->objectName().isEmpty())
            bindings.append({action->objectName(), action});
    }
    if (m_recording.load() || m_review) {
        bindings.append({QStringLiteral("actionHRV"), ui->actionHRV});
        for (QAction* action : m_derivedActions) {
            if (action)
                bindings.append({action->objectName(), action});
        }
    }
    return bindings;
}

bool MainWindow::ApplyGraphView(const QList<QString>& names)
{
    if (!GraphViews::apply(GraphViewBindings(), names))
        return false;
    RecalculateVidibleBlocks();
    if (m_hrvPlot)
        m_hrvPlot->setVisible(ui->actionHRV->isChecked());
    update();
    return true;
}
