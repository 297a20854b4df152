#pragma once
#include <chrono>

namespace score_server {

// Daily rotation reads the date through this, so tests can pin the day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::chrono::system_clock::time_point at) : at_(at) {}
    std::chrono::system_clock::time_point Now() const override { return at_; }
    void Set(std::chrono::system_clock::time_point at) { at_ = at; }

private:
    std::chrono::system_clock::time_point at_;
};

}  // namespace score_server
