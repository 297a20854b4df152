// Purchases on the local store: what is granted, what is not, and what reaches the profile.
#include "platform/services/atomic_file.h"
#include "store_fixture.h"

namespace {

class Purchases : public StoreFixture {};

TEST_F(Purchases, ACoinPackAddsItsCoinsSavesThemAndLogsTheReceiptComplete) {
    Start();
    ASSERT_TRUE(Purchaser::IsInitialized());
    Buy("ProductCoinA");
    EXPECT_EQ(Modules::totalCoin, 5000);
    // Restart() opens a new preference store on the same file and loads the totals from it, so the
    // second check covers what was written to disk.
    Restart();
    EXPECT_EQ(Modules::totalCoin, 5000) << "saved in the profile";
    ASSERT_EQ(store->receipts().receipts().size(), 1u);
    EXPECT_TRUE(store->receipts().receipts()[0].completed);
    // The profile keeps the id of the last granted receipt, and it has to match the log, because a
    // later start compares the two to decide whether a receipt still needs its grant.
    EXPECT_EQ(Purchaser::LastGrantedReceipt(), store->receipts().receipts()[0].id);
}

TEST_F(Purchases, EveryCatalogueEntryWithThePurchasedIdGrants) {
    auto catalogue = Catalogue();
    // Two entries now share the id, so one purchase adds 5000 + 250 = 5250; the 999 of the
    // lower-case id must not be added.
    catalogue.push_back(Entry("CoinBonus", "ProductCoinA", ModificationType::Coin, 250));
    catalogue.push_back(Entry("NotThis", "productcoina", ModificationType::Coin, 999));  // ids compare exactly
    Start(catalogue);
    Buy("ProductCoinA");
    EXPECT_EQ(Modules::totalCoin, 5250);
}

TEST_F(Purchases, KeysAndTheUngrantedKindsCompleteAtTheStore) {
    struct Case {
        const char* id;
        int coins, keys;
    } cases[] = {{"ProductKeyA", 0, 5}, {"ProductDouble", 0, 0}, {"ProductStarter", 0, 0}};
    Start();
    for (const Case& c : cases) {
        // Totals go back to zero before each purchase, otherwise the 5 keys of ProductKeyA would
        // still be counted when ProductDouble is checked.
        Modules::totalCoin = Modules::totalKey = 0;
        Buy(c.id);
        EXPECT_EQ(Modules::totalCoin, c.coins) << c.id;
        EXPECT_EQ(Modules::totalKey, c.keys) << c.id;
    }
    for (const auto& r : store->receipts().receipts()) EXPECT_TRUE(r.completed) << r.productId;
}

TEST_F(Purchases, FailuresAndCancellationsChangeNothingAndLogNoReceipt) {
    struct Case {
        const char* what;
        engine::StoreMode mode;
        const char* id;
        bool confirm;  // answer the dialog with Buy (else Cancel), when there is one
    } cases[] = {
        {"cancelled in the dialog", engine::StoreMode::open, "ProductCoinA", false},
        {"payment declined", engine::StoreMode::declining, "ProductCoinA", true},
        {"not in the catalogue", engine::StoreMode::open, "ProductNothing", true},
        {"store offline", engine::StoreMode::offline, "ProductCoinA", true},
    };
    for (const Case& c : cases) {
        // Each case gets a new store in its own mode but keeps the same data folder, so a receipt
        // wrongly logged by one case would also show up in the next.
        Stop();
        Start(Catalogue(), c.mode);
        purchaser->BuyProductID(c.id);
        // The dialog may be null, because a purchase can be refused before one opens; the answer
        // is given only when there is something to answer.
        if (auto* dialog = store->dialog()) c.confirm ? dialog->Buy() : dialog->Cancel();
        rt->frame(1.0f / 60.0f);
        EXPECT_EQ(Modules::totalCoin, 0) << c.what;
        EXPECT_TRUE(store->receipts().receipts().empty()) << c.what;
        EXPECT_EQ(store->dialog(), nullptr) << c.what;
    }
}

TEST_F(Purchases, AProductTheStoreDoesNotSellIsRefusedBeforeAnyDialog) {
    auto sheet = Sheet();
    // The first entry of Sheet() is ProductCoinA. The catalogue still lists it, so the refusal can
    // only come from the store's side.
    sheet.erase(sheet.begin());  // no ProductCoinA on the store's sheet
    Start(Catalogue(), engine::StoreMode::open, sheet);
    purchaser->BuyProductID("ProductCoinA");
    EXPECT_EQ(store->dialog(), nullptr);
    EXPECT_EQ(Modules::totalCoin, 0);
}

TEST_F(Purchases, AReceiptAtOrBelowTheProfilesMarkIsCompletedWithoutAGrant) {
    Start();
    Buy("ProductKeyA");
    ASSERT_EQ(Modules::totalKey, 5);
    // The completion line never reached the log (a kill right after the grant was saved).
    const std::string log = engine::readWholeFile(dir.file("receipts.log")).value_or("");
    // The + 1 keeps the newline, so the purchase line still reads as a whole line and only the
    // completion after it is lost.
    const std::string firstLine = log.substr(0, log.find('\n') + 1);
    // The store is taken down before its log is replaced, while the profile keeps both the 5 keys
    // and the id of the granted receipt.
    Stop();
    ASSERT_TRUE(engine::writeFileAtomically(dir.file("receipts.log"), firstLine));
    Restart();
    EXPECT_EQ(Modules::totalKey, 5) << "granted once";
    EXPECT_TRUE(store->receipts().pending().empty()) << "completed at this start";
}

TEST_F(Purchases, ReceiptNumbersKeepGrowingWhenTheLogIsLost) {
    Start();
    Buy("ProductKeyA");
    Stop();
    std::filesystem::remove(dir.file("receipts.log"));
    Restart();
    Buy("ProductKeyA");
    // The first receipt's id is still in the profile. If numbering began again at or below it, the
    // second purchase would be completed without a grant and the total would stay at 5 instead of
    // 5 + 5 = 10.
    EXPECT_EQ(Modules::totalKey, 10) << "a later purchase is never taken for a granted one";
}

}  // namespace
