/*
 * Reads the system clock, splits a moment into local calendar fields and counts the seconds
 * between two sets of fields. The count is pure calendar arithmetic, so daylight-saving shifts do
 * not enter it.
 */
#include "platform/services/clock.h"

#include <ctime>

namespace engine {

std::chrono::system_clock::time_point SystemClock::now() const {
    return std::chrono::system_clock::now();
}

LocalDateTime toLocalDateTime(std::chrono::system_clock::time_point at) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm parts{};
    ::tzset();
    ::localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

}  // namespace engine

namespace engine {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (the civil-from-days inverse).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // January and February count towards the previous year, which puts the leap day last. Thus
    // 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe 135080, and the result is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t secondsOf(const LocalDateTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

std::int64_t secondsBetween(const LocalDateTime& from, const LocalDateTime& to) { return secondsOf(to) - secondsOf(from); }

}  // namespace engine
