#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// The session audio file "session_<id>_audio.wav": a 44-byte header and
// interleaved signed 16-bit little-endian samples, nothing after the data,
// with the sidecar "<wav>.json" that places its first sample on the session's
// time axis. The review and the media export read both through these rules.
namespace SessionMedia {

// The data chunk stays below this, so that its length + 44 fits in 32 bits.
constexpr qint64 maxDataBytes = 0xFFFFFFD4LL;
// A sidecar longer than this is not read.
constexpr qint64 maxSidecarBytes = 8192;
constexpr qint64 maxStartOffsetMs = 86400000;

QString audioPath(const QString& dir, int sessionId);
QString sidecarPath(const QString& wavPath);
// The path of a WAV or sidecar already at this session id, empty when none:
// a start never writes over an earlier session's audio.
QString audioLeftover(const QString& dir, int sessionId);

QByteArray waveHeader(int sampleRate, int channels, quint32 dataBytes);
// Bytes of one sample of the format (1, 2 or 4), 0 for formats not captured.
int bytesPerSample(QAudioFormat::SampleFormat format);
// Whole frames of data as signed 16-bit samples; empty when refused.
QByteArray pcm16(const QByteArray& data, const QAudioFormat& format);
// Peak level of 16-bit samples in percent, 0..100.
int level(const QByteArray& pcm);

// The offset of an accepted sidecar: finalized, and a start offset that is a
// number from 0 to maxStartOffsetMs. -1 when refused.
qint64 acceptedStartOffset(const QJsonObject& sidecar);
// Reads the sidecar of the session's WAV (at most maxSidecarBytes) and, when
// it and the WAV are usable, gives the offset; -1 otherwise.
qint64 readStartOffset(const QString& dir, int sessionId);

// What the conversation player does for one review sync.
struct ReviewStep
{
    bool pause = false;   // pause and do nothing else
    bool seek = false;    // seek to position first
    qint64 position = 0;  // the audio time the cursor points at
    bool play = false;    // play after the seek, else pause
};
// The rule that keeps the conversation at the review cursor: paused when
// replaying backwards, before the audio starts or after its end; re-seeked
// only when more than 150 ms off.
ReviewStep reviewStep(qint64 cursorMs, bool playing, int direction, qint64 offsetMs, qint64 playerPosition,
                      qint64 playerDuration);

}
