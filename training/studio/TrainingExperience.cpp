/*
 * Shows the patient's feedback in one of five modes and maps one progress value, 0 to 100, to the
 * scene's level, the picture's opacity and, if linked, the media volume. The mode combo drives a
 * stack of pages, and user choices are written to the settings file by save. Video and audio share
 * one player, created when media is first needed. A workshop can borrow the pages for its own
 * media: startWorkshopMedia remembers the user's state, save writes nothing meanwhile, and
 * endWorkshopMedia puts the state back.
 */
#include "training/studio/TrainingExperience.h"

#include "training/studio/RelaxationScene.h"
#include "training/studio/TrainingFeedbackImage.h"

#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <cmath>

namespace {

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// For text such as file names: plain format keeps a name that contains markup characters from
// being rendered as rich text.
QLabel* plainLabel(QWidget* parent, bool wrap)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

// False for an empty path, a missing file and a folder.
bool regularFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// findData gives -1 for an unknown value, which becomes 0, the first item. A settings file with an
// unknown mode therefore starts in the basic mode.
int indexOrFirst(const QComboBox* combo, const QString& data)
{
    return std::max(0, combo->findData(data));
}

}

TrainingExperience::TrainingExperience(const QString& settingsPath, QWidget* parent)
    : QWidget(parent)
    , m_settingsPath(settingsPath)
{
    auto* layout = new QVBoxLayout(this);
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("patientExperienceMode"));
    // The items must stay in the order in which the pages are added below, because the combo's
    // index is used directly as the page index. loadMedia, loadImage and loadAudio also rely on 2,
    // 3 and 4 for video, image and audio.
    m_mode->addItem(tr("Breathing and target"), QStringLiteral("basic"));
    m_mode->addItem(tr("Relaxation scene"), QStringLiteral("scene"));
    m_mode->addItem(tr("Local video feedback"), QStringLiteral("video"));
    m_mode->addItem(tr("Image feedback"), QStringLiteral("image"));
    m_mode->addItem(tr("Local audio feedback"), QStringLiteral("audio"));
    layout->addWidget(m_mode);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);

    // An empty page for the basic mode keeps the indexes in step; the stack is hidden in that
    // mode.
    m_pages->addWidget(new QWidget(m_pages));

    auto* scenePage = new QWidget(m_pages);
    auto* sceneLayout = new QVBoxLayout(scenePage);
    m_scene = new RelaxationScene(scenePage);
    m_theme = new QComboBox(scenePage);
    m_theme->setObjectName(QStringLiteral("feedbackSceneTheme"));
    m_theme->setAccessibleName(tr("Feedback scene"));
    m_theme->addItem(tr("Soft light"), QStringLiteral("glow"));
    m_theme->addItem(tr("Balloon flight"), QStringLiteral("balloon"));
    m_theme->addItem(tr("Quiet garden"), QStringLiteral("garden"));
    m_sceneDescription = wrapped(QString(), scenePage);
    m_sceneStatus = wrapped(QString(), scenePage);
    m_sceneStatus->setObjectName(QStringLiteral("feedbackSceneStatus"));
    sceneLayout->addWidget(m_scene, 1);
    sceneLayout->addWidget(m_theme);
    sceneLayout->addWidget(m_sceneDescription);
    sceneLayout->addWidget(m_sceneStatus);
    m_pages->addWidget(scenePage);

    auto* videoPage = new QWidget(m_pages);
    auto* videoLayout = new QVBoxLayout(videoPage);
    // Stays empty until ensurePlayer puts the video widget into it.
    m_videoArea = new QWidget(videoPage);
    m_videoArea->setMinimumHeight(160);
    m_chooseVideo = new QPushButton(tr("Choose local video"), videoPage);
    m_videoPlay = new QPushButton(tr("Play / pause media"), videoPage);
    m_videoPlay->setObjectName(QStringLiteral("feedbackVideoPlay"));
    auto* videoButtons = new QHBoxLayout;
    videoButtons->addWidget(m_chooseVideo);
    videoButtons->addWidget(m_videoPlay);
    m_videoLinked = new QCheckBox(tr("Link media volume to target"), videoPage);
    m_videoFile = plainLabel(videoPage, true);
    videoLayout->addWidget(m_videoArea, 1);
    videoLayout->addLayout(videoButtons);
    videoLayout->addWidget(m_videoLinked);
    videoLayout->addWidget(m_videoFile);
    m_pages->addWidget(videoPage);

    auto* imagePage = new QWidget(m_pages);
    auto* imageLayout = new QVBoxLayout(imagePage);
    m_image = new TrainingFeedbackImage(imagePage);
    m_chooseImage = new QPushButton(tr("Choose feedback image"), imagePage);
    m_imageFile = plainLabel(imagePage, false);
    imageLayout->addWidget(m_image, 1);
    imageLayout->addWidget(m_chooseImage);
    imageLayout->addWidget(wrapped(tr("The image becomes clearer as eligible HR approaches the target. Without current eligible HR, the image is hidden."), imagePage));
    imageLayout->addWidget(m_imageFile);
    m_pages->addWidget(imagePage);

    auto* audioPage = new QWidget(m_pages);
    auto* audioLayout = new QVBoxLayout(audioPage);
    m_chooseAudio = new QPushButton(tr("Choose local audio"), audioPage);
    m_audioPlay = new QPushButton(tr("Play / pause media"), audioPage);
    m_audioPlay->setObjectName(QStringLiteral("feedbackAudioPlay"));
    m_audioLinked = new QCheckBox(tr("Link audio volume to target"), audioPage);
    m_audioLinked->setObjectName(QStringLiteral("feedbackAudioLinked"));
    m_audioFile = plainLabel(audioPage, true);
    audioLayout->addWidget(m_chooseAudio);
    audioLayout->addWidget(m_audioPlay);
    audioLayout->addWidget(m_audioLinked);
    audioLayout->addWidget(m_audioFile);
    audioLayout->addWidget(wrapped(tr("Linked audio is muted without current eligible HR. This player does not monitor the recording microphone."), audioPage));
    audioLayout->addStretch(1);
    m_pages->addWidget(audioPage);

    connect(m_chooseImage, &QPushButton::clicked, this, &TrainingExperience::chooseImage);
    connect(m_chooseAudio, &QPushButton::clicked, this, &TrainingExperience::chooseAudio);
    connect(m_audioPlay, &QPushButton::clicked, this, &TrainingExperience::toggleMedia);

    // Reading the settings saves nothing: the saving connections come after.
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    const int mode = indexOrFirst(m_mode, settings.value(QStringLiteral("TrainingExperience/mode"), QStringLiteral("basic")).toString());
    m_mode->setCurrentIndex(mode);
    m_pages->setCurrentIndex(mode);
    m_pages->setVisible(mode != 0);
    // The path is kept even if loading fails, so a picture that is missing for now is not dropped
    // from the settings by the next save.
    m_imagePath = settings.value(QStringLiteral("TrainingExperience/image")).toString();
    if (!m_imagePath.isEmpty()) {
        QString reason;
        if (m_image->load(m_imagePath, &reason))
            m_imageFile->setText(QFileInfo(m_imagePath).fileName());
        else
            m_imageFile->setText(imageError(reason));
    }
    // Only the paths are restored here. No player is created, and toggleMedia checks that the file
    // exists when the user presses play.
    m_videoPath = settings.value(QStringLiteral("TrainingExperience/video")).toString();
    m_videoLinked->setChecked(settings.value(QStringLiteral("TrainingExperience/linkedVolume"), false).toBool());
    m_audioPath = settings.value(QStringLiteral("TrainingExperience/audio")).toString();
    m_audioFile->setText(QFileInfo(m_audioPath).fileName());
    // The two boxes show one setting, stored from the video page's box.
    m_audioLinked->setChecked(m_videoLinked->isChecked());
    m_theme->setCurrentIndex(indexOrFirst(m_theme, settings.value(QStringLiteral("TrainingExperience/sceneTheme"), QStringLiteral("glow")).toString()));
    updateScene();

    connect(m_theme, &QComboBox::currentIndexChanged, this, [this] {
        updateScene();
        save();
    });
    // The boxes mirror each other. This does not loop, since setChecked with the state a box
    // already has emits no toggled.
    connect(m_videoLinked, &QCheckBox::toggled, m_audioLinked, &QCheckBox::setChecked);
    connect(m_audioLinked, &QCheckBox::toggled, m_videoLinked, &QCheckBox::setChecked);
    connect(m_mode, &QComboBox::currentIndexChanged, this, &TrainingExperience::modeChanged);
    // Listening to the video box is enough: a click on the audio box reaches it through the
    // mirroring above.
    connect(m_videoLinked, &QCheckBox::toggled, this, [this] {
        if (m_audio)
            applyVolume();
        save();
    });
    connect(m_chooseVideo, &QPushButton::clicked, this, &TrainingExperience::chooseVideo);
    connect(m_videoPlay, &QPushButton::clicked, this, &TrainingExperience::toggleMedia);
    m_videoFile->setText(QFileInfo(m_videoPath).fileName());
}

