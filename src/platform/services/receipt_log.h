#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The local store's append-only record of purchases, one line per event, each ending in "#":
//   purchase <receipt> <product> #    the player confirmed; written and synced before any grant
//   complete <receipt> #              the game reported the purchase as granted
// Receipt numbers only grow, also across a lost or deleted log (they never fall below the clock in
// milliseconds), so "granted up to receipt N" is a sound mark for the game to keep. A line without its
// end mark (torn by a kill mid-write) is ignored, whatever prefix of a line it holds. Nothing is ever
// rewritten.
class ReceiptLog {
public:
    struct Receipt {
        std::uint64_t id = 0;
        std::string productId;
        bool completed = false;
    };

    explicit ReceiptLog(std::string path);

    const std::string& path() const { return path_; }
    // Reads the file again; a missing file is an empty log.
    void load();
    // Confirmed purchases not reported complete, oldest first.
    std::vector<Receipt> pending() const;
    const std::vector<Receipt>& receipts() const { return receipts_; }

    // Logs a new purchase of `productId` (no spaces) and returns its receipt, or 0 when the log cannot
    // be written (then nothing was bought). `nowMillis` is the clock in milliseconds since 1970.
    std::uint64_t logPurchase(const std::string& productId, std::uint64_t nowMillis);
    // Marks a receipt complete; false when the mark could not be written (it is delivered again).
    bool logComplete(std::uint64_t id);

private:
    Receipt* find(std::uint64_t id);
    bool Append(const std::string& line);

    std::string path_;
    std::vector<Receipt> receipts_;
    std::uint64_t lastId_ = 0;
    bool tornTail_ = false;
};

}  // namespace engine
