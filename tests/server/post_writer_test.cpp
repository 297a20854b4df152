// The post writer against a store whose commits the test can hold, fail or make lose a deadlock.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "post_writer.h"

namespace server_test {
namespace {

using namespace score_server;
using namespace std::chrono_literals;

// The state through which a test steers the fake store and watches it. The test and the post
// writer work on it from different threads, so changes made while a writer is busy go under
// `mutex`, and `changed` wakes whichever side is waiting.
struct Script {
    std::mutex mutex;
    std::condition_variable changed;
    bool hold = false;          // commits wait while set
    int commitsWaiting = 0;
    int failNext = 0;           // commits that fail for good
    int deadlockNext = 0;       // commits that lose a deadlock
    std::vector<std::string> applied;  // ids in the order they were applied, committed or not
    int commits = 0;

    // Gives the predicate's last value after at most ten seconds, so a stuck writer fails an
    // assertion instead of hanging the run. The predicate runs with `mutex` held and must not lock
    // it again.
    template <class Pred>
    bool WaitFor(Pred pred) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, pred);
    }
};

// Keeps no rows: a load finds nothing and a save does nothing, so what a test can observe is the
// order of applies and the outcome of commits.
class ScriptedWriter final : public ScoreWriter {
public:
    explicit ScriptedWriter(Script& script) : s_(script) {}
    void Begin() override {}
    std::optional<PlayerRow> Load(const std::string&) override { return std::nullopt; }
    PlayerRow Apply(const std::string& idHash, const ScorePost& post, int64_t reached) override {
        std::lock_guard lock(s_.mutex);
        // Recorded before the commit is decided, so a batch that is run again leaves its ids here
        // a second time.
        s_.applied.push_back(idHash);
        return PlayerRow{post.name, post.avatar, post.country, post.score, reached, post.win, post.lose, post.fail};
    }
    void Save(const std::string&, const PlayerRow&) override {}
    void Execute(const char*) override {}
    void Commit() override {
        std::unique_lock lock(s_.mutex);
        // The count goes up and is announced before the wait, which lets a test know that a
        // transaction is really stuck here before it queues more posts.
        ++s_.commitsWaiting;
        s_.changed.notify_all();
        s_.changed.wait(lock, [&] { return !s_.hold; });
        --s_.commitsWaiting;
        // The outcome is chosen after the hold ends, so a test can still set it while the commit
        // waits. A deadlock is taken before a plain failure if both are set.
        if (s_.deadlockNext > 0) {
            --s_.deadlockNext;
            // The `true` sets this error apart from the one below: the writer runs a deadlocked
            // batch again, but answers a plain failure with false.
            throw StoreError("deadlock detected", true);
        }
        if (s_.failNext > 0) {
            --s_.failNext;
            throw StoreError("disk full");
        }
        ++s_.commits;
        s_.changed.notify_all();
    }
    void Rollback() override {}

private:
    Script& s_;
};

// Writers opened here share the one script. There is no reader, so code under test must not ask
// this store for one.
class ScriptedStore final : public ScoreStore {
public:
    explicit ScriptedStore(Script& script) : s_(script) {}
    std::unique_ptr<ScoreReader> OpenReader() override { return nullptr; }
    std::unique_ptr<ScoreWriter> OpenWriter() override { return std::make_unique<ScriptedWriter>(s_); }

private:
    Script& s_;
};

// A well-formed id hash ending in `n`.
std::string Id(int n) {
    // Padding keeps the length at 64. Ids of single-digit numbers differ in the last character
    // alone, so they sort as their numbers do: Id(3), Id(7), Id(8).
    std::string tail = std::to_string(n);
    return std::string(64 - tail.size(), 'a') + tail;
}

ScorePost Post(int n, int64_t score = 100) {
    ScorePost post;
    post.idHash = Id(n);
    post.name = "P" + std::to_string(n);
    post.avatar = "Null";
    post.country = "Null";
    post.score = score;
    return post;
}

// Collects the answers in the order they arrive. The callbacks hold a pointer to this object, so
// it has to outlive the writer that calls them.
struct Answers {
    std::mutex mutex;
    std::vector<std::pair<int, bool>> got;  // post number, committed
    PostWriter::Done For(int n) {
        return [this, n](bool committed) {
            std::lock_guard lock(mutex);
            got.emplace_back(n, committed);
        };
    }
    size_t Count() {
        std::lock_guard lock(mutex);
        return got.size();
    }
};

// The tests create their writer as a local variable, so it is destroyed before the script, store,
// caches and answers it works with.
struct PostWriterTest : ::testing::Test {
    Script script;
    ScriptedStore store{script};
    RankingCache cache;
    BestScoreCache bests;
    Answers answers;

    void Hold(bool on) {
        // Takes the script's mutex itself, so a caller must not already hold it.
        std::lock_guard lock(script.mutex);
        script.hold = on;
        script.changed.notify_all();
    }
    bool WaitUntilACommitIsHeld() {
        return script.WaitFor([&] { return script.commitsWaiting > 0; });
    }
    bool WaitForAnswers(size_t n) {
        // Polls for up to 1000 times 10 ms, about ten seconds, and returns as soon as enough
        // answers are in.
        for (int i = 0; i < 1000 && answers.Count() < n; ++i) std::this_thread::sleep_for(10ms);
        return answers.Count() >= n;
    }
};

