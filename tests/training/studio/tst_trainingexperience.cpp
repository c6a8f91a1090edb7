/*
 * Drives a TrainingExperience panel, its relaxation scene and its feedback picture, and checks
 * pixels, label texts, the ini file and the player's state. Tests that need a panel build it on an
 * ini file in their own temporary directory, so saved settings do not pass from one test to the
 * next. What the tests do share is one directory holding generated clips and the sound server's
 * runtime files, and a flag telling whether that server started. initTestCase has to set the
 * environment before a panel touches audio. Tests that need ffmpeg or playback skip when it is not
 * available.
 */
#include "training/studio/RelaxationScene.h"
#include "training/studio/TrainingExperience.h"
#include "training/studio/TrainingFeedbackImage.h"

#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMediaPlayer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cmath>
#include <limits>

namespace {

// Raw text, so that comparing two snapshots also catches a change to a key the test does not name.
// A file that cannot be opened reads as empty.
QString settingsText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Searches all descendants by the start of their text, so no object name is needed and the label
// may say more after it. Visibility is not checked: a label on a hidden page counts too.
QLabel* labelShowing(const QWidget& panel, const QString& start)
{
    const QList<QLabel*> labels = panel.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text().startsWith(start))
            return label;
    }
    return nullptr;
}

// PNG's chunk checksum, so a test can rewrite a header.
quint32 crc32(const QByteArray& bytes)
{
    // PNG's checksum starts from all ones and is inverted at the end.
    quint32 crc = 0xffffffffu;
    for (char byte : bytes) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise set the
        // upper 24 bits as well.
        crc ^= quint8(byte);
        // Works from the lowest bit up. 0u - (crc & 1u) is all ones when the low bit is set and 0
        // otherwise, so the polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool isGrey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// The colour at a point of the scene painted 640 x 400.
QRgb scenePixel(const QString& theme, double progress, bool valid, QPoint at)
{
    // grab() paints the widget without showing it. The point is looked up in the grabbed image, so
    // it matches scene coordinates at a device pixel ratio of 1. Progress is not limited here: 150
    // reaches the scene as 1.5.
    RelaxationScene scene;
    scene.setTheme(theme);
    scene.setValid(valid);
    scene.setLevel(progress / 100);
    scene.resize(640, 400);
    return scene.grab().toImage().pixel(at);
}

// Compares channel by channel, so one channel outside the tolerance is enough to fail. Alpha is
// ignored.
bool near(QRgb pixel, QColor expected, int tolerance = 3)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance && std::abs(qGreen(pixel) - expected.green()) <= tolerance
        && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

}

// Qt Test runs the slots in declaration order, with initTestCase first and cleanupTestCase last. A
// slot ending in _data supplies the rows for the slot it is named after, which then runs once for
// each row.
class TrainingExperienceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void updateFeedback_data();
    void updateFeedback();
    void scenePixels();
    void picturePixels();
    void settingsReadAndSaved();
    void missingStoredPicture();
    void badPictures_data();
    void badPictures();
    void modeSwitch();
    void clipPlaysWithLinkedVolume();
    void unplayableMedia();
    void workshopMediaNeverSaved();
    void workshopPictureStep();
    void heldWorkshopStaysPaused();

private:
    // Takes the ffmpeg arguments that come before the output path. Returns an empty string when no
    // clip can be made, which callers turn into a skip.
    QString clip(const QString& name, const QStringList& input);

    // Lives as long as the test object, so clips made by one test are still there for the next.
    QTemporaryDir m_dir;
    QString m_runtime;
    // True only when the server's start command returned 0. It decides both whether playback is
    // tested and whether there is a server to stop.
    bool m_pulse = false;
};

void TrainingExperienceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A private sound server with a null sink, so playback needs no device.
    m_runtime = m_dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(m_runtime));
    // A runtime directory must belong to its user alone, hence no rights for group or others.
    QFile::setPermissions(m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Both variables must be set before the server starts, since the child process inherits them,
    // and before this process opens audio, so that both sides look for the socket in the same
    // place.
    qputenv("XDG_RUNTIME_DIR", m_runtime.toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (m_runtime + QStringLiteral("/pulse")).toLocal8Bit());
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (!pulseaudio.isEmpty()) {
        // -D sends the server to the background, so execute() returns and its code tells whether
        // startup worked. -n skips the default script, leaving just the two modules named here,
        // and an idle time of -1 keeps the server running while no client is connected.
        const int rc = QProcess::execute(pulseaudio, {"-D", "-n", "--exit-idle-time=-1", "--load=module-native-protocol-unix",
                                                      "--load=module-null-sink sink_name=t_sink"});
        m_pulse = rc == 0;
    }
}

