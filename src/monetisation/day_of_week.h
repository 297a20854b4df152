#pragma once
#include <string>

// One weekday of the reminder's week: whether a reminder may fall on it and at what time of day.
struct DayOfWeek {
    std::string dayName;  // a label only
    bool alowRemind = true;
    std::string time;  // a time of day, e.g. "19:00" or "7:30:00 PM"; only hours, minutes and seconds count
};
