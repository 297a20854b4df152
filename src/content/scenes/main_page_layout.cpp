/*
 * Builds the main page's two layers, the menu and the in-run HUD, plus templates for effects and
 * buttons that are copied when needed. BuildMainPageLayout makes the point effect and the buy
 * button, then the HUD, the menu and the rival effect; the builders store nodes and labels in
 * PageMainGame, through which the game can update them. Small helpers place nodes by anchor and
 * tie buttons to page methods. Moving panels carry an AnimationStateMachine whose clips find
 * children by name, so a child's name and its clip's paths must change together.
 */
#include "content/scenes/main_page_layout.h"

#include <memory>

#include "content/companions/companion_content.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "content/scenes/scene_icons.h"
#include "flow/auto_scale_ui_label.h"
#include "flow/deactive_message_box.h"
#include "flow/page_main_game.h"
#include "flow/play_audio_on_enable.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/ui/ui_rect.h"
#include "progression/button_item_buy.h"

namespace content {
namespace {

namespace look = flow_look;
namespace icons = scene_icons;
using engine::Color;
using engine::Vec2;
using Action = void (PageMainGame::*)();

constexpr Color kPill{0.05f, 0.08f, 0.20f, 0.72f};
constexpr Color kPlay{0.20f, 0.78f, 0.45f, 1};
constexpr Color kMenuButton{0.16f, 0.26f, 0.55f, 0.95f};

// Ties a button to a page method that takes no arguments. The listener keeps a handle instead of
// the reference, since the button could outlive the page component; a press is then dropped.
void Bind(const look::Button& b, PageMainGame& page, Action action) {
    engine::Handle<PageMainGame> target(&page);
    b.button->addClickListener([target, action] {
        if (PageMainGame* p = target.get()) (p->*action)();
    });
}

// A node pinned to a corner or edge of its parent: `anchor` in 0..1, `offset` from that point.
engine::SceneObject& Pinned(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 anchor,
                            Vec2 offset, Vec2 size) {
    engine::SceneObject& obj = look::Node(rt, parent, name, offset, size);
    auto* r = obj.get<engine::UiRect>();
    // Equal anchors give the rect a fixed size at one point instead of stretching it with the
    // parent. For example the score box, with anchor {1, 1}, offset {-120, -40} and width 220,
    // reaches from 230 to 10 units left of the parent's right edge.
    r->anchorMin = r->anchorMax = anchor;
    return obj;
}

// A rounded counter: icon on the left, the number right of it, an optional "+" button.
engine::UiText& Counter(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 anchor,
                        Vec2 offset, look::SpritePtr icon, Color iconColor, engine::SceneObject** anchorOut = nullptr) {
    engine::SceneObject& pill = Pinned(rt, parent, name, anchor, offset, {150, 48});
    look::AddImage(pill, look::RoundedSprite(), kPill).raycastTarget = false;
    look::Icon(rt, pill, "Icon", {-50, 0}, 36, std::move(icon), iconColor);
    // The number box runs from -27 to 63 inside the pill and the icon from -68 to -32, so
    // left-aligned digits start just right of the icon and grow away from it.
    engine::SceneObject& number = look::Node(rt, pill, "Number", {18, 0}, {90, 40});
    engine::UiText& text = look::AddText(number, "0", 26, look::kText, "Title", engine::UiAlignment::middleLeft);
    if (anchorOut) *anchorOut = &look::Node(rt, pill, "EffectAnchor", {20, -30}, {10, 10});
    return text;
}

// A square page button with an icon over its caption.
engine::UiText& PageButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 center,
                           look::SpritePtr icon, PageMainGame& page, Action action) {
    // The button's own label is left empty, as the caption is a separate text under the icon. That
    // text is returned so the page can change its wording; `name` serves as both object name and
    // first caption.
    look::Button b = look::MakeButton(rt, parent, name, center, {104, 104}, kMenuButton, "", 0);
    look::Icon(rt, *b.object, "Icon", {0, 14}, 50, std::move(icon), look::kText);
    engine::SceneObject& caption = look::Node(rt, *b.object, "Caption", {0, -34}, {100, 28});
    engine::UiText& text = look::AddText(caption, name, 18, look::kText);
    Bind(b, page, action);
    return text;
}

// The "+N" effect that rises from a counter and is destroyed after 0.3 s.
engine::SceneObject& BuildEffectAddPoint(engine::Runtime& rt) {
    engine::SceneObject& root = rt.createTemplate("PanelEffectAddPoint");
    root.addWith<engine::UiRect>([](engine::UiRect& r) { r.sizeDelta = {120, 40}; });
    engine::SceneObject& text = look::Node(rt, root, "TextXPoint", {0, 0}, {120, 40});
    look::AddText(text, "+1", 30, look::kAccent);
    auto clip = std::make_shared<engine::AnimationClip>("EffectRise", 0.3f);
    // The clip moves the child, not the root, so a copy can be placed anywhere and still rises 46
    // units from its own position.
    clip->position("TextXPoint", 0, {0, 0, 0}).position("TextXPoint", 0.3f, {0, 46, 0});
    // The text swells from 0.7 to 1.15 in the first 0.12 s and settles at 1 as the rise ends.
    clip->scale("TextXPoint", 0, {0.7f, 0.7f, 1}).scale("TextXPoint", 0.12f, {1.15f, 1.15f, 1}).scale("TextXPoint", 0.3f, {1, 1, 1});
    auto& sm = root.add<engine::AnimationStateMachine>();
    sm.addState({"Rise", clip, 1, false});
    return root;
}

// An in-run buy button: icon, units left, the lock of the head start, opened by "TriOpen"; a tap
// spends one unit.
engine::SceneObject& BuildBuyButton(engine::Runtime& rt) {
    engine::SceneObject& root = rt.createTemplate("PanelShowBuyItems");
    root.addWith<engine::UiRect>([](engine::UiRect& r) { r.sizeDelta = {96, 96}; });
    engine::UiImage& back = look::AddImage(root, look::CircleSprite(), Color(0.10f, 0.16f, 0.36f, 0.92f));
    auto& button = root.add<engine::UiButton>();
    button.targetGraphic = &back;
    // The handle is re-pointed to each copy's own component when the template is copied.
    engine::Handle<ButtonItemBuy> buy(&root.add<ButtonItemBuy>());
    button.addClickListener([buy] {
        if (ButtonItemBuy* b = buy.get()) b->ClickButton();
    });
    engine::SceneObject& icon = look::Node(rt, root, "Icon", {0, 6}, {58, 58});
    look::AddImage(icon, nullptr, look::kAccent).raycastTarget = false;
    engine::SceneObject& badge = look::Node(rt, root, "Badge", {30, -30}, {38, 38});
    look::AddImage(badge, look::CircleSprite(), look::kStop).raycastTarget = false;
    engine::SceneObject& number = look::Node(rt, badge, "Number", {0, 0}, {34, 30});
    look::AddText(number, "0", 20, look::kText);
    engine::SceneObject& lock = look::Node(rt, root, "IconLock", {0, 0}, {96, 96});
    look::AddImage(lock, look::CircleSprite(), Color(0, 0, 0, 0.55f)).raycastTarget = false;
    look::Icon(rt, lock, "Padlock", {0, 0}, 44, icons::Lock(), look::kText);
    lock.setShown(false);
    auto open = std::make_shared<engine::AnimationClip>("BuyOpen", 0.25f);
    // An empty path means the root itself, so the whole button is scaled: from 0.2 to 1.1 in 0.18
    // s, then back to 1 at 0.25 s.
    open->scale("", 0, {0.2f, 0.2f, 1}).scale("", 0.18f, {1.1f, 1.1f, 1}).scale("", 0.25f, {1, 1, 1});
    auto close = std::make_shared<engine::AnimationClip>("BuyClose", 0.2f);
    close->scale("", 0, {1, 1, 1}).scale("", 0.2f, {0.01f, 0.01f, 1});
    close->event(0.2f, "AddForeDown");  // the buttons above drop into the place this one leaves
    auto& sm = root.add<engine::AnimationStateMachine>();
    sm.addState({"Idle", nullptr, 1, true});
    sm.addState({"Open", open, 1, false});
    sm.addState({"Close", close, 1, false});
    // An empty source name lets the transition start from any state, so a button can be closed
    // while it is still opening. The -1 means no wait for the running clip to end; compare the 1
    // on the curtain's second transition in BuildBonusCover.
    sm.addTransition({"", "Open", {engine::TransitionCondition::onTrigger("TriOpen")}, -1, 0, true});
    sm.addTransition({"", "Close", {engine::TransitionCondition::onTrigger("TriClose")}, -1, 0, true});
    return root;
}

// "Overtaken!": the passed rival's avatar and name rise over the street and fade.
engine::SceneObject& BuildRivalEffect(engine::Runtime& rt) {
    engine::SceneObject& root = rt.createTemplate("EffectAvatar");
    root.addWith<engine::UiRect>([](engine::UiRect& r) { r.sizeDelta = {280, 72}; });
    engine::SceneObject& body = look::FullNode(rt, root, "Body");
    look::AddImage(body, look::RoundedSprite(), look::kBannerBack).raycastTarget = false;
    engine::SceneObject& avatar = look::Node(rt, body, "Avatar", {-105, 0}, {56, 56});
    look::AddImage(avatar, icons::Avatar(), Color::white()).raycastTarget = false;
    engine::SceneObject& name = look::Node(rt, body, "TextHighScore", {30, 0}, {200, 50});
    look::AddText(name, "", 22, look::kAccent, "Title", engine::UiAlignment::middleLeft);
    auto clip = std::make_shared<engine::AnimationClip>("EffectAvatarRise", 1.5f);
    // A short rise on the left half: the rival panel it came from stays readable on the right.
    clip->position("Body", 0, {0, 0, 0}).position("Body", 1.5f, {0, 30, 0});
    // The pop is over after 0.4 s, while the rise of 30 units goes on for the full 1.5 s, on
    // average 20 units a second.
    clip->scale("Body", 0, {0.5f, 0.5f, 1}).scale("Body", 0.25f, {1.1f, 1.1f, 1}).scale("Body", 0.4f, {1, 1, 1});
    auto& sm = root.add<engine::AnimationStateMachine>();
    sm.addState({"Rise", clip, 1, false});
    return root;
}

void BuildMenu(engine::Runtime& rt, engine::SceneObject& root, PageMainGame& page) {
    engine::SceneObject& menu = look::FullNode(rt, root, "ContainUIMenu");
    page.containUIMenu = &menu;

    // Top: hoverboards and keys with "+" buttons for the free rewards, settings at the left.
    engine::SceneObject* skisAnchor = nullptr;
    engine::SceneObject* keyAnchor = nullptr;
    engine::UiText& skis = Counter(rt, menu, "Hoverboards", {1, 1}, {-260, -44}, icons::Board(), Color(1, 0.45f, 0.9f), &skisAnchor);
    engine::UiText& keys = Counter(rt, menu, "Keys", {1, 1}, {-96, -44}, look::KeySprite(), Color(0.45f, 0.7f, 1), &keyAnchor);
    // Both fields point to one label, so a write through either shows in the same counter; the two
    // key fields below work alike.
    page.textTotalSkis = page.textSkis = &skis;
    page.textTotalKeys = page.textKey = &keys;
    page.parentSkis = skisAnchor;
    page.parentKey = keyAnchor;
    // Counter returns just the number's text; the parent of its object is the pill, which is where
    // the "+" belongs. Putting another node between number and pill would misplace the button.
    Bind(look::MakeButton(rt, *skis.object()->parent(), "AddSkis", {62, 0}, {34, 34}, kPlay, "+", 24), page,
         &PageMainGame::ButtonSkisMenuClick);
    Bind(look::MakeButton(rt, *keys.object()->parent(), "AddKeys", {62, 0}, {34, 34}, kPlay, "+", 24), page,
         &PageMainGame::ButtonKeyMenuClick);
    look::Button settings = look::MakeButton(rt, menu, "Settings", {0, 0}, {60, 60}, kMenuButton, "", 0);
    // MakeButton takes a position but no anchor, so the button is made first and then pinned to
    // the top left corner, its centre 44 units in from both edges.
    settings.object->get<engine::UiRect>()->anchorMin = settings.object->get<engine::UiRect>()->anchorMax = {0, 1};
    settings.object->get<engine::UiRect>()->anchoredPosition = {44, -44};
    look::Icon(rt, *settings.object, "Icon", {0, 0}, 38, look::GearSprite(), look::kText);
    Bind(settings, page, &PageMainGame::ButtonSettingClick);

    // Title.
    engine::SceneObject& title = Pinned(rt, menu, "Title", {0.5f, 1}, {0, -150}, {440, 110});
    look::AddText(title, "Zorvik!", 88, look::kAccent);

    // Missions and challenge under the title, clear of the hero.
    engine::SceneObject& goals = Pinned(rt, menu, "Goals", {0.5f, 1}, {0, -232}, {440, 50});
    look::Button missions = look::MakeButton(rt, goals, "Missions", {-100, 0}, {180, 46}, Color(0.55f, 0.32f, 0.85f, 0.95f), "Missions", 20);
    look::Button challenge = look::MakeButton(rt, goals, "Challenge", {100, 0}, {180, 46}, Color(0.90f, 0.50f, 0.15f, 0.95f), "Challenge", 20);
    page.textButMission = missions.label;
    page.textButChallenge = challenge.label;
    Bind(missions, page, &PageMainGame::ButtonMissionsClick);
    Bind(challenge, page, &PageMainGame::ButtonChallengeClick);

    // The big play button.
    look::Button play = look::MakeButton(rt, menu, "TapToPlay", {0, 0}, {340, 96}, kPlay, "Tap to play", 40);
    auto* playRect = play.object->get<engine::UiRect>();
    playRect->anchorMin = playRect->anchorMax = {0.5f, 0};
    playRect->anchoredPosition = {0, 260};
    page.textTapToPlay = play.label;
    engine::Handle<PageMainGame> target(&page);
    // ClickPlayGame is given an argument, which Bind's method type does not allow, so this
    // listener is written out with the same handle check.
    play.button->addClickListener([target] {
        if (PageMainGame* p = target.get()) p->ClickPlayGame(true);
    });

    // Pages.
    engine::SceneObject& pages = Pinned(rt, menu, "Pages", {0.5f, 0}, {0, 100}, {460, 110});
    // The four buttons are 104 wide and 114 apart, which leaves gaps of 10; the row measures 446
    // in a panel of 460.
    page.textButHero = &PageButton(rt, pages, "Heroes", {-171, 0}, icons::Person(), page, &PageMainGame::ButtonHeroClick);
    page.textButShop = &PageButton(rt, pages, "Shop", {-57, 0}, icons::Cart(), page, &PageMainGame::ButtonShopClick);
    page.textButTopRun = &PageButton(rt, pages, "Top Run", {57, 0}, icons::Star(), page, &PageMainGame::ButtonRankingClick);
    page.textButOnline = &PageButton(rt, pages, "Online", {171, 0}, icons::Globe(), page, &PageMainGame::ButtonOnlineClick);

    // Free-reward note under the counters, sized to its text.
    engine::SceneObject& note = Pinned(rt, menu, "NoteGetFree", {1, 1}, {-178, -92}, {210, 30});
    engine::UiImage& noteBack = look::AddImage(note, look::RoundedSprite(), kPill);
    noteBack.raycastTarget = false;
    engine::SceneObject& noteText = look::Node(rt, note, "Text", {0, 0}, {190, 26});
    page.textNoteGetFree = &look::AddText(noteText, "Get free", 16, look::kSoftText, "Body");
    noteText.addWith<AutoScaleUILabel>([&](AutoScaleUILabel& a) {
        a.background = note.get<engine::UiRect>();
        a.widthStart = 40;
        a.widthPerUnit = 8;
    });
}

void BuildGuide(engine::Runtime& rt, engine::SceneObject& hud, PageMainGame& page) {
    engine::SceneObject& guide = look::FullNode(rt, hud, "PanelGameGuide");
    // Low on the screen, over the stretch of road the hero has already passed, so the street ahead
    // stays in view while the player reads the step.
    engine::SceneObject& band = Pinned(rt, guide, "Band", {0.5f, 0.5f}, {0, -285}, {380, 124});
    look::AddImage(band, look::RoundedSprite(), look::kBannerBack).raycastTarget = false;
    // Room for two lines: the hoverboard step's text wraps and must not shrink to fit one.
    engine::SceneObject& text = look::Node(rt, band, "TextGuide", {0, 20}, {360, 76});
    look::AddText(text, "Swipe left", 30, look::kText);
    engine::SceneObject& arrow = look::Node(rt, band, "ArrowGuide", {0, -36}, {46, 46});
    look::AddImage(arrow, look::ArrowSprite(), look::kAccent).raycastTarget = false;
    engine::SceneObject& item = look::Node(rt, band, "IconItemBuy", {140, -30}, {48, 48});
    engine::UiImage& itemIcon = look::AddImage(item, icons::Rocket(), look::kAccent);
    itemIcon.raycastTarget = false;
    // The image is switched off while its object stays shown, so showing the guide does not bring
    // up the rocket; a step that needs it has to enable the image itself.
    itemIcon.setEnabled(false);
    guide.setShown(false);
    page.panelGameGuide = &guide;
}

void BuildCrackGlass(engine::Runtime& rt, engine::SceneObject& hud, PageMainGame& page) {
    engine::SceneObject& crack = look::FullNode(rt, hud, "PanelCrackGlass");
    look::AddImage(crack, nullptr, Color(0.85f, 0.9f, 1, 0.12f)).raycastTarget = false;
    // Each line is turned about its own centre at {40, 60}, so they all cross there and each forms
    // two opposite rays 180 units long. Seven angles give 14 separate rays, as no two differ by
    // exactly 180 degrees: 201 lies close to 12 + 180 = 192 but does not coincide with it.
    const float angles[] = {12, 47, 95, 140, 201, 250, 305};
    for (float a : angles) {
        engine::SceneObject& line = look::Node(rt, crack, "Crack", {40, 60}, {360, 3});
        line.setLocalEuler({0, 0, a});
        look::AddImage(line, nullptr, Color(1, 1, 1, 0.7f)).raycastTarget = false;
    }
    crack.setShown(false);
    page.panelCrackGlass = &crack;
}

// The golden curtain that covers the screen while the hero is carried onto or off the bonus road: it
// rolls down on "TriOpen", holds in "BGEffectBonusRoadShow" (the hero's cue), and rolls up and hides
// itself on "TriClose".
engine::SceneObject& BuildBonusCover(engine::Runtime& rt, engine::SceneObject& hud) {
    // Two full-size nodes share the work: the panel carries the state machine and is shown or
    // hidden, and the cover is what the clips scale. The star is a child of the cover, so it is
    // squeezed along with it.
    engine::SceneObject& panel = look::FullNode(rt, hud, "PanelBGEffectBonus");
    engine::SceneObject& cover = look::FullNode(rt, panel, "Cover");
    // With the pivot at the top edge, a vertical scale from 0 to 1 unrolls the cover downwards; a
    // centred pivot would make it open from the middle both ways.
    cover.get<engine::UiRect>()->pivot = {0.5f, 1};
    look::AddImage(cover, nullptr, Color(1.0f, 0.80f, 0.25f, 1)).raycastTarget = false;
    engine::SceneObject& star = look::Node(rt, cover, "Star", {0, 0}, {220, 220});
    look::AddImage(star, icons::Star(), Color(1, 1, 1, 0.9f)).raycastTarget = false;
    auto roll = [](const char* name, float from, float to) {
        auto c = std::make_shared<engine::AnimationClip>(name, 0.35f);
        c->scale("Cover", 0, {1, from, 1}).scale("Cover", 0.35f, {1, to, 1});
        return c;
    };
    // Keeps the scale at 1, and as a looping state it holds the screen covered until the close
    // trigger, not just for 0.2 s. The name is a cue, so it must not be changed here alone.
    auto hold = std::make_shared<engine::AnimationClip>("BGEffectBonusRoadShow", 0.2f);
    hold->scale("Cover", 0, {1, 1, 1}).scale("Cover", 0.2f, {1, 1, 1});
    auto close = roll("BGEffectBonusRoadClose", 1, 0);
    // Fires at the final key, when the cover's scale is 0, so the panel is not hidden in the
    // middle of the roll. DeactiveMessageBox is added to the same object to take the event up.
    close->event(0.35f, "DeactiveBox");
    panel.add<DeactiveMessageBox>();
    auto& sm = panel.add<engine::AnimationStateMachine>();
    sm.addState({"Idle", nullptr, 1, true});
    sm.addState({"BGEffectBonusRoadOpen", roll("BGEffectBonusRoadOpen", 0, 1), 1, false});
    sm.addState({"BGEffectBonusRoadShow", hold, 1, true});
    sm.addState({"BGEffectBonusRoadClose", close, 1, false});
    sm.addTransition({"", "BGEffectBonusRoadOpen", {engine::TransitionCondition::onTrigger("TriOpen")}, -1, 0, true});
    // No trigger here: an exit time of 1 moves on when the opening clip has played through, so
    // TriOpen at time 0 leads to the holding state at 0.35 s, which then waits for TriClose.
    sm.addTransition({"BGEffectBonusRoadOpen", "BGEffectBonusRoadShow", {}, 1, 0, false});
    sm.addTransition({"", "BGEffectBonusRoadClose", {engine::TransitionCondition::onTrigger("TriClose")}, -1, 0, true});
    panel.setShown(false);
    return panel;
}

void BuildHud(engine::Runtime& rt, engine::SceneObject& root, PageMainGame& page) {
    engine::SceneObject& hud = look::FullNode(rt, root, "ContainUIPlay");
    page.containUIPlay = &hud;

    look::Button pause = look::MakeButton(rt, hud, "Pause", {0, 0}, {64, 64}, kPill, "", 0);
    auto* pauseRect = pause.object->get<engine::UiRect>();
    pauseRect->anchorMin = pauseRect->anchorMax = {0, 1};
    pauseRect->anchoredPosition = {46, -46};
    look::Icon(rt, *pause.object, "Icon", {0, 0}, 36, icons::Pause(), look::kText);
    Bind(pause, page, &PageMainGame::ButtonPauseGameClick);
    page.button = pause.object;

    // Score, best and multiplier at the top right; coins below.
    engine::SceneObject& scoreBox = Pinned(rt, hud, "Score", {1, 1}, {-120, -40}, {220, 56});
    look::AddImage(scoreBox, look::RoundedSprite(), kPill).raycastTarget = false;
    engine::SceneObject& score = look::Node(rt, scoreBox, "TextScorePlay", {-10, 0}, {180, 50});
    page.textScorePlay = &look::AddText(score, "0", 34, look::kText, "Title", engine::UiAlignment::middleRight);
    engine::SceneObject& mult = Pinned(rt, hud, "Multiplier", {1, 1}, {-262, -40}, {64, 48});
    look::AddImage(mult, look::RoundedSprite(), look::kAccent).raycastTarget = false;
    engine::SceneObject& multText = look::Node(rt, mult, "TextXPointPlay", {0, 0}, {60, 44});
    page.textXPointPlay = &look::AddText(multText, "x1", 26, Color(0.1f, 0.1f, 0.2f, 1));
    engine::SceneObject& best = Pinned(rt, hud, "Best", {1, 1}, {-120, -84}, {220, 28});
    look::Icon(rt, best, "Star", {-90, 0}, 22, icons::Star(), look::kAccent);
    engine::SceneObject& bestText = look::Node(rt, best, "TextHighScore", {10, 0}, {180, 26});
    page.textHighScore = &look::AddText(bestText, "0", 20, look::kSoftText, "Title", engine::UiAlignment::middleRight);
    engine::UiText& coins = Counter(rt, hud, "Coins", {1, 1}, {-90, -126}, look::CoinSprite(), look::kAccent);
    page.textCoinPlay = &coins;
    // An effect placed at this point rises 46 units, from -170 to -124, and so ends on the coin
    // counter, which is centred at -126.
    engine::SceneObject& coinEffects = Pinned(rt, hud, "ContainEffectAddPoint", {1, 1}, {-90, -170}, {10, 10});
    page.containEffectAddPoint = &coinEffects;

    // The next rival to beat, under the counters.
    engine::SceneObject& rival = Pinned(rt, hud, "PanelHighScoreNow", {1, 1}, {-110, -190}, {200, 56});
    look::AddImage(rival, look::RoundedSprite(), kPill).raycastTarget = false;
    engine::SceneObject& avatar = look::Node(rt, rival, "Avatar", {-70, 0}, {44, 44});
    look::AddImage(avatar, icons::Avatar(), Color::white()).raycastTarget = false;
    engine::SceneObject& rivalName = look::Node(rt, rival, "TextHighScore", {22, 0}, {140, 40});
    look::AddText(rivalName, "High score", 18, look::kText, "Title", engine::UiAlignment::middleLeft);
    rival.setShown(false);
    page.panelHighScoreNow = &rival;

    // Takes the same place and size as PanelHighScoreNow, so the two would overlap if shown
    // together; both start hidden.
    engine::SceneObject& raceRival = Pinned(rt, hud, "PanelViewEnemy", {1, 1}, {-110, -190}, {200, 56});
    look::AddImage(raceRival, look::RoundedSprite(), kPill).raycastTarget = false;
    raceRival.setShown(false);
    page.panelViewEnemy = &raceRival;

    // In-run buy buttons on the left, timer panels at the bottom.
    engine::SceneObject& buy = Pinned(rt, hud, "ContainButtonBuy", {0, 0.5f}, {62, -60}, {10, 10});
    page.containButtonBuy = &buy;
    page.containMesItems = &companions::BuildTimerPanelContainer(rt, hud);

    BuildGuide(rt, hud, page);
    BuildCrackGlass(rt, hud, page);

    page.panelBGEffectBonus = &BuildBonusCover(rt, hud);
    engine::SceneObject& raceResult = look::FullNode(rt, hud, "ParentResultOnline");
    page.parentResultOnline = &raceResult;

    flow::RunBanners banners = flow::BuildRunBanners(rt, hud);
    page.panelMissions = banners.panelMissions;
    page.panelChallenge = banners.panelChallenge;
    page.panelBonus = banners.panelBonus;
    page.panelTextEffectBonus = banners.panelTextEffectBonus;
    page.panelTextEffectWinLose = banners.panelTextEffectWinLose;
    // The bonus-road and race banners sound their fanfare each time they appear.
    banners.panelTextEffectBonus->add<PlayAudioOnEnable>();
    banners.panelTextEffectWinLose->add<PlayAudioOnEnable>();
}

}  // namespace

RivalEffect BuildMainPageLayout(engine::Runtime& rt, engine::SceneObject& root, PageMainGame& page) {
    page.panelEffectAddPoint = &BuildEffectAddPoint(rt);
    page.panelShowBuyItems = &BuildBuyButton(rt);
    BuildHud(rt, root, page);
    BuildMenu(rt, root, page);
    // The rival template and its container are returned instead of being stored in the page, since
    // the game scene passes them to the terrain controller.
    RivalEffect out;
    out.effectAvatar = &BuildRivalEffect(rt);
    // Needs page.containUIPlay, so BuildHud must have run. With its centre 90 left of the middle,
    // an avatar panel 280 wide placed here reaches from -230 to 50.
    out.containEffectAvatar = &Pinned(rt, *page.containUIPlay, "ContainEffectAvatar", {0.5f, 1}, {-90, -250}, {10, 10});
    return out;
}

}  // namespace content
