/*
 * Records the microphone beside a session and plays that recording back in review. While
 * recording, device bytes pass through drain(), which converts whole frames to 16-bit PCM, and
 * flushPcm(), which appends them to the WAV file; a one-second timer lets writeCheckpoint() bring
 * the header and the JSON sidecar up to date. stopCapture() is the common end for user stops,
 * faults and lost devices, and startCapture() runs it first, so one file is open at a time. In
 * review, loadReview() sets the player's source and sync() steers it by the cursor until the user
 * takes over, which m_manualPlayback records.
 */
#include "mainwindow/TrainingSessionAudio.h"

#include "clinic/store/Store.h"
#include "common/DurableFile.h"
#include "mainwindow/live/SessionState.h"
#include "media/SessionAudioFile.h"
#include "platform/MediaPermissions.h"

#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMediaPlayer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The longest wait, in milliseconds, handed to the permission request by both prepareCapture() and
// startCapture().
constexpr int kPermissionWaitMs = 30000;

}

// The order matters: stored values are set before the signals are connected, so restoring them
// writes nothing back, and setMode(false) comes last because it touches the player, the sliders
// and the input's controls.
TrainingSessionAudio::TrainingSessionAudio(const QString& settingsPath, const SessionState& state, QWidget* parent)
    : QWidget(parent), m_settingsPath(settingsPath), m_sessionState(state)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    m_record = new QCheckBox(QCoreApplication::translate("TrainingSessionAudio", "Record microphone"), this);
    m_record->setObjectName(QStringLiteral("recordMicrophone"));
    m_record->setChecked(QSettings(m_settingsPath, QSettings::IniFormat).value(QStringLiteral("SessionAudio/record"), false).toBool());
    grid->addWidget(m_record, 0, 0);

    m_microphone = new QComboBox(this);
    m_microphone->setObjectName(QStringLiteral("microphoneChoice"));
    m_microphone->setAccessibleName(QCoreApplication::translate("TrainingSessionAudio", "Microphone"));
    m_microphone->setMaximumWidth(220);
    grid->addWidget(m_microphone, 0, 1);

    m_level = new QProgressBar(this);
    m_level->setObjectName(QStringLiteral("microphoneLevel"));
    m_level->setFormat(QCoreApplication::translate("TrainingSessionAudio", "Audio level: %p%"));
    m_level->setAccessibleName(QCoreApplication::translate("TrainingSessionAudio", "Recording audio level"));
    m_level->setRange(0, 100);
    m_level->setValue(0);
    // Keeps the meter filling from the left when the interface language runs right to left.
    m_level->setLayoutDirection(Qt::LeftToRight);
    m_level->setMaximumWidth(180);
    grid->addWidget(m_level, 0, 2);

    m_playAudio = new QCheckBox(QCoreApplication::translate("TrainingSessionAudio", "Play audio"), this);
    m_playAudio->setChecked(true);
    grid->addWidget(m_playAudio, 0, 3);

    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setAccessibleName(QCoreApplication::translate("TrainingSessionAudio", "Audio volume"));
    m_volume->setRange(0, 100);
    m_volume->setValue(80);
    m_volume->setMaximumWidth(100);
    grid->addWidget(m_volume, 0, 4);

    m_play = new QPushButton(QCoreApplication::translate("TrainingSessionAudio", "Play conversation"), this);
    m_play->setObjectName(QStringLiteral("playConversation"));
    m_play->hide();
    grid->addWidget(m_play, 0, 5);

    m_position = new QSlider(Qt::Horizontal, this);
    m_position->setObjectName(QStringLiteral("conversationPosition"));
    m_position->setAccessibleName(QCoreApplication::translate("TrainingSessionAudio", "Conversation position"));
    m_position->setToolTip(QCoreApplication::translate("TrainingSessionAudio", "Conversation position"));
    // An empty range until the player reports a duration.
    m_position->setRange(0, 0);
    m_position->setLayoutDirection(Qt::LeftToRight);
    m_position->setMinimumWidth(140);
    m_position->setMaximumWidth(260);
    m_position->hide();
    grid->addWidget(m_position, 0, 6);

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("sessionAudioState"));
    m_state->setTextFormat(Qt::PlainText);
    m_state->setWordWrap(true);
    grid->addWidget(m_state, 1, 0, 1, 7);

    m_input = AudioInput::create(this);
    m_checkpointTimer = new QTimer(this);
    m_checkpointTimer->setInterval(1000);
    m_levelTimer = new QTimer(this);
    m_levelTimer->setInterval(150);

    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    // Matches the slider's starting value of 80, whose change signal is not connected yet.
    m_output->setVolume(0.8f);
    m_player->setAudioOutput(m_output);

    // Needs the check box, the list and the input, since it reads all three.
    refreshDevices();
    connect(m_input, &AudioInput::inputsChanged, this, [this] { onInputsChanged(); });
    connect(m_input, &AudioInput::captureFailed, this, [this] { onCaptureFailed(); });
    connect(m_record, &QCheckBox::toggled, this,
            [this](bool on) { writeSetting(QStringLiteral("SessionAudio/record"), on); });
    // The activated signal comes from a user's choice, not from setCurrentIndex(), so refilling
    // the list cannot overwrite the saved device. The name is stored beside the id so that an
    // unplugged device can still be named.
    connect(m_microphone, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        writeSetting(QStringLiteral("SessionAudio/device"), m_microphone->itemData(index).toByteArray());
        writeSetting(QStringLiteral("SessionAudio/deviceName"), m_microphone->itemText(index));
    });
    connect(m_checkpointTimer, &QTimer::timeout, this, [this] { onCheckpoint(); });
    connect(m_levelTimer, &QTimer::timeout, this, [this] { onLevelTick(); });
    connect(m_play, &QPushButton::clicked, this, [this] { onPlayClicked(); });
    connect(m_position, &QSlider::valueChanged, this, [this](int value) { onPositionMoved(value); });
    connect(m_volume, &QSlider::valueChanged, this, [this](int v) { m_output->setVolume(v / 100.0f); });
    connect(m_playAudio, &QCheckBox::toggled, this, [this](bool on) { m_output->setMuted(!on); });
    // The slider takes an int while the player counts in qint64, so the value is held between 0
    // and INT_MAX: 3000000000 ms becomes 2147483647. The blocker keeps a range change from
    // reaching onPositionMoved().
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 d) {
        const QSignalBlocker blocker(m_position);
        m_position->setRange(0, static_cast<int>(std::min<qint64>(std::max<qint64>(d, 0), INT_MAX)));
    });
    // Without the blocker every step of the player would look like a user's move, and
    // onPositionMoved() would switch to manual playback and seek.
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        const QSignalBlocker blocker(m_position);
        m_position->setValue(static_cast<int>(std::min<qint64>(std::max<qint64>(p, 0), INT_MAX)));
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        m_play->setText(state == QMediaPlayer::PlayingState
                            ? QCoreApplication::translate("TrainingSessionAudio", "Pause conversation")
                            : QCoreApplication::translate("TrainingSessionAudio", "Play conversation"));
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString&) {
        // Outside a review the line belongs to the recording, so a player error must not replace
        // its text.
        if (error != QMediaPlayer::NoError && m_sessionState.reviewing())
            setState(QCoreApplication::translate("TrainingSessionAudio",
                                                 "Audio playback failed. Check the audio output device."));
    });
    // Runs for the widget's whole life, because its tick also watches over access to the reviewed
    // session.
    m_levelTimer->start();
    setMode(false);
}

