#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/image_codec.h"
#include "state/modules.h"

namespace engine {
class UiImage;
}

// The live view on a race's networked view object. The copy this device spawned is the writer: ten
// times a second, while a race runs, the camera for the live view is on and the ping is at most
// maxPing, it grabs the player's screen as a small JPEG (byteImage, statusSend). The opponent's copy is
// the reader. The frames travel by SendViewEnemy on the same object.
class SendViewEnemyNew : public engine::Cloneable<SendViewEnemyNew> {
public:
    ObjectHandle myRender;  // the live-view camera; frames are taken only while it is on
    engine::Handle<engine::UiImage> myImage;
    int widthImage = 60;
    int heighImage = 80;
    bool isWriting = true;
    int maxPing = 500;
    engine::Image sendImage, receiveImage;
    std::vector<std::uint8_t> byteImage;
    bool statusSend = false;
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    } rectImage;

    void CallStart();
    void UpdateSendImage();
    // A received frame: shown by the reader only.
    void ShowFrame(const std::vector<std::uint8_t>& jpeg);
};
