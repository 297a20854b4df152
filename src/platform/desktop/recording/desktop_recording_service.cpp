/*
 * Records the window and the mixer's sound to a video file while the game runs. afterRender()
 * advances the recording clock, asks for frame read-backs and passes sound on; finished read-backs
 * go through sendFrames(). Encoding runs as jobs on the encoder thread, in the order posted, and
 * each job holds its Session by shared_ptr so that the session outlives session_. Jobs answer
 * through report(), and poll() delivers those events on its caller's thread, so it has to be
 * called regularly.
 */
#include "platform/desktop/recording/desktop_recording_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/desktop/recording/media_metadata.h"
#include "platform/desktop/recording/thumbnail_image.h"
#include "platform/log.h"
#include "platform/services/atomic_file.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace engine {

namespace {

constexpr int kChannels = AudioMixer::kChannels;
constexpr int kThumbnailWidth = 144;
// Frames waiting for the encoder; past this the encoder is falling behind and frames are dropped
// rather than memory grown.
constexpr int kMaxFramesInFlight = 45;
// Sound kept ahead of the video clock; older sound is dropped so the two cannot drift apart.
constexpr double kMaxAudioAhead = 0.25;
// Read-back tags that are not video frames.
constexpr std::int64_t kThumbnailTag = -1;
constexpr std::int64_t kNoFrame = -2;

// Video takes libx264 or else MPEG-4; without AAC the answer is false whichever video encoder
// exists.
bool encodersPresent() {
    return (avcodec_find_encoder_by_name("libx264") || avcodec_find_encoder(AV_CODEC_ID_MPEG4)) &&
           avcodec_find_encoder(AV_CODEC_ID_AAC);
}

std::string replaceExtension(const std::string& path, const char* extension) {
    return std::filesystem::path(path).replace_extension(extension).string();
}

std::string stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// PNG written on the encoder thread, where the log may not be used: failures come back as text.
bool writePng(const std::string& path, const Image& image, std::string& error) {
    std::vector<std::uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return error = "cannot encode the thumbnail", false;
    // Written beside the target and renamed at the end, so a failed write leaves no half PNG at
    // the final path.
    const std::string temporary = path + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    error = "cannot write " + path;
    return false;
}

// Sprites keep rows from the bottom.
std::vector<std::uint8_t> bottomUp(const Image& image) {
    std::vector<std::uint8_t> out(image.pixels.size());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // For a height of 3, output row 0 takes image row 2 and output row 2 takes image row 0.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[static_cast<std::size_t>(image.height - 1 - y) * row], row, &out[y * row]);
    return out;
}

}  // namespace

// One recording as the encoder thread sees it.
struct DesktopRecordingService::Session {
    // Lets deliver() tell this recording's failure from that of an earlier one.
    std::uint64_t id = 0;
    std::string path;
    MediaFormat format;
    MediaWriter writer;
    // Read and set in encoder jobs only; once set, later jobs leave the writer alone.
    bool failed = false;
    // The newest frame written, for a thumbnail of "now" while recording.
    std::vector<std::uint8_t> lastFrame;
};

std::unique_ptr<WindowRecorder> makeWindowRecorder(AudioMixer& mixer, const std::string& folder) {
    DesktopRecordingOptions options;
    options.folder = folder;
    return std::make_unique<DesktopRecordingService>(mixer, std::move(options));
}

DesktopRecordingService::DesktopRecordingService(AudioMixer& mixer, DesktopRecordingOptions options)
    : mixer_(mixer), options_(std::move(options)), launcher_(options_.opener) {
    // Without encoders or a folder, readback_ and encoder_ stay null, so the methods that use them
    // check available_ or a state_ that leaves idle only in startRecording().
    available_ = !options_.folder.empty() && encodersPresent();
    if (!available_) {
        logLine("recording: not available (no folder or no H.264/MPEG-4 and AAC encoders)");
        return;
    }
    readback_ = std::make_unique<FrameReadback>(3);
    encoder_ = std::make_unique<EncoderThread>();
    // audioQueue_ and state_ have no lock, so the tap has to run on the thread that calls
    // afterRender(). Sound mixed while paused or idle is not kept.
    mixer_.setTap([this](const float* samples, int frames) {
        if (state_ != State::recording) return;
        audioQueue_.insert(audioQueue_.end(), samples, samples + static_cast<std::size_t>(frames) * kChannels);
    });
}

