/*
 * Encodes game frames and sound into a fragmented MP4 through FFmpeg. open() sets up the
 * container, both encoders and their reusable frames, then creates the file and writes the header.
 * From there writeVideo() converts a picture and writeAudio() cuts samples into encoder-sized
 * frames, and both hand the result to send(), which moves finished packets into the container.
 * finish() pads the last sound, drains both encoders and closes the file. The flags
 * headerWritten_, finished_ and failed_ guard that order: an encoding or writing error sets
 * failed_, and later writes are refused.
 */
#include "platform/desktop/recording/media_writer.h"

#include <algorithm>
#include <cstdio>

#include "platform/desktop/recording/ffmpeg_error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

// The interleaving arithmetic in writeAudio() and finish() counts floats as frames times this, and
// the split into left and right assumes two.
constexpr int kChannels = 2;
constexpr std::int64_t kAudioBitRate = 128000;
constexpr std::int64_t kMpeg4BitRate = 2500000;

// Returns false so that a caller can store the reason and leave in one statement.
bool fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

}  // namespace

// A finished file stays; otherwise discard() must run before release(), while the container still
// holds the open file handle.
MediaWriter::~MediaWriter() {
    if (!finished_) discard();
    release();
}

const char* MediaWriter::videoEncoderName() const { return video_ && video_->codec ? video_->codec->name : ""; }

