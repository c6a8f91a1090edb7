#include "mainwindow/MainWindow.h"

#include "mainwindow/SessionMediaBar.h"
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
        m_sessionMedia->ReleaseConversation();
        m_reviewVideo->reset();
        m_reviewVideoPanel->hide();
        return;
    }
    bool playing = m_replay.running() && !m_replay.paused();
    qint64 t = m_replay.cursorTime();
    double rate = m_replay.speed();
    int direction = m_replay.direction();
    m_sessionMedia->SyncSessionAudioReview(t, playing, rate, direction);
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