TEST_F(PostWriterTest, AFullQueueRefusesTheNextPostAndTheRestAreCommitted) {
    PostWriter writer(store, cache, bests, 2);
    Hold(true);
    ASSERT_TRUE(writer.Submit(Post(1), answers.For(1)));
    ASSERT_TRUE(WaitUntilACommitIsHeld());  // post 1 is in a transaction, the queue is empty
    EXPECT_TRUE(writer.Submit(Post(2), answers.For(2)));
    EXPECT_TRUE(writer.Submit(Post(3), answers.For(3)));
    EXPECT_FALSE(writer.Submit(Post(4), answers.For(4))) << "the third post waiting exceeds a queue of two";
    Hold(false);
    ASSERT_TRUE(WaitForAnswers(3));
    // Declared after the writer, so the lock is released before the writer's destructor runs and
    // may still need to deliver answers.
    std::lock_guard lock(answers.mutex);
    for (const auto& [n, committed] : answers.got) {
        EXPECT_TRUE(committed) << n;
        EXPECT_NE(n, 4);
    }
}

TEST_F(PostWriterTest, EveryQueuedPostIsCommittedAndAnsweredAtShutdown) {
    auto writer = std::make_unique<PostWriter>(store, cache, bests);
    Hold(true);
    ASSERT_TRUE(writer->Submit(Post(1), answers.For(1)));
    ASSERT_TRUE(WaitUntilACommitIsHeld());
    for (int n = 2; n <= 5; ++n) ASSERT_TRUE(writer->Submit(Post(n), answers.For(n)));
    // Destroying the writer blocks until the held commit ends, so it happens on a second thread
    // while this one stays free to release the hold.
    std::thread stopper([&] { writer.reset(); });
    std::this_thread::sleep_for(50ms);  // the destructor is waiting for the held commit
    Hold(false);
    stopper.join();
    ASSERT_EQ(answers.Count(), 5u) << "every post queued before the stop was answered";
    // The writer is gone once `stopper` is joined, so no callback can still be adding answers and
    // the list is read without its lock.
    for (const auto& [n, committed] : answers.got) EXPECT_TRUE(committed) << n;
    EXPECT_EQ(script.applied.size(), 5u);
}

TEST_F(PostWriterTest, AFailedCommitAnswersNotDoneAndRaisesNoBest) {
    PostWriter writer(store, cache, bests);
    // Set before the first post is submitted, so the one commit this test causes is the one that
    // fails.
    script.failNext = 1;
    ASSERT_TRUE(writer.Submit(Post(1, 900), answers.For(1)));
    ASSERT_TRUE(WaitForAnswers(1));
    EXPECT_FALSE(answers.got[0].second);
    EXPECT_EQ(bests.Find(Id(1)), std::nullopt) << "a best that was not stored must not shortcut later posts";
}

TEST_F(PostWriterTest, ABatchThatLostADeadlockRunsAgainInKeyOrder) {
    PostWriter writer(store, cache, bests);
    Hold(true);
    ASSERT_TRUE(writer.Submit(Post(9), answers.For(9)));
    ASSERT_TRUE(WaitUntilACommitIsHeld());
    // These four wait behind the held commit and form the second batch. Player 3 appears twice to
    // show that both of its posts are kept.
    for (int n : {7, 3, 8, 3}) ASSERT_TRUE(writer.Submit(Post(n), answers.For(n)));
    {
        std::lock_guard lock(script.mutex);
        // Post 9 was already applied once. Clearing the list here means the Id(9) expected below
        // can come from the second run alone.
        script.applied.clear();
        script.deadlockNext = 1;  // the held commit loses a deadlock
    }
    Hold(false);
    ASSERT_TRUE(WaitForAnswers(5));
    for (const auto& [n, committed] : answers.got) EXPECT_TRUE(committed) << n;
    // The first batch ran again, the second wrote its rows in key order, a player's posts in turn.
    EXPECT_EQ(script.applied, (std::vector<std::string>{Id(9), Id(3), Id(3), Id(7), Id(8)}));
    // The lost attempt is not counted: one commit is post 9's second run, the other the batch of
    // four.
    EXPECT_EQ(script.commits, 2);
    ASSERT_TRUE(bests.Find(Id(7)));
    EXPECT_EQ(bests.Find(Id(7))->best, 100);
}

TEST_F(PostWriterTest, APostWaitingPastItsDeadlineIsAnsweredNotDoneAndNotWritten) {
    PostWriter writer(store, cache, bests, 100, 50ms);
    Hold(true);
    ASSERT_TRUE(writer.Submit(Post(1), answers.For(1)));
    ASSERT_TRUE(WaitUntilACommitIsHeld());  // the database hangs on post 1
    ASSERT_TRUE(writer.Submit(Post(2), answers.For(2)));
    // Well past the 50 ms deadline given to the writer, so post 2 has expired when post 3 arrives.
    std::this_thread::sleep_for(120ms);
    // Post 2 waited too long: the next post to arrive answers it, while the commit still hangs.
    ASSERT_TRUE(writer.Submit(Post(3), answers.For(3)));
    ASSERT_TRUE(WaitForAnswers(1));
    {
        std::lock_guard lock(answers.mutex);
        // Post 1 can't be answered while its commit is held, so the first answer has to be the
        // expiry of post 2.
        EXPECT_EQ(answers.got[0], std::make_pair(2, false));
    }
    Hold(false);
    ASSERT_TRUE(WaitForAnswers(3));
    std::lock_guard lock(answers.mutex);
    // Post 1 was already in its transaction, so the time it spent there does not turn a successful
    // commit into a refusal.
    EXPECT_EQ(answers.got[1], std::make_pair(1, true));
    // Post 3 may or may not have met its own deadline on a slow machine; post 2 never is written.
    EXPECT_EQ(std::count(script.applied.begin(), script.applied.end(), Id(2)), 0) << "an expired post is not written";
}

}  // namespace
}  // namespace server_test
