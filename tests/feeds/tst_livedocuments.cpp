/*
 * Compares the JSON texts that LiveDocuments builds with exact expected strings and with what
 * Python's parser makes of them. Packets with known field values are appended; each append returns
 * the document for that packet, while the snapshot combines the newest of the three kinds. Python
 * is used because beat objects repeat some keys, and its output keeps each object as a list of
 * pairs, which pairsOf, valueOf and valuesOf take apart. Other tests cover how many packets are
 * kept, extreme numbers and a locale that writes decimals with a comma.
 */
#include "feeds/LiveDocuments.h"
#include "tests/support/TestWorkspace.h"
#include "WebTestTools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cstring>

namespace {

// The fields count up from base, so an exchanged pair changes the text. The co2 value is set
// although the older document has no member for it; it would show if one were written.
RawPackage rawPacket(uint16_t base)
{
    RawPackage p;
    // Clears the fields that are not set below, so the texts do not depend on what was in memory.
    std::memset(&p, 0, sizeof p);
    p.bvp = base;
    p.gsr = static_cast<uint16_t>(base + 1);
    p.temp = static_cast<uint16_t>(base + 2);
    p.resp = static_cast<uint16_t>(base + 3);
    p.resp2 = static_cast<uint16_t>(base + 4);
    p.bpheg = static_cast<uint16_t>(base + 5);
    p.pres = static_cast<uint16_t>(base + 6);
    p.pres2 = static_cast<uint16_t>(base + 7);
    p.spo2 = 98;
    p.co2 = 40;
    return p;
}

// Carries on the same count through pres3, res1, res2 and co2. With base 200 these are 208 to 211,
// the numbers expected in kNewDocument.
NewRawPackage newPacket(uint16_t base)
{
    NewRawPackage p;
    std::memset(&p, 0, sizeof p);
    p.bvp = base;
    p.gsr = static_cast<uint16_t>(base + 1);
    p.temp = static_cast<uint16_t>(base + 2);
    p.resp = static_cast<uint16_t>(base + 3);
    p.resp2 = static_cast<uint16_t>(base + 4);
    p.bpheg = static_cast<uint16_t>(base + 5);
    p.pres = static_cast<uint16_t>(base + 6);
    p.pres2 = static_cast<uint16_t>(base + 7);
    p.pres3 = static_cast<uint16_t>(base + 8);
    p.res1 = static_cast<uint16_t>(base + 9);
    p.res2 = static_cast<uint16_t>(base + 10);
    p.co2 = static_cast<uint16_t>(base + 11);
    p.mm = 7;
    p.spo2 = 97;
    return p;
}

// Every float field gets its own value so a swapped member shows.
IBIHRVPackage beat(uint16_t hr)
{
    IBIHRVPackage b;
    std::memset(&b, 0, sizeof b);
    b.time = 600;
    b.t1 = 1; b.t2 = 2; b.t3 = 3; b.t4 = 4; b.s = 5; b.p1 = 6; b.v = 7; b.p2 = 8;
    b.hr = hr; b.p1_direction = 9; b.p1_power = 10; b.spo2 = 11;
    b.mean_rr_epoch = 812.5f; b.mean_rr_total = 0.f;
    b.sdnn_epoch = 1.25f; b.sdnn_total = 2.5f;
    b.rmssd_epoch = 3.75f; b.rmssd_total = 4.f;
    b.nn50_epoch = -5; b.nn50_total = 12;
    b.vlf_peak_epoch = 0.01f; b.vlf_peak_total = 0.02f;
    b.lf_peak_epoch = 0.1f; b.lf_peak_total = 0.11f;
    b.hf_peak_epoch = 0.25f; b.hf_peak_total = 0.26f;
    b.vlf_power_epoch = 100.f; b.vlf_power_total = 101.f;
    b.lf_power_epoch = 200.f; b.lf_power_total = 201.f;
    b.hf_power_epoch = 300.f; b.hf_power_total = 301.f;
    b.vlf_power_prcnt_epoch = 10.f; b.vlf_power_prcnt_total = 99.99f;
    b.lf_power_prcnt_epoch = 20.f; b.lf_power_prcnt_total = 21.f;
    b.hf_power_prcnt_epoch = 30.f; b.hf_power_prcnt_total = 31.f;
    b.lf_div_hf_prcnt_epoch = 0.5f; b.lf_div_hf_prcnt_total = 0.6f;
    b.lf_power_nu_epoch = 40.f; b.lf_power_nu_total = 41.f;
    b.hf_power_nu_epoch = 50.f; b.hf_power_nu_total = 51.f;
    b.epoch_time = 120;
    return b;
}

// The members follow the document's own order, not that of the struct: both resp values come
// before temp. The text has to match to the character, including the quotes around numbers.
const char kRawDocument[] =
    R"({"err":"0","err_msg":"","srl":"4711","values":[{"tmr":"1000","bv":"100","gs":"101","re":"103","re2":"104",)"
    R"("tmp":"102","bpH":"105","pr":"106","pr2":"107","sp2":"98"}]})";

const char kNewDocument[] =
    R"({"err":"0","err_msg":"","srl":"4711","values":[{"tmr":"16","bv":"200","gs":"201","re":"203","re2":"204",)"
    R"("tmp":"202","bpH":"205","pr":"206","pr2":"207","pr3":"208","co2":"211","sp2":"97","mm":"7","rs1":"209",)"
    R"("rs2":"210"}]})";

// One object without the surrounding document, so the tests can put it into a "values" list
// themselves. Four keys occur twice, once for a peak and once for a power: "h_p_t" is 0.26 and
// later 301.00. Floats have two decimals.
const char kBeatObject[] =
    R"({"tmr":"10000","h_p_e":"0.25","h_p_t":"0.26","h_po_e":"300.00","h_p_nu_e":"50.00","h_p_nu_t":"51.00",)"
    R"("h_p_p_e":"30.00","h_p_p_t":"31.00","h_p_t":"301.00","hr":"72","l_d_hf_p_e":"0.50","l_d_hf_p_t":"0.60",)"
    R"("l_p_e":"0.10","l_p_t":"0.11","l_po_e":"200.00","l_p_nu_e":"40.00","l_p_nu_t":"41.00","l_p_p_e":"20.00",)"
    R"("l_p_p_t":"21.00","l_p_t":"201.00","m_r_e":"812.50","m_r_t":"0.00","n50_e":"-5","n50_t":"12","p1":"6",)"
    R"("p1_d":"9","p1_p":"10","p2":"8","rm_e":"3.75","rm_t":"4.00","s":"5","sd_e":"1.25","sd_t":"2.50","sp2":"11",)"
    R"("t1":"1","t2":"2","t3":"3","t4":"4","v":"7","v_p_e":"0.01","v_p_t":"0.02","v_p_e":"100.00",)"
    R"("v_p_p_e":"10.00","v_p_t":"101.00"})";

// Python's parser on each document; every object comes back as its list of pairs.
QList<QJsonValue> parsedByPython(const QStringList& documents)
{
    // Each document goes into the file as one line and comes back as one line, so results are
    // matched to documents by position. A document with a line break inside would shift that
    // match.
    QTemporaryFile input;
    input.open();
    for (const QString& d : documents)
        input.write(d.toUtf8() + "\n");
    // Without this the script, which opens the file by its name, could find part of the text still
    // in this process's buffer.
    input.flush();
    QProcess p;
    p.setStandardInputFile(input.fileName());
    p.start(WebTest::python(), {WebTest::sourceDir() + "/json_members.py"});
    p.waitForFinished(60000);
    QList<QJsonValue> out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        // A document the script rejects becomes a null value and keeps its place in the list. If
        // the script does not run, the list is empty and the size checks fail.
        out.append(o.value("ok").toBool() ? o.value("doc") : QJsonValue());
    }
    return out;
}

