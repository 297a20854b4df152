// The browser build served beside the game's paths, and which other origins may read the replies.
#include <fstream>

#include "server_app.h"
#include "server_config.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// Runs the server app inside the test process and checks which files it serves from a web folder,
// which paths it refuses, what it tells other origins, and how the matching flags are parsed.
// Write lays down a file together with its parent folders, and the fixture builds the folder with
// it before each test. A test then calls Start, which creates app_, and only after that can Get or
// a RawHttp connect to the port.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A server with a web folder (index.html, index.wasm, a sub-folder) beside a secret it must not give out.
class WebFolder : public testing::Test {
protected:
    void SetUp() override {
        // Lies one level above the web folder, where "/../secret.txt" would lead. Its text is what
        // the refusal test searches for in the replies.
        Write(dir_.path() / "secret.txt", "do not serve");
        Write(web() / "index.html", "<!doctype html>page");
        // The length is given because the literal starts with a zero byte; without it the string
        // would be empty.
        Write(web() / "index.wasm", std::string("\0asm", 4));
        Write(web() / "index.js", "var Module;");
        Write(web() / "index.data", "fonts");
        Write(web() / "fonts" / "a b.ttf", "font");
        Write(web() / ".hidden", "dot file");
        // A link inside the folder that points to its parent, so "/escape/secret.txt" leads out
        // without any dots in the path.
        std::filesystem::create_directory_symlink(dir_.path(), web() / "escape");
    }
    std::filesystem::path web() const { return dir_.path() / "web"; }

    void Start(std::vector<std::string> origins = {}) {
        score_server::ServerConfig config;
        // Port 0 lets the system pick a free port; the requests ask app_ for the real one.
        config.port = 0;
        config.dataDir = dir_.path() / "store";
        config.threads = 1;
        config.webDir = web();
        config.corsOrigins = std::move(origins);
        app_ = std::make_unique<score_server::ServerApp>(config);
    }

    // The target goes out exactly as written, so percent codes and dots reach the server
    // untouched. Each extra header must bring its own line end, because the blank line that closes
    // the headers follows directly.
    HttpResponse Get(const std::string& target, const std::string& extraHeaders = "") {
        RawHttp http(app_->Port());
        http.SendBytes("GET " + target + " HTTP/1.1\r\nHost: x\r\n" + extraHeaders + "\r\n");
        return http.ReadResponse();
    }

    // Declared before app_ and therefore destroyed after it, so the server is gone before its
    // folder object.
    TempDir dir_;
    std::unique_ptr<score_server::ServerApp> app_;
};

TEST_F(WebFolder, ServesTheBuildWithItsTypes) {
    Start();
    // The cases also cover "/" standing for index.html, a query that plays no part in choosing the
    // file, and "%20" decoded to the blank in "a b.ttf".
    struct Case { std::string target; std::string body; std::string type; } cases[] = {
        {"/", "<!doctype html>page", "text/html; charset=utf-8"},
        {"/index.html?server=x", "<!doctype html>page", "text/html; charset=utf-8"},
        {"/index.wasm", std::string("\0asm", 4), "application/wasm"},
        {"/index.js", "var Module;", "text/javascript; charset=utf-8"},
        {"/index.data", "fonts", "application/octet-stream"},
        {"/fonts/a%20b.ttf", "font", "font/ttf"},
    };
    for (const Case& c : cases) {
        HttpResponse r = Get(c.target);
        EXPECT_EQ(r.status, 200) << c.target;
        EXPECT_EQ(r.body, c.body) << c.target;
        EXPECT_EQ(r.headers["content-type"], c.type) << c.target;
    }
}

TEST_F(WebFolder, RefusesPathsThatLeaveTheFolder) {
    Start();
    // The same way out in several spellings: "/fonts/%2e%2e%2f%2e%2e%2fsecret.txt" decodes to
    // "/fonts/../../secret.txt", which climbs from fonts to web and then to its parent. The rest
    // are a backslash, a dot file, the link, a zero byte, a broken escape and a file that does not
    // exist.
    for (std::string target : {"/../secret.txt", "/fonts/../../secret.txt", "/%2e%2e/secret.txt", "/%2E%2E%2Fsecret.txt",
                               "/fonts/%2e%2e%2f%2e%2e%2fsecret.txt", "/..%5csecret.txt", "/.hidden", "/escape/secret.txt",
                               "/index.html%00.png", "/%zz", "/missing.js"}) {
        HttpResponse r = Get(target);
        // Either status will do, since a malformed path and an absent file are both refusals; what
        // counts is that the secret's text stays out of the body.
        EXPECT_TRUE(r.status == 400 || r.status == 404) << target << " gave " << r.status;
        EXPECT_EQ(r.body.find("do not serve"), std::string::npos) << target;
    }
}

