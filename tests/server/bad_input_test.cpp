// Hostile and broken requests are refused with a 4xx and leave the stored rankings as they were.
#include "http_session.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// Each test starts from three ranked players and keeps the text of the world, country and race
// boards as they stood. A refused request is then checked twice: by its reply, and by the boards
// reading exactly as before.
class BadInput : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one must stop by
        // itself before it posts anything.
        if (IsSkipped()) return;
        // The first entry spells out std::pair to give the list its element type; the bare braces
        // after it convert to that. The three scores differ, so the order of the boards does not
        // hang on a tie.
        for (const auto& [id, score] : {std::pair{"p1", "300"}, {"p2", "200"}, {"p3", "100"}}) {
            GamePost post;
            post.idUser = id;
            post.name = id;
            post.score = score;
            post.country = "US";
            post.win = "1";
            ASSERT_EQ(Ok("/PostScoreKV.php", post.Body()), "Done");
        }
        world_ = Ok("/GetScoreKV.php", BoardQuery());
        country_ = Ok("/GetScoreCountryKV.php", CountryQuery("US"));
        race_ = Ok("/GetDataMultiplayerKV.php", BoardQuery());
    }
    // Compares whole replies, so a changed name, score or order shows up as well as an added row.
    void ExpectUntouched() {
        EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), world_);
        EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("US")), country_);
        EXPECT_EQ(Ok("/GetDataMultiplayerKV.php", BoardQuery()), race_);
    }
    // The reply must say something yet stay under 100 bytes, so echoing a long value, such as the
    // avatar of over 600 characters, would fail.
    void ExpectRefused(const std::string& path, const std::string& body, int status, const std::string& what) {
        HttpResponse reply = Post(path, body);
        EXPECT_EQ(reply.status, status) << what << ": " << body << " -> " << reply.body;
        EXPECT_FALSE(reply.body.empty()) << what;
        EXPECT_LT(reply.body.size(), 100u) << what;
    }
    std::string world_, country_, race_;
};

TEST_P(BadInput, BadPostFieldsAreRefused) {
    struct Case {
        const char* field;
        std::string value;
    };
    // One bad value for each request, the other fields keeping values that are accepted, so a
    // refusal points at that field. Among the scores, 2147483648 is one more than a signed 32-bit
    // integer holds, and "1e9", "12." and "0x10" are number forms that a lenient parser might
    // take.
    const Case cases[] = {
        {"table", "players"},
        {"table", "useKorvane; DROP TABLE players"},
        {"idUser", ""},
        {"idUser", "Null"},
        {"idUser", "a b"},
        {"idUser", std::string(200, 'x')},
        {"name", ""},
        {"name", "   "},
        {"name", "\xff\xfe"},
        {"name", "\xc0\xaf"},  // overlong encoding of '/'
        {"name", ";<>\n\t"},   // nothing left once cleaned
        {"post", ""},
        {"post", "a b"},
        {"post", "x'; DROP TABLE players"},
        {"post", std::string(65, 'p')},
        {"avatar", ""},
        {"avatar", "javascript:alert(1)"},
        {"avatar", "ftp://host/a.png"},
        {"avatar", "https://host/a.png;x"},
        {"avatar", "https://host/a b.png"},
        {"avatar", "https:///nohost"},
        {"avatar", "https://host/" + std::string(600, 'a')},
        {"score", "-5"},
        {"score", "2147483648"},
        {"score", "99999999999999999999999"},
        {"score", "1e9"},
        {"score", "12."},
        {"score", ""},
        {"score", "0x10"},
        {"score", "100 OR 1=1"},
        {"country", ""},
        {"country", "USA"},
        {"country", "U'"},
        {"country", "US' OR '1'='1"},
        {"win", "-1"},
        {"lose", "1.5"},
        {"fail", "999999999"},
        {"win", ""},
    };
    for (const Case& c : cases) {
        GamePost post;
        post.idUser = "p1";
        if (std::string(c.field) == "table") {
            std::string body = post.Body();
            // Replaces everything before the first '&', which works as long as Body() writes the
            // table as its first field.
            body.replace(0, body.find('&'), "table=" + FormEncode(c.value));
            ExpectRefused("/PostScoreKV.php", body, 400, c.field);
            continue;
        }
        // Stays null for "post", which is written directly below. A case for a new field needs its
        // own line here, or the assignment through slot would have no target.
        std::string* slot = nullptr;
        std::string field = c.field;
        if (field == "idUser") slot = &post.idUser;
        if (field == "name") slot = &post.name;
        if (field == "avatar") slot = &post.avatar;
        if (field == "score") slot = &post.score;
        if (field == "country") slot = &post.country;
        if (field == "win") slot = &post.win;
        if (field == "lose") slot = &post.lose;
        if (field == "fail") slot = &post.fail;
        if (field == "post") post.post = c.value;
        else *slot = c.value;
        // p1 holds 300, so an accepted 5000 would move it to the top and ExpectUntouched would see
        // it. A score case keeps its own bad value.
        post.score = field == "score" ? c.value : "5000";  // would lead every board if accepted
        ExpectRefused("/PostScoreKV.php", post.Body(), 400, field + "=" + c.value);
    }
    // Checked once after the loop, since a post accepted along the way would still show in the
    // boards.
    ExpectUntouched();
}

