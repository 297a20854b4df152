/*
 * Finds the first clock time in a text and converts it to 24-hour form, giving no value when
 * nothing matches or a field is out of range.
 */
#include "monetisation/time_of_day.h"

#include <regex>

std::optional<TimeOfDay> ParseTimeOfDay(const std::string& text) {
    // The first h:mm[:ss] in the text, an optional AM/PM after it.
    static const std::regex pattern(R"((^|[^0-9])([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?(?:\.[0-9]+)?\s*([AaPp][Mm])?)");
    std::smatch m;
    // The hour may not follow another digit, so "123:45" is not read as 23:45.
    if (!std::regex_search(text, m, pattern)) return std::nullopt;
    TimeOfDay t;
    t.hour = std::stoi(m[2].str());
    t.minute = std::stoi(m[3].str());
    t.second = m[4].matched ? std::stoi(m[4].str()) : 0;
    if (m[5].matched) {
        if (t.hour < 1 || t.hour > 12) return std::nullopt;
        const bool pm = m[5].str()[0] == 'P' || m[5].str()[0] == 'p';
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
        // 12 and 7 PM gives 19.
        t.hour = t.hour % 12 + (pm ? 12 : 0);
    }
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}
