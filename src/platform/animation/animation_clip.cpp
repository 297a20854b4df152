/*
 * Builds an animation clip out of per-joint tracks, float tracks and timed events. Adding a key
 * clamps its time to zero or later, finds or creates its track, and raises the clip length to
 * cover it. Events are kept sorted as they are inserted, so setLength needs only the last one to
 * find the latest.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length) : name_(std::move(name)) { setLength(length); }

// Treats the request as a minimum: asking for 1 second on a clip whose last key is at 2.5 leaves
// the length at 2.5.
void AnimationClip::setLength(float seconds) {
    length_ = std::max(0.0f, seconds);
    for (auto& j : joints_) {
        extend(j.position.lastTime());
        extend(j.rotation.lastTime());
        extend(j.scale.lastTime());
        extend(j.shown.lastTime());
    }
    for (auto& f : floats_) extend(f.keys.lastTime());
    if (!events_.empty()) extend(events_.back().time);
}

void AnimationClip::extend(float time) { length_ = std::max(length_, time); }

// Paths must match exactly. The returned reference lasts only until another joint is added, since
// the vector may reallocate, so callers use it at once.
JointTrack& AnimationClip::joint(std::string_view path) {
    for (auto& j : joints_)
        if (j.path == path) return j;
    joints_.push_back(JointTrack{std::string(path), {}, {}, {}, {}});
    return joints_.back();
}

AnimationClip& AnimationClip::position(std::string_view path, float time, Vec3 value) {
    time = std::max(0.0f, time);
    joint(path).position.add(time, value);
    extend(time);
    return *this;
}

AnimationClip& AnimationClip::rotation(std::string_view path, float time, Quat value) {
    time = std::max(0.0f, time);
    // Stored at unit length, so callers may pass a quaternion that is not normalized.
    joint(path).rotation.add(time, value.normalized());
    extend(time);
    return *this;
}

AnimationClip& AnimationClip::euler(std::string_view path, float time, Vec3 degrees) {
    return rotation(path, time, Quat::fromEuler(degrees));
}

AnimationClip& AnimationClip::scale(std::string_view path, float time, Vec3 value) {
    time = std::max(0.0f, time);
    joint(path).scale.add(time, value);
    extend(time);
    return *this;
}

AnimationClip& AnimationClip::shown(std::string_view path, float time, bool value) {
    time = std::max(0.0f, time);
    joint(path).shown.add(time, value);
    extend(time);
    return *this;
}

// Path and property together identify a track, so two properties of one object get separate
// tracks.
AnimationClip& AnimationClip::property(std::string_view path, std::string_view property, float time, float value) {
    time = std::max(0.0f, time);
    FloatTrack* track = nullptr;
    for (auto& f : floats_)
        if (f.path == path && f.property == property) track = &f;
    if (!track) {
        floats_.push_back(FloatTrack{std::string(path), std::string(property), {}});
        track = &floats_.back();
    }
    track->keys.add(time, value);
    extend(time);
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string message, MessageArg arg) {
    time = std::max(0.0f, time);
    // After existing events of the same time, so events fire in the order they were authored.
    auto it = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(it, ClipEvent{time, std::move(message), std::move(arg)});
    extend(time);
    return *this;
}

}  // namespace engine
