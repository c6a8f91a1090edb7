#include "mainwindow/MainWindow.h"

#include "recording/SaverEngine.h"
#include "ui_MainWindow.h"

#include <QLabel>

namespace {

const char* const kNeutralIndicatorStyle =
    "QLabel { color: rgb(70, 70, 70); background-color: rgb(245, 245, 245); border: 1px solid rgb(190, 190, 190); "
    "border-radius: 4px; padding: 3px 8px; }";

}

// GUI thread, every 50 ms: the samples staged by the device thread join the
// display series.
void MainWindow::timer_overflow()
{
    ++m_displayTickCount;
    std::vector<StagedSample> staged;
    {
        std::lock_guard<std::mutex> lock(m_displayMutex);
        staged.swap(m_staged);
    }
    if (staged.empty())
        return;
    // The series are written only here; readers off the tick take the display mutex.
    std::lock_guard<std::mutex> lock(m_displayMutex);
    for (const StagedSample& sample : staged) {
        for (std::size_t i = 0; i < m_displaySeries.size(); ++i)
            m_displaySeries[i].push_back(static_cast<float>(sample.channels[i]));
        m_eventMarkers.push_back(m_tickKey.load());
    }
    TrimIdleHistoryLocked();
    if (m_recording.load())
        m_currentSampleIndex = m_displaySeries[0].size();
}

// Runs after every tick; while a recording runs it hands on the new beats or
// stops a recording that can no longer be written.
void MainWindow::RecordingGuard()
{
    if (!m_recording.load())
        return;
    if (m_saverEngine.HasWriteError()) {
        on_actionStop_triggered();
        return;
    }
    drainSessionHrv();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::EnsureBvpAmplitudeIndicator()
{
    if (m_bvpAmplitudeLabel)
        return;
    m_bvpAmplitudeLabel = new QLabel(this);
    m_bvpAmplitudeLabel->setObjectName(QStringLiteral("bvpAmplitudeLabel"));
    m_bvpAmplitudeLabel->setFont(ui->timerLabel->font());
    m_bvpAmplitudeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_bvpAmplitudeLabel->setMinimumWidth(260);
    m_bvpAmplitudeLabel->setMaximumWidth(280);
    m_bvpAmplitudeLabel->setText(tr("BVP Amplitude: --"));
    m_bvpAmplitudeLabel->setStyleSheet(QString::fromLatin1(kNeutralIndicatorStyle));
    if (ui->horizontalLayout_2)
        ui->horizontalLayout_2->insertWidget(4, m_bvpAmplitudeLabel);
}
