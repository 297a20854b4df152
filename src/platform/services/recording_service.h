#pragma once
#include <functional>
#include <string>

#include "platform/core/handle.h"

namespace engine {

class UiImage;

// Records what the player sees and hears into video files. Calls come from the game thread and never
// block it; encoding happens elsewhere. "Recording" and "paused" exclude each other: a paused
// recording is not recording, and stopping works from either.
class RecordingService {
public:
    virtual ~RecordingService() = default;

    // Starts a new recording; false when none could be started (recording unavailable, or already
    // recording).
    virtual bool startRecording() = 0;
    // Finishes the file so any player reads it. The file is complete once the service reports it
    // (lastRecording() names it) — a moment later, on another thread.
    virtual void stopRecording() = 0;
    virtual void pauseRecording() = 0;
    virtual void resumeRecording() = 0;
    virtual bool isRecording() const = 0;
    virtual bool isPaused() const = 0;

    // A picture of the current frame, drawn into the thumbnail texture and kept beside the video.
    virtual void takeThumbnail() = 0;
    // The picture the thumbnails are drawn into; an image whose sprite the service replaces.
    virtual void setThumbnailTexture(Handle<UiImage> texture) = 0;
    // Opens the last finished recording in the desktop's player.
    virtual void playLastRecording() = 0;

    // Values the next share attaches to the video.
    virtual void setMetadata(const std::string& key, const std::string& value) = 0;
    virtual void setMetadata(const std::string& key, double value) = 0;
    // Shares the last recording (stopping a running one first) with the metadata set so far.
    virtual void showSharingDialog() = 0;

    // Notifications, always on the game thread from poll(). Setting a listener repeats the current
    // readiness to it at the next poll, so a late listener still learns whether recording works.
    struct Listener {
        std::function<void(bool enabled)> readyForRecording;
        std::function<void(const std::string& videoId)> uploadCompleted;
    };
    virtual void setListener(Listener listener) = 0;
    // Delivers notifications and finished work; once a frame.
    virtual void poll() = 0;
};

}  // namespace engine