void TrainingExperienceTest::cleanupTestCase()
{
    if (m_pulse)
        QProcess::execute(QStringLiteral("pulseaudio"), {"--kill"});
}

QString TrainingExperienceTest::clip(const QString& name, const QStringList& input)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QString();
    const QString path = m_dir.filePath(name);
    // Clips are reused by file name alone, so a name must always go with the same arguments.
    // tone.wav is encoded once for all the tests and rows that ask for it.
    if (QFile::exists(path))
        return path;
    QProcess encoder;
    // -y lets ffmpeg overwrite without asking; a question would leave it waiting for an answer.
    encoder.start(ffmpeg, QStringList{"-hide_banner", "-loglevel", "error", "-y"} + input + QStringList{path});
    // waitForFinished() is also false when the encoder did not start or ran longer than a minute.
    if (!encoder.waitForFinished(60000) || encoder.exitCode() != 0)
        return QString();
    return path;
}

void TrainingExperienceTest::updateFeedback_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("kept");
    QTest::addColumn<bool>("keptValid");
    QTest::addColumn<QString>("status");

    const QString follows = QStringLiteral("Feedback follows current eligible HR.");
    const QString unavailable = QStringLiteral("Feedback unavailable: no current eligible HR.");
    // Finite progress is limited to 0..100, so 150 is kept as 100 and -5 as 0.
    QTest::newRow("above the target") << 150.0 << true << 100.0 << true << follows;
    QTest::newRow("below the start") << -5.0 << true << 0.0 << true << follows;
    QTest::newRow("half way") << 42.5 << true << 42.5 << true << follows;
    // Without a valid HR the progress given is dropped: 70 is kept as 0, not as 70 marked invalid.
    QTest::newRow("no current HR") << 70.0 << false << 0.0 << false << unavailable;
    QTest::newRow("before any HR") << -1.0 << false << 0.0 << false << unavailable;
    // These two rows pass valid as true and still expect false. A number that is not finite
    // overrides the flag, and infinity is not limited to 100.
    QTest::newRow("not a number") << std::nan("") << true << 0.0 << false << unavailable;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << true << 0.0 << false << unavailable;
}

void TrainingExperienceTest::updateFeedback()
{
    QFETCH(double, progress);
    QFETCH(bool, valid);
    QFETCH(double, kept);
    QFETCH(bool, keptValid);
    QFETCH(QString, status);

    const QString clipPath = clip(QStringLiteral("tone.wav"), {"-f", "lavfi", "-i", "sine=frequency=440:duration=1"});
    if (clipPath.isEmpty())
        QSKIP("ffmpeg could not make a clip");
    QTemporaryDir dir;
    TrainingExperience panel(dir.filePath("Orvane.ini"));
    // Starts from 55, which no row expects, so a row passes only if the second update really
    // replaces the first.
    panel.updateFeedback(55, true);
    QVERIFY(panel.loadAudio(clipPath));
    QVERIFY(panel.audioOutput());

    panel.updateFeedback(progress, valid);
    QCOMPARE(panel.progress(), kept);
    QCOMPARE(panel.feedbackValid(), keptValid);
    // The picture and the scene take a fraction: 42.5 is kept as progress but becomes 0.425 here.
    QCOMPARE(panel.image()->opacity(), kept / 100);
    QCOMPARE(panel.scene()->level(), kept / 100);
    QCOMPARE(panel.scene()->valid(), keptValid);
    QCOMPARE(panel.findChild<QLabel*>("feedbackSceneStatus")->text(), status);
    QCOMPARE(panel.scene()->accessibleDescription(), status);
    // Unlinked media play at full volume whatever the progress.
    QCOMPARE(panel.audioOutput()->volume(), 1.0f);

    // Ticking the box must apply the current progress at once, without waiting for an update.
    panel.findChild<QCheckBox*>("feedbackAudioLinked")->setChecked(true);
    QCOMPARE(panel.audioOutput()->volume(), float(kept / 100));
    // The same values again, this time through the update path with the link already on.
    panel.updateFeedback(progress, valid);
    QCOMPARE(panel.audioOutput()->volume(), float(kept / 100));
}

