// The cached best that lets a post which does not beat it be answered without the store.
#include <gtest/gtest.h>

#include "best_score_cache.h"
#include "postgres_cluster.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using score_server::BestScoreCache;

// A well-formed id hash; ids with the same `shard` land in the same shard of the cache.
std::string IdHash(int n, int shard = 0) {
    char tail[3];
    std::snprintf(tail, sizeof tail, "%02x", shard);
    std::string number = std::to_string(n);
    return number + std::string(62 - number.size(), '0') + tail;
}

std::optional<int64_t> BestOf(BestScoreCache& cache, const std::string& id) {
    std::optional<BestScoreCache::Known> known = cache.Find(id);
    return known ? std::optional<int64_t>(known->best) : std::nullopt;
}

TEST(BestScoreCache, OnlyEverRises) {
    BestScoreCache cache;
    EXPECT_EQ(cache.Find(IdHash(1)), std::nullopt);
    cache.Raise(IdHash(1), 500, 1);
    cache.Raise(IdHash(1), 300, 1);  // a read that saw an older row must not lower it
    EXPECT_EQ(BestOf(cache, IdHash(1)), 500);
    cache.Raise(IdHash(1), 700, 1);
    EXPECT_EQ(BestOf(cache, IdHash(1)), 700);
    EXPECT_EQ(cache.Find(IdHash(2)), std::nullopt);
}

TEST(BestScoreCache, KeepsTheLatestIdentity) {
    BestScoreCache cache;
    cache.Raise(IdHash(1), 500, BestScoreCache::IdentityOf("Ann", "Null", "VN"));
    cache.Raise(IdHash(1), 400, BestScoreCache::IdentityOf("Anna", "Null", "VN"));
    EXPECT_EQ(cache.Find(IdHash(1)), (BestScoreCache::Known{500, BestScoreCache::IdentityOf("Anna", "Null", "VN")}));
    EXPECT_NE(BestScoreCache::IdentityOf("Ann", "Null", "VN"), BestScoreCache::IdentityOf("Ann", "Null", "US"));
    EXPECT_NE(BestScoreCache::IdentityOf("a", "bc", "D"), BestScoreCache::IdentityOf("ab", "c", "D"));
}

TEST(BestScoreCache, IgnoresIdsThatAreNotHashes) {
    BestScoreCache cache;
    for (const std::string& id : {std::string("plain-id"), std::string(64, 'G'), IdHash(1) + "0"}) {
        cache.Raise(id, 100, 0);
        EXPECT_EQ(cache.Find(id), std::nullopt) << id;
    }
}

TEST(BestScoreCache, KeepsWhatIsInUseWithinItsCapacity) {
    BestScoreCache cache(2 * 64);  // one entry per generation and shard
    cache.Raise(IdHash(1), 10, 0);
    cache.Raise(IdHash(2), 20, 0);  // 1 moves to the older generation
    cache.Raise(IdHash(3), 30, 0);  // 1 is dropped
    EXPECT_EQ(cache.Find(IdHash(1)), std::nullopt);
    EXPECT_EQ(BestOf(cache, IdHash(2)), 20);  // found in the older generation, so kept on
    cache.Raise(IdHash(4), 40, 0);
    EXPECT_EQ(BestOf(cache, IdHash(2)), 20);
    EXPECT_EQ(cache.Find(IdHash(3)), std::nullopt);
    cache.Raise(IdHash(5, 1), 50, 0);  // other shards are not disturbed
    EXPECT_EQ(BestOf(cache, IdHash(4)), 40);
}

// A stale read raised into an entry that has moved to the older generation must not lower it: the
// entry that comes back to the recent generation keeps the higher best.
TEST(BestScoreCache, AStaleReadAcrossATurnoverKeepsTheHigherBest) {
    BestScoreCache cache(64 * 2);
    cache.Raise(IdHash(1), 500, 0);
    cache.Raise(IdHash(2), 20, 0);  // 1 moves to the older generation
    cache.Raise(IdHash(1), 300, 0);  // a read of a row as it was before the 500 was committed
    EXPECT_EQ(BestOf(cache, IdHash(1)), 500);
}

class StoredBest : public ServerFixture {
protected:
    std::string Post(const std::string& score, const std::string& win = "0") {
        GamePost post;
        post.score = score;
        post.win = win;
        return Ok("/PostScoreKV.php", post.Body());
    }
};

TEST_P(StoredBest, FollowsCommitsAndRestarts) {
    EXPECT_EQ(Post("500"), "Done");
    EXPECT_EQ(Post("300"), "Done");  // answered from the best the commit left behind
    EXPECT_EQ(Post("700"), "Done");  // beats the cached best: written
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "Ann;Null;700");
    EXPECT_EQ(Post("600"), "Done");
    EXPECT_EQ(Post("100", "1"), "Done");  // race counts are written whatever the score
    EXPECT_EQ(Ok("/GetDataMultiplayerKV.php", BoardQuery()), "Ann;Null;3");

    StartServer();
    EXPECT_EQ(Post("650"), "Done");  // nothing cached yet: read from the store
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "Ann;Null;700");
    EXPECT_EQ(Post("800"), "Done");
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), "Ann;Null;800");
}

ZORVIK_SERVER_BACKENDS(StoredBest);

class StoredBestAfterFailedCommit : public ServerFixture {};

// A post whose commit failed must not count as the best: a later, lower post that does
// beat the stored best has to be written, not answered from the cache.
TEST_P(StoredBestAfterFailedCommit, IsNotRaised) {
    GamePost post;
    post.score = "300";
    ASSERT_EQ(Ok("/PostScoreKV.php", post.Body()), "Done");
    ASSERT_GT(PostgresCluster::Shared().DropConnections(dbUrl_), 0);
    post.score = "900";
    HttpResponse refused = ServerFixture::Post("/PostScoreKV.php", post.Body());
    ASSERT_EQ(refused.status, 503) << refused.body;

    post.score = "800";
    bool posted = false;
    for (int i = 0; i < 20 && !posted; ++i) posted = ServerFixture::Post("/PostScoreKV.php", post.Body()).status == 200;
    ASSERT_TRUE(posted);
    std::string rows;
    for (int i = 0; i < 20 && rows.empty(); ++i) {
        HttpResponse reply = ServerFixture::Post("/GetScoreKV.php", BoardQuery());
        if (reply.status == 200) rows = reply.body;
    }
    EXPECT_EQ(rows, "Ann;Null;800");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoredBestAfterFailedCommit, testing::Values(Backend::postgres), BackendName);

}  // namespace
}  // namespace server_test
