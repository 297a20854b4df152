#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated_component.h"
#include "platform/animation/clip_layer.h"

namespace engine {

// Plays named clips on the joints below its object. Joints are found by path when a clip starts and
// cached; a copy of the object finds its own. Names of clips it does not hold are ignored.
class ClipPlayer : public Cloneable<ClipPlayer, AnimatedComponent> {
public:
    // Adds a clip under its own name, replacing a clip of the same name.
    void addClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* clip(std::string_view name) const;
    bool hasClip(std::string_view name) const { return clip(name) != nullptr; }
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }

    // Starts a clip from `startTime`, replacing whatever played.
    void play(std::string_view name, float speed = 1, float startTime = 0, WrapMode wrap = WrapMode::loop);
    // Starts a clip from its beginning while the current one fades out over `seconds`.
    void crossFade(std::string_view name, float seconds, float speed = 1, WrapMode wrap = WrapMode::loop);
    void stop();

    bool isPlaying() const { return layer_.current().playing(); }
    bool isPlaying(std::string_view name) const;
    // Name of the clip started last (empty before any), also once it has finished.
    std::string_view currentClipName() const;

    float time() const { return layer_.current().time(); }
    float normalizedTime() const { return layer_.current().normalizedTime(); }
    void setTime(float seconds) { layer_.current().setTime(seconds); }
    float speed() const { return layer_.current().speed(); }
    void setSpeed(float s) { layer_.current().setSpeed(s); }
    WrapMode wrap() const { return layer_.current().wrap(); }
    void setWrap(WrapMode w) { layer_.current().setWrap(w); }

    // Looks the joints up again (after children were added or renamed).
    void rebindJoints() { layer_.rebind(); }

    void animate(float dt) override;

private:
    std::shared_ptr<const AnimationClip> find(std::string_view name) const;
    void begin(std::string_view name, float speed, float startTime, WrapMode wrap, float fade);

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    ClipLayer layer_;
};

}  // namespace engine
