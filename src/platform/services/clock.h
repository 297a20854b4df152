#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// A calendar moment on the device's local clock.
struct LocalDateTime {
    int year = 1970;
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int hour = 0;       // 0..23
    int minute = 0;
    int second = 0;     // 0..60 (leap second)
    int dayOfWeek = 4;  // 0 = Sunday .. 6 = Saturday
    bool operator==(const LocalDateTime&) const = default;
};

// Where "now" comes from, so tests can set any date.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() const override;
};

// Stays where it is set until moved.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::chrono::system_clock::time_point at) : at_(at) {}
    std::chrono::system_clock::time_point now() const override { return at_; }
    void set(std::chrono::system_clock::time_point at) { at_ = at; }
    void advance(std::chrono::system_clock::duration by) { at_ += by; }

private:
    std::chrono::system_clock::time_point at_;
};

// Seconds from `from` to `to` on the calendar (negative when `to` is earlier), each read as a wall-clock
// reading without a time zone: what a player sees on the device's clock.
std::int64_t secondsBetween(const LocalDateTime& from, const LocalDateTime& to);

// In the process's time zone (TZ), as the operating system sees it.
LocalDateTime toLocalDateTime(std::chrono::system_clock::time_point at);

}  // namespace engine
