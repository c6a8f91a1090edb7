/*
 * Tests the review's video widget, the interactive export of a session's video and conversation,
 * and the dock and media bar that put both behind the session state. ffmpeg makes clips whose
 * pictures carry their frame number, so a test can tell which frame was decoded: at 25 frames a
 * second, 10000 ms is frame 250. The widget tests call follow() with a cursor position and wait
 * for the asynchronous result. The export tests first set up a script of steps that answers menus
 * and dialogs while the export call blocks, then compare the files on disk.
 */
#include "DialogScript.h"
#include "WindowFixture.h"
#include "mainwindow/MainWindowParts.h"

#include "../media/MediaClips.h"
#include "tests/support/WhenModal.h"

#include "clinic/screens/ClinicalCustomersWindow.h"
#include "clinical/processing/ClinicalProcessor.h"
#include "mainwindow/ExportSessionMedia.h"
#include "mainwindow/SessionMediaBar.h"
#include "mainwindow/live/SessionState.h"
#include "mainwindow/review/ReviewVideoDock.h"
#include "mainwindow/review/ReviewVideoPanel.h"
#include "recording/GraphPacket.h"

#include <QAudioOutput>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTest>
#include <QVideoSink>
#include <QVideoWidget>

#include <cstring>

using TestSupport::whenModal;

namespace {

// A Qt message handler is a plain function without a context pointer, so the lines it collects
// have to go into a global. Tests clear the list before installing the handler.
QStringList g_exactResults;

// While installed it replaces the previous handler and passes nothing on, so other messages are
// lost for that time. Tests keep the previous handler and put it back as soon as their waiting is
// over.
void collectExactResults(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg && message.startsWith(QStringLiteral("EXACT RESULT")))
        g_exactResults << message;
}

// The frame the widget's sink holds now, as opposed to exactFrame(), which is the decoded result.
// Comparing the two shows whether the result reached the display.
QVideoFrame onScreen(ReviewVideo& video)
{
    return video.findChild<QVideoWidget*>()->videoSink()->videoFrame();
}

// A raw file of n samples for the session.
void writeSession(const WindowFixture& f, int sessionId, int n)
{
    QFile raw(f.path(QStringLiteral("sessions/%1").arg(sessionId)));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    for (int i = 0; i < n; ++i) {
        GraphPacket p;
        // Clears padding bytes as well as fields, since the whole struct is written to the file as
        // raw memory.
        std::memset(&p, 0, sizeof p);
        // A ramp starting at 1000. It fits 16 bits up to i = 64535, far above the 600 and 1200
        // samples used here.
        p.bvp = static_cast<uint16_t>(1000 + i);
        p.format = 1;
        raw.write(reinterpret_cast<const char*>(&p), sizeof p);
    }
}

// One JSON object per track. A failed ffprobe run gives an empty array, which the callers' checks
// on the number of tracks turn into a test failure.
QJsonArray probeStreams(const QString& file)
{
    QByteArray json;
    if (!MediaClips::run(QStringLiteral("ffprobe"), {"-v", "error", "-of", "json", "-show_streams", file}, &json))
        return {};
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("streams")).toArray();
}

// The file dialog's own question before it names an existing file: Yes.
DialogScript::Script::Step confirmReplace()
{
    // Returns false as long as the expected box is not in front, which marks the step as not done
    // yet. The click is queued so that it runs from the event loop after the step has returned,
    // not in the middle of it.
    return [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->button(QMessageBox::Yes))
            return false;
        QMetaObject::invokeMethod(box->button(QMessageBox::Yes), "click", Qt::QueuedConnection);
        return true;
    };
}

// A file that is missing or cannot be opened gives the same empty result as an empty file, so
// compare with known content to prove that a file exists.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The users and the reviewed session's state the review's parts are given:
// the clinic on, a recorded session with its clinical rows, the chosen user
// signed in and the state as the test row sets it.
struct PartState
{
    WindowFixture f;
    int session = 0;
    SessionState state;
};

