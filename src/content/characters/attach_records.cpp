/*
 * Fills a model's ItemAddHero by walking the hero catalogue, so a hero added there gets a record
 * without a change here.
 */
#include "content/characters/attach_records.h"

#include "character/item_add_hero.h"
#include "content/characters/hero_looks.h"
#include "platform/core/scene_object.h"

namespace content {

void AddRecordsForAllHeroes(engine::SceneObject& model, const std::string& bone, engine::Vec3 point,
                            engine::Vec3 angle, engine::Vec3 scale) {
    auto& records = model.add<ItemAddHero>();
    // Only the scale follows the height: a hero of height 1.2 gets scale 1.2 at an unchanged
    // point.
    for (const HeroLook& look : HeroLooks())
        records.setupItem.emplace_back(look.codeBody, bone, point, angle, scale * look.height);
}

}  // namespace content
