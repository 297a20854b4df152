// The rankings page against the real zorvik-server over a socket: the lists and the own place as
// the server ranks them. Built only with the server (which provides the helpers included below).
#ifdef ZORVIK_SERVER_BINARY
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "pages_fixture.h"
#include "platform/services/curl_http_client.h"
#include "raw_http.h"
#include "server_process.h"

namespace {

class LiveServer : public PagesFixture {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zorvik-pages-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        server_ = std::make_unique<server_test::ServerProcess>(
            std::vector<std::string>{"--listen", "127.0.0.1:0", "--data", dir_, "--threads", "2"});
        UseHttp(curl_);
        Modules::SetServerBase("http://127.0.0.1:" + std::to_string(server_->port()));
        SaveLoadData::SaveData("CodeCountry", "US", true);
    }
    void TearDown() override {
        server_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Seed(const std::string& id, const std::string& name, int score, int wins) {
        std::string body = "table=useKorvane&idUser=" + id + "&name=" + name + "&avatar=Null&score=" +
                           std::to_string(score) + "&country=US&win=" + std::to_string(wins) + "&lose=0&fail=0";
        ASSERT_EQ(server_test::PostOnce(server_->port(), "/PostScoreKV.php", body).body, "Done");
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    engine::CurlHttpClient curl_;
    std::string dir_;
    std::unique_ptr<server_test::ServerProcess> server_;
};

TEST_F(LiveServer, ThirtyRowsThenThePlayersOwnPlaceOnBothBoards) {
    // 34 players above the player's 100 (two of them tied on 500, listed by who reached it first).
    for (int i = 0; i < 34; ++i) Seed("p" + std::to_string(i), "P" + std::to_string(i), i == 1 ? 500 : 1000 - i * 10, 5);
    Seed("low", "Low", 50, 0);
    Modules::totalScore = 100;
    Modules::winNow = 1;  // the player's post carries one race won: a race figure of 3
    Modules::fbName = "Me";
    OpenRankings();
    PageAchievement& page = *rankings.page;
    ASSERT_TRUE(RunUntil([&] { return page.panelOwnCountry->shownSelf() && page.panelOwnMultiplayer->shownSelf(); }));

    std::vector<ShownRow> country = RowsOf(page.panelTopCountry);
    ASSERT_EQ(country.size(), 30u);
    EXPECT_EQ(country[0].name, "P0");
    EXPECT_EQ(country[29].index, "30");
    EXPECT_EQ(TextOf(page.panelOwnCountry.get(), "Index"), "#35");
    EXPECT_EQ(TextOf(page.panelOwnCountry.get(), "Score"), "100");
    // Race board: 34 players on 15 (5 wins), then the player on 3.
    EXPECT_EQ(RowsOf(page.panelTopMultiplayer).size(), 30u);
    EXPECT_EQ(TextOf(page.panelOwnMultiplayer.get(), "Index"), "#35");
    EXPECT_EQ(TextOf(page.panelOwnMultiplayer.get(), "Score"), "3");
    EXPECT_EQ(Modules::winNow, 0) << "the accepted post cleared the race counters";
}

}  // namespace
#endif  // ZORVIK_SERVER_BINARY
