// The shared routines that turn the running mission and challenge records into run state, banners and
// rewards.
#include "flow/local_text.h"
#include "flow/mission_records.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/modules.h"

namespace {

engine::UiText* TextOf(engine::SceneObject* obj) { return obj ? obj->get<engine::UiText>() : nullptr; }
engine::UiImage* ImageOf(engine::SceneObject* obj) { return obj ? obj->get<engine::UiImage>() : nullptr; }

// Colour of a letter still to be collected; UpdateValueChallenge paints the collected ones yellow.
constexpr engine::Color kLetterPending{0, 40 / 255.0f, 70 / 255.0f, 1};

}  // namespace

// Loads the counters from the stored mission record and sets the progress back to 0. An empty or
// too short record returns early, and then all these values, the progress included, stay as they
// were.
void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    std::vector<std::string> f = SplitRecord(dataMissionsUse);
    if (f.size() < kMissionFields) return;  // a stored record that is no mission arms nothing
    indexItemMissions = IntParseFast(f[2]);
    totalItemMissions = IntParseFast(f[3]);
    indexBonusMissions = IntParseFast(f[4]);
    totalBonusMissions = IntParseFast(f[5]);
    runItemMissions = 0;
}

// An empty record changes nothing. A record that is too short still clears both letter lists,
// because that happens before the length check, but keeps the former bonus values.
void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    listTextRequire = {};
    listTextColect = {};
    std::vector<std::string> f = SplitRecord(dataChallengeUse);
    if (f.size() < kChallengeFields) return;
    // Each char becomes one entry, so "ABC" gives three letters to collect. The split goes by
    // byte, which suits single-byte letters only.
    for (char letter : f[2]) listTextRequire.push_back(std::string(1, letter));
    indexBonusChallenge = IntParseFast(f[3]);
    std::vector<std::string> range = SplitRecord(f[4], ',');
    int low = IntParseFast(range[0]);
    // The amount is either a range or a single number: "100,300" draws between 100 and 300, while
    // "100" gives low and high the same value.
    int high = range.size() > 1 ? IntParseFast(range[1]) : low;
    totalBonusChallenge = engine::random::range(low, high);
}

void Modules::UpdateValueMissions() {
    engine::SceneObject* panel = panelMissions.get();
    if (!panel) return;
    if (auto* icon = ImageOf(GetChildGameObject(panel, "IconMissions"))) {
        // An index outside listMissions keeps the former icon; the progress text below is updated
        // either way.
        if (indexItemMissions >= 0 && indexItemMissions < static_cast<int>(listMissions.size()))
            icon->sprite = listMissions[indexItemMissions].icon;
    }
    if (auto* text = TextOf(GetChildGameObject(panel, "TextMissions")))
        text->text = std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions);
}

// Rebuilds the row of letters. Children whose name is not exactly "Text" are destroyed, and the
// first one that matches becomes letter 0 as well as the template for the others. Without such a
// child nothing is drawn.
void Modules::UpdateValueChallenge() {
    engine::SceneObject* content = GetChildGameObject(panelChallenge.get(), "Content");
    if (!content) return;
    engine::SceneObject* first = nullptr;
    // The loop works on its own copy of the list, since destroying a child detaches it from its
    // parent.
    std::vector<engine::SceneObject*> children = content->children();
    for (engine::SceneObject* child : children) {
        if (child->name() != "Text")
            child->destroy();
        else if (!first)
            first = child;
    }
    if (!first) return;
    for (std::size_t i = 0; i < listTextRequire.size(); ++i) {
        engine::SceneObject* letter = i == 0 ? first : &engine::runtime().copy(*first, content);
        if (auto* text = TextOf(letter)) {
            text->text = listTextRequire[i];
            // The colour depends on how many letters are collected, not on which: with three
            // required and two collected, the first two are yellow and the third is pending.
            text->color = i < listTextColect.size() ? engine::Color::yellow() : kLetterPending;
        }
    }
}

// The panel, title, icon and amount are display only and may each be absent. The reward is handed
// to PayReward in any case, so every call pays.
void Modules::BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                     engine::Vec3 pointShow) {
    (void)pointShow;
    engine::SceneObject* panel = panelBonus.get();
    if (panel) panel->setShown(true);
    engine::SceneObject* holder = panel ? panel->child(1) : nullptr;
    engine::SceneObject* titleObj = holder ? holder->child(0) : nullptr;
    if (titleObj) {
        titleObj->setShown(!title.empty());
        if (!title.empty()) SetPlainText(TextOf(titleObj), title);
    }
    // The label shows the amount PayReward returns, not valueBonus, so it follows what the payment
    // reports.
    int shown = PayReward(indexBonus, valueBonus);
    if (auto* image = ImageOf(holder ? holder->child(1) : nullptr))
        if (indexBonus >= 0 && indexBonus < static_cast<int>(listIconBonus.size()))
            image->sprite = listIconBonus[indexBonus];
    if (auto* amount = TextOf(holder ? holder->child(2) : nullptr)) amount->text = "x" + std::to_string(shown);
}
