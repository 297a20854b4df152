#pragma once
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/sprite.h"

// Icons of the menu, the HUD and the loading screen, drawn in code (white shapes tinted by the image
// colour, except the flags, which carry their own colours). Each is built once per process.
namespace content::scene_icons {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

SpritePtr Pause();
SpritePtr Star();        // best score, rankings
SpritePtr Person();      // heroes
SpritePtr Cart();        // shop
SpritePtr Globe();       // online races
SpritePtr Lightning();   // score booster
SpritePtr Rocket();      // head start
SpritePtr Board();       // hoverboard
SpritePtr Checklist();   // missions
SpritePtr Target();      // challenge
SpritePtr Lock();
SpritePtr Avatar();      // placeholder avatar
SpritePtr PowerUp(int index);  // a coloured badge per power-up kind
// A three-band flag in the colours of language `index` (language order of the text tables).
SpritePtr Flag(int index, const std::string& name);

}  // namespace content::scene_icons
