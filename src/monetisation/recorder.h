#pragma once
#include <string>

#include "platform/core/component.h"

namespace engine {
class RecordingService;
class UiImage;
}

// The game's thin layer over the platform's gameplay recording service. Every operation first checks
// that recording is available on this device (`isEnable`) and reports with a bool whether it did
// anything. The main page's record, stop and share buttons drive it; the share-video buttons of the
// pause and save-me boxes are usable only while `isAvailableVideo` is set.
class Recorder : public engine::Cloneable<Recorder> {
public:
    // The one recorder of the scene; set when the component is created.
    static Recorder* Instance;

    bool isEnable = false;          // recording works on this device
    bool isAvailableVideo = false;  // a recording exists that can be shared

    bool StartRecord();
    // Pauses a running recording.
    bool Record();
    bool ResumeRecord();
    bool StopRecord();
    bool TakeThumbnail();
    bool PlayRecord();
    // Attaches the game's title and the best score, then shares the last recording.
    bool ShareRecord();
    // `texture` is the image whose picture the thumbnails replace.
    void SetThumbnail(engine::UiImage* texture);

    void OnReadyForRecording(bool enabled);
    void OnUploadCompleted(const std::string& videoId);
    // Routes the service's notifications to OnReadyForRecording and OnUploadCompleted; the scene
    // calls it (the component does not attach itself).
    void ListenToService();

    void onCreate() override;
    void onDestroy() override;

private:
    // The service while recording is enabled, else none.
    engine::RecordingService* Service() const;
};
