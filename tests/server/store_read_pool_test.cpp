// The read threads: every job runs, also those queued at the stop, and one that waited past its
// deadline runs without a reader so that its request is answered at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "store_read_pool.h"

namespace server_test {
namespace {

using namespace score_server;
using namespace std::chrono_literals;

// Lets the test hold the pool's one thread inside Top for as long as it likes. The reader sets
// waiting, signals, and sleeps until open is set; the test waits for that signal, queues a second
// job, lets it outlive the deadline and then opens the gate. Both flags change under the mutex,
// and one condition variable serves both directions.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool waiting = false;
};

class GatedReader final : public ScoreReader {
public:
    explicit GatedReader(Gate& gate) : gate_(gate) {}
    std::vector<RankingRow> Top(const BoardKey&, int) override {
        std::unique_lock lock(gate_.mutex);
        gate_.waiting = true;
        gate_.changed.notify_all();
        gate_.changed.wait(lock, [&] { return gate_.open; });
        return {};
    }
    std::optional<PlayerRow> StoredBest(const std::string&) override { return std::nullopt; }

private:
    Gate& gate_;
};

class GatedStore final : public ScoreStore {
public:
    explicit GatedStore(Gate& gate) : gate_(gate) {}
    std::unique_ptr<ScoreReader> OpenReader() override { return std::make_unique<GatedReader>(gate_); }
    std::unique_ptr<ScoreWriter> OpenWriter() override { return nullptr; }

private:
    Gate& gate_;
};

TEST(StoreReadPool, AJobPastItsDeadlineRunsWithoutAReaderAndQueuedJobsRunAtTheStop) {
    Gate gate;
    GatedStore store(gate);
    // With a single thread the second job has to queue behind the first.
    auto pool = std::make_unique<StoreReadPool>(store, 1, 50ms);
    std::atomic<int> ran{0}, expired{0};
    ASSERT_TRUE(pool->Submit([&](ScoreReader* reader) {
        ASSERT_NE(reader, nullptr);
        reader->Top({}, 1);  // the database hangs here
        ++ran;
    }));
    {
        // The second job is sure to wait in the queue once the first is known to be inside Top;
        // the ten seconds bound the wait if it never gets there.
        std::unique_lock lock(gate.mutex);
        ASSERT_TRUE(gate.changed.wait_for(lock, 10s, [&] { return gate.waiting; }));
    }
    ASSERT_TRUE(pool->Submit([&](ScoreReader* reader) { ++(reader ? ran : expired); }));
    std::this_thread::sleep_for(120ms);  // longer than the deadline
    {
        std::lock_guard lock(gate.mutex);
        gate.open = true;
        gate.changed.notify_all();
    }
    // The counters are read after the stop, because the second job may still be queued when the
    // gate opens.
    pool->Stop();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(expired, 1) << "the job that waited too long was told so rather than dropped";
    EXPECT_FALSE(pool->Submit([](ScoreReader*) {})) << "a stopped pool takes no more work";
}

}  // namespace
}  // namespace server_test
