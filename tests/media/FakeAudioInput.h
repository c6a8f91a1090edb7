#pragma once

#include "platform/AudioInput.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QPointer>
#include <QTimer>

#include <cstring>
#include <functional>

// An audio input for tests: a list of inputs the test sets, and a capture
// whose device the test feeds, by hand (push) or in real time from a PCM
// buffer (a sox-made tone) in 100 ms chunks. Like a real source it hands over
// every chunk the clock owes, so a busy event loop gets them late, not never,
// and a read takes what the clock owes by then, as a real source's buffer
// fills while the event loop is busy.
namespace TestSupport {

class FeedDevice : public QIODevice
{
public:
    explicit FeedDevice(QObject* parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        if (topUp)
            topUp();
        return m_data.size() + QIODevice::bytesAvailable();
    }
    void push(const QByteArray& bytes)
    {
        m_data.append(bytes);
        emit readyRead();
    }
    // Adds what the source's clock owes by now, without a notice.
    std::function<void()> topUp;
    void append(const QByteArray& bytes) { m_data.append(bytes); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (topUp)
            topUp();
        const qint64 n = std::min<qint64>(max, m_data.size());
        std::memcpy(data, m_data.constData(), size_t(n));
        m_data.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
};

class FakeAudioInput : public AudioInput
{
public:
    explicit FakeAudioInput(QObject* parent) : AudioInput(parent)
    {
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { feedChunk(); });
    }
    // Qt's PulseAudio source runs the event loop while it closes; with
    // closingLoopMs set this one does so for that long.
    ~FakeAudioInput() override
    {
        if (closingLoopMs > 0) {
            QEventLoop loop;
            QTimer::singleShot(closingLoopMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }

    // The input every new widget gets from now on (the last one made).
    static FakeAudioInput*& last()
    {
        static FakeAudioInput* input = nullptr;
        return input;
    }
    static void install(QList<AudioInputDevice> devices, QByteArray stream = {})
    {
        AudioInput::setFactory([devices, stream](QObject* parent) {
            auto* input = new FakeAudioInput(parent);
            input->devices = devices;
            input->stream = stream;
            last() = input;
            return input;
        });
    }
    static AudioInputDevice device(const QByteArray& id, const QString& name, int rate, int channels,
                                   QAudioFormat::SampleFormat sampleFormat)
    {
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(channels);
        format.setSampleFormat(sampleFormat);
        return {id, name, format};
    }

    QList<AudioInputDevice> inputs() const override { return devices; }
    AudioInputDevice defaultInput() const override { return devices.value(0); }
    bool isFormatSupported(const AudioInputDevice&, const QAudioFormat&) const override { return true; }
    QIODevice* start(const AudioInputDevice& device, const QAudioFormat& format, qsizetype bufferBytes) override
    {
        stop();
        started = device;
        startedFormat = format;
        this->bufferBytes = bufferBytes;
        if (refuseStart)
            return nullptr;
        feed = new FeedDevice(this);
        if (!stream.isEmpty())
            feed->topUp = [this] { feedChunk(false); };
        m_offset = 0;
        m_chunks = 0;
        m_clock.start();
        if (!stream.isEmpty())
            m_timer.start();
        return feed;
    }
    void stop() override
    {
        m_timer.stop();
        if (feed)
            feed->deleteLater();
        feed = nullptr;
    }
    bool running() const override { return feed != nullptr; }

    void push(const QByteArray& bytes)
    {
        if (feed)
            feed->push(bytes);
    }
    void fail() { emit captureFailed(); }
    void changeInputs(QList<AudioInputDevice> now)
    {
        devices = now;
        emit inputsChanged();
    }
    // Bytes of the stream delivered so far.
    qint64 delivered() const { return m_offset; }

    QList<AudioInputDevice> devices;
    QByteArray stream;
    bool refuseStart = false;
    int closingLoopMs = 0;
    AudioInputDevice started;
    QAudioFormat startedFormat;
    qsizetype bufferBytes = 0;
    QPointer<FeedDevice> feed;

private:
    void feedChunk(bool notify = true)
    {
        const qsizetype chunk = startedFormat.bytesForDuration(100000);
        if (!feed || chunk <= 0)
            return;
        const qint64 owed = m_clock.elapsed() / 100;
        if (owed <= m_chunks)
            return;
        const qsizetype bytes = chunk * (owed - m_chunks);
        m_chunks = owed;
        // The tone loops, so a recording may run as long as it likes.
        QByteArray out;
        while (out.size() < bytes) {
            const qsizetype at = m_offset % stream.size();
            const qsizetype n = std::min(bytes - out.size(), stream.size() - at);
            out.append(stream.constData() + at, n);
            m_offset += n;
        }
        if (notify)
            feed->push(out);
        else
            feed->append(out);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_chunks = 0;
    qint64 m_offset = 0;
};

}
