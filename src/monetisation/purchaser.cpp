/*
 * Connects the purchase catalogue to the store package. Creation registers the products, the
 * package answers through OnInitialized with its controller and extensions, and from then on
 * BuyProductID can start a purchase. A finished purchase arrives in ProcessPurchase, which saves
 * the grants and the receipt number in one batch and tells the store whether the purchase is
 * complete or still pending. The balances live in Modules, and the pages on screen are refreshed
 * after each change.
 */
#include "monetisation/purchaser.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <set>

#include "flow/page_main_game.h"
#include "platform/log.h"
#include "platform/platform_services.h"
#include "progression/page_navigation.h"
#include "progression/page_shop_items.h"
#include "state/save_load_data.h"

namespace {

engine::StorePackage* Package() { return engine::services().store; }

// Totals saturate rather than wrap.
int Plus(int total, int add) {
    // The sum is formed in 64 bits so that it cannot overflow before the clamp: 2147483000 plus
    // 1000 ends at 2147483647.
    const long long sum = static_cast<long long>(total) + add;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// The whole text must be one decimal number: "42" gives 42, while "42x", an empty text or a number
// too large for 64 bits gives 0, which callers take as no receipt number.
std::uint64_t ParseReceipt(const std::string& text) {
    std::uint64_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

bool Shown(const ObjectHandle& h) { return h && h->shown(); }

// The shop page while it is on screen; its balances follow a grant.
PageShopItems* ShownShop() {
    return Shown(Modules::containShopItem) ? page_navigation::PageOn<PageShopItems>(Modules::containShopItem.get()) : nullptr;
}

}  // namespace

const char* ModificationName(ModificationType type) {
    switch (type) {
        case ModificationType::Coin: return "Coin";
        case ModificationType::Key: return "Key";
        case ModificationType::DoubleCoin: return "DoubleCoin";
        case ModificationType::StarterPack: return "StarterPack";
    }
    // Reached only by a value outside the four enumerators.
    return "Coin";
}

void Purchaser::onCreate() {
    Instance = this;
    if (!object()->parent()) object()->keepAcrossSceneLoads();
    if (!m_StoreController) InitializePurchasing();
}

void Purchaser::onDestroy() {
    // When a newer purchaser has taken over Instance, the shared store connection is left alone
    // for it.
    if (Instance.get() != this) return;
    Instance = nullptr;
    // The package was given this object as its listener, so it has to let go of it before the
    // object is gone.
    if (auto* store = Package()) store->forget(*this);
    m_StoreController = nullptr;
    m_StoreExtensions = nullptr;
}

bool Purchaser::IsInitialized() { return m_StoreController && m_StoreExtensions; }

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    engine::StorePackage* store = Package();
    if (!store) {
        engine::logLine("InitializePurchasing: no purchase package on this platform");
        return;
    }
    std::vector<engine::ProductDefinition> products;
    std::set<std::string> added;  // a store takes each id once; entries sharing one all grant
    for (const ProductIAP& p : productIAP) {
        // The first entry with an id supplies the product type and the store ids; later entries
        // with the same id matter only when ProcessPurchase grants.
        if (!added.insert(p.ID).second) continue;
        products.push_back({p.ID,
                            p.productType,
                            {{engine::kAppleAppStore, p.IdIOS},
                             {engine::kGooglePlay, p.IdAndroid},
                             {engine::kWindowsStore, p.ID},
                             {engine::kFacebookStore, p.ID}}});
    }
    // Initialisation counts as done only when the package calls OnInitialized; a failure is logged
    // and leaves IsInitialized false.
    store->initialize(*this, std::move(products));
}

// Only asks the store to start the purchase. Nothing is credited here; that happens when the store
// reports back through ProcessPurchase.
void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::logLine("BuyProductID FAIL. Not initialized.");
        return;
    }
    const engine::StoreProduct* product = m_StoreController->productWithId(productId);
    if (product && product->availableToPurchase) {
        engine::logLine("Purchasing product asychronously: '" + product->definitionId + "'");
        m_StoreController->initiatePurchase(product->definitionId);
        return;
    }
    engine::logLine("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

// Takes the first match in catalogue order, not the closest one: with counts of 1000 and then 100,
// a quantity of 50 buys the 1000. Without a match nothing happens.
void Purchaser::AutoBuy(ModificationType type, int quantity) {
    for (const ProductIAP& p : productIAP)
        if (p.Type == type && p.Count >= quantity) return BuyProductID(p.ID);
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        engine::logLine("RestorePurchases FAIL. Not initialized.");
        return;
    }
    engine::StorePackage* store = Package();
    const engine::StorePlatform platform = store ? store->platform() : engine::StorePlatform::desktop;
    engine::AppleExtensions* apple = m_StoreExtensions->apple();
    // Restoring needs both an Apple platform and the package's Apple extension; otherwise the call
    // only logs.
    if ((platform == engine::StorePlatform::iPhone || platform == engine::StorePlatform::macOS) && apple) {
        engine::logLine("RestorePurchases started ...");
        apple->restoreTransactions([](bool result) {
            engine::logLine(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                            ". If no further messages, no purchases available to restore.");
        });
        return;
    }
    engine::logLine("RestorePurchases FAIL. Not supported on this platform.");
}

