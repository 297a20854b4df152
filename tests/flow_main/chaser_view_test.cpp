// The chaser as the run camera shows him in his near slot: a pursuer beside and behind the hero,
// never covering him (a jump included) and never drawn bigger than him.
#include <algorithm>
#include <vector>

#include "character/enemy_controller.h"
#include "character/hero_controller.h"
#include "game_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "state/find_all.h"

namespace {

struct ScreenBox {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    float Height() const { return maxY - minY; }
    float Area() const { return std::max(0.0f, maxX - minX) * std::max(0.0f, Height()); }
    float Overlap(const ScreenBox& o) const {
        const float w = std::min(maxX, o.maxX) - std::max(minX, o.minX);
        const float h = std::min(maxY, o.maxY) - std::max(minY, o.minY);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

class ChaserView : public GameFixture {
protected:
    // Where the shown meshes under `figure` land on the 480 x 800 screen.
    ScreenBox OnScreen(engine::SceneObject& figure) {
        ScreenBox box;
        engine::Camera* camera = engine::Camera::mainIn(rt);
        for (engine::MeshRenderer* mesh : FindAll<engine::MeshRenderer>(&figure)) {
            if (!mesh->object()->shown()) continue;
            const engine::MeshBounds b = mesh->worldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                     corner & 4 ? b.max.z : b.min.z};
                const engine::Vec3 s = camera->worldToScreen(p, {480, 800});
                box.minX = std::min(box.minX, s.x);
                box.maxX = std::max(box.maxX, s.x);
                box.minY = std::min(box.minY, s.y);
                box.maxY = std::max(box.maxY, s.y);
            }
        }
        return box;
    }
    EnemyController* Chaser() {
        std::vector<EnemyController*> all = FindAll<EnemyController>(Modules::containMainGame.get());
        return all.empty() ? nullptr : all.front();
    }
    // One look at both figures while the chase is on and the chaser is near. The hero's height while
    // he runs upright is the yardstick; poses (a tuck, a lean) only make him shorter.
    void Look(const char* moment, bool upright) {
        if (Modules::statusGame != StatusGame::play || Modules::distanceEnemy != 1) return;
        const ScreenBox hero = OnScreen(*Modules::mainCharacter.get());
        const ScreenBox chaser = OnScreen(*Chaser()->object());
        if (upright) heroHeight = std::max(heroHeight, hero.Height());
        EXPECT_LE(chaser.Overlap(hero), 0.05f * hero.Area()) << moment << ": the chaser covers the hero";
        EXPECT_LE(chaser.Height(), kMostTaller * heroHeight) << moment << ": the chaser dwarfs the hero";
        ++looks;
    }
    // Arms thrown up in a jump may reach a little above the hero's own height.
    static constexpr float kMostTaller = 1.15f;
    float heroHeight = 0;
    int looks = 0;
};

TEST_F(ChaserView, ThePursuerNeverCoversOrDwarfsTheHero) {
    TutorialDone();
    BootToMenu();
    StartRun();
    ASSERT_NE(Chaser(), nullptr);
    HeroController* hero = HeroController::Main();
    ASSERT_NE(hero, nullptr);
    for (int i = 0; i < 30; ++i) {
        Frames(2);
        Look("run", true);
    }
    hero->MoveUp(false);
    for (int i = 0; i < 30; ++i) {
        Frames(2);
        Look("jump", false);
    }
    for (auto move : {&HeroController::MoveLeft, &HeroController::MoveRight, &HeroController::MoveRight}) {
        (hero->*move)(false);
        for (int i = 0; i < 20; ++i) {
            Frames(2);
            Look("lane", false);
        }
    }
    EXPECT_GT(looks, 60) << "the chase was not on long enough to look at it";
}

}  // namespace
