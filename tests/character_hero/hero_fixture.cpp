/*
 * Counts the timer panels of one kind among the shared container's children; a missing container
 * gives zero.
 */
#include "hero_fixture.h"

#include "character/panel_show_use_item.h"

namespace hero_test {

int HeroTest::panelsOf(TypeItems kind) const {
    int n = 0;
    if (SceneObject* box = Modules::containMesItems.get())
        for (SceneObject* ch : box->children())
            if (auto* p = ch->get<PanelShowUseItem>(); p && p->codeItemNow == kind) ++n;
    return n;
}

}  // namespace hero_test