// Reads the current row itself, so it works only in tests whose data function is partStateRows().
// A failing QVERIFY leaves just this helper, so callers have to check currentTestFailed() before
// going on.
void setUpPartState(PartState& p)
{
    QFETCH(bool, therapist);
    QFETCH(bool, assigned);
    QFETCH(bool, reviewing);
    QFETCH(bool, sameSession);
    QVERIFY2(p.f.clinic().ready, qPrintable(p.f.clinic().error));
    QVERIFY(p.f.database->AddCustomer(L"Ann", L""));
    // The id 1 is that of the single customer added above; patientOf(1) below relies on the same.
    p.session = p.f.database->StartNewSession(1);
    writeSession(p.f, p.session, 600);
    // Has to come before the assignment, because processing the session is what creates the
    // patient that patientOf looks up.
    QVERIFY(ClinicalProcessor(p.f.db().toStdWString(), p.f.dir.path().toStdWString()).ProcessSessionEndSafe(p.session));
    if (assigned)
        QVERIFY2(p.f.clinic().assignTherapist(p.f.clinic().patientOf(1)), qPrintable(p.f.clinic().error));
    if (therapist)
        QVERIFY2(p.f.clinic().signInTherapist(), qPrintable(p.f.clinic().error));
    // The other id belongs to no recorded session. It makes the state point away from the session
    // whose rights were set up.
    p.state.setSessionId(sameSession ? p.session : p.session + 1);
    p.state.setPaused(true);
    p.state.setReviewing(reviewing);
    // Always the opposite of reviewing, so the state is in exactly one of the two modes.
    p.state.setRecording(!reviewing);
}

// The rows for both the dock and the media bar. Each refused row breaks a single condition: the
// review mode, the session, or the therapist's assignment. A failing row therefore names the rule
// that was lost.
void partStateRows()
{
    QTest::addColumn<bool>("therapist");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<bool>("reviewing");
    QTest::addColumn<bool>("sameSession");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("administrator, the reviewed session") << false << false << true << true << true;
    QTest::newRow("administrator, recording") << false << false << false << true << false;
    QTest::newRow("administrator, another session under review") << false << false << true << false << false;
    QTest::newRow("therapist, patient of others") << true << false << true << true << false;
    QTest::newRow("therapist, assigned patient") << true << true << true << true << true;
}

}

// The review video's exact frames, and the session media export from the
// review's "Export recording" button, with the clinic on and a user signed in.
class SessionMediaTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // 12 s at 25 frames a second with a key frame every 100 frames. The recorded video in most
    // tests.
    QString m_clip;
    // The same length, but 300 frames between key frames. As 12 * 25 = 300, a decode near the end
    // has to start from the very first frame.
    QString m_longGop;
    QString m_wav;

