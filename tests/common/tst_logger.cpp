/*
 * Checks Logger and the Windows-style file and tick calls on real files in a temporary folder. A
 * handle from CreateFileW() is written through a Logger or stdio and closed with std::fclose()
 * before the file is read back, so buffered output is on disk by the time of the comparison.
 */
#include "common/Logger.h"
#include "common/WinShims.h"
#include "tests/support/TestWorkspace.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <ctime>

class TstLogger : public QObject
{
    Q_OBJECT
private slots:
    // The expected stamps are in UTC, so the zone is fixed before the first test runs; tzset()
    // makes the C library take up the new TZ.
    void initTestCase() { setenv("TZ", "UTC", 1); tzset(); }

    void stamp_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded fields") << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), QTimeZone::utc()) << "05/03/2024 14:07:09 ";
        QTest::newRow("new year") << QDateTime(QDate(2025, 1, 1), QTime(0, 1, 0), QTimeZone::utc()) << "01/01/2025 00:01:00 ";
        QTest::newRow("december") << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59), QTimeZone::utc()) << "31/12/2023 23:59:59 ";
    }
    void stamp()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(Logger::TimeStamp(static_cast<std::time_t>(when.toSecsSinceEpoch()))), expected);
    }

    void writesUnformatted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MainLog.log");
        HANDLE f = CreateFileW(path.toStdWString().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        QVERIFY(!IsNoFile(f));
        Logger log(f);
        // The string holds 19 bytes, but output must stop at the NUL after 12. LogPacket() then
        // ends its number with a newline and LogValue() does not, which gives "-1", a newline and
        // "1000".
        log.LogErrorMessage(std::string("Got user ID\n\0hidden", 19));
        log.LogPacket(-1);
        log.LogValue(1000);
        std::fclose(f);
        QCOMPARE(TestSupport::readFile(path), QByteArray("Got user ID\n-1\n1000"));
    }

    void noFileWritesNothing_data()
    {
        QTest::addColumn<bool>("minusOne");
        QTest::newRow("null") << false;
        QTest::newRow("-1") << true;
    }
    void noFileWritesNothing()
    {
        QFETCH(bool, minusOne);
        // Both values that mean no file are tried. The test has no comparison: it passes if the
        // four calls return.
        Logger log(minusOne ? INVALID_HANDLE_VALUE : nullptr);
        log.LogErrorMessage("text");
        log.LogCurrentTime();
        log.LogValue(3);
        log.LogPacket(4);
    }

    void createAlwaysTruncates()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Orvane.log");
        QVERIFY(TestSupport::writeFile(path, "old contents"));
        HANDLE f = CreateFileW(path.toStdWString().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        QVERIFY(!IsNoFile(f));
        std::fclose(f);
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(CreateFileW(dir.filePath("missing").toStdWString().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
                 INVALID_HANDLE_VALUE);
        QVERIFY(DeleteFileW(path.toStdWString().c_str()));
        QVERIFY(!DeleteFileW(path.toStdWString().c_str()));
        QVERIFY(!DeleteFileW(nullptr));
    }

    void openExistingForWriteKeepsContents()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("raw");
        QVERIFY(TestSupport::writeFile(path, "abcdef"));
        // OPEN_EXISTING neither truncates nor appends, so writing "XY" at offset 0 turns "abcdef"
        // into "XYcdef".
        HANDLE f = CreateFileW(path.toStdWString().c_str(), GENERIC_WRITE | GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        QVERIFY(!IsNoFile(f));
        std::fputs("XY", f);
        std::fclose(f);
        QCOMPARE(TestSupport::readFile(path), QByteArray("XYcdef"));
    }

    void narrowPathIsUtf8()
    {
        QCOMPARE(QByteArray::fromStdString(NarrowPath(L"/tmp/שלום é")), QString("/tmp/שלום é").toUtf8());
    }

    void tickCountsTogether()
    {
        const uint64_t a = GetTickCount64();
        QThread::msleep(20);
        const uint32_t b = GetTickCount();
        // The counter b has 32 bits, so a is cut to match. The margin is 19, not the 20 slept,
        // which allows for rounding to whole milliseconds.
        QVERIFY(b >= static_cast<uint32_t>(a) + 19);
    }
};

QTEST_GUILESS_MAIN(TstLogger)
#include "tst_logger.moc"
