/*
 * Shows the studio dialog and applies named graph views to the window's actions. GraphViewBindings
 * pairs names with the actions usable at that moment; ApplyGraphView builds this list afresh on
 * each call and refreshes the blocks and view only if GraphViews::apply succeeds.
 */
#include "mainwindow/MainWindow.h"

#include "clinic/store/Store.h"
#include "mainwindow/DisplayView.h"
#include "mainwindow/StudioBridge.h"
#include "training/studio/TrainingStudio.h"
#include "ui_MainWindow.h"

#include <QAction>

#include <algorithm>

void MainWindow::ShowTrainingStudio()
{
    if (!Clinic::loggedIn() || (m_state.reviewing() && !m_state.mayUseReviewed()))
        return;
    m_studio->dialog()->show();
    // Showing a dialog that is already open does not bring it forward, hence the raise and
    // activation.
    m_studio->dialog()->raise();
    m_studio->dialog()->activateWindow();
}

QList<GraphViews::Binding> MainWindow::GraphViewBindings() const
{
    QList<GraphViews::Binding> bindings;
    // The smaller count keeps at(i) in range: 4 sensor blocks with 3 actions give 3 passes.
    const std::size_t sensors = std::min(m_blocks.SensorBlockCount(), m_blocks.actions().size());
    for (std::size_t i = 0; i < sensors; ++i) {
        QAction* action = m_blocks.actions().at(i);
        if (action && !action->objectName().isEmpty())
            bindings.append({action->objectName(), action});
    }
    // Outside a recording or review, views can bind sensor blocks only.
    if (m_state.recording() || m_state.reviewing()) {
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
    m_view->setHrvShown(ui->actionHRV->isChecked());
    update();
    return true;
}

TrainingStudio* MainWindow::TrainingStudioDialog() const
{
    return m_studio->dialog();
}