void TrainingExperienceTest::scenePixels()
{
    // Glow: the core reaches 0.32 x 400 = 128 px from the centre at 100 only.
    const QColor core = QColor(120, 230, 208);
    // The point is 110 px above the centre, outside the core at level 0. The wide tolerance of 40
    // also rules out colours merely close to the core's.
    QVERIFY(!near(scenePixel("glow", 0, true, {320, 200 - 110}), core, 40));
    // 150 has to be drawn as 100: the core then reaches 128 px, so the point at 110 px lies inside
    // it.
    const QRgb full = scenePixel("glow", 150, true, {320, 200 - 110});
    QVERIFY2(qGreen(full) > 180 && qRed(full) < 140, qPrintable(QColor(full).name()));
    // An invalid scene loses its colour everywhere, so both the centre and a corner are sampled.
    QVERIFY(isGrey(scenePixel("glow", 100, false, {320, 200})));
    QVERIFY(isGrey(scenePixel("glow", 100, false, {5, 5})));
    QVERIFY(near(scenePixel("glow", 0, true, {2, 2}), QColor(13, 25, 48)));

    // Balloon: its stripe is at y 270 at 0 and at y 80 at 100.
    const QColor stripe(249, 194, 118);
    QVERIFY(near(scenePixel("balloon", 0, true, {320, 270}), stripe));
    QVERIFY(!near(scenePixel("balloon", 0, true, {320, 80}), stripe));
    QVERIFY(near(scenePixel("balloon", 100, true, {320, 80}), stripe));
    // The stripe stays at y 80 and only turns grey: the scene itself keeps its level when invalid.
    // It is the panel that drops the level to 0, as updateFeedback checks.
    QVERIFY(near(scenePixel("balloon", 100, false, {320, 80}), RelaxationScene::toGrey(stripe)));

    // Garden: the first flower's top petal reaches 12 + 4 + 19 = 35 units above
    // its head at 100, only 16 at 0.
    const QColor petal(244, 199, 116);
    // 28 units above the head lies between the two reaches, beyond 16 and within 35, so the petal
    // covers this point only when the flower has grown.
    QVERIFY(!near(scenePixel("garden", 0, true, {112, 255 - 28}), petal, 10));
    QVERIFY(near(scenePixel("garden", 100, true, {112, 255 - 28}), petal, 10));

    RelaxationScene scene;
    // An unknown theme is refused and the current one stays, here the default.
    QVERIFY(!scene.setTheme("sunset"));
    QCOMPARE(scene.theme(), QStringLiteral("glow"));
    // Pure red becomes 87, which agrees with qGray's weights: 255 * 11 / 32 = 87.66, cut to 87.
    // Alpha passes through unchanged.
    QCOMPARE(RelaxationScene::toGrey(QColor(255, 0, 0, 7)), QColor(87, 87, 87, 7));
}

void TrainingExperienceTest::picturePixels()
{
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = m_dir.filePath("red.png");
    QVERIFY(red.save(path));
    TrainingFeedbackImage image;
    QVERIFY(image.load(path));
    // The width sets the limit: 1920 / 200 = 9.6 is smaller than 1080 / 100 = 10.8, and 100 * 9.6
    // = 960.
    QCOMPARE(image.pixmap().size(), QSize(1920, 960)); // scaled up to fit 1920 x 1080
    // In a square of 400 the 2:1 picture takes 400 x 200, from y 100 to y 300. So y 200 falls on
    // the picture and y 50 above it.
    image.resize(400, 400);
    image.setOpacity(1);
    QImage shot = image.grab().toImage();
    QVERIFY(near(shot.pixel(200, 200), Qt::red));
    QVERIFY(near(shot.pixel(200, 50), QColor(13, 25, 48))); // letterbox above the picture
    image.setOpacity(0);
    shot = image.grab().toImage();
    QVERIFY(near(shot.pixel(200, 200), QColor(13, 25, 48)));
    image.setOpacity(0.5);
    shot = image.grab().toImage();
    // Half opacity mixes red evenly with the background, giving about (134, 12, 24). The tolerance
    // of 4 absorbs rounding.
    QVERIFY(near(shot.pixel(200, 200), QColor((255 + 13) / 2, 25 / 2, 48 / 2), 4));
}

