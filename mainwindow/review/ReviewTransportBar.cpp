/*
 * Builds a tool bar whose buttons, slider and speed box pass the user's input on through the
 * hooks, which are called unchecked and so must be set. Position and time come back through
 * showSample and showTime. Signals are blocked where a displayed value must not return as a user
 * command.
 */
#include "mainwindow/review/ReviewTransportBar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>

ReviewTransportBar::ReviewTransportBar(QMainWindow* window, Hooks hooks)
    : QObject(window), m_hooks(std::move(hooks))
{
    m_bar = new QToolBar(QCoreApplication::translate("MainWindow", "Recording review"), window);
    m_bar->setObjectName(QStringLiteral("recordingReviewToolbar"));
    m_bar->setMovable(false);
    // The break must come before the bar is added, or the bar would join the row of an existing
    // one.
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, m_bar);

    QAction* backward = m_bar->addAction(QCoreApplication::translate("MainWindow", "Backward"));
    backward->setObjectName(QStringLiteral("reviewBackward"));
    connect(backward, &QAction::triggered, this, [this] { m_hooks.setDirection(-1); });
    QAction* forward = m_bar->addAction(QCoreApplication::translate("MainWindow", "Forward"));
    forward->setObjectName(QStringLiteral("reviewForward"));
    connect(forward, &QAction::triggered, this, [this] { m_hooks.setDirection(1); });

    m_seek = new QSlider(Qt::Horizontal, m_bar);
    m_seek->setObjectName(QStringLiteral("reviewSeek"));
    m_seek->setMinimumWidth(220);
    // Sample 0 stays at the left end even when the application runs right to left.
    m_seek->setLayoutDirection(Qt::LeftToRight);
    m_seek->setToolTip(QCoreApplication::translate("MainWindow", "Recording position"));
    connect(m_seek, &QSlider::valueChanged, this, [this](int value) { m_hooks.seek(value); });
    m_bar->addWidget(m_seek);

    m_speed = new QComboBox(m_bar);
    m_speed->setObjectName(QStringLiteral("replaySpeed"));
    for (double speed : {0.25, 0.5, 1.0, 2.0, 4.0})
        m_speed->addItem(QString::number(speed, 'g', 6) + QLatin1Char('x'), speed);
    // Index 2 is 1x in the list above, and resetSpeed relies on the same position. Filling and
    // selecting come before the connect, so building the bar calls no speedChosen.
    m_speed->setCurrentIndex(2);
    m_speed->setToolTip(QCoreApplication::translate("MainWindow", "Replay speed"));
    connect(m_speed, &QComboBox::currentIndexChanged, this,
            [this] { m_hooks.speedChosen(m_speed->currentData().toDouble()); });
    m_bar->addWidget(m_speed);

    m_time = new QLabel(m_bar);
    m_time->setObjectName(QStringLiteral("replayTimeLabel"));
    m_bar->addWidget(m_time);
    m_bar->hide();
}

void ReviewTransportBar::setVisible(bool on)
{
    m_bar->setVisible(on);
}

// Signals stay on here: when the new range cuts off the current value, the slider clamps it and
// the seek hook runs. With the slider at 500, a last of 300 seeks to 300.
void ReviewTransportBar::setLast(int last)
{
    m_seek->setRange(0, last);
}

void ReviewTransportBar::showSample(int sample)
{
    // Without the blocker, each cursor update would come back as a seek.
    const QSignalBlocker blocker(m_seek);
    m_seek->setValue(sample);
}

void ReviewTransportBar::showTime(qint64 cursorMs, qint64 endMs)
{
    m_time->setText(QStringLiteral("%1 / %2 s")
                        .arg(static_cast<double>(cursorMs) / 1000.0, 0, 'f', 1)
                        .arg(static_cast<double>(endMs) / 1000.0, 0, 'f', 1));
}

void ReviewTransportBar::resetSpeed()
{
    const QSignalBlocker blocker(m_speed);
    m_speed->setCurrentIndex(2);
}
