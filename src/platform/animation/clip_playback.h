#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_binding.h"

namespace engine {

class SceneObject;

enum class WrapMode {
    loop,          // starts again at the end, forever
    once,          // stops at the end; the last pose holds and isPlaying turns false
    clampForever,  // holds the last pose and keeps reporting that it plays
};

// One clip's play head: time, speed, wrap mode, and which events the last advance passed.
// Shared by the clip player and the state machine so both sample and fire events the same way.
class ClipPlayback {
public:
    // Negative speeds are treated as 0 (paused): clips only run forwards.
    void start(std::shared_ptr<const AnimationClip> clip, float speed, float startTime, WrapMode wrap);
    void stop() { playing_ = false; }
    void clear();

    bool playing() const { return playing_; }
    bool hasClip() const { return clip_ != nullptr; }
    const AnimationClip* clip() const { return clip_.get(); }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s > 0 ? s : 0; }
    WrapMode wrap() const { return wrap_; }
    void setWrap(WrapMode w) { wrap_ = w; }

    // Time inside the clip, in [0, length].
    float time() const;
    // time / length of the current pass, in [0, 1].
    float normalizedTime() const;
    // Passes completed plus the fraction of the current one (2.5 = halfway through the third pass).
    float totalNormalizedTime() const;
    void setTime(float seconds);

    // Moves the head by dt × speed. Appends to `events` the indices (into clip()->events()) of the
    // events passed, in order, each once per pass.
    void advance(float dt, std::vector<std::size_t>& events);

    // Poses `root`'s joints at the current time (see ClipBinding::apply for the weight).
    void apply(SceneObject& root, float weight);
    // Forgets resolved joints; the next apply looks them up again.
    void rebind() { binding_.clear(); }

private:
    std::shared_ptr<const AnimationClip> clip_;
    double head_ = 0;  // seconds since the start of the first pass, not wrapped
    float speed_ = 1;
    WrapMode wrap_ = WrapMode::loop;
    bool playing_ = false;
    bool fresh_ = false;  // no advance since start: events exactly at the start time still fire
    ClipBinding binding_;
};

}  // namespace engine
