/*
 * Draws the label of a horizontal progress bar twice at the same place, each time clipped to one
 * part of the bar, so that a letter crossing the edge of the fill changes colour there. Other
 * elements, vertical bars and bars without text go to the base style.
 */
#include "training/studio/ProgressTextStyle.h"

#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>

#include <algorithm>

void ProgressTextStyle::apply(QProgressBar* bar)
{
    auto* style = new ProgressTextStyle;
    // setStyle takes no ownership; the parent deletes the style with the bar.
    style->setParent(bar);
    bar->setStyle(style);
}

void ProgressTextStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (element != CE_ProgressBarLabel || !bar || !(bar->state & State_Horizontal) || !bar->textVisible
        || bar->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect rect = bar->rect;
    // At least 1, so a bar with equal limits does not divide by zero; 64 bits keep the difference
    // from overflowing.
    const qint64 steps = std::max<qint64>(1, qint64(bar->maximum) - bar->minimum);
    const qint64 done = std::clamp<qint64>(qint64(bar->progress) - bar->minimum, 0, steps);
    // Progress 50 of 0 to 200 on a bar 300 wide fills 50 * 300 / 200 = 75 pixels.
    const int filled = int(done * rect.width() / steps);
    // Inverting a right-to-left bar makes it grow from the left again. From the right, 75 of 300
    // pixels starting at 0 begin at 299 - 75 + 1 = 225.
    const bool fromRight = (bar->direction == Qt::RightToLeft) != bar->invertedAppearance;
    const QRect fill(fromRight ? rect.right() - filled + 1 : rect.left(), rect.top(), filled, rect.height());
    const QTextOption centred(Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter);

    painter->save();
    painter->setClipRegion(QRegion(rect).subtracted(QRegion(fill)));
    painter->setPen(bar->palette.color(QPalette::Text));
    painter->drawText(QRectF(rect), bar->text, centred);
    if (!fill.isEmpty()) {
        painter->setClipRect(fill);
        painter->setPen(bar->palette.color(QPalette::HighlightedText));
        painter->drawText(QRectF(rect), bar->text, centred);
    }
    painter->restore();
}
