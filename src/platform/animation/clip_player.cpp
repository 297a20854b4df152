/*
 * Keeps a list of shared clips and plays them by name through one layer, which holds the current
 * clip and whatever is fading out. Both ways of starting meet in begin, which finds the clip and
 * hands it to the layer; animate then moves the layer on, poses the joints and delivers the events
 * passed.
 */
#include "platform/animation/clip_player.h"

#include "platform/core/scene_object.h"

namespace engine {

void ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& c : clips_)
        if (c->name() == clip->name()) {
            // Swaps the list entry in place and leaves layer_ alone, so replacing a clip does not
            // restart what is playing.
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

std::shared_ptr<const AnimationClip> ClipPlayer::find(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name() == name) return c;
    return nullptr;
}

const AnimationClip* ClipPlayer::clip(std::string_view name) const { return find(name).get(); }

void ClipPlayer::begin(std::string_view name, float speed, float startTime, WrapMode wrap, float fade) {
    auto found = find(name);
    if (!found) return;
    // Reached only when the clip exists, so an unknown name leaves the current playback
    // undisturbed.
    ++generation_;
    layer_.start(std::move(found), speed, startTime, wrap, fade);
    // A fresh start looks joints up again, so models attached since the last start are animated too.
    layer_.current().rebind();
}

void ClipPlayer::play(std::string_view name, float speed, float startTime, WrapMode wrap) {
    begin(name, speed, startTime, wrap, 0);
}

void ClipPlayer::crossFade(std::string_view name, float seconds, float speed, WrapMode wrap) {
    begin(name, speed, 0, wrap, seconds);
}

void ClipPlayer::stop() {
    ++generation_;
    layer_.stop();
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const AnimationClip* c = layer_.current().clip();
    return c && isPlaying() && c->name() == name;
}

std::string_view ClipPlayer::currentClipName() const {
    const AnimationClip* c = layer_.current().clip();
    return c ? std::string_view(c->name()) : std::string_view{};
}

void ClipPlayer::animate(float dt) {
    if (!isPlaying() && !layer_.fading()) return;
    // Held for the whole call, because a handler may start another clip or replace this one while
    // its events are still being delivered.
    std::shared_ptr<const AnimationClip> clip = layer_.current().sharedClip();
    layer_.advance(dt, passedEvents_);
    // Pose before the events, so a handler sees the pose of the moment its event marks.
    layer_.apply(*object());
    deliverEvents(clip);
}

}  // namespace engine
