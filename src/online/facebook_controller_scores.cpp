/*
 * Runs the score exchange as a chain of requests and replies. PostScore(true) reads the player's
 * own stored score, OnGetScore compares it with Modules::totalScore and calls PostScore(false),
 * and OnPostScore then raises isPostDone. A later GetScores fetches the friends' scores, from
 * which OnGetScore builds the list panel and, when asked, the rival lists before raising
 * isGetDone. checkScore tells the two kinds of score reply apart, so it must not change between a
 * request and its reply.
 */
#include <cmath>

#include "online/avatar_loader.h"
#include "online/facebook_controller.h"
#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/profile_codec.h"

namespace {

// The shown name: the first word of the player's name.
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

// A row without the named child, or a child without a text component, is left as it is.
void SetRowText(engine::SceneObject& row, const char* child, const std::string& text) {
    engine::SceneObject* label = row.findChild(child);
    if (auto* t = label ? label->get<engine::UiText>() : nullptr) t->text = text;
}

}  // namespace

// With check set, nothing is posted yet: the post follows from OnGetScore once the stored score is
// known. Without a network no request goes out and isPostDone stays as it was.
void FacebookController::PostScore(bool check) {
    checkScore = check;
    if (check) {
        GetScores();
        return;
    }
    engine::SocialNetwork* network = Network();
    if (!network) return;
    // The higher score is sent: with 900 stored and a total of 1200 it posts 1200, with 1500
    // stored it posts 1500 again.
    const std::string score =
        postNewScore ? ProfileCodec::FloatAsInt(Modules::totalScore) : std::to_string(oldScore);
    engine::Handle<FacebookController> self(this);
    network->graphRequest("/me/scores", "POST", {{"score", score}}, [self](const engine::SocialResult& r) {
        if (self) self->OnPostScore(r);
    });
}

void FacebookController::OnPostScore(const engine::SocialResult& result) {
    engine::logLine("Post score " + result.rawText);
    // Set for a failed post too, so a caller polling this flag goes on to fetch the friends'
    // scores.
    isPostDone = true;
}

void FacebookController::GetScores() {
    engine::SocialNetwork* network = Network();
    if (!network) return;
    const std::string path =
        checkScore ? "/" + network->userId() + "/scores" : std::string("/app/scores?fields=score,user.limit(30)");
    engine::Handle<FacebookController> self(this);
    network->graphRequest(path, "GET", {}, [self](const engine::SocialResult& r) {
        if (self) self->OnGetScore(r);
    });
}

// A reply without a "data" array gives an empty list; entries keep the order in which the reply
// holds them.
std::vector<FriendScoreEntry> FacebookController::DeserializeScores(const std::string& response) {
    std::vector<FriendScoreEntry> entries;
    engine::JsonValue reply = engine::parseJson(response);
    const engine::JsonValue* data = engine::jsonFind(reply, "data");
    if (!data || !data->is_array()) return entries;
    for (const engine::JsonValue& entry : *data) {
        // A score too large for the game's int reads as no score rather than wrapping.
        long long score = engine::jsonInteger(entry, "score");
        // 2147483647 passes, while 2147483648 and -1 both become 0, which keeps the cast below in
        // range. The entry itself stays in the list.
        if (score < 0 || score > 2147483647) score = 0;
        entries.push_back({static_cast<int>(score), engine::jsonText(entry, "user/name"), engine::jsonText(entry, "user/id")});
    }
    return entries;
}

std::string FacebookController::GetPictureURL(const std::string& facebookID, int width, int height,
                                              const std::string& type) {
    // Options left at zero or empty are omitted: id "42" with 128 by 128 gives
    // "/42/picture?g&width=128&height=128", and with no options just "/42/picture".
    std::string url = "/" + facebookID + "/picture";
    std::string query;
    if (width > 0) query += "&width=" + std::to_string(width);
    if (height > 0) query += "&height=" + std::to_string(height);
    if (!type.empty()) query += "&type=" + type;
    if (!query.empty()) url += "?g" + query;
    return url;
}

