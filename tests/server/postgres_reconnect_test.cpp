// A PostgreSQL restart under a running server costs a few requests, not the server.
#include "postgres_cluster.h"
#include "server_fixture.h"

namespace server_test {
namespace {

class PostgresReconnect : public ServerFixture {};

TEST_P(PostgresReconnect, ServerRecoversAfterItsConnectionsAreCut) {
    GamePost post;
    post.score = "300";
    ASSERT_EQ(Ok("/PostScoreKV.php", post.Body()), "Done");
    ASSERT_GT(PostgresCluster::Shared().DropConnections(dbUrl_), 0);

    // Each of the server's connections fails once (503, never a false "Done"), then reconnects.
    post.score = "400";
    bool posted = false;
    int refused = 0;
    for (int i = 0; i < 20 && !posted; ++i) {
        HttpResponse reply = Post("/PostScoreKV.php", post.Body());
        ASSERT_TRUE(reply.status == 200 || reply.status == 503) << reply.status << " " << reply.body;
        posted = reply.status == 200;
        refused += posted ? 0 : 1;
        if (posted) {
            EXPECT_EQ(reply.body, "Done");
        }
    }
    ASSERT_TRUE(posted);
    EXPECT_GT(refused, 0);  // the cut was noticed, not silently skipped
    std::string rows;
    for (int i = 0; i < 20 && rows.empty(); ++i) {
        HttpResponse reply = Post("/GetScoreKV.php", BoardQuery());
        if (reply.status == 200) rows = reply.body;
    }
    EXPECT_EQ(rows, "Ann;Null;400");
}

INSTANTIATE_TEST_SUITE_P(Stores, PostgresReconnect, testing::Values(Backend::postgres), BackendName);

}  // namespace
}  // namespace server_test
