/*
 * Checks how one stored session, made of database rows plus raw, camera and face files, is loaded
 * into a SessionAnalysisInput. A test first calls freshWorkspace, which points db and folder at a
 * new folder with empty tables, then adds just the rows and files its case needs. Load then reads
 * session 1 in nearly all cases, and the test compares the filled fields or the error text. A
 * table of rows covers absent, short and cut-off files; separate tests cover the order of
 * questions and answers, the failure texts and a FIFO at the raw path.
 */
#include "analysis/SessionAnalysisDataLoader.h"

#include "tests/support/LegacyTables.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/TestWorkspace.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// n records whose word w of record i is 100 * w + i, plus extra trailing bytes.
QByteArray rawRecords(int n, int extra = 0)
{
    // A record is 26 bytes: twelve 16-bit words, low byte first, then the bytes 0 and 1. Word 11
    // of record 1 is 1101, or 0x044D, and is stored as 4D 04. A reader with a wrong record size or
    // byte order gets other values in the checks of edgeTable.
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
        for (int w = 0; w < 12; ++w) {
            const int v = 100 * w + i;
            bytes.append(char(v & 0xff));
            bytes.append(char((v >> 8) & 0xff));
        }
        bytes.append(char(0));
        bytes.append(char(1));
    }
    // The extra bytes stand for a recording cut off inside a record, so callers keep extra below
    // 26.
    return bytes + QByteArray(extra, '\x7f');
}

}

// Qt Test runs each private slot as a test and calls a slot with the suffix _data first to fill
// its rows. The workspace lives as long as the test object, so tests are kept apart by the folder
// that freshWorkspace picks.
class TstSessionAnalysisDataLoader : public QObject
{
    Q_OBJECT

    TestSupport::TestWorkspace ws;
    QString db;
    QString folder;

    void freshWorkspace()
    {
        // A random name per call keeps one row's files from being found by the next. The final
        // slash matters, because paths here are built by plain concatenation.
        folder = ws.filePath(QString::number(QRandomGenerator::global()->generate())) + "/";
        QVERIFY(QDir().mkpath(folder + "sessions"));
        db = folder + "Orvane.db";
        QVERIFY(TestSupport::createLegacyTables(db));
    }

private slots:
    void edgeTable_data()
    {
        QTest::addColumn<int>("rawRecords");       // -1: no raw file
        QTest::addColumn<int>("rawExtraBytes");
        QTest::addColumn<QString>("pulseTimes");   // comma separated; empty: no beats
        QTest::addColumn<bool>("faceFile");
        QTest::addColumn<bool>("cameraFile");
        // The column type is qint64, so rows must wrap the number in qint64(); Qt Test stops on a
        // plain int.
        QTest::addColumn<qint64>("startEpoch");
        QTest::addColumn<int>("packets");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("allMissing");
        QTest::addColumn<int>("duplicateDerived");
        QTest::addColumn<QString>("startedAt");
        QTest::addColumn<QString>("endedAt");

        // 60 whole records and one stray byte count as 60 packets, and 60 / 60 gives 1 second.
        QTest::newRow("partial record") << 60 << 1 << "60,120" << true << true << qint64(1714552200) << 60 << 1
                                        << false << 0 << "2024-05-01T08:30:00Z" << "2024-05-01T08:30:01Z";
        // 25 bytes are one short of a record: the file exists, yet there are 0 packets, each
        // channel is missing and the end equals the start.
        QTest::newRow("shorter than a record") << 0 << 25 << "" << false << false << qint64(1714552200) << 0 << 0
                                               << true << 0 << "2024-05-01T08:30:00Z" << "2024-05-01T08:30:00Z";
        // Without raw data the last beat sets the length: 3599 / 60 is 59.98, cut to 59 seconds.
        QTest::newRow("no raw file, beats give the length") << -1 << 0 << "60,1800,3599" << false << false
                                                            << qint64(1714552200) << 0 << 59 << true << 0
                                                            << "2024-05-01T08:30:00Z" << "2024-05-01T08:30:59Z";
        QTest::newRow("no beats") << 600 << 0 << "" << false << false << qint64(1714552200) << 600 << 10 << false
                                  << 0 << "2024-05-01T08:30:00Z" << "2024-05-01T08:30:10Z";
        // Two beats at 60 count as one duplicate, and both stay in the series.
        QTest::newRow("no face file, repeated beat time") << 120 << 0 << "60,60,90" << false << true
                                                          << qint64(1714552200) << 120 << 2 << false << 1
                                                          << "2024-05-01T08:30:00Z" << "2024-05-01T08:30:02Z";
        // A start of 0 means no known start, so both time texts stay empty although the duration
        // is 1.
        QTest::newRow("start time 0") << 60 << 0 << "60" << true << false << qint64(0) << 60 << 1 << false << 0
                                      << "" << "";
    }