TrainingExperience::~TrainingExperience()
{
    // Playback ends while this object's members still exist; the child objects are deleted later,
    // by the base class.
    if (m_player)
        m_player->stop();
}

QString TrainingExperience::imageError(const QString& reason) const
{
    const QString text = tr("The image could not be opened.");
    return reason.isEmpty() ? text : text + QLatin1Char(' ') + reason;
}

void TrainingExperience::updateFeedback(double progress, bool valid)
{
    // NaN and infinity count as no feedback, even when valid is true. Finite values are clamped,
    // so 130 becomes 100 and -5 becomes 0.
    if (valid && std::isfinite(progress)) {
        m_feedbackValid = true;
        m_progress = std::min(100.0, std::max(0.0, progress));
    } else {
        m_feedbackValid = false;
        // Zero, not the last value, so that linked sound falls silent in applyVolume.
        m_progress = 0;
    }
    // Progress 40 gives opacity and level 0.4; without valid feedback the picture is fully
    // transparent.
    m_image->setOpacity(m_feedbackValid ? m_progress / 100 : 0);
    m_image->update();
    m_scene->setValid(m_feedbackValid);
    m_scene->setLevel(m_feedbackValid ? m_progress / 100 : 0);
    m_scene->update();
    updateSceneStatus();
    // There is no audio output before the first media is prepared; ensurePlayer then applies the
    // volume itself.
    if (m_audio)
        applyVolume();
}

