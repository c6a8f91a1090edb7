/*
 * Writes one MP4 from a video file, an audio file or both, with each track shifted by its own
 * offset. start checks the inputs and builds the output on the caller's thread, then hands it as
 * m_job to a worker thread in run. The worker copies video packets as they are, takes audio
 * through decoder, resampler, FIFO and AAC encoder, and writes whichever packet is earlier.
 * Progress, the cancel request and the outcome pass between the threads through members, not
 * through the job.
 */
#include "media/SessionMediaMux.h"

#include "media/FfmpegHandles.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
}

namespace {

using namespace Ffmpeg;

constexpr AVRational kMicroseconds{1, 1000000};
constexpr AVRational kMilliseconds{1, 1000};
// Per channel; AAC sounds transparent for speech well below this.
constexpr int64_t kAudioBitRatePerChannel = 128000;

// Closes the file before freeing the context that points to it. avio_closep sets pb to null, so
// after the close at the end of run this one does nothing; it serves jobs that did not get that
// far.
struct OutputCloser
{
    void operator()(AVFormatContext* c) const
    {
        if (c->pb && !(c->oformat->flags & AVFMT_NOFILE))
            avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
struct ResamplerFreer
{
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct FifoFreer
{
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
};
using Output = std::unique_ptr<AVFormatContext, OutputCloser>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFreer>;
using Fifo = std::unique_ptr<AVAudioFifo, FifoFreer>;

// Opens path and finds its first track of type with a duration above 0.
bool openSource(const QString& path, AVMediaType type, Input& input, int& stream, int64_t& durationUs, QString& error)
{
    AVFormatContext* format = nullptr;
    const QString name = QFileInfo(path).fileName();
    int rc = avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr);
    if (rc < 0) {
        error = QStringLiteral("%1: %2").arg(name, errorText(rc));
        return false;
    }
    // From here input owns the context, so the failures below need no close of their own. A failed
    // avformat_open_input has already freed it.
    input.reset(format);
    rc = avformat_find_stream_info(format, nullptr);
    if (rc < 0) {
        error = QStringLiteral("%1: %2").arg(name, errorText(rc));
        return false;
    }
    stream = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type == type) {
            stream = int(i);
            break;
        }
    }
    if (stream < 0) {
        error = QStringLiteral("%1: no %2 track").arg(name, QLatin1String(av_get_media_type_string(type)));
        return false;
    }
    const AVStream* s = format->streams[stream];
    durationUs = 0;
    // The container's duration, in units of AV_TIME_BASE, is preferred to the track's own.
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        durationUs = av_rescale_q(format->duration, AVRational{1, AV_TIME_BASE}, kMicroseconds);
    else if (s->duration != AV_NOPTS_VALUE && s->duration > 0)
        durationUs = av_rescale_q(s->duration, s->time_base, kMicroseconds);
    if (durationUs <= 0) {
        error = QStringLiteral("%1: no usable duration").arg(name);
        return false;
    }
    return true;
}

}

// What one export owns. start fills it and the worker then uses it; when start fails, dropping the
// job frees whatever was made. An input left null means that the track is absent, and its stream
// index and output stream stay unset.
struct SessionMediaMux::Job
{
    QString outputPath;
    Output output;

    Input video;
    int videoStream = -1;
    int64_t videoOffsetMs = 0;
    int64_t videoDurationUs = 0;
    // Belongs to output, as audioOut does, and is not freed on its own.
    AVStream* videoOut = nullptr;

    Input audio;
    int audioStream = -1;
    int64_t audioOffsetMs = 0;
    int64_t audioDurationUs = 0;
    AVStream* audioOut = nullptr;
    Codec decoder;
    Codec encoder;
    Resampler resampler;
    // Samples converted but not yet encoded. It bridges the decoder's block sizes and the frame
    // size the encoder asks for.
    Fifo fifo;
    // Samples per channel handed to the encoder so far; added to the offset it gives the next
    // frame's pts.
    int64_t samplesSent = 0;
    // Set once decoder and resampler are drained; from then on a short frame may be encoded.
    bool audioInputEnded = false;
    bool encoderFlushed = false;

