/*
 * Connects the window's packet and menu events to the block table and the view. The block table is
 * built once, on the GUI thread, from the live series and the toggles, and later requests are
 * ignored until it is emptied. The zoom controls mirror each other.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/DisplayView.h"
#include "mainwindow/face/FaceMonitor.h"
#include "ui_MainWindow.h"

#include <QSignalBlocker>
#include <QThread>

#include <cmath>

void MainWindow::FillBlocks(bool newer)
{
    // The packet listeners call this on the device thread, once per packet.
    if (QThread::currentThread() != thread()) {
        // Several packets can queue this before the first one runs; the check for existing rows
        // turns the later ones into no-ops.
        QMetaObject::invokeMethod(this, [this, newer] { FillBlocks(newer); }, Qt::QueuedConnection);
        return;
    }
    // The first kind wins until the table is cleared.
    if (!m_blocks.actions().empty())
        return;
    // The face and derived actions must exist before the build, which copies their pointers.
    m_faceMonitor->EnsureFaceEmotionBlocks();
    EnsureDerivedSignalActions();
    const LiveData::Rows rows = m_live.rows();
    m_blocks.BuildBlocks({*ui, m_faceMonitor->faceActions(), rows.display, rows.camera, rows.face, m_derivedActions,
                 m_derived},
                newer, m_view->lineThickness());
    ApplyLineThickness();
}

void MainWindow::RecalculateVidibleBlocks()
{
    m_view->recountVisibleBlocks();
}

void MainWindow::on_actionHRV_triggered()
{
    m_view->setHrvShown(ui->actionHRV->isChecked());
}

void MainWindow::on_actionAsk_questions_toggled(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->questionsView), static_cast<QWidget*>(ui->scrollQuestionsLeft),
                       static_cast<QWidget*>(ui->scrollQuestionsRight), static_cast<QWidget*>(ui->askButton)})
        w->setVisible(on);
    if (!on) {
        ui->yesButton->hide();
        ui->noButton->hide();
    }
}

void MainWindow::on_zoomScrollBar_valueChanged(int value)
{
    // Blocks the echo between the two controls. The scroll bar counts tenths, so 25 sets 2.5.
    const QSignalBlocker blocker(ui->zoomSpinBox);
    ui->zoomSpinBox->setValue(value / 10.0);
}

void MainWindow::on_zoomSpinBox_valueChanged(double value)
{
    const QSignalBlocker blocker(ui->zoomScrollBar);
    ui->zoomScrollBar->setValue(static_cast<int>(std::round(value * 10.0)));
}