void TrainingExperience::applyVolume()
{
    // m_audio must exist here. Linked, progress 40 gives volume 0.4 and missing feedback gives 0;
    // unlinked media plays at full volume whatever the feedback.
    m_audio->setVolume(m_videoLinked->isChecked() ? float(m_progress / 100) : 1.0f);
}

void TrainingExperience::updateScene()
{
    const QString theme = m_theme->currentData().toString();
    // The result can be ignored, as the combo holds just the three names that setTheme accepts.
    m_scene->setTheme(theme);
    m_scene->setAccessibleName(m_theme->currentText());
    if (theme == QLatin1String("balloon"))
        m_sceneDescription->setText(tr("Approach the configured HR target to lift the balloon."));
    else if (theme == QLatin1String("garden"))
        m_sceneDescription->setText(tr("Approach the configured HR target to open the flowers."));
    else
        m_sceneDescription->setText(tr("The light grows as HR approaches the configured target."));
    updateSceneStatus();
}

void TrainingExperience::updateSceneStatus()
{
    const QString text = m_feedbackValid ? tr("Feedback follows current eligible HR.") : tr("Feedback unavailable: no current eligible HR.");
    m_sceneStatus->setText(text);
    // The same text is given to screen readers, as the painted scene has no text of its own.
    m_scene->setAccessibleDescription(text);
}

void TrainingExperience::modeChanged(int index)
{
    m_pages->setCurrentIndex(index);
    m_pages->setVisible(index != 0);
    // Paused rather than stopped, so the position is kept for a return to the page. Code that
    // switches the mode and wants playback must therefore call play afterwards.
    if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    save();
}

