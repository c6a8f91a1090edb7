/*
 * Paints one of three scenes from the stored theme, level and validity. paintEvent draws the glow
 * in widget pixels, while the balloon and the garden use a 640 by 400 landscape stretched over the
 * widget. Colours pass through colour(), which turns them grey while the scene is not valid, so
 * one set of drawing code serves both states. The setters only store their values, which the next
 * paintEvent uses.
 */
#include "training/studio/RelaxationScene.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

RelaxationScene::RelaxationScene(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("feedbackSceneCanvas"));
    setMinimumSize(240, 160);
}

RelaxationScene::~RelaxationScene() = default;

bool RelaxationScene::setTheme(const QString& theme)
{
    if (theme != QLatin1String("glow") && theme != QLatin1String("balloon") && theme != QLatin1String("garden"))
        return false;
    m_theme = theme;
    return true;
}

QColor RelaxationScene::toGrey(const QColor& colour)
{
    // The weights add up to 32, so white stays 255 and black 0. For 63, 204, 191 the sum is 693 +
    // 3264 + 955 = 4912, which gives grey 153. Alpha is kept, so translucent shapes stay
    // translucent.
    const int grey = (11 * colour.red() + 16 * colour.green() + 5 * colour.blue()) / 32;
    return QColor(grey, grey, grey, colour.alpha());
}

QColor RelaxationScene::colour(int r, int g, int b, int a) const
{
    const QColor c(r, g, b, a);
    return m_valid ? c : toGrey(c);
}

void RelaxationScene::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_theme == QLatin1String("glow")) {
        drawGlow(painter);
        return;
    }
    painter.scale(width() / 640.0, height() / 400.0);
    if (m_theme == QLatin1String("balloon"))
        drawBalloon(painter);
    else
        drawGarden(painter);
}

void RelaxationScene::sky(QPainter& painter, const QColor& top, const QColor& bottom) const
{
    QLinearGradient gradient(0, 0, 0, 400);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(QRectF(0, 0, 640, 400), gradient);
    // The shapes drawn after the sky rely on this to have no outline.
    painter.setPen(Qt::NoPen);
}

void RelaxationScene::keepProportions(QPainter& painter) const
{
    // At least 1, so a widget without width or height causes no division by zero below.
    const double sx = std::max(1, width()) / 640.0;
    const double sy = std::max(1, height()) / 400.0;
    const double s = std::min(sx, sy);
    // Multiplied with the scale set in paintEvent, this leaves s on both axes. At 1280 by 400, sx
    // is 2, sy is 1 and s is 1, so x is scaled by 0.5 and circles are round again.
    painter.scale(s / sx, s / sy);
}

void RelaxationScene::drawGlow(QPainter& painter) const
{
    const double w = width();
    const double h = height();
    painter.fillRect(rect(), colour(13, 25, 48));
    const QPointF c(w / 2, h / 2);
    // The inner disc's radius runs from 0.12 of the shorter side at level 0 to 0.32 at level 1.
    // The halo has twice that radius and fades into the background colour, so it shows no rim.
    const double r = (0.12 + 0.2 * m_level) * std::min(w, h);
    QRadialGradient gradient(c, 2 * r);
    gradient.setColorAt(0, colour(63, 204, 191));
    gradient.setColorAt(0.5, colour(36, 118, 160));
    gradient.setColorAt(1.0, colour(13, 25, 48));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(c, 2 * r, 2 * r);
    painter.setBrush(colour(120, 230, 208, 180));
    painter.drawEllipse(c, r, r);
}

void RelaxationScene::drawBalloon(QPainter& painter) const
{
    sky(painter, colour(52, 120, 170), colour(212, 237, 238));
    painter.setBrush(colour(255, 225, 145));
    painter.drawEllipse(QRectF(500, 35, 70, 70));
    painter.setBrush(colour(255, 255, 255, 165));
    painter.drawEllipse(QRectF(42, 73, 96, 34));
    painter.drawEllipse(QRectF(82, 55, 56, 46));
    painter.drawEllipse(QRectF(412, 148, 96, 34));
    painter.drawEllipse(QRectF(452, 130, 56, 46));
    painter.setBrush(colour(70, 136, 104));
    painter.drawEllipse(QRectF(-140, 315, 520, 210));
    painter.setBrush(colour(50, 111, 91));
    painter.drawEllipse(QRectF(280, 330, 520, 190));

    painter.save();
    // The height falls from 270 at level 0 to 80 at level 1, and y grows downwards, so the balloon
    // rises. Moving comes before keepProportions: the place follows the stretched landscape, while
    // the balloon itself is not distorted.
    painter.translate(320, 270 - 190 * m_level);
    keepProportions(painter);
    painter.setPen(QPen(colour(102, 75, 64), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.drawLine(QPointF(-22, 42), QPointF(-15, 78));
    painter.drawLine(QPointF(22, 42), QPointF(15, 78));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(225, 115, 88));
    painter.drawEllipse(QRectF(-48, -54, 96, 108));
    painter.setBrush(colour(249, 194, 118));
    painter.drawEllipse(QRectF(-23, -54, 46, 108));
    painter.setBrush(colour(117, 79, 57));
    painter.drawRoundedRect(QRectF(-19, 72, 38, 24), 4, 4);
    painter.restore();
}

void RelaxationScene::drawGarden(QPainter& painter) const
{
    sky(painter, colour(171, 218, 219), colour(237, 244, 215));
    painter.setBrush(colour(255, 236, 169));
    painter.drawEllipse(QRectF(493, 33, 74, 74));
    painter.setBrush(colour(78, 128, 99));
    painter.drawEllipse(QRectF(-100, 315, 840, 170));
    // How far the petals reach out, from 4 when closed to 23 when open.
    const double length = 4 + 19 * m_level;
    for (int i = 0; i < 5; ++i) {
        const bool odd = i % 2 == 1;
        const double x = 112 + 103 * i;
        const double y = odd ? 210 : 255;
        painter.setPen(QPen(colour(55, 115, 75), 5, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.drawLine(QPointF(x, 350), QPointF(x, y));
        // The stem needed a pen; leaves and petals are drawn without an outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(61, 142, 87));
        painter.drawEllipse(QRectF(103 * i + 87, odd ? 288 : 300, 29, 12));
        painter.drawEllipse(QRectF(103 * i + 110, odd ? 308 : 320, 29, 12));

        painter.save();
        painter.translate(x, y);
        keepProportions(painter);
        painter.setBrush(odd ? colour(229, 156, 169) : colour(244, 199, 116));
        for (int angle = 0; angle < 360; angle += 45) {
            painter.save();
            painter.rotate(angle);
            // The outer end moves from -16 to -35 as the level goes from 0 to 1, and the inner end
            // from 2 to -8, which is the rim of the centre disc drawn on top. Opened petals
            // therefore still touch the centre.
            painter.drawEllipse(QRectF(-7, -12 - length, 14, 18 + 9 * m_level));
            painter.restore();
        }
        painter.setBrush(colour(138, 95, 59));
        painter.drawEllipse(QRectF(-8, -8, 16, 16));
        painter.restore();
    }
}
