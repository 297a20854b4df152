/*
 * Checks the small visual helpers around the hero: ground shadow, random idle, board skin, spare
 * board, wall sparks and attached meshes. Each test builds only the objects its helper needs,
 * changes one condition such as the shown page, the selected board or the stock, and steps the
 * runtime so that the helper reacts by itself. Several helpers act when they are shown or started,
 * so the order of setting values and creating or showing objects matters. The last test leaves the
 * references unassigned and expects the helpers to stay idle.
 */
#include "character/add_change_mesh.h"
#include "character/call_ani_random.h"
#include "character/change_mesh_hoverboard.h"
#include "character/check_use_skis.h"
#include "character/play_sparks_skis.h"
#include "character/shadow_fixed.h"
#include "companions_fixture.h"
#include "content/companions/companion_content.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

using namespace companions_test;

namespace {

class ShadowTest : public CompanionsTest {
protected:
    engine::SceneObject* hero = nullptr;
    engine::SceneObject* ground = nullptr;
    ShadowFixed* shadow = nullptr;

    void SetUp() override {
        CompanionsTest::SetUp();
        ground = &rt.create("Ground", page);
        // The shadow's ray looks for ground on this layer, so the box needs both the layer and a
        // collider to be hit.
        ground->setLayer("QTV-Terrain");
        ground->add<engine::BoxCollider>().setSize({20, 1, 20});
        ground->setPosition({0, -0.5f, 0});  // top at y = 0
        hero = &rt.create("Hero", page);
        hero->setPosition({0, 0.3f, 0});
        // The shadow gets only a template here. The visible copy appears on the first step that
        // finds ground, which is why the tests step before they read Copy().
        shadow = &content::companions::AddHeroShadow(rt, *hero, content::companions::BuildShadowTemplate(rt));
    }
    engine::SceneObject* Copy() const { return shadow->shadowShow.get(); }
};

TEST_F(ShadowTest, OneCopyFollowsTheSurfaceBelowAndHidesOverNothing) {
    Steps(1);
    ASSERT_NE(Copy(), nullptr);
    engine::SceneObject* first = Copy();
    EXPECT_EQ(first->parent(), page);
    EXPECT_NEAR(first->position().y, 0.0f, 1e-4) << "created at the hit point";
    hero->setPosition({2, 0.3f, 1});
    Steps(1);
    EXPECT_NEAR(first->position().x, 2.0f, 1e-4);
    // The first step puts the copy right at the hit point, y = 0; later steps lift it by 0.1 above
    // the surface.
    EXPECT_NEAR(first->position().y, 0.1f, 1e-4) << "placed just above the surface";

    hero->setPosition({30, 0.3f, 0});  // off the ground
    Steps(1);
    EXPECT_FALSE(first->shownSelf());
    hero->setPosition({1, 0.3f, 0});
    Steps(1);
    EXPECT_TRUE(first->shownSelf());
    // A second step before the position is read: the one before it only has to bring the hidden
    // copy back into view.
    Steps(1);
    EXPECT_NEAR(first->position().x, 1.0f, 1e-4);
    EXPECT_EQ(Copy(), first) << "created once and reused";

    Modules::statusGame = StatusGame::bonusEffect;
    Steps(1);
    EXPECT_FALSE(first->shownSelf());
    Modules::statusGame = StatusGame::play;

    shadow->SetActiveShadow(false);
    EXPECT_FALSE(first->shownSelf());
    shadow->RemoveShadow();
    // RemoveShadow drops the old copy, and the next step over ground makes a new one from the
    // template.
    Steps(1);
    EXPECT_NE(Copy(), first);
    ASSERT_NE(Copy(), nullptr) << "a new copy after the old one was removed";
}

TEST_F(ShadowTest, ParentedToTheHighScorePageWhileItIsShownAndIdleWhenNoPageIs) {
    engine::SceneObject& highScore = rt.create("ContainHighScore");
    Modules::containHighScore = &highScore;
    Steps(1);
    ASSERT_NE(Copy(), nullptr);
    // The main page is shown as well at this point, so this also proves that the high-score page
    // goes first.
    EXPECT_EQ(Copy()->parent(), &highScore);

    shadow->RemoveShadow();
    highScore.setShown(false);
    page->setShown(false);
    // Created at the root and not under a hidden page, so it stays shown itself and only the page
    // condition can hold its shadow back.
    engine::SceneObject& other = rt.create("OtherHero");
    other.setPosition({0, 0.3f, 0});
    auto& lone = content::companions::AddHeroShadow(rt, other, content::companions::BuildShadowTemplate(rt));
    Steps(3);
    EXPECT_EQ(lone.shadowShow.get(), nullptr) << "only while the main or high-score page is shown";
}

TEST_F(CompanionsTest, RandomIdleFiresOnlyOnScreenAndKeepsRescheduling) {
    engine::SceneObject& holder = rt.create("Holder", page);
    engine::SceneObject& figure = rt.create("Figure", &holder);
    auto clip = TinyClip("Idle", 1.0f);
    CallAniRandom& random = content::companions::AddRandomIdle(figure, clip, TinyClip("Action", 0.3f));
    // Equal bounds turn the random delay into exactly 1 s, which makes the time windows below
    // predictable.
    random.timeRandom = {1, 1};
    auto* animation = random.myAnimator.get();
    ASSERT_NE(animation, nullptr);
    // Whether the variation played at some frame of the next `seconds`.
    auto sawAction = [&](float seconds) {
        bool saw = false;
        // Looks at every frame, because the variation lasts only 0.3 s and a single check at the
        // end of the window could miss it.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            rt.frame(0.02f);
            saw = saw || animation->isInState("Action");
        }
        return saw;
    };
    EXPECT_FALSE(sawAction(0.9f));
    EXPECT_TRUE(sawAction(0.2f)) << "fired after the 1 s delay";
    // Ends at about 1.7 s: the variation begun near 1 s is over by then and the next one, due near
    // 2 s, has not begun.
    Seconds(0.6f);
    EXPECT_TRUE(animation->isInState("Idle")) << "the variation ends back in the idle";

