// The local social network, spoken as raw HTTP to the real server binary on both stores.
#include <cctype>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "server_fixture.h"
#include "social/avatar_pictures.h"

namespace server_test {
namespace {

using Json = nlohmann::json;

// Drives the /social and /graph paths over HTTP and checks status codes, JSON replies and, for
// sqlite, the bytes on disk. A test gets an Account from Open or Player, and the token in it signs
// the later requests that go through Call, Get, PostScore or Invite. Call opens a new connection
// for each request, so the token alone ties one request to the next. Friendship comes from Invite
// or from a seed file, and reading another player's score depends on it.
constexpr const char* kReadScope = "user_friends,public_profile,email";

// Both fields come from the log-in reply. The id stays the same for a name, but a later log-in
// without a token ends this token, so an Account kept from before then gets 401.
struct Account {
    std::string token, id;
};

class Social : public ServerFixture {
protected:
    // Sends one request on its own connection and returns the reply. The type and length headers
    // go out for POST alone, so a body passed with another method would follow the headers
    // unannounced.
    HttpResponse Call(const std::string& method, const std::string& path, const std::string& body = {},
                      const std::string& token = {},
                      const std::string& contentType = "application/x-www-form-urlencoded") {
        RawHttp http(port());
        std::string request = method + " " + path + " HTTP/1.1\r\nHost: test\r\n";
        // An empty token leaves the header out altogether, which is a different case from sending
        // a token the server never issued.
        if (!token.empty()) request += "Authorization: Bearer " + token + "\r\n";
        if (method == "POST") {
            request += "Content-Type: " + contentType + "\r\n";
            request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        }
        http.SendBytes(request + "\r\n" + body);
        return http.ReadResponse();
    }
    // One secret per name, the same whatever its case, as one device would keep it.
    static std::string Secret(const std::string& name) {
        std::string secret = "s3cret";
        // Letters and digits alone count, in lower case: "Ann Marie Lee" and "ann marie lee" both
        // add "annmarielee". The cast matters because isalnum is undefined for a negative char.
        for (char c : name)
            if (std::isalnum(static_cast<unsigned char>(c))) secret.push_back(static_cast<char>(std::tolower(c)));
        // The padding makes the secret long enough even for a name without letters: "   " still
        // gives 46 characters. A bad name is then refused for the name and not for a short secret.
        return secret + std::string(40, 'x');
    }
    // Without a token this starts a new session; with one it widens the permissions of that token.
    // An empty secret stands for Secret(name), so this helper cannot send an empty one.
    HttpResponse LogIn(const std::string& name, const std::string& scope, int picture = 0, const std::string& token = {},
                       const std::string& secret = {}) {
        return Call("POST", "/social/login",
                    Form({{"name", name}, {"picture", std::to_string(picture)},
                          {"secret", secret.empty() ? Secret(name) : secret}, {"scope", scope}}),
                    token);
    }
    // A reply that is a JSON object but lacks the fields gives empty strings, so a refused log-in
    // shows up as a failed status here and as an empty token in the caller.
    Account Open(const std::string& name, const std::string& scope = kReadScope) {
        HttpResponse r = LogIn(name, scope);
        EXPECT_EQ(r.status, 200) << r.body;
        Json reply = Json::parse(r.body, nullptr, false);
        return {reply.value("access_token", ""), reply.value("user_id", "")};
    }
    // A full player: read permissions, then the publish permission on the same token.
    Account Player(const std::string& name) {
        Account a = Open(name);
        // The token must go along: a second log-in without it would issue a new token and leave
        // a.token dead.
        EXPECT_EQ(LogIn(name, "publish_actions", 0, a.token).status, 200);
        return a;
    }
    void PostScore(const Account& a, const std::string& score) {
        EXPECT_EQ(Call("POST", "/graph/me/scores", Form({{"score", score}}), a.token).status, 200);
    }
    // The expected status is a parameter so that a refusal can be checked together with its error
    // body, as in Get(path, who, 403)["error"]["code"].
    Json Get(const std::string& path, const Account& a, int status = 200) {
        HttpResponse r = Call("GET", path, {}, a.token);
        EXPECT_EQ(r.status, status) << path << " -> " << r.body;
        // With exceptions off, a body that is not JSON becomes a discarded value instead of
        // throwing at this point.
        return Json::parse(r.body, nullptr, false);
    }
    // Takes player names separated by commas, not ids. The friendship holds as soon as the call
    // returns; the invited player does not have to accept.
    void Invite(const Account& from, const std::string& names) {
        HttpResponse r = Call("POST", "/graph/me/apprequests", Form({{"message", "m"}, {"title", "t"}, {"to", names}}), from.token);
        EXPECT_EQ(r.status, 200) << r.body;
    }
};

TEST_P(Social, LogInGivesATokenThatNamesThePlayer) {
    Account ann = Open("Ann Marie Lee");
    ASSERT_EQ(ann.token.size(), 64u);
    Json me = Get("/graph/me?fields=first_name", ann);
    EXPECT_EQ(me["first_name"], "Ann");
    EXPECT_EQ(me["id"], ann.id);
    HttpResponse picture = Call("GET", "/graph/me/picture?type=square&height=128&width=128", {}, ann.token);
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.headers["content-type"], "image/png");
    // A PNG file starts with the byte 0x89 and then the letters PNG, hence the offset of 1.
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
    // Another log-in gives a new token and ends the old one.
    Account again = Open("ann marie lee");
    EXPECT_EQ(again.id, ann.id);
    EXPECT_NE(again.token, ann.token);
    EXPECT_EQ(Call("GET", "/graph/me", {}, ann.token).status, 401);
}

TEST_P(Social, ANameBelongsToTheSecretThatMadeIt) {
    Open("Ann");
    // Same name in other letters, with a secret that is long enough but different, so the refusal
    // is 403 for the owner and not 400 for the form.
    HttpResponse thief = LogIn("ANN", kReadScope, 0, {}, std::string(40, 'z'));
    EXPECT_EQ(thief.status, 403);
    EXPECT_NE(thief.body.find("taken"), std::string::npos);
    for (const char* bad : {"", "   ", "a;b", "a,b", "<b>", "Null"}) EXPECT_EQ(LogIn(bad, kReadScope).status, 400) << bad;
    // These three each spoil one field of a log-in that would otherwise pass: a short secret, an
    // unknown permission beside a known one, and a picture number one past the last, which is 5.
    EXPECT_EQ(LogIn("Bo", kReadScope, 0, {}, "short").status, 400);
    EXPECT_EQ(LogIn("Bo", "user_friends,admin").status, 400);
    EXPECT_EQ(LogIn("Bo", kReadScope, 6).status, 400);
}

TEST_P(Social, CallsNeedALiveTokenAndTheirPermission) {
    Account ann = Open("Ann", "public_profile");
    EXPECT_EQ(Call("GET", "/graph/me").status, 401);
    // This token has the right length of 64 but was never issued, so a check of the length alone
    // would let it through.
    EXPECT_EQ(Call("GET", "/graph/me", {}, std::string(64, 'a')).status, 401);
    // The 200 here is the error code inside the JSON body, for a missing permission; the HTTP
    // status is 403. A score refused for lack of friendship carries code 10 instead.
    EXPECT_EQ(Get("/graph/app/scores?fields=score,user.limit(30)", ann, 403)["error"]["code"], 200);
    EXPECT_EQ(Call("POST", "/graph/me/scores", Form({{"score", "5"}}), ann.token).status, 403);
    // No player Bo exists, yet the answer is 403 and not 404: the permission is checked before the
    // names are looked up.
    EXPECT_EQ(Call("POST", "/graph/me/apprequests", Form({{"to", "Bo"}}), ann.token).status, 403);
    EXPECT_EQ(Call("POST", "/graph/me/feed", Form({{"link", "http://x.test/"}}), ann.token).status, 403);
    // Asking for more keeps what was granted, on the same token.
    HttpResponse wider = LogIn("Ann", "publish_actions", 0, ann.token);
    ASSERT_EQ(wider.status, 200);
    EXPECT_EQ(Json::parse(wider.body)["access_token"], ann.token);
    // The request named publish_actions alone, and the reply lists the earlier permission as well.
    EXPECT_EQ(Json::parse(wider.body)["permissions"], "public_profile,publish_actions");
    PostScore(ann, "5");
}

TEST_P(Social, OnlyFriendsReadEachOthersScores) {
    Account ann = Player("Ann"), bob = Player("Bob"), cy = Player("Cy");
    PostScore(ann, "500");
    PostScore(bob, "900");
    // A player's own score needs no friendship.
    EXPECT_EQ(Get("/graph/" + ann.id + "/scores", ann)["data"][0]["score"], 500);
    // Bob's token reads nothing of Ann's until they are friends.
    EXPECT_EQ(Get("/graph/" + ann.id + "/scores", bob, 403)["error"]["code"], 10);
    // The list over all friends is not refused when there are none: it answers 200 with an empty
    // array, while the path of a single stranger answers 403.
    EXPECT_EQ(Get("/graph/app/scores", bob)["data"], Json::array());
    Invite(bob, "ann");
    EXPECT_EQ(Get("/graph/" + ann.id + "/scores", bob)["data"][0]["score"], 500);
    EXPECT_EQ(Get("/graph/" + ann.id + "/scores", cy, 403)["error"]["code"], 10);
    // A post with Bob's token changes only Bob's score.
    PostScore(bob, "950");
    EXPECT_EQ(Get("/graph/" + ann.id + "/scores", ann)["data"][0]["score"], 500);
}

TEST_P(Social, FriendsScoresComeBestFirstWithoutThePlayer) {
    Account me = Player("Me"), a = Player("Ann Marie Lee"), b = Player("Bob"), c = Player("Cy"), d = Player("Di");
    // The scores are posted out of order, and the player's own 800 lies between 900 and 700, so a
    // missing sort or a list that includes the player would show up below.
    PostScore(me, "800");
    PostScore(a, "700");
    PostScore(b, "900");
    PostScore(c, "100");
    // Five entries name four players: the blanks around the commas, the letter case and the second
    // bob must make no difference.
    Invite(me, "Ann Marie Lee, bob,CY, Di, bob");  // Di never posted a score
    Json data = Get("/graph/app/scores?fields=score,user.limit(30)", me)["data"];
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0]["user"]["name"], "Bob");
    EXPECT_EQ(data[1]["user"]["name"], "Ann Marie Lee");
    EXPECT_EQ(data[1]["user"]["id"], a.id);
    EXPECT_EQ(data[2]["score"], 100);
    // Three rows qualify, so a limit of 2 has to cut one.
    EXPECT_EQ(Get("/graph/app/scores?fields=score,user.limit(2)", me)["data"].size(), 2u);
}

