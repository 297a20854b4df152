#include "app/autopilot_report.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/autopilot.h"

namespace {

float Percentile(std::vector<float> values, double p) {
    if (values.empty()) return 0;
    const auto k = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

double PeakRssMb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

double Rounded(double v, int digits) {
    const double f = std::pow(10.0, digits);
    return std::round(v * f) / f;
}

}  // namespace

std::string autopilotReport(const HeadlessRun& run, const AutopilotStats& stats) {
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
    line["shop_visits"] = stats.shopVisits;
    line["purchases"] = stats.purchases;
    line["peak_rss_mb"] = Rounded(PeakRssMb(), 1);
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
        out << ", seconds min " << Rounded(sorted.front(), 1) << " median " << Rounded(sorted[sorted.size() / 2], 1)
            << " mean " << Rounded(sum / static_cast<double>(sorted.size()), 1) << " max " << Rounded(sorted.back(), 1);
    }
    return out.str();
}