    holder.setShown(false);  // the parent hides the figure
    Seconds(1.0f);
    EXPECT_TRUE(random.isCallPending("PlayAnimation")) << "rescheduled while hidden";
    // A trigger left set while hidden would play the variation the moment the figure is shown
    // again.
    EXPECT_FALSE(animation->isTriggerSet("TriPlay"));
    holder.setShown(true);
    page->setShown(false);
    EXPECT_FALSE(sawAction(1.0f)) << "nothing while the main page is away";
    page->setShown(true);
    EXPECT_TRUE(sawAction(1.0f));
}

TEST_F(CompanionsTest, BoardSkinFollowsTheSelectedBoard) {
    engine::SceneObject& board = content::companions::BuildBoardTemplate(rt, "001", 10000);
    std::vector<SetupMeshHoverboard> skins = content::companions::BoardSkins();
    // Chosen before the copy is made, because the skin is applied as the copy comes to life. Code
    // 003 is the third entry, hence skins[2].
    Modules::codeSkisUse = "003";
    engine::SceneObject& copy = rt.copy(board, page);
    auto* look = copy.get<engine::MeshRenderer>();
    EXPECT_EQ(look->material, skins[2].material);
    EXPECT_EQ(look->material->name(), "Board003");

    Modules::codeSkisUse = "999";  // unknown: unchanged
    engine::SceneObject* skin = copy.findChild("Skin");
    // Hiding and showing the child makes it read the selected code again; changing codeSkisUse
    // alone is not relied on here.
    skin->setShown(false);
    skin->setShown(true);
    EXPECT_EQ(look->material->name(), "Board003");
    Modules::codeSkisUse = "005";
    skin->setShown(false);
    skin->setShown(true);
    EXPECT_EQ(look->material->name(), "Board005");
    EXPECT_EQ(look->mesh, skins[4].mesh);
}

TEST_F(CompanionsTest, SpareBoardShowsOnlyWhenOwnedAndNotRidden) {
    engine::SceneObject& hero = rt.create("Hero", page);
    engine::SceneObject& bone = rt.create("Foot", &hero);
    engine::SceneObject& back = rt.create("Back", &hero);
    CheckUseSkis& check = content::companions::AddSpareBoard(rt, hero, bone, back);
    engine::SceneObject* spare = check.meshShowSkis.get();
    struct Case {
        int stock;
        bool riding;
        bool shown;
    };
    engine::SceneObject* ridden = nullptr;
    // Riding is recognised by a Skis object under the foot bone, so the loop creates or destroys
    // one as needed. The last two cases both ride and share the same object. Only stock 3 without
    // riding shows the spare.
    for (Case c : {Case{0, false, false}, Case{3, false, true}, Case{3, true, false}, Case{0, true, false}}) {
        Modules::totalSkis = c.stock;
        if (c.riding && !ridden) ridden = &rt.create("Skis", &bone);
        if (!c.riding && ridden) {
            ridden->destroy();
            ridden = nullptr;
        }
        Steps(2);
        EXPECT_EQ(spare->shownSelf(), c.shown) << "stock " << c.stock << " riding " << c.riding;
    }
    check.meshShowSkis = nullptr;
    Steps(2);  // nothing to show: no crash
}

