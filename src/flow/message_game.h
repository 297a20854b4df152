#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "state/modules.h"

// The pause box: freezes the game by time scale 0; resuming runs a 3-2-1 count-down first, going home
// keeps the run's coins and best score without a result page.
class MessageGame : public engine::Cloneable<MessageGame> {
public:
    ObjectHandle countTimeResume;  // the count-down box
    ObjectHandle effectCount;      // template of the count-down number
    ObjectHandle butShareVideo;
    TextHandle textSetting, textGoHome, textButUpVideo;

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();

    void onFrame() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    // The back key that opened the box in this frame must not close it again.
    std::uint64_t shownFrame_ = 0;
};
