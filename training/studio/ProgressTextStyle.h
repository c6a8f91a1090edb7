#pragma once

#include <QProxyStyle>

class QProgressBar;

// A progress bar's text in the text colour over the bar's empty part and in
// the highlighted-text colour over its fill, on whichever side the fill
// grows from. Fusion draws the text of a right-to-left bar as if the fill
// grew from the left: over the empty part it comes out white on white, so a
// bar at 0 showed no text at all in Hebrew and Arabic.
class ProgressTextStyle : public QProxyStyle
{
public:
    // Gives bar a style of its own, owned by the bar.
    static void apply(QProgressBar* bar);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