TEST_F(CompanionsTest, SparksRestartOnTheWallSideOnly) {
    engine::SceneObject& board = rt.copy(content::companions::BuildBoardTemplate(rt, "002", 500), page);
    auto* sparks = board.get<PlaySparksSkis>();
    ASSERT_NE(sparks, nullptr);
    engine::ParticleEmitter* left = sparks->parLeft.get();
    engine::ParticleEmitter* right = sparks->parRight.get();
    ASSERT_TRUE(left && right);
    EXPECT_NE(left->object(), right->object());
    // Copying has to lead parLeft and parRight to the copy's children; otherwise sparks would play
    // on the template, which is not in the scene.
    EXPECT_EQ(left->object()->parent(), &board) << "the copy's own emitters, not the template's";
    Steps(1);
    EXPECT_FALSE(left->isPlaying());
    sparks->PlayParticle(true);
    Steps(3);
    EXPECT_TRUE(left->isEmitting());
    EXPECT_GT(left->count(), 0u);
    EXPECT_FALSE(right->isPlaying());
    Seconds(0.2f);
    // Taken 0.2 s into the cycle, so a second call that merely let the emitter run on could not
    // give a smaller value.
    float cycle = left->cycleTime();
    sparks->PlayParticle(true);
    EXPECT_LT(left->cycleTime(), cycle) << "restarted from the beginning";
    sparks->PlayParticle(false);
    Steps(2);
    EXPECT_TRUE(right->isEmitting());

    sparks->parLeft = nullptr;
    sparks->PlayParticle(true);  // missing side: skipped
}

TEST_F(CompanionsTest, AddChangeMeshPutsACopyOfItsTemplateUnderItself) {
    engine::SceneObject& tpl = rt.createTemplate("Hat");
    rt.create("Brim", &tpl);
    engine::SceneObject& head = rt.create("Head", page);
    // Assigned before the first step, since the copy is made once at start; the later steps show
    // that it is not made again.
    head.add<AddChangeMesh>().objectCheck = &tpl;
    Steps(1);
    ASSERT_EQ(head.childCount(), 1u);
    EXPECT_EQ(head.child(0)->name(), "Hat(Clone)");
    EXPECT_NE(head.child(0)->findChild("Brim"), nullptr);
    Steps(3);
    EXPECT_EQ(head.childCount(), 1u) << "once, at start";

    engine::SceneObject& bare = rt.create("Bare", page);
    bare.add<AddChangeMesh>();
    Steps(1);
    EXPECT_EQ(bare.childCount(), 0u);
}

}  // namespace

namespace {

TEST_F(CompanionsTest, CosmeticsWithNothingAssignedDoNothing) {
    engine::SceneObject& hero = rt.create("Hero", page);
    auto& shadow = hero.add<ShadowFixed>();  // no template, no ray point
    auto& random = hero.add<CallAniRandom>();  // no animator
    // Short delays let several attempts pass within the one second below, each without an
    // animator, and the call must still be pending afterwards.
    random.timeRandom = {0.1f, 0.2f};
    hero.add<CheckUseSkis>();
    engine::SceneObject& skin = rt.create("Skin", &hero);  // parent without a renderer
    skin.add<ChangeMeshHoverboard>().listHoverboard = content::companions::BoardSkins();
    hero.add<PlaySparksSkis>().PlayParticle(false);
    Seconds(1.0f);
    EXPECT_EQ(shadow.shadowShow.get(), nullptr);
    shadow.SetActiveShadow(true);
    shadow.RemoveShadow();
    EXPECT_TRUE(random.isCallPending("PlayAnimation"));

    // Gives the ray something to hit, so that from here on the absent template is the only reason
    // for no shadow.
    engine::SceneObject& ground = rt.create("Ground", page);
    ground.setLayer("QTV-Terrain");
    ground.add<engine::BoxCollider>().setSize({20, 1, 20});
    ground.setPosition({0, -0.5f, 0});
    shadow.pointRaycast = &hero;  // a ray point, still no template
    Steps(2);
    EXPECT_EQ(shadow.shadowShow.get(), nullptr);
}

}  // namespace
