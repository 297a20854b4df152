/*
 * Plays one clip and, during a cross-fade, a second one that is on its way out. A positive
 * fadeLength_ marks the fade, and apply ends it once the elapsed time reaches that length.
 */
#include "platform/animation/clip_layer.h"

#include <utility>

namespace engine {

void ClipLayer::start(std::shared_ptr<const AnimationClip> clip, float speed, float startTime, WrapMode wrap,
                      float fadeSeconds) {
    if (fadeSeconds > 0 && current_.hasClip() && current_.sharedClip() != clip) {
        // The outgoing clip keeps its head and bound joints. A fade already under way loses its
        // older clip here.
        std::swap(outgoing_, current_);
        fadeLength_ = fadeSeconds;
        fadeElapsed_ = 0;
    } else {
        outgoing_.clear();
        fadeLength_ = 0;
    }
    current_.start(std::move(clip), speed, startTime, wrap);
}

void ClipLayer::stop() {
    current_.stop();
    outgoing_.clear();
    fadeLength_ = 0;
}

void ClipLayer::advance(float dt, std::vector<std::size_t>& events) {
    if (fading()) {
        ignored_.clear();
        outgoing_.advance(dt, ignored_);
        fadeElapsed_ += dt;
    }
    current_.advance(dt, events);
}

void ClipLayer::apply(SceneObject& root) {
    if (fading()) {
        outgoing_.apply(root, 1.0f);
        // After 0.1 of 0.4 seconds the new pose gets weight 0.25.
        float w = fadeElapsed_ / fadeLength_;
        current_.apply(root, w);
        if (w >= 1.0f) {
            outgoing_.clear();
            fadeLength_ = 0;
        }
        return;
    }
    current_.apply(root, 1.0f);
}

void ClipLayer::rebind() {
    current_.rebind();
    outgoing_.rebind();
}

}  // namespace engine
