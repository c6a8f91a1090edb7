/*
 * Decodes the one picture that is on screen at a given position and returns it upright with its
 * start and end time. The position becomes a target in microseconds; a seek goes to a key frame
 * before a short window ahead of it, and one decoded frame at a time is held until another starts
 * after the target. The held frame is converted to BGRA, turned by the track's display matrix and
 * copied into a QVideoFrame. If the first pass gives no frame, the file is opened again and
 * decoded from its beginning. The FFmpeg objects are local to a call, so calls share no decoder
 * state.
 */
#include "media/ReviewFrameReader.h"

#include "media/FfmpegHandles.h"

#include <QImage>
#include <QTransform>
#include <QVideoFrameFormat>

#include <limits>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

using namespace Ffmpeg;

// How far before the target a frame may start and still be found by the first pass. A longer
// window suits videos with few frames but costs more decoding on each seek.
constexpr qint64 kWindowUs = 2000000;
constexpr AVRational kMicroseconds{1, 1000000};


// Rounds half away from zero, as every time conversion here does.
qint64 toMicroseconds(int64_t t, AVRational base)
{
    return av_rescale_q_rnd(t, base, kMicroseconds, AV_ROUND_NEAR_INF);
}

// One opened file and the stream that readFrame decodes. After openVideo returns true, durationUs
// is above 0; it caps the target and serves as the end time of the last frame.
struct Video
{
    Input input;
    int stream = -1;
    qint64 durationUs = 0;
};

QTransform displayTransform(const AVStream* stream)
{
    const auto* matrix = reinterpret_cast<const int32_t*>(
        av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix)
        return QTransform();
    // The 2x2 part of the track matrix (16.16 fixed point, row vectors as in
    // the file); the translation only places the picture and is left out.
    const auto fixed = [](int32_t v) { return double(v) / 65536.0; };
    // A quarter turn stored as 0, 65536, -65536, 0 in these four places becomes the transform (0,
    // 1, -1, 0).
    return QTransform(fixed(matrix[0]), fixed(matrix[1]), fixed(matrix[3]), fixed(matrix[4]), 0, 0);
}

QImage toImage(const AVFrame* frame)
{
    QImage image(frame->width, frame->height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    SwsContext* scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                        frame->height, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler)
        return {};
    // Limited or full range and the matrix as the stream says, as players do.
    const int colorspace = frame->colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : int(frame->colorspace);
    const int* coefficients = sws_getCoefficients(colorspace);
    // The source counts as full range for AVCOL_RANGE_JPEG and as limited otherwise, unspecified
    // included. The 1 asks for full-range output, and 1 << 16 is a contrast and saturation of 1.0
    // in 16.16 fixed point.
    sws_setColorspaceDetails(scaler, coefficients, frame->color_range == AVCOL_RANGE_JPEG, sws_getCoefficients(SWS_CS_DEFAULT),
                             1, 0, 1 << 16, 1 << 16);
    // QImage::Format_ARGB32 lies in memory as B, G, R, A on little-endian machines.
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    const int rows = sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(scaler);
    // QImage does not clear its pixels, so fewer rows than asked would show uninitialised memory.
    if (rows != frame->height)
        return {};
    return image;
}

QVideoFrame toVideoFrame(const QImage& image, qint64 startUs, qint64 endUs)
{
    const QVideoFrameFormat format(image.size(), QVideoFrameFormat::pixelFormatFromImageFormat(image.format()));
    QVideoFrame frame(format);
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const int lineBytes = int(image.bytesPerLine());
    // The two buffers may pad their lines differently, so rows are copied one by one, with no more
    // bytes than the shorter line holds.
    for (int y = 0; y < image.height(); ++y)
        memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), image.constScanLine(y),
               size_t(std::min(lineBytes, frame.bytesPerLine(0))));
    frame.unmap();
    frame.setStartTime(startUs);
    frame.setEndTime(endUs);
    return frame;
}