void FacebookController::OnGetScore(const engine::SocialResult& result) {
    // Worked out before anything else because getEnemy is cleared at the end. The rival lists are
    // emptied even when the reply is an error, so rivals from an earlier fetch do not linger.
    const bool fillRivals = getEnemy && Modules::countryEnemy != 1 && !checkScore;
    if (fillRivals) {
        Modules::fbNameEnemy = {};
        Modules::fbAvatarEnemy = {};
        Modules::fbHighScore = {};
    }
    // An error is logged but does not end the method: the flags or the follow-up post below must
    // still happen, or the caller would go on waiting.
    if (!result.error.empty()) engine::logLine("Scores " + result.error);
    scoresList = DeserializeScores(result.rawText);

    // The previous panel is destroyed before its handle is replaced, so repeated fetches do not
    // pile up lists. The own-score check builds a panel too, which the friends' reply then
    // replaces.
    if (engine::SceneObject* old = panelGetInfo.get()) old->destroy();
    panelGetInfo = nullptr;
    engine::SceneObject* content = nullptr;
    engine::SceneObject* item = nullptr;
    if (engine::SceneObject* tpl = panelListFriend.get()) {
        engine::SceneObject& list = runtime().copy(*tpl, nullptr);
        list.setLocalPosition({0, 0, 0});
        panelGetInfo = &list;
        content = list.findChild("Content");
        item = content ? content->findChild("Item") : nullptr;
    }
    for (size_t i = 0; i < scoresList.size(); ++i) {
        const FriendScoreEntry& entry = scoresList[i];
        engine::SceneObject* row = item;
        // The first entry fills the template's own row and later ones fill copies of it. Row 0 is
        // not tinted, so the copies start with the plain background, and their texts are
        // overwritten.
        if (item && i > 0) row = &runtime().copy(*item, content);
        if (row) AddFriendRow(*row, i, entry);
        // An equal score counts as a rival: with a total of 1000, friends at 1500 and 1000 are
        // taken and one at 900 is not. The three lists grow together, so one index means the same
        // rival in each; "Null" holds the avatar's place without a network.
        if (fillRivals && static_cast<float>(entry.score) >= Modules::totalScore) {
            Modules::fbNameEnemy.push_back(FirstWord(entry.name));
            Modules::fbHighScore.push_back(static_cast<float>(entry.score));
            if (engine::SocialNetwork* network = Network()) Modules::fbAvatarEnemy.push_back(network->publicPictureUrl(entry.id));
            else Modules::fbAvatarEnemy.push_back("Null");
        }
        // The last entry wins; an empty reply leaves oldScore at its earlier value.
        if (checkScore) oldScore = entry.score;
    }
    // An empty list shows no row at all rather than the template's placeholder.
    if (item && scoresList.empty()) item->setShown(false);

    if (checkScore) {
        postNewScore = static_cast<float>(oldScore) < Modules::totalScore;
        // This also sets checkScore to false, which makes the next GetScores ask for the friends
        // instead of the player.
        PostScore(false);
    } else {
        isGetDone = true;
        getEnemy = false;
    }
}

void FacebookController::AddFriendRow(engine::SceneObject& row, size_t position, const FriendScoreEntry& entry) {
    // Positions count from 0, so the second, fourth and further even-numbered rows get the line
    // colour, while the shown index starts at 1.
    if (position % 2 == 1)
        if (auto* back = row.get<engine::UiImage>()) back->color = Modules::colorListLine;
    SetRowText(row, "Name", FirstWord(entry.name));
    SetRowText(row, "Score", std::to_string(entry.score));
    SetRowText(row, "Index", std::to_string(position + 1));
    engine::SceneObject* avatarObject = row.findChild("Avatar");
    // The picture arrives later, when the row may already be destroyed with its list, so the
    // callback holds a handle and tests it.
    engine::Handle<engine::UiImage> avatar(avatarObject ? avatarObject->get<engine::UiImage>() : nullptr);
    engine::SocialNetwork* network = Network();
    if (!network || entry.id.empty()) return;
    network->graphRequest(GetPictureURL(entry.id, 128, 128), "GET", {}, [avatar](const engine::SocialResult& r) {
        if (!r.error.empty()) {
            engine::logLine("Friend picture " + r.error);
            return;
        }
        if (avatar && r.texture) avatar->sprite = MakeAvatarSprite(*r.texture, "FriendAvatar");
    });
}
