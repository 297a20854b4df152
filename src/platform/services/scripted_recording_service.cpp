/*
 * Stands in for a video recorder in tests: two flags carry the recording state, commands are
 * logged by name, and news for the listener waits until poll() hands it over. setReady(),
 * setListener() and completeUpload() only leave work behind, so a test has to call poll() before
 * the listener hears of it.
 */
#include "platform/services/scripted_recording_service.h"

#include <charconv>

namespace engine {

void ScriptedRecordingService::setReady(bool ready) {
    ready_ = ready;
    announce_ = true;
}

void ScriptedRecordingService::completeUpload(const std::string& videoId) { uploads_.push_back(videoId); }

bool ScriptedRecordingService::startRecording() {
    calls_.push_back("startRecording");
    // A refused start is still logged. A paused recording must be resumed or stopped first, which
    // keeps the two flags from being true together.
    if (!ready_ || recording_ || paused_) return false;
    recording_ = true;
    return true;
}

void ScriptedRecordingService::stopRecording() {
    calls_.push_back("stopRecording");
    recording_ = paused_ = false;
}

void ScriptedRecordingService::pauseRecording() {
    calls_.push_back("pauseRecording");
    if (!recording_) return;
    recording_ = false;
    paused_ = true;
}

void ScriptedRecordingService::resumeRecording() {
    calls_.push_back("resumeRecording");
    if (!paused_) return;
    paused_ = false;
    recording_ = true;
}

void ScriptedRecordingService::setThumbnailTexture(Handle<UiImage> texture) {
    calls_.push_back("setThumbnailTexture");
    texture_ = texture;
}

void ScriptedRecordingService::setMetadata(const std::string& key, const std::string& value) {
    calls_.push_back("setMetadata");
    metadata_[key] = value;
}

void ScriptedRecordingService::setMetadata(const std::string& key, double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so `end` bounds the text; 0.5 becomes "0.5" in any
    // locale. Passing it on to the string overload logs the call once.
    setMetadata(key, std::string(text, ec == std::errc() ? end : text));
}

void ScriptedRecordingService::showSharingDialog() {
    calls_.push_back("showSharingDialog");
    shared_ = metadata_;
}

void ScriptedRecordingService::setListener(Listener listener) {
    listener_ = std::move(listener);
    announce_ = true;
}

void ScriptedRecordingService::poll() {
    if (announce_) {
        announce_ = false;
        if (listener_.readyForRecording) listener_.readyForRecording(ready_);
    }
    std::vector<std::string> uploads;
    // Swapped out first, so an upload completed inside a callback waits for the next poll and
    // cannot disturb this loop.
    uploads.swap(uploads_);
    for (const std::string& id : uploads)
        if (listener_.uploadCompleted) listener_.uploadCompleted(id);
}

}  // namespace engine
