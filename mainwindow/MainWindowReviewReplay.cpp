/*
 * Links the window to m_reviewSession: most methods only forward to it, while two move series
 * data. CaptureReviewReplaySourceData stores copies of the live, derived and beat series as the
 * replay's sources, and ApplyReviewReplaySample rebuilds the window's series from them up to a
 * given sample count. The capture therefore has to come before the first apply.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/RuntimeTargets.h"

#include "mainwindow/review/ReviewSession.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QToolBar>

#include <algorithm>

qint64 MainWindow::ReviewTimeAt(int sample) const
{
    return m_reviewSession->replay().timeAt(sample);
}

int MainWindow::ReviewSampleAt(qint64 ms) const
{
    return m_reviewSession->replay().sampleAt(ms);
}

void MainWindow::CaptureReviewReplaySourceData()
{
    // Capture while the series are still whole: once a replay sample has been applied they hold
    // only a prefix, and the tail would be lost from the sources.
    m_reviewSession->replay().sources().display = m_live.displayCopy();
    m_reviewSession->replay().sources().markers = m_live.eventMarkersCopy();
    m_reviewSession->replay().sources().face = m_live.faceCopy();
    for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
        m_reviewSession->replay().sources().derived[static_cast<std::size_t>(trace)] = m_derived.series(trace);
    m_reviewSession->replay().sources().beats = m_live.storedBeats();
}

void MainWindow::ApplyReviewReplaySample(unsigned long sampleCount)
{
    const std::size_t n = sampleCount;
    const ReviewReplay::Sources& source = m_reviewSession->replay().sources();
    bool cut = m_live.takeReplayPrefix(source.display, source.markers, source.face, n);
    // With |= each trace is trimmed even when cut is already true; a short-circuiting || would
    // leave later traces at their old length.
    for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
        cut |= LiveData::takePrefix(m_derived.series(trace), source.derived[static_cast<std::size_t>(trace)], n);
    if (cut)
        SeriesChanged();
    // Beats have their own count, so beatsUpTo converts the sample count first.
    m_live.takeReplayBeats(source.beats, m_reviewSession->replay().beatsUpTo(sampleCount));
}

void MainWindow::EnsureReviewReplayAction()
{
    m_reviewSession->replayAction();
}

void MainWindow::onReviewReplayTriggered()
{
    m_reviewSession->toggleReplay();
}

void MainWindow::SetReviewDirection(int direction)
{
    m_reviewSession->setDirection(direction);
}

void MainWindow::UpdateReviewReplayState()
{
    m_reviewSession->advance();
}

void MainWindow::StopReviewReplay(bool resetCursor)
{
    m_reviewSession->stop(resetCursor);
}

void MainWindow::SeekReviewSample(int sample)
{
    m_reviewSession->seek(sample);
}

void MainWindow::EnsureReviewTransport()
{
    m_reviewSession->ensureTransport();
}

std::size_t MainWindow::ReviewSampleCount() const
{
    return m_reviewSession->replay().sampleCount();
}

// What the window modes do for the review: the transport, the replay action
// and the video panel.
void MainWindow::ApplyReviewMode(bool review)
{
    m_reviewSession->showMode(review);
    // Qt moves an action the toolbar already holds, so entering review again adds no second
    // button.
    if (review)
        ui->mainToolBar->insertAction(ui->actionPause, m_reviewSession->replayAction());
}
