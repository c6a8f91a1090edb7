#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QLabel;
class QMainWindow;
class QSlider;
class QToolBar;

// The review's transport tool bar: backward, forward, the position slider, the
// replay speed and the time label. GUI thread only. It holds no replay state:
// the window moves the replay through the hooks and shows its position here.
class ReviewTransportBar : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // -1 backward, 1 forward.
        std::function<void(int direction)> setDirection;
        std::function<void(int sample)> seek;
        std::function<void(double speed)> speedChosen;
    };

    // Adds the hidden "Recording review" tool bar on a row of its own at the
    // top of `window`.
    ReviewTransportBar(QMainWindow* window, Hooks hooks);

    QToolBar* bar() const { return m_bar; }
    void setVisible(bool on);
    // The slider covers samples 0 .. last.
    void setLast(int last);
    // Moves the slider without seeking.
    void showSample(int sample);
    void showTime(qint64 cursorMs, qint64 endMs);
    // Back to 1x without announcing it.
    void resetSpeed();

private:
    Hooks m_hooks;
    QToolBar* m_bar = nullptr;
    QSlider* m_seek = nullptr;
    QComboBox* m_speed = nullptr;
    QLabel* m_time = nullptr;
};