TrainingSessionAudio::~TrainingSessionAudio()
{
    // Finalizes an open file while the input, the timers and the labels it uses still exist.
    stopCapture();
    // Qt's audio source runs the event loop while it closes: it goes while
    // this widget is whole, with nothing left to tick into it.
    m_levelTimer->stop();
    m_checkpointTimer->stop();
    // The member is null before the input's destructor runs, so nothing called meanwhile can reach
    // it through m_input.
    delete std::exchange(m_input, nullptr);
}

// Opens the settings anew for each write; the local QSettings writes its change out when it is
// destroyed.
void TrainingSessionAudio::writeSetting(const QString& key, const QVariant& value) const
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(key, value);
}

// A missing id comes back empty, which elsewhere means the default microphone.
void TrainingSessionAudio::readSettingsDevice(QByteArray* id, QString* name) const
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    *id = settings.value(QStringLiteral("SessionAudio/device")).toByteArray();
    *name = settings.value(QStringLiteral("SessionAudio/deviceName"),
                           QCoreApplication::translate("TrainingSessionAudio", "Microphone"))
                .toString();
}

void TrainingSessionAudio::setState(const QString& line)
{
    m_state->setText(line);
}

QString TrainingSessionAudio::stateText() const
{
    return m_state->text();
}

// The enabled state is also a lock: refreshDevices() leaves the list alone while the check box is
// disabled, which covers a file that could not be finalized as well as a running capture.
void TrainingSessionAudio::setRecordControlsEnabled(bool enabled)
{
    m_record->setEnabled(enabled);
    m_microphone->setEnabled(enabled);
}