// The script writes an object as a "__pairs__" list, because a QJsonObject holds one value for
// each key and would lose the repeated ones. A value that is not such an object gives an empty
// array.
QJsonArray pairsOf(const QJsonValue& object)
{
    return object.toObject().value("__pairs__").toArray();
}

// Returns the first match, so for a repeated key it gives the earlier member. A key that is
// missing gives an empty string, as does a value that is not a string.
QString valueOf(const QJsonValue& object, const QString& key)
{
    for (const QJsonValue& pair : pairsOf(object))
        if (pair.toArray().at(0).toString() == key)
            return pair.toArray().at(1).toString();
    return {};
}

// Returns the packets inside a document, or an empty array if the document did not parse or has no
// "values".
QJsonArray valuesOf(const QJsonValue& document)
{
    for (const QJsonValue& pair : pairsOf(document))
        if (pair.toArray().at(0).toString() == "values")
            return pair.toArray().at(1).toArray();
    return {};
}

} // namespace

class TestLiveDocuments : public QObject
{
    Q_OBJECT

private slots:
    void latestDocumentsHaveTheExactText()
    {
        LiveDocuments docs(4711);
        // 60 ticks give 1000 ms. One tick in the next line gives 16, since the integer division
        // drops the fraction of 16.67.
        QCOMPARE(QString::fromStdString(docs.Append(60 * 1000 / 60, rawPacket(100))), QString(kRawDocument));
        QCOMPARE(QString::fromStdString(docs.Append(1 * 1000 / 60, newPacket(200))), QString(kNewDocument));
        const std::string beatDocument = docs.Append(600 * 1000 / 60, beat(72));
        QCOMPARE(QString::fromStdString(beatDocument),
                 QString(R"({"err":"0","err_msg":"","srl":"4711","values":[)") + kBeatObject + "]}");
        // Asked for after the beat was appended, so this also shows that a later packet of another
        // kind does not replace the latest one of this kind.
        QCOMPARE(QString::fromStdString(docs.BuildLatestRawPacketJson()), QString(kRawDocument));
        QCOMPARE(QString::fromStdString(docs.BuildLatestNewPacketJson()), QString(kNewDocument));
    }

