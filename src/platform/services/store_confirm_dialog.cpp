/*
 * Shows a modal box with a product and its price and turns the player's choice into one of two
 * callbacks. Open() builds the widgets and wires both buttons to Answer(), which destroys the box
 * and then reports; onDestroy() covers a box removed in some other way. Both paths share
 * answered_, so whichever comes first is the only one that reports.
 */
#include "platform/services/store_confirm_dialog.h"

#include "platform/core/runtime.h"

namespace engine {

StoreConfirmDialog& StoreConfirmDialog::Open(Runtime& rt, Setup setup, const OverlayLook& look) {
    Runtime::Build build(rt);
    SceneObject& root = overlay::Root(rt, "StoreConfirmDialog", overlay::kModalOrder, look, overlay::Backdrop::dialog);
    auto& dialog = root.add<StoreConfirmDialog>();

    SceneObject& panel = overlay::Node(rt, root, "Panel", {0, 0}, {420, 420});
    overlay::Panel(panel, look, look.panel).raycastTarget = false;
    SceneObject& band = overlay::Node(rt, panel, "Band", {0, 160}, {400, 80});
    overlay::Panel(band, look, look.neutral).raycastTarget = false;
    overlay::Label(rt, band, "Header", {0, 0}, {380, 60}, "LOCAL STORE", 34, look.text);
    overlay::Label(rt, panel, "Product", {0, 78}, {380, 50}, setup.title, 28, look.text);
    overlay::Label(rt, panel, "Price", {0, 20}, {380, 60}, setup.price.empty() ? "no price" : setup.price, 44,
                   look.accent);
    overlay::Label(rt, panel, "Note", {0, -44}, {380, 50}, "local store — no money is charged", 20, look.softText,
                   "Body");

    // The click handlers hold a handle rather than a reference, so a click that arrives after the
    // dialog is gone finds null and does nothing.
    Handle<StoreConfirmDialog> self(&dialog);
    UiButton& buy = overlay::Button(rt, panel, "ButtonBuy", {-98, -140}, {172, 70}, look, look.go, "Buy", 28);
    buy.addClickListener([self] {
        if (auto* d = self.get()) d->Buy();
    });
    UiButton& cancel = overlay::Button(rt, panel, "ButtonCancel", {98, -140}, {172, 70}, look, look.stop, "Cancel", 28);
    cancel.addClickListener([self] {
        if (auto* d = self.get()) d->Cancel();
    });
    // Moved last, because the labels above still read the title and price from `setup`.
    dialog.setup_ = std::move(setup);
    return dialog;
}

void StoreConfirmDialog::Buy() { Answer(true); }

void StoreConfirmDialog::Cancel() { Answer(false); }

void StoreConfirmDialog::Answer(bool buy) {
    if (answered_) return;
    answered_ = true;
    // The callback is taken out before destroy(), since setup_ goes away with the dialog. It runs
    // last and touches no member, so it may open another screen.
    auto answer = std::move(buy ? setup_.bought : setup_.cancelled);
    object()->destroy();
    if (answer) answer();
}

void StoreConfirmDialog::onDestroy() {
    if (answered_) return;
    answered_ = true;
    if (setup_.cancelled) setup_.cancelled();
}

}  // namespace engine
