// The rate limit counts each client, also behind the operator's proxy, and only that proxy may
// say who the client is.
#include "client_address.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using score_server::ForwardedClient;
using score_server::ParseProxyLine;

// The last entry decides: it is trimmed of spaces, and an IPv4 address mapped into IPv6 comes back
// in dotted form. When that entry is no address the result is empty, even if a valid one stands
// before it.
TEST(ClientAddress, ForwardedForNamesTheAddressTheProxyAppended) {
    const std::pair<const char*, const char*> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"10.9.9.9, 203.0.113.7", "203.0.113.7"},  // the first entry came from the client itself
        {" 2001:db8::1 ", "2001:db8::1"},
        {"::ffff:198.51.100.2", "198.51.100.2"},
        {"203.0.113.7, not-an-address", ""},
        {"", ""},
    };
    for (const auto& [header, client] : cases) {
        EXPECT_EQ(ForwardedClient(header).value_or(""), client) << header;
    }
}

// Success and an address are separate results: "PROXY UNKNOWN" is accepted yet names nobody, so
// the caller's string stays as it was, just as after a rejected line.
TEST(ClientAddress, ProxyLinesOfVersionOneAreParsedStrictly) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"PROXY TCP4 203.0.113.7 10.0.0.1 51000 8080", true, "203.0.113.7"},
        {"PROXY TCP6 2001:db8::1 2001:db8::2 51000 443", true, "2001:db8::1"},
        {"PROXY UNKNOWN", true, "kept"},
        {"PROXY TCP4 203.0.113.7 10.0.0.1 51000", false, "kept"},
        {"PROXY TCP4 nobody 10.0.0.1 1 2", false, "kept"},
        {"PROXY TCP4 203.0.113.7 10.0.0.1 x 2", false, "kept"},
        {"GET / HTTP/1.1", false, "kept"},
    };
    for (const auto& [line, ok, client] : cases) {
        // Set afresh for each case, so an address written by an earlier line cannot pass for a
        // result of this one.
        std::string got = "kept";
        EXPECT_EQ(ParseProxyLine(line, &got), ok) << line;
        EXPECT_EQ(got, client) << line;
    }
}

// The extra header is spliced in as it stands, so it must be empty or end in \r\n; otherwise it
// would run into Content-Length.
std::string RankingWith(const std::string& extraHeader) {
    const std::string body = BoardQuery();
    return "POST /GetScoreKV.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           extraHeader + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Each call opens its own connection, so a refusal that carries over from one call to the next
// comes from the server's count for the client. Raw bytes let a proxy line go ahead of the
// request.
int StatusOf(unsigned short port, const std::string& bytes) {
    RawHttp connection(port);
    connection.SendBytes(bytes);
    return connection.ReadResponse().status;
}

TEST(ClientAddress, BehindATrustedProxyEachForwardedClientHasItsOwnLimit) {
    TempDir dir;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--rate-limit", "0.01",
                          "--rate-burst", "2", "--trusted-proxy", "127.0.0.1"});
    const std::string flood = RankingWith("X-Forwarded-For: 203.0.113.7\r\n");
    EXPECT_EQ(StatusOf(server.port(), flood), 200);
    EXPECT_EQ(StatusOf(server.port(), flood), 200);
    EXPECT_EQ(StatusOf(server.port(), flood), 429) << "the flooding client is limited";
    // A client may put its own entry first; the limit still counts the address the proxy saw.
    EXPECT_EQ(StatusOf(server.port(), RankingWith("X-Forwarded-For: 1.2.3.4, 203.0.113.7\r\n")), 429);
    EXPECT_EQ(StatusOf(server.port(), RankingWith("X-Forwarded-For: 198.51.100.2\r\n")), 200) << "another player is not";
}

TEST(ClientAddress, AForwardedForHeaderFromAnUntrustedPeerIsIgnored) {
    TempDir dir;
    // Here the proxy is another address than the loopback peer, so the three names below share the
    // peer's one burst: 200, 200, then 429.
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--rate-limit", "0.01",
                          "--rate-burst", "2", "--trusted-proxy", "192.0.2.1"});
    for (const char* address : {"203.0.113.1", "203.0.113.2"}) {
        EXPECT_EQ(StatusOf(server.port(), RankingWith(std::string("X-Forwarded-For: ") + address + "\r\n")), 200);
    }
    EXPECT_EQ(StatusOf(server.port(), RankingWith("X-Forwarded-For: 203.0.113.3\r\n")), 429)
        << "a client cannot escape its limit by naming a new address each time";
}

TEST(ClientAddress, TheProxyProtocolNamesTheClientOfEachConnection) {
    TempDir dir;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--rate-limit", "0.01",
                          "--rate-burst", "1", "--trusted-proxy", "127.0.0.1", "--proxy-protocol"});
    // No forwarding header is sent, which leaves the opening line as the only thing that tells one
    // client from another.
    auto via = [&](const std::string& client) {
        return StatusOf(server.port(), "PROXY TCP4 " + client + " 127.0.0.1 40000 8080\r\n" + RankingWith(""));
    };
    EXPECT_EQ(via("203.0.113.7"), 200);
    EXPECT_EQ(via("203.0.113.7"), 429);
    EXPECT_EQ(via("198.51.100.2"), 200);
    EXPECT_EQ(StatusOf(server.port(), RankingWith("")), 400) << "a trusted proxy's connection must open with its line";
}

TEST(ClientAddress, TheDefaultLimitStopsAFloodButNotAPlayer) {
    TempDir dir;
    // No rate options are passed, so the server's built-in limit is what gets measured.
    ServerProcess server({"--listen", "127.0.0.1:0", "--data", dir.path().string()});
    RawHttp connection(server.port());
    // A player's busiest moment: the post after a run and every ranking page, a few times over.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(connection.Post("/GetScoreKV.php", BoardQuery()).status, 200) << i;
    int refused = 0;
    // The loop ends at the first 429, so the sum is 1 if the limit was met and 0 if all 5000
    // passed. The 40 requests above came from the same client.
    for (int i = 0; i < 5000 && refused == 0; ++i) refused += connection.Post("/GetScoreKV.php", BoardQuery()).status == 429;
    EXPECT_EQ(refused, 1) << "thousands of requests at once are a flood";
}

}  // namespace
}  // namespace server_test