    void beatObjectKeepsBothMembersOfRepeatedKeys()
    {
        LiveDocuments docs(1);
        const auto parsed = parsedByPython({QString::fromStdString(docs.Append(10000, beat(72)))});
        QCOMPARE(parsed.size(), 1);
        const QJsonArray members = pairsOf(valuesOf(parsed[0]).at(0));
        QCOMPARE(members.size(), 44);
        // Positions count from 1, as in the member order of kBeatObject, hence the - 1.
        const auto keyAt = [&](int position) { return members.at(position - 1).toArray().at(0).toString(); };
        QCOMPARE(keyAt(3), "h_p_t");
        QCOMPARE(keyAt(9), "h_p_t");
        QCOMPARE(keyAt(14), "l_p_t");
        QCOMPARE(keyAt(20), "l_p_t");
        QCOMPARE(keyAt(40), "v_p_e");
        QCOMPARE(keyAt(42), "v_p_e");
        QCOMPARE(keyAt(41), "v_p_t");
        QCOMPARE(keyAt(44), "v_p_t");
        // Index 8 is position 9, the second "h_p_t". It has to hold the total power, not the peak
        // of 0.26 that stands at position 3.
        QCOMPARE(members.at(8).toArray().at(1).toString(), "301.00");
        // vlf_power_prcnt_total has no member.
        QVERIFY(!QString::fromStdString(docs.BuildLatestIbiPacketJson()).contains("99.99"));
    }