void TrainingExperienceTest::settingsReadAndSaved()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Orvane.ini");
    {
        // The inner scope destroys this object, which writes the file before the snapshot is taken
        // and the panel reads it.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("TrainingExperience/mode", "scene");
        // The scene knows no such theme, so the panel has to fall back to the first entry while
        // leaving the stored name alone.
        settings.setValue("TrainingExperience/sceneTheme", "sunset");
        settings.setValue("TrainingExperience/linkedVolume", true);
    }
    const QString before = settingsText(ini);
    TrainingExperience panel(ini);
    QCOMPARE(panel.findChild<QComboBox*>("patientExperienceMode")->currentIndex(), 1);
    QCOMPARE(panel.findChild<QComboBox*>("feedbackSceneTheme")->currentIndex(), 0);
    QCOMPARE(panel.scene()->theme(), QStringLiteral("glow"));
    QVERIFY(panel.findChild<QCheckBox*>("feedbackAudioLinked")->isChecked());
    QCOMPARE(settingsText(ini), before); // reading saves nothing
    // Restoring the settings brings back no HR, so the scene starts out invalid.
    QVERIFY(!panel.scene()->valid());

    // One choice in the list must reach the scene, the instruction text and the ini file.
    panel.findChild<QComboBox*>("feedbackSceneTheme")->setCurrentIndex(1);
    QCOMPARE(panel.scene()->theme(), QStringLiteral("balloon"));
    QVERIFY(labelShowing(panel, "Approach the configured HR target to lift the balloon."));
    QSettings settings(ini, QSettings::IniFormat);
    // QSettings objects on the same file share their data within a process, so this sees the
    // panel's change even before it is on disk.
    QCOMPARE(settings.value("TrainingExperience/sceneTheme").toString(), QStringLiteral("balloon"));
    QCOMPARE(settings.value("TrainingExperience/mode").toString(), QStringLiteral("scene"));
    // The two link boxes agree; the video page's box is the stored one.
    panel.findChild<QCheckBox*>("feedbackAudioLinked")->setChecked(false);
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("TrainingExperience/linkedVolume").toBool(), false);
}

void TrainingExperienceTest::missingStoredPicture()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Orvane.ini");
    // Each temporary is destroyed at the end of its statement, so both values are written before
    // the panel is built.
    QSettings(ini, QSettings::IniFormat).setValue("TrainingExperience/mode", "image");
    QSettings(ini, QSettings::IniFormat).setValue("TrainingExperience/image", dir.filePath("gone.png"));
    TrainingExperience panel(ini);
    // The picture page is restored although its file is gone; the page then shows the reason.
    QCOMPARE(panel.findChild<QComboBox*>("patientExperienceMode")->currentIndex(), 3);
    QVERIFY(labelShowing(panel, "The image could not be opened. The file does not exist."));
    QVERIFY(panel.image()->pixmap().isNull());
    // A failed restore must not clear or replace the stored path.
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("TrainingExperience/image").toString(), dir.filePath("gone.png"));
}

