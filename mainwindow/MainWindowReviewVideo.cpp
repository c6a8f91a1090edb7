#include "mainwindow/MainWindow.h"

#include "clinic/store/Store.h"
#include "mainwindow/ReviewVideoPanel.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

void MainWindow::EnsureReviewVideoPanel()
{
    if (m_reviewVideoPanel)
        return;
    m_reviewVideoPanel = new QWidget(this, Qt::Tool);
    m_reviewVideoPanel->setObjectName(QStringLiteral("reviewVideoPanel"));
    // Closing the panel window turns the video request off (event filter).
    m_reviewVideoPanel->installEventFilter(this);
    m_reviewVideoPanel->setWindowTitle(tr("Review Video"));
    m_reviewVideoPanel->setMinimumSize(280, 250);
    m_reviewVideoPanel->resize(360, 270);
    m_reviewVideoPanel->setAttribute(Qt::WA_StyledBackground, true);
    m_reviewVideoPanel->setStyleSheet(QStringLiteral(
        "QWidget { background-color: rgba(18, 22, 28, 230); border: 1px solid rgb(95, 105, 120); border-radius: 8px;}"));

    auto* layout = new QVBoxLayout(m_reviewVideoPanel);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    auto* title = new QLabel(tr("Review Video"), m_reviewVideoPanel);
    title->setObjectName(QStringLiteral("reviewVideoTitle"));
    QFont font = title->font();
    font.setWeight(QFont::Bold);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("QLabel { color: rgb(235, 238, 242); border: none; background: transparent; }"));
    layout->addWidget(title);

    m_reviewPreviewLabel = new QLabel(m_reviewVideoPanel);
    m_reviewPreviewLabel->setObjectName(QStringLiteral("reviewPreviewLabel"));
    m_reviewPreviewLabel->setAlignment(Qt::AlignCenter);
    m_reviewPreviewLabel->setMinimumSize(260, 170);
    m_reviewPreviewLabel->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(18, 22, 28); color: rgb(220, 225, 230); border: 1px solid rgb(95, 105, 120); "
        "border-radius: 6px; padding: 8px;}"));
    layout->addWidget(m_reviewPreviewLabel);

    m_reviewVideo = new ReviewVideo(m_reviewVideoPanel);
    m_reviewVideo->canShow = [this] {
        return m_review && m_currentSessionId > 0 && Clinic::canSession(m_currentSessionId, true);
    };
    layout->addWidget(m_reviewVideo, 1);

    m_reviewCursorLabel = new QLabel(tr("Cursor time: 00:00:00.000"), m_reviewVideoPanel);
    m_reviewCursorLabel->setObjectName(QStringLiteral("reviewCursorLabel"));
    m_reviewCursorLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_reviewCursorLabel->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(220, 225, 230); border: none; background: transparent; }"));
    layout->addWidget(m_reviewCursorLabel);

    m_reviewVideoPanel->move(frameGeometry().topLeft() + QPoint(80, 120));
    m_reviewVideoPanel->hide();
    ResetReviewVideoPreview();
}

void MainWindow::ResetReviewVideoPreview()
{
    EnsureReviewVideoPanel();
    if (m_reviewVideo)
        m_reviewVideo->reset();
    if (m_reviewPreviewLabel) {
        m_reviewPreviewLabel->setPixmap(QPixmap());
        m_reviewPreviewLabel->setText(tr("No review video available."));
    }
    if (m_reviewCursorLabel)
        m_reviewCursorLabel->setText(tr("Cursor time: 00:00:00.000"));
}

void MainWindow::UpdateReviewVideoPreview()
{
    EnsureReviewVideoPanel();
    if (!m_review || m_currentSessionId <= 0 || !Clinic::canSession(m_currentSessionId, true)) {
        ReleaseConversation();
        m_reviewVideo->reset();
        m_reviewVideoPanel->hide();
        return;
    }
    bool playing = m_reviewReplayRunning && !m_reviewReplayPaused;
    qint64 t = m_reviewCursorTime;
    double rate = m_replaySpeed;
    int direction = m_replayDirection;
    SyncSessionAudioReview(t, playing, rate, direction);
    if (m_reviewVideoPath.isEmpty() || !QFileInfo::exists(m_reviewVideoPath)) {
        m_reviewVideo->reset();
        m_reviewVideoPanel->hide();
        return;
    }
    if (!m_reviewVideoOpen) {
        m_reviewVideo->pause();
        m_reviewVideoPanel->hide();
        return;
    }
    m_reviewVideoPanel->show();
    const qint64 v = t - m_reviewVideoOffset;
    m_reviewPreviewLabel->setVisible(v < 0);
    if (v < 0)
        m_reviewPreviewLabel->setText(tr("The video has not started yet at this cursor time."));
    m_reviewVideo->follow(m_reviewVideoPath, v, playing, rate, direction);
    const QTime clock = QTime::fromMSecsSinceStartOfDay(static_cast<int>(((t % 86400000) + 86400000) % 86400000));
    m_reviewCursorLabel->setText(tr("Cursor time: %1").arg(clock.toString(QStringLiteral("HH:mm:ss.zzz"))));
}

void MainWindow::EnsureFaceEmotionUi()
{
    if (m_cameraOverlayLabel)
        return;
    m_cameraOverlayLabel = new QLabel(this);
    m_cameraOverlayLabel->setObjectName(QStringLiteral("cameraOverlayLabel"));
    // A notice, never in the way of a click.
    m_cameraOverlayLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cameraOverlayLabel->setWordWrap(true);
    m_cameraOverlayLabel->setAlignment(Qt::AlignCenter);
    m_cameraOverlayLabel->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgba(20, 20, 20, 210); color: white; border: 2px solid rgba(90, 180, 255, 220); "
        "border-radius: 10px; padding: 14px 20px; font-size: 18px; font-weight: 600;}"));
    m_cameraOverlayLabel->hide();
    m_cameraOverlayTimer = new QTimer(this);
    m_cameraOverlayTimer->setSingleShot(true);
    connect(m_cameraOverlayTimer, &QTimer::timeout, this, &MainWindow::HideCameraOverlayMessage);
}

void MainWindow::ShowCameraOverlayMessage(const QString& text, int durationMs)
{
    EnsureFaceEmotionUi();
    if (!m_cameraOverlayLabel)
        return;
    // Over the graphs, below the toolbars, whose buttons stay visible.
    QWidget* area = centralWidget() ? centralWidget() : this;
    if (m_cameraOverlayLabel->parentWidget() != area)
        m_cameraOverlayLabel->setParent(area);
    m_cameraOverlayLabel->setText(text);
    const int w = area->width();
    const int labelWidth = std::min(std::max(w, 360) - 80, 520);
    m_cameraOverlayLabel->setFixedWidth(labelWidth);
    m_cameraOverlayLabel->setFixedHeight(m_cameraOverlayLabel->heightForWidth(labelWidth));
    m_cameraOverlayLabel->move((w - labelWidth) / 2, 24);
    m_cameraOverlayLabel->raise();
    m_cameraOverlayLabel->show();
    m_cameraOverlayTimer->stop();
    if (durationMs > 0)
        m_cameraOverlayTimer->start(durationMs);
    m_cameraOverlayLabel->repaint();
    repaint();
    // On screen before the long operation that usually follows.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 75);
}

void MainWindow::HideCameraOverlayMessage()
{
    if (m_cameraOverlayLabel)
        m_cameraOverlayLabel->hide();
}
