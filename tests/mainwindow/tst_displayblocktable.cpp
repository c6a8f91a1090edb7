#include "mainwindow/DisplayBlockTable.h"

#include "BareForm.h"

#include "mainwindow/live/ZeroRunSeries.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Everything the table's rows point at, made by the test: the designer form
// on a bare window, face and derived actions of its own, and series whose
// addresses the rows must carry.
struct Rig : BareForm
{
    DisplayBlockTable::Sources sources()
    {
        return {form, faceActions, display, camera, face, derivedActions, derived};
    }

    std::array<std::vector<float>, 12> display;
    std::array<ZeroRunSeries, 20> camera;
    std::array<std::vector<float>, 23> face;
    DerivedHrvTraces derived;
};

}

// The block table on its own: the rows carry the actions and series the
// caller supplies, in the table's order, and the value notes follow the rows.
class TstDisplayBlockTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsPointAtTheSuppliedSources_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QList<int>>("sensorSeries"); // display series of the sensor rows
        QTest::newRow("older sensor") << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 11};
        QTest::newRow("newer sensor") << true << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    }
    void rowsPointAtTheSuppliedSources()
    {
        QFETCH(bool, newer);
        QFETCH(QList<int>, sensorSeries);
        Rig rig;
        DisplayBlockTable table;
        table.BuildBlocks(rig.sources(), newer);

        const std::size_t sensors = static_cast<std::size_t>(sensorSeries.size());
        QCOMPARE(table.SensorBlockCount(), sensors);
        QCOMPARE(table.NewerDeviceBlocks(), newer);
        QCOMPARE(table.BlockCount(), sensors + DerivedHrvTraces::Count + 20 + 23);
        QCOMPARE(table.actions().size(), table.BlockCount());
        QCOMPARE(table.series().size(), table.BlockCount());
        QCOMPARE(table.names().size(), table.BlockCount());
        QCOMPARE(table.pens().size(), table.BlockCount());
        // Building marks the table built with the line width given (1.0 by
        // default) and sets no visible count: that is its owner's.
        QVERIFY(table.BlocksBuilt());
        QCOMPARE(table.VisibleBlockCount(), 0);

        for (std::size_t i = 0; i < sensors; ++i)
            QCOMPARE(table.BlockSeries(i), &rig.display[std::size_t(sensorSeries[int(i)])]);
        QCOMPARE(table.BlockAction(0), rig.form.actionBVP);
        QCOMPARE(table.BlockAction(sensors - 1), rig.form.actionCO2);

        // The derived rows follow the sensors, named by their own actions.
        for (int t = 0; t < DerivedHrvTraces::Count; ++t) {
            const std::size_t row = sensors + std::size_t(t);
            QCOMPARE(table.BlockAction(row), rig.derivedActions[std::size_t(t)]);
            QCOMPARE(table.BlockSeries(row), &rig.derived.series(t));
            QCOMPARE(table.BlockName(row), QStringLiteral("trace %1").arg(t));
        }

        // The camera rows read what the camera series store, in the toolbar's
        // order (brows and eyes after the puffs).
        const std::size_t camera = sensors + DerivedHrvTraces::Count;
        const int cameraFields[20] = {0, 1, 2, 3, 8, 9, 10, 17, 18, 19, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16};
        for (std::size_t i = 0; i < 20; ++i)
            QCOMPARE(table.BlockSeries(camera + i), &rig.camera[std::size_t(cameraFields[i])].stored());
        QCOMPARE(table.BlockAction(camera), rig.form.actionYaw);
        QCOMPARE(table.BlockAction(camera + 19), rig.form.actionEyes_down);

        // The face rows are last, one for each face action and series.
        const std::size_t face = camera + 20;
        for (std::size_t i = 0; i < 23; ++i) {
            QCOMPARE(table.BlockAction(face + i), rig.faceActions[i]);
            QCOMPARE(table.BlockSeries(face + i), &rig.face[i]);
        }
        QCOMPARE(table.BlockName(face), QStringLiteral("FACE PRS"));
        QCOMPARE(table.BlockName(face + 22), QStringLiteral("FACE ARO"));

        for (const QPen& pen : table.pens())
            QCOMPARE(pen.widthF(), 1.0);
    }

    // Clearing empties the rows but keeps what the last build was, until
    // the next build.
    void clearKeepsTheLastBuildsDescription()
    {
        Rig rig;
        DisplayBlockTable table;
        table.BuildBlocks(rig.sources(), true);
        table.ClearBlocks();
        QCOMPARE(table.BlockCount(), std::size_t(0));
        QVERIFY(table.series().empty() && table.names().empty() && table.pens().empty());
        QCOMPARE(table.SensorBlockCount(), std::size_t(12));
        QVERIFY(table.NewerDeviceBlocks());
        QVERIFY(table.BlocksBuilt());

        table.BuildBlocks(rig.sources(), false);
        QCOMPARE(table.BlockCount(), std::size_t(58));
        QCOMPARE(table.SensorBlockCount(), std::size_t(8));
        QVERIFY(!table.NewerDeviceBlocks());
    }

    // The derived rows' formats move with the sensor count: the same index
    // is RMSSD for the older sensor and a sensor channel for the newer one.
    void valueNotesFollowTheRows_data()
    {
        QTest::addColumn<bool>("build");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("older: RMSSD in ms") << true << false << 8 + DerivedHrvTraces::Rmssd << 0.0423f << "42.3";
        QTest::newRow("newer: that row is a channel") << true << true << 8 + DerivedHrvTraces::Rmssd << 0.0423f << "0";
        QTest::newRow("newer: RMSSD in ms") << true << true << 12 + DerivedHrvTraces::Rmssd << 0.0423f << "42.3";
        QTest::newRow("newer: coherence") << true << true << 12 + DerivedHrvTraces::Coherence << 0.5678f << "0.568";
        QTest::newRow("newer: LF/HF") << true << true << 12 + DerivedHrvTraces::LfHf << 1.234f << "1.23";
        QTest::newRow("older: HR whole") << true << false << 8 + DerivedHrvTraces::HeartRate << 71.5f << "72";
        QTest::newRow("older: face row") << true << false << 57 << 0.6f << "1";
        QTest::newRow("no number") << true << false << 0 << std::numeric_limits<float>::quiet_NaN() << "0";
        QTest::newRow("infinite") << true << false << 0 << std::numeric_limits<float>::infinity() << "65535";
        QTest::newRow("unbuilt: every row whole") << false << false << 8 + DerivedHrvTraces::Rmssd << 0.0423f << "0";
    }
    void valueNotesFollowTheRows()
    {
        QFETCH(bool, build);
        QFETCH(bool, newer);
        QFETCH(int, index);
        QFETCH(float, value);
        QFETCH(QString, text);
        Rig rig;
        DisplayBlockTable table;
        if (build)
            table.BuildBlocks(rig.sources(), newer);
        QCOMPARE(table.FormatBlockValue(static_cast<unsigned long>(index), value), text);
    }
};

QTEST_MAIN(TstDisplayBlockTable)
#include "tst_displayblocktable.moc"
