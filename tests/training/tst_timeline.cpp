/*
 * Checks how a timeline of (ms, sample) points is built, thinned, stored as JSON, read back and
 * interpolated. In the table-driven tests a _data slot fills rows of input and expected result,
 * and Qt Test runs the slot of the matching name once per row. Points go in through append, which
 * drops a point that breaks a rule and carries on, or through read, which refuses the whole array
 * for one bad point. The last test joins both paths by writing appended timelines to JSON and
 * comparing what read returns.
 */
#include "training/Timeline.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

using Points = QList<QPair<qint64, int>>;

// Refused points vanish without a report here, so the result can be shorter than the list given;
// the append test compares exactly that difference.
Training::Timeline build(const Points& points)
{
    Training::Timeline timeline;
    for (const auto& point : points)
        timeline.append(point.first, point.second);
    return timeline;
}

Points pointsOf(const Training::Timeline& timeline)
{
    Points out;
    for (const auto& point : timeline.points())
        out.append({point.ms, point.sample});
    return out;
}

// Malformed text gives a null document, whose array() is empty. A row that expects size 0
// therefore needs well-formed JSON, or it tests the empty case instead of its own rule.
QJsonArray array(const char* json)
{
    return QJsonDocument::fromJson(json).array();
}

// count points 100 ms apart, samples at 60 Hz
QJsonArray regular(int count)
{
    QJsonArray points;
    // Even 100,001 points end at 10,000,000 ms, well under the 86,400,000 ms limit, so in the read
    // rows the count alone decides the result.
    for (int i = 0; i < count; ++i)
        points.append(QJsonObject{{"ms", double(i) * 100}, {"sample", i * 6}});
    return points;
}

}

// Lets the test tables carry Points as a column type. It has to stand at global scope, and the
// alias keeps the comma of QPair<qint64, int> out of the macro argument.
Q_DECLARE_METATYPE(Points)

class TstTimeline : public QObject
{
    Q_OBJECT

private slots:
    void append_data()
    {
        QTest::addColumn<Points>("appended");
        QTest::addColumn<Points>("kept");
        QTest::newRow("first point") << Points{{0, 0}} << Points{{0, 0}};
        QTest::newRow("time not later") << Points{{0, 0}, {0, 5}} << Points{{0, 0}};
        // Time must strictly increase, but a sample may repeat; the next row shows that a falling
        // sample is refused.
        QTest::newRow("same sample later") << Points{{0, 0}, {10, 0}} << Points{{0, 0}, {10, 0}};
        QTest::newRow("sample would decrease") << Points{{50, 9}, {100, 7}} << Points{{50, 9}};
        QTest::newRow("24 hours") << Points{{86400000, 5}} << Points{{86400000, 5}};
        QTest::newRow("past 24 hours") << Points{{86400001, 5}} << Points{};
        QTest::newRow("negative time") << Points{{-1, 5}} << Points{};
        QTest::newRow("most negative time") << Points{{std::numeric_limits<qint64>::min(), 0}} << Points{};
        QTest::newRow("negative sample") << Points{{5, -1}} << Points{};
        // {5, 4} is dropped and must not become the reference: {20, 4} is then checked against
        // {10, 3} and kept.
        QTest::newRow("ignored point leaves the last") << Points{{10, 3}, {5, 4}, {20, 4}} << Points{{10, 3}, {20, 4}};
    }
    void append()
    {
        QFETCH(Points, appended);
        QFETCH(Points, kept);
        QCOMPARE(pointsOf(build(appended)), kept);
    }

    void thinning_data()
    {
        QTest::addColumn<int>("appends");
        QTest::addColumn<int>("size");
        QTest::newRow("99,998 then one") << 99999 << 99999;
        // With 99,999 points held, the even positions 0 to 99,998 are 50,000 points; the new one
        // makes 50,001.
        QTest::newRow("the 100,000th append") << 100000 << 50001;
        QTest::newRow("one more after thinning") << 100001 << 50002;
    }
    void thinning()
    {
        QFETCH(int, appends);
        QFETCH(int, size);
        Training::Timeline timeline;
        // Time and sample both equal the append index, so the ms found at a position tells which
        // original point survived thinning.
        for (int i = 0; i < appends; ++i)
            timeline.append(i, i);
        QCOMPARE(timeline.size(), qsizetype(size));
        if (appends == 100000) {
            // the former even positions, then the new point
            QCOMPARE(timeline.points().at(0).ms, 0);
            QCOMPARE(timeline.points().at(1).ms, 2);
            QCOMPARE(timeline.points().at(49999).ms, 99998);
            QCOMPARE(timeline.points().at(50000).ms, 99999);
        }
    }

