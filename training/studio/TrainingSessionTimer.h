#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class Clock;
class QLabel;
class QTimeEdit;

// The status bar's recording countdown: every recording start arms it with
// the chosen duration; at the deadline it disarms itself and asks, once, for
// the recording to stop. It counts wall time from the start, so pausing a
// recording does not extend it. The duration survives restarts in the
// top-level setting SessionTimerSeconds. GUI thread only.
class TrainingSessionTimer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int defaultSeconds = 900;

    explicit TrainingSessionTimer(const QString& settingsPath, QWidget* parent = nullptr);
    // clock measures the countdown (tests pass a manual one).
    TrainingSessionTimer(const QString& settingsPath, Clock& clock, QWidget* parent = nullptr);
    ~TrainingSessionTimer() override;

    std::function<void()> requestStop;

    void start();
    void stop();
    void checkDeadline();
    void updateRemaining();

    bool armed() const { return m_armed; }
    qint64 durationMs() const { return m_durationMs; }
    QTimeEdit* timeEdit() const { return m_edit; }
    QString remainingText() const;

private:
    void disarm();

    Clock& m_clock;
    QString m_settingsPath;
    QTimeEdit* m_edit = nullptr;
    QLabel* m_remaining = nullptr;
    QTimer m_tick;
    // Clock time of the start; -1 while disarmed.
    qint64 m_startedMs = -1;
    qint64 m_durationMs = 0;
    bool m_armed = false;
};
