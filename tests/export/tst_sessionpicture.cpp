/*
 * Tests how a session's signals and beats become a PNG, from the single steps up to the saved
 * file. The first tests call the helpers alone: choosing the graphs by column, turning samples and
 * beats into points, and painting the HRV bars. Later ones go through draw, which reports a Result
 * and fills a QImage, and save, which writes that image and reports an error text. One saved
 * picture is decoded by a separate Python script, so the check does not rest on the code that
 * wrote it. All files go into one shared TestWorkspace, and the last test looks there for
 * leftovers.
 */
#include "export/SessionPicture.h"

#include "SyntheticSession.h"
#include "tests/support/TestWorkspace.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <limits>

using namespace SessionPicture;
using namespace TestSupport;

namespace {

// Runs the Python script on the picture and returns the JSON it prints about the asked rows. A
// script that fails or takes over two minutes gives an empty object, whose numbers read as 0, so
// the caller's size checks fail. ORVANE_SOURCE_DIR must be set for the script to be found.
QJsonObject probe(const QString& path, const QStringList& rows)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QString::fromUtf8(qgetenv("ORVANE_SOURCE_DIR")) + QStringLiteral("/tests/export/png_probe.py"), path} + rows);
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

HRVGraphPacket beat(int32_t time, uint16_t hr)
{
    HRVGraphPacket b{};
    b.time = time;
    b.hr = hr;
    return b;
}

}

class SessionPictureTest : public QObject
{
    Q_OBJECT
    TestWorkspace m_work;

private slots:
    void graphMapFollowsTheColumnsInNameOrder()
    {
        const SessionSnapshot snapshot = syntheticSession(10, true);
        CsvColumns::ColumnMap columns{{"temp", true}, {"bvp", true}, {"yaw", true}, {"pres2", true}, {"smile", true}, {"face_blink", true}, {"event", true}};
        GraphMap graphs = graphMap(columns, false, snapshot);
        QStringList names;
        for (const auto& [name, series] : graphs)
            names << QString::fromStdString(name);
        // Seven columns are switched on but four graphs come out. Upper case sorts before lower
        // case, which puts "yaw" last.
        QCOMPARE(names, (QStringList{"BVP", "Smile", "TEMP", "yaw"}));
        QCOMPARE(graphs["TEMP"], snapshot.display[SessionSnapshot::Temp]);
        QCOMPARE(graphs["Smile"], snapshot.camera[8]);
        // The same columns give a PRES2 graph once the second argument is true.
        QCOMPARE(graphMap(columns, true, snapshot).count("PRES2"), size_t(1));
    }

    void prepareGraph()
    {
        QPolygonF points;
        PrepareGraph({}, 5, 105, points);
        QVERIFY(points.isEmpty());
        PrepareGraph({7, 7, 7}, 5, 105, points);
        // A series with no spread has no range to scale by; it lies on the base line at 105.
        QCOMPARE(points, (QPolygonF{{0, 105}, {1, 105}, {2, 105}}));
        points.clear();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        PrepareGraph({0, nan, 10, inf, 5, -inf}, 5, 105, points);
        // Values that are not finite are dropped, from the range as well as from the line, but the
        // others keep their index as x. The range is 0 to 10 over 100 pixels, so 0 lands on 105,
        // 10 on 5, and 5 on 55.
        QCOMPARE(points, (QPolygonF{{0, 105}, {2, 5}, {4, 55}}));
        points.clear();
        PrepareGraph({nan, inf}, 5, 105, points);
        QVERIFY(points.isEmpty());
    }

    void heartRateLineIsFlatAtEachBeat()
    {
        QPolygonF points;
        // A line needs two beats; a single one draws nothing.
        PrepareHR(0, 110, 1000, {beat(10, 60)}, points);
        QVERIFY(points.isEmpty());
        PrepareHR(0, 110, 1000, {beat(10, 60), beat(20, 100), beat(30, 80)}, points);
        // Heights run from 0 (lowest rate) to 100 (highest) above the base at 100.
        QCOMPARE(points.size(), 22);
        // Each pair of beats adds a point per sample with both ends included: 10 to 20 gives 11
        // points, 20 to 30 another 11. The beat at 20 therefore appears twice, as points 10 and
        // 11. Rate 80 is halfway between 60 and 100, hence height 50.
        QCOMPARE(points[0], QPointF(10, 100));
        QCOMPARE(points[10], QPointF(20, 0));
        QCOMPARE(points[11], QPointF(20, 0));
        QCOMPARE(points[21], QPointF(30, 50));
        // A straight line would move 10 pixels per sample here, 100 pixels over 10 samples. At
        // most 3 in the first step means the curve starts out flat.
        QVERIFY(std::abs(points[1].y() - points[0].y()) <= 3);
        // One steady rate, and beats sharing a sample, draw without dividing by zero.
        points.clear();
        PrepareHR(0, 110, 1000, {beat(10, 70), beat(10, 70), beat(12, 70)}, points);
        for (const QPointF& p : points)
            QCOMPARE(p.y(), 100.0);
    }

