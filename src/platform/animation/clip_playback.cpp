/*
 * Moves a play head along a clip, reports which events it passed, and poses joints at the
 * resulting time. The head is not wrapped when looping, so total progress and event passes come
 * straight from it, while time folds it back into the clip. Posing does not depend on playing, so
 * a stopped clip can still be applied.
 */
#include "platform/animation/clip_playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Guards against a very short looping clip turning one long frame into endless passes.
constexpr int kMaxPassesPerAdvance = 64;
}  // namespace

void ClipPlayback::start(std::shared_ptr<const AnimationClip> clip, float speed, float startTime, WrapMode wrap) {
    // Restarting the same clip keeps its resolved joints.
    if (clip_ != clip) binding_.clear();
    clip_ = std::move(clip);
    setSpeed(speed);
    wrap_ = wrap;
    playing_ = clip_ != nullptr;
    fresh_ = true;
    // Must follow the clip and wrap mode, since both decide the upper clamp.
    setTime(startTime);
}

void ClipPlayback::clear() {
    clip_.reset();
    binding_.clear();
    playing_ = false;
    head_ = 0;
}

void ClipPlayback::setTime(float seconds) {
    head_ = std::max(0.0f, seconds);
    if (clip_ && wrap_ != WrapMode::loop) head_ = std::min<double>(head_, clip_->length());
}

float ClipPlayback::time() const {
    if (!clip_) return 0;
    double len = clip_->length();
    if (len <= 0) return 0;
    // A head at 5 in a clip of length 2 gives 1.
    if (wrap_ == WrapMode::loop) return static_cast<float>(std::fmod(head_, len));
    return static_cast<float>(std::min(head_, len));
}

float ClipPlayback::normalizedTime() const {
    if (!clip_ || clip_->length() <= 0) return playing_ ? 0.0f : 1.0f;
    return time() / clip_->length();
}

float ClipPlayback::totalNormalizedTime() const {
    if (!clip_ || clip_->length() <= 0) return 1.0f;
    return static_cast<float>(head_ / clip_->length());
}

void ClipPlayback::advance(float dt, std::vector<std::size_t>& events) {
    if (!clip_ || !playing_) return;
    const double len = clip_->length();
    const auto& list = clip_->events();
    const double from = head_;
    double to = head_ + static_cast<double>(std::max(0.0f, dt)) * speed_;
    bool ends = false;
    if (len <= 0) {
        to = 0;
        ends = wrap_ == WrapMode::once;
    } else if (wrap_ != WrapMode::loop && to >= len) {
        to = len;
        ends = wrap_ == WrapMode::once;
    }
    const bool includeStart = fresh_;
    fresh_ = false;

    if (!list.empty() && (to > from || includeStart)) {
        // Event e of pass k sits at k × len + e on the unwrapped time line; fire those in (from, to],
        // or [from, to] on the first advance after a start.
        long firstPass = len > 0 ? static_cast<long>(std::floor(from / len)) : 0;
        // With length 2, moving from 1.5 to 4.5 covers passes 0 to 2; an event at 0.5 lies at 0.5,
        // 2.5 and 4.5 and is reported twice.
        long lastPass = len > 0 ? static_cast<long>(std::floor(to / len)) : 0;
        // When a clip that does not loop reaches its end, the division gives pass 1, which would
        // report an event at time 0 again.
        if (wrap_ != WrapMode::loop) firstPass = lastPass = 0;
        lastPass = std::min(lastPass, firstPass + kMaxPassesPerAdvance);
        for (long pass = firstPass; pass <= lastPass; ++pass) {
            double base = pass * len;
            for (std::size_t i = 0; i < list.size(); ++i) {
                double at = base + list[i].time;
                bool after = includeStart ? at >= from : at > from;
                if (after && at <= to) events.push_back(i);
            }
        }
    }
    // The head covers the full distance even when the pass limit cut the events short.
    head_ = to;
    if (ends) playing_ = false;
}

void ClipPlayback::apply(SceneObject& root, float weight) {
    if (!clip_) return;
    if (!binding_.isBoundTo(*clip_, root)) binding_.bind(*clip_, root);
    binding_.apply(time(), weight);
}

}  // namespace engine
