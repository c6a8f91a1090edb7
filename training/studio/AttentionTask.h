#pragma once

#include "training/AttentionTrial.h"

#include <QColor>
#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class Clock;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Training {
class StudioSession;
}

// The stimulus area of an attention exercise. The first paint of a new
// stimulus is its onset: reaction times count from the moment it was on
// screen, not from when it was asked for.
class AttentionCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit AttentionCanvas(QWidget* parent = nullptr);
    ~AttentionCanvas() override;

    // Called once after the first paint of each stimulus set by setStimulus.
    std::function<void()> onPainted;

    void setStimulus(const QString& text, const QColor& color);
    void clearStimulus();
    QString text() const { return m_text; }
    QColor color() const { return m_color; }
    bool pendingPaint() const { return m_pendingPaint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_color = Qt::white;
    bool m_pendingPaint = false;
};

// The "Attention exercises" window: one short reaction exercise, Go / No-go
// (Space for green, nothing for red) or Color-word (keys 1..4 name the ink
// colour, not the word). Each stimulus lasts 1500 ms from its first paint;
// the first key within 1499 ms answers it. Whichever way the exercise ends
// (last trial, Escape, closing, the end of the plan) onFinished receives
// exactly one result. A window runs one exercise; the next needs a new one.
// GUI thread only.
class AttentionTask : public QDialog
{
    Q_OBJECT
public:
    static constexpr int trialMs = 1500;
    static constexpr int lastResponseMs = 1499;
    static constexpr int pollMs = 15;

    explicit AttentionTask(QWidget* parent = nullptr);
    // clock measures onsets and reaction times (tests pass a manual one).
    AttentionTask(Clock& clock, QWidget* parent = nullptr);
    ~AttentionTask() override;

    // The studio's "Attention exercises" button: nothing unless session runs
    // a plan and shows no review; raises an exercise that still runs,
    // otherwise replaces the previous window of studio by a new one laid out
    // like studio, whose result goes to the session's current run and which
    // the end of the plan cancels. Returns the window shown, or null.
    static AttentionTask* showForSession(Training::StudioSession& session, QWidget* studio);
    static AttentionTask* showForSession(Training::StudioSession& session, QWidget* studio, Clock& clock);

    std::function<void(QJsonObject)> onFinished;
    // One unsigned 32-bit random draw; the system's generator by default.
    std::function<quint32()> draw;

    void setInstructions();
    void start();
    void next();
    void finish(bool completed);
    // The end of the plan: cancels a running exercise as Escape does and
    // hides the window, idle or finished too.
    void stopForPlanEnd();

    bool running() const { return m_running; }
    bool finished() const { return m_finished; }
    qint64 onsetMs() const { return m_onsetMs; }
    const Training::AttentionTrial& currentTrial() const { return m_currentTrial; }
    const QList<Training::AttentionTrial>& trials() const { return m_trials; }
    QComboBox* kindBox() const { return m_kind; }
    QSpinBox* trialsBox() const { return m_trialCount; }
    QLabel* instructionLabel() const { return m_instruction; }
    AttentionCanvas* canvas() const { return m_canvas; }
    QPushButton* startButton() const { return m_start; }
    QLabel* noteLabel() const { return m_note; }

    static QColor stimulusColor(int index);
    static QString colorWord(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    qint64 elapsedMs() const;
    void poll();
    void painted();
    void cancel();

    Clock& m_clock;
    QComboBox* m_kind = nullptr;
    QSpinBox* m_trialCount = nullptr;
    QLabel* m_instruction = nullptr;
    AttentionCanvas* m_canvas = nullptr;
    QPushButton* m_start = nullptr;
    QLabel* m_note = nullptr;
    QTimer m_pollTimer;
    QString m_uiLanguage;
    // Clock time of the start; elapsed time counts from it.
    qint64 m_runStart = 0;
    // Elapsed time of the current stimulus's first paint; -1 until painted.
    qint64 m_onsetMs = -1;
    bool m_running = false;
    bool m_finished = false;
    Training::AttentionTrial m_currentTrial;
    QList<Training::AttentionTrial> m_trials;
};
