#pragma once
#include <string>

#include "game_fixture.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "progression/button_item_buy.h"

// The real game with helpers to find and tap the in-run buy buttons as a finger would.
class BuyButtonGame : public GameFixture {
protected:
    static engine::SceneObject* Button(const std::string& code) {
        engine::SceneObject* container = Modules::containButtonBuy.get();
        if (!container) return nullptr;
        for (engine::SceneObject* b : container->children())
            if (!b->destroyed() && ButtonItemBuy::CodeOf(b) == code) return b;
        return nullptr;
    }
    static std::string Number(engine::SceneObject* button) {
        engine::SceneObject* o = Modules::GetChildGameObject(button, "Number");
        auto* t = o ? o->get<engine::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }
    void TapButton(engine::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        if (auto* ui = rt.findSystem<engine::UiSystem>()) ui->rebuildLayouts();
        auto* rect = button->get<engine::UiRect>();
        ASSERT_NE(rect, nullptr);
        TapPixel(rect->rectInPixels().center());
        Frames(1);
    }
    // A run on a profile past the tutorial, with these stocks, its buttons opened.
    void RunWith(int headStarts, int boosters) {
        TutorialDone();
        BootToMenu();
        Modules::totalHeadStart = headStarts;
        Modules::totalScoreBooster = boosters;
        StartRun();
        Seconds(0.4f);  // the buttons' opening animation
    }
    // The head start unlocks once the hero's roof check finds open sky.
    bool WaitUnlocked() {
        return RunUntil([] { return Modules::allowUseHoverbike; }, 2);
    }
    static std::string Stored(const char* key) { return SaveLoadData::LoadData(key, true); }
};
