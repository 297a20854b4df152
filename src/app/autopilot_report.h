#pragma once
#include <string>

#include "app/run_loops.h"

struct AutopilotStats;

// The one JSON line a headless autopilot run prints: sim_seconds, frames, wall_ms, frame_us_p50,
// frame_us_p99, runs, crashes, revivals, rewarded_videos, best_score, coins, races, race_wins, race_losses,
// shop_visits, purchases, peak_rss_mb; a run of 1200 s or more adds peak_rss_mb_at_600s,
// frame_us_p99_first_600s and frame_us_p99_last_600s;
// a windowed run adds fps_p50, render_us_p50 and render_us_p99.
std::string autopilotReport(const HeadlessRun& run, const AutopilotStats& stats);

// A readable summary of how long the autopilot's runs lasted, for the log.
std::string runLengthSummary(const AutopilotStats& stats);
