/*
 * Plays one-shot clips on the shared players in audioSource and looping clips on a player attached
 * to the given object. Coin sounds also keep a streak in oldTime, oldTimePlayCoin and pitchCoin,
 * measured on the frame clock's realTime.
 */
#include <algorithm>

#include "platform/audio/audio_player.h"
#include "platform/core/runtime.h"
#include "state/modules.h"

namespace {
float Now() { return engine::Runtime::hasCurrent() ? static_cast<float>(engine::frameTime().realTime) : 0.0f; }
}  // namespace

void Modules::PlayAudioClipFree(const AudioClipRef& audio, bool typeCoin) {
    // 1.
    if (!audio || volumeAction < 1) return;
    const float now = Now();
    // 2. Quick successive coins climb in pitch; a pause starts the streak again.
    if (typeCoin) {
        // A coin that follows the last played one too closely is dropped before it can change the
        // streak.
        if (now - oldTimePlayCoin < 0.1f) return;
        // After a pause, coins at 10.0, 10.2 and 10.4 play at minPitchCoin and then one and two
        // steps higher, up to maxPitchCoin. One at 11.0 comes 0.6 later and starts over.
        if (oldTime == 0 || now - oldTime >= 0.5f) pitchCoin = minPitchCoin;
        else pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
        oldTime = now;
    }
    // 3. The first idle player; all busy: the first one is cut.
    engine::AudioPlayer* player = nullptr;
    engine::AudioPlayer* first = nullptr;
    for (const auto& handle : audioSource) {
        engine::AudioPlayer* p = handle.get();
        if (!p) continue;
        if (!first) first = p;
        if (!p->isPlaying()) {
            player = p;
            break;
        }
    }
    if (!player) player = first;
    if (!player) return;
    // 4.
    player->setClip(audio);
    if (typeCoin) {
        player->pitch = pitchCoin;
        oldTimePlayCoin = now;
    } else {
        // The players are shared, so a pitch left over from a coin has to be put back.
        player->pitch = 1.0f;
    }
    player->play();
}

void Modules::PlayAudioClipLoop(const AudioClipRef& audio, engine::SceneObject* tran) {
    if (!tran) return;
    auto* player = tran->get<engine::AudioPlayer>();
    // A player is added only if the object has none, so a later loop on the same object replaces
    // the clip instead of adding a second player.
    if (!player) player = &tran->add<engine::AudioPlayer>();
    player->setClip(audio);
    player->volume = static_cast<float>(volumeBackground);
    player->loop = true;
    player->play();
}
