/*
 * Runs the hero with parts of its surroundings taken away: no body, clips, shared boxes or main
 * hero, then single clips missing, then a menu figure outside the run. The calls are the same ones
 * the game makes, and the expected result is that the step is skipped and the last valid state
 * stays.
 */
#include "hero_fixture.h"

namespace hero_test {
namespace {

using BadInput = HeroTest;

TEST_F(BadInput, BareHeroWithoutBodyClipsOrSharedObjectsNeverCrashes) {
    Modules::containMesItems.reset();
    Modules::mesSaveMeBox.reset();
    Modules::itemShoeLeft.reset();
    Modules::itemMagnet.reset();
    // Built by hand instead of with spawnHero, so the controller has neither body parts nor clips,
    // and hero and ctl of the fixture stay null.
    SceneObject& bare = rt.create("BareHero");
    auto& h = bare.add<HeroController>();
    Modules::mainCharacter.reset();
    frames(3);
    h.ReStart();
    h.MoveLeft(true);
    h.MoveRight(true);
    h.MoveUp(true);
    h.MoveDown(true);
    h.UseSkis();
    frames(20);
    for (int t = 0; t <= static_cast<int>(TypeItems::endTunner); ++t) {
        // Some items and every crash move the game out of play, so the status is put back to let
        // each call start from the same state.
        Modules::statusGame = StatusGame::play;
        h.RunFunctionItem(static_cast<TypeItems>(t), 0, false);
        h.RunFunctionItem(static_cast<TypeItems>(t), 0, true);
        frames(2);
    }
    for (TypeFalling f : {TypeFalling::front, TypeFalling::back, TypeFalling::backScene, TypeFalling::policeCatch}) {
        Modules::statusGame = StatusGame::play;
        h.ColliderWithBarrier(f);
    }
    // 200 frames are 4 s, longer than the longest save-me delay of 3 s.
    frames(200);  // the save-me calls come and find no box
    h.RebornSkis();
    h.ResetItemUse();
    h.SetStopGame();
    EXPECT_EQ(h.CallAniMenu(h.aniIdleMenu, 1.0f, true), 0.0f);
    EXPECT_EQ(HeroController::Main(), nullptr);
    EXPECT_EQ(h.GetGroundNear(), 0.0f);
    EXPECT_TRUE(h.CheckNearGround(5.5f));  // no ground under a void counts as near
}

TEST_F(BadInput, MissingClipsAreSkippedAndLeaveTheShownValue) {
    street();
    spawnHero();
    ctl->aniRunMagnet.reset();
    ctl->aniDownNormal.clear();
    TypeAniRun before = ctl->mesAniRunNow;
    ctl->RunFunctionItem(TypeItems::magnet, 0, false);  // family changes, no clip to show
    EXPECT_EQ(ctl->typeAniRun, TypeAniRun::runMagnet);
    EXPECT_EQ(ctl->mesAniRunNow, before);
    // Back to the normal family, so that the duck looks for its clip in the list emptied above.
    ctl->typeAniRun = TypeAniRun::runNormal;
    ctl->MoveDown(true);  // still ducks, without a clip
    EXPECT_TRUE(ctl->isDown);
    EXPECT_EQ(ctl->mesAniRunNow, before);
}

TEST_F(BadInput, MenuFigureIgnoresTheRun) {
    street();
    spawnHero();
    ctl->SetupShowMenu(2);
    float x = pos().x;
    ctl->ReStart();
    ctl->MoveRight(false);
    frames(30);
    EXPECT_FLOAT_EQ(pos().x, x);  // a menu figure runs no step of its own
    EXPECT_GT(ctl->CallAniMenu(ctl->aniOhNoMenu, 1.0f, false), 1.0f);
}

}  // namespace
}  // namespace hero_test
