/*
 * Checks a session countdown: reading and saving its duration, the remaining time it shows, and
 * the single stop request at the deadline. Most tests advance a manual clock and then call
 * checkDeadline() themselves, so the limits can be tested to the millisecond without waiting. Only
 * the last test lets the timer's own tick run in real time. Each timer reads its duration from an
 * ini file in a temporary directory, which has to be written before the timer is built.
 */
#include "tests/support/ManualClock.h"
#include "training/studio/TrainingSessionTimer.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

class TestTrainingSessionTimer : public QObject
{
    Q_OBJECT
private slots:
    void storedDuration_data();
    void storedDuration();
    void changingTheTimeWritesTheSetting();
    void countdown_data();
    void countdown();
    void deadlineFiresOnce();
    void stopDisarms();
    void realTick();

private:
    // An invalid QVariant leaves the key out, which stands for a setting never saved. The sync
    // puts the value on disk before the path is handed on.
    QString settingsWith(const QTemporaryDir& dir, const QVariant& value)
    {
        const QString path = dir.filePath("settings.ini");
        QSettings settings(path, QSettings::IniFormat);
        if (value.isValid())
            settings.setValue("SessionTimerSeconds", value);
        settings.sync();
        return path;
    }
};

void TestTrainingSessionTimer::storedDuration_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    // Whole seconds from 1 to 86399 are accepted, the last being 23:59:59. A missing key, text and
    // numbers outside that range give 900 s, shown as 00:15:00.
    QTest::newRow("missing") << QVariant() << "00:15:00";
    QTest::newRow("0") << QVariant(0) << "00:15:00";
    QTest::newRow("86400") << QVariant(86400) << "00:15:00";
    QTest::newRow("text") << QVariant("ten") << "00:15:00";
    QTest::newRow("-5") << QVariant(-5) << "00:15:00";
    QTest::newRow("1") << QVariant(1) << "00:00:01";
    QTest::newRow("86399") << QVariant(86399) << "23:59:59";
    // An ini file holds text, so a number stored as a string has to work.
    QTest::newRow("3600") << QVariant("3600") << "01:00:00";
}

void TestTrainingSessionTimer::storedDuration()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString path = settingsWith(dir, stored);
    TestSupport::ManualClock clock;
    TrainingSessionTimer timer(path, clock);
    QCOMPARE(timer.objectName(), "recordingSessionTimer");
    QCOMPARE(timer.timeEdit()->objectName(), "sessionDurationEdit");
    QCOMPARE(timer.timeEdit()->time().toString("HH:mm:ss"), shown);
    QCOMPARE(timer.timeEdit()->layoutDirection(), Qt::LeftToRight);
    // Construction never rewrites the stored value.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("SessionTimerSeconds"), stored.isValid() ? QVariant(stored.toString()) : QVariant());
}

void TestTrainingSessionTimer::changingTheTimeWritesTheSetting()
{
    QTemporaryDir dir;
    const QString path = settingsWith(dir, QVariant());
    TestSupport::ManualClock clock;
    TrainingSessionTimer timer(path, clock);
    timer.timeEdit()->setTime(QTime(0, 2, 5));
    // 2 minutes and 5 seconds are stored as 2 * 60 + 5 = 125.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("SessionTimerSeconds").toInt(), 125);
    TrainingSessionTimer again(path, clock);
    QCOMPARE(again.timeEdit()->time(), QTime(0, 2, 5));
    timer.start();
    // The duration cannot be edited while the countdown runs.
    QVERIFY(!timer.timeEdit()->isEnabled());
}

void TestTrainingSessionTimer::countdown_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("label");
    QTest::newRow("900 s at 0") << 900 << qint64(0) << "Remaining: 00:15:00";
    // Part of a second counts as a whole one: 899999 ms left still shows 15 minutes, and 999 ms
    // left shows 1 s. An armed timer therefore does not show zero.
    QTest::newRow("900 s at 1 ms") << 900 << qint64(1) << "Remaining: 00:15:00";
    QTest::newRow("900 s at 1000 ms") << 900 << qint64(1000) << "Remaining: 00:14:59";
    QTest::newRow("900 s at 899001 ms") << 900 << qint64(899001) << "Remaining: 00:00:01";
    QTest::newRow("1 s at 0") << 1 << qint64(0) << "Remaining: 00:00:01";
    QTest::newRow("1 s at 999 ms") << 1 << qint64(999) << "Remaining: 00:00:01";
}

