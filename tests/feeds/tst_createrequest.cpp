/*
 * Checks the layout of the messages sent to the server and the parsing of its replies. Build makes
 * each outgoing message from fixed inputs, and goldenBytes compares it with the bytes a Python
 * script prints under the same name; initTestCase has to load that set first, because it supplies
 * both the rows and the expected values. Replies come from the Replies helpers and are then cut,
 * lengthened or altered, to see which are accepted and that a rejected one leaves the outputs
 * alone. The last tests cover the records made from a beat package and the gate that decides
 * whether a message may go out.
 */
#include "common/IBIHRVPackage.h"
#include "feeds/Communication.h"
#include "feeds/CreateRequest.h"
#include "Replies.h"

#include <QMap>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Sets the values a parameters reply would have set.
struct Identity : CreateRequest
{
    explicit Identity(int32_t client) : CreateRequest(client) {}
    // Writes the inherited id directly, so Build gets a known id without parsing a reply first.
    void assign(uint32_t id) { m_assignedId = id; }
};

// At 60 ticks a second, 3600 ticks are 60000 ms, the value of Elapsed. The added 2^32 makes a
// count that does not fit in 32 bits, so unsigned long has to be wider than that for the shift to
// be defined.
constexpr unsigned long Ticks = (1ul << 32) + 3600;
constexpr long long Elapsed = 60000;

using Replies::Append;
using Replies::AppendString;

// The rows of parametersReply_data cut and patch this reply at fixed byte positions that count on
// "hello" being 5 bytes long. Changing the default text means changing those positions too.
QByteArray ParametersReply(uint32_t assigned, uint32_t mask, uint32_t limit, char mode,
                           const QByteArray& host = "10.0.0.5", const QByteArray& port = "721",
                           const QByteArray& text = "hello")
{
    return Replies::Parameters(assigned, mask, limit, mode, host, port, text);
}