DesktopRecordingService::~DesktopRecordingService() {
    if (!available_) return;
    // The tap captures this, so it goes first; then the running file is closed and the encoder
    // waited for before members are destroyed.
    mixer_.setTap({});
    stopRecording();
    finishPendingWork();
}

std::string DesktopRecordingService::newRecordingPath() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "zorvik-%Y%m%d-%H%M%S", &local);
    std::string base = options_.folder + "/" + name;
    std::string path = base + ".mp4";
    std::error_code ec;
    // The name counts in seconds, so a second file made in the same second gets -2, the next -3.
    for (int n = 2; std::filesystem::exists(path, ec) || (session_ && session_->path == path); ++n)
        path = base + "-" + std::to_string(n) + ".mp4";
    return path;
}

bool DesktopRecordingService::startRecording() {
    if (!available_ || state_ != State::idle) return false;
    if (!ensureDirectory(options_.folder)) {
        logLine("recording: cannot create " + options_.folder);
        return false;
    }
    auto session = std::make_shared<Session>();
    session->id = ++sessionCount_;
    session->path = newRecordingPath();
    // Rounded down to an even size, 1281 to 1280; afterRender() masks the same way before it
    // compares sizes.
    session->format.width = width_ & ~1;
    session->format.height = height_ & ~1;
    session->format.framesPerSecond = options_.framesPerSecond;
    session->format.sampleRate = AudioClip::kSampleRate;
    if (session->format.width <= 0 || session->format.height <= 0) {
        logLine("recording: no frame drawn yet");
        return false;
    }
    session_ = session;
    state_ = State::recording;
    clock_ = 0;
    nextFrameAt_ = 0;
    // One before the first index, so that captureFrame() may begin at 0.
    lastFrameIndex_ = -1;
    audioOwed_ = 0;
    audioQueue_.clear();
    thumbnailTaken_ = false;
    droppedFrames_ = false;
    // The file is opened on the encoder thread, so true means the start was accepted; a failed
    // open arrives later through poll().
    encoder_->post([this, session] {
        std::string error;
        if (!session->writer.open(session->path, session->format, error)) {
            session->failed = true;
            session->writer.discard();
            report({Event::Kind::failed, session->id, session->path, error, {}});
        }
    });
    logLine("recording: " + session->path);
    return true;
}

void DesktopRecordingService::pauseRecording() {
    if (state_ != State::recording) return;
    state_ = State::paused;
    // clock_ stands still while paused, so sound from before the pause would otherwise be heard
    // after it.
    audioQueue_.clear();
}

void DesktopRecordingService::resumeRecording() {
    if (state_ != State::paused) return;
    state_ = State::recording;
    audioOwed_ = 0;
}

void DesktopRecordingService::stopRecording() {
    if (state_ == State::idle || !session_) return;
    // The last read-backs are waited for and posted while session_ is still set, since
    // sendFrames() drops frames without a session.
    readback_->collect(collected_, true);
    sendFrames(collected_);
    // Posted before the finish job, which clears lastFrame.
    if (!thumbnailTaken_) postThumbnail({}, 0, 0, replaceExtension(session_->path, ".png"));
    std::shared_ptr<Session> session = session_;
    encoder_->post([this, session] {
        if (session->failed) return;
        std::string error;
        if (session->writer.finish(error)) {
            // One index at the front instead of one per fragment: what every player reads, and what
            // streams while it downloads. Failing that, the fragmented file plays as it is.
            std::string plain;
            if (!writeMediaTags(session->path, {}, plain)) error = "kept fragmented: " + plain;
            report({Event::Kind::finished, session->id, session->path, error, {}});
        } else {
            session->failed = true;
            session->writer.discard();
            report({Event::Kind::failed, session->id, session->path, error, {}});
        }
        session->lastFrame.clear();
    });
    // The finish job may still be running: it keeps the session alive itself, and lastRecording_
    // changes only when poll() sees its event.
    state_ = State::idle;
    session_.reset();
}

