#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_player.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "state/modules.h"
#include "world/create_pool_terrains.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"

// Puts every shared member the street reads back to a known state, in play, with no guided run.
void ResetWorldModules();

// A live runtime with a fixed seed; the shared state is reset before and after each test.
class WorldTest : public ::testing::Test {
protected:
    engine::Runtime rt;

    void SetUp() override;
    void TearDown() override;
    void Step(int frames = 1, float seconds = 0.02f) {
        for (int i = 0; i < frames; ++i) rt.frame(seconds);
    }
};

// A bare segment kind: ground only, with empty coin containers.
struct SegmentKind {
    std::string code;
    float length = 10;
    bool supportMenu = true;
    std::vector<std::string> variants = {};
    int percentRan = 0;
};

// One shared effect player in Modules::audioSource, as the main page publishes them.
engine::AudioPlayer& AddEffectPlayer(engine::Runtime& rt);

engine::SceneObject& MakeSegmentTemplate(engine::Runtime& rt, const SegmentKind& kind);

// A pool of hand-made scenes and the streamer on a camera, ready after Build().
class StreetTest : public WorldTest {
protected:
    engine::SceneObject* poolObject = nullptr;
    CreatePoolTerrains* pool = nullptr;
    engine::SceneObject* camera = nullptr;
    TerrainController* terrain = nullptr;

    // `scenes[i]` lists scene i's codes; every code must name one of `kinds`.
    void Build(const std::vector<SegmentKind>& kinds, const std::vector<std::vector<std::string>>& scenes,
               std::vector<int> normal = {0, 1}, std::vector<int> bonus = {});
    std::vector<std::string> ChainCodes() const;
    std::vector<float> ChainZ() const;
    static TerrainInformation* Info(const ObjectHandle& h) { return h->get<TerrainInformation>(); }
};