// Decodes from windowStartUs until the first frame that starts after
// targetUs; the frame before it is the one on screen at the target.
ReviewFrame readFrame(Video& video, qint64 targetUs, qint64 windowStartUs,
                      const std::function<bool()>& cancelled)
{
    AVFormatContext* format = video.input.get();
    AVStream* stream = format->streams[video.stream];
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    Codec codec(decoder ? avcodec_alloc_context3(decoder) : nullptr);
    if (!codec)
        return {{}, QStringLiteral("Cannot decode the review video track")};
    if (avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0)
        return {{}, QStringLiteral("Cannot decode the review video track")};
    codec->pkt_timebase = stream->time_base;
    // 0 lets FFmpeg choose the number of threads. Frame threading holds back some pictures, which
    // the drain at the end of the file collects. Both settings must be made before avcodec_open2.
    codec->thread_count = 0;
    codec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return {{}, QStringLiteral("Cannot decode the review video track")};

    if (windowStartUs > 0) {
        const int64_t seekTs = av_rescale_q(windowStartUs, kMicroseconds, stream->time_base);
        // The backward flag asks for a key frame at or before the window, where decoding can
        // start; drain then drops the frames that lie before the window.
        const int rc = av_seek_frame(format, video.stream, seekTs, AVSEEK_FLAG_BACKWARD);
        if (rc < 0)
            return {{}, errorText(rc)};
    }

    Packet packet(av_packet_alloc());
    Frame decoded(av_frame_alloc());
    Frame best(av_frame_alloc());
    if (!packet || !decoded || !best)
        return {{}, errorText(AVERROR(ENOMEM))};
    bool haveBest = false;
    qint64 bestUs = 0;
    qint64 endUs = -1;
    bool wasCancelled = false;
    QString readerError;

    // Takes the frames the decoder has ready; false once the loop must end.
    const auto drain = [&]() -> bool {
        for (;;) {
            const int got = avcodec_receive_frame(codec.get(), decoded.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            if (got < 0) {
                readerError = errorText(got);
                return false;
            }
            if (cancelled && cancelled()) {
                av_frame_unref(decoded.get());
                wasCancelled = true;
                return false;
            }
            const int64_t pts = decoded->best_effort_timestamp;
            // A frame without a time cannot be placed against the target.
            if (pts == AV_NOPTS_VALUE) {
                av_frame_unref(decoded.get());
                continue;
            }
            const qint64 us = toMicroseconds(pts, stream->time_base);
            if (us < windowStartUs) {
                // Before the window: only decoded as a reference for what follows.
                av_frame_unref(decoded.get());
                continue;
            }
            // Frames leave the decoder in presentation order, so the first one past the target
            // proves that best is final. With frames at 0, 40000 and 80000 and a target of 50000,
            // best stays at 40000 and endUs becomes 80000.
            if (us > targetUs) {
                endUs = us;
                av_frame_unref(decoded.get());
                return false;
            }
            // av_frame_move_ref does not release what its destination holds, so best is emptied
            // first.
            av_frame_unref(best.get());
            av_frame_move_ref(best.get(), decoded.get());
            bestUs = us;
            haveBest = true;
        }
    };

    bool going = true;
    while (going) {
        if (cancelled && cancelled()) {
            wasCancelled = true;
            break;
        }
        int rc = av_read_frame(format, packet.get());
        if (rc == AVERROR_EOF) {
            // A null packet makes the decoder give out the frames it still holds back; without it
            // the last pictures of the video could not be found.
            avcodec_send_packet(codec.get(), nullptr);
            drain();
            break;
        }
        if (rc < 0) {
            readerError = errorText(rc);
            break;
        }
        if (packet->stream_index != video.stream) {
            av_packet_unref(packet.get());
            continue;
        }
        // Pictures before the window are never shown; those no other picture
        // refers to need not be decoded at all.
        const bool early = windowStartUs > 0 && packet->pts != AV_NOPTS_VALUE
            && toMicroseconds(packet->pts, stream->time_base) < windowStartUs;
        // Set again for each packet, because the default must be back once the window begins.
        codec->skip_frame = early ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
        rc = avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        if (rc < 0 && rc != AVERROR(EAGAIN)) {
            readerError = errorText(rc);
            break;
        }
        going = drain();
    }

    ReviewFrame result;
    // An error met on the way discards even a held frame, since a later one might have been the
    // right one. cancelled is asked once more because scaling and turning a large picture takes
    // time.
    if (haveBest && readerError.isEmpty() && !wasCancelled && !(cancelled && cancelled())) {
        QImage image = toImage(best.get());
        if (!image.isNull()) {
            const QTransform transform = displayTransform(stream);
            if (!transform.isIdentity())
                image = image.transformed(transform, Qt::FastTransformation);
            result.frame = toVideoFrame(image, bestUs, endUs >= 0 ? endUs : video.durationUs);
        }
    }
    if (!result.frame.isValid())
        result.error = !readerError.isEmpty() ? readerError : QStringLiteral("No review frame at the requested time");
    return result;
}

// Opens path and finds its video track with a usable duration.
bool openVideo(const QString& path, Video& video)
{
    video = Video();
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return false;
    video.input.reset(format);
    if (avformat_find_stream_info(format, nullptr) < 0)
        return false;
    video.stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video.stream < 0)
        return false;
    const AVStream* stream = format->streams[video.stream];
    // The container's duration is preferred and the stream's own is the fallback; a file with
    // neither above 0 is refused.
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        video.durationUs = toMicroseconds(format->duration, AVRational{1, AV_TIME_BASE});
    else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        video.durationUs = toMicroseconds(stream->duration, stream->time_base);
    return video.durationUs > 0;
}

}

ReviewFrame ReadMacReviewFrame(const QString& path, qint64 positionMs, const std::function<bool()>& cancelled)
{
    // The upper bound keeps positionMs * 1000 within 64 bits.
    if (positionMs < 0 || positionMs >= std::numeric_limits<qint64>::max() / 1000)
        return {{}, QStringLiteral("Invalid review position")};
    if (cancelled && cancelled())
        return {{}, QStringLiteral("Review seek cancelled")};

    Video video;
    if (!openVideo(path, video))
        return {{}, QStringLiteral("No readable review video")};

    const qint64 targetUs = std::min(positionMs * 1000, video.durationUs);
    // A position of 5000 ms gives a target of 5000000 and a window from 3000000. At 1500 ms the
    // window would begin before zero, so decoding starts at 0 without a seek.
    const qint64 windowStartUs = targetUs > kWindowUs ? targetUs - kWindowUs : 0;
    ReviewFrame result = readFrame(video, targetUs, windowStartUs, cancelled);
    // With frames at 0 s and 5 s and a position of 4 s, the first pass drops the frame at 0 and
    // stops at the one at 5; the second pass returns the frame at 0. A first pass that failed with
    // a read or decode error is repeated as well.
    if (!result.frame.isValid() && windowStartUs > 0 && !(cancelled && cancelled())) {
        // The window held no frame: the whole start of the file, read afresh.
        if (!openVideo(path, video))
            return {{}, QStringLiteral("No readable review video")};
        result = readFrame(video, targetUs, 0, cancelled);
    }
    return result;
}
