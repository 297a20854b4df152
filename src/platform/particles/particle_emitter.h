#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Emits particles from its object's world position, simulated on the CPU by the particle system.
// The renderer reads positions(), sizes() and colors() (count() entries each, world space), and
// velocities() for particles it stretches into streaks.
// Storage is sized to maxParticles on the first play: no allocation per frame after that.
class ParticleEmitter : public Cloneable<ParticleEmitter> {
public:
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
    };

    // Authored settings.
    float duration = 1;            // seconds of one emission cycle
    bool loop = true;              // start another cycle when one ends
    bool playOnShow = true;
    float emissionRate = 10;       // particles per second during a cycle
    std::vector<Burst> bursts;
    float lifetime = 1;            // seconds; each particle gets a random one in [lifetimeMin, lifetime]
    float lifetimeMin = -1;        // negative: same as lifetime
    float startSpeed = 1;          // along the emission direction
    float spreadDegrees = 25;      // cone half-angle around the object's up axis
    float startSize = 0.1f;
    float endSize = -1;            // negative: keeps startSize
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);  // colour at the end of a particle's life
    float gravityScale = 0;        // times (0, -9.81, 0)
    // Above zero each particle is drawn as a streak along its motion: as long as it travels in this
    // many seconds, plus its size.
    float stretch = 0;
    int maxParticles = 100;

    // Starts a new cycle from time 0. withChildren also plays the emitters of all descendants.
    void play(bool withChildren = true);
    // Ends emission; live particles finish their lives unless `clear`.
    void stop(bool withChildren = true, bool clear = false);
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || count_ > 0; }
    bool isEmitting() const { return emitting_; }
    float cycleTime() const { return cycleTime_; }

    std::size_t count() const { return count_; }
    const Vec3* positions() const { return positions_.data(); }
    const float* sizes() const { return sizes_.data(); }
    const Color* colors() const { return colors_.data(); }
    const Vec3* velocities() const { return velocities_.data(); }

    void onCreate() override;
    void onDestroy() override;
    void onShow() override;
    void onHide() override;

    // One simulation step (called by the particle system).
    void simulate(float dt);

private:
    void reserve();
    void emit(int n);
    void startSelf();
    void stopSelf(bool clear);

    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;  // fractional particles owed by the emission rate
    // Own generator: particle counts vary with frame times and must not disturb the game's random
    // sequence.
    std::uint32_t rng_ = 0x9E3779B9u;
    float nextRandom();
    bool burstsFromStart_ = false;  // bursts exactly at the cycle's start time are still due
    std::size_t count_ = 0;
    std::vector<Vec3> positions_;
    std::vector<Vec3> velocities_;
    std::vector<float> sizes_;
    std::vector<float> ages_;
    std::vector<float> lives_;
    std::vector<Color> colors_;
};

}  // namespace engine
