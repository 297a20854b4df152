/*
 * Keeps the menu card in step with the recorder and plays the last recording on a tap. On each
 * frame the card is shown only while recording is enabled and a video is available, and the
 * thumbnail is tinted white with a sprite or dark blue without one.
 */
#include "monetisation/recording_preview.h"

#include "monetisation/recorder.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"

void RecordingPreview::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (Recorder* recorder = Recorder::Instance) recorder->PlayRecord();
}

void RecordingPreview::onFrame() {
    engine::SceneObject* shown = card.get();
    if (!shown) return;
    const Recorder* recorder = Recorder::Instance;
    const bool has = recorder && recorder->isEnable && recorder->isAvailableVideo;
    if (shown->shownSelf() != has) shown->setShown(has);
    if (engine::UiImage* picture = thumbnail.get())
        picture->color = picture->sprite ? engine::Color::white() : engine::Color(0.22f, 0.28f, 0.42f, 1);
}