TEST_P(BadInput, EachMissingPostFieldIsRefused) {
    // Each round builds the full set of fields and drops one, so the missing field is the sole
    // difference from a complete post. The id p9 is new and its 5000 would lead, which makes a
    // wrongly accepted post visible.
    for (const char* missing : {"table", "idUser", "name", "avatar", "score", "country", "win", "lose", "fail"}) {
        std::vector<std::pair<std::string, std::string>> fields = {
            {"table", "useKorvane"}, {"idUser", "p9"}, {"name", "New"}, {"avatar", "Null"}, {"score", "5000"},
            {"country", "US"},       {"win", "0"},     {"lose", "0"},   {"fail", "0"}};
        std::erase_if(fields, [&](const auto& f) { return f.first == missing; });
        ExpectRefused("/PostScoreKV.php", Form(fields), 400, missing);
    }
    ExpectUntouched();
}

TEST_P(BadInput, SqlTextInValidFieldsIsStoredAsPlainText) {
    GamePost post;
    post.idUser = "x'OR'1'='1'--";
    post.name = "O'Brien \"--\" DROP TABLE";
    // Quotes, '&' and parentheses are accepted in an avatar, unlike the ';' refused above, which
    // separates the fields of a board row.
    post.avatar = "https://host/a.png?q='x'--&r=(1)";
    post.score = "400";
    post.country = "US";
    EXPECT_EQ(Ok("/PostScoreKV.php", post.Body()), "Done");
    // 400 beats the 300 of p1, so the new row comes first and the earlier board follows unchanged.
    // The quotes come back exactly as sent.
    EXPECT_EQ(Ok("/GetScoreCountryKV.php", CountryQuery("US")), post.name + ";" + post.avatar + ";400\n" + country_);
    // The same id with a lower score changes nothing: it was one device, not a wildcard.
    post.score = "1";
    EXPECT_EQ(Ok("/PostScoreKV.php", post.Body()), "Done");
    // The row still shows 400, and the three older players kept their scores, so the post with
    // score 1 reached neither this id nor theirs.
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery()), post.name + ";" + post.avatar + ";400\n" + world_);
}

TEST_P(BadInput, BadQueriesAreRefused) {
    // The cases leave out a parameter, give a limit that is not a positive number, or name a table
    // or country that is not accepted. "%3" lacks its second digit and "%GG" is not hexadecimal,
    // so those bodies are written out raw. A limit sent twice is refused rather than one of the
    // two being picked.
    const std::pair<std::string, std::string> cases[] = {
        {"/GetScoreKV.php", Form({{"table", "useKorvane"}})},
        {"/GetScoreKV.php", Form({{"table", "useKorvane"}, {"limit", "0"}})},
        {"/GetScoreKV.php", Form({{"table", "useKorvane"}, {"limit", "-1"}})},
        {"/GetScoreKV.php", Form({{"table", "useKorvane"}, {"limit", "30; DROP TABLE players"}})},
        {"/GetScoreKV.php", Form({{"table", "sqlite_master"}, {"limit", "30"}})},
        {"/GetDataMultiplayerKV.php", Form({{"limit", "30"}})},
        {"/GetScoreCountryKV.php", Form({{"table", "useKorvane"}, {"limit", "30"}})},
        {"/GetScoreCountryKV.php", Form({{"table", "useKorvane"}, {"limit", "30"}, {"country", "' OR 1=1 --"}})},
        {"/GetScoreKV.php", "table=useKorvane&limit=%3"},
        {"/GetScoreKV.php", "table=useKorvane&limit=%GG"},
        {"/GetScoreKV.php", "table=useKorvane&limit=30&limit=5"},
        {"/GetMissions.php", Form({{"table", "MissionsZelo' --"}})},
    };
    for (const auto& [path, body] : cases) ExpectRefused(path, body, 400, path);
    // A limit above the cap is cut down rather than refused.
    EXPECT_EQ(Ok("/GetScoreKV.php", BoardQuery("100000")), world_);
    ExpectUntouched();
}

TEST_P(BadInput, BrokenHttpIsRefused) {
    {
        // Each block opens its own connection, so the refusal of one request cannot affect the
        // next.
        RawHttp connection(port());
        // One byte over the limit, the smallest body that must be refused; the Content-Length sent
        // with it is the true size.
        std::string big(score_server::HttpSession::kMaxBodyBytes + 1, 'a');
        connection.SendBytes("POST /PostScoreKV.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: " + std::to_string(big.size()) + "\r\n\r\n" + big);
        EXPECT_EQ(connection.ReadResponse().status, 413);
    }
    {
        RawHttp connection(port());
        // The line has no method, path and version in HTTP form, so it is refused before a path
        // could matter.
        connection.SendBytes("THIS IS NOT HTTP\r\n\r\n");
        EXPECT_EQ(connection.ReadResponse().status, 400);
    }
    {
        RawHttp connection(port());
        // The body itself is a valid query for this path, which leaves the content type as the
        // reason for the 415.
        std::string body = "table=useKorvane&limit=30";
        connection.SendBytes("POST /GetScoreKV.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=z\r\n"
                             "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        EXPECT_EQ(connection.ReadResponse().status, 415);
    }
    ExpectUntouched();
}

// gtest runs a TEST_P only once its suite has been instantiated with parameters, so the tests
// above depend on this line.
ZORVIK_SERVER_BACKENDS(BadInput);

}  // namespace
}  // namespace server_test
