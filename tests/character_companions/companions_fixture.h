#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/hero_controller.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "state/modules.h"

namespace companions_test {

// Puts back every shared value these tests change, so each test starts from the defaults.
inline void ResetShared() {
    Modules::statusGame = StatusGame::play;
    Modules::distanceEnemy = 1;
    Modules::timeFarEnemy = 5;
    Modules::speedGame = 0.78f;
    Modules::speedAddMoreUse = 1.0f;
    Modules::moreSpeedAni = 0;
    Modules::maxSpeedAni = 1.75f;
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
    Modules::allowUseHoverbike = true;
    Modules::totalSkis = 5;
    Modules::totalHeadStart = Modules::totalScoreBooster = 0;
    Modules::codeSkisUse = "001";
    Modules::gameGuide = "NO";
    Modules::timeUsePower = Modules::timeUseMagnet = Modules::timeUseRocket = {5, 10};
    Modules::timeUseXPoint = Modules::timeUseCable = {5, 10};
    Modules::timeUseSkis = {10, 12};
    Modules::levelUpgradePower = Modules::levelUpgradeMagnet = Modules::levelUpgradeRocket = 0;
    Modules::levelUpgradeXPoint = Modules::levelUpgradeCable = Modules::levelUpgradeSkis = 0;
    Modules::mainCharacter = nullptr;
    Modules::containMainGame = nullptr;
    Modules::containHighScore = nullptr;
    Modules::containMesItems = nullptr;
    Modules::panelShowEatItemsLeft = nullptr;
    Modules::panelShowEatItemsRight = nullptr;
}

// A runtime with a main page root and, on request, a hero standing at the origin.
class CompanionsTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::SceneObject* page = nullptr;

    void SetUp() override {
        ResetShared();
        engine::random::seed(7);
        page = &rt.create("ContainMainGame");
        Modules::containMainGame = page;
    }
    void TearDown() override { ResetShared(); }

    // The hero component with its own steps switched off, so only the test moves it; `live` keeps
    // them on for the tests that need the hero's own routines.
    HeroController& MakeHero(bool live = false) {
        engine::SceneObject& obj = rt.create("Hero", page);
        auto& hero = obj.add<HeroController>();
        if (!live) hero.setEnabled(false);
        Modules::mainCharacter = &obj;
        return hero;
    }

    // Frames of one physics step each.
    void Steps(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) rt.frame(dt);
    }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
};

// A one-joint clip of the given length, for components that only need something to play.
inline std::shared_ptr<engine::AnimationClip> TinyClip(const std::string& name, float length = 0.5f) {
    auto c = std::make_shared<engine::AnimationClip>(name, length);
    c->position("Model", 0, {0, 0, 0}).position("Model", length, {0, 0.1f, 0});
    return c;
}

}  // namespace companions_test
