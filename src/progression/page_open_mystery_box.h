#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"

// The mystery-box page (on the child "MainCamera" of Modules::containOpenBox): one tap opens the box
// and reveals a random prize half a second later, the next tap (from a second after the first) opens
// the next box or leaves for the page named by Modules::nextPageOpenBox — the leaderboard after a run,
// the shop after a purchase. Per box: closed → opening (taps ignored) → shown → next box or leave.
class PageOpenMysteryBox : public engine::Cloneable<PageOpenMysteryBox> {
public:
    static constexpr float kBoxDestroyDelay = 0.4f;
    static constexpr float kTapAgainDelay = 1.0f;
    static constexpr float kBurstLife = 1.2f;  // the burst is gone once it has played

    std::vector<ObjectHandle> listItemBonus;  // prize displays, in prize order
    ObjectHandle containItemBonus;
    ObjectHandle mysteryBox;
    ObjectHandle effectExplosion;
    ObjectHandle effectAura;
    TextHandle textKey, textCoin, textBox;
    TextHandle textStatus;
    TextHandle textTitleItem, textNoteItem;
    float timeCreateItem = 0.5f;
    bool openDone = false;
    bool allowTap = true;
    ObjectHandle mysteryBoxUse, effectAuraUse, itemBonus;
    // Where the box, glow and burst stand (drawn by its UiModelView); the page root when unset.
    ObjectHandle containModels;

    void CallStart();
    void TapScene();
    void CreateItemBonus();
    void AllowClickTap();

    void onFrame() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    void Leave();
    engine::SceneObject* Stage() const;
};
