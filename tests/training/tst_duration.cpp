/*
 * Checks the text form of a length of time given in seconds: hours, minutes and seconds of at
 * least two digits, so 3723 reads 01:02:03, a negative count reads as zero, and hours run on past
 * 99.
 */
#include "training/Duration.h"

#include <QtTest>

class TstDuration : public QObject
{
    Q_OBJECT

private slots:
    void formats_data()
    {
        QTest::addColumn<long long>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "00:00:00";
        QTest::newRow("negative") << -5LL << "00:00:00";
        QTest::newRow("minute and seconds") << 75LL << "00:01:15";
        QTest::newRow("hours") << 3723LL << "01:02:03";
        QTest::newRow("more than 99 hours") << 360000LL << "100:00:00";
    }
    void formats()
    {
        QFETCH(long long, seconds);
        QFETCH(QString, text);
        QCOMPARE(Training::duration(seconds), text);
    }
};

QTEST_MAIN(TstDuration)
#include "tst_duration.moc"
