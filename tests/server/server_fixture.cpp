/*
 * Builds what the server tests run on: temp folders, form bodies and a server process on SQLite or
 * PostgreSQL. SetUp makes the folder and, for PostgreSQL, a new database, and StartServer then
 * turns them into command-line flags. Both belong to the fixture and not to the process, so a
 * restarted server finds the same store.
 */
#include <fstream>
#include "server_fixture.h"

#include <cstdlib>

#include "postgres_cluster.h"

namespace server_test {

std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::sqlite ? "SQLite" : "PostgreSQL";
}

TempDir::TempDir() {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/zorvik-server-test-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string Form(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body.push_back('&');
        body += FormEncode(name) + "=" + FormEncode(value);
    }
    return body;
}

std::string GamePost::Body() const {
    std::string body = Form({{"table", "useKorvane"}, {"idUser", idUser}, {"name", name}, {"avatar", avatar},
                             {"score", score}, {"country", country}, {"win", win}, {"lose", lose}, {"fail", fail}});
    // Form puts no '&' before its first pair, so the separator is added here.
    if (post) body += "&" + Form({{"post", *post}});
    return body;
}

score_server::ServerConfig InProcessConfig(const TempDir& dir) {
    score_server::ServerConfig config;
    // Port 0 lets the system pick a free port; tests read it back from the running app.
    config.port = 0;
    config.dataDir = dir.path();
    config.threads = 2;
    return config;
}

std::string CountryQuery(const std::string& country, const std::string& limit) {
    return Form({{"table", "useKorvane"}, {"limit", limit}, {"country", country}});
}

std::string BoardQuery(const std::string& limit) { return Form({{"table", "useKorvane"}, {"limit", limit}}); }

void ServerFixture::SetUp() {
    dir_ = std::make_unique<TempDir>();
    if (GetParam() == Backend::postgres) {
        // The skip returns from SetUp at once, so no server is started and the test body does not
        // run.
        if (!PostgresCluster::Installed()) GTEST_SKIP() << "no PostgreSQL binaries under /usr/lib/postgresql";
        dbUrl_ = PostgresCluster::Shared().NewDatabase();
    }
    StartServer();
}

std::string SharedKeyFile(const TempDir& dir) {
    const std::filesystem::path path = dir.path() / "shared.key";
    // An existing key is left alone, since a server started later must hash ids to the same rows.
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary) << std::string(32, 'k') << "-test-key";
    return path.string();
}

void ServerFixture::StartServer(const std::vector<std::string>& extra) {
    // The old process is ended and waited for before the new one starts, so the two do not share
    // the store.
    server_.reset();
    // The tests send far more than a player would, from one address: no rate limit unless asked.
    std::vector<std::string> args = {"--listen", "127.0.0.1:0", "--data", dir_->path().string(), "--threads", "4",
                                     "--rate-limit", "0"};
    if (!dbUrl_.empty()) {
        args.push_back("--db");
        args.push_back(dbUrl_);
        args.push_back("--hash-key-file");
        args.push_back(SharedKeyFile(*dir_));
    }
    args.insert(args.end(), extra.begin(), extra.end());
    server_ = std::make_unique<ServerProcess>(args);
}

// A wrong status is recorded without stopping the test, and the body is returned in either case.
std::string ServerFixture::Ok(const std::string& path, const std::string& body) {
    HttpResponse response = Post(path, body);
    EXPECT_EQ(response.status, 200) << path << " " << body << " -> " << response.body;
    return response.body;
}

}  // namespace server_test
