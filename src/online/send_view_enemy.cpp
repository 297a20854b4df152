/*
 * Passes JPEG frames from the SendViewEnemyNew on the same object to the room, and received ones
 * back to it. SendFrame runs on a timer and uses statusSend as the hand-over flag: the capture
 * raises it, this side lowers it.
 */
#include "online/send_view_enemy.h"

#include "online/network_magnager.h"
#include "online/send_view_enemy_new.h"
#include "platform/core/scene_object.h"

namespace {
constexpr float kFrameEvery = 0.1f;
}

void SendViewEnemy::onFirstFrame() {
    callEvery("SendFrame", kFrameEvery, kFrameEvery, [this] { SendFrame(); });
}

void SendViewEnemy::SendFrame() {
    auto* capture = object()->get<SendViewEnemyNew>();
    auto* view = object()->get<engine::NetworkView>();
    engine::RoomClient* room = NetworkMagnager::Room();
    if (!capture || !view || !room || !capture->isWriting || !capture->statusSend) return;
    if (!Modules::startViewOnline || room->pingMs() > maxPing) return;
    // Lowered before sending, so one encoded frame goes out at most once.
    capture->statusSend = false;
    room->call(view->viewID, "SendImage", engine::RoomCallTarget::all, {}, capture->byteImage);
}

bool SendViewEnemy::onRoomCall(const engine::RoomCall& call) {
    if (call.name != "SendImage") return false;
    if (auto* capture = object()->get<SendViewEnemyNew>()) capture->ShowFrame(call.bytes);
    return true;
}
