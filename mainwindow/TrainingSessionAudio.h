#pragma once

#include "platform/AudioInput.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QAudioOutput;
class QIODevice;
class QMediaPlayer;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class SessionState;

// The session audio in the main window's bottom tool bar: while a session
// records it captures the microphone into "session_<id>_audio.wav" in the
// export folder with its sidecar (see media/SessionAudioFile.h), keeping the
// header and the sidecar at most a second behind the data so a crash leaves a
// readable file; in review it plays that conversation in step with the review
// cursor, or on its own when the user takes it over. The window's state says
// whether a review is open; every review step asks it again whether the
// signed-in user may use the session.
// GUI thread only; the audio input's notices arrive through the event loop.
class TrainingSessionAudio : public QWidget
{
public:
    TrainingSessionAudio(const QString& settingsPath, const SessionState& state, QWidget* parent);
    ~TrainingSessionAudio() override;

    // Whether capture may go on; asked at every checkpoint. Empty means yes.
    std::function<bool()> canRecord;
    // Milliseconds on the recording's monotonic clock; when empty, audio
    // times are taken from the wall clock.
    std::function<qint64()> elapsedMs;

    // Pre-flight before a recording; false (with the reason shown) means the
    // recording must not start.
    bool prepareCapture();
    // True when capture runs or recording is switched off.
    bool startCapture(const QString& dir, int sessionId, qint64 sessionStartUtcMs);
    // Ends capture and finalizes the file; true when no file was open or it
    // was finalized. A false result leaves the file open for the next try.
    bool stopCapture();
    void refreshDevices();
    // The input whose id matches byte for byte, else a null entry.
    AudioInputDevice availableDevice(const QByteArray& id) const;
    bool writeCheckpoint(bool final);
    void drain();
    bool flushPcm();

    // Shows the review's controls or the recording's.
    void setMode(bool reviewing);
    void loadReview(const QString& dir, int sessionId);
    void sync(qint64 ms, bool playing, double rate, int direction);
    void clearReviewPlayback();

    bool capturing() const { return m_capturing; }
    bool fileOpen() const { return m_file.isOpen(); }
    bool halted() const { return m_halted; }
    bool interrupted() const { return m_interrupted; }
    QString stateText() const;
    qint64 reviewAudioOffset() const { return m_reviewOffset; }
    // The loaded conversation's local file, empty when none is loaded.
    QString conversationPath() const;
    bool manualPlayback() const { return m_manualPlayback; }
    // The main window's part at a direction change or the end of review.
    void releaseManualPlayback();
    // Player position + review audio offset, for the video's time source.
    qint64 conversationTime() const;
    bool conversationPlaying() const;
    QMediaPlayer* player() const { return m_player; }

private:
    void readSettingsDevice(QByteArray* id, QString* name) const;
    void writeSetting(const QString& key, const QVariant& value) const;
    AudioInputDevice resolve(const QByteArray& id) const;
    QByteArray selectedId() const;
    void setState(const QString& text);
    void queueStop();
    qint64 clockNow() const;
    bool reviewAllowed() const;
    void onCheckpoint();
    void onInputsChanged();
    void onCaptureFailed();
    void onLevelTick();
    void onPlayClicked();
    void onPositionMoved(int value);
    void setRecordControlsEnabled(bool enabled);

    QString m_settingsPath;
    const SessionState& m_sessionState;
    QCheckBox* m_record = nullptr;
    QComboBox* m_microphone = nullptr;
    QProgressBar* m_level = nullptr;
    QLabel* m_state = nullptr;
    AudioInput* m_input = nullptr;
    QIODevice* m_device = nullptr;
    QAudioFormat m_fileFormat;
    QAudioFormat m_captureFormat;
    QFile m_file;
    QByteArray m_deviceId;
    QByteArray m_raw;
    QByteArray m_pending;
    QTimer* m_checkpointTimer = nullptr;
    QTimer* m_levelTimer = nullptr;
    QElapsedTimer m_signalTimer;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QPushButton* m_play = nullptr;
    QSlider* m_position = nullptr;
    QCheckBox* m_playAudio = nullptr;
    QSlider* m_volume = nullptr;
    bool m_manualPlayback = false;
    qint64 m_pcmBytes = 0;
    qint64 m_sessionStart = 0;
    qint64 m_audioStart = 0;
    qint64 m_reviewOffset = 0;
    int m_reviewSessionId = 0;
    int m_startGeneration = 0;
    bool m_capturing = false;
    bool m_halted = false;
    bool m_interrupted = false;
    // The data limit was met: what the input still holds is dropped, so the
    // stop that follows can finalize what was written.
    bool m_limitReached = false;
    bool m_stopQueued = false;
};