    bool prepareAudioCodecs(QString& error);
    // The next AAC packet in the output's time base; false at the end of the
    // conversation or on an error (then error is set).
    bool nextAudioPacket(AVPacket* packet, QString& error);
    bool readAudioInput(QString& error);
    bool nextVideoPacket(AVPacket* packet, QString& error);
};

// Builds the audio chain in the order of its needs: the decoder gives rate and layout, the encoder
// settings follow from them, and resampler and FIFO need both. output must exist already, since
// its format flags are read here.
bool SessionMediaMux::Job::prepareAudioCodecs(QString& error)
{
    const AVStream* in = audio->streams[audioStream];
    const AVCodec* decoderCodec = avcodec_find_decoder(in->codecpar->codec_id);
    decoder.reset(decoderCodec ? avcodec_alloc_context3(decoderCodec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), in->codecpar) < 0
        || avcodec_open2(decoder.get(), decoderCodec, nullptr) < 0) {
        error = QStringLiteral("the conversation cannot be decoded");
        return false;
    }
    // FFmpeg's own AAC encoder: always built in, no licence question.
    const AVCodec* aac = avcodec_find_encoder_by_name("aac");
    encoder.reset(aac ? avcodec_alloc_context3(aac) : nullptr);
    if (!encoder) {
        error = QStringLiteral("no AAC encoder");
        return false;
    }
    // The source rate is kept when the encoder lists it, which avoids a rate conversion;
    // otherwise, or without a list, 48000 is used.
    int rate = decoder->sample_rate;
    bool rateSupported = false;
    for (const int* r = aac->supported_samplerates; r && *r; ++r)
        rateSupported = rateSupported || *r == rate;
    if (!rateSupported)
        rate = 48000;
    // Mono and stereo stay as they are, and more channels are mixed down to two by the resampler.
    // Stereo then gets 2 * 128000 = 256000 bits per second.
    const int channels = std::clamp(decoder->ch_layout.nb_channels, 1, 2);
    av_channel_layout_default(&encoder->ch_layout, channels);
    encoder->sample_rate = rate;
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->bit_rate = kAudioBitRatePerChannel * channels;
    // One tick is one sample, so a pts can be counted in samples.
    encoder->time_base = AVRational{1, rate};
    // MP4 keeps the codec setup in the track's header and not in the packets. The flag must be set
    // before avcodec_open2, which then puts that setup into extradata.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int rc = avcodec_open2(encoder.get(), aac, nullptr);
    if (rc < 0) {
        error = QStringLiteral("AAC encoder: %1").arg(errorText(rc));
        return false;
    }
    SwrContext* swr = nullptr;
    rc = swr_alloc_set_opts2(&swr, &encoder->ch_layout, encoder->sample_fmt, encoder->sample_rate,
                             &decoder->ch_layout, decoder->sample_fmt, decoder->sample_rate, 0, nullptr);
    // Owned before the check, so a failed swr_init still frees it.
    resampler.reset(swr);
    if (rc < 0 || swr_init(swr) < 0) {
        error = QStringLiteral("the conversation cannot be resampled");
        return false;
    }
    // The size is a starting value; av_audio_fifo_write enlarges the FIFO when needed.
    fifo.reset(av_audio_fifo_alloc(encoder->sample_fmt, channels, encoder->frame_size > 0 ? encoder->frame_size : 1024));
    if (!fifo) {
        error = errorText(AVERROR(ENOMEM));
        return false;
    }
    return true;
}

