/*
 * Exports small beat lists with BeatExport::save() and reads the CSV back through Python's csv
 * module, so the format is judged by a parser that shares no code with the writer. A test row
 * travels as Beat values through beats() into packets, through save() into a temporary file, and
 * through pythonRows() back into fields that are compared one by one. Other tests look at the raw
 * bytes of quoted text and at refused exports, which must leave the folder as it was. python3 has
 * to be on the search path.
 */
#include "training/BeatExport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace BeatExport = Training::BeatExport;

namespace {

// The defaults pass the quality checks for each model used below, so a row such as {{600}, {660}}
// varies only the index, and a longer one such as {660, 70, 99} shows which value it puts to the
// test.
struct Beat
{
    // Counted in samples, 60 to the second: from 600 to 660 is 1000 ms.
    int time;
    int hr = 70;
    int p1 = 200;
    int fake = 0;
};

std::vector<HRVGraphPacket> beats(const QList<Beat>& list)
{
    std::vector<HRVGraphPacket> out;
    for (const Beat& b : list) {
        // The braces zero the fields that are not set here, so no packet carries leftover memory
        // into the export.
        HRVGraphPacket p{};
        p.time = b.time;
        p.hr = uint16_t(b.hr);
        p.p1 = uint16_t(b.p1);
        p.fake = uint8_t(b.fake);
        // The largest unsigned 16-bit value; rows() expects it back as 65535, so a signed or
        // shortened conversion would show.
        p.t1 = 65535;
        out.push_back(p);
    }
    return out;
}

// Grants the permission that save() asks for, so tests using it can fail only for other reasons.
// refusals() passes its own callback instead.
const auto allowed = [](int) { return true; };

// The file as Python's csv module reads it: a list of rows of fields.
QJsonArray pythonRows(const QString& path)
{
    QProcess python;
    // The asserts cover what the parsed rows can no longer show: no byte order mark, no carriage
    // return, a final newline and 12 fields in each row. The doubled backslashes reach Python as
    // single ones, inside its byte literals.
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "data = open(sys.argv[1], 'rb').read()\n"
                             "assert not data.startswith(b'\\xef\\xbb\\xbf') and b'\\r' not in data and data.endswith(b'\\n')\n"
                             "rows = list(csv.reader(data.decode('utf-8').splitlines()))\n"
                             "assert all(len(r) == 12 for r in rows)\n"
                             "print(json.dumps(rows))\n",
                             path});
    python.waitForFinished();
    // A failed assert prints its trace to stderr and nothing to stdout. The result is then an
    // empty array, and the caller's comparison of the row count or field fails.
    if (python.exitCode() != 0)
        qWarning() << python.readAllStandardError();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

}