void TrainingSessionAudio::refreshDevices()
{
    if (m_capturing || !m_record->isEnabled())
        return;
    QByteArray saved;
    QString savedName;
    readSettingsDevice(&saved, &savedName);
    const QSignalBlocker blocker(m_microphone);
    m_microphone->clear();
    // The default entry carries an empty id, so a saved empty id matches index 0 in the search
    // below.
    m_microphone->addItem(QCoreApplication::translate("TrainingSessionAudio", "Default microphone"), QByteArray());
    for (const AudioInputDevice& device : m_input->inputs())
        m_microphone->addItem(device.description, device.id);
    int found = -1;
    for (int i = 0; i < m_microphone->count(); ++i) {
        if (m_microphone->itemData(i).toByteArray() == saved) {
            found = i;
            break;
        }
    }
    // A saved device that is not plugged in keeps an entry with its own id. The choice survives
    // until the device returns, and resolve() gives a null device for it meanwhile instead of
    // quietly falling back to the default.
    if (found < 0 && !saved.isEmpty()) {
        m_microphone->addItem(QCoreApplication::translate("TrainingSessionAudio", "Unavailable microphone: %1").arg(savedName),
                              saved);
        m_microphone->setCurrentIndex(m_microphone->count() - 1);
    } else {
        m_microphone->setCurrentIndex(std::max(found, 0));
    }
}

AudioInputDevice TrainingSessionAudio::availableDevice(const QByteArray& id) const
{
    for (const AudioInputDevice& device : m_input->inputs()) {
        if (device.id == id)
            return device;
    }
    return {};
}

// An empty id is resolved at the time of the call, so it follows the system's default input from
// one recording to the next.
AudioInputDevice TrainingSessionAudio::resolve(const QByteArray& id) const
{
    return id.isEmpty() ? m_input->defaultInput() : availableDevice(id);
}

QByteArray TrainingSessionAudio::selectedId() const
{
    return m_microphone->currentData().toByteArray();
}

// Nothing is opened here. With recording switched off there is nothing to check, and the device is
// looked up before permission is asked, so no one is prompted when there is no microphone to use.
bool TrainingSessionAudio::prepareCapture()
{
    if (!m_record->isChecked())
        return true;
    if (resolve(selectedId()).isNull()) {
        setState(QCoreApplication::translate("TrainingSessionAudio", "No microphone is available. Audio will not be recorded."));
        return false;
    }
    if (!RequestMacMicrophoneAccessBlocking(nullptr, kPermissionWaitMs)) {
        setState(QCoreApplication::translate("TrainingSessionAudio",
                                             "Microphone access was not granted in macOS privacy settings."));
        return false;
    }
    return true;
}

// With elapsedMs set, the time is the session start plus the elapsed time, so a change of the wall
// clock during a recording does not shift it: a start of 1000000 and 2500 ms elapsed give 1002500.
// A negative elapsed time counts as zero.
qint64 TrainingSessionAudio::clockNow() const
{
    if (elapsedMs)
        return m_sessionStart + std::max<qint64>(0, elapsedMs());
    return QDateTime::currentMSecsSinceEpoch();
}

