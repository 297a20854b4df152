/*
 * Checks that the companion content built in code fits the components that use it. Templates for
 * the chaser, the police car and the timer panels are copied into a page the way a game would,
 * then stepped to see that clips, lights and panel animations act on the copies. Other tests look
 * only at the built data, such as joint paths, child names and state names, because the components
 * find these parts by name.
 */
#include "character/enemy_controller.h"
#include "companions_fixture.h"
#include "content/companions/companion_content.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/animation/clip_binding.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

using namespace companions_test;
namespace cc = content::companions;

namespace {

TEST_F(CompanionsTest, ChaserTemplateCopiesIntoAWorkingChaser) {
    engine::SceneObject& tpl = cc::BuildChaserTemplate(rt);
    // The template itself stays out of play; only the copy under the page is stepped. References
    // inside the copy have to lead to its own parts, or several chasers would share one player.
    engine::SceneObject& chaserObj = rt.copy(tpl, page);
    auto* chaser = chaserObj.get<EnemyController>();
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->aniEnemy.get(), chaserObj.get<engine::ClipPlayer>()) << "re-pointed to the copy's player";
    EXPECT_EQ(chaserObj.childCount(), 1u);
    EXPECT_EQ(chaserObj.child(0)->name(), "Model") << "the whole figure hides with one direct child";
    EXPECT_EQ(chaser->aniEnemy->currentClipName(), "EnemyIdleStart");
    EXPECT_GT(chaser->pointZNear, chaser->pointZFar) << "near is towards larger z";
    for (const ClipRef& c : {chaser->aniRun, chaser->aniJump, chaser->aniFall, chaser->aniStan, chaser->aniAttack,
                             chaser->aniIdleStart})
        ASSERT_NE(c, nullptr);

    // The run clip really swings the legs.
    engine::SceneObject* leg = engine::findJoint(chaserObj, "Model/Hips/LegL");
    ASSERT_NE(leg, nullptr);
    // Creation leaves the idle clip playing, so the run clip has to be started before the leg is
    // measured.
    chaser->ReStart(false);
    Steps(1);
    float a = leg->localEuler().x;
    Steps(15);  // about half a stride at the run speed
    float b = leg->localEuler().x;
    // The two samples lie half a stride apart, where the leg is near opposite ends of its swing. A
    // clip whose tracks missed the joint would leave the difference at 0.
    EXPECT_GT(std::abs(a - b), 20.0f);
}

TEST(CompanionContent, EveryChaserClipMovesJointsThatTheFigureHas) {
    engine::Runtime rt;
    engine::SceneObject& root = rt.create("EnemyLeft");
    cc::BuildChaserFigure(rt, root);
    const cc::ChaserClips& clips = cc::ChaserAnimations();
    for (const cc::Clip& c : {clips.run, clips.jump, clips.fall, clips.stan, clips.attack, clips.idleStart,
                              clips.lookAround}) {
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->length(), 0.0f) << c->name();
        EXPECT_GE(c->joints().size(), 2u) << c->name();
        // Tracks address joints by path, so the figure and the clips have to agree on each name.
        // The loop names the clip and the path in the message to make a renamed joint easy to
        // find.
        for (const engine::JointTrack& t : c->joints())
            EXPECT_NE(engine::findJoint(root, t.path), nullptr) << c->name() << ": " << t.path;
    }
}

TEST_F(CompanionsTest, PoliceCarLightsTakeTurns) {
    engine::SceneObject& car = rt.copy(cc::BuildPoliceCarTemplate(rt), page);
    engine::SceneObject* red = engine::findJoint(car, "Body/LightBar/LightRed");
    engine::SceneObject* blue = engine::findJoint(car, "Body/LightBar/LightBlue");
    ASSERT_TRUE(red && blue);
    // Read at 0.04 s and again at 0.30 s, so the change from red to blue has to fall between the
    // two. Both lights are checked each time, which rules out both being on or both off.
    Steps(2);
    EXPECT_TRUE(red->shownSelf());
    EXPECT_FALSE(blue->shownSelf());
    Seconds(0.26f);
    EXPECT_FALSE(red->shownSelf());
    EXPECT_TRUE(blue->shownSelf());
}

TEST(CompanionContent, TimerPanelTemplatesCarryTheNamedPartsAndAnimation) {
    engine::Runtime rt;
    cc::TimerPanelTemplates t = cc::BuildTimerPanelTemplates(rt);
    // Both sides go through the same checks, since the code that fills a panel looks for the same
    // child names whether it is left or right.
    for (engine::SceneObject* tpl : {t.left, t.right}) {
        ASSERT_NE(tpl, nullptr);
        EXPECT_TRUE(tpl->isTemplate());
        ASSERT_NE(tpl->findChild("Icon"), nullptr);
        EXPECT_NE(tpl->findChild("Icon")->get<engine::UiImage>(), nullptr);
        auto* bar = tpl->findChild("RunTime")->get<engine::UiImage>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->type, engine::UiImage::Type::filled);
        EXPECT_NE(tpl->findChild("Number")->get<engine::UiText>(), nullptr);
        auto* animation = tpl->get<engine::AnimationStateMachine>();
        ASSERT_NE(animation, nullptr);
        EXPECT_NE(animation->state("PanelOpen"), nullptr);
        EXPECT_NE(animation->state("PanelClose"), nullptr);
        // The close clip has to fit into the time a panel has left, or the panel would vanish
        // while still partly open.
        EXPECT_LE(animation->state("PanelClose")->clip->length(), 0.3f) << "closed before the panel is destroyed";
    }
    EXPECT_EQ(t.left->name(), "PanelShowEatItemsLeft");
    EXPECT_EQ(t.right->name(), "PanelShowEatItemsRight");
}

TEST_F(CompanionsTest, PanelOpenAndCloseAnimationsScaleThePanel) {
    cc::TimerPanelTemplates t = cc::BuildTimerPanelTemplates(rt);
    engine::SceneObject& panel = rt.copy(*t.left, page);
    auto* animation = panel.get<engine::AnimationStateMachine>();
    animation->setTrigger("TriOpen");
    Steps(1);
    // One step into the opening the panel is still below full size, which shows that it grows and
    // does not appear at once.
    EXPECT_LT(panel.localScale().x, 1.0f);
    Seconds(0.4f);
    EXPECT_TRUE(animation->isInState("PanelShow"));
    EXPECT_NEAR(panel.localScale().x, 1.0f, 1e-4);
    animation->setTrigger("TriClose");
    // Long enough for the close animation to reach scale 0. The panel object still exists
    // afterwards, so a new TriOpen can bring the same one back.
    Seconds(0.28f);
    EXPECT_NEAR(panel.localScale().x, 0.0f, 1e-4);
    animation->setTrigger("TriOpen");
    Seconds(0.4f);
    EXPECT_NEAR(panel.localScale().x, 1.0f, 1e-4) << "a restart reopens a closing panel";
}

}  // namespace
