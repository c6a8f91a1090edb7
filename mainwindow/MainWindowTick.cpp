#include "mainwindow/MainWindow.h"

#include "mainwindow/review/ReviewSession.h"
#include "mainwindow/StudioBridge.h"
#include "clinic/store/Store.h"
#include "common/WinShims.h"
#include "device/DeviceEngine.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/plots/GraphsScene.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "mainwindow/review/ReviewVideoPanel.h"
#include "mainwindow/RecordingSideFiles.h"
#include "mainwindow/StatusLine.h"
#include "recording/SaverEngine.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>
#include <limits>

namespace {

bool IsEventMarkerKey(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

int RoundToInt(double v)
{
    const double r = std::round(v);
    if (!(r >= std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

void SetSceneToView(QGraphicsView* view)
{
    if (view && view->scene())
        view->scene()->setSceneRect(0, 0, view->width(), view->height());
}

}

// GUI thread, every 50 ms. Everything that moves on the window is driven
// from here; the scenes are rebuilt from scratch, so what a tick draws is
// bounded by the number of blocks and notes, not by the session's length.
void MainWindow::timer_overflow()
{
    ++m_displayTickCount;

    if (m_run.replayEnded()) {
        on_actionStop_triggered();
        ui->actionStart_New_Session->setEnabled(false);
        ui->actionStart_New_Session->setToolTip(
            tr("New session is unavailable. It's 'Data From File' mode"));
        m_run.clearReplayEnded();
    }

    const bool cameraChecked = m_state.reviewing() ? m_reviewSession->videoOpen() : m_faceMonitor->monitorOn();
    if (ui->actionCamera->isChecked() != cameraChecked)
        ui->actionCamera->setChecked(cameraChecked);
    const bool cameraBar = m_faceMonitor->monitorOn() || (m_state.reviewing() && !m_reviewSession->videoPath().isEmpty());
    if (ui->cameraSignals->isHidden() == cameraBar)
        ui->cameraSignals->setVisible(cameraBar);

    if (m_blocks.BlocksBuilt() && m_state.layoutPending() && !m_blocks.actions().empty())
        SetMainMode(m_state.pendingReview(), true);

    const bool connected = m_deviceEngine.IsConnected();
    m_statusLine.update(statusBar(), connected, m_state.reviewing());

    m_deviceModel.sync(!m_state.recording() && !m_state.reviewing());

    if (m_reviewSession->replay().running())
        UpdateReviewReplayState();
    if (m_state.reviewing())
        UpdateReviewVideoPreview();
    m_faceMonitor->ExpireFaceCache();
    if (m_state.recording() && !m_state.reviewing() && m_faceMonitor->lastFrameTime() > 0)
        m_faceMonitor->UpdateFaceEmotionIndicators(nullptr);

    CheckTheKey();
    m_saverEngine.SetEventKey(static_cast<uint8_t>(m_tickKey.load()));

    const double scale = 1.0 / ui->zoomSpinBox->value();
    if (scale != m_displayScale) {
        m_displayScale = scale;
        m_mainScene->scale = static_cast<float>(scale);
        m_hrvScene->scale = static_cast<float>(scale);
        m_mainScene->update();
        m_hrvScene->update();
    }

    m_mainScene->clear();
    m_hrvScene->clear();
    m_valueNotes.hideUnused(m_labelsScene);

    const int W = m_mainPlot ? m_mainPlot->width() : ui->mainGraphics->width();
    const int H = m_mainPlot ? m_mainPlot->height() : ui->mainGraphics->height();
    SetSceneToView(ui->mainGraphics);
    SetSceneToView(ui->hrvGraphics);
    SetSceneToView(ui->labelsView);

    if (MergeStagedSamples()) {
        m_scrollPosition = -1;
        if (m_state.recording())
            m_currentSampleIndex = m_live.display()[0].size();
    }

    const long long secs = m_state.reviewing() ? ReviewTimeAt(static_cast<int>(m_currentSampleIndex)) / 1000
                                    : static_cast<long long>(m_currentSampleIndex / 60);
    const QString clock = tr("Session timer : %1:%2:%3")
                              .arg(secs / 3600, 2, 10, QLatin1Char('0'))
                              .arg((secs / 60) % 60, 2, 10, QLatin1Char('0'))
                              .arg(secs % 60, 2, 10, QLatin1Char('0'));
    if (ui->timerLabel->text() != clock)
        ui->timerLabel->setText(clock);

    const double overlap = ui->actionMixMode->isChecked() ? 0.5 : 0.0;

    RecalculateVidibleBlocks();
    m_blocks.EnsureOneVisible();

    const std::vector<float>& bvp = m_live.display()[0];
    if (bvp.empty())
        return;

    const std::size_t N = bvp.size();
    long long m = PlotFrame::VisibleWindowStart(N, W, scale, ui->actionSmoothScrolliing->isChecked(), m_scrollPosition);
    if (m_cursorX > 0)
        m = static_cast<long long>(m + m_cursorX / scale);

    const int rowHeight = static_cast<int>((H - 40) / (m_blocks.VisibleBlockCount() + overlap));

    DrawValueNotes(m, rowHeight);

    bool trackCursor = true;
    if (ui->scrollGraphics->isHidden())
        trackCursor = false;
    else if (m_reviewSession->replay().running())
        trackCursor = m_reviewSession->replay().paused();
    UpdateMainQwtPlot(W, H, scale, rowHeight, overlap, trackCursor);

    float stress = 0, relax = 0, thought = 0, fear = 0, hr = 0;
    int amplitude = -1;
    m_live.readBeats([&](const std::vector<HRVGraphPacket>& storedBeats) {
        if (!storedBeats.empty()) {
            const HRVGraphPacket* record = &storedBeats.back();
            if (m_cursorX > 0 && m < static_cast<long long>(N)) {
                for (auto it = storedBeats.rbegin(); it != storedBeats.rend(); ++it) {
                    if (it->time <= m) {
                        record = &*it;
                        break;
                    }
                }
            }
            const float vlf = record->vlf_power_epoch, lf = record->lf_power_epoch, hf = record->hf_power_epoch;
            const float sum = vlf + lf + hf;
            if (sum > 0) {
                stress = hf * 100 / sum;
                relax = lf * 100 / sum;
                thought = vlf * 100 / sum;
            }
            fear = record->p1_inverse;
            hr = record->hr;
            amplitude = record->p1;
        }
    });

    m_bvpAmplitude.show(amplitude, m_state.recording() && !m_state.reviewing() && m_run.beatOverdue(),
                        m_displayTickCount);

    if (ui->actionHRV->isChecked()) {
        UpdateHrvQwtPlot(scale);
        QWidget* plot = m_hrvPlot ? static_cast<QWidget*>(m_hrvPlot) : static_cast<QWidget*>(ui->hrvGraphics);
        const int y0 = plot->y();
        const int step = std::max(18, static_cast<int>((plot->height() / 4) * 0.34));
        DrawNote(tr("stress"), y0 - 30, QColor(127, 0, 0), true, stress, -15, QString());
        DrawNote(tr("HR"), y0 - 30 + step, QColor(0, 0, 0), true, hr, 25, QString());
        DrawNote(tr("relax"), y0 - 30 + 2 * step, QColor(0, 127, 0), true, relax, -15, QString());
        DrawNote(tr("Fear"), y0 - 30 + 3 * step, QColor(255, 0, 0), true, fear, 12, QString());
        DrawNote(tr("thought"), y0 + 4 * step - 22, QColor(0, 0, 127), true, thought, -4, QString());
    }

    if (!ui->scrollGraphics->isHidden())
        DrawScroll(scale);
}

// The samples the device thread staged since the last tick join the display
// series, each marked with this tick's key. True when any came.
bool MainWindow::MergeStagedSamples()
{
    return m_live.mergeStaged(m_tickKey.load(), !m_state.recording() && !m_state.reviewing());
}

void MainWindow::DrawValueNotes(long long m, int rowHeight)
{
    int y = 20;
    const std::size_t blocks = std::min({m_blocks.actions().size(), m_blocks.series().size(), m_blocks.names().size(),
                                         m_blocks.pens().size()});
    for (std::size_t i = 0; i < m_blocks.actions().size(); ++i) {
        QAction* action = m_blocks.actions()[i];
        if (!action || !action->isChecked() || m_faceMonitor->IsFaceEmotionStatusAction(action))
            continue;
        if (i >= blocks)
            continue;
        bool withValue = false;
        float value = 0;
        m_live.readSeries([&] {
            const std::vector<float>* series = m_blocks.series()[i];
            if (const ZeroRunSeries* zeros = m_live.cameraRowBehind(series); zeros && zeros->onlyZeros()) {
                // Every sample, whichever is shown, is 0.
                withValue = !zeros->empty();
            } else if (series && !series->empty()) {
                const long long c = static_cast<long long>(series->size());
                long long index = c - 1;
                if (m_state.reviewing() && static_cast<long long>(m_currentSampleIndex) < c)
                    index = static_cast<long long>(m_currentSampleIndex);
                else if (m_state.paused() && m >= 0 && m < c)
                    index = m;
                value = (*series)[index];
                if (!std::isfinite(value) && c >= 2) {
                    for (long long d = 1; d <= c - 1; ++d) {
                        if (index - d >= 0 && std::isfinite((*series)[index - d])) {
                            value = (*series)[index - d];
                            break;
                        }
                        if (index + d < c && std::isfinite((*series)[index + d])) {
                            value = (*series)[index + d];
                            break;
                        }
                    }
                }
                withValue = true;
            }
        });
        const QColor colour = m_blocks.pens()[i].color();
        if (withValue)
            DrawNote(m_blocks.names()[i], y, colour, true, value, 0, FormatBlockValue(i, value));
        else
            DrawNote(m_blocks.names()[i], y, colour, false, 0, 0, QString());
        y += rowHeight;
    }
}

// Event marking: a key held down marks every sample merged while it is held;
// a key pressed and released between two ticks still marks one tick.
void MainWindow::CheckTheKey()
{
    m_tickKey.store(0);
    if (ui->actionEvents->isChecked() && m_state.recording() && !m_state.reviewing()) {
        const char held = m_heldKey.load();
        if (held > 0) {
            m_tickKey.store(held);
        } else {
            const char latched = m_latchedKey.exchange(0);
            if (latched > 0)
                m_tickKey.store(latched);
        }
    } else {
        m_latchedKey.store(0);
        m_heldKey.store(0);
    }
}

// Runs after every tick; while a recording runs it hands on the new beats or
// stops a recording that can no longer be written or may no longer be made.
// Only a definite refusal stops it for rights: a database that could not be
// read (another program holding it, a slow disk) is asked again later.
void MainWindow::RecordingGuard()
{
    if (!m_state.recording() || m_state.reviewing())
        return;
    const bool written = m_recordingTimeline.observe(m_saverEngine.GetPacketCount())
        && !m_saverEngine.HasWriteError()
        && !m_hrvEngine.WriteFailed()
        && !(m_sessionAudio && (m_sessionAudio->writeFailed() || m_sessionAudio->captureInterrupted()))
        && !(m_studio->record() && m_studio->record()->saveFailed());
    const bool refused = written && m_run.rightRefused();
    if (written && !refused) {
        drainSessionHrv();
        return;
    }
    on_actionStop_triggered();
    if (refused)
        QMessageBox::warning(this, tr("Error"),
                             tr("The recording was stopped: the signed-in user no longer has access to this patient."));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();

    if (ui && ui->scrollGraphics && ui->scrollGraphics->viewport()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonPress) {
                const QPointF global = mouse->globalPosition();
                const QPoint at = ui->scrollGraphics->viewport()->mapFromGlobal(
                    QPoint(RoundToInt(global.x()), RoundToInt(global.y())));
                if (ui->scrollGraphics->isVisible() && ui->scrollGraphics->viewport()->rect().contains(at))
                    m_overviewDrag = true;
            } else {
                m_overviewDrag = false;
            }
        }
    }

    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_state.recording() && !m_state.reviewing() && ui && ui->actionEvents->isChecked() && IsEventMarkerKey(key->key())) {
            const char code = static_cast<char>(key->key());
            if (!key->isAutoRepeat())
                m_latchedKey.store(code);
            m_heldKey.store(code);
            return true;
        }
    } else if (type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEventMarkerKey(key->key()) && static_cast<char>(key->key()) == m_heldKey.load()) {
            m_heldKey.store(0);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