void DesktopRecordingService::endSession(const char* why) {
    logLine(std::string("recording: ") + why);
    stopRecording();
}

void DesktopRecordingService::afterRender(float realDelta, int drawableWidth, int drawableHeight) {
    if (!available_) return;
    width_ = drawableWidth;
    height_ = drawableHeight;
    // The file's frame size is fixed at its start, so a new even size ends the recording, paused
    // or not; going from 1280 to 1281 does not.
    if (state_ != State::idle && session_ &&
        ((width_ & ~1) != session_->format.width || (height_ & ~1) != session_->format.height))
        endSession("the window changed size; the recording ends here");
    if (state_ == State::recording) {
        clock_ += std::max(0.0f, realDelta);
        feedAudio(realDelta);
        if (clock_ >= nextFrameAt_) captureFrame(session_->format.width, session_->format.height);
    }
    if (thumbnailWanted_) {
        thumbnailWanted_ = false;
        // Not recording: a picture of this frame, waited for once.
        readback_->request(width_ & ~1, height_ & ~1, kThumbnailTag, collected_);
        readback_->collect(collected_, true);
        for (auto& frame : collected_) {
            if (frame.tag != kThumbnailTag) continue;
            // Without a finished recording there is no file to sit beside, so the picture goes out
            // as an event alone.
            const std::string png = lastRecording_.empty() ? std::string() : replaceExtension(lastRecording_, ".png");
            postThumbnail(std::move(frame.pixels), frame.width, frame.height, png);
            frame.tag = kNoFrame;  // taken
        }
    }
    readback_->collect(collected_, false);
    sendFrames(collected_);
}

void DesktopRecordingService::captureFrame(int width, int height) {
    // The index follows the clock, so slow rendering leaves gaps instead of slowing the video: at
    // 30 frames per second, clock 0.51 gives floor(15.3) = 15 and the next is due at 16/30. Taking
    // at least the last index + 1 keeps indices rising.
    const std::int64_t index =
        std::max<std::int64_t>(lastFrameIndex_ + 1, static_cast<std::int64_t>(std::floor(clock_ * options_.framesPerSecond)));
    lastFrameIndex_ = index;
    nextFrameAt_ = static_cast<double>(index + 1) / options_.framesPerSecond;
    // The index is already used up, so a dropped frame leaves a gap and later ones keep their
    // time.
    if (framesInFlight_.load() >= kMaxFramesInFlight) {
        if (!droppedFrames_) logLine("recording: the encoder falls behind; frames are dropped");
        droppedFrames_ = true;
        return;
    }
    readback_->request(width, height, index, collected_);
}

