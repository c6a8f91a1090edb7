/*
 * Marks stored beats as drained, and turns block values and notes into text for display.
 */
#include "mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <cmath>

void MainWindow::drainSessionHrv()
{
    std::lock_guard<std::mutex> lock(m_sessionHrvMutex);
    // Everything stored so far counts as drained: with 5 stored beats the mark becomes 5. The lock
    // keeps the size and the mark consistent.
    m_drainedBeats = m_storedBeats.size();
}

QString MainWindow::FormatBlockValue(unsigned long, float value) const
{
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3".
    return QString::number(static_cast<int>(std::round(value)));
}

void MainWindow::DrawNote(const QString& name, int y, const QColor& color, bool withValue, float value, int xOffset,
                          const QString& valueText)
{
    QGraphicsTextItem* item = m_labelsScene->addText(name);
    item->setDefaultTextColor(color);
    item->setPos(xOffset, y);
    if (withValue) {
        QGraphicsTextItem* v = m_labelsScene->addText(valueText.isEmpty() ? QString::number(value) : valueText);
        v->setDefaultTextColor(color);
        v->setPos(xOffset, y + 12);
    }
}
