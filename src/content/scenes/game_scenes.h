#pragma once
#include <string_view>

#include "platform/core/runtime.h"

// The game's two scenes, built in code and registered with the runtime by name.
namespace content {

inline constexpr std::string_view kLoadingScene = "Loading";
inline constexpr std::string_view kMainGameScene = "MainGame";

// The loading scene: profile load, resource holder, the two pools (kept across scene loads), the
// progress bar and the covering panel; it loads "MainGame" when the terrain pool is built.
void BuildLoadingScene(engine::Runtime& rt);
// The game scene: the main camera with the street and the main page, the characters, the run's boxes
// and banners, and every page root.
void BuildMainGameScene(engine::Runtime& rt);

void RegisterGameScenes(engine::Runtime& rt);

}  // namespace content
