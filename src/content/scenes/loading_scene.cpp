/*
 * Builds the first scene and registers both scenes. BuildLoadingScene first makes the roots that
 * survive the scene change, such as the pools and the resource holder, then the profile loader,
 * the store services and finally the canvas with title, progress bar and covering panel. The order
 * carries data: the profile loader and the wait text use the resource holder, and the
 * LoadController takes the pools, the bar's fill and the panel. StartLoadingOnShow gets that
 * loader at the end.
 */
#include "content/flow/flow_look.h"
#include "content/monetisation/monetisation_content.h"
#include "content/scenes/effect_panel.h"
#include "content/online/social_content.h"
#include "content/scenes/game_resources.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/goal_tokens.h"
#include "content/scenes/start_loading_on_show.h"
#include "content/world/world_content.h"
#include "flow/list_resources_game.h"
#include "flow/load_controller.h"
#include "online/get_country_player.h"
#include "online/load_list_enemy.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_canvas.h"
#include "state/load_data_game.h"
#include "world/create_pool_terrains.h"

namespace content {
namespace {

namespace look = flow_look;
using engine::Color;

constexpr Color kBackTop{0.07f, 0.11f, 0.26f, 1};
constexpr Color kBarBack{0.03f, 0.05f, 0.12f, 0.9f};

// Pools and the resource holder outlive this scene: the game scene streams the pooled segments,
// pickups and effects, and the holder keeps the sounds' players and the rival fetch.
struct KeptRoots {
    engine::SceneObject* poolTerrains;
    engine::SceneObject* poolOthers;
    engine::SceneObject* holder;
    ListResourcesGame* resources;
};

KeptRoots BuildKeptRoots(engine::Runtime& rt) {
    KeptRoots out{};
    out.poolTerrains = &rt.create("PoolTerrains");
    out.poolTerrains->keepAcrossSceneLoads();
    CreatePoolTerrains& pool = BuildTerrainPool(rt, *out.poolTerrains);
    // Templates that exist and have no parent are marked here; a null handle is skipped, and a
    // parented template is left to its parent.
    for (const ObjectHandle& tpl : pool.listTypeTerrain)
        if (tpl && !tpl->parent()) tpl->keepAcrossSceneLoads();
    out.poolOthers = &rt.create("PoolOthers");
    out.poolOthers->keepAcrossSceneLoads();
    BuildWorldEffects(rt, *out.poolOthers);

    out.holder = &rt.create("ListResources");
    out.holder->keepAcrossSceneLoads();
    out.resources = &out.holder->add<ListResourcesGame>();
    FillGameResources(rt, *out.holder, *out.resources);
    GoalTokens tokens = BuildGoalTokens(rt);
    // The lists are assigned whole, so the holder ends up with 12 missions and 26 letters,
    // whatever it held before.
    out.resources->listMissions = tokens.missions;
    out.resources->listChallenge = tokens.challenge;
    out.holder->add<LoadListEnemy>();
    // Kept too: a position lookup may still be waiting for its reply when the game scene opens.
    engine::SceneObject& country = rt.create("GetCountryPlayer");
    country.keepAcrossSceneLoads();
    country.add<GetCountryPlayer>();
    social::BuildFacebookController(rt);
    return out;
}

}  // namespace

void BuildLoadingScene(engine::Runtime& rt) {
    KeptRoots kept = BuildKeptRoots(rt);

    // Profile first: the resource holder's wait text needs the language.
    engine::SceneObject& boot = rt.create("LoadDataGame");
    // Takes the holder made by BuildKeptRoots, which is why the kept roots come before the profile
    // loader.
    boot.add<LoadDataGame>().listResources = kept.resources;
    // After the profile: a purchase the store delivers again at start is granted on the loaded totals.
    monetisation::BuildMonetisationServices(rt);

    engine::SceneObject& camera = rt.create("LoadingCamera");
    camera.addWith<engine::Camera>([](engine::Camera& c) { c.clearColor = kBackTop; });

    engine::SceneObject& canvas = rt.create("LoadingCanvas");
    canvas.add<engine::UiCanvas>().fitInside = true;
    canvas.add<engine::UiRect>();
    look::AddImage(canvas, nullptr, kBackTop).raycastTarget = false;

    engine::SceneObject& title = look::Node(rt, canvas, "Title", {0, 150}, {440, 120});
    look::AddText(title, "Zorvik!", 84, look::kAccent);
    look::Icon(rt, canvas, "Coin", {0, -30}, 96, look::CoinSprite(), look::kAccent);

    engine::SceneObject& wait = look::Node(rt, canvas, "TextWaitAMoment", {0, -170}, {400, 40});
    // The label starts with English text and is handed to the holder, which can then replace the
    // wording.
    kept.resources->textWaitAMoment = &look::AddText(wait, "Loading...", 26, look::kText, "Body");

    engine::SceneObject& barBack = look::Node(rt, canvas, "ProgressBack", {0, -220}, {380, 30});
    look::AddImage(barBack, look::RoundedSprite(), kBarBack).type = engine::UiImage::Type::sliced;
    // At 372 by 22 inside a back of 380 by 30, the bar leaves a border of 4 units on each side.
    engine::SceneObject& bar = look::Node(rt, barBack, "Progress", {0, 0}, {372, 22});
    engine::UiImage& fill = look::AddImage(bar, nullptr, Color(0.93f, 0.33f, 0.30f, 1));
    fill.type = engine::UiImage::Type::filled;
    fill.fillMethod = engine::UiImage::FillMethod::horizontal;
    // A filled image shows just the given share of its width, so 0 starts the bar empty.
    fill.setFillAmount(0);

    engine::SceneObject& panel = BuildEffectPanel(rt, canvas, false);

    // The loader gets the addresses of objects built above, so the pools, the fill and the panel
    // must exist before this point.
    auto& loader = canvas.addWith<LoadController>([&](LoadController& l) {
        l.poolTerrains = kept.poolTerrains;
        l.poolOthers = kept.poolOthers;
        l.imgProgress = &fill;
        l.effectPanel = &panel;
    });
    canvas.add<StartLoadingOnShow>().loader = &loader;
}

void RegisterGameScenes(engine::Runtime& rt) {
    // The names are string views, so each is turned into a std::string for registration; a scene
    // has to be loaded under the same constant.
    rt.registerScene(std::string(kLoadingScene), BuildLoadingScene);
    rt.registerScene(std::string(kMainGameScene), BuildMainGameScene);
}

}  // namespace content
