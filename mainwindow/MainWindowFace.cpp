#include "mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include <QToolBar>

namespace {

// In the order of the face series.
const char* const kFaceActionTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Face present"),    QT_TRANSLATE_NOOP("MainWindow", "Detection conf"),
    QT_TRANSLATE_NOOP("MainWindow", "Tracking quality"), QT_TRANSLATE_NOOP("MainWindow", "Analysis conf"),
    QT_TRANSLATE_NOOP("MainWindow", "Face yaw"),        QT_TRANSLATE_NOOP("MainWindow", "Face pitch"),
    QT_TRANSLATE_NOOP("MainWindow", "Face roll"),       QT_TRANSLATE_NOOP("MainWindow", "Eye openness"),
    QT_TRANSLATE_NOOP("MainWindow", "Gaze stability"),  QT_TRANSLATE_NOOP("MainWindow", "Eyes gaze"),
    QT_TRANSLATE_NOOP("MainWindow", "Blink"),           QT_TRANSLATE_NOOP("MainWindow", "Mouth activity"),
    QT_TRANSLATE_NOOP("MainWindow", "Smile intensity"), QT_TRANSLATE_NOOP("MainWindow", "Mouth tension"),
    QT_TRANSLATE_NOOP("MainWindow", "Brow furrow"),     QT_TRANSLATE_NOOP("MainWindow", "Head jitter"),
    QT_TRANSLATE_NOOP("MainWindow", "Positive affect"), QT_TRANSLATE_NOOP("MainWindow", "Suppression"),
    QT_TRANSLATE_NOOP("MainWindow", "Fusion quality"),  QT_TRANSLATE_NOOP("MainWindow", "Engagement"),
    QT_TRANSLATE_NOOP("MainWindow", "Stress"),          QT_TRANSLATE_NOOP("MainWindow", "Valence"),
    QT_TRANSLATE_NOOP("MainWindow", "Arousal"),
};
static_assert(std::size(kFaceActionTexts) == 23);

// Face present, detection, tracking, analysis confidence and fusion quality
// show a state, not a graph.
constexpr std::size_t kFaceStatusIndexes[] = {0, 1, 2, 3, 18};

}

void MainWindow::EnsureFaceEmotionBlocks()
{
    if (!m_faceActions.empty())
        return;
    for (const char* text : kFaceActionTexts) {
        auto* action = new QAction(tr(text), this);
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, [this] { RecalculateVidibleBlocks(); });
        m_faceActions.push_back(action);
    }
    SyncFaceEmotionToolbar();
}

void MainWindow::SyncFaceEmotionToolbar()
{
    QToolBar* bar = ui->cameraSignals;
    bar->clear();
    bar->addActions({ui->actionYaw, ui->actionPitch, ui->actionRoll, ui->actionHr, ui->actionSmile, ui->actionKiss});
    bar->addSeparator();
    bar->addActions({ui->actionMouth_open, ui->actionTongue_out, ui->actionPuff_right, ui->actionPuff_left});
    bar->addSeparator();
    bar->addActions({ui->actionBrow_raised_left, ui->actionBrow_raised_right, ui->actionBrow_lowered_left,
                     ui->actionBrow_lowered_right, ui->actionEyes_closed_left, ui->actionEyes_closed_right,
                     ui->actionEyes_turn_left, ui->actionEyes_turn_right, ui->actionEyes_up, ui->actionEyes_down});
    if (m_faceActions.empty())
        return;
    bar->addSeparator();
    for (QAction* action : m_faceActions)
        bar->addAction(action);
}

bool MainWindow::IsFaceEmotionStatusAction(const QAction* action) const
{
    for (std::size_t index : kFaceStatusIndexes) {
        if (index < m_faceActions.size() && m_faceActions[index] == action)
            return true;
    }
    return false;
}
