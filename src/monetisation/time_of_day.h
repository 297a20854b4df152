#pragma once
#include <optional>
#include <string>

// Hours, minutes and seconds read from a date-and-time text: "19:00", "19:00:30", "7:30 PM",
// "2024-01-05 19:00:00" or "2024-01-05T19:00:00"; the date part is ignored.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};
std::optional<TimeOfDay> ParseTimeOfDay(const std::string& text);
