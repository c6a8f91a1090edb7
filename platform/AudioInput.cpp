/*
 * Gives the program its microphone capture through Qt Multimedia, or through whatever a factory
 * puts in its place. Device entries carry only an id, so support checks and starts look the live
 * device up again by that id. One source at most is current, held in m_source, which also answers
 * running(); stopping clears it first, and a start that yields no device leaves it null.
 */
#include "platform/AudioInput.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

namespace {

AudioInputDevice describe(const QAudioDevice& device)
{
    if (device.isNull())
        return {};
    return {device.id(), device.description(), device.preferredFormat()};
}

class SystemAudioInput final : public AudioInput
{
public:
    explicit SystemAudioInput(QObject* parent) : AudioInput(parent), m_devices(new QMediaDevices(this))
    {
        connect(m_devices, &QMediaDevices::audioInputsChanged, this, &AudioInput::inputsChanged);
    }
    ~SystemAudioInput() override { stop(); }

    QList<AudioInputDevice> inputs() const override
    {
        QList<AudioInputDevice> list;
        for (const QAudioDevice& device : QMediaDevices::audioInputs())
            list << describe(device);
        return list;
    }
    AudioInputDevice defaultInput() const override { return describe(QMediaDevices::defaultAudioInput()); }
    bool isFormatSupported(const AudioInputDevice& device, const QAudioFormat& format) const override
    {
        const QAudioDevice found = find(device.id);
        return !found.isNull() && found.isFormatSupported(format);
    }
    QIODevice* start(const AudioInputDevice& device, const QAudioFormat& format, qsizetype bufferBytes) override
    {
        stop();
        const QAudioDevice found = find(device.id);
        if (found.isNull())
            return nullptr;
        m_source = new QAudioSource(found, format, this);
        m_source->setBufferSize(bufferBytes);
        QAudioSource* source = m_source;
        // Reports failures of the current source only; a source that stop() has let go no longer
        // matches m_source.
        connect(source, &QAudioSource::stateChanged, this, [this, source](QAudio::State state) {
            if (source == m_source && state == QAudio::StoppedState && source->error() != QAudio::NoError)
                emit captureFailed();
        });
        QIODevice* io = source->start();
        if (!io)
            stop();
        return io;
    }
    void stop() override
    {
        if (!m_source)
            return;
        QAudioSource* source = m_source;
        m_source = nullptr;
        // Disconnected before it is stopped, so a deliberate stop raises no captureFailed.
        // Deletion is deferred because stop() may be called from a captureFailed handler, while
        // the source is still emitting.
        source->disconnect(this);
        source->stop();
        source->deleteLater();
    }
    bool running() const override { return m_source != nullptr; }

private:
    static QAudioDevice find(const QByteArray& id)
    {
        for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
            if (device.id() == id)
                return device;
        }
        return {};
    }

    QMediaDevices* m_devices;
    QPointer<QAudioSource> m_source;
};

// The factory is built on first use, so setFactory() also works during static initialisation.
AudioInput::Factory& installed()
{
    static AudioInput::Factory factory;
    return factory;
}

}

AudioInput* AudioInput::create(QObject* parent)
{
    if (installed())
        return installed()(parent);
    return new SystemAudioInput(parent);
}

void AudioInput::setFactory(Factory factory)
{
    installed() = std::move(factory);
}
