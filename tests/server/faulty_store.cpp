#include "faulty_store.h"

#include <chrono>
#include <stdexcept>

#include "sqlite_score_store.h"

namespace server_test {

using namespace score_server;

void StoreFaults::Hold(bool on) {
    std::lock_guard lock(mutex);
    holdCommits = on;
    changed.notify_all();
}

bool StoreFaults::WaitForHeldCommit() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [this] { return commitsHeld > 0; });
}

namespace {

class FaultyReader final : public ScoreReader {
public:
    FaultyReader(std::unique_ptr<ScoreReader> inner, StoreFaults& faults) : inner_(std::move(inner)), f_(faults) {}
    std::vector<RankingRow> Top(const BoardKey& board, int limit) override {
        if (f_.storeDown) throw StoreError("connection refused");
        if (f_.throwOnRead) throw std::logic_error("a fault in the code");
        return inner_->Top(board, limit);
    }
    std::optional<PlayerRow> StoredBest(const std::string& idHash) override {
        if (f_.storeDown) throw StoreError("connection refused");
        return inner_->StoredBest(idHash);
    }

private:
    std::unique_ptr<ScoreReader> inner_;
    StoreFaults& f_;
};

class HeldWriter final : public ScoreWriter {
public:
    HeldWriter(std::unique_ptr<ScoreWriter> inner, StoreFaults& faults) : inner_(std::move(inner)), f_(faults) {}
    void Begin() override { inner_->Begin(); }
    std::optional<PlayerRow> Load(const std::string& idHash) override { return inner_->Load(idHash); }
    PlayerRow Apply(const std::string& idHash, const ScorePost& post, int64_t reached) override {
        return inner_->Apply(idHash, post, reached);
    }
    void Save(const std::string& idHash, const PlayerRow& row) override { inner_->Save(idHash, row); }
    void Execute(const char* sql) override { inner_->Execute(sql); }
    void Commit() override {
        {
            std::unique_lock lock(f_.mutex);
            ++f_.commitsHeld;
            f_.changed.notify_all();
            f_.changed.wait(lock, [&] { return !f_.holdCommits; });
            --f_.commitsHeld;
        }
        inner_->Commit();
    }
    void Rollback() override { inner_->Rollback(); }

private:
    std::unique_ptr<ScoreWriter> inner_;
    StoreFaults& f_;
};

}  // namespace

std::unique_ptr<ScoreReader> FaultyStore::OpenReader() {
    return std::make_unique<FaultyReader>(inner_->OpenReader(), faults_);
}

std::unique_ptr<ScoreWriter> FaultyStore::OpenWriter() {
    return std::make_unique<HeldWriter>(inner_->OpenWriter(), faults_);
}

std::unique_ptr<FaultyStore> FaultySqliteStore(const std::filesystem::path& dir, StoreFaults& faults) {
    return std::make_unique<FaultyStore>(std::make_unique<SqliteScoreStore>(dir / "scores.db"), faults);
}

}  // namespace server_test
