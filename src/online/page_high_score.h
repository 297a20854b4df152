#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

// The new-best page, on the child "MainCamera" of Modules::containHighScore: the hero runs into
// view while the best score counts up; a tap (or the back key) moves on to the mystery box when
// the player holds one, otherwise to the rankings page.
class PageHighScore : public engine::Cloneable<PageHighScore> {
public:
    TextHandle textHighScore, textTitleHighScore, textTapToContinue;
    // Points and the start turn in the main camera's frame (see hero_showcase.h): the hero enters
    // from the right, running across the view to the middle.
    engine::Vec3 pointBeginHero{4.5f, -1.2f, 9.0f};
    engine::Vec3 pointShowHero{0, -1.2f, 7.5f};
    engine::Vec3 angleBeginHero{0, 252, 0};
    float speedMove = 3.0f;
    ObjectHandle myHero;

    void CallStart();
    void TapToContinue();
    void MovePageOver();
    void ChangeAllLanguage();

    void onShow() override;
    void onFrame() override;

private:
    engine::Vec3 target_;
    uint64_t shownFrame_ = 0;
};
