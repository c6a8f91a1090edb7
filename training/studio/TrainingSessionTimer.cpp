/*
 * Lets the user pick a recording duration, stores it, and counts it down against a clock. start
 * freezes the duration and the start time and locks the editor; a 100 ms tick then runs
 * checkDeadline, which either refreshes the text or disarms and calls requestStop. The tick only
 * prompts the check: elapsed time is taken from the clock, so late ticks add no drift.
 */
#include "training/studio/TrainingSessionTimer.h"

#include "common/Clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QTime>
#include <QTimeEdit>

#include <algorithm>

namespace {

const char* const settingKey = "SessionTimerSeconds";

int storedSeconds(const QString& settingsPath)
{
    QSettings settings(settingsPath, QSettings::IniFormat);
    bool ok = false;
    const int seconds = settings.value(settingKey).toString().trimmed().toInt(&ok);
    // Text that is no number, 0 or 86400 gives the default of 900; the upper limit 86399 is
    // 23:59:59, the last time the editor accepts.
    return ok && seconds >= 1 && seconds <= 86399 ? seconds : TrainingSessionTimer::defaultSeconds;
}

}

TrainingSessionTimer::TrainingSessionTimer(const QString& settingsPath, QWidget* parent)
    : TrainingSessionTimer(settingsPath, Clock::System(), parent)
{
}

TrainingSessionTimer::TrainingSessionTimer(const QString& settingsPath, Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_settingsPath(settingsPath)
{
    setObjectName(QStringLiteral("recordingSessionTimer"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    auto* caption = new QLabel(tr("Set Session Timer"), this);
    m_edit = new QTimeEdit(this);
    m_edit->setObjectName(QStringLiteral("sessionDurationEdit"));
    m_edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_edit->setLayoutDirection(Qt::LeftToRight);
    m_edit->setMinimumTime(QTime(0, 0, 1));
    m_edit->setMaximumTime(QTime(23, 59, 59));
    m_edit->setToolTip(tr("Recording duration (HH:MM:SS). Recording stops and saves automatically when the timer expires."));
    m_edit->setTime(QTime(0, 0).addSecs(storedSeconds(settingsPath)));
    caption->setBuddy(m_edit);
    m_remaining = new QLabel(this);
    layout->addWidget(caption);
    layout->addWidget(m_edit);
    layout->addWidget(m_remaining);

    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(100);
    // Connected after the stored time was set above, so building the widget writes nothing back.
    connect(m_edit, &QTimeEdit::timeChanged, this, [this](QTime time) {
        QSettings settings(m_settingsPath, QSettings::IniFormat);
        settings.setValue(settingKey, QTime(0, 0).secsTo(time));
        settings.sync();
    });
    connect(&m_tick, &QTimer::timeout, this, &TrainingSessionTimer::checkDeadline);
}

TrainingSessionTimer::~TrainingSessionTimer() = default;

void TrainingSessionTimer::disarm()
{
    m_tick.stop();
    m_armed = false;
    m_startedMs = -1;
    m_edit->setEnabled(true);
    m_remaining->clear();
}

void TrainingSessionTimer::start()
{
    // A start while armed begins a new countdown with the time now in the editor.
    disarm();
    m_durationMs = static_cast<qint64>(QTime(0, 0).secsTo(m_edit->time())) * 1000;
    m_armed = true;
    m_edit->setEnabled(false);
    m_startedMs = m_clock.NowMs();
    updateRemaining();
    m_tick.start();
}

void TrainingSessionTimer::stop()
{
    disarm();
}

void TrainingSessionTimer::checkDeadline()
{
    if (!m_armed)
        return;
    if (m_clock.NowMs() - m_startedMs < m_durationMs) {
        updateRemaining();
        return;
    }
    // Disarmed before the call, because requestStop may lead back to stop or start; a countdown
    // started there stays armed.
    disarm();
    if (requestStop)
        requestStop();
}

void TrainingSessionTimer::updateRemaining()
{
    const qint64 elapsed = m_startedMs < 0 ? 0 : m_clock.NowMs() - m_startedMs;
    // Rounds up to whole seconds, so with 9999 ms left it shows 10 and with 1 ms left it shows 1;
    // an overdue countdown shows 0.
    const qint64 remaining = std::max<qint64>((m_durationMs - elapsed + 999) / 1000, 0);
    m_remaining->setText(tr("Remaining: %1").arg(QTime(0, 0).addSecs(static_cast<int>(remaining)).toString(QStringLiteral("HH:mm:ss"))));
}

QString TrainingSessionTimer::remainingText() const
{
    return m_remaining->text();
}