// Fills the FIFO with what one packet of the audio track yields, or at the end of the file with
// what decoder and resampler still hold. True does not promise new samples, because a decoder may
// need several packets first; nextAudioPacket therefore calls it in a loop.
bool SessionMediaMux::Job::readAudioInput(QString& error)
{
    Packet packet(av_packet_alloc());
    Frame decoded(av_frame_alloc());
    Frame converted(av_frame_alloc());
    if (!packet || !decoded || !converted) {
        error = errorText(AVERROR(ENOMEM));
        return false;
    }
    const auto convert = [&](const AVFrame* in) -> bool {
        const int inSamples = in ? in->nb_samples : 0;
        // An upper bound that includes samples buffered in the resampler; swr_convert returns how
        // many were really made.
        const int room = swr_get_out_samples(resampler.get(), inSamples);
        if (room <= 0)
            return true;
        // The frame is reused, so its old buffer goes first. Layout, format and count must be set
        // before av_frame_get_buffer, which computes the size from them.
        av_frame_unref(converted.get());
        av_channel_layout_copy(&converted->ch_layout, &encoder->ch_layout);
        converted->sample_rate = encoder->sample_rate;
        converted->format = encoder->sample_fmt;
        converted->nb_samples = room;
        if (av_frame_get_buffer(converted.get(), 0) < 0) {
            error = errorText(AVERROR(ENOMEM));
            return false;
        }
        const int made = swr_convert(resampler.get(), converted->extended_data, room,
                                     in ? const_cast<const uint8_t**>(in->extended_data) : nullptr, inSamples);
        if (made < 0) {
            error = QStringLiteral("resampling: %1").arg(errorText(made));
            return false;
        }
        if (made > 0
            && av_audio_fifo_write(fifo.get(), reinterpret_cast<void**>(converted->extended_data), made) < made) {
            error = errorText(AVERROR(ENOMEM));
            return false;
        }
        return true;
    };
    const auto drainDecoder = [&]() -> bool {
        for (;;) {
            const int rc = avcodec_receive_frame(decoder.get(), decoded.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return true;
            if (rc < 0) {
                error = QStringLiteral("decoding the conversation: %1").arg(errorText(rc));
                return false;
            }
            const bool ok = convert(decoded.get());
            av_frame_unref(decoded.get());
            if (!ok)
                return false;
        }
    };
    for (;;) {
        const int rc = av_read_frame(audio.get(), packet.get());
        if (rc == AVERROR_EOF) {
            avcodec_send_packet(decoder.get(), nullptr);
            // The decoder is emptied before the resampler, because its last frames still have to
            // pass through it.
            if (!drainDecoder())
                return false;
            // What the resampler still holds.
            if (!convert(nullptr))
                return false;
            audioInputEnded = true;
            return true;
        }
        if (rc < 0) {
            error = QStringLiteral("reading the conversation: %1").arg(errorText(rc));
            return false;
        }
        if (packet->stream_index != audioStream) {
            av_packet_unref(packet.get());
            continue;
        }
        const int sent = avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
        if (sent < 0) {
            error = QStringLiteral("decoding the conversation: %1").arg(errorText(sent));
            return false;
        }
        // Stopping after one packet keeps the FIFO short; the conversation is never held in memory
        // as a whole.
        return drainDecoder();
    }
}

// Works from the back of the chain: take a packet if the encoder has one, else feed it from the
// FIFO, else refill the FIFO, then try again. Asking first leaves the encoder without waiting
// output when a frame is sent. Once the input is used up, the short rest goes in, then a null
// frame, and the encoder reports the end after its last packet.
bool SessionMediaMux::Job::nextAudioPacket(AVPacket* packet, QString& error)
{
    const int frameSize = encoder->frame_size > 0 ? encoder->frame_size : 1024;
    // At 48000 Hz an offset of 1500 ms is 72000 samples, so with frames of 1024 the pts run 72000,
    // 73024, 74048.
    const int64_t offsetSamples = av_rescale_q_rnd(audioOffsetMs, kMilliseconds, encoder->time_base, AV_ROUND_NEAR_INF);
    for (;;) {
        int rc = avcodec_receive_packet(encoder.get(), packet);
        if (rc == 0) {
            packet->stream_index = audioOut->index;
            // Writing the header may change the stream's time base, so it is read from the stream
            // for each packet.
            av_packet_rescale_ts(packet, encoder->time_base, audioOut->time_base);
            return true;
        }
        if (rc == AVERROR_EOF)
            return false;
        if (rc != AVERROR(EAGAIN)) {
            error = QStringLiteral("AAC encoder: %1").arg(errorText(rc));
            return false;
        }
        const int queued = av_audio_fifo_size(fifo.get());
        // A frame below frameSize is sent just at the end: with the input ended, 2500 queued
        // samples leave as 1024, 1024 and 452.
        if (queued >= frameSize || (audioInputEnded && queued > 0)) {
            Frame frame(av_frame_alloc());
            if (!frame) {
                error = errorText(AVERROR(ENOMEM));
                return false;
            }
            frame->nb_samples = std::min(queued, frameSize);
            av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
            frame->format = encoder->sample_fmt;
            frame->sample_rate = encoder->sample_rate;
            if (av_frame_get_buffer(frame.get(), 0) < 0
                || av_audio_fifo_read(fifo.get(), reinterpret_cast<void**>(frame->extended_data), frame->nb_samples)
                       < frame->nb_samples) {
                error = errorText(AVERROR(ENOMEM));
                return false;
            }
            // The conversation's first sample sits at its offset on the session's axis.
            frame->pts = offsetSamples + samplesSent;
            samplesSent += frame->nb_samples;
            rc = avcodec_send_frame(encoder.get(), frame.get());
            if (rc < 0) {
                error = QStringLiteral("AAC encoder: %1").arg(errorText(rc));
                return false;
            }
            continue;
        }
        if (audioInputEnded) {
            // Ends the loop if the encoder asks for more input even after the null frame.
            if (encoderFlushed)
                return false;
            encoderFlushed = true;
            avcodec_send_frame(encoder.get(), nullptr);
            continue;
        }
        if (!readAudioInput(error))
            return false;
    }
}

// Passes compressed packets on without decoding them. False with an empty error is the end of the
// file; false with a text is a failure.
bool SessionMediaMux::Job::nextVideoPacket(AVPacket* packet, QString& error)
{
    const AVStream* in = video->streams[videoStream];
    // pts and dts get the same shift, which keeps their order and distance. In a time base of
    // 1/90000, 500 ms adds 45000.
    const int64_t offset = av_rescale_q_rnd(videoOffsetMs, kMilliseconds, videoOut->time_base, AV_ROUND_NEAR_INF);
    for (;;) {
        const int rc = av_read_frame(video.get(), packet);
        if (rc == AVERROR_EOF)
            return false;
        if (rc < 0) {
            error = QStringLiteral("reading the video: %1").arg(errorText(rc));
            return false;
        }
        if (packet->stream_index != videoStream) {
            av_packet_unref(packet);
            continue;
        }
        av_packet_rescale_ts(packet, in->time_base, videoOut->time_base);
        if (packet->pts != AV_NOPTS_VALUE)
            packet->pts += offset;
        if (packet->dts != AV_NOPTS_VALUE)
            packet->dts += offset;
        packet->stream_index = videoOut->index;
        // The byte position belongs to the input file; -1 marks it as unknown in the output.
        packet->pos = -1;
        return true;
    }
}

SessionMediaMux::SessionMediaMux() = default;

// The thread works on this object's members, so it must have ended before they go. Destroying a
// std::thread that is still joinable would also terminate the program.
SessionMediaMux::~SessionMediaMux()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

QString SessionMediaMux::error() const
{
    // The thread owns the text while it runs.
    return m_done.load() || !m_thread.joinable() ? m_error : QString();
}

// Either path may be empty for an export of one track, but not both. The output file is opened
// after the other checks, so a refusal by any of them leaves a file already at outputPath as it
// was.
bool SessionMediaMux::start(const QString& videoPath, qint64 videoOffsetMs, const QString& audioPath,
                            qint64 audioOffsetMs, const QString& outputPath)
{
    if (m_job || m_thread.joinable()) {
        m_error = QStringLiteral("an export is already under way");
        return false;
    }
    if (videoPath.isEmpty() && audioPath.isEmpty()) {
        m_error = QStringLiteral("nothing to export");
        return false;
    }
    // Both offsets must be in range, even that of a track whose path is empty.
    if (videoOffsetMs < 0 || videoOffsetMs > kMaxOffsetMs || audioOffsetMs < 0 || audioOffsetMs > kMaxOffsetMs) {
        m_error = QStringLiteral("track offset out of range");
        return false;
    }
    auto job = std::make_unique<Job>();
    job->outputPath = outputPath;
    job->videoOffsetMs = videoOffsetMs;
    job->audioOffsetMs = audioOffsetMs;
    if (!videoPath.isEmpty()
        && !openSource(videoPath, AVMEDIA_TYPE_VIDEO, job->video, job->videoStream, job->videoDurationUs, m_error))
        return false;
    if (!audioPath.isEmpty()
        && !openSource(audioPath, AVMEDIA_TYPE_AUDIO, job->audio, job->audioStream, job->audioDurationUs, m_error))
        return false;

    AVFormatContext* out = nullptr;
    int rc = avformat_alloc_output_context2(&out, nullptr, "mp4", outputPath.toUtf8().constData());
    if (rc < 0 || !out) {
        m_error = QStringLiteral("MP4 output: %1").arg(errorText(rc));
        return false;
    }
    job->output.reset(out);
    if (job->video) {
        const AVStream* in = job->video->streams[job->videoStream];
        AVStream* s = avformat_new_stream(out, nullptr);
        if (!s || avcodec_parameters_copy(s->codecpar, in->codecpar) < 0) {
            m_error = QStringLiteral("the video track cannot be copied");
            return false;
        }
        // The source container's tag may not be valid in MP4; 0 lets the muxer choose one for the
        // codec.
        s->codecpar->codec_tag = 0;
        s->time_base = in->time_base;
        s->avg_frame_rate = in->avg_frame_rate;
        // The camera's orientation travels as the track's display matrix.
        size_t size = 0;
        const uint8_t* matrix = av_stream_get_side_data(in, AV_PKT_DATA_DISPLAYMATRIX, &size);
        if (matrix && size > 0) {
            uint8_t* copy = av_stream_new_side_data(s, AV_PKT_DATA_DISPLAYMATRIX, size);
            if (!copy) {
                m_error = errorText(AVERROR(ENOMEM));
                return false;
            }
            memcpy(copy, matrix, size);
        }
        // The query gives 1 for yes, 0 for no and a negative value when the format cannot tell;
        // the last counts as no here.
        if (avformat_query_codec(out->oformat, s->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1) {
            m_error = QStringLiteral("the video's codec does not fit an MP4 file");
            return false;
        }
        job->videoOut = s;
    }
    if (job->audio) {
        // The encoder is opened before the stream is described, because
        // avcodec_parameters_from_context copies its final settings, extradata included.
        if (!job->prepareAudioCodecs(m_error))
            return false;
        AVStream* s = avformat_new_stream(out, nullptr);
        if (!s || avcodec_parameters_from_context(s->codecpar, job->encoder.get()) < 0) {
            m_error = QStringLiteral("the audio track cannot be made");
            return false;
        }
        s->time_base = job->encoder->time_base;
        job->audioOut = s;
    }
    rc = avio_open(&out->pb, outputPath.toUtf8().constData(), AVIO_FLAG_WRITE);
    if (rc < 0) {
        m_error = QStringLiteral("%1: %2").arg(outputPath, errorText(rc));
        return false;
    }
    // Stored before the thread starts, since run dereferences m_job at once.
    m_job = std::move(job);
    m_error.clear();
    m_thread = std::thread([this] { run(); });
    return true;
}

// The body of the worker thread. Each way out calls finish; the two early returns leave the open
// file to OutputCloser.
void SessionMediaMux::run()
{
    Job& job = *m_job;
    AVFormatContext* out = job.output.get();
    QString error;
    bool ok = false;
    // m_done is stored last, so whoever sees it true finds the text and m_completed already set.
    const auto finish = [&] {
        m_error = error;
        m_completed.store(ok);
        m_done.store(true);
    };

    int rc = avformat_write_header(out, nullptr);
    if (rc < 0) {
        error = QStringLiteral("MP4 header: %1").arg(errorText(rc));
        finish();
        return;
    }
    // The later end of the two tracks, offsets included: video of 10 s at 500 ms ends at 10500000,
    // audio of 12 s at 0 ends at 12000000, so the total is 12000000.
    const int64_t totalUs = std::max(job.video ? job.videoDurationUs + job.videoOffsetMs * 1000 : 0,
                                     job.audio ? job.audioDurationUs + job.audioOffsetMs * 1000 : 0);
    Packet videoPacket(av_packet_alloc());
    Packet audioPacket(av_packet_alloc());
    if (!videoPacket || !audioPacket) {
        error = errorText(AVERROR(ENOMEM));
        finish();
        return;
    }
    bool videoPending = false;
    bool audioPending = false;
    bool videoEnded = !job.video;
    bool audioEnded = !job.audio;
    // Packets are ordered by decode time, which the muxer expects to rise within a track, with pts
    // as the fallback. A packet with neither sorts first.
    const auto timeUs = [](const AVPacket* p, const AVStream* s) {
        const int64_t t = p->dts != AV_NOPTS_VALUE ? p->dts : p->pts;
        return t == AV_NOPTS_VALUE ? std::numeric_limits<int64_t>::min() : av_rescale_q(t, s->time_base, kMicroseconds);
    };

    // The tracks are written interleaved by time, so the file plays from a
    // slow disk without jumping back and forth.
    while (error.isEmpty()) {
        if (m_cancel.load()) {
            error = QStringLiteral("cancelled");
            break;
        }
        // At most one packet of each track waits here, and a track is asked again once its packet
        // has been written.
        if (!videoPending && !videoEnded) {
            videoPending = job.nextVideoPacket(videoPacket.get(), error);
            videoEnded = !videoPending;
        }
        if (!audioPending && !audioEnded) {
            audioPending = job.nextAudioPacket(audioPacket.get(), error);
            audioEnded = !audioPending;
        }
        // A false from either call means the end or a failure. Without this test a failure could
        // pass for a finished export.
        if (!error.isEmpty())
            break;
        if (!videoPending && !audioPending) {
            ok = true;
            break;
        }
        // Equal times go to the video. With video at 40000 and audio at 21333 the audio packet is
        // written first.
        const bool takeVideo = videoPending
            && (!audioPending || timeUs(videoPacket.get(), job.videoOut) <= timeUs(audioPacket.get(), job.audioOut));
        AVPacket* packet = takeVideo ? videoPacket.get() : audioPacket.get();
        // Read before the write, because av_interleaved_write_frame takes over the packet's data
        // and leaves the packet blank, on failure too. That is also why no unref follows and the
        // packet can be filled again.
        const int64_t at = timeUs(packet, takeVideo ? job.videoOut : job.audioOut);
        (takeVideo ? videoPending : audioPending) = false;
        rc = av_interleaved_write_frame(out, packet);
        if (rc < 0) {
            error = QStringLiteral("writing the MP4: %1").arg(errorText(rc));
            break;
        }
        // A packet at 3 s of 12 s gives 0.25. The cap covers tracks that run on past their stated
        // duration.
        if (totalUs > 0 && at > 0)
            m_progress.store(std::min(1.0, double(at) / double(totalUs)));
    }
    if (ok) {
        // The trailer completes the index that players need. After an error or a cancel it is
        // skipped, and this function leaves the unfinished file in place.
        rc = av_write_trailer(out);
        if (rc < 0) {
            ok = false;
            error = QStringLiteral("finishing the MP4: %1").arg(errorText(rc));
        }
    }
    if (out->pb) {
        // Written bytes may still wait in the buffer, and a failed write is remembered in
        // pb->error. Flushing before the test lets a full disk turn the result into a failure
        // while ok can still change.
        avio_flush(out->pb);
        if (out->pb->error < 0 && ok) {
            ok = false;
            error = QStringLiteral("writing the MP4: %1").arg(errorText(out->pb->error));
        }
        avio_closep(&out->pb);
    }
    if (ok)
        m_progress.store(1.0);
    finish();
}
