/*
 * Turns an object's name into the pixel centre for a tap, rebuilding layouts first so positions
 * are current; a missing object fails the test.
 */
#include "game_fixture.h"

#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

engine::Vec2 GameFixture::CenterOf(const std::string& name) {
    engine::SceneObject* obj = rt.find(name);
    EXPECT_NE(obj, nullptr) << name;
    if (!obj) return {};
    if (auto* ui = rt.findSystem<engine::UiSystem>()) ui->rebuildLayouts();
    auto* rect = obj->get<engine::UiRect>();
    return rect ? rect->rectInPixels().center() : engine::Vec2{};
}
