#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>

#include "score_store.h"

namespace server_test {

// What the test makes a FaultyStore do.
struct StoreFaults {
    std::atomic<bool> throwOnRead{false};    // rankings throw a plain std::logic_error
    std::atomic<bool> storeDown{false};      // every read throws StoreError
    std::mutex mutex;
    std::condition_variable changed;
    bool holdCommits = false;
    int commitsHeld = 0;

    void Hold(bool on);
    bool WaitForHeldCommit();  // false after 10 s without one
};

// A real store with faults the test switches on.
class FaultyStore final : public score_server::ScoreStore {
public:
    FaultyStore(std::unique_ptr<score_server::ScoreStore> inner, StoreFaults& faults)
        : inner_(std::move(inner)), faults_(faults) {}
    std::unique_ptr<score_server::ScoreReader> OpenReader() override;
    std::unique_ptr<score_server::ScoreWriter> OpenWriter() override;
    std::string Identity() const override { return inner_->Identity(); }

private:
    std::unique_ptr<score_server::ScoreStore> inner_;
    StoreFaults& faults_;
};

// A FaultyStore over the SQLite file scores.db in `dir`.
std::unique_ptr<FaultyStore> FaultySqliteStore(const std::filesystem::path& dir, StoreFaults& faults);

}  // namespace server_test