    void hrvBarsTileTheTimeAxis()
    {
        QImage picture(40, 120, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // Each bar reaches from the previous beat's time to its own: the first covers x 0 to 20
        // and the second 20 to 40, so pixels 10 and 30 each lie inside one of them.
        HRVGraphPacket first = beat(20, 60);
        first.vlf_power_epoch = 0;
        first.lf_power_epoch = 0;
        first.hf_power_epoch = 100;
        HRVGraphPacket second = beat(40, 60); // all powers 0: three empty bars
        QPainter painter(&picture);
        // With no pen, an empty bar leaves no outline that would colour the white pixel checked
        // below.
        painter.setPen(Qt::NoPen);
        PrepareHRV(5, 115, {first, second}, painter);
        painter.end();
        QVERIFY(picture.pixelColor(10, 60) != QColor(Qt::white));
        QCOMPARE(picture.pixelColor(30, 60), QColor(Qt::white));
    }

    // The file decoded on its own: one band, the separator on row 110.
    void oneGraphPicture()
    {
        const SessionSnapshot snapshot = syntheticSession(600);
        CsvColumns::ColumnMap columns{{"bvp", true}};
        const GraphMap graphs = graphMap(columns, false, snapshot);
        QImage picture;
        Drawing drawing;
        drawing.pens = {QPen(Qt::red)};
        QCOMPARE(draw(graphs, snapshot.beats, 600, drawing, picture), Result::Drawn);
        // One pixel per sample, and 110 rows per band: one graph band and the HRV band make 220.
        QCOMPARE(picture.size(), QSize(600, 220));
        const QString path = m_work.filePath(QStringLiteral("one all.png"));
        // An older file is in the way, so this also checks that save replaces it.
        QVERIFY(writeFile(path, "old"));
        QString error;
        QVERIFY2(save(picture, path, &error), qPrintable(error));
        const QJsonObject decoded = probe(path, {"109", "110", "111"});
        QCOMPARE(decoded[QStringLiteral("width")].toInt(), 600);
        QCOMPARE(decoded[QStringLiteral("height")].toInt(), 220);
        const QJsonObject black = decoded[QStringLiteral("black")].toObject();
        // The separator is black over the full width of row 110, while the rows above and below
        // are not, so it is exactly one pixel thick and in the right place.
        QCOMPARE(black[QStringLiteral("110")].toInt(), 600);
        QVERIFY(black[QStringLiteral("109")].toInt() < 600);
        QVERIFY(black[QStringLiteral("111")].toInt() < 600);
    }

    void noGraphLeavesTheHrvBand()
    {
        const SessionSnapshot snapshot = syntheticSession(300);
        QImage picture;
        QCOMPARE(draw({}, snapshot.beats, 300, {}, picture), Result::Drawn);
        QCOMPARE(picture.size(), QSize(300, 110));
        // Zero width is its own result and not an empty picture.
        QCOMPARE(draw({}, snapshot.beats, 0, {}, picture), Result::NoSamples);
    }

    // Refused before anything is allocated: an hour at one pixel per sample
    // with a dozen bands is too many pixels; a picture wider than the PNG
    // library takes is too long, even when its pixels would fit.
    void tooBigIsRefused_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("result");
        // Twelve graphs and the HRV band are 13 times 110, or 1430 rows; at 216000 columns that is
        // about 309 million pixels.
        QTest::newRow("an hour, twelve bands") << 216000 << 12 << int(Result::TooLarge);
        QTest::newRow("one pixel too wide") << MaxSide + 1 << 0 << int(Result::TooLong);
        QTest::newRow("too wide, one band") << MaxSide + 1 << 1 << int(Result::TooLong);
        QTest::newRow("five hours") << 1080000 << 0 << int(Result::TooLong);
    }
    void tooBigIsRefused()
    {
        QFETCH(int, width);
        QFETCH(int, bands);
        QFETCH(int, result);
        GraphMap graphs;
        for (int i = 0; i < bands; ++i)
            graphs[std::to_string(i)] = {};
        QImage picture;
        QCOMPARE(int(draw(graphs, {}, width, {}, picture)), result);
        // A null picture shows that the refusal came before any image was made.
        QVERIFY(picture.isNull());
    }

    // The side limit is the PNG library's own.
    void pngLibraryTakesTheLongestSide()
    {
        // One row keeps the image small in memory, so only its width is put to the test.
        QImage line(MaxSide, 1, QImage::Format_RGB32);
        line.fill(Qt::white);
        QString error;
        QVERIFY2(save(line, m_work.filePath(QStringLiteral("longest all.png")), &error), qPrintable(error));
        QImage longer(MaxSide + 1, 1, QImage::Format_RGB32);
        longer.fill(Qt::white);
        QVERIFY(!save(longer, m_work.filePath(QStringLiteral("longer all.png")), &error));
        QVERIFY(!QFile::exists(m_work.filePath(QStringLiteral("longer all.png"))));
    }

    // A failed save leaves the earlier file as it was.
    void failedSaveKeepsTheOldFile()
    {
        const QString path = m_work.filePath(QStringLiteral("keep all.png"));
        QVERIFY(writeFile(path, "earlier picture"));
        QString error;
        // A null image has nothing to encode, so this save fails without any disk trouble.
        QVERIFY(!save(QImage(), path, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(path), QByteArray("earlier picture"));
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString folder = m_work.filePath(QStringLiteral("folder all.png"));
        QVERIFY(QDir().mkpath(folder));
        // A folder stands where the file should go, so the new picture cannot take that name.
        QVERIFY(!save(picture, folder, &error));
        QVERIFY(QFileInfo(folder).isDir());
        // The pattern wants something after ".png.", which fits temporary names beside a target
        // and not the finished pictures. The workspace is shared, so leftovers of the earlier
        // tests would show here too.
        QCOMPARE(QDir(m_work.path()).entryList({QStringLiteral("*all.png.*")}, QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(SessionPictureTest)
#include "tst_sessionpicture.moc"