bool TrainingSessionAudio::startCapture(const QString& dir, int sessionId, qint64 sessionStartUtcMs)
{
    // A file that still cannot be finalized blocks the new capture, since m_file and the pending
    // samples belong to it until it closes.
    if (!stopCapture())
        return false;
    // The last capture's fault belongs to its own, finalized session.
    m_interrupted = false;
    // Taken after the stopCapture() above, which raises the number itself. Any later stop raises
    // it again.
    const int generation = m_startGeneration;
    m_player->stop();
    m_player->setSource(QUrl());
    // Also clears the state line, so the messages below have to be set after it.
    setMode(false);

    if (!m_record->isChecked()) {
        setState(QCoreApplication::translate("TrainingSessionAudio", "Microphone recording is off"));
        return true;
    }
    if (sessionId <= 0 || !Clinic::loggedIn())
        return false;
    if (!RequestMacMicrophoneAccessBlocking(nullptr, kPermissionWaitMs)) {
        setState(QCoreApplication::translate("TrainingSessionAudio",
                                             "Microphone access was not granted in macOS privacy settings."));
        return false;
    }
    // A stop, another start or a sign-out during the permission wait makes this start stale; going
    // on would open a file nobody expects any more.
    if (generation != m_startGeneration || !Clinic::loggedIn())
        return false;

    // Kept for onInputsChanged(), which has to know whether this very device or just the default
    // was chosen.
    m_deviceId = selectedId();
    const AudioInputDevice device = resolve(m_deviceId);
    if (device.isNull()) {
        setState(QCoreApplication::translate("TrainingSessionAudio", "No microphone is available. Audio will not be recorded."));
        return false;
    }
    // The device delivers its preferred format and the file takes the same rate and channel count
    // as Int16, so conversion changes the sample type alone and durations stay equal.
    m_captureFormat = device.preferredFormat;
    m_fileFormat = m_captureFormat;
    m_fileFormat.setSampleFormat(QAudioFormat::Int16);
    // A sample size of zero would leave drain() without a frame length to cut by.
    if (m_captureFormat.sampleRate() <= 0 || m_captureFormat.channelCount() <= 0
        || SessionMedia::bytesPerSample(m_captureFormat.sampleFormat()) == 0
        || !m_input->isFormatSupported(device, m_captureFormat)) {
        setState(QCoreApplication::translate("TrainingSessionAudio", "The selected microphone does not support PCM recording."));
        return false;
    }

    QDir().mkpath(dir);
    // Never over an earlier file: a session id can come back after its row
    // was removed, and that session's conversation must survive. Unbuffered,
    // so a full disk fails the write that met it and the samples stay pending.
    m_file.setFileName(SessionMedia::audioPath(dir, sessionId));
    if (!SessionMedia::audioLeftover(dir, sessionId).isEmpty() || !m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        setState(QCoreApplication::translate("TrainingSessionAudio",
                                             "The audio file could not be created. Check the recording folder."));
        return false;
    }

    // Cleared once the new file is open, so leftovers of an earlier capture, such as part of a
    // frame, cannot get into it.
    m_raw.clear();
    m_pending.clear();
    m_halted = m_interrupted = m_limitReached = m_stopQueued = false;
    m_pcmBytes = 0;
    m_sessionStart = sessionStartUtcMs;
    // A provisional value for the first checkpoint; drain() replaces it when the first samples
    // arrive.
    m_audioStart = clockNow();

    // Takes up the first 44 bytes with a data size of 0. Samples follow from offset 44, and
    // writeCheckpoint() later puts in the real size.
    const QByteArray header = SessionMedia::waveHeader(m_fileFormat.sampleRate(), m_fileFormat.channelCount(), 0);
    if (m_file.write(header) != header.size()) {
        m_file.close();
        return false;
    }

    // Set before the input starts, because onCaptureFailed() ignores a failure reported while this
    // is false.
    m_capturing = true;
    m_signalTimer.start();
    // bytesForDuration() counts in microseconds, so this is 100 ms of sound: 9600 bytes for 48000
    // Hz mono with 16-bit samples.
    m_device = m_input->start(device, m_captureFormat, m_captureFormat.bytesForDuration(100000));
    // The file is already open here, so the stop is needed to finalize it and not just to reset
    // flags.
    if (!m_device) {
        stopCapture();
        return false;
    }
    connect(m_device, &QIODevice::readyRead, this, [this] { drain(); });
    setRecordControlsEnabled(false);
    setState(QCoreApplication::translate("TrainingSessionAudio", "Recording audio"));
    m_checkpointTimer->start();
    // The first checkpoint does not wait for the timer: if the sidecar cannot be written, the
    // capture ends now and not a second later.
    if (!writeCheckpoint(false)) {
        stopCapture();
        return false;
    }
    return true;
}

