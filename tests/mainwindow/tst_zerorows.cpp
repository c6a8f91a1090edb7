#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "mainwindow/plots/MainQwtPlot.h"
#include "recording/GraphPacket.h"

#include <QAction>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

constexpr int kSamples = 5000;

// A recording's raw file with a moving pulse and the camera file beside it.
void writeSession(const WindowFixture& f, int session, const std::vector<CameraInfo>& camera)
{
    QFile raw(f.path(QStringLiteral("sessions/%1").arg(session)));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    for (int i = 0; i < kSamples; ++i) {
        GraphPacket p;
        std::memset(&p, 0, sizeof p);
        p.bvp = static_cast<uint16_t>(2000 + 800 * std::sin(i / 9.0));
        p.gsr = static_cast<uint16_t>(3000 + i % 50);
        p.format = 1;
        raw.write(reinterpret_cast<const char*>(&p), sizeof p);
    }
    QFile cam(f.path(QStringLiteral("sessions/cam%1").arg(session)));
    QVERIFY(cam.open(QIODevice::WriteOnly));
    cam.write(reinterpret_cast<const char*>(camera.data()), qint64(camera.size() * sizeof(CameraInfo)));
}

// What a reader of the window sees: the plot's pixels, the value notes, the
// copies of every camera series and the hand-over snapshot's.
struct Seen
{
    QImage plot;
    QStringList notes;
    std::vector<std::vector<float>> copies;
    std::vector<std::vector<float>> snapshot;
    std::vector<std::size_t> stored;
};

Seen look(WindowFixture& f, int session)
{
    MainWindowOptions options;
    options.sessionsFolder = f.sessionsFolder();
    options.autoExportCsv = false;
    auto window = f.makeWindow(options);
    window->resize(1400, 900);
    window->show();
    window->LoadRawData(session);
    for (std::size_t i = 0; i < window->BlockCount(); ++i)
        window->BlockAction(i)->setChecked(true);
    window->timer_overflow();
    window->timer_overflow();
    Seen seen;
    QCustomPlot& plot = *window->MainPlot();
    seen.plot = plot.toPixmap(plot.width(), plot.height(), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    for (QGraphicsItem* item : window->findChild<QGraphicsView*>("labelsView")->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            seen.notes << QStringLiteral("%1@%2,%3").arg(text->toPlainText()).arg(text->pos().x()).arg(text->pos().y());
    }
    seen.notes.sort();
    const MainWindow::SessionSnapshot snapshot = window->CopySessionSnapshot();
    for (std::size_t i = 0; i < 20; ++i) {
        seen.copies.push_back(window->parts().live.cameraSeriesCopy(i));
        seen.snapshot.push_back(snapshot.camera[i]);
        seen.stored.push_back(window->parts().live.cameraStoredSamples(i));
    }
    return seen;
}

}

// The camera rows store nothing while they hold only zeros; every reader
// must see what it saw when the zeros were stored.
class TestZeroRows : public QObject
{
    Q_OBJECT
private slots:
    // The plot's polygon of n zeros, without them, is the one drawn from them.
    void zeroPolygonIsTheStoredZerosPolygon_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("pixelsPerSample");
        QTest::addColumn<bool>("smooth");
        for (int n : {1, 2, 7, 1830, 20000, 216001}) {
            for (double pps : {3.0, 1.0, 0.75, 0.5, 0.4999, 0.1, 0.037}) {
                for (bool smooth : {false, true}) {
                    const QByteArray name = QByteArray::number(n) + " samples at " + QByteArray::number(pps)
                        + (smooth ? " smooth" : " paged");
                    QTest::newRow(name.constData()) << n << 1830 << pps << smooth;
                }
            }
        }
        QTest::newRow("narrow") << 100 << 1 << 0.1 << false;
        QTest::newRow("none") << 0 << 400 << 1.0 << false;
    }
    void zeroPolygonIsTheStoredZerosPolygon()
    {
        QFETCH(int, n);
        QFETCH(int, width);
        QFETCH(double, pixelsPerSample);
        QFETCH(bool, smooth);
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        auto window = f.makeWindow();
        window->findChild<QAction*>(QStringLiteral("actionSmoothScrolliing"))->setChecked(smooth);
        // The tick hands no signal level to a row: no level line.
        int storedLevel = 7;
        const QPolygonF stored = window->BuildFloatGraphPolygon(std::vector<float>(std::size_t(n), 0.0f), width,
                                                                pixelsPerSample, 40, 173, storedLevel, -1);
        QPolygonF zeros;
        window->parts().plot.FillZeroGraphPolygon(std::size_t(n), width, pixelsPerSample, 40, 173, zeros);
        QCOMPARE(zeros, stored);
        QCOMPARE(storedLevel, -1);
    }

    // A session without a camera (its camera file all zeros) against the
    // same session with its zeros stored (one -0 in the middle of each row,
    // equal to 0 for every reader but not left out): the same plot, notes,
    // copies and snapshot; only the first keeps nothing in memory. A camera
    // that starts in the middle of the session is kept as it came.
    void readersSeeTheZeros()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        std::vector<CameraInfo> none(kSamples);
        std::memset(none.data(), 0, none.size() * sizeof(CameraInfo));
        std::vector<CameraInfo> negativeZero = none;
        for (float& v : negativeZero[kSamples / 2].values)
            v = -0.0f;
        std::vector<CameraInfo> midway = none;
        for (int r = kSamples / 2; r < kSamples; ++r) {
            for (int i = 0; i < 20; ++i)
                midway[std::size_t(r)].values[i] = float(100 * i + r % 37);
        }
        writeSession(f, 1, none);
        writeSession(f, 2, negativeZero);
        writeSession(f, 3, midway);

        const Seen empty = look(f, 1);
        const Seen stored = look(f, 2);
        const Seen camera = look(f, 3);
        for (std::size_t i = 0; i < 20; ++i) {
            QCOMPARE(empty.stored[i], std::size_t(0));
            QVERIFY(stored.stored[i] >= std::size_t(kSamples));
            QCOMPARE(empty.copies[i], std::vector<float>(kSamples, 0.0f));
            QCOMPARE(empty.copies[i], stored.copies[i]);
            QCOMPARE(empty.snapshot[i], empty.copies[i]);
            QCOMPARE(stored.snapshot[i], stored.copies[i]);

            std::vector<float> column;
            for (const CameraInfo& row : midway)
                column.push_back(row.values[i]);
            QCOMPARE(camera.copies[i], column);
            QCOMPARE(camera.snapshot[i], column);
        }
        QVERIFY(!empty.notes.isEmpty());
        QCOMPARE(empty.notes, stored.notes);
        QVERIFY(empty.plot == stored.plot);
        QVERIFY(camera.notes != empty.notes);
    }
};

QTEST_MAIN(TestZeroRows)
#include "tst_zerorows.moc"
