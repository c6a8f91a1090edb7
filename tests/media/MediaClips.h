#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cmath>

// Clips made by the ffmpeg program for the media tests, and the frame numbers
// their pictures carry: the left half's grey level counts frames modulo 25,
// the right half's counts 25s, and the left half's top quarter is white, so a
// picture turned the wrong way reads wrong.
namespace MediaClips {

inline QString ffmpeg()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

inline bool run(const QString& program, const QStringList& arguments, QByteArray* out = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

// A numbered clip: H.264 with B-frames and a key frame every gop frames.
inline bool makeNumbered(const QString& path, int width, int height, int fps, double seconds, int gop)
{
    const QString filter = QStringLiteral(
        "color=c=black:s=%1x%2:r=%3:d=%4,format=yuv420p,"
        "geq=lum='if(lt(X\\,W/2)*lt(Y\\,H/4)\\,235\\,if(lt(X\\,W/2)\\,16+8*mod(N\\,25)\\,16+8*floor(N/25)))':cb=128:cr=128")
                               .arg(width)
                               .arg(height)
                               .arg(fps)
                               .arg(seconds);
    return run(ffmpeg(), {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", filter, "-c:v", "libx264",
                          "-g", QString::number(gop), "-bf", "2", "-crf", "10", "-pix_fmt", "yuv420p", path});
}

// The same clip with a display matrix that turns it by 90 degrees.
inline bool makeRotated(const QString& plain, const QString& path)
{
    return run(ffmpeg(), {"-hide_banner", "-loglevel", "error", "-y", "-i", plain, "-c", "copy", "-metadata:s:v:0",
                          "rotate=90", path});
}

// The picture the ffmpeg program shows at seconds (turned by the display matrix).
inline QImage ffmpegFrame(const QString& clip, double seconds, const QString& png)
{
    if (!run(ffmpeg(), {"-hide_banner", "-loglevel", "error", "-y", "-ss", QString::number(seconds, 'f', 3), "-i", clip,
                        "-frames:v", "1", png}))
        return {};
    return QImage(png);
}

inline int greyLevel(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

// The count a grey level of the clip stands for (full-range RGB of a
// limited-range luma 16 + 8 n).
inline int count(int grey)
{
    return int(std::lround((grey * 219.0 / 255.0) / 8.0));
}

// The frame number of an upright picture of a numbered clip.
inline int frameNumber(const QImage& image)
{
    const int y = image.height() * 3 / 4;
    return count(greyLevel(image, image.width() / 4, y)) + 25 * count(greyLevel(image, image.width() * 3 / 4, y));
}

// Mean absolute difference of the grey levels of two pictures of one size.
inline double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1e9;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

}
