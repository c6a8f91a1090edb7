/*
 * Checks the SessionMedia helpers that name, describe and play back a session's WAV audio. Most
 * tests are table driven: a _data() function lists the rows and the function of the same base name
 * runs once for each. Byte arrays built by the helpers at the top go through pcm16() or level(),
 * and samples() turns PCM bytes back into numbers to compare. Where sox is installed, its output
 * serves as a second opinion on the header, the conversion and the level; without it those tests
 * skip. The sidecar test writes real files into a temporary directory of its own, so rows can't
 * affect one another.
 */
#include "media/SessionAudioFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

// The WAV file's rules: its header as sox reads it, the sample conversion and
// the level against sox's own, the sidecar the review accepts and the step
// that keeps the conversation at the review cursor.
namespace {

// Waits up to 30 s and returns the program's standard output followed by its standard error, since
// sox prints its stat report to the latter. ok turns true only for a normal exit with code 0; a
// program that can't start, crashes or times out gives false.
QString run(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool done = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

QAudioFormat format(QAudioFormat::SampleFormat sample, int channels = 1, int rate = 48000)
{
    QAudioFormat f;
    f.setSampleFormat(sample);
    f.setChannelCount(channels);
    f.setSampleRate(rate);
    return f;
}

// Copies each float's bytes in host order, the layout QAudioFormat samples have in memory.
QByteArray floats(std::initializer_list<float> values)
{
    QByteArray out;
    for (float v : values)
        out.append(reinterpret_cast<const char*>(&v), 4);
    return out;
}

QByteArray int32s(std::initializer_list<qint32> values)
{
    QByteArray out;
    for (qint32 v : values)
        out.append(reinterpret_cast<const char*>(&v), 4);
    return out;
}

// Decodes 16-bit little-endian PCM. The i + 1 bound drops a lone last byte, so 3 bytes give one
// number and 0 or 1 bytes give none.
QList<int> samples(const QByteArray& pcm)
{
    QList<int> out;
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
        out << qFromLittleEndian<qint16>(pcm.constData() + i);
    return out;
}

QByteArray int16s(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        char b[2];
        qToLittleEndian(qint16(v), b);
        out.append(b, 2);
    }
    return out;
}

bool haveSox()
{
    return !QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty();
}

}

