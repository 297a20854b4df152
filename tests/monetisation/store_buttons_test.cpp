// Store buttons fill themselves from the catalogue and the store's prices, and buy on a click.
#include "monetisation/initialize_purchaser_button.h"
#include "monetisation/product_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "store_fixture.h"

namespace {

class StoreButtons : public StoreFixture {
protected:
    // A button with every element, under a fresh object.
    ProductButton& MakeButton(engine::SceneObject* parent = nullptr) {
        engine::SceneObject& obj = rt->create("Button", parent);
        auto& b = obj.add<ProductButton>();
        // Each handle gets a text object of its own, so a value written to the wrong element shows
        // up as a failed check.
        for (TextHandle* t : {&b.title, &b.description, &b.price, &b.modification, &b.textButton})
            *t = &rt->create("Text", &obj).add<engine::UiText>();
        b.image = &rt->create("Image", &obj).add<engine::UiImage>();
        b.iconSale = &rt->create("Sale", &obj).add<engine::UiImage>();
        return b;
    }
};

TEST_F(StoreButtons, ShowTitleDescriptionAmountWithItsPluralAndThePrice) {
    struct Case {
        ModificationType type;
        int count;
        const char* amount;
        const char* description;
    } cases[] = {
        {ModificationType::Key, 1, "1 Key", "You will have 1 keys right after the purchase."},
        {ModificationType::Key, 2, "2 Keys", "You will have 2 keys right after the purchase."},
        {ModificationType::Coin, 500, "500 Coins", "You will have 500 coins right after the purchase."},
        {ModificationType::Coin, 1, "1 Coin", "You will have 1 coins right after the purchase."},
    };
    // The expected texts below are those of language index 0.
    Modules::indexLanguage = 0;
    Start();
    ProductButton& b = MakeButton();
    for (const Case& c : cases) {
        ProductIAP entry = Entry("Pack", "ProductKeyA", c.type, c.count, 1);
        // The same button is filled again for every case, so each call has to replace what the
        // last one wrote. The amount is singular for a count of 1, but the description keeps its
        // plural: \"1 Key\" goes with \"1 keys\".
        b.UpdateData(entry);
        EXPECT_EQ(b.modification->text, c.amount);
        EXPECT_EQ(b.description->text, c.description);
        EXPECT_EQ(b.title->text, "BIG PACKAGE");
        EXPECT_EQ(b.textButton->text, "BUY");
        EXPECT_EQ(b.price->text, "$0.99");
        EXPECT_EQ(b.productID, "ProductKeyA");
        EXPECT_EQ(b.iconSale->color, engine::Color::clear()) << "no sale badge";
    }
}

TEST_F(StoreButtons, PriceIsTheStoresLocalTextOrQuestionMarks) {
    // The language has to be set before Start(), which copies it into the store's options; a later
    // change would not reach this store.
    device.setSystemLanguage("de");
    auto sheet = Sheet();
    // The product must be on the sheet and in the catalogue, so that the missing price is the only
    // thing that sets it apart from the others.
    sheet.push_back({"ProductNoPrice", "mystery", 9});  // a tier the store has no price for
    auto catalogue = Catalogue();
    catalogue.push_back(Entry("NoPrice", "ProductNoPrice", ModificationType::Coin, 10));
    Start(catalogue, engine::StoreMode::open, sheet);
    ProductButton& b = MakeButton();
    // ProductCoinA has tier 0, shown as $0.99 in the default language and as 0,99 € in German.
    b.UpdateData(catalogue[0]);
    EXPECT_EQ(b.price->text, "0,99 €");
    b.UpdateData(catalogue.back());
    EXPECT_EQ(b.price->text, "????");
}

TEST_F(StoreButtons, BeforeTheStoreAnswersThePriceIsLeftAlone) {
    // Start() polls the store once, and an offline store still leaves the purchase service
    // uninitialised after that.
    Start(Catalogue(), engine::StoreMode::offline);
    ASSERT_FALSE(Purchaser::IsInitialized());
    ProductButton& b = MakeButton();
    // A marker text that no price would produce, so the check can tell an untouched field from a
    // rewritten one. The amount is still filled in, since it comes from the catalogue entry alone.
    b.price->text = "—";
    b.UpdateData(Catalogue()[0]);
    EXPECT_EQ(b.price->text, "—");
    EXPECT_EQ(b.modification->text, "5000 Coins");
}

TEST_F(StoreButtons, ANamedButtonFillsItselfWhenShownAndAClickOpensTheStoresConfirmation) {
    Start();
    ProductButton& b = MakeButton();
    // The button looks up its Name at the moment it is shown, so it is hidden first, named, and
    // then shown again.
    b.object()->setShown(false);
    b.Name = "KeySmall";
    b.object()->setShown(true);
    EXPECT_EQ(b.productID, "ProductKeyA");
    // The click only opens the dialog; nothing is granted until Buy() is answered. No frame runs
    // between that answer and the check, so the 5 keys must arrive within the Buy() call.
    b.OnClick();
    ASSERT_NE(store->dialog(), nullptr);
    store->dialog()->Buy();
    EXPECT_EQ(Modules::totalKey, 5);
}

TEST_F(StoreButtons, TheListHasOneButtonPerProductOfItsKindAndHidesItsTemplate) {
    Start();
    engine::SceneObject& list = rt->create("List");
    ProductButton& tpl = MakeButton(&list);
    auto& init = list.add<InitializePurchaserButton>();
    // The kind and the template are set before the first frame, which is when the list builds its
    // buttons.
    init.Type = ModificationType::Key;
    init.itemButton = tpl.object();
    rt->frame(1.0f / 60.0f);
    std::vector<std::string> ids;
    // The template is itself a child of the list and has to be skipped. The remaining ids follow
    // the catalogue's order, KeySmall before KeyOne.
    for (engine::SceneObject* child : list.children())
        if (child != tpl.object()) ids.push_back(child->get<ProductButton>()->productID);
    EXPECT_EQ(ids, (std::vector<std::string>{"ProductKeyA", "ProductKeyOne"}));
    EXPECT_FALSE(tpl.object()->shown());
}

}  // namespace
