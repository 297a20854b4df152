/*
 * Sums up an autopilot run as text, in two forms. autopilotReport builds one line of JSON from the
 * timings of the run and the counters of the autopilot, adding some fields only for long runs or
 * runs that rendered. runLengthSummary gives a readable line about how long the finished runs
 * lasted.
 */
#include "app/autopilot_report.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/autopilot.h"

namespace {

// Takes its own copy because nth_element reorders it, and the callers' frames must stay in time
// order for WindowPercentile. The rank is rounded to the nearest index: with 10 values, 0.99 * 9 =
// 8.91 picks index 9, the largest. The empty test comes first because size() - 1 would wrap.
float Percentile(std::vector<float> values, double p) {
    if (values.empty()) return 0;
    const auto k = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

// The frame cost percentile over the frames of game time [from, to) seconds (60 frames a second).
float WindowPercentile(const std::vector<float>& frames, double from, double to, double p) {
    // Seconds become frame indexes, so 600 is frame 36000. The end is capped at the frames
    // recorded, and an empty window gives 0.
    const auto first = static_cast<std::size_t>(std::max(0.0, from * 60));
    const auto last = std::min(frames.size(), static_cast<std::size_t>(std::max(0.0, to * 60)));
    if (first >= last) return 0;
    return Percentile(std::vector<float>(frames.begin() + static_cast<std::ptrdiff_t>(first),
                                         frames.begin() + static_cast<std::ptrdiff_t>(last)),
                      p);
}

double Rounded(double v, int digits) {
    const double f = std::pow(10.0, digits);
    return std::round(v * f) / f;
}

}  // namespace

std::string autopilotReport(const HeadlessRun& run, const AutopilotStats& stats) {
    // The ordered type keeps the fields in the order they are added here; plain nlohmann::json
    // would sort them by name.
    nlohmann::ordered_json line;
    line["sim_seconds"] = Rounded(run.simSeconds, 3);
    line["frames"] = run.frames;
    line["wall_ms"] = Rounded(run.wallMs, 1);
    line["frame_us_p50"] = Rounded(Percentile(run.frameMicros, 0.50), 1);
    line["frame_us_p99"] = Rounded(Percentile(run.frameMicros, 0.99), 1);
    line["runs"] = stats.runs;
    line["crashes"] = stats.crashes;
    line["revivals"] = stats.revivals;
    line["rewarded_videos"] = stats.rewardedVideos;
    line["best_score"] = static_cast<long long>(std::floor(stats.bestScore));
    line["coins"] = stats.coins;
    line["races"] = stats.races;
    line["race_wins"] = stats.raceWins;
    line["race_losses"] = stats.raceLosses;
    line["shop_visits"] = stats.shopVisits;
    line["purchases"] = stats.purchases;
    line["peak_rss_mb"] = Rounded(peakRssMb(), 1);
    // A run of twenty minutes or more also says whether it stayed flat: memory after the first ten
    // minutes, and the frame cost of the first and the last ten.
    if (run.simSeconds >= 1200) {
        line["peak_rss_mb_at_600s"] = Rounded(run.peakRssMbAt600s, 1);
        line["frame_us_p99_first_600s"] = Rounded(WindowPercentile(run.frameMicros, 0, 600, 0.99), 1);
        // At exactly 1200 seconds this window starts where the first one ends; in longer runs the
        // middle is left out of both.
        line["frame_us_p99_last_600s"] =
            Rounded(WindowPercentile(run.frameMicros, run.simSeconds - 600, run.simSeconds, 0.99), 1);
    }
    // Without render samples these fields are absent, not zero.
    if (!run.renderMicros.empty()) {
        line["fps_p50"] = Rounded(Percentile(run.framesPerSecond, 0.50), 1);
        line["render_us_p50"] = Rounded(Percentile(run.renderMicros, 0.50), 1);
        line["render_us_p99"] = Rounded(Percentile(run.renderMicros, 0.99), 1);
    }
    return line.dump();
}

std::string runLengthSummary(const AutopilotStats& stats) {
    std::ostringstream out;
    out << "autopilot runs finished: " << stats.runSeconds.size();
    if (!stats.runSeconds.empty()) {
        std::vector<float> sorted = stats.runSeconds;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (float s : sorted) sum += s;
        // For an even count the median is the upper of the two middle values: with 4 runs, index
        // 2, the third shortest.
        out << ", seconds min " << Rounded(sorted.front(), 1) << " median " << Rounded(sorted[sorted.size() / 2], 1)
            << " mean " << Rounded(sum / static_cast<double>(sorted.size()), 1) << " max " << Rounded(sorted.back(), 1);
    }
    return out.str();
}
