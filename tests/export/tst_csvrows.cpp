/*
 * Builds small snapshots by hand and compares the text that the row code makes of them, cell by
 * cell or by the end of the row. FormHeader() turns the chosen columns into header lists and a
 * filler, and a RowBuilder made from the same columns, the snapshot, a start time and that filler
 * writes the rows. Samples run at 60 per second and are passed in rising order, because the search
 * for the current beat moves forward with them. For each all.csv row the tests call signalsLine()
 * and then allLine() with the same sample and string. Local times depend on the zone that
 * initTestCase() sets for the whole process.
 */
#include "export/CsvRows.h"

#include <QProcess>
#include <QTest>

#include <cstring>
#include <ctime>

using namespace CsvRows;

namespace {

// A beat with every other field zero. Its time counts samples, so beatAt(2, 72) belongs to sample
// 2.
HRVGraphPacket beatAt(int32_t time, uint16_t hr, uint8_t fake = 0)
{
    HRVGraphPacket beat;
    std::memset(&beat, 0, sizeof beat);
    beat.time = time;
    beat.hr = hr;
    // One above hr, so that a mix-up of the two columns shows: 61 in one, 62 in the other.
    beat.hr_raw = uint16_t(hr + 1);
    beat.fake = fake;
    return beat;
}

// Local seconds since 1970 of a wall-clock time in the test's zone.
int localSeconds(int year, int month, int day, int hour, int minute, int second)
{
    struct tm t {};
    // struct tm counts years from 1900 and months from 0, so March 2025 is stored as 125 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime() decide from the zone rules whether summer time applies; 0
    // would put summer dates an hour off.
    t.tm_isdst = -1;
    return int(mktime(&t));
}

// Gives the signals row, or with all set the all.csv row, which is made by a second call on the
// same string.
std::string line(RowBuilder& rows, unsigned sample, bool all)
{
    std::string text;
    rows.signalsLine(sample, text);
    if (all)
        rows.allLine(sample, text);
    return text;
}

}

class CsvRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read the changed TZ before localSeconds() or a timestamp uses it.
        tzset();
    }

    void cells()
    {
        const std::vector<float> series{512.0f, -0.25f, 60.0f, 1.0f / 3.0f};
        QCOMPARE(SmartToString(series, 0), std::string("512.000000"));
        QCOMPARE(SmartToString(series, 1), std::string("-0.250000"));
        QCOMPARE(SmartToString(series, 2), std::string("60.000000"));
        QCOMPARE(SmartToString(series, 3), std::string("0.333333"));
        // An index past the end gives "0" and not an error, so a short series can stand beside
        // longer ones. For events this differs from a zero inside the list, which gives a blank.
        QCOMPARE(SmartToString(series, 4), std::string("0"));
        const std::vector<char> events{'A', 0, '7'};
        QCOMPARE(SmartToString(events, 0), std::string("A"));
        QCOMPARE(SmartToString(events, 1), std::string(" "));
        QCOMPARE(SmartToString(events, 2), std::string("7"));
        QCOMPARE(SmartToString(events, 3), std::string("0"));
    }

    // The float cell is what printf's %f writes in the C locale.
    void floatCellsMatchPrintf()
    {
        // The last three values lie close to halfway between two six-decimal numbers, where
        // rounding is most easily wrong. 3.4e38 has 39 digits before the point, so with the point,
        // six decimals and the end mark it needs 47 of the 80 bytes.
        const float values[] = {0.0f, 1e-7f, 123456.789f, -98765.4321f, 3.4e38f, 0.0000005f, 0.0000015f, 2.5e-6f};
        for (float v : values) {
            char expected[80];
            std::snprintf(expected, sizeof expected, "%f", double(v));
            QCOMPARE(SmartToString(std::vector<float>{v}, 0), std::string(expected));
        }
    }

    void timeColumnsOfTheExample()
    {
        const int start = localSeconds(2025, 3, 3, 14, 5, 9);
        // 125 samples are 2 whole seconds and 5 samples over: 09 becomes 11, and 5 * 1000 / 60
        // gives 83 ms. The fraction is cut, not rounded (59 samples give 983), and has no leading
        // zeros.
        QCOMPARE(timestamp(start, 125), std::string("03/03/2025 14:05:11:83"));
        QCOMPARE(sessionTime(125), std::string("00:00:02"));
        QCOMPARE(timestamp(start, 120), std::string("03/03/2025 14:05:11:0"));
        QCOMPARE(timestamp(start, 179), std::string("03/03/2025 14:05:11:983"));
        // One day of samples. The session time starts again at 00:00:00 there, while the timestamp
        // goes on to the next date.
        const uint32_t day = 24u * 3600u * 60u;
        QCOMPARE(sessionTime(day - 1), std::string("23:59:59"));
        QCOMPARE(sessionTime(day), std::string("00:00:00"));
        QCOMPARE(timestamp(start, day), std::string("04/03/2025 14:05:09:0"));
    }

    // Across the change to summer time the timestamps follow the system's
    // zone rules, as the date tool prints them.
    void timestampsAcrossTheClockChange()
    {
        // This is 01:59:50 local time, ten seconds before the clocks jump from 02:00 to 03:00. The
        // loop's seconds 0 to 9 fall before the jump and 12 to 18 after it.
        const int start = int(QDateTime::fromString(QStringLiteral("2025-03-30T00:59:50Z"), Qt::ISODate).toSecsSinceEpoch());
        CsvColumns::ColumnMap columns;
        SessionSnapshot snapshot;
        snapshot.display[SessionSnapshot::Bvp].resize(60 * 20);
        // With no columns chosen, a signals row is just the timestamp and the session time, so the
        // whole line can be compared.
        RowBuilder rows(columns, false, snapshot, start, {"0"});
        for (unsigned second = 0; second < 20; second += 3) {
            QProcess date;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
            date.setProcessEnvironment(env);
            // The "@seconds" form is understood by GNU date; the zone and locale set above make
            // its output independent of the machine's settings.
            date.start(QStringLiteral("date"), {QStringLiteral("-d"), QStringLiteral("@%1").arg(start + second),
                                               QStringLiteral("+%d/%m/%Y %H:%M:%S")});
            QVERIFY(date.waitForFinished());
            const std::string expected = date.readAllStandardOutput().trimmed().toStdString();
            // The 7 extra samples give 7 * 1000 / 60 = 116 ms, the fraction in the expected text.
            const unsigned sample = second * 60 + 7;
            std::string text;
            rows.signalsLine(sample, text);
            QCOMPARE(text, expected + ":116," + sessionTime(sample) + "\r\n");
        }
        QCOMPARE(timestamp(start, 9 * 60), std::string("30/03/2025 01:59:59:0"));
        QCOMPARE(timestamp(start, 10 * 60), std::string("30/03/2025 03:00:00:0"));
    }

    void signalsAndAllRows()
    {
        CsvColumns::ColumnMap columns{{"bvp", true}, {"gsr", true}, {"hr", true}, {"event", true}, {"face_blink", true}};
        std::vector<std::string> hrv, signals_, all, filler;
        CsvColumns::FormHeader(columns, false, hrv, signals_, all, filler);
        SessionSnapshot snapshot;
        snapshot.display[SessionSnapshot::Bvp] = {1, 2, 3, 4};
        // The series differ in length on purpose: gsr has one value and events three, so later
        // rows must fill the gaps with "0".
        snapshot.display[SessionSnapshot::Gsr] = {10.5f};
        snapshot.face[10] = {0.5f, 0.25f, 0, 0};
        snapshot.events = {0, 'A', 0};
        // In all.csv a beat's values start at its own sample and stay until the next beat: hr
        // reads 0, 70, 72, 72 over the four samples, and the fake flag 0, 1, 0, 0.
        snapshot.beats = {beatAt(1, 70, 1), beatAt(2, 72)};
        RowBuilder rows(columns, false, snapshot, 0, filler);
        std::string text;
        rows.signalsLine(0, text);
        QVERIFY(text.ends_with(",1.000000,10.500000,0.500000, \r\n"));
        rows.allLine(0, text);
        QVERIFY(text.ends_with(",1.000000,10.500000,0.500000,0, ,0\r\n"));
        rows.signalsLine(1, text);
        QVERIFY(text.ends_with(",2.000000,0,0.250000,A\r\n"));
        rows.allLine(1, text);
        QVERIFY(text.ends_with(",2.000000,0,0.250000,70,A,1\r\n"));
        rows.signalsLine(2, text);
        rows.allLine(2, text);
        QVERIFY(text.ends_with(",3.000000,0,0.000000,72, ,0\r\n"));
        rows.signalsLine(3, text);
        // Sample 3 lies past the three events and gives "0", while sample 2 holds a zero event and
        // gives a blank.
        QVERIFY(text.ends_with(",4.000000,0,0.000000,0\r\n"));
        rows.allLine(3, text);
        QVERIFY(text.ends_with(",4.000000,0,0.000000,72,0,0\r\n"));

        rows.hrvLine(snapshot.beats[0], text);
        // The beat row writes the event as a number: the beat at sample 1 meets 'A', which is 65.
        // A beat at sample 40 is past the events and gets 0.
        QVERIFY(text.ends_with(",70,65,1\r\n"));
        HRVGraphPacket late = beatAt(40, 80);
        rows.hrvLine(late, text);
        QVERIFY(text.ends_with(",80,0,0\r\n"));
    }

    void beatColumns()
    {
        CsvColumns::ColumnMap columns;
        for (const char* key : CsvColumns::beatKeys())
            columns[key] = true;
        for (const char* key : CsvColumns::hrvKeys())
            columns[key] = true;
        std::vector<std::string> hrv, signals_, all, filler;
        CsvColumns::FormHeader(columns, false, hrv, signals_, all, filler);
        SessionSnapshot snapshot;
        HRVGraphPacket beat = beatAt(0, 61);
        // Each of these fields has its own value, so a column that reads the wrong field gives a
        // wrong number.
        beat.t1 = 1; beat.t2 = 2; beat.t3 = 3; beat.t4 = 4; beat.s = 5; beat.p1 = 6; beat.p2 = 7; beat.v = 8;
        beat.spo2 = 97;
        beat.mean_rr_epoch = 0.8125f;
        beat.rmssd_total = 0.05f;
        beat.nn50_epoch = -3;
        beat.nn50_total = 12;
        beat.vlf_peak_epoch = 0.03f;
        beat.lf_div_hf_prcnt_total = 150.5f;
        beat.lf_power_nu_epoch = 11;
        beat.lf_power_nu_total = 12;
        beat.hf_power_nu_epoch = 42.5f;
        beat.hf_power_nu_total = 43.5f;
        RowBuilder rows(columns, false, snapshot, 0, filler);
        std::string text;
        rows.hrvLine(beat, text);
        const QStringList cells = QString::fromStdString(text).trimmed().split(',');
        QCOMPARE(cells.size(), int(hrv.size()));
        // Finds a cell by its header name, so the checks do not depend on column order. The key
        // must be in the header, or the index would be one past the last cell.
        auto cell = [&](const char* key) {
            return cells[int(std::find(hrv.begin(), hrv.end(), std::string(key)) - hrv.begin())];
        };
        QCOMPARE(cell("hr"), QStringLiteral("61"));
        QCOMPARE(cell("hr_raw"), QStringLiteral("62"));
        QCOMPARE(cell("respr_rate"), QStringLiteral("0"));
        QCOMPARE(cell("v"), QStringLiteral("8"));
        QCOMPARE(cell("p2"), QStringLiteral("7"));
        QCOMPARE(cell("p1_direction"), QStringLiteral("0"));
        QCOMPARE(cell("spo2"), QStringLiteral("97"));
        // This value is written times 1000, so 0.8125 becomes 812.5, while vlf_peak_epoch below
        // goes out unscaled. For rmssd_total the expected product is taken in float first, because
        // 0.05 is not exact and a double product could differ in the last digits.
        QCOMPARE(cell("mean_rr_epoch"), QStringLiteral("812.500000"));
        QCOMPARE(cell("rmssd_total"), QString::asprintf("%f", double(0.05f * 1000.0f)));
        QCOMPARE(cell("nn50_epoch"), QStringLiteral("-3"));
        QCOMPARE(cell("nn50_total"), QStringLiteral("12"));
        QCOMPARE(cell("vlf_peak_epoch"), QString::asprintf("%f", double(0.03f)));
        QCOMPARE(cell("lf_div_hf_prcnt_total"), QStringLiteral("150.500000"));
        QCOMPARE(cell("hf_power_nu_epoch"), QStringLiteral("42.500000"));
        QCOMPARE(cell("hf_power_nu_total"), QStringLiteral("43.500000"));
        QCOMPARE(cells.last(), QStringLiteral("0"));
    }

    // Two beats on one sample: the first enters all.csv, and the walk reaches
    // the next beat one sample late, missing it when it is one sample later.
    void duplicateBeatWalk()
    {
        CsvColumns::ColumnMap columns{{"hr", true}};
        std::vector<std::string> hrv, signals_, all, filler;
        CsvColumns::FormHeader(columns, false, hrv, signals_, all, filler);
        SessionSnapshot snapshot;
        snapshot.display[SessionSnapshot::Bvp].resize(10);
        snapshot.beats = {beatAt(2, 60), beatAt(2, 61), beatAt(3, 62), beatAt(6, 63), beatAt(50, 99)};
        RowBuilder rows(columns, false, snapshot, 0, filler);
        QStringList hrs;
        for (unsigned i = 0; i < 10; ++i) {
            const QStringList cells = QString::fromStdString(line(rows, i, true)).trimmed().split(',');
            // The fake flag is the last cell, so hr is the one before it.
            hrs << cells[cells.size() - 2];
        }
        // Beat 60 enters at sample 2. The second beat on that sample holds the walk up, so 62 at
        // sample 3 never shows and 60 stays until 63 enters at sample 6. The beat at sample 50
        // lies beyond the ten rows.
        QCOMPARE(hrs, (QStringList{"0", "0", "60", "60", "60", "60", "63", "63", "63", "63"}));
    }

    void noBeatColumnsLeaveTheFakeFlag()
    {
        CsvColumns::ColumnMap columns{{"bvp", true}};
        std::vector<std::string> hrv, signals_, all, filler;
        CsvColumns::FormHeader(columns, false, hrv, signals_, all, filler);
        // With no beat columns the filler is a single "0", which stands for the fake flag before
        // the first beat. From sample 1 on, the flag comes from the beat itself.
        QCOMPARE(filler, (std::vector<std::string>{"0"}));
        SessionSnapshot snapshot;
        snapshot.display[SessionSnapshot::Bvp] = {5, 6};
        snapshot.beats = {beatAt(1, 60, 1)};
        RowBuilder rows(columns, false, snapshot, 0, filler);
        QVERIFY(line(rows, 0, true).ends_with(",5.000000,0\r\n"));
        QVERIFY(line(rows, 1, true).ends_with(",6.000000,1\r\n"));
    }
};

QTEST_GUILESS_MAIN(CsvRowsTest)
#include "tst_csvrows.moc"
