#include "mainwindow/MainWindow.h"

#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/plots/MainQwtPlot.h"
#include "ui_MainWindow.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSignalBlocker>
#include <QThread>

#include <cmath>

void MainWindow::FillBlocks(bool newer)
{
    // The packet listeners call this on the device thread, once per packet.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, newer] { FillBlocks(newer); }, Qt::QueuedConnection);
        return;
    }
    // The first kind wins until the table is cleared.
    if (!m_blocks.actions().empty())
        return;
    m_faceMonitor->EnsureFaceEmotionBlocks();
    EnsureDerivedSignalActions();
    const LiveData::Rows rows = m_live.rows();
    m_blocks.BuildBlocks({*ui, m_faceMonitor->faceActions(), rows.display, rows.camera, rows.face, m_derivedActions,
                 m_derived},
                newer, lineThickness);
    ApplyLineThickness();
}

void MainWindow::RecalculateVidibleBlocks()
{
    m_blocks.RecountVisible(
        [this](const QAction* action) { return m_faceMonitor->IsFaceEmotionStatusAction(action); });
}

void MainWindow::DrawNote(const QString& name, int y, const QColor& color, bool withValue, float value, int xOffset,
                          const QString& valueText)
{
    const double width = ui->labelsView->width();
    QGraphicsTextItem* label = m_valueNotes.next(m_labelsScene, name, color);
    const QRectF nameBox = label->boundingRect();
    label->setPos(static_cast<int>(width - nameBox.width()) / 2 + xOffset, y);
    if (!withValue)
        return;
    QString text = valueText;
    if (text.isEmpty()) {
        const double rounded = std::round(static_cast<double>(value));
        text = std::isfinite(rounded) ? QString::number(rounded, 'f', 0) : QStringLiteral("-");
    }
    QGraphicsTextItem* shown = m_valueNotes.next(m_labelsScene, text, color);
    shown->setPos(static_cast<int>(width - shown->boundingRect().width()) / 2 + xOffset,
                  y + static_cast<int>(nameBox.height() * 0.5 + 1));
}

void MainWindow::on_actionHRV_triggered()
{
    // Once the plot has taken its place in the layout, the designer view is
    // out of it and stays hidden.
    if (m_hrvPlot)
        m_hrvPlot->setVisible(ui->actionHRV->isChecked());
    else
        ui->hrvGraphics->setVisible(ui->actionHRV->isChecked());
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
    const QSignalBlocker blocker(ui->zoomSpinBox);
    ui->zoomSpinBox->setValue(value / 10.0);
}

void MainWindow::on_zoomSpinBox_valueChanged(double value)
{
    const QSignalBlocker blocker(ui->zoomScrollBar);
    ui->zoomScrollBar->setValue(static_cast<int>(std::round(value * 10.0)));
}
