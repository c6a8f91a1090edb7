#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QIODevice;

// One audio input as the session audio lists it; a null entry has no id.
struct AudioInputDevice
{
    QByteArray id;
    QString description;
    QAudioFormat preferredFormat;
    bool isNull() const { return id.isEmpty(); }
};

// The system's audio inputs and one capture at a time, on the GUI thread. The
// system backend is Qt Multimedia's audio source (PulseAudio or PipeWire
// through GStreamer). A test installs its own factory, so capture can be
// driven without a sound server.
class AudioInput : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<AudioInput*(QObject* parent)>;

    explicit AudioInput(QObject* parent = nullptr) : QObject(parent) {}
    // The installed factory's input, else the system's.
    static AudioInput* create(QObject* parent);
    // An empty factory brings the system backend back.
    static void setFactory(Factory factory);

    virtual QList<AudioInputDevice> inputs() const = 0;
    // The system's default input; null when there is none.
    virtual AudioInputDevice defaultInput() const = 0;
    virtual bool isFormatSupported(const AudioInputDevice& device, const QAudioFormat& format) const = 0;
    // Starts capture with a buffer of bufferBytes; the returned device (owned
    // by the input) reports readyRead as audio arrives. Null when the capture
    // did not start. A running capture is stopped first.
    virtual QIODevice* start(const AudioInputDevice& device, const QAudioFormat& format, qsizetype bufferBytes) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;

signals:
    void inputsChanged();
    // The running capture stopped with an error.
    void captureFailed();
};
