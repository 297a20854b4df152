#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "score_store.h"

namespace score_server {

// SQLite in WAL mode: readers never wait for the writer, and checkpoints run on a thread
// of their own instead of inside a commit.
class SqliteScoreStore final : public ScoreStore {
public:
    explicit SqliteScoreStore(std::filesystem::path file);
    ~SqliteScoreStore() override;

    std::unique_ptr<ScoreReader> OpenReader() override;
    std::unique_ptr<ScoreWriter> OpenWriter() override;
    std::string Identity() const override;

private:
    void Checkpoint();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread checkpointer_;
};

}  // namespace score_server
