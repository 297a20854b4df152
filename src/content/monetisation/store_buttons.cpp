/*
 * Turns a holder into a centred row of store tiles for one kind of product. BuildTile makes a
 * single tile with a ProductButton whose fields point at its picture, amount, price and sale mark.
 * BuildStoreButtons then hands that tile and the product type to InitializePurchaserButton on the
 * same holder.
 */
#include "content/flow/flow_look.h"
#include "content/monetisation/monetisation_content.h"
#include "monetisation/initialize_purchaser_button.h"
#include "monetisation/product_button.h"
#include "platform/ui/ui_layout_group.h"
#include "state/modules.h"

namespace content::monetisation {
namespace {

using namespace flow_look;

// A compact pack tile: picture, amount and price; copied once per product.
engine::SceneObject& BuildTile(engine::Runtime& rt, engine::SceneObject& holder) {
    engine::SceneObject& tile = Node(rt, holder, "ItemButton", {0, 0}, {112, 96});
    engine::UiImage& back = AddImage(tile, RoundedSprite(), kNeutral);
    auto& button = tile.add<engine::UiButton>();
    button.targetGraphic = &back;
    // The handle is re-pointed to each copy's own component when the tile is copied.
    engine::Handle<ProductButton> self(&tile.add<ProductButton>());
    // The click sound plays first and does not depend on the handle; the purchase step runs only
    // if the component still exists.
    button.addClickListener([self] {
        Modules::PlayAudioClipFree(Modules::audioButton, false);
        if (auto* b = self.get()) b->OnClick();
    });
    // Used without a test because the component was added a few lines above and nothing has
    // removed it.
    ProductButton& product = *self.get();
    product.image = &Icon(rt, tile, "Image", {-38, 20}, 26, nullptr, kAccent);
    engine::SceneObject& amount = Node(rt, tile, "Modification", {14, 20}, {70, 30});
    engine::UiText& amountText = AddText(amount, "", 20, kText, "Title", engine::UiAlignment::middleLeft);
    amountText.bestFit = true;
    amountText.bestFitMinSize = 12;
    amountText.bestFitMaxSize = 20;
    product.modification = &amountText;
    engine::SceneObject& price = Node(rt, tile, "Price", {0, -22}, {100, 34});
    engine::SceneObject& priceBack = FullNode(rt, price, "Back");
    AddImage(priceBack, RoundedSprite(), kGo).raycastTarget = false;
    engine::SceneObject& priceLabel = FullNode(rt, price, "Text");
    // The question marks are what a tile shows until a real price is written.
    engine::UiText& priceText = AddText(priceLabel, "????", 18, kText);
    priceText.bestFit = true;
    priceText.bestFitMinSize = 11;
    priceText.bestFitMaxSize = 18;
    product.price = &priceText;
    engine::SceneObject& sale = Node(rt, tile, "IconSale", {44, 36}, {30, 30});
    // With no sprite and a clear colour the sale mark is invisible at first, yet its place in the
    // corner is kept.
    engine::UiImage& saleImage = AddImage(sale, nullptr, engine::Color::clear());
    saleImage.raycastTarget = false;
    product.iconSale = &saleImage;
    return tile;
}

}  // namespace

void BuildStoreButtons(engine::Runtime& rt, engine::SceneObject& holder, ModificationType type) {
    auto& row = holder.add<engine::UiLayoutGroup>();
    row.axis = engine::UiLayoutGroup::Axis::horizontal;
    row.spacing = 12;
    row.childAlignment = engine::UiAlignment::middleCenter;
    // Tiles keep their 112 by 96 size. Three packs of one kind take 3 * 112 + 2 * 12 = 360 of the
    // holder's width.
    row.controlChildWidth = row.controlChildHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    // The tile has to exist before the component below is added, since its setup stores the tile's
    // address.
    engine::SceneObject& tile = BuildTile(rt, holder);
    holder.addWith<InitializePurchaserButton>([&](InitializePurchaserButton& b) {
        b.Type = type;
        b.itemButton = &tile;
    });
}

}  // namespace content::monetisation
