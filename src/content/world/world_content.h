#pragma once
// The street as the game scene holds it: the segment pool, the airborne stream and its effects, the
// parts of the street that sit on the main camera, and the coin attractors that ride with the hero.
// The scene assembly calls these once per object; every builder only adds to the object it is given.
// The two pool objects are roots of the loading scene that must outlive it (keepAcrossSceneLoads);
// publishing them in Modules::poolTerrains / Modules::poolOthers is the loader's job.
#include "platform/core/runtime.h"

class CreatePoolTerrains;
class HighItemsController;
class TerrainController;
class ChangeHeightFog;
class MagnetController;

namespace content {

// Adds CreatePoolTerrains to `poolObject` with every segment template of every scene and the
// scenes' code lists (ordinary streets first, then the bonus roads). The pool builds its instances
// later, one per physics step, once CallStart() is called by the loading screen.
CreatePoolTerrains& BuildTerrainPool(engine::Runtime& rt, engine::SceneObject& poolObject);

// Adds HighItemsController to `poolOthers` with its pooled airborne coins and power-ups and the
// sparkle, coin-collected and item-collected effect pools, all as hidden children of `poolOthers`.
HighItemsController& BuildWorldEffects(engine::Runtime& rt, engine::SceneObject& poolOthers);

// What AddStreetToCamera put on the camera. `fakeCity` is the painted city backdrop the main page
// publishes as Modules::panelFakeCity; the rival effect fields of `terrain` (effectAvatar,
// containEffectAvatar) belong to the HUD and are left for the scene assembly to set.
struct StreetCamera {
    TerrainController* terrain = nullptr;
    ChangeHeightFog* fog = nullptr;  // switched off until a balloon flight starts
    engine::SceneObject* sky = nullptr;
    engine::SceneObject* fakeCity = nullptr;
    engine::SceneObject* curvedWorld = nullptr;
};

// Adds the terrain streamer (with the scene numbers and tuning of the authored street), the height
// fog, the turning sky, the painted city backdrop, the world-bend controller, a sun light and the
// per-scene sky and fog colours (content::SceneLook) to the main camera, and turns the fog on.
StreetCamera AddStreetToCamera(engine::Runtime& rt, engine::SceneObject& camera);

// Distance a claimed coin flies per physics step (25 m/s at 50 steps a second): a coin caught at the
// edge of the search sphere reaches the hero in well under half a second.
constexpr float kCoinPullPerStep = 0.5f;

struct CoinAttractors {
    MagnetController* magnet = nullptr;
    MagnetController* sneaker = nullptr;
    MagnetController* hoverboard = nullptr;
};

// Three hidden children of `holder` (the hero, or an object that rides with it), one attractor per
// kind, one unit above it; the hero shows each while its power-up runs, so they follow it wherever
// it goes.
CoinAttractors AddCoinAttractors(engine::Runtime& rt, engine::SceneObject& holder);

}  // namespace content
