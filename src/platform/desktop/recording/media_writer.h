#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVStream;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

struct MediaFormat {
    int width = 480;   // even
    int height = 800;  // even
    int framesPerSecond = 30;
    int sampleRate = 48000;
    // False: MPEG-4 Visual even where H.264 is there (what a machine without libx264 gets).
    bool preferH264 = true;
};

// One MP4 file being written: H.264 video through libx264 (MPEG-4 Visual where that encoder is
// missing) from RGBA frames, AAC audio from interleaved stereo float. The file is fragmented, so
// the part written before a crash still plays; writeMediaTags() turns it into a plain MP4. Owned and used by one thread
// at a time. Every call returns false with a reason once anything failed (a full disk, an encoder
// error); the file is then incomplete and the caller should discard it.
class MediaWriter {
public:
    MediaWriter() = default;
    // Closes without finishing; an unfinished file is removed.
    ~MediaWriter();
    MediaWriter(const MediaWriter&) = delete;
    MediaWriter& operator=(const MediaWriter&) = delete;

    bool open(const std::string& path, const MediaFormat& format, std::string& error);
    // `rgba` holds width × height × 4 bytes, rows from the bottom (as GL reads them). `frameIndex`
    // counts 1/framesPerSecond from the start and must grow; gaps are allowed (a slow frame).
    bool writeVideo(const std::uint8_t* rgba, std::int64_t frameIndex, std::string& error);
    // Interleaved stereo; the audio track simply continues from the previous call.
    bool writeAudio(const float* samples, int frames, std::string& error);
    // Drains the encoders and writes the index; the file then plays anywhere.
    bool finish(std::string& error);
    // Drops the file without finishing it.
    void discard();

    const std::string& path() const { return path_; }
    const char* videoEncoderName() const;

private:
    bool openVideo(std::string& error);
    bool openAudio(std::string& error);
    // Opens the encoder and adds its stream to the container.
    AVStream* openStream(AVCodecContext* codec, std::string& error);
    bool encodeAudioFrame(int frames, std::string& error);
    bool send(AVCodecContext* codec, AVStream* stream, AVFrame* frame, std::string& error);
    void release();

    std::string path_;
    MediaFormat format_;
    AVFormatContext* container_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    AVStream* videoStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVFrame* sound_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    std::vector<float> pendingAudio_;  // interleaved, less than one encoder frame
    std::int64_t audioSamples_ = 0;
    std::int64_t lastFrameIndex_ = -1;
    bool headerWritten_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace engine
