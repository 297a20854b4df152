#pragma once
#include <string>

#include "app/run_loops.h"

struct AutopilotStats;

// The one JSON line a headless autopilot run prints: sim_seconds, frames, wall_ms, frame_us_p50,
// frame_us_p99, runs, crashes, revivals, best_score, coins, peak_rss_mb; a windowed run adds fps_p50,
// render_us_p50 and render_us_p99.
std::string autopilotReport(const HeadlessRun& run, const AutopilotStats& stats);

// A readable summary of how long the autopilot's runs lasted, for the log.
std::string runLengthSummary(const AutopilotStats& stats);
