#pragma once
#include <optional>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "raw_http.h"
#include "server_config.h"
#include "server_process.h"

namespace server_test {

enum class Backend { sqlite, postgres };

std::string BackendName(const testing::TestParamInfo<Backend>& info);

// A fresh temp folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Form body from name/value pairs in the given order, each value encoded.
std::string Form(const std::vector<std::pair<std::string, std::string>>& fields);

// The post the game sends, field for field.
struct GamePost {
    std::string idUser = "device-1";
    std::string name = "Ann";
    std::string avatar = "Null";
    std::string score = "100";
    std::string country = "Null";
    std::string win = "0", lose = "0", fail = "0";
    std::optional<std::string> post;  // the race counts' batch id, sent only when set
    std::string Body() const;
};

// A hash key file in `dir` (written once) for servers that share one database.
std::string SharedKeyFile(const TempDir& dir);

// Settings for a server run inside the test process on a SQLite store in `dir`, on a free port.
score_server::ServerConfig InProcessConfig(const TempDir& dir);

std::string CountryQuery(const std::string& country, const std::string& limit = "30");
std::string BoardQuery(const std::string& limit = "30");

// A running server on the backend of the test parameter, with its own empty store.
class ServerFixture : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    // (Re)starts the server with extra flags; the store is kept.
    void StartServer(const std::vector<std::string>& extra = {});
    void CrashServer() { server_->Kill(); }
    unsigned short port() const { return server_->port(); }

    HttpResponse Post(const std::string& path, const std::string& body) { return PostOnce(port(), path, body); }
    // Expects status 200 and returns the body.
    std::string Ok(const std::string& path, const std::string& body);

    std::unique_ptr<TempDir> dir_;
    std::string dbUrl_;
    std::unique_ptr<ServerProcess> server_;
};

#define ZORVIK_SERVER_BACKENDS(Fixture) \
    INSTANTIATE_TEST_SUITE_P(Stores, Fixture, testing::Values(Backend::sqlite, Backend::postgres), BackendName)

}  // namespace server_test