void DesktopRecordingService::feedAudio(float realDelta) {
    audioOwed_ += std::max(0.0f, realDelta) * AudioClip::kSampleRate;
    const auto frames = static_cast<std::size_t>(std::floor(audioOwed_));
    // The fraction is carried over so that rounding does not add up: at 48000 samples a second, a
    // 1/144 s step would owe 333.33, send 333 and keep 0.33.
    audioOwed_ -= static_cast<double>(frames);
    if (frames == 0) return;
    std::vector<float> chunk(frames * kChannels, 0.0f);  // silence where the mixer has not kept up
    const std::size_t available = std::min(chunk.size(), audioQueue_.size());
    std::copy_n(audioQueue_.begin(), available, chunk.begin());
    audioQueue_.erase(audioQueue_.begin(), audioQueue_.begin() + static_cast<std::ptrdiff_t>(available));
    // A multiple of kChannels, so the trim below, which removes the oldest sound, keeps the
    // channels in step.
    const auto maxAhead = static_cast<std::size_t>(kMaxAudioAhead * AudioClip::kSampleRate) * kChannels;
    if (audioQueue_.size() > maxAhead)
        audioQueue_.erase(audioQueue_.begin(), audioQueue_.end() - static_cast<std::ptrdiff_t>(maxAhead));
    std::shared_ptr<Session> session = session_;
    encoder_->post([this, session, chunk = std::move(chunk)] {
        if (session->failed) return;
        std::string error;
        if (!session->writer.writeAudio(chunk.data(), static_cast<int>(chunk.size() / kChannels), error)) {
            session->failed = true;
            session->writer.discard();
            report({Event::Kind::failed, session->id, session->path, error, {}});
        }
    });
}

void DesktopRecordingService::sendFrames(std::vector<FrameReadback::Frame>& frames) {
    for (auto& frame : frames) {
        // Negative tags are thumbnails or frames already taken; a frame of another size does not
        // fit the format the writer was opened with.
        if (frame.tag < 0 || !session_ || frame.width != session_->format.width ||
            frame.height != session_->format.height) {
            readback_->recycle(std::move(frame.pixels));
            continue;
        }
        ++framesInFlight_;
        std::shared_ptr<Session> session = session_;
        encoder_->post([this, session, pixels = std::move(frame.pixels), index = frame.tag]() mutable {
            // Counts frames waiting, not the one being encoded; captureFrame() reads it to decide
            // on dropping.
            --framesInFlight_;
            if (!session->failed) {
                std::string error;
                if (!session->writer.writeVideo(pixels.data(), index, error)) {
                    session->failed = true;
                    session->writer.discard();
                    report({Event::Kind::failed, session->id, session->path, error, {}});
                }
            }
            // The newest frame stays for a thumbnail; the one it replaces goes back for reuse.
            std::swap(session->lastFrame, pixels);
            if (!pixels.empty()) {
                std::lock_guard<std::mutex> lock(mutex_);
                // readback_ is used on the other thread, so the buffer travels through returned_
                // and poll() recycles it.
                returned_.push_back(std::move(pixels));
            }
        });
    }
    frames.clear();
}

void DesktopRecordingService::takeThumbnail() {
    if (!available_) return;
    if (state_ == State::idle || !session_) {
        thumbnailWanted_ = true;  // read at the end of this frame
        return;
    }
    // Keeps stopRecording() from writing another picture over this one.
    thumbnailTaken_ = true;
    postThumbnail({}, 0, 0, replaceExtension(session_->path, ".png"));
}

// With no pixels, the session's newest written frame is used (on the encoder thread, in order).
void DesktopRecordingService::postThumbnail(std::vector<std::uint8_t> pixels, int width, int height,
                                            const std::string& pngPath) {
    std::shared_ptr<Session> session = pixels.empty() ? session_ : nullptr;
    encoder_->post([this, session, pixels = std::move(pixels), width, height, pngPath] {
        const std::uint8_t* source = pixels.data();
        int w = width, h = height;
        if (session) {
            // No frame has reached the session yet, so no event is sent at all.
            if (session->lastFrame.empty()) return;
            source = session->lastFrame.data();
            w = session->format.width;
            h = session->format.height;
        }
        Event event{Event::Kind::thumbnail, session ? session->id : 0, pngPath, {}, makeThumbnail(source, w, h, kThumbnailWidth)};
        // A PNG that cannot be written clears the path, but the event still carries the picture
        // and the error.
        if (!pngPath.empty() && !writePng(pngPath, event.picture, event.error)) event.path.clear();
        report(std::move(event));
    });
}

void DesktopRecordingService::playLastRecording() {
    if (lastRecording_.empty()) {
        logLine("play back: no finished recording yet");
        return;
    }
    launcher_.openPath(lastRecording_);
}