void TrainingExperienceTest::badPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QByteArray png;
    {
        QImage noise(300, 300, QImage::Format_RGB32);
        // A fixed seed gives the same picture on every run. Noise compresses badly, so the file is
        // large and half of it ends well inside the pixel data.
        quint32 seed = 1;
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                // Drops the low 8 bits, which repeat quickly in this kind of generator.
                noise.setPixel(x, y, seed >> 8);
            }
        }
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The format is named because a buffer has no file suffix to derive it from.
        noise.save(&buffer, "PNG");
    }
    // A valid PNG header announcing 20000 x 20000 pixels: 1.6 GB once decoded.
    QByteArray huge = png;
    // 0x4e20 is 20000, stored with the high byte first as PNG requires.
    const char side[4] = {0, 0, 0x4e, 0x20};
    // The signature takes 8 bytes, then come the chunk's length at 8, its type at 12, the width at
    // 16 and the height at 20.
    huge.replace(16, 4, side, 4);
    huge.replace(20, 4, side, 4);
    // The checksum covers the 4 type bytes and 13 data bytes, 17 from offset 12, and is stored
    // right after them at 29. With the old one the header itself would be damaged, and the row
    // would no longer test the pixel limit.
    const quint32 crc = crc32(huge.mid(12, 17));
    const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    huge.replace(29, 4, crcBytes, 4);

    // The first three rows carry no bytes, because badPictures picks what to create from the file
    // name.
    QTest::newRow("missing") << "missing.png" << QByteArray() << "The file does not exist.";
    QTest::newRow("folder") << "folder.png" << QByteArray() << "It is not a regular file.";
    QTest::newRow("pipe") << "pipe.png" << QByteArray() << "It is not a regular file.";
    QTest::newRow("text named as a picture") << "notes.png" << QByteArray("just some words\n") << "The file is not a readable picture.";
    QTest::newRow("huge") << "huge.png" << huge << "It has more than 64 million pixels.";
    // The header is whole and its size allowed, so this fails only once the pixels are decoded.
    QTest::newRow("cut short") << "cut.png" << png.left(png.size() / 2) << "The picture data is damaged.";
}

