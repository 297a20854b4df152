#include <string>

#include "character/hero_controller.h"
#include "content/characters/hero_figure.h"
#include "content/characters/hero_looks.h"
#include "content/online/race_parts.h"
#include "online/play_clip_on_show.h"
#include "platform/animation/clip_player.h"
#include "progression/list_character_use.h"

namespace content::online {

namespace {

// The result screen reads placement in canvas units: a figure two units tall stands 280 tall, low in
// the middle of the screen, turned a little towards the viewer's left.
constexpr float kFigureScale = 140;
constexpr engine::Vec3 kFigureAt{0, -235, 0};

engine::SceneObject& ResultFigure(engine::Runtime& rt, const std::string& name, const HeroLook& look, ClipRef pose) {
    engine::SceneObject& root = rt.createTemplate(name);
    engine::SceneObject& stage = rt.create("Figure", &root);
    stage.setLocalPosition(kFigureAt);
    stage.setLocalScale({kFigureScale, kFigureScale, kFigureScale});
    stage.setLocalEuler({0, 200, 0});
    stage.add<engine::ClipPlayer>();
    BuildHeroFigure(stage, look);
    stage.addWith<PlayClipOnShow>([&](PlayClipOnShow& p) { p.clip = std::move(pose); });
    return root;
}

}  // namespace

void BuildResultModels(engine::Runtime& rt) {
    // The scene's hero catalogue, which reaches the shared state only when the scene starts.
    engine::SceneObject* holder = rt.find("ListCharacterUse");
    auto* catalogue = holder ? holder->get<ListCharacterUse>() : nullptr;
    if (!catalogue) return;
    for (const ObjectHandle& hero : catalogue->listHeroUse) {
        auto* controller = hero ? hero->get<HeroController>() : nullptr;
        if (!controller) continue;
        for (const HeroLook& look : HeroLooks()) {
            if (controller->idHero != look.idHero) continue;
            controller->modelIdelWin = &ResultFigure(rt, "ResultWin" + controller->idHero, look, controller->aniRunBonus);
            controller->modelIdelLose = &ResultFigure(rt, "ResultLose" + controller->idHero, look, controller->aniOhNoMenu);
        }
    }
}

}  // namespace content::online