class TstSessionAudioFile : public QObject
{
    Q_OBJECT
private slots:
    void pathsAndHeader()
    {
        QCOMPARE(SessionMedia::audioPath(QStringLiteral("/w/export"), 12), QStringLiteral("/w/export/session_12_audio.wav"));
        QCOMPARE(SessionMedia::sidecarPath(SessionMedia::audioPath(QStringLiteral("/w/export"), 12)),
                 QStringLiteral("/w/export/session_12_audio.wav.json"));
        const QByteArray h = SessionMedia::waveHeader(48000, 2, 1000);
        QCOMPARE(h.size(), 44);
        QCOMPARE(h.left(4), QByteArray("RIFF"));
        // The RIFF length leaves out the first 8 bytes of the file: 36 further header bytes plus
        // 1000 of data.
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 4), 1036u);
        QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 16), 16u);
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 20), quint16(1));
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 22), quint16(2));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 24), 48000u);
        // Bytes per second are 48000 frames times 2 channels times 2 bytes; the 4 checked next is
        // the size of one such frame.
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 28), 192000u);
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 32), quint16(4));
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 34), quint16(16));
        QCOMPARE(h.mid(36, 4), QByteArray("data"));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 40), 1000u);
        // The largest data chunk still fits the RIFF length.
        const QByteArray big = SessionMedia::waveHeader(8000, 1, quint32(SessionMedia::maxDataBytes - 1));
        // With the 8 bytes this field leaves out, the file comes to 0xFFFFFFFF bytes, the most a
        // 32-bit size can hold.
        QCOMPARE(qFromLittleEndian<quint32>(big.constData() + 4), 0xFFFFFFF7u);
    }

    // A header over sox-made samples: sox reads rate, channels and length.
    void soxReadsTheHeader()
    {
        if (!haveSox())
            QSKIP("sox is not installed");
        QTemporaryDir dir;
        const QString raw = dir.filePath("tone.raw");
        bool ok = false;
        run("sox", {"-n", "-r", "48000", "-c", "2", "-b", "16", "-e", "signed-integer", raw, "synth", "1.5", "sine", "440"}, &ok);
        QVERIFY(ok);
        QFile in(raw);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray pcm = in.readAll();
        // 1.5 s is 72000 frames of 2 channels at 2 bytes each, 288000 bytes. soxi -s reports the
        // 72000 below, as it counts samples per channel.
        QCOMPARE(pcm.size(), 48000 * 3 / 2 * 4);
        QFile out(dir.filePath("t.wav"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(SessionMedia::waveHeader(48000, 2, quint32(pcm.size())) + pcm);
        out.close();
        QCOMPARE(run("soxi", {"-r", out.fileName()}).trimmed(), QStringLiteral("48000"));
        QCOMPARE(run("soxi", {"-c", out.fileName()}).trimmed(), QStringLiteral("2"));
        QCOMPARE(run("soxi", {"-s", out.fileName()}).trimmed(), QStringLiteral("72000"));
        QCOMPARE(run("soxi", {"-b", out.fileName()}).trimmed(), QStringLiteral("16"));
    }

    void pcm16_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QAudioFormat>("format");
        QTest::addColumn<QList<int>>("expected");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Floats scale by 32768, so 0.5 gives 16384, while 1.5 is clamped to 32767. Five values
        // for two channels still give five results: an incomplete last frame isn't dropped.
        QTest::newRow("float clamps, NaN is silence") << floats({1.5f, nan, -1.0f, 0.5f, -2.0f})
                                                      << format(QAudioFormat::Float, 2)
                                                      << QList<int>{32767, 0, -32768, 16384, -32768};
        // Both inputs scale to exactly half a step, 0.5 and -0.5, and must move to 1 and -1 rather
        // than to 0.
        QTest::newRow("float rounds half away from zero") << floats({0.5f / 32768, -0.5f / 32768})
                                                          << format(QAudioFormat::Float) << QList<int>{1, -1};
        // Unsigned 8-bit audio has its zero at 128: 255 gives (255 - 128) * 256 = 32512. The
        // explicit length of 3 is needed because the data holds a zero byte.
        QTest::newRow("uint8") << QByteArray("\x80\xff\x00", 3) << format(QAudioFormat::UInt8)
                               << QList<int>{0, 32512, -32768};
        // Only the upper 16 bits count: 1 << 30 divided by 65536 is 16384, and the largest value
        // stays at 32767.
        QTest::newRow("int32") << int32s({std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), 1 << 30})
                               << format(QAudioFormat::Int32) << QList<int>{-32768, 32767, 16384};
        QTest::newRow("int16 passes") << int16s({-5, 7}) << format(QAudioFormat::Int16) << QList<int>{-5, 7};
        // From here on the input is refused as a whole, with an empty result: 3 bytes aren't cut
        // down to one sample, nor 6 bytes to one float.
        QTest::newRow("int16 odd length") << QByteArray("abc") << format(QAudioFormat::Int16) << QList<int>{};
        QTest::newRow("float not whole samples") << QByteArray(6, 0) << format(QAudioFormat::Float) << QList<int>{};
        QTest::newRow("unknown format") << QByteArray(4, 0) << format(QAudioFormat::Unknown) << QList<int>{};
        QTest::newRow("no channels") << QByteArray(4, 0) << format(QAudioFormat::Int16, 0) << QList<int>{};
        QTest::newRow("no rate") << QByteArray(4, 0) << format(QAudioFormat::Int16, 1, 0) << QList<int>{};
    }
    void pcm16()
    {
        QFETCH(QByteArray, data);
        QFETCH(QAudioFormat, format);
        QFETCH(QList<int>, expected);
        QCOMPARE(samples(SessionMedia::pcm16(data, format)), expected);
    }

    void level_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing") << QByteArray() << 0;
        QTest::newRow("one byte") << QByteArray(1, 'x') << 0;
        // The level is the peak's share of full scale in percent, rounded: 163 of 32768 is 0.497
        // and gives 0, 164 is 0.5005 and gives 1. The peak of -164 lies below zero, so the
        // magnitude counts.
        QTest::newRow("peak 163") << int16s({0, 163, -10}) << 0;
        QTest::newRow("peak 164") << int16s({0, -164}) << 1;
        QTest::newRow("half") << int16s({16384}) << 50;
        // The magnitude 32768 doesn't fit in a qint16, so it has to be taken in a wider type.
        QTest::newRow("negative full scale") << int16s({-32768}) << 100;
        QTest::newRow("positive full scale") << int16s({32767}) << 100;
    }
    void level()
    {
        QFETCH(QByteArray, pcm);
        QFETCH(int, expected);
        QCOMPARE(SessionMedia::level(pcm), expected);
    }

    // The same float tone turned into 16 bits by sox (without dither) and by
    // pcm16; its peak level as sox measures it.
    void againstSox_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::newRow("quiet") << "0.05";
        QTest::newRow("half") << "0.5";
        QTest::newRow("loud") << "0.97";
    }
    void againstSox()
    {
        if (!haveSox())
            QSKIP("sox is not installed");
        QFETCH(QString, volume);
        QTemporaryDir dir;
        const QString f32 = dir.filePath("t.f32");
        const QString s16 = dir.filePath("t.s16");
        bool ok = false;
        run("sox", {"-n", "-r", "44100", "-c", "1", "-b", "32", "-e", "floating-point", f32, "synth", "0.5", "sine", "997", "vol", volume}, &ok);
        QVERIFY(ok);
        run("sox", {"-D", "-r", "44100", "-c", "1", "-b", "32", "-e", "floating-point", f32, "-b", "16", "-e", "signed-integer", s16}, &ok);
        QVERIFY(ok);
        QFile a(f32), b(s16);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QList<int> ours = samples(SessionMedia::pcm16(a.readAll(), format(QAudioFormat::Float, 1, 44100)));
        const QList<int> theirs = samples(b.readAll());
        QCOMPARE(ours.size(), theirs.size());
        for (int i = 0; i < ours.size(); ++i)
            QVERIFY2(std::abs(ours[i] - theirs[i]) <= 1, qPrintable(QString("sample %1: %2 vs %3").arg(i).arg(ours[i]).arg(theirs[i])));

        // No ok flag is asked for: output without an amplitude line fails the match below, which
        // prints what sox said.
        const QString stat = run("sox", {"-t", "raw", "-r", "44100", "-c", "1", "-b", "16", "-e", "signed-integer", s16, "-n", "stat"});
        const QRegularExpressionMatch m = QRegularExpression("Maximum amplitude:\\s+([0-9.]+)").match(stat);
        QVERIFY2(m.hasMatch(), qPrintable(stat));
        // sox reports the amplitude as a fraction of full scale; 0.05 becomes int(5.5) = 5. Adding
        // 0.5 before the cut rounds to the nearest percent.
        const int soxLevel = int(m.captured(1).toDouble() * 100 + 0.5);
        QVERIFY2(std::abs(SessionMedia::level(int16sFrom(ours)) - soxLevel) <= 1, qPrintable(stat));
    }

    void sidecar_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("offset");
        // A fraction is cut off, not rounded: 1500.7 gives 1500. An expected -1 in this table
        // means that readStartOffset() must refuse the sidecar.
        QTest::newRow("finalized") << QByteArray(R"({"finalized":true,"start_offset_ms":1500.7})") << qint64(1500);
        QTest::newRow("interrupted but finalized") << QByteArray(R"({"finalized":true,"capture_interrupted":true,"start_offset_ms":0})") << qint64(0);
        // 86400000 ms is 24 hours, the upper limit, and still accepted; the offset row with one
        // more is not.
        QTest::newRow("largest") << QByteArray(R"({"finalized":true,"start_offset_ms":86400000})") << qint64(86400000);
        QTest::newRow("during capture") << QByteArray(R"({"finalized":false,"start_offset_ms":10})") << qint64(-1);
        QTest::newRow("no finalized") << QByteArray(R"({"start_offset_ms":10})") << qint64(-1);
        QTest::newRow("finalized as text") << QByteArray(R"({"finalized":"true","start_offset_ms":10})") << qint64(-1);
        QTest::newRow("offset as text") << QByteArray(R"({"finalized":true,"start_offset_ms":"1500"})") << qint64(-1);
        QTest::newRow("offset too large") << QByteArray(R"({"finalized":true,"start_offset_ms":86400001})") << qint64(-1);
        QTest::newRow("negative offset") << QByteArray(R"({"finalized":true,"start_offset_ms":-1})") << qint64(-1);
        QTest::newRow("no offset") << QByteArray(R"({"finalized":true})") << qint64(-1);
        QTest::newRow("not an object") << QByteArray(R"([1,2])") << qint64(-1);
        // This JSON is well formed and finalized with a valid offset, so only its length of over
        // 8200 bytes can get it refused.
        QTest::newRow("too long") << (QByteArray(R"({"finalized":true,"start_offset_ms":5,"pad":")") + QByteArray(8200, 'x') + "\"}")
                                  << qint64(-1);
    }
    void sidecar()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, offset);
        QTemporaryDir dir;
        const QString wav = SessionMedia::audioPath(dir.path(), 3);
        QFile side(SessionMedia::sidecarPath(wav));
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.write(json);
        side.close();
        // Without its WAV nothing is accepted.
        QCOMPARE(SessionMedia::readStartOffset(dir.path(), 3), qint64(-1));
        QFile file(wav);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SessionMedia::waveHeader(8000, 1, 0));
        file.close();
        QCOMPARE(SessionMedia::readStartOffset(dir.path(), 3), offset);
        // Leftover audio is reported for each row, also where the sidecar is refused; session 4
        // has no files and gives an empty path.
        QCOMPARE(SessionMedia::audioLeftover(dir.path(), 3), wav);
        QVERIFY(SessionMedia::audioLeftover(dir.path(), 4).isEmpty());
    }

    void reviewStep_data()
    {
        QTest::addColumn<qint64>("cursor");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("expected");
        // Audio that starts 1,500 ms into the session.
        QTest::newRow("cursor before the audio") << qint64(1000) << true << 1 << qint64(0) << qint64(9000) << "pause";
        // The wanted audio position is the cursor less the 1500 ms offset: 4000 gives 2500.
        QTest::newRow("replay at 4000 plays from 2500") << qint64(4000) << true << 1 << qint64(0) << qint64(9000) << "seek 2500 play";
        QTest::newRow("paused replay seeks, stays paused") << qint64(4000) << false << 1 << qint64(0) << qint64(9000) << "seek 2500 pause";
        // A drift of up to 150 ms either way is tolerated: 2350 and 2650 play on, while 2349 and
        // 2651 seek to 2500.
        QTest::newRow("150 ms behind: no seek") << qint64(4000) << true << 1 << qint64(2350) << qint64(9000) << "play";
        QTest::newRow("150 ms ahead: no seek") << qint64(4000) << true << 1 << qint64(2650) << qint64(9000) << "play";
        QTest::newRow("151 ms behind: seek") << qint64(4000) << true << 1 << qint64(2349) << qint64(9000) << "seek 2500 play";
        QTest::newRow("151 ms ahead: seek") << qint64(4000) << true << 1 << qint64(2651) << qint64(9000) << "seek 2500 play";
        QTest::newRow("backward replay") << qint64(4000) << true << -1 << qint64(2500) << qint64(9000) << "pause";
        // 10500 - 1500 = 9000 equals the duration, so there is nothing left to play. In the row
        // below a duration of 0 counts as unknown, and the same cursor seeks and plays.
        QTest::newRow("at the end") << qint64(10500) << true << 1 << qint64(0) << qint64(9000) << "pause";
        QTest::newRow("duration not known yet") << qint64(10500) << true << 1 << qint64(0) << qint64(0) << "seek 9000 play";
    }
    void reviewStep()
    {
        QFETCH(qint64, cursor);
        QFETCH(bool, playing);
        QFETCH(int, direction);
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(QString, expected);
        const SessionMedia::ReviewStep s = SessionMedia::reviewStep(cursor, playing, direction, 1500, position, duration);
        QString got;
        // A set pause flag overrides the rest. Otherwise a seek is written with its target,
        // followed by play or pause, so a paused replay reads "seek 2500 pause".
        if (s.pause)
            got = "pause";
        else
            got = (s.seek ? QString("seek %1 ").arg(s.position) : QString()) + (s.play ? "play" : "pause");
        QCOMPARE(got, expected);
    }

private:
    // Same encoding as int16s() above, for a list whose length is known only at run time, which an
    // initializer_list can't take.
    static QByteArray int16sFrom(const QList<int>& values)
    {
        QByteArray out;
        for (int v : values) {
            char b[2];
            qToLittleEndian(qint16(v), b);
            out.append(b, 2);
        }
        return out;
    }
};

QTEST_GUILESS_MAIN(TstSessionAudioFile)
#include "tst_sessionaudiofile.moc"
