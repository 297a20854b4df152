/*
 * Sets up a whole purchase for the tests, from the profile file to the confirm dialog. The profile
 * is opened first; Start() then builds the store, the runtime and the Purchaser, and a poll lets
 * the store's answer arrive. The services registry holds plain pointers to objects the fixture
 * owns, so every replacement has to be registered again and the registry emptied before they go.
 * Stop() ends one run but leaves the files in the temporary folder, and this is how a later run
 * finds the earlier receipts and totals.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../platform_services/temp_folder.h"
#include "monetisation/purchaser.h"
#include "platform/core/runtime.h"
#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/local_store.h"
#include "platform/services/store_confirm_dialog.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// The purchase service on the local store, with the profile and the receipt log in a temporary data
// folder, as the program keeps them. Restart() is a new start of the program on the same folder.
class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() {
        SaveLoadData::khoaBiMat.clear();
        engine::services().device = &device;
        OpenProfile();
        // The totals are static and outlive a test, so they are zeroed after loading and then
        // saved, which makes the memory and the new profile file agree.
        Modules::totalCoin = 0;
        Modules::totalKey = 0;
        Modules::SaveCoin();
        Modules::SaveKey();
    }
    // The run ends while the services are still registered; the registry is then cleared, because
    // it points at members about to be destroyed.
    ~StoreFixture() override {
        Stop();
        engine::services() = {};
    }

    static ProductIAP Entry(const std::string& name, const std::string& id, ModificationType type, int count,
                            int title = 0) {
        ProductIAP p;
        p.Name = name;
        p.ID = id;
        p.IdAndroid = p.IdIOS = "store." + id;
        p.indexTitle = title;
        p.Type = type;
        p.Count = count;
        return p;
    }
    // The order matters to the tests: some take the first entry as ProductCoinA, and the button
    // list expects the two key products in this sequence.
    static std::vector<ProductIAP> Catalogue() {
        return {Entry("CoinSmall", "ProductCoinA", ModificationType::Coin, 5000, 0),
                Entry("KeySmall", "ProductKeyA", ModificationType::Key, 5, 0),
                Entry("KeyOne", "ProductKeyOne", ModificationType::Key, 1, 1),
                Entry("Double", "ProductDouble", ModificationType::DoubleCoin, 2, 1),
                Entry("Starter", "ProductStarter", ModificationType::StarterPack, 1, 2)};
    }
    // The last number of each entry is its price tier. ProductCoinA has to stay first, because a
    // test removes it through begin().
    static std::vector<engine::LocalStoreProduct> Sheet() {
        return {{"ProductCoinA", "5,000 coins", 0}, {"ProductKeyA", "5 keys", 0}, {"ProductKeyOne", "1 key", 0},
                {"ProductDouble", "double coins", 1}, {"ProductStarter", "starter pack", 2}};
    }

    // The store and the purchase service start; the store answers on the next poll.
    void Start(std::vector<ProductIAP> catalogue = Catalogue(), engine::StoreMode mode = engine::StoreMode::open,
               std::vector<engine::LocalStoreProduct> sheet = Sheet()) {
        engine::LocalStoreOptions o;
        o.receiptLogPath = dir.file("receipts.log");
        o.sheet = std::move(sheet);
        o.language = device.systemLanguage();
        o.mode = mode;
        // Every reading is one higher than the last, and the counter belongs to the fixture, not
        // the store, so time also moves forward across Restart().
        o.nowMillis = [this] { return ++clockMillis; };
        store = std::make_unique<engine::LocalStore>(std::move(o));
        // The store is registered before the Purchaser is created, so the service can find it from
        // its first step.
        engine::services().store = store.get();
        rt = std::make_unique<engine::Runtime>();
        engine::SceneObject& obj = rt->create("Purchaser");
        purchaser = &obj.addWith<Purchaser>([&](Purchaser& p) { p.productIAP = std::move(catalogue); });
        Poll();
    }
    void Stop() {
        // The scene goes before the store it works with. After this, purchaser must not be used
        // until Start() sets it again; calling Stop() twice does no harm, as both resets accept an
        // empty pointer.
        rt.reset();  // the purchase service goes with its scene
        store.reset();
        engine::services().store = nullptr;
    }
    void Poll() {
        // The store answers first, and the frame after it lets the components act on that answer.
        store->poll();
        rt->frame(1.0f / 60.0f);
    }
    // A new start of the program: the profile read again from its file.
    void Restart(engine::StoreMode mode = engine::StoreMode::open) {
        Stop();
        // The profile has to be loaded before Start(), because pending receipts are weighed
        // against the last granted id it holds. The new run uses the standard Catalogue() and
        // Sheet(), whatever the earlier one was given.
        OpenProfile();
        Start(Catalogue(), mode);
    }
    void OpenProfile() {
        prefs = std::make_unique<engine::FilePreferenceStore>(dir.file("preferences.dat"));
        engine::services().preferences = prefs.get();
        Modules::LoadDataSave();
    }
    // Buys through the confirm dialog.
    void Buy(const std::string& id) {
        purchaser->BuyProductID(id);
        // A failed assertion here leaves only Buy(); the calling test carries on with its own
        // checks.
        ASSERT_NE(store->dialog(), nullptr) << "no confirmation for " << id;
        store->dialog()->Buy();
        rt->frame(1.0f / 60.0f);
    }

    // Declared first and so destroyed last, after the objects that keep their files in it.
    TempFolder dir;
    engine::FakeDeviceFacts device;
    std::unique_ptr<engine::FilePreferenceStore> prefs;
    std::unique_ptr<engine::LocalStore> store;
    std::unique_ptr<engine::Runtime> rt;
    Purchaser* purchaser = nullptr;
    std::uint64_t clockMillis = 1'700'000'000'000;
};