// Puts the stop off to the event loop. drain() may be running inside the device's own readyRead
// signal or inside stopCapture(), and stopping from there would tear down the device under its
// caller or recurse. The flag folds repeated requests into one.
void TrainingSessionAudio::queueStop()
{
    if (m_stopQueued)
        return;
    m_stopQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_stopQueued = false;
        stopCapture();
    });
}

// Moves bytes from the device through m_raw and m_pending to the file. It also runs without a
// device, when stopCapture() works off what m_raw still holds.
void TrainingSessionAudio::drain()
{
    if (!m_file.isOpen())
        return;
    if (m_device)
        m_raw.append(m_device->readAll());
    if (m_limitReached) {
        m_raw.clear();
        return;
    }
    // One sample for each channel. With 4-byte samples in stereo a frame is 8 bytes, so of 1003
    // raw bytes 1000 are converted and 3 wait for the next delivery.
    const int frameBytes = SessionMedia::bytesPerSample(m_captureFormat.sampleFormat()) * m_captureFormat.channelCount();
    if (frameBytes <= 0) {
        m_halted = true;
        return;
    }
    const qsizetype whole = m_raw.size() / frameBytes * frameBytes;
    // While halted, the bytes stay in m_raw; stopCapture() lifts the halt and drains them again.
    if (whole == 0 || m_halted)
        return;
    const QByteArray converted = SessionMedia::pcm16(m_raw.left(whole), m_captureFormat);
    // Counts written, waiting and new bytes together, so the total stays below the limit. The
    // chunk that would reach it is dropped whole.
    if (m_pcmBytes + m_pending.size() + converted.size() >= SessionMedia::maxDataBytes) {
        m_halted = m_interrupted = m_limitReached = true;
        m_raw.clear();
        queueStop();
        setState(QCoreApplication::translate("TrainingSessionAudio",
                                             "Audio recording stopped because the file could not accept more data."));
        return;
    }
    // Whole frames that convert to nothing mean a conversion failure. The halt makes the next
    // writeCheckpoint() return false, and onCheckpoint() then ends the capture.
    if (converted.isEmpty()) {
        m_halted = true;
        return;
    }
    if (m_pcmBytes == 0 && m_pending.isEmpty()) {
        // The first chunk ended when it was delivered: its first sample was
        // taken one chunk's length earlier.
        const qint64 duration = m_fileFormat.durationForBytes(converted.size()) / 1000;
        // A 100 ms chunk delivered at 1000250 puts the start at 1000150. The result is never
        // earlier than the session start, so the offset cannot turn negative.
        m_audioStart = std::max(clockNow() - duration, m_sessionStart);
    }
    // The samples leave m_raw before the write is tried. If it fails they wait in m_pending, and a
    // retry does not convert them a second time.
    m_pending.append(converted);
    m_raw.remove(0, whole);
    if (!flushPcm()) {
        m_halted = m_interrupted = true;
        queueStop();
        setState(QCoreApplication::translate("TrainingSessionAudio", "Audio could not be finalized."));
        return;
    }
    const int value = SessionMedia::level(converted);
    m_level->setValue(value);
    // Any level above zero counts as a signal; the warning below appears after more than three
    // seconds without one.
    if (value > 0)
        m_signalTimer.restart();
    if (value >= 99)
        setState(QCoreApplication::translate("TrainingSessionAudio", "Recording audio - level too high"));
    else if (m_signalTimer.isValid() && m_signalTimer.elapsed() >= 3001)
        setState(QCoreApplication::translate("TrainingSessionAudio", "Recording audio - no microphone signal"));
    else
        setState(QCoreApplication::translate("TrainingSessionAudio", "Recording audio"));
    m_level->setStyleSheet(value >= 99 ? QStringLiteral("QProgressBar::chunk {background:#bd1825;}")
                                       : QStringLiteral("QProgressBar::chunk {background:#239b56;}"));
}