    void edgeTable()
    {
        QFETCH(int, rawRecords);
        QFETCH(int, rawExtraBytes);
        QFETCH(QString, pulseTimes);
        QFETCH(bool, faceFile);
        QFETCH(bool, cameraFile);
        QFETCH(qint64, startEpoch);
        freshWorkspace();
        // In fresh tables the first customer and the first session both get id 1, which the file
        // names and pulse rows below rely on.
        TestSupport::sqlite3(db, QStringLiteral("INSERT INTO customer (name, note) VALUES ('Dana', '');"
                                                "INSERT INTO sessions (userID, time) VALUES (1, %1);")
                                     .arg(startEpoch));
        // Here -1 writes no file, while 0 writes one holding just the extra bytes.
        if (rawRecords >= 0)
            QVERIFY(TestSupport::writeFile(folder + "sessions/1", ::rawRecords(rawRecords, rawExtraBytes)));
        if (cameraFile)
            QVERIFY(TestSupport::writeFile(folder + "sessions/cam1", QByteArray(80, 'c')));
        if (faceFile)
            QVERIFY(TestSupport::writeFile(folder + "faceemotion1.jsonl", "{}\n"));
        const QStringList times = pulseTimes.split(',', Qt::SkipEmptyParts);
        // Heart rates count up from 70 in order of insertion, so the check for 70 as the first
        // value also shows that equal times keep that order.
        for (int i = 0; i < times.size(); ++i)
            TestSupport::sqlite3(db, QStringLiteral("INSERT INTO pulse (sessionID, time, hr, fake, rmssd_epoch) "
                                                    "VALUES (1, %1, %2, 0, 40.5);").arg(times[i]).arg(70 + i));

        SessionAnalysisInput input;
        QString error;
        QVERIFY2(SessionAnalysisDataLoader(db, folder).Load(1, input, error), qPrintable(error));

        // QTEST fetches the expected column by its name, so these columns need no QFETCH.
        QTEST(input.raw_packet_count, "packets");
        QTEST(input.duration_seconds, "duration");
        QTEST(input.duplicate_derived_time_count, "duplicateDerived");
        QTEST(input.started_at, "startedAt");
        QTEST(input.ended_at, "endedAt");
        QCOMPARE(input.raw_signal_file_exists, rawRecords >= 0);
        QCOMPARE(input.face_jsonl_exists, faceFile);
        QCOMPARE(input.raw_camera_file_exists, cameraFile);
        QCOMPARE(input.legacy_session_id, 1);
        QCOMPARE(input.legacy_customer_id, 1);
        QCOMPARE(input.customer_name, QStringLiteral("Dana"));
        // Raw times are the record index / 60, so they cannot repeat.
        QCOMPARE(input.duplicate_raw_time_count, 0);
        // The paths are filled in whether or not the files exist.
        QCOMPARE(input.raw_signal_path, folder + "sessions/1");
        QCOMPARE(input.raw_camera_path, folder + "sessions/cam1");
        QCOMPARE(input.face_jsonl_path, folder + "faceemotion1.jsonl");

        QFETCH(bool, allMissing);
        if (allMissing) {
            QVERIFY(input.raw_series.isEmpty());
            QCOMPARE(input.missing_channels, QStringList({"bvp", "gsr", "resp", "resp2", "temp", "bpheg", "pres",
                                                          "pres2", "pres3", "co2"}));
        } else {
            QVERIFY(input.missing_channels.isEmpty());
            QCOMPARE(input.raw_series.size(), 10);
            // Word 9 and 10 are skipped: co2 is word 11.
            const QList<QPair<QString, int>> words = {{"bvp", 0},   {"gsr", 1},  {"temp", 2},  {"resp", 3},
                                                      {"resp2", 4}, {"bpheg", 5}, {"pres", 6}, {"pres2", 7},
                                                      {"pres3", 8}, {"co2", 11}};
            for (const auto& [name, word] : words) {
                const NumericSeries& s = input.raw_series.value(name);
                QCOMPARE(s.name, name);
                QCOMPARE(s.source, QStringLiteral("raw_file"));
                QCOMPARE(s.values.size(), input.raw_packet_count);
                QCOMPARE(s.times.size(), input.raw_packet_count);
                // The last value proves the word position as well as the count: with 60 records
                // co2 must end at 1100 + 59 = 1159.
                QCOMPARE(s.values.last(), double(100 * word + input.raw_packet_count - 1));
                QCOMPARE(s.times.last(), (input.raw_packet_count - 1) / 60.0);
                QCOMPARE(s.missing_count, 0);
            }
        }

        QCOMPARE(input.pulse_row_count, int(times.size()));
        if (times.isEmpty()) {
            QVERIFY(input.derived_series.isEmpty());
        } else {
            QCOMPARE(input.derived_series.size(), 20);
            const NumericSeries& hr = input.derived_series.value("hr");
            QCOMPARE(hr.source, QStringLiteral("pulse"));
            QCOMPARE(hr.values.size(), int(times.size()));
            QCOMPARE(hr.values.first(), 70.0);
            // Pulse times are stored in sixtieths of a second and loaded as seconds, so 60 becomes
            // 1.0.
            QCOMPARE(hr.times.first(), times.first().toInt() / 60.0);
            QCOMPARE(input.derived_series.value("rmssd").values.first(), 40.5);
            // A NULL column reads 0.
            QCOMPARE(input.derived_series.value("lf_div_hf").values.first(), 0.0);
            QVERIFY(input.derived_series.contains("interval"));
        }
    }

