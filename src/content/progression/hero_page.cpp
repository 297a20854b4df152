/*
 * Lays out the hero and hoverboard shop as two full-size panels over one shared model view. The
 * page component is created early because tabs, value buttons and the bottom bar all bind to it;
 * the panels then fill its fields with their texts, lists and entry templates. The lists are left
 * empty here, but the scroll positions are counted from the catalogue, which must therefore be
 * filled before the page is built.
 */
#include <string>

#include "content/progression/page_frame.h"
#include "content/progression/progression_content.h"
#include "content/scenes/scene_icons.h"
#include "platform/audio/audio_player.h"
#include "platform/core/layers.h"
#include "platform/ui/ui_content_size_fitter.h"
#include "platform/ui/ui_layout_element.h"
#include "platform/ui/ui_layout_group.h"
#include "platform/ui/ui_model_view.h"
#include "platform/ui/ui_scroll_view.h"
#include "progression/change_image_click.h"
#include "progression/effect_up_score.h"
#include "progression/list_character_use.h"
#include "progression/page_construct_hero.h"

namespace content {
namespace {

namespace look = flow_look;
namespace frame = page_frame;
namespace icons = scene_icons;
using engine::Color;
using engine::Vec2;

// The entry templates and the height of the list strip both derive from this size, so they change
// together.
constexpr Vec2 kEntrySize{96, 112};
constexpr float kListY = 170;  // centre of the thumbnail list above the bottom bar

// A list entry: card, thumbnail view (unselected thumbnails unlit), sale badge as child 0; a tap shows
// its item through `routine`.
engine::SceneObject& EntryTemplate(engine::Runtime& rt, const std::string& name, const std::string& routine) {
    engine::SceneObject& entry = rt.createTemplate(name);
    entry.addWith<engine::UiRect>([](engine::UiRect& r) { r.sizeDelta = kEntrySize; });
    // The list's layout group does not stretch its children, so the entry states its preferred
    // size here as well as in its rectangle.
    entry.addWith<engine::UiLayoutElement>([](engine::UiLayoutElement& e) {
        e.preferredWidth = kEntrySize.x;
        e.preferredHeight = kEntrySize.y;
    });
    engine::UiImage& card = look::AddImage(entry, look::RoundedSprite(), frame::kCard);
    auto& button = entry.add<engine::UiButton>();
    button.targetGraphic = &card;
    // Dimming goes by layer: a model on the named layer is drawn at factor 0.6, so lighting a
    // thumbnail is a matter of moving it to another layer, with no change to its material.
    entry.addWith<engine::UiModelView>([](engine::UiModelView& v) { v.dimLayers = engine::layers::mask({"QTV-Night"});
        v.dimFactor = 0.6f;
    });
    auto& click = entry.addWith<ChangeImageClick>([](ChangeImageClick& c) {
        // Both states use the same sprite, so a selected card differs from the others by colour
        // alone.
        c.spriteFrontButton = c.spriteOriginButton = look::RoundedSprite();
        c.colorFontButton = frame::kCardSelected;
        c.colorOriginButton = frame::kCard;
    });
    engine::Handle<ChangeImageClick> target(&click);
    // The routine name is captured as a copy, because the parameter is a reference that may be
    // gone long before a tap. It is what tells hero entries from hoverboard entries.
    button.addClickListener([target, routine] {
        if (ChangeImageClick* c = target.get()) c->ButtonClick(routine);
    });
    // The badge is the first child created, which gives it index 0; add further children after it.
    // At 28 wide and centred at (32, 40), it keeps 2 units inside the card's top right corner. It
    // stays clear until it gets a sprite and a colour.
    engine::SceneObject& badge = look::Node(rt, entry, "IconSale", {32, 40}, {28, 28});
    look::AddImage(badge, nullptr, Color(1, 1, 1, 0)).raycastTarget = false;
    return entry;
}

// A horizontal scrolling list above the bottom bar; returns its content, sets `scroll`.
engine::SceneObject& ThumbList(engine::Runtime& rt, engine::SceneObject& panel, engine::UiScrollView*& scroll) {
    // The strip is 124 high: an entry's 112 plus the 6 units of padding above and below it.
    engine::SceneObject& view = frame::Pinned(rt, panel, "List", {0.5f, 0}, {0, kListY}, {464, kEntrySize.y + 12});
    look::AddImage(view, look::RoundedSprite(), Color(0.04f, 0.06f, 0.16f, 0.6f));
    engine::SceneObject& content = look::Node(rt, view, "Content", {0, 0}, {0, 0});
    auto* cr = content.get<engine::UiRect>();
    // The content is anchored along the left edge over the full height of the strip, and its pivot
    // on the left makes it grow to the right as entries are added.
    cr->anchorMin = {0, 0};
    cr->anchorMax = {0, 1};
    cr->pivot = {0, 0.5f};
    content.addWith<engine::UiLayoutGroup>([](engine::UiLayoutGroup& g) {
        g.axis = engine::UiLayoutGroup::Axis::horizontal;
        g.spacing = 8;
        g.padding = {8, 8, 6, 6};
        g.childForceExpandWidth = false;
        g.childForceExpandHeight = false;
        g.childAlignment = engine::UiAlignment::middleLeft;
    });
    // The width follows the entries while the anchors set the height. Five entries need 5 * 96 + 4
    // * 8 + 16 = 528 units and scroll in the 464 wide strip; four need 424 and fit.
    content.addWith<engine::UiContentSizeFitter>([](engine::UiContentSizeFitter& f) {
        f.horizontalFit = engine::UiContentSizeFitter::Fit::preferredSize;
        f.verticalFit = engine::UiContentSizeFitter::Fit::unconstrained;
    });
    // The view is passed back through the parameter and overwrites what the caller had there, so
    // it must be stored before the next call.
    scroll = &view.addWith<engine::UiScrollView>([&](engine::UiScrollView& s) {
        s.content = cr;
        s.vertical = false;
    });
    return content;
}

// The note and the value button (price, "Selected" or "Unlocked") of a tab.
struct ValueRow {
    // These are plain pointers to components in the panel, collected so that the caller can copy
    // them into the page's hero or hoverboard fields; the row itself owns nothing.
    engine::UiText* note;
    engine::UiText* value;
    look::Button button;
    engine::UiImage* sale;
};
ValueRow Values(engine::Runtime& rt, engine::SceneObject& panel) {
    ValueRow v{};
    // The description on a card left of the model.
    engine::SceneObject& card = frame::Pinned(rt, panel, "NoteCard", {0.5f, 0}, {-138, 452}, {180, 200});
    look::AddImage(card, look::RoundedSprite(), frame::kPill).raycastTarget = false;
    engine::SceneObject& note = look::Node(rt, card, "TextNote", {0, 0}, {156, 176});
    v.note = &look::AddText(note, "", 17, look::kSoftText, "Body", engine::UiAlignment::middleLeft);
    // With best fit off and wrapping on, a long description breaks into lines at the 156 unit
    // width and keeps its size of 17.
    v.note->bestFit = false;
    v.note->horizontalOverflow = engine::UiText::HorizontalOverflow::wrap;
    v.button = look::MakeButton(rt, panel, "ButtonValue", {0, 0}, {240, 56}, look::kAccent, "", 26);
    auto* r = v.button.object->get<engine::UiRect>();
    r->anchorMin = r->anchorMax = {0.5f, 0};
    r->anchoredPosition = {0, 266};
    v.value = v.button.label;
    v.value->color = Color(0.1f, 0.1f, 0.22f, 1);
    engine::SceneObject& sale = frame::Pinned(rt, panel, "IconSale", {0.5f, 0}, {190, 580}, {64, 64});
    // The sale mark starts with no sprite and fully clear, so nothing shows until both are set.
    v.sale = &look::AddImage(sale, nullptr, Color(1, 1, 1, 0));
    v.sale->raycastTarget = false;
    return v;
}

// Each panel gets its own pair of tabs, drawn with that panel's side selected. Switching panels
// thus switches the highlight too, and no tab has to be recoloured.
void Tabs(engine::Runtime& rt, engine::SceneObject& panel, PageConstructHero& page, bool heroesActive) {
    engine::SceneObject& tabs = frame::Pinned(rt, panel, "Tabs", {0.5f, 1}, {0, -134}, {448, 56});
    look::Button left = look::MakeButton(rt, tabs, "TabHero", {-113, 0}, {220, 52},
                                         heroesActive ? frame::kCardSelected : frame::kTabIdle, "", 22);
    look::Button right = look::MakeButton(rt, tabs, "TabSkis", {113, 0}, {220, 52},
                                          heroesActive ? frame::kTabIdle : frame::kCardSelected, "", 22);
    (heroesActive ? left : right).label->color = Color(0.1f, 0.1f, 0.22f, 1);
    // The suffix A marks the caption on the selected tab and B the one on the idle tab. The hero
    // panel therefore fills textCharactersA and textHoverboardB, and the other panel fills the
    // remaining two.
    page.*(heroesActive ? &PageConstructHero::textCharactersA : &PageConstructHero::textCharactersB) = left.label;
    page.*(heroesActive ? &PageConstructHero::textHoverboardB : &PageConstructHero::textHoverboardA) = right.label;
    frame::Bind(left, page, [](PageConstructHero& p) { p.ButtonBuyHeroClick(true); });
    frame::Bind(right, page, [](PageConstructHero& p) { p.ButtonBuySkisClick(true); });
}

// Spreads the entries evenly over the scroll range from 0 to 1: five entries give 0, 0.25, 0.5,
// 0.75 and 1. A single entry gives 0, which avoids dividing by zero, and an empty list gives no
// positions.
std::vector<float> ScrollPositions(std::size_t count) {
    std::vector<float> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f);
    return out;
}

}  // namespace