// Runs the Python script and reads its output as lines of a name, one space and the message in
// hex. If the script cannot run or prints nothing, the map stays empty and the size check in
// initTestCase stops the run.
QMap<QString, QByteArray> Golden()
{
    QProcess oracle;
    oracle.start(QStringLiteral("python3"),
                 {qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/tests/feeds/golden_messages.py")});
    // Reading starts once the script has ended or 20 seconds have passed, so the output is
    // normally complete by then.
    oracle.waitForFinished(20000);
    QMap<QString, QByteArray> result;
    for (const QByteArray& line : oracle.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // The piece after the last line break is empty and splits into one part, so it is skipped
        // here, as is any line that is not exactly a name and a value.
        if (parts.size() == 2)
            result.insert(QString::fromLatin1(parts[0]), QByteArray::fromHex(parts[1]));
    }
    return result;
}

// Fills the ten slots with consecutive numbers, so two values in the wrong order change the bytes:
// TenOf<TGSR>(100) holds 100 to 109. Record needs a value array with at least ten elements.
template <typename Record>
Record TenOf(uint16_t base)
{
    Record r;
    for (int i = 0; i < 10; ++i)
        r.value[i] = static_cast<uint16_t>(base + i);
    return r;
}

// Gives each member its own number. TimeOf(10) yields 10.5, 11.25, 12.0, 13 and 13.0, the last two
// being the same count as an integer and as a double.
TimeDomainProxy TimeOf(double base)
{
    return TimeDomainProxy{base + 0.5, base + 1.25, base + 2.0, static_cast<int64_t>(base) + 3,
                           static_cast<double>(static_cast<int64_t>(base) + 3)};
}

// Twelve values half a unit apart: FrequencyOf(30) runs from 30.0 to 35.5 and FrequencyOf(40) from
// 40.0 to 45.5. The ranges do not overlap, so the two records passed to CreateHRV cannot be
// exchanged unnoticed.
FrequencyDomainProxy FrequencyOf(double base)
{
    FrequencyDomainProxy f;
    f.time = Elapsed;
    // The order of this list decides which member gets which value, and the golden bytes depend on
    // it. Reordering it changes the expected message even though the builder stays the same.
    double* fields[12] = {&f.vlf, &f.lf, &f.hf, &f.vlfPercent, &f.lfPercent, &f.hfPercent,
                          &f.lfNu, &f.hfNu, &f.vlfPeak, &f.lfPeak, &f.hfPeak, &f.lfDivHf};
    for (int i = 0; i < 12; ++i)
        *fields[i] = base + i * 0.5;
    return f;
}

// Maps a golden name to the call that should produce its bytes. The inputs have to match those the
// script uses, so a change on one side needs the same change on the other. A name without a branch
// gives an empty array, which differs from any golden message that has bytes.
QByteArray Build(const QString& name)
{
    Identity r(-7);
    // The client number is negative and the assigned id has its top bit set, so both the signed
    // and the unsigned field are tried with a value that needs its full width.
    r.assign(0xA1B2C3D4);
    const long long elapsed = Elapsed;
    if (name == "parameters")
        return r.CreateOrvane_Parameters().bytes();
    if (name == "event_start")
        return r.CreateEvent(SESSION_START, elapsed, Ticks, 0, "not sent").bytes();
    if (name == "event_end")
        return r.CreateEvent(SESSION_END, elapsed, Ticks, 7, "").bytes();
    if (name == "ibi") {
        IBIHRVPackage p{};
        // Eight different values in a row, so that two exchanged fields alter the message.
        p.t1 = 11, p.t2 = 12, p.t3 = 13, p.t4 = 14, p.s = 15, p.p1 = 16, p.v = 17, p.p2 = 18;
        // As an unsigned int, -2 becomes 4294967294, which puts a value near the top of the 32-bit
        // range into this argument.
        return r.CreateIBI(PulseOf(p), elapsed, Ticks, 5, 97, static_cast<unsigned int>(-2), 1).bytes();
    }
    if (name == "bvp") {
        BVP b;
        for (int i = 0; i < 60; ++i) {
            // The raw values run from 1000 to 1059 and the scaled ones from 2 to 61, so the two
            // series share no number and the scaled ones fit in a byte.
            b.raw[i] = static_cast<uint16_t>(1000 + i);
            b.scaled[i] = static_cast<uint8_t>(2 + i);
        }
        return r.CreateBVP(b, elapsed, Ticks).bytes();
    }
    if (name == "hrv")
        return r.CreateHRV(TimeOf(10), TimeOf(20), FrequencyOf(30), FrequencyOf(40), elapsed, Ticks, 5, 1, 120).bytes();
    if (name == "gsr")
        return r.CreateGSR(TenOf<TGSR>(100), elapsed, Ticks).bytes();
    if (name == "temp") {
        TTEMP t;
        for (int i = 0; i < 5; ++i)
            t.value[i] = 30.5 + i;
        return r.CreateTEMP(t, elapsed, Ticks).bytes();
    }
    if (name == "bpheg")
        return r.CreateBPHEG(TenOf<BPHEG>(200), elapsed, Ticks).bytes();
    if (name == "co2") {
        TCO2 c{};
        for (int i = 0; i < 15; ++i)
            c.value[i] = static_cast<uint16_t>(400 + i);
        return r.CreateCO2(c, elapsed, Ticks).bytes();
    }
    if (name == "pres")
        return r.CreatePRES(TenOf<PRES>(300), elapsed, Ticks, PRES_TYPE).bytes();
    if (name == "pres2")
        return r.CreatePRES(TenOf<PRES>(300), elapsed, Ticks, PRES2_TYPE).bytes();
    if (name == "pres3")
        return r.CreatePRES(TenOf<PRES>(300), elapsed, Ticks, PRES3_TYPE).bytes();
    if (name == "res")
        return r.CreateRES(TenOf<RES>(500), elapsed, Ticks, RES_TYPE).bytes();
    if (name == "res2")
        return r.CreateRES(TenOf<RES>(500), elapsed, Ticks, RES2_TYPE).bytes();
    if (name == "resp")
        return r.CreateRESP(TenOf<RESP>(600), elapsed, Ticks, RESP_TYPE).bytes();
    if (name == "resp2")
        return r.CreateRESP(TenOf<RESP>(600), elapsed, Ticks, RESP2_TYPE).bytes();
    // Static, so neither the client number nor the assigned id set above plays a part in this
    // message.
    if (name == "version")
        return CreateRequest::CreateSoftwareVersion("Orvane_Mac.exe", "3.00.2").bytes();
    return {};
}

}

class TestCreateRequest : public QObject
{
    Q_OBJECT

    QMap<QString, QByteArray> m_golden;

private slots:
    void initTestCase()
    {
        m_golden = Golden();
        // Build has 18 names. A name added to the script or to Build alone fails here or in
        // goldenBytes, and a script that did not run gives 0.
        QCOMPARE(m_golden.size(), 18);
    }

    void goldenBytes_data()
    {
        QTest::addColumn<QString>("name");
        // The rows come from the map, which works because Qt Test runs initTestCase before it asks
        // for the data.
        for (const QString& name : m_golden.keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void goldenBytes()
    {
        QFETCH(QString, name);
        // Compared as hex so that a failure prints readable text instead of raw bytes.
        QCOMPARE(Build(name).toHex(), m_golden.value(name).toHex());
    }

    // Ticks become milliseconds as ticks * 1000 / 60 with the fraction dropped: 1 tick is 16.67
    // and gives 16, 35999 ticks are 599983.33 and give 599983. Rounding to the nearest value would
    // give 17 for the first.
    void elapsedMsFollowsTheServersRule()
    {
        QCOMPARE(ElapsedMsOfTicks(0), 0LL);
        QCOMPARE(ElapsedMsOfTicks(1), 16LL);
        QCOMPARE(ElapsedMsOfTicks(60), 1000LL);
        QCOMPARE(ElapsedMsOfTicks(36000), 600000LL);
        QCOMPARE(ElapsedMsOfTicks(35999), 599983LL);
    }

    void parametersReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        const QByteArray good = ParametersReply(42, 0x1FFF, 600, 'y');
        QTest::newRow("whole") << good << true;
        // Zero-length strings are valid. The id and the limit equal those of the first row because
        // parametersReply checks the same numbers for each accepted row.
        QTest::newRow("empty strings") << ParametersReply(42, 1, 600, 'm', "", "", "") << true;
        // Ends right before the length of the text, which sits at byte 31.
        QTest::newRow("31 bytes") << good.left(31) << false;
        // The reply has to end exactly where its last field does, unlike the version reply below,
        // which tolerates extra bytes.
        QTest::newRow("trailing byte") << (good + 'x') << false;
        QTest::newRow("ends after the port") << good.chopped(1) << false;
        QByteArray tooLong = good;
        // The stored length grows from 5 to 6 while the bytes stay the same, so each field after
        // the text is read one byte too late.
        qToLittleEndian<uint32_t>(6, tooLong.data() + 31);  // "hello" is 5
        QTest::newRow("string too long") << tooLong << false;
        QByteArray huge = good;
        // Read as a signed 32-bit number this length is -1, and added to a 32-bit offset it wraps
        // round. The row makes sure that neither gets past the bounds check.
        qToLittleEndian<uint32_t>(0xFFFFFFFFu, huge.data() + 31);
        QTest::newRow("length past every end") << huge << false;
        // The first three bytes are the marker. The size is unchanged, so the marker alone causes
        // the rejection.
        QTest::newRow("wrong marker") << QByteArray("HRX" + good.mid(3)) << false;
        QTest::newRow("nothing") << QByteArray() << false;
        // Keeps the 4 length bytes and the 5 characters of "hello" plus 3 bytes of what follows,
        // 43 bytes in all.
        QTest::newRow("no limit") << good.left(31 + 4 + 5 + 3) << false;
    }
    void parametersReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);

        Identity r(3);
        // An earlier accepted reply gives the object values that differ from those of each row.
        // Without it, a rejected reply that was partly applied could not be told from one that was
        // ignored.
        QByteArray earlier = ParametersReply(7, 0x0001, 30, 'n', "a", "1", "t");
        unsigned long v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
        std::string text, host, port;
        QVERIFY(r.ParseOrvane_Parameters(earlier, v1, v2, v3, v4, v5, text, host, port));

        // The nines and the "keep" strings are markers: they must still be there after a
        // rejection, which shows that nothing is written out before the whole reply has been
        // checked.
        unsigned long w[5] = {9, 9, 9, 9, 9};
        std::string t = "keep", h = "keep", p = "keep";
        QCOMPARE(r.ParseOrvane_Parameters(reply, w[0], w[1], w[2], w[3], w[4], t, h, p), accepted);
        if (accepted) {
            QCOMPARE(r.assignedId(), 42u);
            QCOMPARE(w[0], 101ul);
            QCOMPARE(w[4], 105ul);
            QCOMPARE(r.timeLimit(), 600u);
            QVERIFY(r.mode() == 'y' || r.mode() == 'm');
        } else {
            // A rejected reply leaves everything as the last accepted one set it.
            QCOMPARE(r.assignedId(), 7u);
            QCOMPARE(r.signalMask(), 0x0001u);
            QCOMPARE(r.timeLimit(), 30u);
            QCOMPARE(r.mode(), 'n');
            QCOMPARE(w[0], 9ul);
            QCOMPARE(t, std::string("keep"));
            QCOMPARE(h, std::string("keep"));
            QCOMPARE(p, std::string("keep"));
        }
    }

    void parametersReplyFields()
    {
        Identity r(3);
        QByteArray reply = ParametersReply(42, 0x1234, 900, 'm', "192.0.2.1", "7210", "txt");
        unsigned long v[5];
        std::string text, host, port;
        QVERIFY(r.ParseOrvane_Parameters(reply, v[0], v[1], v[2], v[3], v[4], text, host, port));
        QCOMPARE(r.signalMask(), 0x1234u);
        QCOMPARE(text, std::string("txt"));
        QCOMPARE(host, std::string("192.0.2.1"));
        QCOMPARE(port, std::string("7210"));
        QCOMPARE(v[1], 102ul);
        // The data messages now carry the assigned id.
        const QByteArray event = r.CreateEvent(SESSION_START, 0, 0, 0, "").bytes();
        // The event carries the client number at byte 12 as a signed value and the assigned id at
        // byte 16. The event has to be built after the parse, since the builder takes the id from
        // the state the reply has set.
        QCOMPARE(qFromLittleEndian<uint32_t>(event.constData() + 16), 42u);
        QCOMPARE(qFromLittleEndian<int32_t>(event.constData() + 12), 3);
    }

    void replyCompleteness()
    {
        const QByteArray good = ParametersReply(42, 1, 600, 'y');
        // Tries each shorter prefix, from nothing at all to one byte short. Even a part of the
        // marker has to count as unfinished and not as wrong, or a reply that arrives in pieces
        // would be refused.
        for (qsizetype n = 0; n < good.size(); ++n)
            QVERIFY2(CreateRequest::ParametersReplyMissing(good.left(n)) > 0, qPrintable(QString::number(n)));
        QCOMPARE(CreateRequest::ParametersReplyMissing(good), qsizetype(0));
        // A wrong marker gives -1, which sets a reply that can never become valid apart from one
        // that needs more bytes (above 0) or is complete (0).
        QCOMPARE(CreateRequest::ParametersReplyMissing("XYZ"), qsizetype(-1));
        QByteArray version("HRV");
        Append<uint32_t>(version, 3);
        // The marker and the length are there but none of the 3 announced bytes, so 3 are missing.
        QCOMPARE(CreateRequest::VersionReplyMissing(version), qsizetype(3));
        QCOMPARE(CreateRequest::VersionReplyMissing(version + "abc"), qsizetype(0));
    }

    void getString_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("after");
        QByteArray s;
        AppendString(s, "abc");
        // Four length bytes and three characters move the offset from 0 to 7.
        QTest::newRow("whole") << s << 0 << true << 7;
        QTest::newRow("negative offset") << s << -1 << false << -1;
        // From offset 4 three bytes remain, too few for a length field. The offset has to stay at
        // 4.
        QTest::newRow("three bytes left") << s << 4 << false << 4;
        // The length says 3 but two characters are left, so the text would run past the end.
        QTest::newRow("one byte short") << s.chopped(1) << 0 << false << 0;
        QByteArray empty;
        AppendString(empty, "");
        QTest::newRow("empty string") << empty << 0 << true << 4;
    }
    void getString()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(int, offset);
        QFETCH(bool, ok);
        QFETCH(int, after);
        std::string out = "untouched";
        // The offset is passed by reference and moves only on success, so calls can be chained,
        // each starting where the last one stopped. On failure both the offset and the string keep
        // their values.
        QCOMPARE(CreateRequest::GetString(buffer.data(), offset, out, static_cast<int>(buffer.size())), ok);
        QCOMPARE(offset, after);
        if (!ok)
            QCOMPARE(out, std::string("untouched"));
    }

    void versionRequestTexts()
    {
        const QByteArray long100 = CreateRequest::CreateSoftwareVersion(std::string(100, 'A'), "1").bytes();
        // A name of 100 characters is cut to 80, and the length stored at byte 12 is the one after
        // the cut.
        QCOMPARE(qFromLittleEndian<uint32_t>(long100.constData() + 12), 80u);
        // Byte 4 holds the size of the whole message: 20 bytes of fixed fields, 80 of name and 1
        // of version.
        QCOMPARE(qFromLittleEndian<uint32_t>(long100.constData() + 4), uint32_t(20 + 80 + 1));
        const QByteArray trimmed = CreateRequest::CreateSoftwareVersion("Orvane", "  3.00.2\t").bytes();
        // "Orvane" fills bytes 16 to 21, so the version's length is at 22 and its text at 26.
        // Comparing up to the end also shows that nothing follows the version.
        QCOMPARE(trimmed.mid(22 + 4), QByteArray("3.00.2"));
        const QByteArray unprintable = CreateRequest::CreateSoftwareVersion("Orv\x01\xC3\xA9ne", "3.0\x7F").bytes();
        // The control byte and the two bytes of the accented letter are dropped, leaving five
        // characters. The sixth byte compared is the low byte of the version's length, 3, so the
        // lengths are taken after the cleaning.
        QCOMPARE(unprintable.mid(16, 6), QByteArray("Orvne\x03", 6));
        QCOMPARE(unprintable.right(3), QByteArray("3.0"));
    }

    void versionReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("notice");
        // The length is given separately from the text so that the rows can make the two disagree.
        auto reply = [](uint32_t length, const QByteArray& text) {
            QByteArray r("HRV");
            Append<uint32_t>(r, length);
            return r + text;
        };
        // The announced 9 bytes include the blanks, which are removed after the text has been cut
        // out.
        QTest::newRow("notice") << reply(9, "  update ") << true << "update";
        QTest::newRow("empty") << reply(0, "") << true << "";
        QTest::newRow("trailing bytes") << reply(2, "okignored") << true << "ok";
        // One byte less than the marker and the length field need together.
        QTest::newRow("six bytes") << reply(0, "").left(6) << false << "";
        QTest::newRow("length past the end") << reply(10, "short") << false << "";
        QTest::newRow("huge length") << reply(0xFFFFFFFFu, "x") << false << "";
        // The explicit size is needed because the literal holds zero bytes, at which the
        // constructor would otherwise stop.
        QTest::newRow("wrong marker") << QByteArray("ABC\0\0\0\0", 7) << false << "";
    }
    void versionReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        QFETCH(QString, notice);
        std::string text = "keep";
        QCOMPARE(CreateRequest::ParseSoftwareVersion(reply, text), accepted);
        QCOMPARE(QString::fromStdString(text), accepted ? notice : QStringLiteral("keep"));
    }

    void noticeIsPlainAndShort()
    {
        // Blanks at the ends and the control character go, while the tags stay as ordinary
        // characters.
        QCOMPARE(SoftwareNoticeText("  <b>New</b>\x07 version\n"), QStringLiteral("<b>New</b> version"));
        QCOMPARE(SoftwareNoticeText(std::string(100000, 'x')).size(), qsizetype(2000));
    }

    void beatRecords()
    {
        IBIHRVPackage p{};
        p.v = 17;
        p.p2 = 18;
        const Pulse pulse = PulseOf(p);
        QCOMPARE(pulse.p2, 18);
        QCOMPARE(pulse.v, 17);

        p.mean_rr_total = 0.8f;
        p.sdnn_epoch = 0.05f;
        p.rmssd_total = 41.5f;
        p.nn50_total = -3;
        const TimeDomainProxy total = TimeDomainOf(p, true);
        // 0.8f is not exactly 0.8, so the expected value starts from the same float; 800.0 would
        // differ by about 0.00001, more than QCOMPARE allows for doubles. The mean and the
        // deviation are multiplied by 1000, rmssd is not.
        QCOMPARE(total.meanRR, static_cast<double>(0.8f) * 1000.0);
        QCOMPARE(total.rmssd, 41.5);
        QCOMPARE(total.nn50, int64_t(-3));
        QCOMPARE(total.nn50Double, -3.0);
        QCOMPARE(TimeDomainOf(p, false).sdnn, static_cast<double>(0.05f) * 1000.0);

        // All powers 0: shares are 0, not NaN.
        const FrequencyDomainProxy none = FrequencyDomainOf(p, true, 5);
        QCOMPARE(none.vlfPercent, 0.0);
        QCOMPARE(none.lfNu, 0.0);
        QCOMPARE(none.hfNu, 0.0);
        QCOMPARE(none.time, int64_t(5));

        p.vlf_power_epoch = 1.0f;
        p.lf_power_epoch = 1.0f;
        p.hf_power_epoch = 2.0f;
        p.lf_power_prcnt_epoch = 99.0f;  // the package's own share is not sent
        const FrequencyDomainProxy epoch = FrequencyDomainOf(p, false, 0);
        // The three powers add up to 4, so the shares are 25, 25 and 50 percent. The normalized
        // values leave vlf out: 1 / 3 and 2 / 3 of lf plus hf.
        QCOMPARE(epoch.vlfPercent, 25.0);
        QCOMPARE(epoch.lfPercent, 25.0);
        QCOMPARE(epoch.hfPercent, 50.0);
        QVERIFY(std::abs(epoch.lfNu - 100.0 / 3.0) < 1e-12);
        QVERIFY(std::abs(epoch.hfNu - 200.0 / 3.0) < 1e-12);
    }

    // mode x consent x mask x time limit, with the 600 s boundary.
    void gate_data()
    {
        // The values in each row must have exactly the column's type, hence quint64(0) and the u
        // suffixes; Qt Test stops on a mismatch.
        QTest::addColumn<quint64>("ticks");
        QTest::addColumn<uint>("limit");
        QTest::addColumn<char>("mode");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<uint>("bit");
        QTest::addColumn<bool>("passes");
        // A limit of 0 blocks even tick 0, so nothing passes until a reply has set a limit.
        QTest::newRow("no parameters yet") << quint64(0) << 0u << 'y' << true << 0xFFFFu << 0u << false;
        // A bit of 0 means that the mask does not apply: this row passes although the mask is
        // empty.
        QTest::newRow("y with consent") << quint64(0) << 600u << 'y' << true << 0u << 0u << true;
        QTest::newRow("y without consent") << quint64(0) << 600u << 'y' << false << 0u << 0u << false;
        QTest::newRow("m with consent") << quint64(0) << 600u << 'm' << true << 0u << 0u << true;
        QTest::newRow("m without consent") << quint64(0) << 600u << 'm' << false << 0u << 0u << false;
        QTest::newRow("n with consent") << quint64(0) << 600u << 'n' << true << 0xFFFFu << 0u << false;
        // Only 'n' is blocked by its mode here; an unknown letter behaves like 'y' and 'm' and
        // still needs consent.
        QTest::newRow("other mode with consent") << quint64(0) << 600u << 'x' << true << 0u << 0u << true;
        QTest::newRow("second 599") << quint64(35940) << 600u << 'y' << true << 0u << 0u << true;
        // 35999 ticks are still within second 599, and 36000 / 60 reaches 600, which is already
        // too late.
        QTest::newRow("last tick before 600 s") << quint64(35999) << 600u << 'y' << true << 0u << 0u << true;
        QTest::newRow("600 s reached") << quint64(36000) << 600u << 'y' << true << 0u << 0u << false;
        QTest::newRow("past the limit") << quint64(36060) << 600u << 'y' << true << 0u << 0u << false;
        QTest::newRow("mask BVP, BVP") << quint64(60) << 600u << 'y' << true << 0x0001u << 0x0001u << true;
        QTest::newRow("mask BVP, GSR") << quint64(60) << 600u << 'y' << true << 0x0001u << 0x0004u << false;
        QTest::newRow("mask BVP, CO2") << quint64(60) << 600u << 'y' << true << 0x0001u << 0x1000u << false;
        QTest::newRow("mask BVP, beat") << quint64(60) << 600u << 'y' << true << 0x0001u << 0u << true;
        QTest::newRow("mask CO2, CO2") << quint64(60) << 600u << 'y' << true << 0x1000u << 0x1000u << true;
        QTest::newRow("mask, no consent") << quint64(60) << 600u << 'y' << false << 0xFFFFu << 0x0001u << false;
        QTest::newRow("mask, limit reached") << quint64(36000) << 600u << 'm' << true << 0xFFFFu << 0x0001u << false;
    }
    void gate()
    {
        QFETCH(quint64, ticks);
        QFETCH(uint, limit);
        QFETCH(char, mode);
        QFETCH(bool, consent);
        QFETCH(uint, mask);
        QFETCH(uint, bit);
        QFETCH(bool, passes);
        QCOMPARE(Communication::GatePasses(ticks, limit, mode, consent, mask, bit), passes);
    }
};

QTEST_GUILESS_MAIN(TestCreateRequest)
#include "tst_createrequest.moc"
