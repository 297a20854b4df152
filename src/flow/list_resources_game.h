#pragma once
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"

namespace engine {
class AudioPlayer;
}

// The resource holder of the loading scene: at start it hands the scene's fonts, flags, icons, sounds
// and the mission and challenge catalogues to the shared state, shows the wait text in the profile's
// language and sets the frame-rate goal. Its object lives until the program ends.
class ListResourcesGame : public engine::Cloneable<ListResourcesGame> {
public:
    std::vector<SpriteRef> listIconLang;
    std::vector<std::string> listFontLangA;
    std::vector<std::string> listFontLangB;
    std::vector<SpriteRef> listIconItem;
    std::vector<SpriteRef> listIconBonus;
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    SpriteRef iconHeadStart, iconScoreBooster, iconAvatarNull;
    TextHandle textWaitAMoment;
    std::vector<engine::Handle<engine::AudioPlayer>> audioSource;
    AudioClipRef audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox, audioSwipeMove, audioSwipeUp,
        audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie, audioSurprise, audioShowMessage, audioRocket,
        audioCable, audioTrapoline, audioBrokenGlass, audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox,
        audioPoStart, audioPoNear, audioPoFar;

    // The flag sprite of a language index, or none.
    SpriteRef FlagOf(int indexLanguage) const;

    void onFirstFrame() override;

private:
    void Publish() const;
};