// Qt Test runs the private slots as tests and calls the slot with the added _data suffix first to
// fill the table. It finds them through the meta-object, hence Q_OBJECT and the .moc include at
// the end.
class TstBeatExport : public QObject
{
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<QList<Beat>>("input");
        QTest::addColumn<QString>("model");
        // Per row: interval, quality.
        QTest::addColumn<QStringList>("intervals");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("one beat") << QList<Beat>{{600}} << "Polar" << QStringList{""} << QStringList{"no_previous_beat"};
        QTest::newRow("1000 ms") << QList<Beat>{{600}, {660}} << "Polar" << QStringList{"", "1000.000000"}
                                 << QStringList{"no_previous_beat", "eligible_grid_interval"};
        // Both ends of the range are inclusive: 12 samples (200 ms) and 180 samples (3000 ms)
        // pass, while 11 and 181 fail. An interval out of range is still written, and only its
        // code tells it apart.
        QTest::newRow("200 ms in range") << QList<Beat>{{600}, {612}} << "Polar" << QStringList{"", "200.000000"}
                                         << QStringList{"no_previous_beat", "eligible_grid_interval"};
        QTest::newRow("183 ms out of range") << QList<Beat>{{600}, {611}} << "Polar" << QStringList{"", "183.333333"}
                                             << QStringList{"no_previous_beat", "interval_out_of_range"};
        QTest::newRow("3000 ms in range") << QList<Beat>{{600}, {780}} << "Polar" << QStringList{"", "3000.000000"}
                                          << QStringList{"no_previous_beat", "eligible_grid_interval"};
        QTest::newRow("3016 ms out of range") << QList<Beat>{{600}, {781}} << "Polar" << QStringList{"", "3016.666667"}
                                              << QStringList{"no_previous_beat", "interval_out_of_range"};
        // One bad index costs two rows. The second 600 does not advance, and 700 follows a beat
        // that was itself out of order, so the first interval after the fault is 760 - 700 = 60
        // samples, or 1000 ms.
        QTest::newRow("repeated index") << QList<Beat>{{600}, {600}, {700}, {760}} << "Polar"
                                        << QStringList{"", "", "", "1000.000000"}
                                        << QStringList{"no_previous_beat", "nonmonotonic_sample_index",
                                                       "nonmonotonic_sample_index", "eligible_grid_interval"};
        QTest::newRow("negative index") << QList<Beat>{{600}, {-5}, {700}, {760}} << "Polar"
                                        << QStringList{"", "", "", "1000.000000"}
                                        << QStringList{"no_previous_beat", "nonmonotonic_sample_index",
                                                       "nonmonotonic_sample_index", "eligible_grid_interval"};
        // Index 0 is greater than -60, yet no interval is written, because a negative earlier
        // index cannot anchor one. The first row keeps no_previous_beat even though its own index
        // is negative.
        QTest::newRow("negative first") << QList<Beat>{{-60}, {0}} << "Polar" << QStringList{"", ""}
                                        << QStringList{"no_previous_beat", "nonmonotonic_sample_index"};
        // The order of the checks matters here: 661 - 660 is one sample, 16.67 ms, and is reported
        // as out of range rather than as an unknown model.
        QTest::newRow("no sensor model") << QList<Beat>{{600}, {660}, {661}} << "" << QStringList{"", "1000.000000", "16.666667"}
                                         << QStringList{"no_previous_beat", "sensor_model_unknown", "interval_out_of_range"};
        // For this model the p1 limit is 150, and the earlier beat counts as much as the later
        // one: 149 at the start excludes the interval.
        QTest::newRow("Tessan p1 149") << QList<Beat>{{600, 70, 149}, {660, 70, 150}} << "Tessan"
                                       << QStringList{"", "1000.000000"}
                                       << QStringList{"no_previous_beat", "endpoint_quality_excluded"};
        QTest::newRow("Tessan p1 150") << QList<Beat>{{600, 70, 150}, {660, 70, 150}} << "Tessan"
                                       << QStringList{"", "1000.000000"}
                                       << QStringList{"no_previous_beat", "eligible_grid_interval"};
        // The model name is matched by case, so the lower limit applies and p1 100 passes. The
        // next row shows 99 failing.
        QTest::newRow("tessan is another model") << QList<Beat>{{600, 70, 100}, {660, 70, 100}} << "tessan"
                                                 << QStringList{"", "1000.000000"}
                                                 << QStringList{"no_previous_beat", "eligible_grid_interval"};
        QTest::newRow("p1 99") << QList<Beat>{{600, 70, 200}, {660, 70, 99}} << "Polar" << QStringList{"", "1000.000000"}
                               << QStringList{"no_previous_beat", "endpoint_quality_excluded"};
        QTest::newRow("hr 20 and 250") << QList<Beat>{{600, 20}, {660, 250}} << "Polar" << QStringList{"", "1000.000000"}
                                       << QStringList{"no_previous_beat", "eligible_grid_interval"};
        // The fault sits on the earlier beat here and on the later one in the next row, so both
        // endpoints are checked against 20 to 250.
        QTest::newRow("hr 19") << QList<Beat>{{600, 19}, {660}} << "Polar" << QStringList{"", "1000.000000"}
                               << QStringList{"no_previous_beat", "endpoint_quality_excluded"};
        QTest::newRow("hr 251") << QList<Beat>{{600}, {660, 251}} << "Polar" << QStringList{"", "1000.000000"}
                                << QStringList{"no_previous_beat", "endpoint_quality_excluded"};
        // A synthetic beat spoils both intervals that touch it, 600 to 660 and 660 to 720. The one
        // from 720 to 780 is eligible again.
        QTest::newRow("synthetic beat") << QList<Beat>{{600}, {660, 70, 200, 1}, {720}, {780}} << "Polar"
                                        << QStringList{"", "1000.000000", "1000.000000", "1000.000000"}
                                        << QStringList{"no_previous_beat", "endpoint_quality_excluded",
                                                       "endpoint_quality_excluded", "eligible_grid_interval"};
    }
    void rows()
    {
        QFETCH(QList<Beat>, input);
        QFETCH(QString, model);
        QFETCH(QStringList, intervals);
        QFETCH(QStringList, codes);
        QTemporaryDir dir;
        const QString path = dir.filePath("beats.csv");
        QVERIFY(BeatExport::save(path, 42, beats(input), model, allowed));
        const QJsonArray rows = pythonRows(path);
        // One more than the beats, for the header row; beat i is therefore at row i + 1.
        QCOMPARE(rows.size(), input.size() + 1);
        QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("schema_version"));
        QCOMPARE(rows.at(0).toArray().at(11).toString(), QStringLiteral("recorded_sensor_model"));
        for (int i = 0; i < input.size(); ++i) {
            const QJsonArray row = rows.at(i + 1).toArray();
            QCOMPARE(row.at(0).toString(), QStringLiteral("1"));
            QCOMPARE(row.at(1).toString(), QStringLiteral("42"));
            QCOMPARE(row.at(2).toString(), QString::number(i + 1));
            QCOMPARE(row.at(3).toString(), QString::number(input[i].time));
            // A negative index has no time in seconds, so the field stays empty. Index 600 gives
            // 10.000000.
            QCOMPARE(row.at(4).toString(), input[i].time < 0 ? QString() : QString::number(input[i].time / 60.0, 'f', 6));
            QCOMPARE(row.at(5).toString(), intervals.at(i));
            QCOMPARE(row.at(6).toString(), QStringLiteral("65535"));
            QCOMPARE(row.at(7).toString(), QString::number(input[i].p1));
            QCOMPARE(row.at(8).toString(), QString::number(input[i].hr));
            QCOMPARE(row.at(9).toString(), QString::number(input[i].fake ? 1 : 0));
            QCOMPARE(row.at(10).toString(), codes.at(i));
            QCOMPARE(row.at(11).toString(), model);
        }
    }

    void textIsQuoted()
    {
        QCOMPARE(BeatExport::csvText(""), QStringLiteral("\"\""));
        // A quote inside the text is doubled and the whole is wrapped in quotes, so the comma does
        // not split the field.
        QCOMPARE(BeatExport::csvText("a\"b,c"), QStringLiteral("\"a\"\"b,c\""));
        QTemporaryDir dir;
        const QString path = dir.filePath("q.csv");
        QVERIFY(BeatExport::save(path, 1, beats({{60}, {120}}), "Sensor \"X\", \u05D0", allowed));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Compares raw bytes, since a parser would accept other ways of quoting. It also pins the
        // UTF-8 encoding and the single final newline.
        QVERIFY(text.endsWith(QString::fromUtf8(",\"Sensor \"\"X\"\", \u05D0\"\n").toUtf8()));
        QCOMPARE(pythonRows(path).at(2).toArray().at(11).toString(), QStringLiteral("Sensor \"X\", \u05D0"));
        // The empty model is two quotes, not an empty field.
        QVERIFY(BeatExport::save(path, 1, beats({{60}}), "", allowed));
        // The second save went to a path that already existed, so this also shows the old content
        // being replaced.
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QVERIFY(again.readAll().endsWith(",no_previous_beat,\"\"\n"));
    }

    // A refused export writes nothing and an old file keeps its content.
    void refusals_data()
    {
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("right");
        // Each row breaks one condition and keeps the other two valid, so a refusal has a single
        // cause.
        QTest::newRow("session 0") << 0 << 2 << true;
        QTest::newRow("no beats") << 5 << 0 << true;
        QTest::newRow("no right") << 5 << 2 << false;
    }
    void refusals()
    {
        QFETCH(int, session);
        QFETCH(int, count);
        QFETCH(bool, right);
        QTemporaryDir dir;
        const QString path = dir.filePath("old.csv");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QList<Beat> list;
        for (int i = 0; i < count; ++i)
            list.append(Beat{60 * (i + 1)});
        int asked = 0;
        QVERIFY(!BeatExport::save(path, session, beats(list), "Polar", [&asked, right](int) {
            ++asked;
            return right;
        }));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        // Hidden files are listed too, so a temporary file left behind by a refused export would
        // fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.csv"});
        // The session, beats and permission are valid here; only the missing folder makes the save
        // fail.
        QVERIFY(!BeatExport::save(dir.filePath("no/such/folder.csv"), 5, beats({{60}}), "Polar", allowed));
    }
};

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TstBeatExport)
#include "tst_beatexport.moc"