void TrainingExperience::save()
{
    // Workshop media stand in for the user's choice only for a while.
    if (m_workshopActive)
        return;
    // Writes the whole set of choices each time, so members and widgets must hold their new values
    // before save is called.
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("TrainingExperience/mode"), m_mode->currentData().toString());
    settings.setValue(QStringLiteral("TrainingExperience/sceneTheme"), m_theme->currentData().toString());
    settings.setValue(QStringLiteral("TrainingExperience/video"), m_videoPath);
    settings.setValue(QStringLiteral("TrainingExperience/audio"), m_audioPath);
    settings.setValue(QStringLiteral("TrainingExperience/image"), m_imagePath);
    settings.setValue(QStringLiteral("TrainingExperience/linkedVolume"), m_videoLinked->isChecked());
}

void TrainingExperience::chooseImage()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose feedback image"), QString(), tr("Images (*.png *.jpg *.jpeg *.bmp)"));
    if (!path.isEmpty())
        loadImage(path);
}

void TrainingExperience::chooseVideo()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose local video"), QString(), tr("Video (*.mp4 *.mkv *.avi *.wmv *.mov);;All files (*)"));
    if (!path.isEmpty())
        loadMedia(path);
}

void TrainingExperience::chooseAudio()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose local audio"), QString(), tr("Audio (*.wav *.mp3 *.flac *.ogg *.aac *.m4a)"));
    if (!path.isEmpty())
        loadAudio(path);
}

bool TrainingExperience::loadImage(const QString& path)
{
    QString reason;
    // On failure the remembered path, the mode and the settings stay as they were; only the label
    // reports the reason.
    if (!m_image->load(path, &reason)) {
        m_imageFile->setText(imageError(reason));
        return false;
    }
    m_imagePath = path;
    m_imageFile->setText(QFileInfo(path).fileName());
    m_mode->setCurrentIndex(3);
    // Needed although modeChanged saves too: if the image mode was already selected,
    // setCurrentIndex emits nothing and the new path would not be stored.
    save();
    return true;
}

bool TrainingExperience::loadMedia(const QString& path)
{
    // Refused before anything changes, so the previous video and its path remain.
    if (!regularFile(path))
        return false;
    // Set before the mode changes, because modeChanged may save at once. The file is loaded but
    // not started; that is left to toggleMedia or startWorkshopMedia.
    m_videoPath = path;
    prepareMedia(path);
    m_mode->setCurrentIndex(2);
    save();
    m_videoFile->setText(QFileInfo(path).fileName());
    return true;
}

bool TrainingExperience::loadAudio(const QString& path)
{
    if (!regularFile(path))
        return false;
    m_audioPath = path;
    // Replaces whatever the shared player held, including a video. The video's path is kept, so
    // toggleMedia can load it again later.
    prepareMedia(path);
    m_mode->setCurrentIndex(4);
    save();
    m_audioFile->setText(QFileInfo(path).fileName());
    return true;
}

void TrainingExperience::ensurePlayer()
{
    // The audio output, the video widget and the player are made together and once only, so where
    // m_player exists, m_audio does too.
    if (m_player)
        return;
    m_audio = new QAudioOutput(this);
    auto* videoLayout = new QVBoxLayout(m_videoArea);
    videoLayout->setContentsMargins(0, 0, 0, 0);
    m_video = new QVideoWidget(m_videoArea);
    videoLayout->addWidget(m_video);
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoOutput(m_video);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        // While a workshop is held, playback that starts by any route is paused again at once.
        if (state == QMediaPlayer::PlayingState && m_workshopActive && m_workshopHeld)
            m_player->pause();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error == QMediaPlayer::NoError)
            return;
        const QString text = tr("The media could not be played. Choose another local file.");
        // One player serves both pages, so the message goes to both labels.
        m_videoFile->setText(text);
        m_audioFile->setText(text);
    });
    // A new output would otherwise start at its default volume, even with linking on and no
    // feedback.
    applyVolume();
}

