/*
 * Checks the stateless helpers of Modules and those that work on a tree of scene objects. The
 * duration tests set static upgrade levels first and put them back to 0, because those levels
 * outlive a test. The tree test builds one hero and takes an item model through attaching, hiding
 * and removal, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "character/item_add_hero.h"
#include "platform/core/runtime.h"
#include "state/modules.h"

namespace {

TEST(ModulesHelpers, IntParseFastHasNoSignOrValidation) {
    EXPECT_EQ(Modules::IntParseFast(""), 0);
    EXPECT_EQ(Modules::IntParseFast("007"), 7);
    EXPECT_EQ(Modules::IntParseFast("123"), 123);
    EXPECT_NE(Modules::IntParseFast("-5"), -5);
    // A character counts as its distance from '0', digit or not: "1a" gives 1 * 10 + 49 = 59. By
    // the same sum "-5" would give -3 * 10 + 5 = -25.
    EXPECT_EQ(Modules::IntParseFast("1a"), 10 + ('a' - '0'));
}

TEST(ModulesHelpers, DurationsWidenWithUpgradeLevels) {
    Modules::levelUpgradeMagnet = 2;
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), (engine::Vec2{11, 16}));
    Modules::levelUpgradeMagnet = 0;
    Modules::levelUpgradeSkis = 1;
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::coin), (engine::Vec2{13, 15})) << "other kinds use the board";
    Modules::levelUpgradeSkis = 0;
    // The rate is 50 frames per second, so 5 seconds are 250 frames.
    EXPECT_EQ(Modules::SecondsToTimePerFrame(5), 250);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(0), 0);
}

TEST(ModulesHelpers, ChildSearchIsDepthFirstAndModelsAttachToBones) {
    engine::Runtime rt;
    auto& hero = rt.create("Hero");
    auto& a = rt.create("A", &hero);
    auto& deep = rt.create("Hand", &rt.create("Arm", &a));
    rt.create("Hand", &hero);  // shallower, but in a later branch
    // The search goes down through A and Arm before it looks at the hero's second child.
    EXPECT_EQ(Modules::GetChildGameObject(&hero, "Hand"), &deep);
    EXPECT_EQ(Modules::GetChildGameObject(&hero, "Hero"), nullptr) << "the object itself is not tested";

    auto& magnet = rt.createTemplate("Magnet");
    magnet.add<ItemAddHero>().setupItem = {
        {"002", "Spine", {0, 1, 0}, {0, 0, 0}, {1, 1, 1}},
        {"001", "Hand", {0.1f, 0, 0}, {0, 90, 0}, {2, 2, 2}},
    };
    // The hero code picks the second setup entry, and that entry's bone name is then searched for
    // under the hero. A code without an entry, such as "009" below, gives null.
    engine::SceneObject* m = Modules::SetModelUseItem(&hero, "001", &magnet, "MagnetUse", true);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->parent(), &deep);
    EXPECT_EQ(m->name(), "MagnetUse");
    EXPECT_EQ(m->localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_NEAR(m->localEuler().y, 90, 1e-3);
    EXPECT_EQ(Modules::SetModelUseItem(&hero, "009", &magnet, "X", true), nullptr);
    // Hiding leaves the model attached under its name, which is how the removal below can still
    // find it.
    EXPECT_EQ(Modules::HideModelUseItem(&hero, "MagnetUse"), m);
    EXPECT_FALSE(m->shownSelf());
    Modules::RemoveModelUseItem(&hero, "MagnetUse");
    EXPECT_EQ(Modules::GetChildGameObject(&hero, "MagnetUse"), nullptr);

    // The flag carries the layer down the tree; the object checked lies three levels below the
    // hero.
    Modules::SetLayer(&hero, "QTV-Hero", true);
    EXPECT_EQ(deep.layer(), engine::layers::index("QTV-Hero"));
}

}  // namespace
