/*
 * Exercises the score server routines in two ways: over real local sockets, where the exact bytes
 * of a form matter, and with scripted replies, where timing must be controlled. A test sets the
 * profile and counters in Modules, starts a routine on the host and runs frames until the result
 * arrives. A post reports through statusPost and, once accepted, takes the sent counts out of
 * Modules and clears postBatch; a refused one leaves both for the next attempt. Ranking queries
 * hand their rows to a callback.
 */
#include <map>
#include <memory>
#include <vector>

#include "local_http_server.h"
#include "online/score_server_client.h"
#include "online_fixture.h"
#include "platform/services/curl_http_client.h"

namespace {

using Rows = std::vector<RankingRow>;

class ScoreServerClientTest : public OnlineFixture {
protected:
    // Starts one post on the host, as a page or the rival list does.
    void StartPost() { host.startRoutine(ScoreServerClient::PostScore(statusPost)); }

    // The routine writes this during later frames, after StartPost has returned, so it lives in
    // the fixture rather than in a local variable.
    bool statusPost = false;
};

TEST_F(ScoreServerClientTest, PostSendsTheExactFormOverARealSocket) {
    LocalHttpServer server([](const LocalHttpServer::Request&) { return LocalHttpServer::Response{200, "Done"}; });
    engine::CurlHttpClient curl;
    UseHttp(curl);
    // The address is known only once the server exists, so the links are set here, before the post
    // starts.
    Modules::SetServerBase(server.url(""));
    // Covers three encodings: the two UTF-8 bytes of the umlaut become %C3%B6, a space becomes a
    // plus sign, and the ampersand becomes %26 so that it can't end the field.
    Modules::fbName = "Jörg & Co";
    Modules::fbLinkAvatar = "";
    Modules::totalScore = 12.5f;
    Modules::winNow = 2;
    Modules::loseNow = 1;
    Modules::failNow = 3;

    // The fixture doesn't reset the batch id, so one left by another test would otherwise be
    // reused here.
    Modules::postBatch.clear();
    StartPost();
    // Copied before any frame runs, because acceptance clears the shared value and the expected
    // body below still needs it.
    const std::string batch = Modules::postBatch;
    ASSERT_EQ(batch.size(), 24u) << "a batch id is made for the first post";
    ASSERT_TRUE(RunUntil([&] { return statusPost; }));

    ASSERT_EQ(server.received().size(), 1u);
    const LocalHttpServer::Request got = server.received()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.target, "/PostScoreKV.php");
    EXPECT_EQ(got.headers.at("content-type"), "application/x-www-form-urlencoded");
    // An empty avatar and a country that was never stored both go out as Null, and 12.5 is sent as
    // 12.
    EXPECT_EQ(got.body,
              "table=useKorvane&idUser=device-0001&name=J%C3%B6rg+%26+Co&avatar=Null&score=12&country=Null"
              "&win=2&lose=1&fail=3&post=" + batch);
    EXPECT_TRUE(Modules::postBatch.empty()) << "accepted: the next counts get a new id";
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(Modules::loseNow, 0);
    EXPECT_EQ(Modules::failNow, 0);
}

TEST_F(ScoreServerClientTest, RankingQueriesSendTheirFormsAndReadTheRows) {
    // Answers by path, so each query gets a distinguishable reply: two rows, one row without a
    // closing line feed, and the literal null for no rows.
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        if (request.target == "/GetScoreCountryKV.php")
            return LocalHttpServer::Response{200, "Ann;Null;900\nBo;http://pics.test/bo.png;600\n"};
        if (request.target == "/GetDataMultiplayerKV.php") return LocalHttpServer::Response{200, "Cy;Null;7"};
        return LocalHttpServer::Response{200, "null"};
    });
    engine::CurlHttpClient curl;
    UseHttp(curl);
    Modules::SetServerBase(server.url(""));
    StoreCountry("HK");

    Rows country, race, world;
    bool countryDone = false, raceDone = false, worldDone = false;
    // All three queries are in flight together and may finish in any order, hence a separate flag
    // for each.
    host.startRoutine(ScoreServerClient::GetScoreCountry([&](Rows rows) { country = rows, countryDone = true; }));
    host.startRoutine(ScoreServerClient::GetDataMultiplayer([&](Rows rows) { race = rows, raceDone = true; }));
    host.startRoutine(ScoreServerClient::GetScoreWorld([&](Rows rows) { world = rows, worldDone = true; }));
    ASSERT_TRUE(RunUntil([&] { return countryDone && raceDone && worldDone; }));

    ASSERT_EQ(country.size(), 2u);
    EXPECT_EQ(country[0].name, "Ann");
    EXPECT_EQ(country[0].avatar, "Null");
    EXPECT_EQ(country[1].avatar, "http://pics.test/bo.png");
    EXPECT_EQ(country[1].score, "600");
    ASSERT_EQ(race.size(), 1u);
    EXPECT_EQ(race[0].name, "Cy");
    EXPECT_TRUE(world.empty());

    // Keyed by path because the order in which the requests reach the server isn't fixed.
    std::map<std::string, std::string> bodies;
    for (const auto& request : server.received()) bodies[request.target] = request.body;
    // Only the country query carries a country; the other two send just the table and the limit.
    EXPECT_EQ(bodies["/GetScoreCountryKV.php"], "table=useKorvane&limit=30&country=HK");
    EXPECT_EQ(bodies["/GetDataMultiplayerKV.php"], "table=useKorvane&limit=30");
    EXPECT_EQ(bodies["/GetScoreKV.php"], "table=useKorvane&limit=30");
}

