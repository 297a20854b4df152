/*
 * Creates three particle effects under one root and returns their objects, so the caller can start
 * each when it is needed. Effect does the set-up they share, and the builder then fills in the
 * rate, speed, size and colour of each.
 */
#include "character/keep_at_hero.h"
#include "content/companions/companion_content.h"
#include "platform/particles/particle_emitter.h"

namespace content::companions {
namespace {

engine::ParticleEmitter& Effect(engine::Runtime& rt, engine::SceneObject& parent, const char* name, engine::Vec3 offset,
                                engine::Vec3 euler) {
    engine::SceneObject& obj = rt.create(name, &parent);
    obj.setLocalEuler(euler);
    // The offset goes to KeepAtHero and not to the object's own position; only the rotation is set
    // directly.
    obj.add<KeepAtHero>().offset = offset;
    auto& e = obj.add<engine::ParticleEmitter>();
    e.playOnShow = false;
    return e;
}

}  // namespace

RunEffects BuildRunEffects(engine::Runtime& rt) {
    engine::SceneObject& root = rt.create("RunEffects");
    RunEffects out;

    // Speed lines: fast pale streaks from far ahead that fan out and rush past the camera.
    engine::ParticleEmitter& lines = Effect(rt, root, "ParSpeedFly", {0, 5, 30}, {-90, 0, 0});
    // At speed 70 and a life of 0.5 to 0.7 s a streak covers 35 to 49 units, enough to pass the
    // hero from 30 units ahead.
    lines.loop = true;
    lines.duration = 1;
    lines.emissionRate = 160;
    lines.lifetime = 0.7f;
    lines.lifetimeMin = 0.5f;
    lines.startSpeed = 70;
    lines.spreadDegrees = 24;
    lines.startSize = 0.08f;
    lines.endSize = 0.14f;
    lines.stretch = 0.03f;
    lines.startColor = {1, 1, 1, 0.9f};
    lines.endColor = {0.8f, 0.9f, 1, 0};
    // At most 160 * 0.7 = 112 streaks live at once, so the cap of 130 leaves the rate untouched.
    // Raise it along with the rate or the lifetime.
    lines.maxParticles = 130;
    out.parSpeedFly = lines.object();

    // Revival: a golden ring of sparks bursting out around the hero.
    engine::ParticleEmitter& reborn = Effect(rt, root, "ParReborn", {0, 1, 0}, {});
    reborn.loop = false;
    reborn.duration = 0.8f;
    reborn.emissionRate = 0;
    // With a rate of 0, this single burst at time 0 is the whole effect. maxParticles has to be at
    // least as large as the burst, or part of it would be lost.
    reborn.bursts = {{0, 70}};
    reborn.lifetime = 0.8f;
    reborn.lifetimeMin = 0.4f;
    reborn.startSpeed = 7;
    reborn.spreadDegrees = 180;
    reborn.startSize = 0.3f;
    reborn.endSize = 0.04f;
    reborn.startColor = {1, 0.9f, 0.35f, 1};
    reborn.endColor = {1, 1, 1, 0};
    reborn.gravityScale = 0.2f;
    reborn.maxParticles = 70;
    out.parReborn = reborn.object();

    // A board that takes a crash breaks into falling splinters.
    engine::ParticleEmitter& crash = Effect(rt, root, "ParSkisCollider", {0, 0.4f, 0.6f}, {-20, 0, 0});
    crash.loop = false;
    crash.duration = 0.6f;
    crash.emissionRate = 0;
    crash.bursts = {{0, 40}};
    crash.lifetime = 0.9f;
    crash.lifetimeMin = 0.5f;
    crash.startSpeed = 6;
    crash.spreadDegrees = 75;
    crash.startSize = 0.22f;
    crash.endSize = 0.1f;
    crash.startColor = {1, 0.5f, 0.2f, 1};
    crash.endColor = {0.4f, 0.2f, 0.1f, 0};
    crash.gravityScale = 1.6f;
    crash.maxParticles = 40;
    out.parSkisCollider = crash.object();
    return out;
}

}  // namespace content::companions
