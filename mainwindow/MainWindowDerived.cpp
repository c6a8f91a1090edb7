/*
 * Keeps the derived HRV traces, their toggle actions and the toolbar that shows them. The actions
 * are created once and reused, and the toolbar is brought in line with them on each sync. Beats go
 * one at a time into m_derived, whether new or replayed from the stored packets, each with a way
 * to ask for the current sample limit.
 */
#include "mainwindow/MainWindow.h"

#include "recording/SaverEngine.h"
#include "ui_MainWindow.h"

#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Row i belongs to trace i here, in kDerivedNames and in m_derivedActions, so the orders must
// match. The texts are only marked for translation; tr() looks them up when the action is made.
const char* const kDerivedTexts[DerivedHrvTraces::Count] = {
    QT_TRANSLATE_NOOP("MainWindow", "S"),   QT_TRANSLATE_NOOP("MainWindow", "HR"),
    QT_TRANSLATE_NOOP("MainWindow", "RMSSD"), QT_TRANSLATE_NOOP("MainWindow", "LF/HF"),
    QT_TRANSLATE_NOOP("MainWindow", "HF%"), QT_TRANSLATE_NOOP("MainWindow", "LF%"),
    QT_TRANSLATE_NOOP("MainWindow", "Coherence"),
};

const char* const kDerivedNames[DerivedHrvTraces::Count] = {"derivedBreathing", "derivedHR",  "derivedRMSSD",
                                                            "derivedLFHF",      "derivedHFPercent", "derivedLFPercent",
                                                            "derivedCoherence"};

}

void MainWindow::EnsureDerivedSignalActions()
{
    if (m_derivedActions[0])
        return;
    for (std::size_t i = 0; i < m_derivedActions.size(); ++i) {
        auto* action = new QAction(tr(kDerivedTexts[i]), this);
        action->setCheckable(true);
        // toggled also fires for setChecked() from code, so the blocks are recalculated for such
        // changes too; triggered would not.
        connect(action, &QAction::toggled, this, [this] { RecalculateVidibleBlocks(); });
        m_derivedActions[i] = action;
    }
    for (std::size_t i = 0; i < m_derivedActions.size(); ++i) {
        m_derivedActions[i]->setObjectName(QString::fromLatin1(kDerivedNames[i]));
        m_derivedActions[i]->setFont(ui->actionBVP->font());
    }
}

void MainWindow::SyncDerivedSignalsToolbar()
{
    EnsureDerivedSignalActions();
    // The cast relies on this pane holding nothing but the QToolBar registered below.
    auto* bar = static_cast<QToolBar*>(m_modes.paneWidget(ModeActions::Pane::DerivedSignals));
    if (!bar) {
        bar = new QToolBar(tr("Derived signals"), this);
        bar->setObjectName(QStringLiteral("derivedSignalsButtons"));
        bar->setMovable(false);
        addToolBar(Qt::TopToolBarArea, bar);
        m_modes.setPane(ModeActions::Pane::DerivedSignals, bar);
    }
    // Each mode change comes here; buttons made anew cost the window a
    // layout and their deletion.
    const QList<QAction*> wanted(m_derivedActions.begin(), m_derivedActions.end());
    if (bar->actions() != wanted) {
        // The window owns the actions, so clear() takes them off the bar without deleting them.
        bar->clear();
        bar->addActions(wanted);
    }
    bar->setFont(ui->signalsButtons->font());
    bar->setToolButtonStyle(ui->signalsButtons->toolButtonStyle());
    for (QAction* action : m_derivedActions) {
        if (QWidget* button = bar->widgetForAction(action))
            button->setFont(ui->signalsButtons->font());
    }
    UpdateDerivedSignalsVisibility();
}

void MainWindow::UpdateDerivedSignalsVisibility()
{
    m_modes.applyPane(ModeActions::Pane::DerivedSignals, m_state.mode());
}

void MainWindow::ClearDerivedSignals()
{
    m_derived.clear();
}

// While recording, the saver may already count samples the tick has not
// merged yet; a beat there is still kept.
std::size_t MainWindow::DerivedSampleLimit() const
{
    std::size_t limit = m_live.display()[0].size();
    // The count is clamped to 0 before the cast, which would turn -1 into a huge limit. With 1000
    // merged samples and 1040 counted by the saver the limit is 1040; in review it stays 1000.
    if (!m_state.reviewing())
        limit = std::max(limit, static_cast<std::size_t>(std::max<int64_t>(0, m_saverEngine.GetPacketCount())));
    return limit;
}

void MainWindow::AppendDerivedSignalsFromPacket(const HRVGraphPacket& beat)
{
    m_derived.append(beat, [this] { return DerivedSampleLimit(); });
}

void MainWindow::RebuildDerivedSignalsFromPackets()
{
    const std::vector<HRVGraphPacket> beats = m_live.storedBeats();
    m_derived.clear();
    for (const HRVGraphPacket& beat : beats)
        AppendDerivedSignalsFromPacket(beat);
}