TEST_P(Social, AnAppRequestNamesExistingPlayersOrSendsNothing) {
    Account me = Player("Me"), ann = Player("Ann");
    Player("Bob");
    // One good name and one wrong one: the whole request fails, and the reply quotes the name that
    // was not found.
    HttpResponse typo = Call("POST", "/graph/me/apprequests", Form({{"to", "Ann,Bobb"}}), me.token);
    EXPECT_EQ(typo.status, 404);
    EXPECT_NE(typo.body.find("Bobb"), std::string::npos);
    EXPECT_EQ(Get("/graph/" + ann.id + "/scores", me, 403)["error"]["code"], 10);  // nobody was invited
    // The player's own name, matched whatever its case, is no valid target, and neither is a list
    // that is empty once the blanks are trimmed.
    EXPECT_EQ(Call("POST", "/graph/me/apprequests", Form({{"to", "me"}}), me.token).status, 400);
    EXPECT_EQ(Call("POST", "/graph/me/apprequests", Form({{"to", " , "}}), me.token).status, 400);
    HttpResponse sent = Call("POST", "/graph/me/apprequests", Form({{"to", "ann, bob"}}), me.token);
    ASSERT_EQ(sent.status, 200);
    std::string to = Json::parse(sent.body)["to"];
    // The reply joins the ids with commas, so two players give one comma.
    EXPECT_EQ(std::count(to.begin(), to.end(), ','), 1);
    EXPECT_NE(to.find(ann.id), std::string::npos);
}

