#pragma once

#include <QString>

class QBoxLayout;
class QFont;
class QLabel;
class QWidget;

// The BVP amplitude beside the session clock: the pulse strength of the last
// beat, blinking while it is too weak to trust, and a warning once a running
// recording has had no beat for two seconds. GUI thread only.
class BvpAmplitudeIndicator
{
public:
    enum class Tone { Neutral, Alert, AlertLight, Low, LowLight, Good };
    struct Look
    {
        QString text;
        Tone tone;
    };
    // `amplitude` -1 when no beat is known; `tick` is the display tick count,
    // which paces the blinking.
    static Look look(int amplitude, bool pulsesLost, int tick);
    static QString styleSheet(Tone tone);

    // Builds the label once; `row` (when there is one) shows it at `index`.
    void build(QWidget* parent, const QFont& font, QBoxLayout* row, int index);
    void show(int amplitude, bool pulsesLost, int tick);

private:
    QLabel* m_label = nullptr;
};
