// The game's wire format, spoken as raw HTTP to the real server binary.
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "server_fixture.h"

namespace server_test {
namespace {

// Each post goes through the helpers, which expect the reply "Done", so a refused post is reported
// where it happened and not as a wrong board later.
class Protocol : public ServerFixture {
protected:
    void PostOk(GamePost post) { EXPECT_EQ(Ok("/PostScoreKV.php", post.Body()), "Done"); }
    void PostOk(const std::string& id, const std::string& name, const std::string& score, const std::string& country) {
        GamePost post;
        post.idUser = id;
        post.name = name;
        post.score = score;
        post.country = country;
        PostOk(post);
    }
};

// An empty board is the lower-case word "null", not an empty body. The "Null" inside rows is
// something else: a player's missing avatar or country.
TEST_P(Protocol, EmptyBoardsAnswerNull) {
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "null");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("US")), "null");
    EXPECT_EQ(Ok("/GetDataMultiplayerKV.php", BoardQuery()), "null");
}

// Posts arrive out of order, so the listing proves the sort. A country board leaves out Eve from
// DE although she leads the world, and a limit of 2 cuts the US list after Cy.
TEST_P(Protocol, CountryRankingListsBestFirstCutToLimit) {
    // A player on 500 reads this list for rivals: the rows at or above 500 come first, in order.
    PostOk("a", "Ann", "300", "US");
    PostOk("b", "Bob", "900", "US");
    PostOk("c", "Cy", "600", "US");
    PostOk("d", "Di", "500", "US");
    PostOk("e", "Eve", "1000", "DE");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("US")), "Bob;Null;900\nCy;Null;600\nDi;Null;500\nAnn;Null;300");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("DE")), "Eve;Null;1000");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("US", "2")), "Bob;Null;900\nCy;Null;600");
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "Eve;Null;1000\nBob;Null;900\nCy;Null;600\nDi;Null;500\nAnn;Null;300");
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery("1")), "Eve;Null;1000");
}

// A lower score leaves 500 standing, and a higher one replaces it on both boards. The device keeps
// a single row even when its name changes from Ann to Annie.
TEST_P(Protocol, KeepsTheBestScorePerDevice) {
    PostOk("dev", "Ann", "500", "FR");
    PostOk("dev", "Ann", "300", "FR");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("FR")), "Ann;Null;500");
    PostOk("dev", "Annie", "700", "FR");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("FR")), "Annie;Null;700");
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "Annie;Null;700");
}

// The second post is sent after the first was answered, so their order of arrival is certain and
// has to decide the tie.
TEST_P(Protocol, ScoresTieOrderByWhoReachedThemFirst) {
    PostOk("first", "First", "400", "US");
    PostOk("second", "Second", "400", "US");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("US")), "First;Null;400\nSecond;Null;400");
}

// Halves go to the even neighbour, 12.5 to 12 and 13.5 to 14, where plain rounding up would give
// 13 for the first. Values off the half go to the nearest: 12.51 to 13 and 7.49 to 7.
TEST_P(Protocol, FractionalScoresRoundHalfToEven) {
    const std::pair<std::string, std::string> cases[] = {{"12.5", "12"}, {"13.5", "14"}, {"12.51", "13"}, {"7.49", "7"}};
    char code = 'A';
    for (const auto& [sent, stored] : cases) {
        // Cases get countries QA, QB, QC and QD, so each board holds a single row and its score
        // can be compared alone.
        std::string country = std::string("Q") + code++;
        PostOk("round-" + sent, "P", sent, country);
        EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery(country)), "P;Null;" + stored) << sent;
    }
}

// The post names no country, and "Null" can then be queried like a country code. Such a player
// must not appear on the board of a real country.
TEST_P(Protocol, NullCountryAndNullAvatarAreKept) {
    GamePost post;
    post.idUser = "nowhere";
    post.name = "Nomad";
    post.score = "42";
    PostOk(post);
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("Null")), "Nomad;Null;42");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("US")), "null");
}

