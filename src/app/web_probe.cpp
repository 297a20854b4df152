#ifdef __EMSCRIPTEN__
// What the browser test reads from the running page: the game's state, the hero's lane and height,
// where the room client is.
// Read only, and only in the web build.
#include <emscripten.h>

#include <string>

#include "character/hero_controller.h"
#include "platform/core/scene_object.h"
#include "platform/net/room_client.h"
#include "platform/platform_services.h"
#include "state/modules.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* zorvik_probe() {
    static std::string text;
    text = "{\"status\":" + std::to_string(static_cast<int>(Modules::statusGame)) +
           ",\"score\":" + std::to_string(static_cast<long long>(Modules::scorePlayer)) +
           ",\"coins\":" + std::to_string(Modules::coinPlayer);
    if (HeroController* hero = HeroController::Main()) text += ",\"lane\":" + std::to_string(hero->numberLaneNew);
    if (engine::SceneObject* body = Modules::mainCharacter.get()) {
        text += ",\"heroY\":" + std::to_string(body->position().y) +
                ",\"ground\":" + std::to_string(Modules::pointHeroTerrain);
    }
    if (const engine::RoomClient* room = engine::services().room) {
        const char* where = room->inRoom() ? "room" : room->insideLobby() ? "lobby" : room->isConnected() ? "connected" : "off";
        text += std::string(",\"room\":\"") + where + "\"";
    }
    text += "}";
    return text.c_str();
}
#endif
