#include <gtest/gtest.h>

#include "content/world/street_decor.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"

namespace street = content::street;

// The run camera must never look out from inside a roof: under it or above it the roof shows, in it
// (a jump or a roof run lifts the camera) the roof is hidden; past the structure it shows again.
TEST(OverheadClearance, RoofHidesOnlyWhileTheCameraIsInIt) {
    engine::Runtime rt;
    engine::SceneObject& cam = rt.create("MainCamera");
    cam.add<engine::Camera>();
    engine::SceneObject& segment = rt.create("Segment");
    street::BuildTunnel(rt, segment, street::DayPalette(), 30);
    street::BuildOverpass(rt, segment, street::DayPalette(), 40);
    engine::SceneObject* roof = segment.findChild("Tunnel")->findChild("Roof");
    engine::SceneObject* deck = segment.findChild("Overpass")->findChild("Deck");
    ASSERT_TRUE(roof && deck);
    struct Case {
        engine::Vec3 eye;
        bool roofShown, deckShown;
    } cases[] = {
        {{0, 7.5f, -11}, true, true},    // the run camera over a hero on the ground
        {{0, 7.5f, 0}, true, true},      // under the roof
        {{0, 10.2f, 5}, false, true},    // lifted into the roof
        {{0, 30, 5}, true, true},        // a flight far above sees it from outside
        {{0, 10.2f, 20}, true, true},    // past the tunnel, short of the bridge
        {{0, 9.4f, 41}, true, false},    // right under the deck's underside
        {{0, 7.5f, 41}, true, true},
    };
    for (const Case& c : cases) {
        cam.setPosition(c.eye);
        rt.frame(1.0f / 60);
        EXPECT_EQ(roof->shownSelf(), c.roofShown) << c.eye.y << " " << c.eye.z;
        EXPECT_EQ(deck->shownSelf(), c.deckShown) << c.eye.y << " " << c.eye.z;
    }
}