// The link holds "?", "=" and "&", which also separate form fields, and the name mixes three
// scripts. Both must pass through form encoding, storage and the reply byte for byte.
TEST_P(Protocol, AvatarLinkAndUnicodeNameComeBackUnchanged) {
    GamePost post;
    post.name = "Nguyễn 李 علي";
    post.avatar = "https://graph.example.com/123/picture?type=large&w=128";
    post.country = "vn";  // codes are compared in upper case
    PostOk(post);
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("VN")), post.name + ";" + post.avatar + ";100");
}

// Scores and race figures are set against each other here, so a board sorted by the wrong one
// would show.
TEST_P(Protocol, RaceRankingAddsCountersAndOrdersByRaceFigure) {
    auto race = [&](const std::string& id, const std::string& score, const std::string& w, const std::string& l,
                    const std::string& f) {
        GamePost post;
        post.idUser = id;
        post.name = id;
        post.score = score;
        post.win = w;
        post.lose = l;
        post.fail = f;
        PostOk(post);
    };
    race("winner", "100", "2", "0", "0");
    // Adds to the first post: wins become 2+1=3 and losses 0+1=1, while the best score stays at
    // 100.
    race("winner", "50", "1", "1", "0");  // a lower score with races still counts the races
    race("loser", "900", "0", "3", "1");
    race("quitter", "10", "1", "0", "4");
    race("solo", "5000", "0", "0", "0");  // never raced: not on the race board
    // figure = 3 wins - losses - breaks: winner 3*3-1 = 8, quitter 3-4 = -1, loser -4
    EXPECT_EQ(Ok("/GetDataMultiplayerKV.php", BoardQuery()), "winner;Null;8\nquitter;Null;-1\nloser;Null;-4");
    // The score board ignores races, so solo leads it although the race board leaves that player
    // out.
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery("2")), "solo;Null;5000\nloser;Null;900");
    // The lambda sets no country, so all four players share the "Null" board. Winner is listed
    // with 100, not with the later 50.
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("Null", "4")),
              "solo;Null;5000\nloser;Null;900\nwinner;Null;100\nquitter;Null;10");
}

// A post sent again after its reply was lost carries the same batch id and the counts of that batch
// with any new ones: only the increase is added. A new batch id, or none, adds its counts in full.
TEST_P(Protocol, ARepeatedBatchOfRaceCountsIsCountedOnce) {
    // The same object is changed and sent again throughout, so fields not touched between posts
    // keep their last value, as in a client that is still collecting counts.
    GamePost post;
    post.post = "batch-A";
    post.win = "2";
    PostOk(post);
    PostOk(post);  // the same post again: its reply was lost
    post.win = "3";
    post.lose = "1";
    PostOk(post);  // the lost counts and one new win and loss, still under the same batch
    // The repeat added nothing and the third post added one win and one loss, so the figure is
    // 3*3-1=8. Adding all three posts in full would give 7 wins and 1 loss, a figure of 20.
    EXPECT_EQ(Ok("/GetDataMultiplayerKV.php", BoardQuery()), "Ann;Null;8");  // 3 wins, 1 loss
    post.post = "batch-B";
    post.win = "1";
    post.lose = "0";
    // The new batch id starts from zero, so its one win is added to the three of batch-A, which
    // makes four. The repeat on the next line adds nothing.
    PostOk(post);
    PostOk(post);
    post.post.reset();  // an older client without batch ids: counted as sent
    PostOk(post);
    // The post without an id adds a fifth win, so the figure is 3*5-1=14.
    EXPECT_EQ(Ok("/GetDataMultiplayerKV.php", BoardQuery()), "Ann;Null;14");  // 5 wins, 1 loss
}

// The newest name, avatar and country are kept whatever the score; names the rankings cannot show
// are cleaned rather than refused.
TEST_P(Protocol, NameAvatarAndCountryFollowEveryPost) {
    // One player posts three times. The best stays at 900 throughout, so changes in the listing
    // come from the newest name, avatar and country.
    GamePost post;
    post.score = "900";
    PostOk(post);
    post.score = "100";  // below the best
    post.name = "Ann B";
    post.avatar = "https://pics.example/ann.png";
    post.country = "VN";
    PostOk(post);
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "Ann B;https://pics.example/ann.png;900");
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("VN")), "Ann B;https://pics.example/ann.png;900");
    // The player has moved to VN, so the board of the first country must be empty again and not
    // keep a second copy.
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("Null")), "null");

    // Semicolons and line breaks separate fields and rows in the replies, so a name holding them
    // would break a listing. They go, as do the angle brackets and the slash. The cut is by
    // characters, not bytes: the final "í" is the 32nd character but takes two bytes in UTF-8.
    post.name = "<b>Maximiliano;Alejandro\nde la Santísima Trinidad</b>";
    PostOk(post);
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()),
              "bMaximilianoAlejandrode la Santí;https://pics.example/ann.png;900");  // 32 characters
}