TEST_P(Social, SharesPostOnlyAbsoluteLinks) {
    Account me = Player("Me");
    EXPECT_EQ(Call("POST", "/graph/me/feed", Form({{"link", "/local"}}), me.token).status, 400);
    // The link is fine here and the picture is not, which shows that both fields are checked.
    EXPECT_EQ(Call("POST", "/graph/me/feed", Form({{"link", "http://x.test/g"}, {"picture", "file:///etc/passwd"}}), me.token).status, 400);
    HttpResponse shared = Call("POST", "/graph/me/feed",
                               Form({{"link", "http://x.test/g?index=0"}, {"name", "Zorvik!"}, {"picture", "http://x.test/i"}}), me.token);
    ASSERT_EQ(shared.status, 200) << shared.body;
    // Searching backwards from position 0 can match at the start alone, so 0 means that the post
    // id begins with the player's id and an underscore.
    EXPECT_EQ(Json::parse(shared.body)["id"].get<std::string>().rfind(me.id + "_", 0), 0u);
}

TEST_P(Social, PicturesArePublicAndTheStoreHoldsNoTokenInTheClear) {
    Account ann = Open("Ann");
    // No token is sent. The query also carries a bare "g" without a value, which must not upset
    // the parsing.
    HttpResponse picture = Call("GET", "/graph/" + ann.id + "/picture?g&width=128&height=128");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.headers["content-type"], "image/png");
    EXPECT_EQ(Call("GET", "/social/picture/5").status, 200);
    EXPECT_EQ(Call("GET", "/social/picture/6").status, 404);
    EXPECT_EQ(Call("GET", "/graph/1234/picture").status, 404);
    if (GetParam() == Backend::sqlite) {
        server_.reset();  // the last checkpoint folds the log into the one file
        std::ifstream db(dir_->path() / "scores.db", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
        // Finding the table name proves that the file was opened and holds the tables; on an empty
        // read the two searches below would pass without testing anything.
        EXPECT_NE(bytes.find("social_tokens"), std::string::npos);
        EXPECT_EQ(bytes.find(ann.token), std::string::npos);
        EXPECT_EQ(bytes.find(Secret("Ann")), std::string::npos);
    }
}

