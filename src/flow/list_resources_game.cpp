/*
 * Copies the lists, icons and sound handles set on one scene component into static fields of
 * AllLanguages and Modules, where code without access to that component can read them. The copy
 * runs on the first frame and has to come before the wait text is filled, because LocalText reads
 * the font list that Publish has just written. Flags are the exception: the shared list gets their
 * names, while the sprites are looked up here by index.
 */
#include "flow/list_resources_game.h"

#include "flow/local_text.h"
#include "platform/audio/audio_player.h"
#include "platform/render/render_settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_text.h"

// The index is tested as a signed number before the cast, so a negative language gives no sprite
// instead of turning into a huge unsigned index. With 3 flags, 2 gives the last one, while 3 and
// -1 give null.
SpriteRef ListResourcesGame::FlagOf(int indexLanguage) const {
    if (indexLanguage < 0 || indexLanguage >= static_cast<int>(listIconLang.size())) return nullptr;
    return listIconLang[static_cast<std::size_t>(indexLanguage)];
}

void ListResourcesGame::Publish() const {
    // The text tables keep flags by sprite name; the sprites themselves stay here (FlagOf).
    AllLanguages::listIconLang.clear();
    // An unset flag still adds an empty name, so name i belongs to sprite i and one language index
    // works for both lists.
    for (const SpriteRef& flag : listIconLang) AllLanguages::listIconLang.push_back(flag ? flag->name : std::string());
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    Modules::audioSource = audioSource;
    Modules::audioBackgrond = audioBackgrond;
    Modules::audioRoadBonus = audioRoadBonus;
    Modules::audioButton = audioButton;
    Modules::audioTapPlay = audioTapPlay;
    Modules::audioOpenBox = audioOpenBox;
    Modules::audioSwipeMove = audioSwipeMove;
    Modules::audioSwipeUp = audioSwipeUp;
    Modules::audioSwipeDown = audioSwipeDown;
    Modules::audioUpSkis = audioUpSkis;
    Modules::audioCollider = audioCollider;
    Modules::audioColliderDie = audioColliderDie;
    Modules::audioSurprise = audioSurprise;
    Modules::audioShowMessage = audioShowMessage;
    Modules::audioRocket = audioRocket;
    Modules::audioCable = audioCable;
    Modules::audioTrapoline = audioTrapoline;
    Modules::audioBrokenGlass = audioBrokenGlass;
    Modules::audioParReborn = audioParReborn;
    Modules::audioParColSkis = audioParColSkis;
    Modules::audioBonusText = audioBonusText;
    Modules::audioEatBonusBox = audioEatBonusBox;
    Modules::audioPoStart = audioPoStart;
    Modules::audioPoNear = audioPoNear;
    Modules::audioPoFar = audioPoFar;
}

void ListResourcesGame::onFirstFrame() {
    // 1.
    Publish();
    // 2.
    if (engine::UiText* wait = textWaitAMoment.get()) {
        // LocalText returns an empty string when the language has no entry in the list, so a short
        // list leaves the label without a font name or text rather than reading out of range.
        wait->font = LocalText(AllLanguages::listFontLangB);
        wait->text = LocalText(AllLanguages::menuWaitMoment);
    }
    // 3. Vertical sync is the desktop backend's business; the goal of 60 frames is the engine's.
    runtime().system<engine::RenderSettings>().targetFrameRate = 60;
}
