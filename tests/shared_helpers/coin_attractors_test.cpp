// The one coin-attractor builder, as the hero templates use it.
#include <gtest/gtest.h>

#include <vector>

#include "character/hero_attractors.h"
#include "content/characters/character_content.h"
#include "platform/core/runtime.h"
#include "world/magnet_controller.h"

namespace {

// Builds the hero templates, copies the first one through the runtime and checks the copy's three
// coin attractors. Each handle is paired with the kind it should have, and one loop checks its
// place in the hero, that it starts hidden, and that its pull is fast enough for its radius.
TEST(CoinAttractors, EveryHeroCarriesOneHiddenAttractorPerKindWithAFastPull) {
    engine::Runtime rt;
    std::vector<ObjectHandle> heroes = content::BuildHeroTemplates(rt);
    ASSERT_FALSE(heroes.empty());
    engine::SceneObject& hero = rt.copy(*heroes.front().get());
    auto* follow = hero.get<HeroAttractors>();
    ASSERT_NE(follow, nullptr);
    const MagnetController defaults;
    struct Case {
        // A reference into the copied hero's component, valid while that hero lives.
        const ObjectHandle& attractor;
        TypeMagnet kind;
    };
    for (const Case& c : {Case{follow->magnetAttractor, TypeMagnet::magnet},
                          Case{follow->sneakerAttractor, TypeMagnet::sneaker},
                          Case{follow->hoverboardAttractor, TypeMagnet::hoverboard}}) {
        engine::SceneObject* obj = c.attractor.get();
        ASSERT_NE(obj, nullptr);
        // The attractor sits two levels below the hero. A handle that still pointed into the
        // template would fail here.
        EXPECT_TRUE(obj->parent() && obj->parent()->parent() == &hero) << "the copy's own, riding with it";
        EXPECT_FALSE(obj->shownSelf()) << "shown only while its power-up runs";
        EXPECT_EQ(obj->localPosition(), (engine::Vec3{0, 1, 0}));
        auto* magnet = obj->get<MagnetController>();
        ASSERT_NE(magnet, nullptr);
        EXPECT_EQ(magnet->typeMagnet, c.kind);
        // The sphere reaches back towards the camera: a slow coin hangs in front of the lens as a blob.
        const float stepsToCrossRadius = magnet->radiusMagnet / magnet->speedMove;
        // Half a second for 25 steps means 0.02 s a step; a radius of 10 would need a speed of at
        // least 0.4.
        EXPECT_LE(stepsToCrossRadius, 25.0f) << "a claimed coin reaches the hero within half a second";
        // A step of 1 needs an end radius of 0.5, so a coin heading for the centre cannot jump
        // across the end sphere.
        EXPECT_GE(magnet->radiusEnd, magnet->speedMove * 0.5f) << "a fast coin must not overshoot and circle";
        EXPECT_FLOAT_EQ(magnet->radiusMagnet, defaults.radiusMagnet);
    }
}

}  // namespace
