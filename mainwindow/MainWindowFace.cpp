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
    if (m_faceActions.size() == std::size(kFaceActionTexts))
        return;
    m_faceActions.clear();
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
    EnsureFaceEmotionBlocks();
    QToolBar* bar = ui->cameraSignals;
    bar->clear();
    if (m_faceActions.size() != std::size(kFaceActionTexts))
        return;
    // The three indicators, the fourteen face graphs, the four affect graphs;
    // detection confidence and fusion quality are indicators without a button.
    bar->addActions({m_faceActions[0], m_faceActions[2], m_faceActions[3]});
    bar->addSeparator();
    for (std::size_t i = 4; i <= 17; ++i)
        bar->addAction(m_faceActions[i]);
    bar->addSeparator();
    for (std::size_t i = 19; i <= 22; ++i)
        bar->addAction(m_faceActions[i]);
}

bool MainWindow::IsFaceEmotionStatusAction(const QAction* action) const
{
    for (std::size_t index : kFaceStatusIndexes) {
        if (index < m_faceActions.size() && m_faceActions[index] == action)
            return true;
    }
    return false;
}