void TrainingExperience::prepareMedia(const QString& path)
{
    ensurePlayer();
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    // Lets toggleMedia see whether the player already holds the wanted file. Code that empties the
    // source must clear this too, or play would start with nothing loaded.
    m_loadedMediaPath = path;
}

void TrainingExperience::toggleMedia()
{
    // Both play buttons end up here; the current mode decides which path is meant.
    const bool audio = m_mode->currentData().toString() == QLatin1String("audio");
    const QString path = audio ? m_audioPath : m_videoPath;
    if (!regularFile(path)) {
        (audio ? m_audioFile : m_videoFile)->setText(tr("Choose an available local media file."));
        return;
    }
    // Loading is skipped for the file already in the player, so a paused file goes on from its
    // position. If a video is loaded and play is pressed on the audio page, the paths differ and
    // the audio file replaces it.
    if (path != m_loadedMediaPath)
        prepareMedia(path);
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_player->pause();
    } else {
        applyVolume();
        m_player->play();
    }
}

bool TrainingExperience::startWorkshopMedia(const QString& path)
{
    // Saved on the first step only. A second step would otherwise store the first step's mode and
    // video as the user's own.
    if (!m_workshopActive) {
        m_savedModeIndex = m_mode->currentIndex();
        m_savedVideoPath = m_videoPath;
        m_savedSceneTheme = m_theme->currentData().toString();
        m_workshopActive = true;
    }
    // Released before playback starts, as the player's state handler would pause it again.
    m_workshopHeld = false;
    if (m_player)
        m_player->stop();
    // Feedback from before this step must not reveal the new picture or set its volume; the next
    // valid updateFeedback does that.
    updateFeedback(0, false);
    // A picture in the video player shows a black screen: a step's picture
    // goes to the picture page, without becoming the user's own picture.
    if (!path.isEmpty() && regularFile(path) && QImageReader(path).canRead()) {
        if (m_player)
            m_player->setSource(QUrl());
        m_loadedMediaPath.clear();
        // If the picture cannot be loaded after all, the path is tried as video below.
        if (m_image->load(path)) {
            m_mode->setCurrentIndex(3);
            return true;
        }
    }
    // This overwrites m_videoPath for the time being; endWorkshopMedia restores it from
    // m_savedVideoPath.
    if (!path.isEmpty() && loadMedia(path)) {
        // Has to follow loadMedia, which stops the player and may change the mode.
        m_player->play();
        applyVolume();
        return true;
    }
    if (m_player)
        m_player->setSource(QUrl());
    m_loadedMediaPath.clear();
    m_mode->setCurrentIndex(0);
    // Reached with no path or an unusable one, and the basic mode is shown. An empty path is a
    // step without media and counts as success. The workshop stays active in both cases, so
    // endWorkshopMedia is still needed.
    return path.isEmpty();
}

void TrainingExperience::endWorkshopMedia()
{
    // Without a started workshop there is no saved state, and restoring it would overwrite the
    // user's choices.
    if (!m_workshopActive)
        return;
    if (m_player)
        m_player->stop();
    updateFeedback(0, false);
    if (m_player)
        m_player->setSource(QUrl());
    // With the source emptied and this cleared, the next play loads the user's own file.
    m_loadedMediaPath.clear();
    m_videoPath = m_savedVideoPath;
    // The step's picture may still be loaded. The user's picture replaces it, or the view is
    // cleared if there is none or it no longer loads.
    if (m_imagePath.isEmpty() || !m_image->load(m_imagePath))
        m_image->clear();
    {
        // Blocked so that the theme handler does not run in the middle of restoring; updateScene
        // is called once below instead.
        const bool wasBlocked = m_theme->blockSignals(true);
        m_theme->setCurrentIndex(indexOrFirst(m_theme, m_savedSceneTheme));
        m_theme->blockSignals(wasBlocked);
    }
    updateScene();
    // Signals stay on here because modeChanged has to switch the page.
    m_mode->setCurrentIndex(m_savedModeIndex);
    m_videoFile->setText(QFileInfo(m_videoPath).fileName());
    // Cleared last: the mode change above calls save, which must still write nothing.
    m_workshopActive = false;
}
