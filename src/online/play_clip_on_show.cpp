/*
 * Adds `clip` to the object's clip player on the first frame and plays it, doing nothing when
 * either is missing.
 */
#include "online/play_clip_on_show.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene_object.h"

void PlayClipOnShow::onFirstFrame() {
    auto* player = object()->get<engine::ClipPlayer>();
    if (!player || !clip) return;
    player->addClip(clip);
    player->play(clip->name());
}