// Sizes must be even because YUV 4:2:0 stores one colour sample per 2×2 pixels. The encoders open
// before the file does, so a missing encoder fails before anything is created on disk. After a
// failure the partly built objects stay until the destructor frees them.
bool MediaWriter::open(const std::string& path, const MediaFormat& format, std::string& error) {
    quietFfmpegLog();
    path_ = path;
    format_ = format;
    if (format.width <= 0 || format.height <= 0 || format.width % 2 || format.height % 2)
        return fail(error, "video size must be even and positive");
    int rc = avformat_alloc_output_context2(&container_, nullptr, "mp4", path.c_str());
    if (rc < 0 || !container_) return fail(error, ffmpegError("creating the MP4 container", rc));
    packet_ = av_packet_alloc();
    if (!packet_ || !openVideo(error) || !openAudio(error)) return false;
    rc = avio_open(&container_->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (rc < 0) return fail(error, ffmpegError(("opening " + path).c_str(), rc));
    // Fragments, each starting at a key frame: should the game die mid-run, what was written so far
    // still plays.
    AVDictionary* options = nullptr;
    // The index at the front starts empty and each fragment carries its own, so nothing already
    // written has to be patched later.
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    rc = avformat_write_header(container_, &options);
    av_dict_free(&options);
    if (rc < 0) return fail(error, ffmpegError("writing the MP4 header", rc));
    headerWritten_ = true;
    return true;
}

bool MediaWriter::openVideo(std::string& error) {
    // H.264 plays everywhere; MPEG-4 Visual is FFmpeg's own encoder and always there.
    const AVCodec* codec = format_.preferH264 ? avcodec_find_encoder_by_name("libx264") : nullptr;
    const bool x264 = codec != nullptr;
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return fail(error, "no H.264 or MPEG-4 video encoder");
    video_ = avcodec_alloc_context3(codec);
    if (!video_) return fail(error, "out of memory for the video encoder");
    video_->width = format_.width;
    video_->height = format_.height;
    video_->time_base = AVRational{1, format_.framesPerSecond};
    video_->framerate = AVRational{format_.framesPerSecond, 1};
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    // At 30 frames per second a key frame comes at the latest every 60 encoded frames. Fragments
    // start at key frames, so this also bounds how much sound and picture one fragment holds.
    video_->gop_size = format_.framesPerSecond * 2;
    // Without B-frames packets leave the encoder in display order, with no reordering delay.
    video_->max_b_frames = 0;
    // The recorder's one worker thread is the only extra thread the game runs.
    video_->thread_count = 1;
    if (x264) {
        // These options are private to libx264, hence priv_data and the branch. The crf value asks
        // for constant quality, so no bit rate is set here.
        av_opt_set(video_->priv_data, "preset", "veryfast", 0);
        av_opt_set(video_->priv_data, "tune", "zerolatency", 0);
        av_opt_set(video_->priv_data, "crf", "23", 0);
    } else {
        video_->bit_rate = kMpeg4BitRate;
    }
    videoStream_ = openStream(video_, error);
    if (!videoStream_) return false;

    picture_ = av_frame_alloc();
    if (!picture_) return fail(error, "out of memory for a video frame");
    picture_->format = video_->pix_fmt;
    picture_->width = format_.width;
    picture_->height = format_.height;
    // The buffer size is worked out from format, width and height, so those must be set first.
    int rc = av_frame_get_buffer(picture_, 0);
    if (rc < 0) return fail(error, ffmpegError("allocating a video frame", rc));
    scaler_ = sws_getContext(format_.width, format_.height, AV_PIX_FMT_RGBA, format_.width, format_.height,
                             AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return fail(error, "no RGBA to YUV converter");
    return true;
}

AVStream* MediaWriter::openStream(AVCodecContext* codec, std::string& error) {
    // MP4 keeps the codec setup data in its header instead of repeating it in the stream. The flag
    // has to be set before avcodec_open2(), which produces that data, and the parameters are
    // copied to the stream after it for the same reason.
    if (container_->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int rc = avcodec_open2(codec, codec->codec, nullptr);
    // The comma runs fail() for its message and then yields the null pointer this method returns
    // on error.
    if (rc < 0) return fail(error, ffmpegError("opening an encoder", rc)), nullptr;
    AVStream* stream = avformat_new_stream(container_, nullptr);
    if (!stream) return fail(error, "out of memory for a stream"), nullptr;
    stream->time_base = codec->time_base;
    rc = avcodec_parameters_from_context(stream->codecpar, codec);
    if (rc < 0) return fail(error, ffmpegError("describing a stream", rc)), nullptr;
    return stream;
}

bool MediaWriter::openAudio(std::string& error) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return fail(error, "no AAC audio encoder");
    audio_ = avcodec_alloc_context3(codec);
    if (!audio_) return fail(error, "out of memory for the audio encoder");
    audio_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio_->sample_rate = format_.sampleRate;
    av_channel_layout_default(&audio_->ch_layout, kChannels);
    audio_->bit_rate = kAudioBitRate;
    audio_->time_base = AVRational{1, format_.sampleRate};
    audio_->thread_count = 1;
    audioStream_ = openStream(audio_, error);
    if (!audioStream_) return false;

    sound_ = av_frame_alloc();
    if (!sound_) return fail(error, "out of memory for an audio frame");
    sound_->format = audio_->sample_fmt;
    sound_->sample_rate = audio_->sample_rate;
    // The encoder fixes its frame size while opening, so openStream() must have run. A size of 0
    // means the encoder takes any length, and 1024 is used then.
    sound_->nb_samples = audio_->frame_size > 0 ? audio_->frame_size : 1024;
    int rc = av_channel_layout_copy(&sound_->ch_layout, &audio_->ch_layout);
    if (rc >= 0) rc = av_frame_get_buffer(sound_, 0);
    if (rc < 0) return fail(error, ffmpegError("allocating an audio frame", rc));
    return true;
}

// Gives one frame to the encoder and writes out whatever packets are ready, which may be none. A
// null frame starts the final drain, after which that encoder accepts no more input.
bool MediaWriter::send(AVCodecContext* codec, AVStream* stream, AVFrame* frame, std::string& error) {
    int rc = avcodec_send_frame(codec, frame);
    if (rc < 0) return fail(error, ffmpegError("encoding", rc));
    while (true) {
        rc = avcodec_receive_packet(codec, packet_);
        // EAGAIN means the encoder wants another frame, EOF that the drain is complete; both are
        // normal ends of the loop.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return fail(error, ffmpegError("encoding", rc));
        // One tick of the video time base is one frame. This must come before the rescale, which
        // converts the duration too.
        if (packet_->duration == 0 && codec == video_) packet_->duration = 1;
        // The muxer may choose another stream time base when the header is written, so packet
        // times are converted from encoder units here.
        av_packet_rescale_ts(packet_, codec->time_base, stream->time_base);
        packet_->stream_index = stream->index;
        // This call takes over the packet's data and leaves packet_ blank, ready for the next
        // receive.
        rc = av_interleaved_write_frame(container_, packet_);
        // Output is buffered, so a full disk may show up in the I/O context rather than in the
        // return code.
        if (rc >= 0 && container_->pb && container_->pb->error < 0) rc = container_->pb->error;
        if (rc < 0) return fail(error, ffmpegError("writing the recording", rc));
    }
}

bool MediaWriter::writeVideo(const std::uint8_t* rgba, std::int64_t frameIndex, std::string& error) {
    if (failed_ || !headerWritten_ || finished_) return fail(error, "the recording is not open");
    if (frameIndex <= lastFrameIndex_) return true;  // a late duplicate of a frame already written
    // The encoder may still hold a reference to the last picture; this gives picture_ its own
    // buffer before it is overwritten.
    int rc = av_frame_make_writable(picture_);
    if (rc < 0) return (failed_ = true, fail(error, ffmpegError("reusing a video frame", rc)));
    // Rows arrive bottom first: start at the last row and walk up, which turns the picture upright.
    const int stride = format_.width * 4;
    // For 480×800 a row is 1920 bytes: reading starts at byte 799 × 1920 = 1534080 and moves back
    // 1920 per row.
    const std::uint8_t* source[1] = {rgba + static_cast<std::size_t>(format_.height - 1) * stride};
    const int strides[1] = {-stride};
    sws_scale(scaler_, source, strides, 0, format_.height, picture_->data, picture_->linesize);
    // The time base is one frame, so index 45 at 30 frames per second shows at 1.5 seconds and a
    // skipped index just lengthens the picture before it.
    picture_->pts = frameIndex;
    lastFrameIndex_ = frameIndex;
    if (!send(video_, videoStream_, picture_, error)) return (failed_ = true, false);
    return true;
}

bool MediaWriter::writeAudio(const float* samples, int frames, std::string& error) {
    if (failed_ || !headerWritten_ || finished_) return fail(error, "the recording is not open");
    pendingAudio_.insert(pendingAudio_.end(), samples, samples + static_cast<std::size_t>(frames) * kChannels);
    const int frameSize = sound_->nb_samples;
    std::size_t used = 0;
    // With 1024-sample frames each pass takes 2048 floats: 500 left over plus 4000 new make two
    // frames and leave 404 for the next call.
    while (pendingAudio_.size() - used >= static_cast<std::size_t>(frameSize) * kChannels) {
        int rc = av_frame_make_writable(sound_);
        if (rc < 0) return (failed_ = true, fail(error, ffmpegError("reusing an audio frame", rc)));
        // The encoder format is planar, one buffer per channel, so the interleaved pairs are
        // pulled apart.
        auto* left = reinterpret_cast<float*>(sound_->data[0]);
        auto* right = reinterpret_cast<float*>(sound_->data[1]);
        const float* in = pendingAudio_.data() + used;
        for (int i = 0; i < frameSize; ++i) {
            left[i] = in[2 * i];
            right[i] = in[2 * i + 1];
        }
        used += static_cast<std::size_t>(frameSize) * kChannels;
        if (!encodeAudioFrame(frameSize, error)) return (failed_ = true, false);
    }
    // Consumed samples are removed once after the loop, so the remainder is shifted a single time.
    pendingAudio_.erase(pendingAudio_.begin(), pendingAudio_.begin() + static_cast<std::ptrdiff_t>(used));
    return true;
}

bool MediaWriter::encodeAudioFrame(int frames, std::string& error) {
    sound_->nb_samples = frames;
    // Audio time is a running sample count, so frames are stamped 0, 1024, 2048 and so on,
    // whatever the wall clock did.
    sound_->pts = audioSamples_;
    audioSamples_ += frames;
    return send(audio_, audioStream_, sound_, error);
}

bool MediaWriter::finish(std::string& error) {
    if (failed_ || !headerWritten_ || finished_) return fail(error, "the recording is not open");
    // The last part-filled audio frame goes out padded with silence.
    if (!pendingAudio_.empty()) {
        // With 1024-sample frames and 600 floats pending, 2048 - 600 = 1448 zeros, or 724 stereo
        // samples, complete exactly one frame, which writeAudio() then encodes.
        std::vector<float> silence(static_cast<std::size_t>(sound_->nb_samples) * kChannels - pendingAudio_.size());
        if (!writeAudio(silence.data(), static_cast<int>(silence.size() / kChannels), error)) return false;
    }
    if (!send(video_, videoStream_, nullptr, error) || !send(audio_, audioStream_, nullptr, error))
        return (failed_ = true, false);
    int rc = av_write_trailer(container_);
    // The trailer can also fail inside the buffered output, so its error is checked before the
    // file is closed.
    if (rc >= 0 && container_->pb->error < 0) rc = container_->pb->error;
    if (rc >= 0) rc = avio_closep(&container_->pb);
    if (rc < 0) return (failed_ = true, fail(error, ffmpegError("finishing the recording", rc)));
    // Set last, because the destructor deletes any file that has not reached this point.
    finished_ = true;
    return true;
}

void MediaWriter::discard() {
    // The handle is closed first because Windows does not normally delete an open file.
    if (container_ && container_->pb) avio_closep(&container_->pb);
    if (!path_.empty() && !finished_) std::remove(path_.c_str());
    failed_ = true;
}

void MediaWriter::release() {
    // Freeing the container does not close its file, so that comes first. The streams belong to
    // the container and go with it.
    if (container_ && container_->pb) avio_closep(&container_->pb);
    avformat_free_context(container_);
    container_ = nullptr;
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    av_frame_free(&picture_);
    av_frame_free(&sound_);
    av_packet_free(&packet_);
    sws_freeContext(scaler_);
    scaler_ = nullptr;
}

}  // namespace engine