// The replies are one line of fields split by semicolons. The offers vary by day, so the test
// checks their shape and ranges rather than exact values.
TEST_P(Protocol, MissionAndChallengeRecordsHaveTheGameShape) {
    // Kept in a variable because the match results point into this string and don't copy it. A
    // temporary would leave them dangling.
    std::string mission = Ok("/GetMissions.php", Form({{"table", "MissionsZelo"}}));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(mission, m, std::regex(R"((\d{8});(\w+);(\d+);(\d+);(\d);(\d+))"))) << mission;
    EXPECT_LE(std::stoi(m[3]), 11);  // an ordinary pickup kind
    EXPECT_GT(std::stoi(m[4]), 0);
    EXPECT_LE(std::stoi(m[5]), 4);  // coins, keys, hoverboards, head starts, score boosters
    EXPECT_GT(std::stoi(m[6]), 0);

    std::string challenge = Ok("/GetChallenge.php", Form({{"table", "ChallengeZelo"}}));
    // Reuses `m`, so from here on the groups refer to the challenge and no longer to the mission.
    ASSERT_TRUE(std::regex_match(challenge, m, std::regex(R"((\d{8});(\w+);([A-Z]+);(\d);(\d+),(\d+))"))) << challenge;
    EXPECT_LE(std::stoi(m[4]), 4);
    // The last field is a pair joined by a comma, and its first number must be strictly below the
    // second.
    EXPECT_LT(std::stoi(m[5]), std::stoi(m[6]));

    // The same day gives the same offer, so a re-fetch after cancelling offers it again.
    EXPECT_EQ(Ok("/GetMissions.php", Form({{"table", "MissionsZelo"}})), mission);
    // Each path accepts its own table name, so the challenge table is refused here, and so is a
    // body without fields on the next line.
    EXPECT_EQ(Post("/GetMissions.php", Form({{"table", "ChallengeZelo"}})).status, 400);
    EXPECT_EQ(Post("/GetChallenge.php", "").status, 400);
}

// Five posts share one connection with scores from 100 to 104. A reply that left bytes unread or
// unsent would upset the exchange after it, and the final listing shows the last score.
TEST_P(Protocol, ConnectionsStayOpenAcrossRequests) {
    RawHttp connection(port());
    for (int i = 0; i < 5; ++i) {
        GamePost post;
        post.score = std::to_string(100 + i);
        HttpResponse reply = connection.Post("/PostScoreKV.php", post.Body());
        ASSERT_EQ(reply.body, "Done");
    }
    EXPECT_EQ(connection.Post("/GetScoreKV.php", BoardQuery()).body, "Ann;Null;104");
    // HTTP/1.0 without keep-alive is answered and then closed.
    RawHttp old(port());
    std::string body = BoardQuery();
    // Written by hand to send HTTP/1.0 without a Connection header. The length must match the body
    // exactly, since it tells the server where the request ends.
    old.SendBytes("POST /GetScoreKV.php HTTP/1.0\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    HttpResponse reply = old.ReadResponse();
    EXPECT_EQ(reply.body, "Ann;Null;104");
    // Status 0 stands for no further response, which is what a closed connection gives.
    EXPECT_EQ(old.ReadResponse().status, 0);
}

// An unknown path gives 404 even for a well-formed query, while a known path asked with GET gives
// 405 even though its parameters are complete.
TEST_P(Protocol, UnknownPathsAndMethodsAreRefused) {
    EXPECT_EQ(Post("/Nothing.php", BoardQuery()).status, 404);
    RawHttp connection(port());
    connection.SendBytes("GET /GetScoreKV.php?table=useKorvane&limit=30 HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(connection.ReadResponse().status, 405);
}

// The process is killed straight after the reply, so anything held in memory alone is lost. Score
// and race counts must both come back from the store: 777, and 3*2=6 for the two wins.
TEST_P(Protocol, DoneMeansCommittedEvenIfTheServerDiesRightAfter) {
    GamePost post;
    post.score = "777";
    post.win = "2";
    PostOk(post);
    CrashServer();
    StartServer();
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "Ann;Null;777");
    EXPECT_EQ(Ok("/GetDataMultiplayerKV.php", BoardQuery()), "Ann;Null;6");
}

TEST_P(Protocol, RateLimitPerAddressAnswers429) {
    // Restarts the server with a small allowance: a burst of 3 lets three requests through at
    // once, and the fourth has to arrive before the allowance refills.
    StartServer({"--rate-limit", "1", "--rate-burst", "3"});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Post("/GetScoreKV.php", BoardQuery()).status, 200);
    HttpResponse refused = Post("/GetScoreKV.php", BoardQuery());
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body, "too many requests");
}

