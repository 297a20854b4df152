#pragma once
#include "platform/core/component.h"

// The fallback network's banners: one at the top from the start, one at the bottom on request.
class Banners : public engine::Cloneable<Banners> {
public:
    void onCreate() override;
    void onFirstFrame() override;
    // A default banner at the bottom (for scene buttons).
    void showbanner();

private:
    bool mTopBanner = false;  // the top banner was asked for
};
