// The in-run banners: bonus road and two-player race result.
#include "platform/ui/gradient.h"
#include "platform/ui/ui_text.h"
#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"
#include "state/modules.h"

namespace {

// The text holder of a banner: its child 1.
engine::SceneObject* Holder(engine::SceneObject* panel) { return panel ? panel->child(1) : nullptr; }

// A null holder, a null child or a child without a text component all give null, which SetEndColor
// accepts; the callers that use the text directly check it first.
engine::UiText* TextAt(engine::SceneObject* holder, std::size_t index) {
    engine::SceneObject* obj = holder ? holder->child(index) : nullptr;
    return obj ? obj->get<engine::UiText>() : nullptr;
}

// The gradient sits on the same object as the text. Only its endColor changes, so the other end
// keeps the colour set in the scene.
void SetEndColor(engine::UiText* text, engine::Color color) {
    if (!text) return;
    if (auto* gradient = text->object()->get<engine::Gradient>()) gradient->endColor = color;
}

constexpr engine::Color kWinColor{0, 1, 0, 1};
constexpr engine::Color kLoseColor{1, 0, 0, 1};
constexpr engine::Color kBonusColor{1, 0.59f, 0, 1};

}  // namespace

void Modules::ShowMessageBonusRoad(int typeMessage) {
    engine::SceneObject* panel = panelTextEffectBonus.get();
    if (!panel) return;
    // A win or lose banner is not replaced while it is visible.
    if (panel->shownSelf() && (oldTypeMessage == 0 || oldTypeMessage == 1)) return;
    panel->setShown(true);
    engine::SceneObject* holder = Holder(panel);
    engine::UiText* top = TextAt(holder, 0);
    engine::UiText* bottom = TextAt(holder, 1);
    // The bonus road look is the default, so a typeMessage other than 0 or 1 ends up with it.
    engine::Color end = kBonusColor;
    const std::vector<std::string>* topList = &AllLanguages::playBonus;
    const std::vector<std::string>* bottomList = &AllLanguages::playRoad;
    if (typeMessage == 0) {
        end = kWinColor;
        topList = &AllLanguages::playWinTop;
        bottomList = &AllLanguages::playWinDown;
    } else if (typeMessage == 1) {
        end = kLoseColor;
        topList = &AllLanguages::playLoseTop;
        bottomList = &AllLanguages::playLoseDown;
    }
    SetEndColor(top, end);
    SetEndColor(bottom, end);
    SetLocalText(top, *topList);
    SetLocalText(bottom, *bottomList);
    flow_calls::PlayState(panel, "TextEffectBonusRoadRun");
    // Stored for the check at the top: after a 0 or 1, further calls are dropped until the panel
    // is hidden, while a bonus road banner may be replaced at once.
    oldTypeMessage = typeMessage;
}

// Besides showing the result this pays the bonus, so each call with a title and a value of at
// least 1 adds the coins again. A typeMessage other than 0 or 1 leaves the former result text and
// colour in place.
void Modules::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus) {
    engine::SceneObject* panel = panelTextEffectWinLose.get();
    if (!panel) return;
    panel->setShown(true);
    engine::SceneObject* holder = Holder(panel);
    engine::UiText* result = TextAt(holder, 0);
    if (typeMessage == 0) {
        SetEndColor(result, kWinColor);
        SetLocalText(result, AllLanguages::playYouWin);
    } else if (typeMessage == 1) {
        SetEndColor(result, kLoseColor);
        SetLocalText(result, AllLanguages::playYouLose);
    }
    engine::SceneObject* title = holder ? holder->child(1) : nullptr;
    engine::SceneObject* coins = holder ? holder->child(2) : nullptr;
    // Both parts are needed: a title with a value of 0, or a value of 50 with an empty title,
    // hides both rows and pays nothing.
    bool showBonus = !textTitle.empty() && valueBonus >= 1;
    // Set on each call, to false as well, because the panel is reused and would otherwise still
    // show the rows of an earlier result.
    if (title) title->setShown(showBonus);
    if (coins) coins->setShown(showBonus);
    if (showBonus) {
        if (auto* t = TextAt(holder, 1)) {
            SetPlainText(t, textTitle);
        }
        if (auto* c = TextAt(holder, 2)) {
            SetPlainText(c, "+" + std::to_string(valueBonus) + " " + LocalText(AllLanguages::playCoins));
        }
        totalCoin += valueBonus;
        SaveCoin();
    }
    flow_calls::PlayState(panel, "TextEffectWinLoseRun");
}