// m_pcmBytes counts only bytes the file has taken, so 44 + m_pcmBytes is always the next free
// offset, for example 9644 after 9600 bytes. A short write moves the count and the loop goes on
// with the rest; after a failure both still agree, and a later try continues at the same place.
bool TrainingSessionAudio::flushPcm()
{
    if (!m_file.seek(44 + m_pcmBytes))
        return false;
    while (!m_pending.isEmpty()) {
        const qint64 written = m_file.write(m_pending);
        if (written <= 0)
            return false;
        m_pcmBytes += written;
        m_pending.remove(0, written);
    }
    return true;
}

// Writes the header first, returns to the end of the data and flushes, and only then replaces the
// sidecar, so the sidecar does not name more bytes than the header. While halted it returns false
// even if both were written.
bool TrainingSessionAudio::writeCheckpoint(bool final)
{
    if (!m_file.isOpen())
        return false;
    const QByteArray header = SessionMedia::waveHeader(m_fileFormat.sampleRate(), m_fileFormat.channelCount(),
                                                       static_cast<quint32>(m_pcmBytes));
    if (!m_file.seek(0) || m_file.write(header) != header.size() || !m_file.seek(44 + m_pcmBytes) || !m_file.flush())
        return false;

    QJsonObject sidecar;
    sidecar.insert(QStringLiteral("version"), 1);
    // Records which clock clockNow() used for the times below.
    sidecar.insert(QStringLiteral("clock"), elapsedMs ? QStringLiteral("capture_delivery_monotonic_estimate_v1")
                                                      : QStringLiteral("capture_delivery_estimate_v1"));
    sidecar.insert(QStringLiteral("session_started_utc_ms"), double(m_sessionStart));
    sidecar.insert(QStringLiteral("audio_started_utc_ms"), double(m_audioStart));
    sidecar.insert(QStringLiteral("start_offset_ms"), double(std::max<qint64>(0, m_audioStart - m_sessionStart)));
    sidecar.insert(QStringLiteral("sample_rate"), m_fileFormat.sampleRate());
    sidecar.insert(QStringLiteral("channels"), m_fileFormat.channelCount());
    sidecar.insert(QStringLiteral("pcm_bytes"), double(m_pcmBytes));
    sidecar.insert(QStringLiteral("capture_interrupted"), m_interrupted);
    // Stays false in the periodic checkpoints, so a recording cut off by a crash can be told from
    // one that was closed properly.
    sidecar.insert(QStringLiteral("finalized"), final && !m_halted && m_pending.isEmpty());
    const QByteArray document = QJsonDocument(sidecar).toJson(QJsonDocument::Indented);
    if (!DurableFile::replaceWith(SessionMedia::sidecarPath(m_file.fileName()), document))
        return false;
    return !m_halted;
}

void TrainingSessionAudio::onCheckpoint()
{
    // Losing permission to record is an ordinary stop: the file is finalized without the
    // interrupted mark.
    if (canRecord && !canRecord()) {
        stopCapture();
        return;
    }
    // drain() shows this warning too, but it does not run when the device delivers nothing at all.
    if (m_capturing && m_signalTimer.isValid() && m_signalTimer.elapsed() >= 3001)
        setState(QCoreApplication::translate("TrainingSessionAudio", "Recording audio - no microphone signal"));
    if (!writeCheckpoint(false)) {
        // Set before the stop so that the final sidecar carries it. The message comes after the
        // stop, which would otherwise replace it with its own.
        m_interrupted = true;
        stopCapture();
        setState(QCoreApplication::translate("TrainingSessionAudio", "Audio could not be finalized."));
    }
}

