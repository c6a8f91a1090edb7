#pragma once

#include <QString>
#include <QWidget>

class QAudioOutput;
class QCheckBox;
class QComboBox;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QStackedWidget;
class QVideoWidget;
class RelaxationScene;
class TrainingFeedbackImage;

// The feedback panel of the patient display. Its one input is the HR target
// progress (updateFeedback): a scene, a picture's opacity or the linked
// media volume follow it, and all fall back to grey, hidden or silent
// without a current usable HR. A workshop's step media replace the user's
// choice for the time of the workshop and never reach the settings.
class TrainingExperience : public QWidget
{
    Q_OBJECT
public:
    explicit TrainingExperience(const QString& settingsPath, QWidget* parent = nullptr);
    ~TrainingExperience() override;

    void updateFeedback(double progress, bool valid);
    bool startWorkshopMedia(const QString& path);
    void endWorkshopMedia();

    bool loadImage(const QString& path);
    bool loadMedia(const QString& path);
    bool loadAudio(const QString& path);
    void toggleMedia();

    bool workshopActive() const { return m_workshopActive; }
    bool workshopHeld() const { return m_workshopHeld; }
    void setWorkshopHeld(bool held) { m_workshopHeld = held; }
    bool feedbackValid() const { return m_feedbackValid; }
    double progress() const { return m_progress; }
    // Null until the first media file is prepared.
    QMediaPlayer* player() const { return m_player; }
    QAudioOutput* audioOutput() const { return m_audio; }
    RelaxationScene* scene() const { return m_scene; }
    TrainingFeedbackImage* image() const { return m_image; }

private:
    void updateScene();
    void updateSceneStatus();
    void save();
    void prepareMedia(const QString& path);
    void ensurePlayer();
    void applyVolume();
    void modeChanged(int index);
    void chooseImage();
    void chooseVideo();
    void chooseAudio();
    QString imageError(const QString& reason) const;

    QString m_settingsPath;
    bool m_workshopActive = false;
    bool m_workshopHeld = false;
    int m_savedModeIndex = 0;
    QString m_savedVideoPath;
    QString m_savedSceneTheme;
    QString m_imagePath;
    QString m_videoPath;
    QString m_audioPath;
    QString m_loadedMediaPath;
    bool m_feedbackValid = false;
    double m_progress = 0;

    QComboBox* m_mode;
    QStackedWidget* m_pages;
    RelaxationScene* m_scene;
    QComboBox* m_theme;
    QLabel* m_sceneDescription;
    QLabel* m_sceneStatus;
    QWidget* m_videoArea;
    QPushButton* m_chooseVideo;
    QPushButton* m_videoPlay;
    QCheckBox* m_videoLinked;
    QLabel* m_videoFile;
    TrainingFeedbackImage* m_image;
    QPushButton* m_chooseImage;
    QLabel* m_imageFile;
    QPushButton* m_chooseAudio;
    QPushButton* m_audioPlay;
    QCheckBox* m_audioLinked;
    QLabel* m_audioFile;

    QAudioOutput* m_audio = nullptr;
    QMediaPlayer* m_player = nullptr;
    QVideoWidget* m_video = nullptr;
};
