/*
 * Forwards world sounds and bonus-road messages to Modules.
 */
#include "world/outside_calls.h"

namespace {
template <class M = Modules>
void PlayThrough(const AudioClipRef& clip, bool isCoin) {
    // The test depends on the template parameter M, so a missing routine drops the call instead of
    // failing to compile.
    if constexpr (requires { M::PlayAudioClipFree(clip, isCoin); }) M::PlayAudioClipFree(clip, isCoin);
}
}  // namespace

void PlayWorldSound(const AudioClipRef& clip, bool isCoin) {
    if (!clip) return;
    PlayThrough(clip, isCoin);
}

void ShowBonusRoadMessage(int typeMessage) { Modules::ShowMessageBonusRoad(typeMessage); }
