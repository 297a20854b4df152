#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/local_ad_service.h"
#include "platform/services/local_store.h"

// The program's platform settings, all from the command line; game tuning stays in the game's own
// defaults.
struct AppOptions {
    bool headless = false;
    std::string server;          // score and room server base URL; empty: the run command's default
    std::string dataDirectory;   // empty: the XDG data folder
    int width = 480;
    int height = 800;
    std::string language;        // empty: the system language
    bool autopilot = false;
    bool race = false;           // the autopilot races through ONLINE
    bool record = false;         // with the autopilot: record every run
    std::optional<double> seconds;  // quit after this much game time
    std::optional<std::uint64_t> seed;
    std::string screenshot;      // PNG of the last frame, written on quit
    bool demo = false;           // the renderer's self-check scene instead of the game
    engine::AdScript ads;        // what the local ad networks serve (--ads)
    engine::StoreMode store = engine::StoreMode::open;  // how the local store answers (--store)
    bool help = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // non-empty: the command line was wrong
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usageText();
