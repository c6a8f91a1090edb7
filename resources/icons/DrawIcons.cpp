// Draws the toolbar and button icons of the main window into PNG files at
// build time, so the pictures are our own and need no image editor.
//   orvane_draw_icons <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Width and height of each picture. The drawing code uses literal coordinates on a 64 by 64
// canvas, so changing this alone crops the icons or adds blank space; it does not scale them.
constexpr int kSide = 64;
const QColor kInk(0x2d, 0x4a, 0x6b);
const QColor kGreen(0x2e, 0x9e, 0x5b);
const QColor kRed(0xc8, 0x3c, 0x3c);
const QColor kBlue(0x3a, 0x78, 0xc2);
const QColor kAmber(0xe0, 0x9a, 0x1f);

// The round cap matters beyond line ends: a point drawn with this pen comes out as a round dot as
// wide as the pen, which the list and question mark icons use.
QPen Stroke(const QColor& colour, double width = 5)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    p.setPen(Stroke(colour));
    p.drawLine(from, to);
    // Runs from the tip back to the tail, so the tip is the fixed start point when length and
    // angle are changed below. For an arrow from (26, 32) to (58, 32) the angle is 180, and the
    // head strokes leave the tip at 215 and 145 degrees, ending near (48, 39) and (48, 25).
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(12);
    a.setAngle(line.angle() + 35);
    QLineF b = line;
    b.setLength(12);
    b.setAngle(line.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// Cylinder filling x 10 to 46, which leaves the right side free for the arrow that the export and
// import icons add.
void Database(QPainter& p)
{
    p.setPen(Stroke(kInk, 4));
    p.setBrush(QColor(0xdf, 0xe8, 0xf3));
    QPainterPath body;
    body.moveTo(10, 22);
    body.lineTo(10, 52);
    // The arc starts at 180 degrees, which is (10, 52), just where the left side ended, and sweeps
    // under the bottom to (46, 52). The path stays open at the top, so no line is stroked there.
    body.arcTo(10, 46, 36, 12, 180, 180);
    body.lineTo(46, 22);
    p.drawPath(body);
    // Drawn last so that the lid covers the upper edge of the body.
    p.drawEllipse(QRectF(10, 16, 36, 12));
}

// Sine curve around height y. The phase is in pixels and moves the curve left; 6 pixels make one
// radian, so a full cycle takes about 38 pixels. The amplitude term is subtracted because y grows
// downwards.
void Wave(QPainter& p, const QColor& colour, double phase, double amplitude, double y)
{
    QPainterPath path;
    for (int x = 6; x <= 58; ++x) {
        const double v = y - amplitude * std::sin((x + phase) / 6.0);
        // The first point must be a move, or the path would begin with a line from (0, 0).
        if (x == 6)
            path.moveTo(x, v);
        else
            path.lineTo(x, v);
    }
    p.setPen(Stroke(colour, 4));
    // A caller may have left a fill set, as the review icon does, and drawPath would fill the open
    // curve with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Head and shoulders centred on cx. The terms with (1 - scale) move a smaller figure down again:
// at scale 0.8 the head centre is 17.6 + 6 = 23.6, close to the 22 of full size.
void Person(QPainter& p, double cx, double scale, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(cx, 22 * scale + (1 - scale) * 30), 9 * scale, 9 * scale);
    // Angles are in sixteenths of a degree, so this is the upper half of the ellipse. At scale 1
    // it spans y 36 to 56.
    p.drawChord(QRectF(cx - 17 * scale, 36 * scale + (1 - scale) * 40, 34 * scale, 40 * scale), 0, 180 * 16);
}

// Pairs each output file name with the function that draws it. The list is built on the first call
// and lives until the program ends, so the returned reference stays valid. Each function gets a
// new painter from main and must set the pen and brush it needs, since nothing carries over from
// the icon before.
const std::vector<std::pair<const char*, std::function<void(QPainter&)>>>& Icons()
{
    static const std::vector<std::pair<const char*, std::function<void(QPainter&)>>> icons = {
        {"Start.png", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawEllipse(QRectF(4, 4, 56, 56));
             p.setBrush(Qt::white);
             p.drawPolygon(QPolygonF({QPointF(25, 18), QPointF(46, 32), QPointF(25, 46)}));
         }},
        {"Review.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 6));
             p.setBrush(QColor(0xdf, 0xe8, 0xf3));
             p.drawEllipse(QRectF(8, 8, 32, 32));
             p.drawLine(QPointF(36, 36), QPointF(56, 56));
             Wave(p, kBlue, 0, 5, 24);
         }},
        {"list-icon-64px.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 5));
             for (int y : {16, 32, 48}) {
                 p.drawPoint(QPointF(10, y));
                 p.drawLine(QPointF(20, y), QPointF(56, y));
             }
         }},
        {"Users.png", [](QPainter& p) {
             // The smaller figure goes first so that the front one covers it where they overlap,
             // between about x 28 and 43.
             Person(p, 42, 0.8, QColor(0x8a, 0xae, 0xdb));
             Person(p, 26, 1.0, kInk);
         }},
        {"FullScreen.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 5));
             // Each entry is a corner followed by the inward direction on both axes. {56, 8, -1,
             // 1} gives strokes from (56, 8) to (42, 8) and to (56, 22). The list takes its
             // element type from the first entry, which is why only that one names std::array.
             for (auto [x, y, dx, dy] : {std::array{8, 8, 1, 1}, {56, 8, -1, 1}, {8, 56, 1, -1}, {56, 56, -1, -1}}) {
                 p.drawLine(QPointF(x, y), QPointF(x + 14 * dx, y));
                 p.drawLine(QPointF(x, y), QPointF(x, y + 14 * dy));
             }
         }},
        {"Exit.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 5));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(8, 8, 30, 48));
             Arrow(p, QPointF(26, 32), QPointF(58, 32), kRed);
         }},
        {"Pause.png", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kAmber);
             p.drawRoundedRect(QRectF(14, 10, 12, 44), 3, 3);
             p.drawRoundedRect(QRectF(38, 10, 12, 44), 3, 3);
         }},
        {"Stop.png", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             p.drawRoundedRect(QRectF(12, 12, 40, 40), 5, 5);
         }},
        {"IBI.png", [](QPainter& p) {
             p.setPen(Stroke(kRed, 4));
             // The second beat repeats the first one 26 pixels to the right, with peaks at x 21
             // and 47.
             p.drawPolyline(QPolygonF({QPointF(4, 40), QPointF(16, 40), QPointF(21, 12), QPointF(27, 52), QPointF(31, 40),
                                       QPointF(42, 40), QPointF(47, 12), QPointF(53, 52), QPointF(57, 40), QPointF(60, 40)}));
         }},
        {"MixMode.png", [](QPainter& p) {
             Wave(p, kBlue, 0, 10, 26);
             // The shift of 9 pixels is 1.5 radians, which keeps the two curves from running
             // parallel.
             Wave(p, kGreen, 9, 10, 38);
         }},
        {"Export.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 5));
             p.setBrush(Qt::NoBrush);
             // Left open at the upper right, where the arrow leaves the box.
             p.drawPolyline(QPolygonF({QPointF(22, 20), QPointF(8, 20), QPointF(8, 56), QPointF(44, 56), QPointF(44, 42)}));
             Arrow(p, QPointF(22, 42), QPointF(56, 8), kGreen);
         }},
        {"camera.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 4));
             p.setBrush(QColor(0xdf, 0xe8, 0xf3));
             p.drawRoundedRect(QRectF(6, 18, 52, 36), 6, 6);
             p.drawRect(QRectF(22, 10, 20, 8));
             p.setBrush(kBlue);
             p.drawEllipse(QPointF(32, 36), 10, 10);
         }},
        {"Questions.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 4));
             p.setBrush(QColor(0xdf, 0xe8, 0xf3));
             QPainterPath bubble;
             bubble.addRoundedRect(QRectF(6, 6, 52, 40), 10, 10);
             bubble.moveTo(18, 46);
             bubble.lineTo(14, 58);
             bubble.lineTo(30, 46);
             // Merges the tail and the rounded rectangle into one outline. Otherwise the
             // rectangle's bottom edge would be stroked across the opening of the tail, from x 18
             // to 30.
             p.drawPath(bubble.simplified());
             p.setPen(Stroke(kBlue, 5));
             QPainterPath mark;
             mark.moveTo(25, 20);
             mark.cubicTo(25, 11, 40, 11, 40, 20);
             mark.cubicTo(40, 26, 32, 26, 32, 32);
             p.setBrush(Qt::NoBrush);
             p.drawPath(mark);
             p.drawPoint(QPointF(32, 39));
         }},
        {"ExportJPEG.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 4));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6, 10, 52, 44));
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawPolygon(QPolygonF({QPointF(10, 50), QPointF(26, 28), QPointF(36, 40), QPointF(42, 32), QPointF(54, 50)}));
             p.setBrush(kAmber);
             p.drawEllipse(QPointF(44, 20), 5, 5);
         }},
        {"left.png", [](QPainter& p) { Arrow(p, QPointF(56, 32), QPointF(8, 32), kInk); }},
        {"exportdb.png", [](QPainter& p) {
             Database(p);
             Arrow(p, QPointF(52, 58), QPointF(52, 24), kGreen);
         }},
        {"importdb.png", [](QPainter& p) {
             Database(p);
             Arrow(p, QPointF(52, 24), QPointF(52, 58), kBlue);
         }},
        {"QuestionsSet.png", [](QPainter& p) {
             p.setPen(Stroke(kInk, 5));
             for (int y : {14, 30, 46})
                 p.drawLine(QPointF(8, y), QPointF(36, y));
             p.setPen(Qt::NoPen);
             p.setBrush(kAmber);
             p.drawEllipse(QPointF(48, 44), 12, 12);
             p.setBrush(kAmber.darker(130));
             // Centred over the ball at x 48 and ending at y 32, where the ball's top edge begins
             // (44 - 12).
             p.drawRect(QRectF(46, 6, 4, 26));
         }},
        {"YesB.png", [](QPainter& p) {
             p.setPen(Stroke(kGreen, 8));
             p.drawPolyline(QPolygonF({QPointF(10, 34), QPointF(26, 50), QPointF(54, 14)}));
         }},
        {"NoB.png", [](QPainter& p) {
             p.setPen(Stroke(kRed, 8));
             p.drawLine(QPointF(14, 14), QPointF(50, 50));
             p.drawLine(QPointF(50, 14), QPointF(14, 50));
         }},
    };
    return icons;
}

}

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin while it is
    // constructed. The offscreen plugin lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, because Qt removes the options it recognises
    // from argc and argv. Wrong usage returns 2, a failure to create or write output returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane_draw_icons <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders as well and succeeds if the folder already exists.
    if (!QDir().mkpath(out.path()))
        return 1;
    for (const auto& [name, draw] : Icons()) {
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, so the background must be cleared before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        // Finishes painting on the image before it is saved.
        painter.end();
        // The first failure ends the run; icons written before it stay in the folder.
        if (!image.save(out.filePath(QString::fromLatin1(name)), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