void TrainingExperienceTest::badPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString ini = dir.filePath("Orvane.ini");
    const QString path = dir.filePath(name);
    if (name == QLatin1String("folder.png"))
        QVERIFY(QDir().mkdir(path));
    else if (name == QLatin1String("pipe.png"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (name != QLatin1String("missing.png")) {
        // Closed at the end of this block, so the bytes are on disk before the panel opens the
        // file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A good picture first: a failure keeps it, and the user's choice.
    QImage good(30, 20, QImage::Format_RGB32);
    good.fill(Qt::green);
    const QString goodPath = dir.filePath("good.jpg");
    QVERIFY(good.save(goodPath));
    TrainingExperience panel(ini);
    QVERIFY(panel.loadImage(goodPath));
    // Taken from the panel rather than from the source image, since JPEG is lossy and the panel
    // may scale it.
    const QImage before = panel.image()->pixmap().toImage();

    // Opening a pipe for reading blocks until a writer comes, and here none does. The file type
    // must therefore be checked before the file is opened. The limit also covers the huge picture,
    // which must be refused from its header.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!panel.loadImage(path));
    QVERIFY(timer.elapsed() < 2000);
    QVERIFY(labelShowing(panel, QStringLiteral("The image could not be opened. ") + reason));
    QCOMPARE(panel.image()->pixmap().toImage(), before);
    // A path is stored only after its picture loaded, so the good one is still there.
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("TrainingExperience/image").toString(), goodPath);
}

void TrainingExperienceTest::modeSwitch()
{
    QTemporaryDir dir;
    TrainingExperience panel(dir.filePath("Orvane.ini"));
    // isVisible() is true only when the parents are shown too, so the panel has to be on screen
    // for the page checks.
    panel.show();
    auto* mode = panel.findChild<QComboBox*>("patientExperienceMode");
    auto* pages = panel.findChild<QStackedWidget*>();
    QCOMPARE(mode->currentIndex(), 0);
    // Mode 0 hides the whole stack instead of showing an empty page.
    QVERIFY(!pages->isVisible());
    mode->setCurrentIndex(1);
    QVERIFY(pages->isVisible());
    // Page and mode share their numbering.
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(QSettings(dir.filePath("Orvane.ini"), QSettings::IniFormat).value("TrainingExperience/mode").toString(), QStringLiteral("scene"));
    // Play without a file: the page says so.
    mode->setCurrentIndex(4);
    panel.findChild<QPushButton*>("feedbackAudioPlay")->click();
    QVERIFY(labelShowing(panel, "Choose an available local media file."));
    // Play without a file must not create a player either.
    QVERIFY(!panel.player());
    // A path that is not a file is ignored.
    QVERIFY(!panel.loadMedia(dir.path()));
    QCOMPARE(mode->currentIndex(), 4);
}

void TrainingExperienceTest::clipPlaysWithLinkedVolume()
{
    // Two generated inputs of 2 s each, a test pattern and a tone, so the clip has both a picture
    // and sound.
    const QString path = clip(QStringLiteral("clip.mp4"), {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2", "-f", "lavfi", "-i",
                                                          "sine=frequency=440:duration=2", "-c:v", "mpeg4", "-c:a", "aac", "-shortest"});
    if (path.isEmpty())
        QSKIP("ffmpeg could not make a clip");
    QTemporaryDir dir;
    TrainingExperience panel(dir.filePath("Orvane.ini"));
    panel.resize(640, 480);
    panel.show();
    QVERIFY(panel.loadMedia(path));
    // Loading the clip moves the panel to the video page by itself.
    QCOMPARE(panel.findChild<QComboBox*>("patientExperienceMode")->currentIndex(), 2);
    panel.findChild<QCheckBox*>("feedbackAudioLinked")->setChecked(true);
    // With no name given this finds the first check box in the panel, which has to be ticked as
    // well.
    QVERIFY(panel.findChild<QCheckBox*>()->isChecked());
    panel.updateFeedback(30, true);
    panel.findChild<QPushButton*>("feedbackVideoPlay")->click();
    // Checked ahead of the skip, since the volume can be read without a running sound server.
    QCOMPARE(panel.audioOutput()->volume(), 0.3f);
    if (!m_pulse)
        QSKIP("no sound server for playback");
    // A moving position proves real playback. Stopping the wait soon after 300 ms leaves most of
    // the 2 s clip for the checks below, which need it still playing.
    QTRY_VERIFY_WITH_TIMEOUT(panel.player()->position() > 300, 10000);
    QVERIFY2(panel.player()->error() == QMediaPlayer::NoError, qPrintable(panel.player()->errorString()));
    QCOMPARE(panel.player()->playbackState(), QMediaPlayer::PlayingState);
    // While it plays the volume follows each update, silent without HR.
    panel.updateFeedback(80, true);
    QCOMPARE(panel.audioOutput()->volume(), 0.8f);
    // Progress stays at 80 and only the validity changes, so the silence comes from the missing
    // HR.
    panel.updateFeedback(80, false);
    QCOMPARE(panel.audioOutput()->volume(), 0.0f);
    // Switching the mode pauses it.
    panel.findChild<QComboBox*>("patientExperienceMode")->setCurrentIndex(1);
    QTRY_COMPARE(panel.player()->playbackState(), QMediaPlayer::PausedState);
}

void TrainingExperienceTest::unplayableMedia()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("holiday.mp4");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    // Closing flushes the bytes, so the player finds the whole file.
    file.close();
    TrainingExperience panel(dir.filePath("Orvane.ini"));
    // Loading succeeds because the content is not judged until it is played.
    QVERIFY(panel.loadMedia(path));
    panel.findChild<QPushButton*>("feedbackVideoPlay")->click();
    // The player reports the error from the event loop, so the test has to wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(panel.player()->error() != QMediaPlayer::NoError, 10000);
    QVERIFY(labelShowing(panel, "The media could not be played. Choose another local file."));
}

void TrainingExperienceTest::workshopMediaNeverSaved()
{
    const QString path = clip(QStringLiteral("tone.wav"), {"-f", "lavfi", "-i", "sine=frequency=440:duration=1"});
    if (path.isEmpty())
        QSKIP("ffmpeg could not make a clip");
    QTemporaryDir dir;
    const QString ini = dir.filePath("Orvane.ini");
    const QString mine = dir.filePath("mine.wav");
    // The user's own file gets another name, so the ini file can be searched for the workshop's
    // name later.
    QVERIFY(QFile::copy(path, mine));
    TrainingExperience panel(ini);
    auto* mode = panel.findChild<QComboBox*>("patientExperienceMode");
    auto* theme = panel.findChild<QComboBox*>("feedbackSceneTheme");
    // Sets up the state to be restored: own video, theme 2 and mode 1. The snapshot comes after
    // these changes have been saved.
    QVERIFY(panel.loadMedia(mine));
    theme->setCurrentIndex(2);
    mode->setCurrentIndex(1);
    const QString saved = settingsText(ini);

    QVERIFY(panel.startWorkshopMedia(path));
    QCOMPARE(mode->currentIndex(), 2);
    // A failed step empties the player and goes to mode 0. It must not replace the remembered
    // state, or ending the workshop would not return to mode 1.
    QVERIFY(!panel.startWorkshopMedia(dir.filePath("absent.mp4"))); // second step: memory kept
    QCOMPARE(mode->currentIndex(), 0);
    QCOMPARE(panel.player()->source(), QUrl());
    // An empty path is accepted as a step without media, unlike a path to an absent file.
    QVERIFY(panel.startWorkshopMedia(QString()));
    // Even a change made by hand during the workshop must stay out of the ini file.
    theme->setCurrentIndex(0);
    QCOMPARE(settingsText(ini), saved);

    panel.endWorkshopMedia();
    QVERIFY(!panel.workshopActive());
    QCOMPARE(mode->currentIndex(), 1);
    // The theme picked during the workshop is dropped for the earlier one.
    QCOMPARE(theme->currentIndex(), 2);
    QCOMPARE(settingsText(ini).contains("tone.wav"), false);
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("TrainingExperience/video").toString(), mine);
}

