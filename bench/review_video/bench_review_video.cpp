// Exact review frames on a 1080p long-GOP clip (p50/p95 of one decode at
// random paused positions) and the session media export of a one-hour
// session (video copied, a one-hour WAV encoded to AAC). The clips are made by
// the ffmpeg program in a temporary folder.
#include "media/ReviewFrameReader.h"
#include "media/SessionMediaMux.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

bool ffmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                  QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip1080.mp4"));
    // 20 s of 1080p at 30 frames per second with a key frame every 10 s.
    if (!ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=20", "-c:v", "libx264", "-preset",
                 "veryfast", "-g", "300", "-bf", "2", "-pix_fmt", "yuv420p", clip})) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    std::mt19937 random(52);
    std::uniform_int_distribution<qint64> position(0, 19900);
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer t;
        t.start();
        const ReviewFrame frame = ReadMacReviewFrame(clip, position(random), {});
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!frame.frame.isValid()) {
            std::fprintf(stderr, "no frame: %s\n", qPrintable(frame.error));
            return 1;
        }
    }
    std::printf("exact_frame_1080p_p50 %.1f ms\n", percentile(times, 0.5));
    std::printf("exact_frame_1080p_p95 %.1f ms\n", percentile(times, 0.95));

    // One hour: a 20 s camera-sized clip repeated by stream copy, and a tone.
    const QString piece = dir.filePath(QStringLiteral("piece.mp4"));
    const QString hour = dir.filePath(QStringLiteral("session face.mp4"));
    const QString wav = dir.filePath(QStringLiteral("session_audio.wav"));
    if (!ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=640x480:rate=30:duration=20", "-c:v", "libx264", "-preset",
                 "veryfast", "-g", "60", "-pix_fmt", "yuv420p", piece})
        || !ffmpeg({"-stream_loop", "179", "-i", piece, "-c", "copy", hour})
        || !ffmpeg({"-f", "lavfi", "-i", "sine=f=300:r=48000:d=3600", "-ac", "1", "-c:a", "pcm_s16le", wav})) {
        std::fprintf(stderr, "ffmpeg could not make the one-hour session\n");
        return 1;
    }
    const QString out = dir.filePath(QStringLiteral("export.mp4"));
    SessionMediaMux mux;
    QElapsedTimer t;
    t.start();
    if (!mux.start(hour, 0, wav, 1500, out)) {
        std::fprintf(stderr, "export: %s\n", qPrintable(mux.error()));
        return 1;
    }
    while (!mux.done())
        QThread::msleep(10);
    const double seconds = double(t.elapsed()) / 1000.0;
    if (!mux.completed()) {
        std::fprintf(stderr, "export: %s\n", qPrintable(mux.error()));
        return 1;
    }
    const double megabytes = double(QFileInfo(hour).size() + QFileInfo(wav).size()) / 1e6;
    std::printf("export_one_hour_session %.1f s\n", seconds);
    std::printf("export_one_hour_session_realtime_ratio %.0f x\n", 3601.5 / seconds);
    std::printf("export_input_throughput %.1f MB/s\n", megabytes / seconds);
    return 0;
}
