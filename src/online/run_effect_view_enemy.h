#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

namespace engine {
class UiImage;
class UiText;
class AudioClip;
}

// The race panel, shown in a race instead of the next-rival panel: the opponent's avatar while the race
// runs, then "YOU WIN" or "YOU LOSE"; a win also climbs the milestone ladder (3, 10 and 30 wins). When
// its result animation ends (HideEffect) it opens the race's result screen.
class RunEffectViewEnemy : public engine::Cloneable<RunEffectViewEnemy> {
public:
    TextHandle textMessage;
    engine::Color colorWin{0, 1, 0, 1};
    engine::Color colorLose{1, 0, 0, 1};
    AudioClipRef audioEffect;
    engine::Handle<engine::UiImage> avatarEnemy;
    engine::Handle<engine::UiImage> imageCheck;
    ObjectHandle imageLoading;
    ObjectHandle myAni;
    bool statusRun = false;
    ObjectHandle modelResultOnline;
    ObjectHandle modelStage;  // where under Modules::parentResultOnline the figure stands (default: there)
    bool mesWin = true;
    std::string stringTitle;
    int bonusCoins = 0;

    void ResetView();
    void StartView(bool gameWin);
    void HideEffect();

    bool receive(std::string_view message, const engine::MessageArg& arg) override;

    // The win milestones: the coins a win pays with `totalWin` wins (the new count) after the milestone
    // `bonusWin` was paid, the new milestone and the number the title names ("" when nothing is paid).
    struct Milestone {
        int coins = 0;
        int bonusWin = 0;
        std::string times;
    };
    static Milestone Ladder(int totalWin, int bonusWin);

private:
    void Trigger(const char* set, const char* resetA, const char* resetB);
};