void TestTrainingSessionTimer::countdown()
{
    QFETCH(int, seconds);
    QFETCH(qint64, elapsed);
    QFETCH(QString, label);
    QTemporaryDir dir;
    TestSupport::ManualClock clock;
    TrainingSessionTimer timer(settingsWith(dir, seconds), clock);
    timer.start();
    QCOMPARE(timer.durationMs(), seconds * 1000LL);
    clock.Advance(elapsed);
    // Moving the manual clock triggers nothing by itself, so the check is called directly.
    timer.checkDeadline();
    QVERIFY(timer.armed());
    QCOMPARE(timer.remainingText(), label);
}

void TestTrainingSessionTimer::deadlineFiresOnce()
{
    QTemporaryDir dir;
    TestSupport::ManualClock clock;
    TrainingSessionTimer timer(settingsWith(dir, 1), clock);
    int stops = 0;
    timer.requestStop = [&stops] { ++stops; };
    timer.start();
    QCOMPARE(timer.remainingText(), "Remaining: 00:00:01");
    // One millisecond before the deadline nothing may happen; at exactly 1000 ms the stop is
    // requested.
    clock.Advance(999);
    timer.checkDeadline();
    QCOMPARE(stops, 0);
    clock.Advance(1);
    timer.checkDeadline();
    QCOMPARE(stops, 1);
    QVERIFY(!timer.armed());
    QVERIFY(timer.timeEdit()->isEnabled());
    QCOMPARE(timer.remainingText(), QString());
    // The timer disarmed itself when it fired, so a later check does not ask again.
    clock.Advance(5000);
    timer.checkDeadline();
    QCOMPARE(stops, 1);

    // A second start counts the whole duration again.
    timer.start();
    QCOMPARE(timer.remainingText(), "Remaining: 00:00:01");
    clock.Advance(1000);
    timer.checkDeadline();
    QCOMPARE(stops, 2);

    // Unbound, the deadline only disarms.
    timer.requestStop = nullptr;
    // With no callback set, reaching the deadline must not try to call it.
    timer.start();
    clock.Advance(1000);
    timer.checkDeadline();
    QVERIFY(!timer.armed());
}

void TestTrainingSessionTimer::stopDisarms()
{
    QTemporaryDir dir;
    TestSupport::ManualClock clock;
    TrainingSessionTimer timer(settingsWith(dir, 1), clock);
    int stops = 0;
    timer.requestStop = [&stops] { ++stops; };
    timer.start();
    // Stopping by hand disarms without requesting a stop, so the count stays at 0 even well past
    // the deadline.
    timer.stop();
    QVERIFY(!timer.armed());
    QVERIFY(timer.timeEdit()->isEnabled());
    QCOMPARE(timer.remainingText(), QString());
    clock.Advance(2000);
    timer.checkDeadline();
    QCOMPARE(stops, 0);
}

void TestTrainingSessionTimer::realTick()
{
    // The 100 ms tick itself, on the steady clock: a 1 s countdown stops once.
    QTemporaryDir dir;
    // Without a clock argument the timer uses real time.
    TrainingSessionTimer timer(settingsWith(dir, 1));
    int stops = 0;
    timer.requestStop = [&stops] { ++stops; };
    QElapsedTimer waited;
    // Started before the timer, so the measured time cannot be shorter than the countdown.
    waited.start();
    timer.start();
    // Waiting this way runs the event loop, which the tick needs.
    QTRY_COMPARE_WITH_TIMEOUT(stops, 1, 5000);
    QVERIFY(waited.elapsed() >= 1000);
    // Leaves room for about three more ticks, any of which would show up as a second stop.
    QTest::qWait(300);
    QCOMPARE(stops, 1);
}

QTEST_MAIN(TestTrainingSessionTimer)
#include "tst_trainingsessiontimer.moc"
