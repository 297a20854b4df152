/*
 * Checks that scripted replies arrive only when the client is polled and that rules decide what
 * each request gets. The tests register rules first, send requests, call poll() once, and then
 * read text() and error() on the returned handles or the copies kept in requests().
 */
#include <gtest/gtest.h>

#include "platform/services/scripted_http_client.h"

using namespace engine;

namespace {

TEST(ScriptedHttpClient, RepliesOnTheNextPollAndRecordsRequests) {
    ScriptedHttpClient client;
    client.replyTo("http://scores.test/PostScoreKV.php", {200, "Done"});
    auto request = client.post("http://scores.test/PostScoreKV.php", {{"score", "12 000"}});
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(client.pendingCount(), 1u);
    client.poll();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "Done");
    // The body is form-encoded, so the space in "12 000" goes out as a plus, while the recorded
    // fields keep the raw value.
    EXPECT_EQ(request->body(), "score=12+000");
    ASSERT_EQ(client.requests().size(), 1u);
    EXPECT_EQ(client.requests()[0].method, "POST");
    EXPECT_EQ(client.requests()[0].fields, (FormFields{{"score", "12 000"}}));
}

TEST(ScriptedHttpClient, NewestMatchingRuleWinsAndErrorsFollowTheRealRules) {
    ScriptedHttpClient client;
    client.replyWhen([](const RecordedRequest& r) { return r.url.find("/GetMissions.php") != std::string::npos; },
                     {200, "null"});
    // Registered later and matching only part of what the rule above matches, so it wins for
    // "broken" alone. The empty() check guards fields[0].
    client.replyWhen(
        [](const RecordedRequest& r) {
            return r.url.find("/GetMissions.php") != std::string::npos && !r.fields.empty() &&
                   r.fields[0].second == "broken";
        },
        {500, "oops"});
    client.replyTo("http://down.test/", {0, "", "Couldn't connect to server"});

    auto plain = client.post("http://s.test/GetMissions.php", {{"id", "ok"}});
    auto broken = client.post("http://s.test/GetMissions.php", {{"id", "broken"}});
    auto down = client.get("http://down.test/");
    auto unknown = client.get("http://elsewhere.test/");
    client.poll();

    EXPECT_EQ(plain->text(), "null");
    EXPECT_EQ(broken->error(), "HTTP 500");
    // An error status fills error() but leaves the reply body readable.
    EXPECT_EQ(broken->text(), "oops");
    EXPECT_EQ(down->error(), "Couldn't connect to server");
    EXPECT_EQ(unknown->error(), "No scripted reply for GET http://elsewhere.test/");
    EXPECT_EQ(client.pendingCount(), 0u);
}

}  // namespace
