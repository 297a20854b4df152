#pragma once
#include <string>

#include "score_store.h"

namespace score_server {

// PostgreSQL through libpq, for operators who outgrow one machine's SQLite file.
class PostgresScoreStore final : public ScoreStore {
public:
    explicit PostgresScoreStore(std::string url);

    std::unique_ptr<ScoreReader> OpenReader() override;
    std::unique_ptr<ScoreWriter> OpenWriter() override;
    std::string Identity() const override { return identity_; }

private:
    std::string url_;
    std::string identity_;
};

}  // namespace score_server
