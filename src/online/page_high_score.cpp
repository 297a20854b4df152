/*
 * Runs the new-best page: CallStart fills in the score and puts a fresh copy of the selected hero
 * at its start point, onFrame moves that copy in a straight line to `target_`, and a tap or the
 * back key leaves through MovePageOver. CallStart removes the previous hero first, so it can run
 * again on a later opening. Without a selected hero the score still shows and only the run is left
 * out.
 */
#include "online/page_high_score.h"

#include <cmath>
#include <string>

#include "character/hero_controller.h"
#include "character/shadow_fixed.h"
#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"
#include "online/hero_showcase.h"
#include "online/page_achievement.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_text.h"
#include "progression/effect_up_score.h"

void PageHighScore::CallStart() {
    ChangeAllLanguage();
    if (engine::UiText* text = textHighScore.get()) {
        if (auto* effect = text->object()->get<EffectUpScore>())
            effect->StartEffect(Modules::totalScore);
        else
            text->text = std::to_string(static_cast<long long>(std::nearbyint(Modules::totalScore)));
    }
    if (engine::SceneObject* old = myHero.get()) {
        // The shadow is taken away while the old hero's component can still be reached.
        if (auto* shadow = old->get<ShadowFixed>()) shadow->RemoveShadow();
        old->destroy();
    }
    myHero = nullptr;
    // Worked out once per opening, so the hero keeps heading for this spot even if the camera
    // moves afterwards.
    target_ = hero_showcase::InCameraFrame(pointShowHero);
    const engine::SceneObject* tpl = hero_showcase::SelectedHero();
    if (!tpl) return;
    engine::SceneObject& copy =
        hero_showcase::ShowCopy(*tpl, Modules::containHighScore.get(), pointBeginHero, angleBeginHero);
    myHero = &copy;
    if (HeroController* hero = copy.get<HeroController>()) {
        hero->SetupShowMenu(1);
        hero->CallAniMenu(hero->aniRunNormal, 1.0f, true);
    }
}

void PageHighScore::onFrame() {
    engine::Runtime& rt = runtime();
    if (engine::SceneObject* hero = myHero.get()) {
        engine::Vec3 at = hero->position();
        engine::Vec3 way = target_ - at;
        const float left = way.length();
        const float step = speedMove * engine::deltaTime();
        // The last step lands exactly on the target: at speed 3 a 0.02 s frame covers 0.06, so
        // with 0.05 left the hero is set there instead of running past. This also avoids dividing
        // by a distance of 0.
        hero->setPosition(left <= step || left <= 0 ? target_ : at + way * (step / left));
    }
    // A back key press in the frame the page appeared is ignored, since it may belong to the page
    // before.
    if (rt.input().backKeyDown() && rt.time().frameCount != shownFrame_) TapToContinue();
}

void PageHighScore::TapToContinue() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    engine::SceneObject* page = Modules::containHighScore.get();
    if (Modules::totalMysteryBox >= 1) {
        Modules::nextPageOpenBox = "ShowAchievement";
        flow_calls::OpenPage(Modules::containOpenBox.get());
        if (page) page->setShown(false);
        return;
    }
    engine::SceneObject* rankings = Modules::containAchievement.get();
    // Shown before CallStart, because PageAchievement fetches its country and race lists only
    // while this container is shown.
    if (rankings) rankings->setShown(true);
    if (page) page->setShown(false);
    engine::SceneObject* camera = Modules::GetChildGameObject(rankings, "MainCamera");
    if (auto* next = camera ? camera->get<PageAchievement>() : nullptr) next->CallStart();
}

void PageHighScore::ChangeAllLanguage() {
    SetLocalText(textTitleHighScore.get(), AllLanguages::otherNewHighScore);
    SetLocalText(textTapToContinue.get(), AllLanguages::otherTapContinue);
}

void PageHighScore::onShow() { shownFrame_ = runtime().time().frameCount; }
