#pragma once
#include <deque>
#include <string>

namespace engine {

// Text typed by the player, queued by the backend (text events, Backspace, Enter) and handed by
// UiSystem to the focused text input once per frame.
class UiKeyQueue {
public:
    struct Entry {
        enum class Kind { text, backspace, enter } kind;
        std::string text;  // UTF-8, for Kind::text
    };
    void pushText(std::string utf8) { entries_.push_back({Entry::Kind::text, std::move(utf8)}); }
    void pushBackspace() { entries_.push_back({Entry::Kind::backspace, {}}); }
    void pushEnter() { entries_.push_back({Entry::Kind::enter, {}}); }
    bool empty() const { return entries_.empty(); }
    Entry pop() {
        Entry e = std::move(entries_.front());
        entries_.pop_front();
        return e;
    }
    void clear() { entries_.clear(); }

private:
    std::deque<Entry> entries_;
};

}  // namespace engine