void TrainingExperienceTest::heldWorkshopStaysPaused()
{
    const QString path = clip(QStringLiteral("tone.wav"), {"-f", "lavfi", "-i", "sine=frequency=440:duration=1"});
    if (path.isEmpty())
        QSKIP("ffmpeg could not make a clip");
    if (!m_pulse)
        QSKIP("no sound server for playback");
    QTemporaryDir dir;
    TrainingExperience panel(dir.filePath("Orvane.ini"));
    QVERIFY(panel.startWorkshopMedia(path));
    // A workshop step starts playing without a click on Play.
    QTRY_COMPARE(panel.player()->playbackState(), QMediaPlayer::PlayingState);
    panel.setWorkshopHeld(true);
    // The test pauses the player itself, so what follows depends only on Play being ignored while
    // the workshop is held.
    panel.player()->pause();
    panel.findChild<QPushButton*>("feedbackVideoPlay")->click();
    QTRY_COMPARE(panel.player()->playbackState(), QMediaPlayer::PausedState);
}

// A step's picture is shown on the picture page, not in the video player,
// and leaves the user's own picture and settings as they were.
void TrainingExperienceTest::workshopPictureStep()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Orvane.ini");
    QImage own(40, 20, QImage::Format_RGB32);
    own.fill(Qt::red);
    QVERIFY(own.save(dir.filePath("own.png")));
    QImage step(40, 20, QImage::Format_RGB32);
    step.fill(Qt::green);
    QVERIFY(step.save(dir.filePath("step.png")));
    // Both pictures are one plain colour and PNG is lossless, so one pixel can stand for the whole
    // and be compared exactly.
    auto colour = [](const TrainingExperience& panel) { return panel.image()->pixmap().toImage().pixelColor(5, 5); };

    TrainingExperience panel(ini);
    auto* mode = panel.findChild<QComboBox*>("patientExperienceMode");
    QVERIFY(panel.loadImage(dir.filePath("own.png")));
    mode->setCurrentIndex(1);
    const QString saved = settingsText(ini);
    QVERIFY(panel.startWorkshopMedia(dir.filePath("step.png")));
    QCOMPARE(mode->currentIndex(), 3);
    QCOMPARE(colour(panel), QColor(Qt::green));
    // Either no player was created or it holds no source; both mean the picture did not go to the
    // video player.
    QVERIFY(panel.player() == nullptr || panel.player()->source().isEmpty());
    panel.endWorkshopMedia();
    QCOMPARE(mode->currentIndex(), 1);
    QCOMPARE(colour(panel), QColor(Qt::red));
    // Neither the step's picture nor the two mode changes may reach the ini file.
    QCOMPARE(settingsText(ini), saved);

    // Without a picture of the user's own, none is left behind.
    TrainingExperience fresh(dir.filePath("other.ini"));
    QVERIFY(fresh.startWorkshopMedia(dir.filePath("step.png")));
    fresh.endWorkshopMedia();
    QVERIFY(fresh.image()->pixmap().isNull());
}

// Supplies the application object that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TrainingExperienceTest)
#include "tst_trainingexperience.moc"
