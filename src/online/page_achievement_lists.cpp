/*
 * Posts the best score and turns the score server's replies into the country, world and race
 * lists. PostScoreWorld checks statusPost once a second and, when it is set, asks for the country
 * and race rows; GetScore asks for the world rows separately. A reply with rows goes through
 * BuildList, which swaps the tab's old list for a new one and starts the avatar loads. For country
 * and race the player's own place is asked for only after that, because ShowOwnPlace compares it
 * with the rows built.
 */
#include "online/page_achievement.h"

#include <string>

#include "flow/local_text.h"
#include "online/ranking_list.h"
#include "online/score_server_client.h"
#include "online/text_loading.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace {

// Timers and replies can come in after the player has left, so the container is checked when work
// is about to start, not when it was planned.
bool PageShown() {
    engine::SceneObject* container = Modules::containAchievement.get();
    return container && container->shown();
}

// Rows of the list built from a reply, the template row included.
int RowsIn(const ObjectHandle& list) {
    // Without a list or its "Content" the count is 0, and then even rank 1 counts as below the
    // list.
    engine::SceneObject* content = Modules::GetChildGameObject(list.get(), "Content");
    if (!content) return 0;
    int rows = 0;
    for (engine::SceneObject* row : content->children()) rows += row->shownSelf() ? 1 : 0;
    return rows;
}

void SetChildText(engine::SceneObject* root, const char* child, const std::string& text) {
    engine::SceneObject* obj = Modules::GetChildGameObject(root, child);
    if (auto* label = obj ? obj->get<engine::UiText>() : nullptr) label->text = text;
}

}  // namespace

void PageAchievement::PostScore() { startRoutine(ScoreServerClient::PostScore(statusPost)); }

void PageAchievement::PostScoreWorld() {
    if (!statusPost) {
        callAfter("PostScoreWorld", 1.0f, [this] { PostScoreWorld(); });
        return;
    }
    // Leaving the page before the post is accepted ends the wait here: nothing is fetched and no
    // new timer is set.
    if (!PageShown()) return;
    GetScoreCountry();
    GetDataMultiplayer();
}

void PageAchievement::GetScoreCountry() {
    startRoutine(ScoreServerClient::GetScoreCountry([this](std::vector<NumberedRankingRow> rows) {
        if (rows.empty()) return ShowLoading(panelLoadingC);
        BuildList(Tab::country, rows);
        GetRankCountry();
    }));
}

void PageAchievement::GetDataMultiplayer() {
    startRoutine(ScoreServerClient::GetDataMultiplayer([this](std::vector<NumberedRankingRow> rows) {
        if (rows.empty()) return;  // the race tab keeps what it shows
        BuildList(Tab::multiplayer, rows);
        GetRankMultiplayer();
    }));
}

void PageAchievement::GetScore() {
    startRoutine(ScoreServerClient::GetScoreWorld([this](std::vector<NumberedRankingRow> rows) {
        if (rows.empty()) return ShowLoading(panelLoadingB);
        BuildList(Tab::world, rows);
    }));
}

void PageAchievement::GetRankCountry() {
    startRoutine(ScoreServerClient::GetRankCountry(
        [this](std::optional<OwnPlace> place) { ShowOwnPlace(panelOwnCountry, panelTopCountry, place); }));
}

void PageAchievement::GetRankMultiplayer() {
    startRoutine(ScoreServerClient::GetRankMultiplayer(
        [this](std::optional<OwnPlace> place) { ShowOwnPlace(panelOwnMultiplayer, panelTopMultiplayer, place); }));
}

void PageAchievement::ShowLoading(const ObjectHandle& panel) {
    engine::SceneObject* loading = panel.get();
    if (!loading) return;
    loading->setShown(true);
    if (auto* text = loading->get<TextLoading>()) text->CallStart();
}

void PageAchievement::BuildList(Tab tab, const std::vector<NumberedRankingRow>& rows) {
    // What differs between the tabs. The list and textures are references, so clearing and
    // assigning through `p` changes the page's own members; the point is a plain copy.
    struct Parts {
        ObjectHandle& list;
        std::vector<AvatarTexture>& textures;
        const ObjectHandle& listTemplate;
        const ObjectHandle& parent;
        engine::Vec3 point;
        const ObjectHandle& loading;
        void (PageAchievement::*loader)(const std::string&, int, engine::UiImage*);
    };
    Parts p = tab == Tab::country
                  ? Parts{panelTopCountry, listAvatarCountry, listTempCountry, parentListCountry, pointListCountry,
                          panelLoadingC, &PageAchievement::LoadImageCountry}
              : tab == Tab::world
                  ? Parts{panelTopWorld, listAvatarWorld, listTempWorld, parentListWorld, pointListWorld, panelLoadingB,
                          &PageAchievement::LoadImageWorld}
                  : Parts{panelTopMultiplayer, listAvatarMultiPlayer, listTempMultiplayer, parentListMultiplayer,
                          pointListMultiplayer, panelLoadingD, &PageAchievement::LoadImageMultiplayer};
    p.textures.clear();
    if (engine::SceneObject* old = p.list.get()) old->destroy();
    int index = 0;
    p.list = BuildRankingList(runtime(), p.listTemplate.get(), p.parent.get(), p.point, rows,
                              [&](const NumberedRankingRow& row, engine::UiImage* avatar) {
                                  p.textures.emplace_back();
                                  if (PageShown()) (this->*p.loader)(row.row.avatar, index, avatar);
                                  ++index;
                              });
    if (engine::SceneObject* loading = p.loading.get()) loading->setShown(false);
}

void PageAchievement::ShowOwnPlace(const ObjectHandle& panel, const ObjectHandle& list,
                                   const std::optional<OwnPlace>& place) {
    engine::SceneObject* row = panel.get();
    if (!row) return;
    // Players among the listed rows already see themselves there.
    const bool below = place && place->rank > RowsIn(list);
    // With 50 rows built, rank 50 hides the panel and rank 51 shows it. A missing place hides it
    // too, so no old place stays on view.
    row->setShown(below);
    if (!below) return;
    // A name of "Null" is treated like an empty one, and the localized no-name text takes its
    // place.
    const bool named = !Modules::fbName.empty() && Modules::fbName != "Null";
    SetChildText(row, "Index", "#" + std::to_string(place->rank));
    SetChildText(row, "Name", named ? Modules::fbName : LocalText(AllLanguages::topNoName));
    SetChildText(row, "Score", place->score);
}

// The picture is passed on as a Handle, and the index picks the slot BuildList has just added. The
// world and race loaders below differ only in the vector they pass.
void PageAchievement::LoadImageCountry(const std::string& url, int index, engine::UiImage* avatar) {
    startRoutine(LoadAvatar(url, index, listAvatarCountry, engine::Handle<engine::UiImage>(avatar)));
}

void PageAchievement::LoadImageWorld(const std::string& url, int index, engine::UiImage* avatar) {
    startRoutine(LoadAvatar(url, index, listAvatarWorld, engine::Handle<engine::UiImage>(avatar)));
}

void PageAchievement::LoadImageMultiplayer(const std::string& url, int index, engine::UiImage* avatar) {
    startRoutine(LoadAvatar(url, index, listAvatarMultiPlayer, engine::Handle<engine::UiImage>(avatar)));
}