void DesktopRecordingService::setMetadata(const std::string& key, const std::string& value) {
    if (!key.empty()) metadata_[key] = value;
}

void DesktopRecordingService::setMetadata(const std::string& key, double value) {
    char text[32];
    // to_chars ignores the locale and gives the shortest text that reads back as the same value:
    // 0.5 becomes "0.5".
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    setMetadata(key, ec == std::errc() ? std::string(text, end) : std::string("0"));
}

void DesktopRecordingService::showSharingDialog() {
    if (!available_) return;
    // Read before stopRecording() resets session_.
    std::string path = session_ ? session_->path : lastRecording_;
    if (state_ != State::idle) stopRecording();
    if (path.empty()) {
        logLine("share: no recording yet");
        return;
    }
    MediaTags tags(metadata_.begin(), metadata_.end());
    // Queued behind the finish job, so the writer is done with the file before tags go into it;
    // tags is a copy because metadata_ is used without a lock on the calling thread.
    encoder_->post([this, path, tags] {
        std::string error;
        std::error_code ec;
        // A recording that failed was dropped; the share reports that rather than an empty folder.
        if (!std::filesystem::exists(path, ec)) error = path + " is not there";
        else writeMediaTags(path, tags, error);
        report({Event::Kind::shared, 0, path, error, {}});
    });
}

void DesktopRecordingService::setListener(Listener listener) {
    listener_ = std::move(listener);
    // The listener is told by the next poll(), not from inside this call.
    announceReady_ = true;
}

void DesktopRecordingService::report(Event event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
}

void DesktopRecordingService::poll() {
    if (announceReady_) {
        announceReady_ = false;
        if (listener_.readyForRecording) listener_.readyForRecording(available_);
    }
    if (!available_) return;
    std::vector<Event> events;
    std::vector<std::vector<std::uint8_t>> returned;
    {
        // Only the swap is under the lock: listeners then run without it, and the encoder thread
        // is not held up by them.
        std::lock_guard<std::mutex> lock(mutex_);
        events.swap(events_);
        returned.swap(returned_);
    }
    for (auto& pixels : returned) readback_->recycle(std::move(pixels));
    for (Event& e : events) deliver(e);
}

void DesktopRecordingService::deliver(Event& e) {
    switch (e.kind) {
        case Event::Kind::failed:
            logLine("recording failed: " + e.error);
            // A failure reported after the recording was stopped, or after a newer one started,
            // changes no state.
            if (session_ && session_->id == e.session) {
                // Nothing more can go into this file; the game carries on without a recording.
                state_ = State::idle;
                session_.reset();
            }
            break;
        case Event::Kind::finished:
            lastRecording_ = e.path;
            logLine("recording saved: " + e.path);
            if (!e.error.empty()) logLine("recording: " + e.error);
            break;
        case Event::Kind::thumbnail:
            if (!e.error.empty()) logLine("thumbnail: " + e.error);
            if (UiImage* image = thumbnailTarget_.get())
                image->sprite = Sprite::fromPixels("Thumbnail", bottomUp(e.picture), e.picture.width, e.picture.height);
            break;
        case Event::Kind::shared:
            if (!e.error.empty()) {
                logLine("share failed: " + e.error);
                break;
            }
            logLine("shared: " + e.path);
            // Opens the folder that holds the file; the listener gets the bare name, so /a/b.mp4
            // gives b.
            launcher_.openPath(std::filesystem::path(e.path).parent_path().string());
            if (listener_.uploadCompleted) listener_.uploadCompleted(stem(e.path));
            break;
    }
}

void DesktopRecordingService::finishPendingWork() {
    if (!available_) return;
    // Order matters: remaining frames go out first if a session is open, the encoder runs dry, and
    // only then does poll() find the events of those jobs.
    readback_->collect(collected_, true);
    sendFrames(collected_);
    encoder_->waitIdle();
    poll();
}

}  // namespace engine