void TrainingSessionAudio::onCaptureFailed()
{
    // A notice that arrives after the capture has ended is ignored, so it cannot alter the state
    // line of a finished recording.
    if (!m_capturing)
        return;
    m_interrupted = true;
    stopCapture();
    setState(QCoreApplication::translate("TrainingSessionAudio", "Audio could not be finalized."));
}

void TrainingSessionAudio::onInputsChanged()
{
    if (m_capturing) {
        // With the default chosen, the capture goes on while any default input exists, even if it
        // is now another device. A named device has to be present itself.
        const bool gone = m_deviceId.isEmpty() ? m_input->defaultInput().isNull() : availableDevice(m_deviceId).isNull();
        if (gone) {
            stopCapture();
            setState(QCoreApplication::translate("TrainingSessionAudio",
                                                 "No microphone is available. Audio will not be recorded."));
        }
    }
    // Runs after the stop, because the list is not rebuilt during a capture.
    refreshDevices();
}

// Can be called at any time, also with nothing running, and again after a failure. Each call
// outdates a start still waiting for permission and lifts the halt, so samples left from a failed
// try get another chance.
bool TrainingSessionAudio::stopCapture()
{
    ++m_startGeneration;
    m_checkpointTimer->stop();
    m_halted = false;
    // Also after a start whose input never ran.
    m_capturing = false;
    if (m_device || m_input->running()) {
        if (m_device) {
            // Disconnected before the last read, so that a readyRead raised while the source
            // closes cannot enter drain() again.
            m_device->disconnect(this);
            drain();
        }
        // The device's remaining bytes must be read before this, as m_device is given up right
        // after.
        m_input->stop();
        m_device = nullptr;
    }
    bool result = true;
    if (m_file.isOpen()) {
        // Converts whole frames left in m_raw, which matters on a retry, when the device is
        // already gone. An incomplete last frame is not written.
        drain();
        bool ok = !m_halted && m_file.seek(44 + m_pcmBytes);
        // Writes samples that an earlier flushPcm() could not place; drain() does not flush them
        // when no new frames arrive.
        while (ok && !m_pending.isEmpty()) {
            const qint64 written = m_file.write(m_pending);
            if (written <= 0) {
                ok = false;
                break;
            }
            m_pcmBytes += written;
            m_pending.remove(0, written);
        }
        // The final header and sidecar need the file open, so it is closed only after they
        // succeed.
        if (ok)
            ok = writeCheckpoint(true) && m_file.isOpen();
        m_halted = !ok;
        if (ok) {
            m_file.close();
            setState(QCoreApplication::translate("TrainingSessionAudio", "Audio saved"));
        } else {
            m_halted = true;
            setState(QCoreApplication::translate("TrainingSessionAudio", "Audio could not be finalized."));
            result = false;
        }
    }
    m_level->setValue(0);
    // After a failure the controls stay locked, which also holds the device list until a later
    // stop succeeds.
    setRecordControlsEnabled(result);
    return result;
}

// The answer is asked for anew each time and not stored, so a change of user takes effect at the
// next review step.
bool TrainingSessionAudio::reviewAllowed() const
{
    return m_sessionState.mayUseReviewed(m_reviewSessionId);
}

QString TrainingSessionAudio::conversationPath() const
{
    const QUrl source = m_player->source();
    return source.isLocalFile() ? source.toLocalFile() : QString();
}

// Leaving review drops the loaded conversation, so returning to it takes another loadReview().
void TrainingSessionAudio::setMode(bool reviewing)
{
    m_record->setVisible(!reviewing);
    m_microphone->setVisible(!reviewing);
    m_level->setVisible(!reviewing);
    // During a capture the controls stay locked; otherwise they open only when no unfinalized file
    // is left.
    if (!m_capturing)
        setRecordControlsEnabled(!m_file.isOpen());
    const bool hasSource = !m_player->source().isEmpty();
    if (reviewing) {
        m_play->setVisible(hasSource);
    } else {
        clearReviewPlayback();
        m_play->hide();
    }
    m_position->setVisible(reviewing && hasSource);
}