TEST_F(WebFolder, GamePathsStillAnswerAndHeadSendsNoBody) {
    Start();
    HttpResponse missions = PostOnce(app_->Port(), "/GetMissions.php", Form({{"table", "MissionsZelo"}}));
    EXPECT_EQ(missions.status, 200);
    EXPECT_EQ(Get("/GetMissions.php").status, 405);  // the game's paths are never looked up as files

    RawHttp http(app_->Port());
    // Closed after the reply, since a HEAD reply announces a body length it does not send.
    http.SendBytes("HEAD /index.js HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    HttpResponse head = http.ReadResponse();
    EXPECT_EQ(head.status, 200);
    // The length of "var Module;", which a GET would send.
    EXPECT_EQ(head.headers["content-length"], "11");
    EXPECT_EQ(head.body, "");
}

TEST_F(WebFolder, OtherOriginsAreAllowedOnlyWhenNamed) {
    Start();
    EXPECT_EQ(Get("/index.js", "Origin: https://play.example.org\r\n").headers.count("access-control-allow-origin"), 0u);
    // Start builds the new server before the assignment destroys the old one, so without this
    // reset two servers would have the same store folder open at once.
    app_.reset();

    Start({"https://play.example.org", "http://localhost:8000"});
    HttpResponse allowed = Get("/index.js", "Origin: https://play.example.org\r\n");
    EXPECT_EQ(allowed.headers["access-control-allow-origin"], "https://play.example.org");
    // Tells caches that the reply depends on the Origin header, so a copy made for one origin is
    // not handed to another.
    EXPECT_EQ(allowed.headers["vary"], "Origin");
    // Near misses: another host, the allowed origin as a mere prefix, the wrong scheme and the
    // literal null. The whole origin has to match.
    for (std::string other : {"https://evil.example.org", "https://play.example.org.evil.net", "http://play.example.org", "null"}) {
        EXPECT_EQ(Get("/index.js", "Origin: " + other + "\r\n").headers.count("access-control-allow-origin"), 0u) << other;
    }

    RawHttp post(app_->Port());
    std::string body = Form({{"table", "MissionsZelo"}});
    post.SendBytes("POST /GetMissions.php HTTP/1.1\r\nHost: x\r\nOrigin: http://localhost:8000\r\n"
                   "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body);
    HttpResponse reply = post.ReadResponse();
    EXPECT_EQ(reply.status, 200);
    // The second origin of the list comes back, so the header echoes the caller and not simply the
    // first entry.
    EXPECT_EQ(reply.headers["access-control-allow-origin"], "http://localhost:8000");

    RawHttp preflight(app_->Port());
    // The question a browser asks before certain cross-origin requests. It is answered with 204
    // and no file or game reply, and must name both the origin and the method.
    preflight.SendBytes("OPTIONS /PostScoreKV.php HTTP/1.1\r\nHost: x\r\nOrigin: https://play.example.org\r\n"
                        "Access-Control-Request-Method: POST\r\n\r\n");
    HttpResponse answer = preflight.ReadResponse();
    EXPECT_EQ(answer.status, 204);
    EXPECT_EQ(answer.headers["access-control-allow-origin"], "https://play.example.org");
    EXPECT_NE(answer.headers["access-control-allow-methods"].find("POST"), std::string::npos);

    RawHttp stranger(app_->Port());
    stranger.SendBytes("OPTIONS /PostScoreKV.php HTTP/1.1\r\nHost: x\r\nOrigin: https://evil.example.org\r\n\r\n");
    HttpResponse refused = stranger.ReadResponse();
    // The exact refusal is left open; it must not look like a granted preflight.
    EXPECT_NE(refused.status, 204);
    EXPECT_EQ(refused.headers.count("access-control-allow-origin"), 0u);
}

TEST(WebFlags, ParseAndReject) {
    // The words are taken by value because argv needs writable pointers, and these stay valid
    // until the parse call returns.
    auto parse = [](std::vector<std::string> words, std::string* error) {
        std::vector<char*> argv{const_cast<char*>("zorvik-server")};
        for (std::string& w : words) argv.push_back(w.data());
        return score_server::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
    };
    std::string error;
    auto config = parse({"--data", "/tmp/x", "--web", "/srv/web", "--cors-origin", "https://a.org",
                         "--cors-origin", "http://localhost:8000"}, &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->webDir, "/srv/web");
    // A repeated flag adds to the list, in the order given.
    EXPECT_EQ(config->corsOrigins, (std::vector<std::string>{"https://a.org", "http://localhost:8000"}));
    // An origin is a scheme and a host with an optional port, so even a lone trailing slash is
    // refused, as are the wildcard, a scheme other than http or https, and a bare host.
    for (std::string bad : {"*", "https://a.org/", "https://a.org/path", "ftp://a.org", "a.org"}) {
        EXPECT_FALSE(parse({"--data", "/tmp/x", "--cors-origin", bad}, &error)) << bad;
    }
    // A missing folder is reported when the object is built, not at the first request.
    EXPECT_THROW(score_server::StaticFiles("/nonexistent/folder"), std::runtime_error);
}

}  // namespace
}  // namespace server_test
