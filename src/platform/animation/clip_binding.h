#pragma once
#include <string_view>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/handle.h"

namespace engine {

class SceneObject;

// The object at `path` (child names separated by '/') below `root`; the empty path is root itself.
SceneObject* findJoint(SceneObject& root, std::string_view path);

// A clip's tracks resolved to the objects of one animated object, so a frame's pose costs no name
// lookups. A copy starts unbound: a template copy must find its own joints, never the template's.
class ClipBinding {
public:
    ClipBinding() = default;
    ClipBinding(const ClipBinding&) {}
    ClipBinding& operator=(const ClipBinding&) {
        clear();
        return *this;
    }
    ClipBinding(ClipBinding&&) noexcept = default;
    ClipBinding& operator=(ClipBinding&&) noexcept = default;

    void bind(const AnimationClip& clip, SceneObject& root);
    bool isBoundTo(const AnimationClip& clip, const SceneObject& root) const;
    void clear();

    // Poses the joints at clip time `time`. With weight below 1 placements move from their current
    // values towards the clip's by that fraction (rotations by slerp); shown flags and float
    // properties switch once the weight reaches one half.
    void apply(float time, float weight) const;

private:
    const AnimationClip* clip_ = nullptr;
    Handle<SceneObject> root_;
    std::vector<Handle<SceneObject>> joints_;        // parallel to clip.joints()
    std::vector<Handle<SceneObject>> floatTargets_;  // parallel to clip.floats()
    std::vector<const AnimatedPropertySetter*> setters_;
};

}  // namespace engine