    void questionsAndAnswersByTime()
    {
        freshWorkspace();
        // The rows go in out of time order and with one of session 2, so the result must be sorted
        // and filtered. Their times stay whole numbers as stored, unlike pulse times.
        TestSupport::sqlite3(db, "INSERT INTO sessions (userID, time) VALUES (9, 1000);"
                                 "INSERT INTO sessionquestions (sessionID, time, question, timetoask) VALUES (1, 50, 3, 7), (1, 10, 2, 5), (2, 1, 1, 1);"
                                 "INSERT INTO sessionanswers (sessionID, time, question, timetoanswer) VALUES (1, 60, 3, 11);");
        SessionAnalysisInput input;
        QString error;
        QVERIFY(SessionAnalysisDataLoader(db, folder).Load(1, input, error));
        QCOMPARE(input.question_count, 2);
        QCOMPARE(input.answer_count, 1);
        QCOMPARE(input.questions[0].time, 10);
        QCOMPARE(input.questions[0].question, 2);
        QCOMPARE(input.questions[0].delay, 5);
        QCOMPARE(input.answers[0].delay, 11);
        // No customer row: empty name, the stored id kept.
        QCOMPARE(input.legacy_customer_id, 9);
        QVERIFY(input.customer_name.isEmpty());
    }

    void failures()
    {
        freshWorkspace();
        SessionAnalysisInput input;
        QString error;
        QVERIFY(!SessionAnalysisDataLoader(db, folder).Load(4, input, error));
        QCOMPARE(error, QStringLiteral("Legacy session not found"));
        QCOMPARE(input.legacy_customer_id, 0);

        QVERIFY(!SessionAnalysisDataLoader(folder + "absent.db", folder).Load(1, input, error));
        QCOMPARE(error, QStringLiteral("Unable to open analysis DB"));
        // SQLite creates a missing database when opened with its default flags, so the loader has
        // to open it in a way that leaves no file behind.
        QVERIFY(!QFile::exists(folder + "absent.db"));

        // A raw file that is there but cannot be read (a folder in its place).
        TestSupport::sqlite3(db, "INSERT INTO sessions (userID, time) VALUES (5, 1000);");
        QVERIFY(QDir().mkpath(folder + "sessions/1"));
        SessionAnalysisInput partial;
        QVERIFY(!SessionAnalysisDataLoader(db, folder).Load(1, partial, error));
        QCOMPARE(error, QStringLiteral("Unable to open raw signal file"));
        // The session row is read before the raw file, so the customer id is already set when the
        // load fails.
        QCOMPARE(partial.legacy_customer_id, 5);

        // The pulse table gone: its query cannot be prepared.
        QVERIFY(QDir(folder + "sessions/1").removeRecursively());
        TestSupport::sqlite3(db, "DROP TABLE pulse;");
        QVERIFY(!SessionAnalysisDataLoader(db, folder).Load(1, partial, error));
        QCOMPARE(error, QStringLiteral("Unable to prepare pulse query"));
    }

    void fifoInPlaceOfTheRawFileDoesNotBlock()
    {
        freshWorkspace();
        TestSupport::sqlite3(db, "INSERT INTO sessions (userID, time) VALUES (1, 1000);");
        // A plain open of a FIFO for reading waits until a writer appears, and none does here.
        // Mode 0600 lets the owner read it, so the failure comes from the kind of file.
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "sessions/1").constData(), 0600), 0);
        SessionAnalysisInput input;
        QString error;
        QVERIFY(!SessionAnalysisDataLoader(db, folder).Load(1, input, error));
        QCOMPARE(error, QStringLiteral("Unable to open raw signal file"));
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included after the class.
QTEST_GUILESS_MAIN(TstSessionAnalysisDataLoader)
#include "tst_sessionanalysisdataloader.moc"
