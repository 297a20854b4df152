/*
 * Keeps purchases in memory in step with a log file that only grows. load() replays the file from
 * the top, so a completion counts only after its purchase, and notes whether the last line was cut
 * off. logPurchase() and logComplete() write through Append() first and change memory only once
 * that succeeds, so memory does not claim an event whose write failed.
 */
#include "platform/services/receipt_log.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "platform/services/atomic_file.h"

namespace engine {
namespace {

constexpr const char* kEndMark = "#";

// Zero is refused because logPurchase() returns it for failure.
bool parseId(const std::string& text, std::uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

// Blanks would split the id into several words when load() reads the line back.
bool validProductId(const std::string& id) {
    return !id.empty() && std::none_of(id.begin(), id.end(), [](unsigned char c) { return c <= ' ' || c == 127; });
}

}  // namespace

ReceiptLog::ReceiptLog(std::string path) : path_(std::move(path)) { load(); }

void ReceiptLog::load() {
    receipts_.clear();
    lastId_ = 0;
    const std::string text = readWholeFile(path_).value_or("");
    tornTail_ = !text.empty() && text.back() != '\n';
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) break;  // an unfinished last line was never fully written
        std::istringstream line(text.substr(start, end - start));
        start = end + 1;
        std::vector<std::string> words;
        for (std::string w; line >> w;) words.push_back(w);
        // Only a line that got as far as its end mark was written whole.
        if (words.size() < 3 || words.back() != kEndMark) continue;
        std::uint64_t id = 0;
        if (!parseId(words[1], id)) continue;
        // The first purchase line for a receipt wins; a repeat is skipped and cannot reset
        // completed.
        if (words[0] == "purchase" && words.size() == 4 && validProductId(words[2]) && !find(id)) {
            receipts_.push_back({id, words[2], false});
            lastId_ = std::max(lastId_, id);
        } else if (words[0] == "complete" && words.size() == 3) {
            if (Receipt* r = find(id)) r->completed = true;
        }
    }
}

std::vector<ReceiptLog::Receipt> ReceiptLog::pending() const {
    std::vector<Receipt> out;
    for (const Receipt& r : receipts_)
        if (!r.completed) out.push_back(r);
    return out;
}

std::uint64_t ReceiptLog::logPurchase(const std::string& productId, std::uint64_t nowMillis) {
    if (!validProductId(productId)) return 0;
    // Takes the clock unless it lags: after receipt 1000, a clock of 900 gives 1001 and one of
    // 5000 gives 5000.
    const std::uint64_t id = std::max(lastId_ + 1, nowMillis);
    if (!Append("purchase " + std::to_string(id) + " " + productId)) return 0;
    receipts_.push_back({id, productId, false});
    lastId_ = id;
    return id;
}

bool ReceiptLog::Append(const std::string& line) {
    // A torn last line is closed first, so it cannot swallow the new one.
    if (!appendToFileDurably(path_, (tornTail_ ? "\n" : "") + line + " " + kEndMark + "\n")) return false;
    tornTail_ = false;
    return true;
}

bool ReceiptLog::logComplete(std::uint64_t id) {
    Receipt* r = find(id);
    if (!r) return false;
    // Repeating a completion succeeds without a second line in the file.
    if (r->completed) return true;
    if (!Append("complete " + std::to_string(id))) return false;
    r->completed = true;
    return true;
}

// The pointer goes into receipts_, so it holds only until the vector is next added to or reloaded.
ReceiptLog::Receipt* ReceiptLog::find(std::uint64_t id) {
    for (Receipt& r : receipts_)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace engine
