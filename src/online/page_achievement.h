#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "online/avatar_loader.h"
#include "online/ranking_rows.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

class FacebookController;
class FriendScoreExchange;

// The rankings page, on the child "MainCamera" of Modules::containAchievement: the player's keys,
// coins and best score, the selected hero, the double-coins offer after a run, and the rankings in
// tabs (friends, country, world, race). It posts the best score when it opens and fetches the
// country and race rankings once the post is accepted; below those two lists it shows the player's
// own place when the player is not among the rows listed.
//
// The friends tab is filled by the social-network controller (Modules::facebookController, a
// FriendScoreExchange): the page shows `panelFBLogin` until the player is logged in, then
// `panelLoadingA`, and moves the controller's built list (`panelGetInfo`, made with
// BuildRankingList from `listTempFriend`) under `parentListFriend` once its `isGetDone` is set.
// A controller may also hand a list over directly with ShowFriendsList.
//
// Sources: page_achievement.cpp (opening, hero, double coins, leaving), page_achievement_lists.cpp
// (score post, country and race lists, own place), page_achievement_friends.cpp (friends tab).
class PageAchievement : public engine::Cloneable<PageAchievement> {
public:
    TextHandle textKey, textCoin, textHighScore, textHighCoin;
    TextHandle textPlay, textScore, textDoubleCoin, textNoName;
    TextHandle textTopFriendA, textTopFriendB, textTopFriendC;
    TextHandle textTopCountryA, textTopCountryB, textTopCountryC;
    TextHandle textTopWorldA, textTopWorldB, textTopWorldC;
    TextHandle textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC;
    TextHandle textLoginFB, textNoteBonus;
    TextHandle textLoadingA, textLoadingB, textLoadingC, textLoadingD;

    // The player's own row of the friends tab.
    engine::Handle<engine::UiImage> fbAvatar;
    TextHandle fbName, fbScore, fbIndex;

    engine::Handle<engine::UiButton> doubleCoin;

    // Hero display: the point is given in the main camera's frame (see hero_showcase.h).
    engine::Vec3 pointShowHero{-1.7f, 2.25f, 9.0f};
    engine::Vec3 scaleShowHero{1, 1, 1};
    ObjectHandle mainCharacter;

    ObjectHandle listTempFriend, listTempCountry, listTempWorld, listTempMultiplayer;
    ObjectHandle parentListFriend, parentListCountry, parentListWorld, parentListMultiplayer;
    engine::Vec3 pointListFriend, pointListCountry, pointListWorld, pointListMultiplayer;
    ObjectHandle panelTopCountry, panelTopWorld, panelTopMultiplayer;
    ObjectHandle panelFBLogin;
    // The four tab buttons; the one whose list shows is drawn in `colorTabOn`.
    engine::Handle<engine::UiImage> tabFriend, tabCountry, tabWorld, tabMultiplayer;
    engine::Color colorTabOn{0.30f, 0.56f, 1.0f, 1};
    engine::Color colorTabOff{0.16f, 0.26f, 0.55f, 0.95f};
    ObjectHandle panelLoadingA, panelLoadingB, panelLoadingC, panelLoadingD;

    // The player's own place below the country and race lists: "#rank", name and score.
    ObjectHandle panelOwnCountry, panelOwnMultiplayer;

    engine::Handle<FacebookController> fbController;

    engine::Color colorBlinkCoinA = engine::Color::white();
    engine::Color colorBlinkCoinB{0, 1, 0, 1};
    engine::Color colorBlinkTextA = engine::Color::black();
    engine::Color colorBlinkTextB = engine::Color::white();

    std::vector<AvatarTexture> listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
    bool statusPost = false;

    void CallStart();

    void ButtonTopFacebookClick();
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();
    void ButtonLoginFacebook();
    void DoubleCoins();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();
    void CallReward(bool obj);

    void ChangeAllLanguage();

    // Exchanges with the score server (post, then the rankings and own places).
    void PostScore();
    void GetScoreCountry();
    void GetDataMultiplayer();
    void GetScore();
    void GetRankCountry();
    void GetRankMultiplayer();
    void LoadImageCountry(const std::string& url, int index, engine::UiImage* avatar);
    void LoadImageWorld(const std::string& url, int index, engine::UiImage* avatar);
    void LoadImageMultiplayer(const std::string& url, int index, engine::UiImage* avatar);

    // The friends tab's list, built by the social-network controller, takes the tab's place.
    void ShowFriendsList(engine::SceneObject* list);

    void onFrame() override;
    void onShow() override;
    void onHide() override;

private:
    enum class Tab { country, world, multiplayer };

    // page_achievement.cpp
    void ShowHero();
    void BlinkDoubleCoin();
    void SetDoubleCoinLook(engine::Color image, engine::Color text, bool usable);
    void LeavePage(engine::SceneObject* next);
    void MarkTabs();

    // page_achievement_lists.cpp
    void PostScoreWorld();
    void ShowLoading(const ObjectHandle& panel);
    void BuildList(Tab tab, const std::vector<NumberedRankingRow>& rows);
    void ShowOwnPlace(const ObjectHandle& panel, const ObjectHandle& list, const std::optional<OwnPlace>& place);

    // page_achievement_friends.cpp
    void StartFriendsTab();
    void PostScoreFacebook();
    void GetScoreFacebook();
    void GetBoardScoreFacebook();
    FriendScoreExchange* Friends();

    uint64_t shownFrame_ = 0;
};
