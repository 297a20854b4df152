#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/desktop/recording/encoder_thread.h"
#include "platform/desktop/recording/frame_readback.h"
#include "platform/desktop/recording/media_writer.h"
#include "platform/desktop/window_recorder.h"
#include "platform/services/image_codec.h"
#include "platform/services/url_launcher.h"

namespace engine {

class AudioMixer;

struct DesktopRecordingOptions {
    std::string folder;          // where recordings go ("<data>/recordings")
    int framesPerSecond = 30;
    std::string opener = "xdg-open";  // the desktop's default-program launcher
};

// Recording on the desktop: after each drawn frame the window is read back through pixel buffer
// objects (never waiting for the GPU), the mixer's output is kept as it is mixed, and both go to
// the encoder thread, which writes an MP4 (H.264 or MPEG-4 Visual video at 30 frames per second and
// the window's size rounded down to even; AAC audio) into the recordings folder.
//
// Time in the video is the game's unscaled time while recording: paused time is left out, so the
// file has no gap, and a frame slower than 1/30 s simply shows longer. The audio track is cut to
// the same clock (padded with silence or trimmed), so picture and sound stay together whatever
// the sound device does. An encoder or disk failure ends the recording with a logged line and
// drops its file; the game goes on.
//
// Game thread only, with the GL context current, except the jobs on the encoder thread.
class DesktopRecordingService final : public WindowRecorder {
public:
    DesktopRecordingService(AudioMixer& mixer, DesktopRecordingOptions options);
    // Finishes a running recording before going.
    ~DesktopRecordingService() override;

    bool startRecording() override;
    void stopRecording() override;
    void pauseRecording() override;
    void resumeRecording() override;
    bool isRecording() const override { return state_ == State::recording; }
    bool isPaused() const override { return state_ == State::paused; }
    void takeThumbnail() override;
    void setThumbnailTexture(Handle<UiImage> texture) override { thumbnailTarget_ = texture; }
    void playLastRecording() override;
    void setMetadata(const std::string& key, const std::string& value) override;
    void setMetadata(const std::string& key, double value) override;
    void showSharingDialog() override;
    void setListener(Listener listener) override;
    void poll() override;

    void afterRender(float realDelta, int drawableWidth, int drawableHeight) override;

    bool available() const { return available_; }
    // The last recording finished and written whole; empty before the first one.
    const std::string& lastRecording() const { return lastRecording_; }
    // Blocks until the encoder thread has done everything asked so far, then delivers the results.
    // For shutdown and tests.
    void finishPendingWork();

private:
    enum class State { idle, recording, paused };
    struct Session;
    struct Event {
        enum class Kind { failed, finished, thumbnail, shared } kind;
        std::uint64_t session = 0;
        std::string path;
        std::string error;
        Image picture;
    };

    void captureFrame(int width, int height);
    void feedAudio(float realDelta);
    void sendFrames(std::vector<FrameReadback::Frame>& frames);
    void postThumbnail(std::vector<std::uint8_t> pixels, int width, int height, const std::string& pngPath);
    void endSession(const char* why);
    void report(Event event);
    void deliver(Event& event);
    std::string newRecordingPath() const;

    AudioMixer& mixer_;
    DesktopRecordingOptions options_;
    bool available_ = false;
    State state_ = State::idle;
    std::shared_ptr<Session> session_;  // the recording being made; shared with its encoder jobs
    std::uint64_t sessionCount_ = 0;
    double clock_ = 0;          // seconds recorded
    double nextFrameAt_ = 0;
    std::int64_t lastFrameIndex_ = -1;
    double audioOwed_ = 0;
    std::vector<float> audioQueue_;  // mixed sound not yet in the video, interleaved stereo
    bool thumbnailWanted_ = false;
    bool thumbnailTaken_ = false;  // for the running session
    bool droppedFrames_ = false;
    std::string lastRecording_;
    std::map<std::string, std::string> metadata_;
    Handle<UiImage> thumbnailTarget_;
    Listener listener_;
    bool announceReady_ = false;
    int width_ = 0, height_ = 0;  // drawable size at the last frame

    std::unique_ptr<FrameReadback> readback_;
    std::vector<FrameReadback::Frame> collected_;
    UrlLauncher launcher_;

    // Shared with the encoder thread.
    std::mutex mutex_;
    std::vector<Event> events_;
    std::vector<std::vector<std::uint8_t>> returned_;  // pixel memory the encoder is done with
    std::atomic<int> framesInFlight_{0};
    std::unique_ptr<EncoderThread> encoder_;  // last: its jobs use everything above
};

}  // namespace engine
