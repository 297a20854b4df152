/*
 * Resolves a clip's tracks to scene objects once, then writes sampled poses to them. bind looks up
 * objects by path and setters by property name, filling lists that run parallel to the clip's
 * tracks, and apply walks those lists by index. The clip is held by plain pointer, so the caller
 * must keep it alive while it is bound.
 */
#include "platform/animation/clip_binding.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/log.h"

namespace engine {

SceneObject* findJoint(SceneObject& root, std::string_view path) {
    SceneObject* at = &root;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "/Hips//Spine/" finds the same object as "Hips/Spine". A
        // missing child ends the walk with null.
        if (!part.empty()) at = at->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

void ClipBinding::bind(const AnimationClip& clip, SceneObject& root) {
    clip_ = &clip;
    root_.reset(&root);
    joints_.clear();
    // A joint that is not found still takes a slot, which keeps the list parallel to the tracks;
    // apply skips it.
    for (const auto& track : clip.joints()) joints_.emplace_back(findJoint(root, track.path));
    floatTargets_.clear();
    setters_.clear();
    for (const auto& track : clip.floats()) {
        floatTargets_.emplace_back(findJoint(root, track.path));
        const AnimatedPropertySetter* setter = findAnimatedProperty(track.property);
        // A clip naming a property nobody registered is an authoring mistake worth one line per bind.
        if (!setter)
            logLine("animation clip " + clip.name() + ": no animated property named " + track.property);
        setters_.push_back(setter);
    }
}

// Compares identity, not content: tracks added to a clip that is already bound stay unresolved
// until the next bind.
bool ClipBinding::isBoundTo(const AnimationClip& clip, const SceneObject& root) const {
    return clip_ == &clip && root_.get() == &root;
}

void ClipBinding::clear() {
    clip_ = nullptr;
    root_.reset();
    joints_.clear();
    floatTargets_.clear();
    setters_.clear();
}

void ClipBinding::apply(float time, float weight) const {
    if (!clip_) return;
    const bool full = weight >= 1.0f;
    const bool switched = weight >= 0.5f;
    const auto& tracks = clip_->joints();
    for (std::size_t i = 0; i < tracks.size() && i < joints_.size(); ++i) {
        SceneObject* joint = joints_[i].get();
        if (!joint) continue;
        const JointTrack& t = tracks[i];
        if (!t.position.empty()) {
            Vec3 p = t.position.sample(time, [](Vec3 a, Vec3 b, float f) { return lerp(a, b, f); });
            // With the joint at 2, the clip at 6 and weight 0.25, the result is 3. The starting
            // value is whatever the joint holds now, which is why a cross-fade applies the
            // outgoing pose first.
            if (!full) p = lerp(joint->localPosition(), p, weight);
            // Unchanged placements are not written, so systems that watch placementVersion skip them.
            if (!(joint->localPosition() == p)) joint->setLocalPosition(p);
        }
        if (!t.rotation.empty()) {
            Quat q = t.rotation.sample(time, [](Quat a, Quat b, float f) { return slerp(a, b, f); });
            if (!full) q = slerp(joint->localRotation(), q, weight);
            if (!(joint->localRotation() == q)) joint->setLocalRotation(q);
        }
        if (!t.scale.empty()) {
            Vec3 s = t.scale.sample(time, [](Vec3 a, Vec3 b, float f) { return lerp(a, b, f); });
            if (!full) s = lerp(joint->localScale(), s, weight);
            if (!(joint->localScale() == s)) joint->setLocalScale(s);
        }
        if (!t.shown.empty() && switched) {
            // Flags cannot be mixed, so the blend function returns its first argument whatever the
            // fraction.
            bool on = t.shown.sample(time, [](bool a, bool, float) { return a; });
            if (joint->shownSelf() != on) joint->setShown(on);
        }
    }
    if (!switched) return;
    const auto& floats = clip_->floats();
    for (std::size_t i = 0; i < floats.size() && i < floatTargets_.size(); ++i) {
        SceneObject* target = floatTargets_[i].get();
        if (!target || !setters_[i]) continue;
        float v = floats[i].keys.sample(time, [](float a, float b, float f) { return lerp(a, b, f); });
        (*setters_[i])(*target, v);
    }
}

}  // namespace engine