TEST_P(Social, ASeedFileMakesFriendsForAccountsStillToCome) {
    // Sam appears in the friend pairs but not among the accounts, so those friendships must wait
    // until somebody logs in under that name. The temporary stream closes at the end of the
    // statement, so the file is complete before the server reads it.
    std::ofstream(dir_->path() / "seed.json") << R"({"accounts": [{"name": "Mia Rose Park", "picture": 1, "score": 1200},
        {"name": "Leo", "picture": 2, "score": 650}], "friends": [["Mia Rose Park", "Sam"], ["Leo", "Sam"], ["Leo", "Mia Rose Park"]]})";
    StartServer({"--social-seed", (dir_->path() / "seed.json").string()});
    StartServer({"--social-seed", (dir_->path() / "seed.json").string()});  // seeding again adds nothing twice
    Account sam = Open("Sam");
    Json data = Get("/graph/app/scores", sam)["data"];
    // Sam's two friends, Mia Rose Park with 1200 before Leo with 650.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0]["user"]["name"], "Mia Rose Park");
    EXPECT_EQ(data[1]["score"], 650);
    // Nobody can log in as a seeded account.
    EXPECT_EQ(LogIn("Leo", kReadScope).status, 403);
    std::ofstream(dir_->path() / "bad.json") << R"({"accounts": [{"name": "a;b"}]})";
    std::string output;
    // A bad name in the seed must end the program with an error code instead of being skipped.
    EXPECT_NE(RunServerBinary({"--listen", "127.0.0.1:0", "--data", dir_->path().string(), "--social-seed",
                               (dir_->path() / "bad.json").string()}, &output), 0);
}

TEST_P(Social, PhotosArePngFilesOfAMultipartForm) {
    Account me = Player("Me");
    Account reader = Open("Reader");
    // A screenshot larger than any form the game posts, as the game's upload names it.
    const std::string png = score_server::AvatarPicturePng(2) + std::string(20000, '\0');
    // Writes the multipart body by hand: each boundary line is the declared name with two dashes
    // in front, the closing one has two more behind, and a blank line parts the headers from the
    // file. The file is joined as a std::string, so its zero bytes survive.
    auto upload = [&](const std::string& file, const Account& who) {
        const std::string body = "--XyZ\r\nContent-Disposition: form-data; name=\"image\"; filename=\"Screenshot.png\"\r\n"
                                 "Content-Type: image/png\r\n\r\n" + file + "\r\n--XyZ--\r\n";
        return Call("POST", "/graph/me/photos", body, who.token, "multipart/form-data; boundary=XyZ");
    };
    HttpResponse sent = upload(png, me);
    ASSERT_EQ(sent.status, 200) << sent.body;
    EXPECT_EQ(Json::parse(sent.body)["post_id"].get<std::string>().rfind(me.id + "_", 0), 0u);
    EXPECT_EQ(upload(png, reader).status, 403);
    // The part still claims to be image/png under a .png name, so the refusal must come from
    // looking at the bytes.
    EXPECT_EQ(upload("GIF89a not a png at all", me).status, 400);
    EXPECT_EQ(Call("POST", "/graph/me/photos", Form({{"image", "x"}}), me.token).status, 400);
    // Only the upload may send that much.
    EXPECT_EQ(Call("POST", "/graph/me/feed", Form({{"link", "http://x.test/" + std::string(20000, 'a')}}), me.token).status, 413);
}

ZORVIK_SERVER_BACKENDS(Social);

}  // namespace
}  // namespace server_test