ZORVIK_SERVER_BACKENDS(Protocol);

// Searches the stored bytes for the id that was posted, which catches a leak in any table or
// column without knowing the schema.
TEST(ServerPrivacy, DeviceIdsAreStoredOnlyAsKeyedHashes) {
    TempDir dir;
    {
        // The inner block ends the server object's life before the files are read.
        ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--threads", "1"});
        GamePost post;
        post.idUser = "secret-device-4711";
        // The post and the listing must succeed first, otherwise the id would be missing from the
        // files simply because nothing was stored.
        EXPECT_EQ(PostOnce(server.port(), "/PostScoreKV.php", post.Body()).body, "Done");
        EXPECT_EQ(PostOnce(server.port(), "/GetScoreKV.php", BoardQuery()).body, "Ann;Null;100");
    }
    struct stat key{};
    ASSERT_EQ(::stat((dir.path() / "hash.key").c_str(), &key), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner
    // and nothing for others.
    EXPECT_EQ(key.st_mode & 0777, 0600u);
    // SQLite in write-ahead mode may keep recent rows in the "-wal" file before they reach the
    // database, so both files are searched.
    for (const char* file : {"scores.db", "scores.db-wal"}) {
        std::ifstream in(dir.path() / file, std::ios::binary);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("secret-device-4711"), std::string::npos) << file;
    }
}

// Checks exit codes along with messages: 0 for help, 2 when a needed flag is missing, and 1 when
// the flags are complete but the key file can't be used.
TEST(ServerCommandLine, HelpListsFlagsAndBadFlagsFail) {
    std::string output;
    EXPECT_EQ(RunServerBinary({"--help"}, &output), 0);
    for (const char* flag : {"--listen", "--data", "--db", "--hash-key-file", "--rate-limit", "--threads", "--config",
                             "--max-connections", "--trusted-proxy", "--proxy-protocol", "--access-log"}) {
        EXPECT_NE(output.find(flag), std::string::npos) << flag;
    }
    // Cleared between runs so that text left from an earlier one, such as the help that names all
    // the flags, can't satisfy the next search.
    output.clear();
    EXPECT_EQ(RunServerBinary({"--listen", "127.0.0.1:0"}, &output), 2);
    EXPECT_NE(output.find("--data"), std::string::npos);
    output.clear();
    // A database URL takes the place of a data directory, but the hash key then has to be named
    // explicitly, and the message must say so.
    EXPECT_EQ(RunServerBinary({"--listen", "127.0.0.1:0", "--db", "postgresql://x/y"}, &output), 2);
    EXPECT_NE(output.find("--hash-key-file"), std::string::npos);

    TempDir dir;
    std::string shortKey = (dir.path() / "short.key").string();
    // The temporary stream is closed at the end of this statement, so the 16 bytes, half of the
    // required 32, are on disk before the server starts.
    std::ofstream(shortKey) << "only-16-bytes!!!";
    output.clear();
    EXPECT_EQ(RunServerBinary({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--hash-key-file", shortKey}, &output),
              1);
    EXPECT_NE(output.find("shorter than 32 bytes"), std::string::npos) << output;
}

}  // namespace
}  // namespace server_test
