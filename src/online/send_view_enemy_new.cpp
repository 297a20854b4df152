/*
 * Captures, shrinks and encodes the screen on the writing copy, and decodes and shows received
 * frames on the other. CallStart picks the role from isWriting and sets the frame size, so
 * isWriting, widthImage and heighImage must hold their final values before it runs. After that
 * UpdateSendImage fills byteImage and raises statusSend, while ShowFrame serves incoming frames.
 */
#include "online/send_view_enemy_new.h"

#include "online/avatar_loader.h"
#include "online/network_magnager.h"
#include "platform/net/room_client.h"
#include "platform/platform_services.h"
#include "platform/services/screen_capture.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr float kFrameEvery = 0.1f;

// Four bytes a pixel, all 255: 60 by 80 takes 19200 bytes.
engine::Image Blank(int w, int h) {
    engine::Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(static_cast<std::size_t>(w) * h * 4, 255);
    return image;
}

}  // namespace

void SendViewEnemyNew::CallStart() {
    statusSend = false;
    rectImage = {0, 0, widthImage, heighImage};
    // Cancelled for both roles, so a copy restarted as the reader stops capturing.
    cancelCall("UpdateSendImage");
    if (isWriting) {
        sendImage = Blank(widthImage, heighImage);
        callEvery("UpdateSendImage", kFrameEvery, kFrameEvery, [this] { UpdateSendImage(); });
    } else {
        receiveImage = Blank(widthImage, heighImage);
        if (auto* image = myImage.get()) {  // no frame of an earlier race
            image->sprite = nullptr;
            if (image->object()) image->object()->setShown(false);
        }
    }
}

void SendViewEnemyNew::UpdateSendImage() {
    if (!Modules::startViewOnline) return;
    engine::RoomClient* room = NetworkMagnager::Room();
    if (!room || room->pingMs() > maxPing) return;
    if (!myRender || !myRender->shown()) return;
    engine::ScreenCapture* screen = engine::services().screen;
    if (!screen) return;
    engine::Image frame = engine::resizeImage(screen->capture(), rectImage.width, rectImage.height);
    // An empty capture leaves byteImage and statusSend as they were, so a frame still waiting can
    // go out.
    if (frame.empty()) return;
    sendImage = std::move(frame);
    byteImage = engine::encodeJpeg(sendImage);
    statusSend = !byteImage.empty();
}

void SendViewEnemyNew::ShowFrame(const std::vector<std::uint8_t>& jpeg) {
    if (isWriting) return;
    engine::Image frame = engine::decodeImage(jpeg);
    // A frame that cannot be decoded leaves the last picture on show.
    if (frame.empty()) return;
    receiveImage = std::move(frame);
    if (auto* image = myImage.get()) {
        image->sprite = MakeAvatarSprite(receiveImage, "LiveView");
        if (image->object()) image->object()->setShown(true);
    }
}
