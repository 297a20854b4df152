#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/keyframes.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Keyed local placement and shown flag of one joint, found by a path of child names ("Hips/Spine/Head")
// below the animated object; the empty path is the object itself.
struct JointTrack {
    std::string path;
    Keyframes<Vec3> position;
    Keyframes<Quat> rotation;
    Keyframes<Vec3> scale;
    Keyframes<bool> shown;
};

// A float of anything else (UI alpha, colour channel, rect position, material value), written through
// the setter registered for `property` (see animated_property.h).
struct FloatTrack {
    std::string path;
    std::string property;
    Keyframes<float> keys;
};

// At `time` the message is sent to the object that plays the clip, once per pass over that time.
struct ClipEvent {
    float time = 0;
    std::string message;
    MessageArg arg;
};

// An animation asset. Built once (by a scene builder or a loader), then shared read-only:
// std::shared_ptr<const AnimationClip>.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 0);

    const std::string& name() const { return name_; }
    // At least the authored length, and never shorter than the last key or event.
    float length() const { return length_; }
    void setLength(float seconds);

    // Authoring. Each call adds one key (or event) and returns the clip for chaining.
    AnimationClip& position(std::string_view path, float time, Vec3 value);
    AnimationClip& rotation(std::string_view path, float time, Quat value);
    AnimationClip& euler(std::string_view path, float time, Vec3 degrees);
    AnimationClip& scale(std::string_view path, float time, Vec3 value);
    AnimationClip& shown(std::string_view path, float time, bool value);
    AnimationClip& property(std::string_view path, std::string_view property, float time, float value);
    AnimationClip& event(float time, std::string message, MessageArg arg = {});

    const std::vector<JointTrack>& joints() const { return joints_; }
    const std::vector<FloatTrack>& floats() const { return floats_; }
    const std::vector<ClipEvent>& events() const { return events_; }  // sorted by time

private:
    JointTrack& joint(std::string_view path);
    void extend(float time);

    std::string name_;
    float length_ = 0;
    std::vector<JointTrack> joints_;
    std::vector<FloatTrack> floats_;
    std::vector<ClipEvent> events_;
};

}  // namespace engine
