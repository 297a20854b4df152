#pragma once
#include <string>

#include "platform/platform_services.h"
#include "platform/services/fake_device_facts.h"
#include "platform/services/memory_preference_store.h"
#include "state/modules.h"
#include "state/save_load_data.h"

// Installs an in-memory store and scripted device facts, and puts the members the load reads
// relative to back to their defaults.
struct ProfileFixture {
    engine::MemoryPreferenceStore store;
    engine::FakeDeviceFacts device;

    ProfileFixture() {
        engine::services().preferences = &store;
        engine::services().device = &device;
        SaveLoadData::khoaBiMat.clear();
        Modules::totalScore = 100;
        Modules::fbName = "Null";
        Modules::indexLanguage = 0;
    }
    ~ProfileFixture() {
        engine::services().preferences = nullptr;
        engine::services().device = nullptr;
    }
};

// Runs this test program again as a fresh process that loads the profile kept in `dataDir`,
// optionally changes every persisted member and saves it, and prints the members it loaded.
std::string RunProfileProcess(const std::string& dataDir, const std::string& mode);