TEST_F(ScoreServerClientTest, OnlyExactlyDoneAcceptsAPost) {
    struct Case {
        engine::ScriptedReply reply;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {{200, "Done"}, true},
        {{200, "Done "}, false},
        {{200, "done"}, false},
        {{200, "Done\n"}, false},
        {{200, ""}, false},
        {{500, "Done"}, false},  // an error page is no answer, whatever it says
        {{0, "", "Couldn't connect to server"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reply \"" + c.reply.body + "\" status " + std::to_string(c.reply.status));
        // A new client for each case keeps replies and requests of earlier cases out of the way.
        engine::ScriptedHttpClient client;
        client.replyTo(Modules::linkPost, c.reply);
        UseHttp(client);
        // Three different values, so a counter restored or cleared in place of another would show.
        Modules::winNow = 4;
        Modules::loseNow = 5;
        Modules::failNow = 6;
        statusPost = !c.accepted;  // the post must set the flag either way

        StartPost();
        RunSeconds(0.5f);

        EXPECT_EQ(statusPost, c.accepted);
        EXPECT_EQ(Modules::winNow, c.accepted ? 0 : 4);
        EXPECT_EQ(Modules::loseNow, c.accepted ? 0 : 5);
        EXPECT_EQ(Modules::failNow, c.accepted ? 0 : 6);
    }
}

TEST_F(ScoreServerClientTest, ARefusedPostSendsTheSameCountersAgain) {
    scripted.replyTo(Modules::linkPost, {200, "Error"});
    Modules::winNow = 1;
    Modules::loseNow = 2;
    Modules::failNow = 3;
    StartPost();
    RunSeconds(0.5f);
    // Replaces the reply for the same link, so only the second post is accepted.
    scripted.replyTo(Modules::linkPost, {200, "Done"});
    StartPost();
    RunSeconds(0.5f);

    ASSERT_EQ(scripted.requests().size(), 2u);
    for (const auto& request : scripted.requests()) {
        EXPECT_EQ(Field(request, "win"), "1");
        EXPECT_EQ(Field(request, "lose"), "2");
        EXPECT_EQ(Field(request, "fail"), "3");
    }
    EXPECT_EQ(Field(scripted.requests()[0], "post"), Field(scripted.requests()[1], "post"))
        << "the counts sent again keep their batch id, so the server counts them once";
    EXPECT_TRUE(statusPost);
    EXPECT_EQ(Modules::winNow + Modules::loseNow + Modules::failNow, 0);
}

// A race that ends while a post is on its way is not wiped by that post's "Done": it goes with the
// next post, under a new batch id.
TEST_F(ScoreServerClientTest, CountsAddedWhileAPostIsInFlightStayForTheNext) {
    scripted.replyTo(Modules::linkPost, {200, "Done"});
    Modules::winNow = 1;
    StartPost();
    // Taken while the first post is still open; once it is accepted the shared id is empty.
    const std::string first = Modules::postBatch;
    Modules::loseNow = 1;  // the next race ended before the reply came
    RunSeconds(0.5f);
    ASSERT_TRUE(statusPost);
    // Acceptance removes only what that post carried: one win sent leaves 1 - 1 = 0, while the
    // loss added afterwards wasn't part of it and stays at 1.
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(Modules::loseNow, 1);
    StartPost();
    RunSeconds(0.5f);
    ASSERT_EQ(scripted.requests().size(), 2u);
    EXPECT_EQ(Field(scripted.requests()[1], "lose"), "1");
    EXPECT_EQ(Field(scripted.requests()[1], "win"), "0");
    // The new count needs an id of its own; under the old one it would look like a repeat of the
    // first post.
    EXPECT_NE(Field(scripted.requests()[1], "post"), first);
}

TEST_F(ScoreServerClientTest, PostFieldsFollowTheProfile) {
    struct Case {
        float best;
        std::string avatar;
        std::string country;
        std::string sentScore, sentAvatar, sentCountry;
    };
    // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and 0.5 gives 0. Other
    // fractions go to the nearest whole number, so 12.49 gives 12 and 99.51 gives 100. An empty
    // avatar or country is sent as Null.
    const std::vector<Case> cases = {
        {12.5f, "Null", "", "12", "Null", "Null"},
        {13.5f, "", "CZ", "14", "Null", "CZ"},
        {12.49f, "http://pics.test/me.png", "HK", "12", "http://pics.test/me.png", "HK"},
        {99.51f, "Null", "Null", "100", "Null", "Null"},
        {0.5f, "Null", "", "0", "Null", "Null"},
    };
    scripted.replyTo(Modules::linkPost, {200, "Done"});
    for (const Case& c : cases) {
        Modules::totalScore = c.best;
        Modules::fbLinkAvatar = c.avatar;
        StoreCountry(c.country);
        StartPost();
        RunSeconds(0.2f);
        // The client keeps the posts of all cases, so the last one belongs to this case.
        const engine::RecordedRequest& sent = scripted.requests().back();
        SCOPED_TRACE("best " + std::to_string(c.best));
        EXPECT_EQ(Field(sent, "score"), c.sentScore);
        EXPECT_EQ(Field(sent, "avatar"), c.sentAvatar);
        EXPECT_EQ(Field(sent, "country"), c.sentCountry);
    }
    std::vector<std::string> order;
    for (const auto& [name, value] : scripted.requests().back().fields) order.push_back(name);
    // The game's own fields first, in the server's order; the batch id is an extra field at the end.
    EXPECT_EQ(order, (std::vector<std::string>{"table", "idUser", "name", "avatar", "score", "country", "win",
                                               "lose", "fail", "post"}));
}

TEST_F(ScoreServerClientTest, ADeviceWithoutIdentifierPostsNothingAndCountsAsPosted) {
    // Null is the value that marks a missing identifier. The flag starts false, so finding it true
    // shows that the routine finished by itself without a request.
    device.setDeviceId("Null");
    StartPost();
    RunSeconds(0.2f);
    EXPECT_TRUE(statusPost);
    EXPECT_TRUE(scripted.requests().empty());
}

TEST_F(ScoreServerClientTest, APostWaitsPastTheCountedLimitUntilTheServerAnswers) {
    scripted.replyTo(Modules::linkPost, {200, "Done"});
    // The count must survive the whole wait, since nothing has been accepted yet. The frames below
    // call the runtime directly and leave out the client's poll, which is what holds the scripted
    // answer back: 750 frames of 0.02 s make 15 s, against a maxTime of 10.
    Modules::winNow = 5;
    StartPost();
    // The server says nothing for 15 s: the counted polling ends at 10 s, the wait does not.
    for (int i = 0; i < 750; ++i) rt.frame(0.02f);
    EXPECT_FALSE(statusPost);
    EXPECT_EQ(Modules::winNow, 5);
    EXPECT_EQ(scripted.pendingCount(), 1u);

    // Frames run through the fixture again, so the client is polled and can deliver its reply.
    RunSeconds(0.2f);  // the answer finally arrives
    EXPECT_TRUE(statusPost);
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(scripted.requests().size(), 1u) << "nothing is retried";
}

TEST_F(ScoreServerClientTest, ASilentServerEndsAsARefusedPost) {
    SilentListener silent;
    // Sub-second timeouts let the transfer give up well within the 10 s of wall time that RunUntil
    // allows.
    engine::CurlHttpClient curl(engine::HttpTimeouts{std::chrono::milliseconds(500), std::chrono::milliseconds(300)});
    UseHttp(curl);
    Modules::linkPost = silent.url();
    Modules::failNow = 2;
    // Starts true, so a false at the end must have been written by the failed post.
    statusPost = true;
    StartPost();
    // Waits for the transfer itself to end; the frames after it give the routine time to notice
    // the failure, as it polls at intervals of requestTime, here 0.1 s.
    ASSERT_TRUE(RunUntil([&] { return curl.activeCount() == 0; }));
    RunSeconds(0.2f);
    EXPECT_FALSE(statusPost);
    EXPECT_EQ(Modules::failNow, 2);
}

TEST_F(ScoreServerClientTest, AnUnreachableServerGivesARefusedPostAndEmptyLists) {
    engine::CurlHttpClient curl;
    UseHttp(curl);
    Modules::SetServerBase("http://127.0.0.1:" + std::to_string(closedLocalPort()));
    statusPost = true;
    bool gotRows = false;
    // A stale row makes an empty result meaningful: the callback must have run and replaced it.
    Rows rows{{"stale", "Null", "1"}};
    StartPost();
    host.startRoutine(ScoreServerClient::GetScoreCountry([&](Rows r) { rows = r, gotRows = true; }));
    ASSERT_TRUE(RunUntil([&] { return gotRows && curl.activeCount() == 0; }));
    RunSeconds(0.2f);

    EXPECT_FALSE(statusPost);
    EXPECT_TRUE(rows.empty());
    bool logged = false;
    // The log line has to name the script that failed, so a failed query can be told from a
    // ranking without rows.
    for (const std::string& line : log.lines) logged |= line.find("GetScoreCountryKV.php failed") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
