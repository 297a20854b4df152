/*
 * Polls the power-up flags each frame but calls setShown only on a change. An object without a
 * HeroController counts as being in a run.
 */
#include "character/hero_attractors.h"

#include "character/hero_controller.h"

namespace {
void Show(const ObjectHandle& handle, bool on) {
    if (engine::SceneObject* o = handle.get(); o && o->shownSelf() != on) o->setShown(on);
}
}  // namespace

void HeroAttractors::onFrame() {
    auto* hero = object()->get<HeroController>();
    bool inRun = !hero || hero->onlyShowMenu == 0;
    Show(magnetAttractor, inRun && Modules::useMagnet);
    Show(sneakerAttractor, inRun && Modules::usePower);
    Show(hoverboardAttractor, inRun && Modules::useSkis);
}