    void read_data()
    {
        QTest::addColumn<QJsonArray>("stored");
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << QJsonArray() << 0;
        QTest::newRow("two points") << array(R"([{"ms":0,"sample":0},{"ms":1250,"sample":74}])") << 2;
        // JSON numbers carry no integer type, so 5.0 counts as the whole number 5, while 0.5 and
        // 1.5 below are refused.
        QTest::newRow("fraction written as .0") << array(R"([{"ms":5.0,"sample":1.0}])") << 1;
        QTest::newRow("fractional sample") << array(R"([{"ms":0,"sample":0},{"ms":10,"sample":1.5}])") << 0;
        QTest::newRow("fractional ms") << array(R"([{"ms":0.5,"sample":0}])") << 0;
        QTest::newRow("time not later") << array(R"([{"ms":0,"sample":0},{"ms":0,"sample":1}])") << 0;
        QTest::newRow("sample decreases") << array(R"([{"ms":0,"sample":5},{"ms":1,"sample":4}])") << 0;
        QTest::newRow("ms as text") << array(R"([{"ms":"5","sample":0}])") << 0;
        QTest::newRow("sample missing") << array(R"([{"ms":5}])") << 0;
        QTest::newRow("not an object") << array(R"([{"ms":0,"sample":0},7])") << 0;
        QTest::newRow("ms past 24 hours") << array(R"([{"ms":86400001,"sample":0}])") << 0;
        QTest::newRow("ms at 24 hours") << array(R"([{"ms":86400000,"sample":0}])") << 1;
        QTest::newRow("largest sample") << array(R"([{"ms":1,"sample":2147483647}])") << 1;
        QTest::newRow("sample past 32 bits") << array(R"([{"ms":1,"sample":2147483648}])") << 0;
        // Two good points come first, yet nothing of them is kept: read is all or nothing, unlike
        // append.
        QTest::newRow("bad point last") << array(R"([{"ms":0,"sample":0},{"ms":1,"sample":1},{"ms":2,"sample":-1}])") << 0;
        QTest::newRow("100,000 points") << regular(100000) << 50001;
        QTest::newRow("100,001 points") << regular(100001) << 0;
    }
    void read()
    {
        QFETCH(QJsonArray, stored);
        QFETCH(int, size);
        bool ok = false;
        QCOMPARE(Training::Timeline::read(stored, ok).size(), qsizetype(size));
        QCOMPARE(Training::Timeline::read(stored).size(), qsizetype(size));
        // Size 0 is ambiguous, and ok settles it: true for an empty array, false for a refused
        // one. It is set by the first read call above, so that call must come first.
        QCOMPARE(ok, size > 0 || stored.isEmpty());
    }

    void jsonForm()
    {
        const Training::Timeline timeline = build({{0, 0}, {1250, 74}});
        // QJsonObject keeps its keys sorted, which puts ms before sample in the compact text.
        QCOMPARE(QJsonDocument(timeline.json()).toJson(QJsonDocument::Compact),
                 QByteArray(R"([{"ms":0,"sample":0},{"ms":1250,"sample":74}])"));
        QCOMPARE(Training::Timeline().json(), QJsonArray());
    }

    void interpolation_data()
    {
        QTest::addColumn<Points>("points");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("sample");
        const Points map{{1000, 60}, {2000, 120}, {4000, 121}, {5000, 121}};
        QTest::newRow("before the first point") << map << qint64(0) << qint64(60);
        QTest::newRow("at the first point") << map << qint64(1000) << qint64(60);
        // Halfway from 1000 to 2000 ms: 60 + 500 * 60 / 1000 = 90.
        QTest::newRow("between") << map << qint64(1500) << qint64(90);
        QTest::newRow("at an inner point") << map << qint64(2000) << qint64(120);
        // 120 + 1999 * 1 / 2000 is 120.9995, and the fraction is cut off, not rounded up to 121.
        QTest::newRow("truncated") << map << qint64(3999) << qint64(120);
        QTest::newRow("flat stretch") << map << qint64(4500) << qint64(121);
        QTest::newRow("at the last point") << map << qint64(5000) << qint64(121);
        QTest::newRow("after the last point") << map << qint64(9000) << qint64(121);
        QTest::newRow("one point") << Points{{100, 7}} << qint64(50) << qint64(7);
        // The product 86399999 * 2147483647 is about 1.9e17, far beyond 32 bits. One ms before the
        // end lies about 24.86 samples below the last, and truncation gives 2147483622.
        QTest::newRow("large span in 64 bits")
            << Points{{0, 0}, {86400000, 2147483647}} << qint64(86399999) << qint64(2147483622);
        QTest::newRow("empty map") << Points{} << qint64(10) << qint64(0);
    }
    void interpolation()
    {
        QFETCH(Points, points);
        QFETCH(qint64, ms);
        QFETCH(qint64, sample);
        QCOMPARE(build(points).sampleAt(ms), sample);
    }

    // read(json(x)) == x for timelines built by append, thinned ones included.
    void roundTrip()
    {
        // The fixed seed repeats the same sequence on each run, so a failing round number can be
        // reproduced.
        QRandomGenerator random(4101);
        for (int round = 0; round < 200; ++round) {
            Training::Timeline timeline;
            const int appends = round == 0 ? 100500 : int(random.bounded(2000));
            qint64 ms = random.bounded(1000);
            int sample = 0;
            for (int i = 0; i < appends; ++i) {
                // some appends break a rule and are ignored
                ms += qint64(random.bounded(1500)) - 100;
                // Sample steps run from -3 to 96 and ms steps from -100 to 1399. Both variables
                // move on even when append refuses the pair.
                sample += int(random.bounded(100)) - 3;
                timeline.append(ms, sample);
            }
            const Training::Timeline back = Training::Timeline::read(timeline.json());
            QVERIFY2(back == timeline, qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }
};

QTEST_MAIN(TstTimeline)
#include "tst_timeline.moc"
