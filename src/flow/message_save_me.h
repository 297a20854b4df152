#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}

// The save-me box: offers a revival for keys for a few seconds after a crash; the price doubles with
// each revival of the run. Expiry or a tap outside ends the run.
class MessageSaveMe : public engine::Cloneable<MessageSaveMe> {
public:
    engine::Handle<engine::UiImage> iconCooldown;
    TextHandle textKey;
    TextHandle totalTextKey;
    int timeCooldown = 3;
    bool mesShow = false;
    int totalTime = 0;
    int tunTime = 0;
    ObjectHandle butShareVideo;
    TextHandle textSaveMe, textButUpVideo;

    void StartShowMessage();
    void ButtonSaveMeClick();
    void PanelOutsideClick();

    void onPhysicsStep() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    // The offer is over without a revival.
    void EndOffer();
};
