// What a long seeded autopilot play really shows of the street: which segment kinds and variants
// appear, and whether the street ever replays the same stretch.
#include <map>
#include <set>
#include <vector>

#include "flow/autopilot.h"
#include "game_fixture.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"

namespace {

class StreetVariety : public GameFixture {};

TEST_F(StreetVariety, TwoMinutesOfPlayShowVariantsAndNeverReplayAStretch) {
    TutorialDone();
    BootToMenu();
    rt.create("Autopilot").add<Autopilot>();
    std::vector<std::string> shown;  // every appended segment, in order
    std::set<std::string> variantsSeen;
    engine::SceneObject* newest = nullptr;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        Frame();
        TerrainController* street = TerrainController::Find();
        if (!street || street->listShowTerrain.empty() || Modules::statusGame != StatusGame::play) continue;
        engine::SceneObject* last = street->listShowTerrain.back().get();
        if (!last || last == newest) continue;
        newest = last;
        auto* info = last->get<TerrainInformation>();
        if (!info) continue;
        shown.push_back(info->codeTerrain);
    }
    // A variant shows where the chain runs in order: a kind that is not its slot's successor.
    std::set<std::string> kinds(shown.begin(), shown.end());
    for (std::size_t i = 1; i < shown.size(); ++i) {
        const std::string& a = shown[i - 1];
        const std::string& b = shown[i];
        if (a[0] == b[0] && b[2] - '0' != (a[2] - '0' + 1) % 10 && b[2] != '0') variantsSeen.insert(b);
    }
    std::printf("segments shown: %zu, kinds: %zu, out-of-order (variant) kinds: %zu\n", shown.size(), kinds.size(),
                variantsSeen.size());
    ASSERT_GT(shown.size(), 60u) << "two minutes should pass well over sixty segments";
    EXPECT_GE(kinds.size(), 10u);
    EXPECT_GE(variantsSeen.size(), 5u) << "variants must really appear";
    // No stretch of ten segments (a whole pool round) comes back the same.
    constexpr std::size_t kStretch = 10;
    std::map<std::vector<std::string>, std::size_t> seen;
    int repeats = 0;
    for (std::size_t i = 0; i + kStretch <= shown.size(); ++i) {
        std::vector<std::string> window(shown.begin() + static_cast<long>(i), shown.begin() + static_cast<long>(i + kStretch));
        if (!seen.emplace(window, i).second) ++repeats;
    }
    EXPECT_EQ(repeats, 0) << "a stretch of " << kStretch << " segments came back";
}

}  // namespace
