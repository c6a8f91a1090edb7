/*
 * Checks how a pulse amplitude becomes a word and a colour tone. look() is tested as a plain
 * function of amplitude, lost flag and tick, with rows on both sides of each limit; the last test
 * then builds a real label in a layout and drives it through show(). The tone is the link between
 * them: look() picks it and styleSheet() turns it into what the label wears.
 */
#include "mainwindow/BvpAmplitudeIndicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QWidget>

// The amplitude word's thresholds and blinking, without a window.
class TestBvpAmplitudeIndicator : public QObject
{
    Q_OBJECT

    using Tone = BvpAmplitudeIndicator::Tone;

private slots:
    // The rows fix three amplitude ranges: 0 to 99 is bad, 100 to 299 low, 300 and up good, with
    // -1 for no beat yet. They also fix the length of a blink phase: 80 ticks when pulses are
    // lost, 4 for bad, 7 for low.
    void look_data()
    {
        QTest::addColumn<int>("amplitude");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<int>("tick");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        QTest::newRow("no beat yet") << -1 << false << 0 << "BVP Amplitude: --" << int(Tone::Neutral);
        // The lost flag outranks the amplitude: 500 would be good on its own.
        QTest::newRow("lost pulses over a good beat") << 500 << true << 0 << "NO PPG SIGNALS" << int(Tone::Alert);
        QTest::newRow("lost, first phase ends") << -1 << true << 79 << "NO PPG SIGNALS" << int(Tone::Alert);
        QTest::newRow("lost, second phase") << 500 << true << 80 << "NO PPG SIGNALS" << int(Tone::AlertLight);
        QTest::newRow("bad 0") << 0 << false << 0 << "Bad BVP Amplitude: 0" << int(Tone::Alert);
        QTest::newRow("bad, first phase ends") << 99 << false << 3 << "Bad BVP Amplitude: 99" << int(Tone::Alert);
        QTest::newRow("bad, second phase") << 99 << false << 4 << "Bad BVP Amplitude: 99" << int(Tone::AlertLight);
        // Tick 8 opens the third phase of four ticks, so the darker tone is back: 8 / 4 = 2, an
        // even phase.
        QTest::newRow("bad, third phase") << 50 << false << 8 << "Bad BVP Amplitude: 50" << int(Tone::Alert);
        QTest::newRow("low 100") << 100 << false << 0 << "Low BVP Amplitude: 100" << int(Tone::Low);
        QTest::newRow("low, first phase ends") << 150 << false << 6 << "Low BVP Amplitude: 150" << int(Tone::Low);
        QTest::newRow("low, second phase") << 299 << false << 7 << "Low BVP Amplitude: 299" << int(Tone::LowLight);
        QTest::newRow("good 300 does not blink") << 300 << false << 7 << "BVP Amplitude: 300" << int(Tone::Good);
    }
    void look()
    {
        QFETCH(int, amplitude);
        QFETCH(bool, lost);
        QFETCH(int, tick);
        QFETCH(QString, text);
        QFETCH(int, tone);
        const BvpAmplitudeIndicator::Look shown = BvpAmplitudeIndicator::look(amplitude, lost, tick);
        QCOMPARE(shown.text, text);
        // Compared as int, so that a mismatch prints both values.
        QCOMPARE(int(shown.tone), tone);
    }

    void everyToneHasItsOwnStyle()
    {
        // A set drops duplicates, so six entries mean that no two tones share a sheet.
        QSet<QString> sheets;
        for (Tone tone : {Tone::Neutral, Tone::Alert, Tone::AlertLight, Tone::Low, Tone::LowLight, Tone::Good})
            sheets.insert(BvpAmplitudeIndicator::styleSheet(tone));
        QCOMPARE(sheets.size(), 6);
    }

    void labelSitsInItsRowAndFollowsTheAmplitude()
    {
        QWidget parent;
        auto* row = new QHBoxLayout(&parent);
        row->addWidget(new QLabel(QStringLiteral("a")));
        row->addWidget(new QLabel(QStringLiteral("b")));
        BvpAmplitudeIndicator indicator;
        indicator.build(&parent, parent.font(), row, 1);
        // Building twice must neither add a second label nor move the first, which the count and
        // the index below check.
        indicator.build(&parent, parent.font(), row, 1);
        const QList<QLabel*> labels = parent.findChildren<QLabel*>(QStringLiteral("bvpAmplitudeLabel"));
        QCOMPARE(labels.size(), 1);
        QLabel* label = labels.front();
        QCOMPARE(row->indexOf(label), 1);
        QCOMPARE(label->text(), QStringLiteral("BVP Amplitude: --"));
        QCOMPARE(label->styleSheet(), BvpAmplitudeIndicator::styleSheet(Tone::Neutral));

        // 120 is low, and tick 7 is the first of the second phase, hence the light tone.
        indicator.show(120, false, 7);
        QCOMPARE(label->text(), QStringLiteral("Low BVP Amplitude: 120"));
        QCOMPARE(label->styleSheet(), BvpAmplitudeIndicator::styleSheet(Tone::LowLight));
        // The same amplitude with pulses lost: the alert replaces the low reading.
        indicator.show(120, true, 0);
        QCOMPARE(label->text(), QStringLiteral("NO PPG SIGNALS"));
        QCOMPARE(label->styleSheet(), BvpAmplitudeIndicator::styleSheet(Tone::Alert));
    }
};

QTEST_MAIN(TestBvpAmplitudeIndicator)
#include "tst_bvpamplitudeindicator.moc"
