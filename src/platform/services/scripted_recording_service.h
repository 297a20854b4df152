#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/services/recording_service.h"

namespace engine {

// A recording service for tests: it keeps the state a real one would (recording, paused), records
// every call by name, and delivers its notifications on poll() like a real one. It records no video.
class ScriptedRecordingService final : public RecordingService {
public:
    // Whether the device can record; announced to the listener at the next poll.
    void setReady(bool ready);
    // An upload finished; the listener hears of it at the next poll.
    void completeUpload(const std::string& videoId);

    bool startRecording() override;
    void stopRecording() override;
    void pauseRecording() override;
    void resumeRecording() override;
    bool isRecording() const override { return recording_; }
    bool isPaused() const override { return paused_; }
    void takeThumbnail() override { calls_.push_back("takeThumbnail"); }
    void setThumbnailTexture(Handle<UiImage> texture) override;
    void playLastRecording() override { calls_.push_back("playLastRecording"); }
    void setMetadata(const std::string& key, const std::string& value) override;
    void setMetadata(const std::string& key, double value) override;
    void showSharingDialog() override;
    void setListener(Listener listener) override;
    void poll() override;

    // Calls that changed or asked something of the service, in order (queries are not listed).
    const std::vector<std::string>& calls() const { return calls_; }
    const std::map<std::string, std::string>& metadata() const { return metadata_; }
    // The metadata as it was when the sharing dialog opened last.
    const std::map<std::string, std::string>& shared() const { return shared_; }
    const Handle<UiImage>& thumbnailTexture() const { return texture_; }
    void clearCalls() { calls_.clear(); }

private:
    bool ready_ = true;
    bool announce_ = false;
    bool recording_ = false;
    bool paused_ = false;
    std::vector<std::string> calls_;
    std::map<std::string, std::string> metadata_;
    std::map<std::string, std::string> shared_;
    std::vector<std::string> uploads_;
    Handle<UiImage> texture_;
    Listener listener_;
};

}  // namespace engine