void TrainingSessionAudio::clearReviewPlayback()
{
    m_manualPlayback = false;
    m_player->stop();
    m_player->setSource(QUrl());
    m_play->hide();
    m_position->hide();
    m_state->clear();
    // Shrinking the range pulls the slider back to 0, and without the blocker that change would
    // reach onPositionMoved() as a user's move.
    const QSignalBlocker blocker(m_position);
    m_position->setRange(0, 0);
}

// Pauses the player and lets the next sync() follow the review cursor again.
void TrainingSessionAudio::releaseManualPlayback()
{
    m_manualPlayback = false;
    m_player->pause();
}

// Finalizes a running capture before anything is loaded. The play controls stay hidden until
// access is granted and an offset is found, so an early return leaves an empty review.
void TrainingSessionAudio::loadReview(const QString& dir, int sessionId)
{
    stopCapture();
    clearReviewPlayback();
    setMode(true);
    m_reviewOffset = 0;
    // Set before the check below, which asks about this id.
    m_reviewSessionId = sessionId;
    if (!reviewAllowed())
        return;
    const qint64 offset = SessionMedia::readStartOffset(dir, sessionId);
    // A negative offset means there is no conversation to line up, so no source is set.
    if (offset < 0)
        return;
    m_reviewOffset = offset;
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(SessionMedia::audioPath(dir, sessionId)).absoluteFilePath()));
    setState(QCoreApplication::translate("TrainingSessionAudio", "Audio saved"));
    m_play->show();
    m_position->show();
}

// Steers the player from the review cursor. Lost access unloads the conversation at once, while
// manual playback or an empty source leaves the player alone.
void TrainingSessionAudio::sync(qint64 ms, bool playing, double rate, int direction)
{
    if (!m_sessionState.reviewing())
        return;
    if (!reviewAllowed()) {
        clearReviewPlayback();
        return;
    }
    if (m_manualPlayback || m_player->source().isEmpty())
        return;
    m_player->setPlaybackRate(rate);
    const SessionMedia::ReviewStep step =
        SessionMedia::reviewStep(ms, playing, direction, m_reviewOffset, m_player->position(), m_player->duration());
    if (step.pause) {
        m_player->pause();
        return;
    }
    if (step.seek)
        m_player->setPosition(step.position);
    if (step.play)
        m_player->play();
    else
        m_player->pause();
}

void TrainingSessionAudio::onPlayClicked()
{
    if (!m_sessionState.reviewing() || m_player->source().isEmpty() || !reviewAllowed()) {
        clearReviewPlayback();
        return;
    }
    // Set for a pause as well; otherwise the next sync() could start the player again right after
    // the user paused it.
    m_manualPlayback = true;
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_player->pause();
        return;
    }
    // At the end of the conversation a click starts it over.
    if (m_player->duration() > 0 && m_player->position() >= m_player->duration())
        m_player->setPosition(0);
    // sync() may have left another rate from the review's speed.
    m_player->setPlaybackRate(1.0);
    m_player->play();
}

// Reached by the user's own moves, since the player's updates are blocked. Seeking takes the
// conversation away from the cursor but does not start a paused player.
void TrainingSessionAudio::onPositionMoved(int value)
{
    if (!m_sessionState.reviewing() || m_player->source().isEmpty() || !reviewAllowed()) {
        clearReviewPlayback();
        return;
    }
    m_manualPlayback = true;
    m_player->setPlaybackRate(1.0);
    m_player->setPosition(value);
}

// Turns a position in the audio into session time: 5000 ms into a file that began 150 ms after the
// session gives 5150.
qint64 TrainingSessionAudio::conversationTime() const
{
    return m_player->position() + m_reviewOffset;
}

bool TrainingSessionAudio::conversationPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

// Drops the meter to zero every 150 ms, so it falls back when no new chunk raises it. The access
// check here also covers manual playback, when the cursor may stand still and sync() is not
// called.
void TrainingSessionAudio::onLevelTick()
{
    m_level->setValue(0);
    if (m_sessionState.reviewing() && !m_player->source().isEmpty() && !reviewAllowed())
        clearReviewPlayback();
}
