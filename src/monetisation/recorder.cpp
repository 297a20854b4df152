/*
 * Passes recording, playback and sharing requests on to the platform's recording service. They go
 * through Service(), which gives nothing while isEnable is false; the service's ready notification
 * sets that flag once ListenToService has attached the listener. isAvailableVideo is set when a
 * recording starts and cleared when an upload completes.
 */
#include "monetisation/recorder.h"

#include "flow/local_text.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "platform/services/recording_service.h"
#include "platform/ui/ui_image.h"
#include "state/modules.h"

Recorder* Recorder::Instance = nullptr;

void Recorder::onCreate() { Instance = this; }

void Recorder::onDestroy() {
    // A newer recorder may already have taken over Instance, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

engine::RecordingService* Recorder::Service() const { return isEnable ? engine::services().recorder : nullptr; }

bool Recorder::StartRecord() {
    engine::RecordingService* service = Service();
    if (!service || !service->startRecording()) return false;
    isAvailableVideo = true;
    return true;
}

bool Recorder::Record() {
    engine::RecordingService* service = Service();
    if (!service || !service->isRecording()) return false;
    service->pauseRecording();
    return true;
}

bool Recorder::ResumeRecord() {
    engine::RecordingService* service = Service();
    if (!service || !service->isPaused()) return false;
    service->resumeRecording();
    return true;
}

bool Recorder::StopRecord() {
    engine::RecordingService* service = Service();
    // A paused recording counts too, so it can be ended without being resumed first.
    if (!service || !(service->isRecording() || service->isPaused())) return false;
    service->stopRecording();
    return true;
}

bool Recorder::TakeThumbnail() {
    engine::RecordingService* service = Service();
    if (!service) return false;
    // The true returned after this means only that the request was passed on, not that a picture
    // was taken; PlayRecord and ShareRecord report in the same way.
    service->takeThumbnail();
    return true;
}

bool Recorder::PlayRecord() {
    engine::RecordingService* service = Service();
    if (!service) return false;
    service->playLastRecording();
    return true;
}

bool Recorder::ShareRecord() {
    engine::RecordingService* service = Service();
    if (!service) return false;
    // The metadata is set before the dialog opens, so that it is in place when the player shares.
    service->setMetadata("name", LocalText(AllLanguages::notifiTitle));
    service->setMetadata("score", static_cast<double>(Modules::totalScore));
    service->showSharingDialog();
    return true;
}

void Recorder::SetThumbnail(engine::UiImage* texture) {
    engine::RecordingService* service = Service();
    if (!service) return;
    if (!texture) {
        engine::logLine("thumbnail texture must be an image");
        return;
    }
    service->setThumbnailTexture(engine::Handle<engine::UiImage>(texture));
}

void Recorder::OnReadyForRecording(bool enabled) { isEnable = enabled; }

void Recorder::OnUploadCompleted(const std::string& videoId) { isAvailableVideo = false; }

void Recorder::ListenToService() {
    // Taken directly from the platform and not through Service(): isEnable starts out false, and
    // the notification that sets it needs this listener first.
    engine::RecordingService* service = engine::services().recorder;
    if (!service) return;
    // The callbacks hold a handle instead of a plain pointer, because the service may call after
    // the recorder is destroyed. The handle then gives null and the notification is dropped.
    engine::Handle<Recorder> self(this);
    engine::RecordingService::Listener listener;
    listener.readyForRecording = [self](bool enabled) {
        if (Recorder* r = self.get()) r->OnReadyForRecording(enabled);
    };
    listener.uploadCompleted = [self](const std::string& videoId) {
        if (Recorder* r = self.get()) r->OnUploadCompleted(videoId);
    };
    service->setListener(std::move(listener));
}
