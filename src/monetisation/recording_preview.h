#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}

// The menu's card of the last recording: the recorder's thumbnail under a play sign. The card shows
// while the recorder holds a recording; a tap plays it in the desktop's player.
class RecordingPreview : public engine::Cloneable<RecordingPreview> {
public:
    ObjectHandle card;
    engine::Handle<engine::UiImage> thumbnail;  // dimmed until the first picture arrives

    void ButtonPlayClick();
    void onFrame() override;
};
