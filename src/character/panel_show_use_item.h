#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_image.h"
#include "state/game_types.h"
#include "state/ui_drop.h"

// A power-up's on-screen timer and its clock: it counts physics steps, drains its bar, and when the
// time is up it closes and ends the power-up on the hero. Panels stack in two columns inside
// Modules::containMesItems; Modules::SetPanelShowItem opens them.
class PanelShowUseItem : public engine::Cloneable<PanelShowUseItem> {
public:
    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    engine::Vec2 timeUseItem;
    int totalTime = 0;
    int runTimeCool = 0;
    engine::Handle<engine::UiImage> imgProgressBar;
    bool handleContent = true;

    // Height of one row of the stack and the x of each column, in the container's units.
    static constexpr float kRowHeight = 60;
    static constexpr float kLeftColumnX = -490;
    static constexpr float kRightColumnX = 250;

    // The panels of one kind open under Modules::containMesItems (closing ones included, destroyed ones
    // not): other hero routines test and end power-ups through them.
    static std::vector<PanelShowUseItem*> OpenPanels(TypeItems kind);

    void ResetTime(engine::Vec2 newTime);
    void RemovePanel(bool handleContentInput);
    void SetClosePanel();
    void DestroyPanel();

    // The push that drops the panel into its row (see DropSpeed).
    void AddForce(engine::Vec2 force);
    float DropSpeed() const { return drop_.velocity; }

    void onFirstFrame() override;
    void onPhysicsStep() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    float RowY() const { return static_cast<float>(numberSlot / 2) * kRowHeight; }
    UiDrop drop_;  // falls until the panel sits in the row of its slot
};
