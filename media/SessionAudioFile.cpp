/*
 * Names, builds and checks the WAV and sidecar of a session, and works out what playback must do
 * to follow the review cursor. pcm16 turns the supported sample formats into the 16-bit samples
 * that waveHeader describes and level measures. On the reading side the start offset is the link:
 * readStartOffset takes it from disk if acceptedStartOffset agrees, and reviewStep subtracts such
 * an offset to turn session time into audio time. The functions keep no state between calls.
 */
#include "media/SessionAudioFile.h"

#include "common/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace SessionMedia {

namespace {

void putU32(QByteArray& out, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

void putU16(QByteArray& out, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

qint16 toSample(double v)
{
    // Full scale is 32768 in both directions, but qint16 ends at 32767: 1.0 gives 32768 and is cut
    // to 32767, -1.0 gives -32768 and 0.5 gives 16384.
    v = std::clamp(v, -1.0, 1.0) * 32768.0;
    const double r = std::round(v);  // half away from zero
    return static_cast<qint16>(std::clamp(r, -32768.0, 32767.0));
}

}

QString audioPath(const QString& dir, int sessionId)
{
    return QDir(dir).filePath(QStringLiteral("session_%1_audio.wav").arg(sessionId));
}

QString sidecarPath(const QString& wavPath)
{
    return wavPath + QStringLiteral(".json");
}

QString audioLeftover(const QString& dir, int sessionId)
{
    const QString wav = audioPath(dir, sessionId);
    for (const QString& path : {wav, sidecarPath(wav)}) {
        const QFileInfo info(path);
        // exists() follows a link and is false for a dangling one, so links are asked for
        // separately.
        if (info.exists() || info.isSymLink())
            return path;
    }
    return QString();
}

QByteArray waveHeader(int sampleRate, int channels, quint32 dataBytes)
{
    QByteArray out;
    out.reserve(44);
    out.append("RIFF", 4);
    // The RIFF size counts what follows it: 36 more header bytes and the data. One second of mono
    // at 16000 Hz has 32000 data bytes, so this field holds 32036 and the byte rate further down
    // 32000.
    putU32(out, dataBytes + 36);
    out.append("WAVEfmt ", 8);
    putU32(out, 16);
    putU16(out, 1);
    putU16(out, static_cast<quint16>(channels));
    putU32(out, static_cast<quint32>(sampleRate));
    putU32(out, static_cast<quint32>(sampleRate) * static_cast<quint32>(channels) * 2u);
    putU16(out, static_cast<quint16>(channels * 2));
    putU16(out, 16);
    out.append("data", 4);
    putU32(out, dataBytes);
    return out;
}

int bytesPerSample(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return 1;
    case QAudioFormat::Int16:
        return 2;
    case QAudioFormat::Int32:
    case QAudioFormat::Float:
        return 4;
    default:
        return 0;
    }
}

QByteArray pcm16(const QByteArray& data, const QAudioFormat& format)
{
    if (format.sampleFormat() == QAudioFormat::Unknown || format.channelCount() <= 0 || format.sampleRate() <= 0)
        return {};
    const qsizetype n = data.size();
    const char* in = data.constData();
    switch (format.sampleFormat()) {
    case QAudioFormat::Int16:
        return n % 2 == 0 ? data : QByteArray();
    case QAudioFormat::UInt8: {
        QByteArray out(n * 2, Qt::Uninitialized);
        char* o = out.data();
        // Unsigned 8-bit audio is silent at 128: 128 gives 0, 0 gives -32768 and 255 gives 32512.
        for (qsizetype i = 0; i < n; ++i)
            qToLittleEndian(toSample((static_cast<unsigned char>(in[i]) - 128) / 128.0), o + 2 * i);
        return out;
    }
    case QAudioFormat::Int32:
    case QAudioFormat::Float: {
        if (n % 4 != 0)
            return {};
        QByteArray out(n / 2, Qt::Uninitialized);
        char* o = out.data();
        const bool isFloat = format.sampleFormat() == QAudioFormat::Float;
        for (qsizetype i = 0; i < n / 4; ++i) {
            double v;
            if (isFloat) {
                float f;
                // Copied out because the bytes need not be aligned for a float.
                std::memcpy(&f, in + 4 * i, 4);
                // NaN and infinities become silence; a NaN would pass through the clamp, and
                // converting it to an integer is undefined.
                v = std::isfinite(f) ? f : 0.0;
            } else {
                qint32 s;
                std::memcpy(&s, in + 4 * i, 4);
                v = s / 2147483648.0;
            }
            qToLittleEndian(toSample(v), o + 2 * i);
        }
        return out;
    }
    default:
        return {};
    }
}

int level(const QByteArray& pcm)
{
    if (pcm.size() < 2)
        return 0;
    int peak = 0;
    const char* p = pcm.constData();
    // Widened to int before abs, since 32768 does not fit a qint16. A peak of 16384 gives 50.
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(p + i))));
    return std::min(100, static_cast<int>(peak * 100.0 / 32768.0 + 0.5));
}

qint64 acceptedStartOffset(const QJsonObject& sidecar)
{
    if (sidecar.value(QStringLiteral("finalized")) != QJsonValue(true))
        return -1;
    const QJsonValue offset = sidecar.value(QStringLiteral("start_offset_ms"));
    // NaN stands for a value that is not a number, so a missing or text offset is refused and not
    // read as 0.
    const double v = offset.toDouble(std::nan(""));
    if (!std::isfinite(v) || v > maxStartOffsetMs || !offset.isDouble() || v < 0)
        return -1;
    return static_cast<qint64>(v);
}

qint64 readStartOffset(const QString& dir, int sessionId)
{
    const QString wav = audioPath(dir, sessionId);
    QByteArray text;
    if (!DurableFile::readBack(sidecarPath(wav), maxSidecarBytes, text))
        return -1;
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (!doc.isObject())
        return -1;
    const qint64 offset = acceptedStartOffset(doc.object());
    if (offset < 0 || !QFileInfo(wav).isFile())
        return -1;
    return offset;
}

ReviewStep reviewStep(qint64 cursorMs, bool playing, int direction, qint64 offsetMs, qint64 playerPosition,
                      qint64 playerDuration)
{
    ReviewStep step;
    step.position = cursorMs - offsetMs;
    // A playerDuration of 0 or less skips the end check. In this branch seek and play keep their
    // default of false.
    if (direction < 0 || step.position < 0 || (playerDuration > 0 && step.position >= playerDuration)) {
        step.pause = true;
        return step;
    }
    // A cursor at 5000 with an offset of 1200 points at 3800: a player at 3700 is left alone, one
    // at 3600 is moved.
    step.seek = std::abs(playerPosition - step.position) > 150;
    step.play = playing;
    return step;
}

}
