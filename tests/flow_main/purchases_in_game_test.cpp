// The buy-keys box's store buttons in the booted game: a key pack bought through the local store's
// confirmation lands in the box's key count.
#include "../platform_services/temp_folder.h"
#include "game_fixture.h"
#include "monetisation/product_button.h"
#include "platform/services/local_store.h"
#include "platform/services/store_confirm_dialog.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"

namespace {

// Plays a purchase from the tap on a key pack to the new key count, with a local store in place of
// a real one. The constructor registers the store before the scene loads, and Step then polls it
// ahead of every frame so that its answers reach the game. This class's store member hides the
// fixture's own store, which holds the saved values. The receipt log lies in a temporary folder
// declared before the store, so the folder is destroyed after it.
class PurchasesInGame : public GameFixture {
protected:
    PurchasesInGame() {
        engine::LocalStoreOptions o;
        o.receiptLogPath = dir.file("receipts.log");
        o.sheet = {{"ProductKeyA", "5 keys", 0}, {"ProductKeyB", "30 keys", 1}, {"ProductKeyC", "75 keys", 2}};
        o.language = "en";
        store = std::make_unique<engine::LocalStore>(std::move(o));
        engine::services().store = store.get();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            store->poll();
            Frame();
        }
    }
    engine::Vec2 Center(engine::SceneObject* obj) {
        // Layouts are rebuilt first because the buttons and the dialog may have been made since
        // the last one, and their pixel rectangles would be out of date.
        if (auto* ui = rt.findSystem<engine::UiSystem>()) ui->rebuildLayouts();
        return obj->get<engine::UiRect>()->rectInPixels().center();
    }
    TempFolder dir;
    std::unique_ptr<engine::LocalStore> store;
};

TEST_F(PurchasesInGame, AKeyPackFromTheBuyKeysBoxIsConfirmedAndCounted) {
    TutorialDone();
    rt.loadScene(std::string(content::kLoadingScene));
    // The boot goes through Step so that the store is polled during loading too. It gives up after
    // 1800 frames, which is 30 seconds at 60 per second.
    for (int i = 0; i < 30 * 60 && !(Page() && Modules::statusGame == StatusGame::menu); ++i) Step(1);
    ASSERT_TRUE(Page());
    // Taken before the purchase, so the check is on the gain of 5 and holds for any starting
    // count.
    const int keys = Modules::totalKey;
    engine::SceneObject* box = Modules::mesNotEnoughKey.get();
    box->setShown(true);
    box->send("StartShowMessage");
    Step(40);  // the store's buttons are made when the box is first shown

    std::vector<ProductButton*> buttons;
    box->collectInChildren(buttons, false);
    ASSERT_EQ(buttons.size(), 3u) << "one per key pack";
    EXPECT_EQ(buttons[0]->modification->text, "5 Keys");
    EXPECT_EQ(buttons[0]->price->text, "$0.99");

    TapPixel(Center(buttons[0]->object()));
    ASSERT_NE(store->dialog(), nullptr) << "the store asks first";
    TapPixel(Center(store->dialog()->object()->findDescendant("ButtonBuy")));
    Step(2);
    EXPECT_EQ(store->dialog(), nullptr);
    EXPECT_EQ(Modules::totalKey, keys + 5);
    EXPECT_EQ(Page()->textTotalKeySave->text, std::to_string(keys + 5)) << "the box shows the new count";
}

}  // namespace
