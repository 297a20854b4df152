#include <gtest/gtest.h>

#include "content/world/street_decor.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "state/modules.h"

namespace street = content::street;

// The run camera must never look from inside or from above at a roof with the hero under it; seen
// from below, or from above with the hero flying above too, the roof stays; past it, it shows again.
TEST(OverheadClearance, RoofHidesOnlyWhileItComesBetweenTheCameraAndTheHero) {
    engine::Runtime rt;
    engine::SceneObject& cam = rt.create("MainCamera");
    cam.add<engine::Camera>();
    engine::SceneObject& segment = rt.create("Segment");
    street::BuildTunnel(rt, segment, street::DayPalette(), 30);
    street::BuildOverpass(rt, segment, street::DayPalette(), 40);
    engine::SceneObject& hero = rt.create("Hero");
    Modules::mainCharacter = &hero;
    engine::SceneObject* roof = segment.findChild("Tunnel")->findChild("Roof");
    engine::SceneObject* deck = segment.findChild("Overpass")->findChild("Deck");
    ASSERT_TRUE(roof && deck);
    struct Case {
        engine::Vec3 eye;
        float heroY;
        bool roofShown, deckShown;
    } cases[] = {
        {{0, 7.5f, -11}, 0, true, true},    // the run camera over a hero on the ground
        {{0, 7.5f, 0}, 0, true, true},      // under the roof
        {{0, 10.2f, 5}, 2, false, true},    // lifted into the roof by a jump
        {{0, 14, 5}, 4, false, true},       // over the roof with the hero under it
        {{0, 27.5f, 5}, 20, true, true},    // a flight: hero and camera above, the roof is the view
        {{0, 10.2f, 20}, 2, true, true},    // past the tunnel, short of the bridge
        {{0, 9.4f, 41}, 0, true, false},    // right under the deck's underside
        {{0, 7.5f, 41}, 0, true, true},
    };
    for (const Case& c : cases) {
        cam.setPosition(c.eye);
        hero.setPosition({0, c.heroY, c.eye.z + 11});
        rt.frame(1.0f / 60);
        EXPECT_EQ(roof->shownSelf(), c.roofShown) << c.eye.y << " " << c.eye.z;
        EXPECT_EQ(deck->shownSelf(), c.deckShown) << c.eye.y << " " << c.eye.z;
    }
    Modules::mainCharacter.reset();
}