    void listsKeepTheTenNewestAndTheSnapshotSix_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstKept");
        QTest::addColumn<int>("firstShown");
        // With 7 packets nothing has been dropped, so the list starts at 1, and the snapshot shows
        // the last six, 2 to 7. With 40 the list holds 31 to 40 and the snapshot shows 35 to 40.
        QTest::newRow("7 packets") << 7 << 1 << 2;
        QTest::newRow("11 packets") << 11 << 2 << 6;
        QTest::newRow("40 packets") << 40 << 31 << 35;
    }
    void listsKeepTheTenNewestAndTheSnapshotSix()
    {
        QFETCH(int, count);
        QFETCH(int, firstKept);
        QFETCH(int, firstShown);
        LiveDocuments docs(9);
        for (int i = 1; i <= count; ++i)
            docs.Append(static_cast<uint64_t>(i), rawPacket(static_cast<uint16_t>(i)));
        QCOMPARE(docs.RawPackets().size(), std::min<std::size_t>(count, 10));
        QCOMPARE(static_cast<int>(docs.RawPackets().front().packet.bvp), firstKept);
        const auto parsed = parsedByPython({QString::fromStdString(docs.BuildJsonSnapshot())});
        // value(0) gives a null value if Python returned nothing, so the size check below fails
        // instead of the access going out of range.
        const QJsonArray values = valuesOf(parsed.value(0));
        QCOMPARE(values.size(), count - firstShown + 1);
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(valueOf(values.at(i), "bv"), QString::number(firstShown + i));
    }

    void snapshotOrdersBeatsThenOlderThenNewerPackets()
    {
        LiveDocuments docs(3);
        // The kinds are appended in turn and in another order than the expected one, so the
        // snapshot cannot pass by just repeating the order of arrival.
        for (int i = 1; i <= 8; ++i) {
            docs.Append(static_cast<uint64_t>(i), newPacket(static_cast<uint16_t>(500 + i)));
            docs.Append(static_cast<uint64_t>(i), beat(static_cast<uint16_t>(60 + i)));
            docs.Append(static_cast<uint64_t>(i), rawPacket(static_cast<uint16_t>(100 + i)));
        }
        const auto parsed = parsedByPython({QString::fromStdString(docs.BuildJsonSnapshot())});
        const QJsonArray values = valuesOf(parsed.value(0));
        QCOMPARE(values.size(), 18);
        for (int i = 0; i < 6; ++i) {
            // Of the eight beats, 61 to 68, the six newest begin at 63. The other two kinds begin
            // at their third packet in the same way.
            QCOMPARE(valueOf(values.at(i), "hr"), QString::number(63 + i));
            QCOMPARE(valueOf(values.at(6 + i), "bv"), QString::number(103 + i));
            // The older packet has 10 members and the newer one 15, which tells the kinds apart
            // apart from their values.
            QCOMPARE(pairsOf(values.at(6 + i)).size(), 10);
            QCOMPARE(valueOf(values.at(12 + i), "bv"), QString::number(503 + i));
            QCOMPARE(pairsOf(values.at(12 + i)).size(), 15);
        }
    }

    void snapshotWithOnlyBeatsOrNothing()
    {
        LiveDocuments empty(0);
        // With no packets the list is empty but still there, and the beats alone below must leave
        // no comma where the other kinds would follow.
        QCOMPARE(QString::fromStdString(empty.BuildJsonSnapshot()),
                 QString(R"({"err":"0","err_msg":"","srl":"0","values":[]})"));
        LiveDocuments beats(0);
        beats.Append(10000, beat(72));
        QCOMPARE(QString::fromStdString(beats.BuildJsonSnapshot()),
                 QString(R"({"err":"0","err_msg":"","srl":"0","values":[)") + kBeatObject + "]}");
    }

    void extremesHaveNoSignOrLeadingZeros()
    {
        LiveDocuments docs(-1);
        RawPackage p = rawPacket(0);
        // 65535 is the largest 16-bit value and would come out as -1 through a signed 16-bit type.
        // The serial number below is negative on purpose and keeps its sign.
        p.bvp = 65535;
        p.spo2 = 255;
        const QString text = QString::fromStdString(docs.Append(0, p));
        QVERIFY(text.contains(R"("bv":"65535")"));
        QVERIFY(text.contains(R"("sp2":"255")"));
        QVERIFY(text.contains(R"("gs":"1")"));
        QVERIFY(text.contains(R"("tmr":"0")"));
        QVERIFY(text.contains(R"("srl":"-1")"));
    }

    // Every document of a busy stream is valid JSON for an independent parser
    // and has no blanks or line breaks.
    void everyDocumentParses()
    {
        LiveDocuments docs(123456);
        QStringList documents;
        for (int i = 0; i < 30; ++i) {
            IBIHRVPackage b = beat(static_cast<uint16_t>(55 + i));
            b.mean_rr_total = -1234567.891f;
            // Written with two decimals this value has 31 digits before the point, so it tries the
            // number formatting with a text far longer than usual.
            b.sdnn_total = 1e30f;
            documents << QString::fromStdString(docs.Append(static_cast<uint64_t>(i) * 1000 / 60, rawPacket(i)));
            documents << QString::fromStdString(docs.Append(static_cast<uint64_t>(i) * 1000 / 60, newPacket(i)));
            documents << QString::fromStdString(docs.Append(static_cast<uint64_t>(i) * 1000 / 60, b));
            documents << QString::fromStdString(docs.BuildJsonSnapshot());
        }
        // One call for the 120 collected documents, so Python starts once and not in each round of
        // the loop.
        const auto parsed = parsedByPython(documents);
        QCOMPARE(parsed.size(), documents.size());
        for (int i = 0; i < parsed.size(); ++i) {
            QVERIFY2(parsed[i].isObject(), qPrintable(documents[i]));
            QVERIFY(!documents[i].contains(' ') && !documents[i].contains('\n') && !documents[i].contains('\t'));
            QCOMPARE(valueOf(parsed[i], "srl"), "123456");
        }
    }

    // A French interface writes decimals with a comma; the documents must not.
    void numbersIgnoreTheInterfaceLocale()
    {
        // Built for this test: a fresh machine has only the C locales.
        QTemporaryDir locales;
        QVERIFY(locales.isValid());
        const auto built = TestSupport::runProcess("localedef", {"-i", "fr_FR", "-f", "UTF-8", locales.filePath("fr_FR.UTF-8")},
                                                   QProcessEnvironment::systemEnvironment(), 60000);
        // Checks for the directory that localedef should have made and prints its error output if
        // it is not there.
        QVERIFY2(QFileInfo(locales.filePath("fr_FR.UTF-8")).isDir(), built.err.constData());
        // The C library looks for locales in this directory, so it has to be set before setlocale
        // is called.
        qputenv("LOCPATH", locales.path().toLocal8Bit());
        const char* french = std::setlocale(LC_ALL, "fr_FR.UTF-8");
        QVERIFY(french);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        char check[32];
        std::snprintf(check, sizeof check, "%.2f", 812.5);
        // Proves that the comma is really in force. Without this the test would pass even if the
        // locale had not been switched.
        QCOMPARE(QString(check), "812,50");
        LiveDocuments docs(4711);
        const QString beatText = QString::fromStdString(docs.Append(10000, beat(72)));
        const QString rawText = QString::fromStdString(docs.Append(1000, rawPacket(100)));
        const QString newText = QString::fromStdString(docs.Append(16, newPacket(200)));
        // The texts are collected first and the locale is put back before they are compared,
        // because a failed QCOMPARE leaves the function at once and the later code would keep the
        // French settings.
        std::setlocale(LC_ALL, "C");
        qunsetenv("LOCPATH");
        QLocale::setDefault(QLocale::c());
        QCOMPARE(beatText, QString(R"({"err":"0","err_msg":"","srl":"4711","values":[)") + kBeatObject + "]}");
        QCOMPARE(rawText, QString(kRawDocument));
        QCOMPARE(newText, QString(kNewDocument));
    }
};

QTEST_GUILESS_MAIN(TestLiveDocuments)
#include "tst_livedocuments.moc"
