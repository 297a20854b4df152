/*
 * Emits and moves particles held in parallel arrays, of which the first count_ entries are live.
 * Starting sizes the arrays to maxParticles and resets the cycle; each simulate() then ages and
 * moves the live particles before it emits new ones from bursts and the steady rate. Stopping ends
 * emission, and the particles already out live on unless they are cleared.
 */
#include "platform/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/particles/particle_system.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Lower bound for a cycle's length, so a zero or negative duration still moves the cycle forward.
constexpr float kShortestCycle = 1e-3f;
// Bounds the cycles one long frame can run through, so a tiny looping duration cannot stall a frame.
constexpr int kMaxCyclesPerStep = 16;
}  // namespace

void ParticleEmitter::onCreate() { runtime().system<ParticleSystem>().add(this); }

void ParticleEmitter::onDestroy() {
    if (auto* s = runtime().findSystem<ParticleSystem>()) s->remove(this);
}

void ParticleEmitter::onShow() {
    if (playOnShow) startSelf();
}

void ParticleEmitter::onHide() { stopSelf(true); }

void ParticleEmitter::play(bool withChildren) {
    if (!withChildren || !object()) {
        startSelf();
        return;
    }
    std::vector<ParticleEmitter*> all;
    object()->collectInChildren(all);
    for (auto* e : all) e->startSelf();
}

void ParticleEmitter::stop(bool withChildren, bool clear) {
    if (!withChildren || !object()) {
        stopSelf(clear);
        return;
    }
    std::vector<ParticleEmitter*> all;
    object()->collectInChildren(all);
    for (auto* e : all) e->stopSelf(clear);
}

void ParticleEmitter::startSelf() {
    // Comes first because emit() takes the array size as its limit: with empty arrays nothing
    // would appear. Live particles are kept across a restart.
    reserve();
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    burstsFromStart_ = true;
}

void ParticleEmitter::stopSelf(bool clear) {
    emitting_ = false;
    if (clear) count_ = 0;
}

void ParticleEmitter::reserve() {
    const std::size_t cap = static_cast<std::size_t>(std::max(0, maxParticles));
    if (positions_.size() == cap) return;
    positions_.resize(cap);
    velocities_.resize(cap);
    sizes_.resize(cap);
    ages_.resize(cap);
    lives_.resize(cap);
    colors_.resize(cap);
    // A smaller maxParticles cuts off the particles at the end, so the count must follow.
    count_ = std::min(count_, cap);
}

void ParticleEmitter::emit(int n) {
    if (n <= 0 || !object()) return;
    const Vec3 origin = object()->position();
    const Quat rot = object()->rotation();
    // Drawing the cosine evenly spreads directions evenly over the cone's cap. A spread of 0 gives
    // straight up, 180 the whole sphere.
    const float cosSpread = std::cos(std::clamp(spreadDegrees, 0.0f, 180.0f) * kDegToRad);
    // A negative lifetimeMin means one fixed lifetime; a minimum above lifetime is lowered to it.
    const float shortest = lifetimeMin < 0 ? lifetime : std::min(lifetimeMin, lifetime);
    // Particles that find the arrays full are dropped, not emitted later.
    for (int k = 0; k < n && count_ < positions_.size(); ++k) {
        // Uniform direction inside a cone around the object's up axis.
        float cosTheta = lerp(1.0f, cosSpread, nextRandom());
        float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        float phi = nextRandom() * 2.0f * kPi;
        Vec3 dir(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        std::size_t i = count_++;
        positions_[i] = origin;
        velocities_[i] = (rot * dir) * startSpeed;
        ages_[i] = 0;
        // The floor keeps the age fraction in simulate() from dividing by zero.
        lives_[i] = std::max(1e-3f, lerp(shortest, lifetime, nextRandom()));
        sizes_[i] = startSize;
        colors_[i] = startColor;
    }
}

// The state must not be zero, since xorshift would then return zero forever. The top 24 bits fit a
// float exactly, so the result is at least 0 and below 1.
float ParticleEmitter::nextRandom() {
    // xorshift32: cheap and plenty for spreading particles.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEmitter::simulate(float dt) {
    dt = std::max(0.0f, dt);
    const Vec3 g(0, -kGravity * gravityScale, 0);
    const float lastSize = endSize < 0 ? startSize : endSize;
    for (std::size_t i = 0; i < count_;) {
        ages_[i] += dt;
        if (ages_[i] >= lives_[i]) {
            // Swap the last live particle into the hole: the arrays stay dense for the renderer.
            std::size_t last = --count_;
            positions_[i] = positions_[last];
            velocities_[i] = velocities_[last];
            sizes_[i] = sizes_[last];
            ages_[i] = ages_[last];
            lives_[i] = lives_[last];
            colors_[i] = colors_[last];
            // The index stays put, because the particle just moved here has not been aged yet.
            continue;
        }
        // Velocity changes before position, so this step's gravity already counts in the move.
        velocities_[i] += g * dt;
        positions_[i] += velocities_[i] * dt;
        float f = ages_[i] / lives_[i];
        sizes_[i] = lerp(startSize, lastSize, f);
        colors_[i] = lerp(startColor, endColor, f);
        ++i;
    }

    float remaining = dt;
    for (int cycles = 0; emitting_ && cycles < kMaxCyclesPerStep; ++cycles) {
        const float length = std::max(duration, kShortestCycle);
        // A step ends at the cycle's end at the latest; what is left of dt runs in the next cycle,
        // and is dropped once kMaxCyclesPerStep is reached.
        const float step = std::min(remaining, length - cycleTime_);
        const float from = cycleTime_;
        const float to = cycleTime_ + step;
        // The start time counts only at the beginning of a cycle, so a burst at 0 fires, while one
        // at 0.5 fires in the step from 0.4 to 0.5 and not again from 0.5 to 0.6.
        for (const Burst& b : bursts)
            if ((burstsFromStart_ ? b.time >= from : b.time > from) && b.time <= to) emit(b.count);
        burstsFromStart_ = false;
        // Fractions carry over: at 10 per second, a step of 0.25 s owes 2.5, emits 2 and keeps
        // 0.5; the next owes 3 and emits 3.
        emitDebt_ += std::max(0.0f, emissionRate) * step;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        emit(n);
        cycleTime_ = to;
        remaining -= step;
        if (cycleTime_ >= length) {
            if (loop) {
                cycleTime_ = 0;
                burstsFromStart_ = true;
            } else {
                emitting_ = false;
            }
        }
        if (remaining <= 0) break;
    }
}

}  // namespace engine