void Purchaser::OnInitialized(engine::StoreController& controller, engine::StoreExtensions& extensions) {
    engine::logLine("OnInitialized: PASS");
    // Both objects are borrowed from the package, not owned, so onDestroy clears the pointers
    // without deleting anything.
    m_StoreController = &controller;
    m_StoreExtensions = &extensions;
}

void Purchaser::OnInitializeFailed(engine::InitializationFailureReason reason) {
    engine::logLine(std::string("OnInitializeFailed InitializationFailureReason:") +
                    engine::initializationFailureName(reason));
}

engine::PurchaseProcessingResult Purchaser::ProcessPurchase(const engine::PurchaseEventArgs& args) {
    const std::string& id = args.product.definitionId;
    const std::uint64_t receipt = ParseReceipt(args.receiptId);
    // Relies on receipt numbers that grow: with 7 as the last one granted, a repeated 7 or an
    // older 5 is completed without a grant, while 8 goes on to be granted. A receipt of 0 has no
    // number to compare.
    if (receipt != 0 && receipt <= LastGrantedReceipt()) {
        engine::logLine("ProcessPurchase: receipt " + args.receiptId + " was granted already");
        return engine::PurchaseProcessingResult::complete;
    }
    engine::logLine("ProcessPurchase: PASS. Product: '" + id + "'");
    SaveLoadData::Batch batch;  // the grant and its receipt mark reach disk together
    // The loop does not stop at the first match, because entries that share an id were registered
    // as one product and all of them grant.
    for (const ProductIAP& entry : productIAP)
        if (entry.ID == id) Grant(entry);
    if (receipt != 0) SaveLoadData::SaveData(kReceiptKey, std::to_string(receipt), true);
    if (!batch.Commit()) {
        // Not on disk: the store keeps the purchase and delivers it again at the next start.
        engine::logLine("ProcessPurchase: the grant of receipt " + args.receiptId + " could not be saved");
        return engine::PurchaseProcessingResult::pending;
    }
    return engine::PurchaseProcessingResult::complete;
}

void Purchaser::OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) {
    engine::logLine("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                    "', PurchaseFailureReason: " + engine::purchaseFailureName(reason));
}

void Purchaser::Grant(const ProductIAP& entry) {
    switch (entry.Type) {
        case ModificationType::Coin: return AddCoin(entry.Count);
        case ModificationType::Key: return AddKey(entry.Count);
        case ModificationType::DoubleCoin: return AddDoubleCoin();
        case ModificationType::StarterPack: return AddStarterPack();
    }
}

// Changes the total and saves it before touching the page, so the shop shows the new balance.
// Within ProcessPurchase the save belongs to the open batch and reaches disk with its commit.
void Purchaser::AddCoin(int quantity) {
    Modules::totalCoin = Plus(Modules::totalCoin, quantity);
    Modules::SaveCoin();
    if (PageShopItems* shop = ShownShop()) shop->UpdateCoins();
}

// Works like AddCoin, but the main game page shows the keys as well, so each of the two pages is
// refreshed if it is on screen.
void Purchaser::AddKey(int quantity) {
    Modules::totalKey = Plus(Modules::totalKey, quantity);
    Modules::SaveKey();
    if (PageShopItems* shop = ShownShop()) shop->UpdateKeys();
    if (Shown(Modules::containMainGame))
        if (PageMainGame* page = PageMainGame::Find()) page->UpdateKeys();
}

void Purchaser::AddDoubleCoin() { engine::logLine("AddDoubleCoin: nothing is granted for this kind"); }

void Purchaser::AddStarterPack() { engine::logLine("AddStarterPack: nothing is granted for this kind"); }

// A stored text that is not a number, such as an empty one, reads as 0, so every numbered receipt
// then counts as new.
std::uint64_t Purchaser::LastGrantedReceipt() { return ParseReceipt(SaveLoadData::LoadData(kReceiptKey, true)); }
