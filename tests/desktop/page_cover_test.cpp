// The booted game's full pages hide the street, so the renderer skips it under them.
#include "game_look_fixture.h"
#include "platform/ui/ui_opaque_cover.h"
#include "platform/ui/ui_system.h"
#include "state/modules.h"

namespace {

class PageCover : public GameLookFixture {
protected:
    bool Covered() {
        return LastOpaqueCover(rt.system<engine::UiSystem>().collectDrawList(), app_->drawableSize()).has_value();
    }
};

TEST_F(PageCover, TheShopHidesTheStreetThatTheMenuStandsOn) {
    TutorialDone();
    BootToMenu();
    Seconds(0.5f);
    EXPECT_FALSE(Covered()) << "the menu stands on the street";
    Capture();
    const std::size_t street = app_->sceneRenderer().lastFrameStats().triangles;

    Page()->ButtonShopClick();
    Frames(2);
    ASSERT_TRUE(Modules::containShopItem->shown());
    EXPECT_TRUE(Covered());
    Capture();
    // What the scene renderer still draws is the shop's own models, far less than the street.
    EXPECT_LT(app_->sceneRenderer().lastFrameStats().triangles * 2, street);
}

}  // namespace
