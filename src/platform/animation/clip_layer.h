#pragma once
#include <memory>
#include <vector>

#include "platform/animation/clip_playback.h"

namespace engine {

class SceneObject;

// The clip an animated object shows, with an optional cross-fade from the clip before it. Both the
// clip player and the state machine drive their joints through one of these.
class ClipLayer {
public:
    // Starts `clip`; with fadeSeconds > 0 the previous clip keeps running and its pose fades out.
    void start(std::shared_ptr<const AnimationClip> clip, float speed, float startTime, WrapMode wrap,
               float fadeSeconds = 0);
    void stop();

    ClipPlayback& current() { return current_; }
    const ClipPlayback& current() const { return current_; }
    bool fading() const { return fadeLength_ > 0; }

    // Advances both clips; the events passed by the current clip are appended to `events`.
    void advance(float dt, std::vector<std::size_t>& events);
    // Poses `root`: the outgoing clip first, then the current one weighted by the fade's progress.
    void apply(SceneObject& root);
    void rebind();

private:
    ClipPlayback current_;
    ClipPlayback outgoing_;
    float fadeLength_ = 0;
    float fadeElapsed_ = 0;
    std::vector<std::size_t> ignored_;  // events of the outgoing clip do not fire
};

}  // namespace engine