engine::SceneObject& BuildHeroPage(engine::Runtime& rt, const ListCharacterUse& catalogue) {
    // The bottom bar is requested because BindBar below connects the frame's buttons to this page.
    frame::Frame f = frame::BuildFrame(rt, "ContainHeroConstruct", icons::Star(), true);
    engine::SceneObject& root = *f.root;
    f.textThird->object()->add<EffectUpScore>();
    auto& page = f.camera->add<PageConstructHero>();
    page.audioSource = &f.camera->add<engine::AudioPlayer>();
    page.containModels = f.models->object();
    frame::BindBar(f, page);

    engine::SceneObject& heroPanel = look::FullNode(rt, root, "PanelBuyHero");
    engine::SceneObject& skisPanel = look::FullNode(rt, root, "PanelBuySkis");
    page.panelBuyHero = &heroPanel;
    page.panelBuySkis = &skisPanel;
    Tabs(rt, heroPanel, page, true);
    Tabs(rt, skisPanel, page, false);

    ValueRow hero = Values(rt, heroPanel);
    page.textNoteHero = hero.note;
    page.textValueHero = hero.value;
    page.iconHeroSale = hero.sale;
    frame::Bind(hero.button, page, [](PageConstructHero& p) { p.ButtonCoinHeroClick(); });
    ValueRow skis = Values(rt, skisPanel);
    page.textNoteSkis = skis.note;
    page.textValueSkis = skis.value;
    page.iconSkisSale = skis.sale;
    frame::Bind(skis.button, page, [](PageConstructHero& p) { p.ButtonCoinSkisClick(); });

    engine::UiScrollView* scroll = nullptr;
    page.contentHero = &ThumbList(rt, heroPanel, scroll);
    // The pointer is saved before the second list is built, since that call reuses the same
    // variable.
    page.scrollHero = scroll;
    page.contentSkis = &ThumbList(rt, skisPanel, scroll);
    page.scrollSkis = scroll;
    // The two templates differ in name and in the routine a tap starts; card, view and badge are
    // the same.
    page.itemTempHero = &EntryTemplate(rt, "ItemHero", "ButtonHeroClick");
    page.itemTempSkis = &EntryTemplate(rt, "ItemSkis", "ButtonSkisClick");
    page.valueScrollHero = ScrollPositions(catalogue.listHeroUse.size());
    page.valueScrollSkis = ScrollPositions(catalogue.listSkisUse.size());

    // Model placements in canvas units from the page centre (large models) or the entry centre
    // (thumbnails): the hero stands on the stage, a thumbnail fills its card.
    page.pointShowHero = {80, -40, 0};
    page.scaleShowHero = {118, 118, 118};
    page.pointShowSkis = {80, -20, 0};
    page.scaleShowSkis = {104, 104, 104};
    // A hero thumbnail's origin lies 46 below the card's centre, which is 10 above the lower edge
    // of a 112 high card. A hoverboard stays centred.
    page.pointShowThumHero = {0, -46, 0};
    page.scaleShowThumHero = {42, 42, 42};
    page.pointShowThumSkis = {0, 0, 0};
    page.scaleShowThumSkis = {30, 30, 30};
    // The page starts on the hero tab, so the other panel is hidden once it is complete.
    skisPanel.setShown(false);
    return root;
}

}  // namespace content
