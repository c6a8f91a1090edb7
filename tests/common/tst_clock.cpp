#include "common/Clock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kChildBoundMs = 120000;

// The child: a handler registered before the clock's first use runs after
// the destructors of the statics made later, as late as an engine thread
// may still read the clock while exit() tears the program down.
int readClockAtExit()
{
    std::atexit([] {
        const int64_t now = Clock::System().NowMs();
        std::printf("read at exit %lld\n", static_cast<long long>(now));
        std::fflush(stdout);
    });
    Clock::System().NowMs();
    return 0;
}

}

class TstClock : public QObject
{
    Q_OBJECT

private slots:
    // The system clock stays usable until the process is gone: a lost
    // display ends the program with exit() while its threads still run.
    void systemClockOutlivesStaticDestructors()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANE_CLOCK_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(kChildBoundMs));
        const QByteArray err = child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, err.constData());
        QVERIFY2(child.readAllStandardOutput().startsWith("read at exit "), err.constData());
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("ORVANE_CLOCK_CHILD"))
        return readClockAtExit();
    QCoreApplication app(argc, argv);
    TstClock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clock.moc"