private slots:
    void initTestCase()
    {
        // Skipping in initTestCase skips every test of the class, as all of them would lack their
        // clips.
        if (MediaClips::ffmpeg().isEmpty())
            QSKIP("ffmpeg is not installed");
        m_clip = m_dir.filePath(QStringLiteral("numbered.mp4"));
        m_longGop = m_dir.filePath(QStringLiteral("longgop.mp4"));
        m_wav = m_dir.filePath(QStringLiteral("conversation.wav"));
        QVERIFY(MediaClips::makeNumbered(m_clip, 160, 96, 25, 12, 100));
        // Larger pictures and one key frame: a decode deep in it takes a while.
        QVERIFY(MediaClips::makeNumbered(m_longGop, 640, 384, 25, 12, 300));
        // One second of silence and then a 5 s tone, 6 s in all. Placed at an offset of 1.5 s, it
        // ends at 7.5 s.
        QVERIFY(MediaClips::run(MediaClips::ffmpeg(),
                                {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                 "anullsrc=r=48000:cl=mono:d=1", "-f", "lavfi", "-i", "sine=f=1000:r=48000:d=5",
                                 "-filter_complex", "[0][1]concat=n=2:v=0:a=1,volume=4", "-c:a", "pcm_s16le", m_wav}));
        qputenv("OV_REVIEW_FRAME_DEBUG", "1");
    }

    void pausedCursorShowsTheExactFrame()
    {
        ReviewVideo video;
        video.resize(320, 240);
        // A paused cursor at 10000 ms. The call only starts the work: exact mode is on at once,
        // while the frame arrives later and has to be waited for.
        video.follow(m_clip, 10000, false, 1.0, 1);
        QVERIFY(video.isVisible());
        QVERIFY(video.exactMode());
        QTRY_VERIFY_WITH_TIMEOUT(video.exactFrame().isValid(), 10000);
        const QVideoFrame frame = video.exactFrame();
        // Frame times are in microseconds. The right frame is the one whose span contains the
        // cursor: it starts at or before 10 s and ends after it.
        QVERIFY(frame.startTime() <= 10000000);
        QVERIFY(frame.endTime() > 10000000);
        // 10 s * 25 frames = 250, counting from 0.
        QCOMPARE(MediaClips::frameNumber(frame.toImage()), 250);
        QCOMPARE(video.property("exactFrameError").toString(), QString());
        // The widget shows it, and keeps it when the paused player renders.
        QTRY_COMPARE(onScreen(video).startTime(), frame.startTime());
        // Gives the paused player time to deliver a picture of its own, which must not replace the
        // exact one.
        QTest::qWait(300);
        QCOMPARE(onScreen(video).startTime(), frame.startTime());
        QVERIFY(!video.findChild<QLabel*>(QStringLiteral("preciseReviewWarning"))->isVisible());

        // Playing forward hands the picture back to the player.
        video.follow(m_clip, 10000, true, 1.0, 1);
        // Checked without waiting: the exact frame has to be gone as soon as follow() returns, so
        // that no old still picture covers the playing video.
        QVERIFY(!video.exactMode());
        QVERIFY(!video.exactFrame().isValid());
        QTRY_COMPARE(video.player()->playbackState(), QMediaPlayer::PlayingState);
        video.pause();
        QCOMPARE(video.player()->playbackState(), QMediaPlayer::PausedState);
    }

    void dragDecodesWhereTheCursorRests()
    {
        ReviewVideo video;
        g_exactResults.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectExactResults);
        // 21 positions, 5 ms apart, imitate a drag. Each arrives before the widget has settled on
        // the last one, so only the final position may be decoded.
        for (qint64 ms = 1000; ms <= 3000; ms += 100) {
            video.follow(m_clip, ms, false, 1.0, 1);
            QTest::qWait(5);
        }
        QTRY_VERIFY_WITH_TIMEOUT(video.exactFrame().isValid(), 10000);
        // A second, unwanted result could still be on its way after the first; this wait lets it
        // arrive and be counted.
        QTest::qWait(200);
        qInstallMessageHandler(previous);
        QCOMPARE(g_exactResults.size(), 1);
        // The spaces on both sides keep 3000 from matching inside a longer number such as 13000.
        QVERIFY2(g_exactResults.first().contains(QStringLiteral(" 3000 ")), qPrintable(g_exactResults.first()));
        // 3 s * 25 frames = 75.
        QCOMPARE(MediaClips::frameNumber(video.exactFrame().toImage()), 75);
    }

    // Moves the cursor while a slow decode is under way and checks that the old result is neither
    // reported nor shown.
    void staleResultsAreDropped()
    {
        ReviewVideo video;
        video.show();
        QVideoSink* sink = video.findChild<QVideoWidget*>()->videoSink();
        g_exactResults.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectExactResults);
        video.follow(m_longGop, 11000, false, 1.0, 1);
        // The first decode runs (debounce over) when the cursor moves on.
        QTest::qWait(40);
        // Results that came in before the move are legitimate, so only entries from this index on
        // are checked below.
        const int before = int(g_exactResults.size());
        QList<qint64> shown;
        // Watches every picture handed to the screen, since a wrong frame that flashed up briefly
        // would no longer be visible at the end.
        connect(sink, &QVideoSink::videoFrameChanged, &video, [&shown](const QVideoFrame& f) {
            if (f.isValid() && f.startTime() >= 0)
                shown << f.startTime();
        });
        video.follow(m_longGop, 2000, false, 1.0, 1);
        QTRY_VERIFY_WITH_TIMEOUT(video.exactFrame().isValid(), 20000);
        QTest::qWait(200);
        qInstallMessageHandler(previous);
        // 2 s * 25 frames = 50.
        QCOMPARE(MediaClips::frameNumber(video.exactFrame().toImage()), 50);
        // Only the frame at the resting cursor reached the screen.
        for (qint64 start : shown)
            QVERIFY(start < 0 || start == 2000000 || start == 0);
        for (qsizetype i = before; i < g_exactResults.size(); ++i)
            QVERIFY2(!g_exactResults[i].contains(QStringLiteral(" 11000 ")), qPrintable(g_exactResults[i]));
        // The loop above also passes on an empty list, so this makes sure that the wanted frame
        // really was shown.
        QVERIFY(shown.contains(2000000));
    }

    void unreadableVideoShowsThePlayersFrameWithAWarning()
    {
        const QString garbage = m_dir.filePath(QStringLiteral("garbage.mp4"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes that form no video at all. The file exists and can be read, so the failure
        // comes from decoding and not from opening it.
        file.write(QByteArray(4096, 'x'));
        file.close();
        ReviewVideo video;
        video.show();
        video.follow(garbage, 1000, false, 1.0, 1);
        QTRY_COMPARE_WITH_TIMEOUT(video.property("exactFrameError").toString(), QStringLiteral("No readable review video"),
                                  10000);
        auto* warning = video.findChild<QLabel*>(QStringLiteral("preciseReviewWarning"));
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), QStringLiteral("Precise paused seeking is unavailable for this video."));
        // A new position starts afresh.
        video.follow(garbage, 2000, false, 1.0, 1);
        // Checked straight after the call, before any new result can arrive: follow() itself
        // clears the old warning and error.
        QVERIFY(!warning->isVisible());
        QCOMPARE(video.property("exactFrameError").toString(), QString());
    }

    void hiddenBeforeTheStartAndWhenNotAllowed()
    {
        ReviewVideo video;
        bool allowed = true;
        // Captures the flag by reference, so the test can withdraw the permission between two
        // calls of follow().
        video.canShow = [&allowed] { return allowed; };
        video.follow(m_clip, 1000, false, 1.0, 1);
        QVERIFY(video.isVisible());
        // A position before the start of the video, as when the recording began before the camera
        // did. The widget hides, and the next position inside the video brings it back.
        video.follow(m_clip, -500, false, 1.0, 1);
        QVERIFY(!video.isVisible());
        QVERIFY(!video.exactMode());
        video.follow(m_clip, 1000, false, 1.0, 1);
        QTRY_VERIFY_WITH_TIMEOUT(video.exactFrame().isValid(), 10000);
        allowed = false;
        video.follow(m_clip, 2000, false, 1.0, 1);
        QVERIFY(!video.isVisible());
        // Losing the permission goes further than hiding: the source, the exact frame and the
        // requested position are dropped too, so nothing of the video stays loaded.
        QVERIFY(video.source().isEmpty());
        QVERIFY(!video.exactFrame().isValid());
        QCOMPARE(video.requestedPosition(), qint64(-1));
    }

    // The review's button with a video and no finalized conversation: only
    // the video is offered, and the MP4 plays in Qt Multimedia.
    void exportButtonSavesTheVideo()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QVERIFY(f.database->AddCustomer(L"Ann", L""));
        const int session = f.database->StartNewSession(1);
        writeSession(f, session, 1200);
        QVERIFY(ClinicalProcessor(f.db().toStdWString(), f.dir.path().toStdWString()).ProcessSessionEndSafe(session));
        QDir().mkpath(f.path(QStringLiteral("export")));
        // The review finds the video by this name in the export folder, so the copy has to be
        // there before the review is opened.
        const QString video = f.path(QStringLiteral("export/session_%1 face.mp4").arg(session));
        QVERIFY(QFile::copy(m_clip, video));
        MainWindowOptions options;
        options.sessionsFolder = f.sessionsFolder();
        options.autoExportCsv = false;
        auto window = f.makeWindow(options);
        window->show();
        pickSession(session);
        window->on_actionReview_Session_triggered();
        QVERIFY(window->IsReviewing());
        QCOMPARE(window->parts().review.videoPath(), QFileInfo(video).absoluteFilePath());

        const QString destination = f.path(QStringLiteral("saved.mp4"));
        QStringList entries;
        QString proposed;
        // The steps run in order while the click below blocks in the menu and then in the file
        // dialog. The first only reads the entries and leaves the menu open for the second; the
        // third likewise reads the proposed name before the fourth chooses the file.
        DialogScript::Script script({[&entries] {
                                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                                         if (!menu)
                                             return false;
                                         for (QAction* a : menu->actions())
                                             entries << a->text();
                                         return true;
                                     },
                                     DialogScript::chooseMenuEntry(0),
                                     [&proposed] {
                                         auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                                         if (dialog)
                                             proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                                         return dialog != nullptr;
                                     },
                                     DialogScript::chooseFile(destination)});
        window->findChild<QPushButton*>(QStringLiteral("exportSessionMedia"))->click();
        // No steps left means that every menu and dialog the script expects did appear.
        QCOMPARE(script.left(), 0);
        QCOMPARE(entries, QStringList{QStringLiteral("Video only (MP4)")});
        QCOMPARE(proposed, QStringLiteral("session_%1.mp4").arg(session));
        QVERIFY(QFile::exists(destination));
        // One track only: without a conversation the saved file has no audio track.
        QCOMPARE(probeStreams(destination).size(), 1);

        QMediaPlayer player;
        player.setSource(QUrl::fromLocalFile(destination));
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaStatus() == QMediaPlayer::LoadedMedia, 10000);
        QVERIFY(player.hasVideo());
        // The clip lasts 12 s; 100 ms are allowed for rounding in the container.
        QVERIFY(std::abs(player.duration() - 12000) <= 100);

        // Signed out: the button does nothing.
        f.clinic().signOut();
        QList<QPointer<QWidget>> popups;
        // A popup or dialog would run its own event loop inside the click, and a timer keeps
        // firing there, so it sees windows that a check after the click would miss.
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&popups] {
            // A modal dialog without a popup adds a null pointer. The list is still no longer
            // empty, which is all the check below looks at.
            if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
                popups << QApplication::activePopupWidget();
        });
        watch.start(5);
        window->findChild<QPushButton*>(QStringLiteral("exportSessionMedia"))->click();
        QTest::qWait(100);
        QVERIFY(popups.isEmpty());
    }

    // Video and conversation together: ffprobe sees both tracks, the
    // conversation at its offset, and Qt Multimedia plays both.
    void videoWithAudioIsInStep()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QWidget window;
        QPushButton button(&window);
        window.show();
        // Session 7 with the video at offset 0 and the conversation starting 1500 ms into it.
        SessionMediaSources sources{7, m_clip, 0, m_wav, 1500};
        const QString destination = f.path(QStringLiteral("together.mp4"));
        QStringList entries;
        DialogScript::Script script({[&entries] {
                                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                                         if (!menu)
                                             return false;
                                         for (QAction* a : menu->actions())
                                             entries << a->text();
                                         return true;
                                     },
                                     DialogScript::chooseMenuEntry(0), DialogScript::chooseFile(destination)});
        // The last argument is the permission check. It always agrees here, as rights are the
        // subject of other tests.
        ExportSessionMediaInteractively(&window, &button, sources, [] { return true; });
        QCOMPARE(script.left(), 0);
        QCOMPARE(entries, (QStringList{QStringLiteral("Video with audio (MP4)"), QStringLiteral("Video only (MP4)"),
                                       QStringLiteral("Audio only (WAV)")}));
        const QJsonArray streams = probeStreams(destination);
        QCOMPARE(streams.size(), 2);
        // Stays at -1 if no audio track is found, and then fails the check below.
        double audioStart = -1;
        for (const QJsonValue& s : streams)
            if (s.toObject().value(QStringLiteral("codec_type")).toString() == QStringLiteral("audio"))
                audioStart = s.toObject().value(QStringLiteral("start_time")).toString().toDouble();
        // 1.5 s less the AAC encoder's 1024 priming samples, which end at 1.5 s.
        QVERIFY2(std::abs(audioStart + 1024.0 / 48000.0 - 1.5) < 0.001, qPrintable(QString::number(audioStart)));

        QMediaPlayer player;
        QAudioOutput out;
        out.setMuted(true);
        player.setAudioOutput(&out);
        player.setSource(QUrl::fromLocalFile(destination));
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaStatus() == QMediaPlayer::LoadedMedia, 10000);
        QVERIFY(player.hasVideo());
        QVERIFY(player.hasAudio());
        QCOMPARE(player.audioTracks().size(), 1);
        QCOMPARE(player.videoTracks().size(), 1);
        // The 12 s video is the longer track (the conversation ends at 7.5 s).
        QVERIFY2(std::abs(player.duration() - 12000) <= 100, qPrintable(QString::number(player.duration())));
    }

    void conversationAloneAndTheRecordedFilesKept()
    {
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QWidget window;
        window.show();
        const QString wav = f.path(QStringLiteral("export/session_9_audio.wav"));
        QDir().mkpath(f.path(QStringLiteral("export")));
        QVERIFY(QFile::copy(m_wav, wav));
        const QByteArray original = contentOf(wav);
        // The empty video path is what limits the menu to the audio entry.
        SessionMediaSources sources{9, QString(), 0, wav, 0};

        // Audio only: offered alone, proposed as "session_9.wav", copied whole.
        const QString copy = f.path(QStringLiteral("copy.wav"));
        QStringList entries;
        QString proposed;
        DialogScript::Script script({[&entries] {
                                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                                         if (!menu)
                                             return false;
                                         for (QAction* a : menu->actions())
                                             entries << a->text();
                                         return true;
                                     },
                                     DialogScript::chooseMenuEntry(0),
                                     [&proposed] {
                                         auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                                         if (dialog)
                                             proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                                         return dialog != nullptr;
                                     },
                                     DialogScript::chooseFile(copy)});
        // The button may be null; the menu then opens without one to refer to.
        ExportSessionMediaInteractively(&window, nullptr, sources, [] { return true; });
        QCOMPARE(script.left(), 0);
        QCOMPARE(entries, QStringList{QStringLiteral("Audio only (WAV)")});
        QCOMPARE(proposed, QStringLiteral("session_9.wav"));
        QCOMPARE(contentOf(copy), original);

        // The recorded file itself, and a symbolic link to it: refused, unchanged.
        const QString link = f.path(QStringLiteral("link.wav"));
        // The link has a different path but leads to the same file, so comparing the paths as text
        // would not recognise the recording.
        QVERIFY(QFile::link(wav, link));
        for (const QString& target : {wav, link}) {
            QString title, text;
            // Two questions in a row: the file dialog asks about replacing, is told Yes, and only
            // then does the export refuse with its own message.
            DialogScript::Script refuse({DialogScript::chooseMenuEntry(0), DialogScript::chooseFile(target),
                                         confirmReplace(), DialogScript::readMessage(title, text)});
            ExportSessionMediaInteractively(&window, nullptr, sources, [] { return true; });
            QCOMPARE(refuse.left(), 0);
            QCOMPARE(title, QStringLiteral("Export recording"));
            QCOMPARE(text, QStringLiteral("Choose a different file name to preserve the original recording."));
            QCOMPARE(contentOf(wav), original);
        }
        // The link must not have been replaced by an ordinary file either.
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // A cancelled export, and one whose rights go during it, leave the
    // destination as it was and say so.
    void cancelledExportKeepsTheDestination_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("Cancel pressed") << false;
        QTest::newRow("signed out meanwhile") << true;
    }

    void cancelledExportKeepsTheDestination()
    {
        QFETCH(bool, signOut);
        WindowFixture f;
        QVERIFY2(f.clinic().ready, qPrintable(f.clinic().error));
        QWidget window;
        window.show();
        const QString destination = f.path(QStringLiteral("old.mp4"));
        QFile old(destination);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Known content in the destination, so that a partly written or emptied file can be told
        // from an untouched one.
        old.write("old content");
        old.close();
        // A long conversation keeps the mux busy long enough to be stopped.
        const QString longWav = m_dir.filePath(QStringLiteral("long.wav"));
        // Half an hour of sound is slow to make, so the file is kept in the class's folder and
        // used again by the second row.
        if (!QFile::exists(longWav))
            QVERIFY(MediaClips::run(MediaClips::ffmpeg(), {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
                                                            "-i", "sine=f=440:r=48000:d=1800", longWav}));
        SessionMediaSources sources{7, m_clip, 0, longWav, 0};
        QString title, text;
        DialogScript::Script script({DialogScript::chooseMenuEntry(0), DialogScript::chooseFile(destination),
                                     confirmReplace(), [&] {
                                         // Acts once the progress dialog is in front, which means
                                         // that the export is running. Cancel goes through the
                                         // dialog; signing out leaves the dialog alone and relies
                                         // on the permission check being asked again.
                                         auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
                                         if (!progress)
                                             return false;
                                         if (signOut) {
                                             f.clinic().signOut();
                                         } else {
                                             progress->cancel();
                                         }
                                         return true;
                                     },
                                     DialogScript::readMessage(title, text)});
        // The window's check asks the clinic for the session; signed out, nobody may.
        ExportSessionMediaInteractively(&window, nullptr, sources, [] { return Clinic::identity.id > 0; });
        QCOMPARE(script.left(), 0);
        // Both rows end with the same message, whichever way the export was stopped.
        QCOMPARE(text, QStringLiteral("The recording could not be exported. The original files were preserved."));
        QCOMPARE(contentOf(destination), QByteArray("old content"));
        // No scratch folder is left beside it.
        QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral(".session-export-*")}, QDir::Dirs | QDir::Hidden).size(), 0);
    }

    // The video dock without a window: it shows the reviewed session's video
    // while the state's rule allows it.
    void videoDockFollowsTheState_data() { partStateRows(); }
    void videoDockFollowsTheState()
    {
        QFETCH(bool, allowed);
        // Declared before the dock, so the state the dock was given outlives it.
        PartState p;
        setUpPartState(p);
        if (QTest::currentTestFailed())
            return;
        QMainWindow window;
        QAction camera(&window);
        ReviewVideoDock dock(&window, &camera, p.state);
        // Path, open state and position are all supplied, so whether the video shows depends only
        // on the state and the user's rights.
        dock.setPath(m_clip);
        dock.setOpen(true);
        dock.follow(1000, false, 1.0, 1);
        QCOMPARE(dock.video()->isVisible(), allowed);
        // A refused video is not just hidden: its source is never set, or is emptied again.
        QCOMPARE(dock.video()->source().isEmpty(), !allowed);
        if (!allowed)
            return;
        // Signed out while the video shows: the next move hides it.
        p.f.clinic().signOut();
        // Rights are looked at again on each move of the cursor, so this call, and not the
        // sign-out itself, is what the test expects to hide the video.
        dock.follow(2000, false, 1.0, 1);
        QVERIFY(!dock.video()->isVisible());
        QVERIFY(dock.video()->source().isEmpty());
    }

    // The media bar without a window: the "Export recording" button exports
    // the reviewed session's video only while the state's rule allows it.
    void mediaExportFollowsTheState_data() { partStateRows(); }
    void mediaExportFollowsTheState()
    {
        QFETCH(bool, allowed);
        PartState p;
        setUpPartState(p);
        if (QTest::currentTestFailed())
            return;
        QMainWindow window;
        SessionMediaBar::Hooks hooks;
        // The bar asks these hooks for what the window would know. Recording is refused and the
        // offset is 0, so the only medium on hand is the clip.
        hooks.canRecord = [] { return false; };
        hooks.elapsedMs = [] { return qint64(0); };
        hooks.videoPath = [this] { return m_clip; };
        hooks.videoOffset = [] { return qint64(0); };
        SessionMediaBar bar(&window, p.f.ini(), p.state, std::move(hooks));
        auto* button = new QPushButton(QStringLiteral("Export recording"), bar.bar());
        button->setObjectName(QStringLiteral("exportSessionMedia"));
        bar.bar()->addWidget(button);
        window.show();

        const QString destination = p.f.path(QStringLiteral("saved.mp4"));
        // With no conversation, entry 0 of the menu is the video alone, which fits the single
        // track expected below.
        DialogScript::Script script({DialogScript::chooseMenuEntry(0), DialogScript::chooseFile(destination)});
        bar.ExportSessionMedia();
        // When refused, no menu opens, so both steps remain unused. When allowed, both have run
        // and the file exists.
        QCOMPARE(script.left(), allowed ? 0 : 2);
        QCOMPARE(QFile::exists(destination), allowed);
        if (allowed)
            QCOMPARE(probeStreams(destination).size(), 1);
    }
};

QTEST_MAIN(SessionMediaTest)
#include "tst_sessionmedia.moc"
