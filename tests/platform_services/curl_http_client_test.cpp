/*
 * Runs CurlHttpClient against small local servers, and against addresses that give no reply, and
 * checks what a finished request reports: text, bytes, status, decoded picture or error. A test
 * starts its requests and hands them to pollUntilDone, which calls poll until they are all done or
 * its time is up. Only then are the results and the server's record of received requests read. The
 * last test leaves out that loop and destroys the client while a request is still open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "local_http_server.h"
#include "log_capture.h"
#include "platform/services/curl_http_client.h"
#include "platform/services/image_codec.h"

using namespace engine;

namespace {

// Drives the client the way the frame loop does, until every request is done (or 10 s pass).
void pollUntilDone(HttpClient& client, const std::vector<std::shared_ptr<HttpRequest>>& requests) {
    // Looks through the whole list on each pass. An empty list counts as done, so the loop below
    // would then not poll at all.
    auto allDone = [&] {
        for (const auto& request : requests)
            if (!request->isDone()) return false;
        return true;
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The check comes before the poll, so requests that are already done cost no poll and no
    // sleep. The 1 ms pause keeps the wait from spinning.
    while (!allDone() && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked again because the loop also ends when the deadline passes.
    ASSERT_TRUE(allDone()) << "requests did not finish";
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the log capture is still there while the client
    // shuts down.
    LogCapture log;
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetReturnsTextBytesAndStatus) {
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        // Echoing the target proves that the query string reached the server.
        return LocalHttpServer::Response{200, "reply to " + request.target};
    });
    auto request = client.get(server.url("/GetScoreKV.php?top=10"));
    EXPECT_FALSE(request->isDone());  // nothing happens before the frame loop polls
    pollUntilDone(client, {request});

    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->statusCode(), 200);
    EXPECT_EQ(request->text(), "reply to /GetScoreKV.php?top=10");
    std::string fromBytes(request->bytes().begin(), request->bytes().end());
    EXPECT_EQ(fromBytes, request->text());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET");
    // A finished request no longer counts as active, even though the test still holds it.
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(CurlHttpClientTest, PostSendsEscapedFormFieldsInOrder) {
    LocalHttpServer server([](const LocalHttpServer::Request&) { return LocalHttpServer::Response{200, "Done"}; });
    // The values cover the escaping rules: "ö" is two UTF-8 bytes and becomes %C3%B6, a space
    // becomes "+", and so a real "+" must be sent as %2B. An empty value still sends its name, as
    // "empty=".
    auto request = client.post(server.url("/PostScoreKV.php"), {{"name", "Jörg & Co"},
                                                                {"score", "120"},
                                                                {"list", "1;2;3"},
                                                                {"tricky", "a=b+c%d/e?f#g"},
                                                                {"empty", ""}});
    pollUntilDone(client, {request});

    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "Done");
    ASSERT_EQ(server.received().size(), 1u);
    const auto seen = server.received()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/PostScoreKV.php");
    // The name is looked up in lower case; at() throws if the header is absent, which fails the
    // test.
    EXPECT_EQ(seen.headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.body,
              "name=J%C3%B6rg+%26+Co&score=120&list=1%3B2%3B3&tricky=a%3Db%2Bc%25d%2Fe%3Ff%23g&empty=");
}

TEST_F(CurlHttpClientTest, ErrorStatusIsAnErrorThatKeepsTheBody) {
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        // Any target but /missing gets 500, so /broken is answered with "body of 500".
        int status = request.target == "/missing" ? 404 : 500;
        return LocalHttpServer::Response{status, "body of " + std::to_string(status)};
    });
    // A GET and a POST are open together, so each must end with its own status and body.
    auto missing = client.get(server.url("/missing"));
    auto broken = client.post(server.url("/broken"), {{"a", "b"}});
    pollUntilDone(client, {missing, broken});

    EXPECT_EQ(missing->error(), "HTTP 404");
    EXPECT_EQ(missing->statusCode(), 404);
    EXPECT_EQ(missing->text(), "body of 404");
    EXPECT_EQ(broken->error(), "HTTP 500");
    EXPECT_EQ(broken->text(), "body of 500");
}

TEST_F(CurlHttpClientTest, UnreachableHostCompletesWithAnErrorAndNoReply) {
    // No status line ever arrives, so the status stays 0 and the error is a connection message
    // instead of "HTTP ...".
    auto request = client.get("http://127.0.0.1:" + std::to_string(closedLocalPort()) + "/x");
    pollUntilDone(client, {request});
    EXPECT_EQ(request->error(), "Couldn't connect to server");
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(request->statusCode(), 0);
    EXPECT_TRUE(request->image().empty());
}

TEST_F(CurlHttpClientTest, SilentServerTimesOutAfterTheConfiguredTime) {
    SilentListener silent;
    // Both limits lie far below the 10 s of pollUntilDone, so the client's own timeout ends the
    // request before the helper gives up.
    client.setTimeouts({std::chrono::milliseconds(1000), std::chrono::milliseconds(300)});
    auto request = client.get(silent.url());
    pollUntilDone(client, {request});
    EXPECT_EQ(request->error(), "Timeout was reached");
    EXPECT_EQ(request->text(), "");
}

TEST_F(CurlHttpClientTest, OnlyWebSchemesAreFetched) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
        auto request = client.get(url);
        pollUntilDone(client, {request});
        // The wording of the error is left open; it only has to be present, with no text
        // delivered.
        EXPECT_NE(request->error(), "") << url;
        EXPECT_EQ(request->text(), "") << url;
    }
}

TEST_F(CurlHttpClientTest, ReplyDecodesAsAPicture) {
    Image picture{3, 2, {}};
    // Six RGBA pixels for 3 x 2, with red running 0, 40, ... 200, so each pixel differs and the
    // values fit a byte.
    for (int i = 0; i < 6; ++i) picture.pixels.insert(picture.pixels.end(), {uint8_t(i * 40), 10, 200, 255});
    std::vector<std::uint8_t> png = encodePng(picture);
    // The handler refers to png instead of copying it; png is declared first and so outlives the
    // server.
    LocalHttpServer server([&](const LocalHttpServer::Request& request) {
        if (request.target == "/avatar.png") return LocalHttpServer::Response{200, std::string(png.begin(), png.end()), "image/png"};
        return LocalHttpServer::Response{200, "plain words"};
    });
    auto avatar = client.get(server.url("/avatar.png"));
    auto words = client.get(server.url("/words"));
    pollUntilDone(client, {avatar, words});

    ASSERT_EQ(avatar->error(), "");
    EXPECT_EQ(avatar->image().width, 3);
    EXPECT_EQ(avatar->image().height, 2);
    EXPECT_EQ(avatar->image().pixels, picture.pixels);
    // The words arrive as a successful reply, yet asking for them as a picture gives an empty
    // image.
    EXPECT_TRUE(words->image().empty());
}

TEST_F(CurlHttpClientTest, ManyRequestsProgressTogether) {
    LocalHttpServer server([](const LocalHttpServer::Request& request) {
        return LocalHttpServer::Response{200, request.target};
    });
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 8; ++i) requests.push_back(client.get(server.url("/n" + std::to_string(i))));
    // Requests count as active from the moment get returns, before any poll.
    EXPECT_EQ(client.activeCount(), 8u);
    pollUntilDone(client, requests);
    // Each request has its own target, so a reply delivered to the wrong request would show.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(requests[i]->text(), "/n" + std::to_string(i));
}

TEST(CurlHttpClientLifetime, DestroyingTheClientCancelsUnfinishedRequests) {
    LogCapture log;
    SilentListener silent;
    // Declared outside the block so that the request outlives its client and can be examined
    // afterwards.
    std::shared_ptr<HttpRequest> request;
    {
        CurlHttpClient client;
        request = client.get(silent.url());
        // One poll gives the transfer a chance to start; the silent server then leaves it
        // unfinished when the block ends.
        client.poll();
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request cancelled");
}

}  // namespace
