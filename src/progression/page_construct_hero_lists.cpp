// PageConstructHero: building the two lists of thumbnails and showing the chosen hero and board.
#include <algorithm>

#include "character/hero_controller.h"
#include "character/skis_controller.h"
#include "flow/local_text.h"
#include "platform/audio/audio_player.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_scroll_view.h"
#include "progression/change_image_click.h"
#include "progression/page_construct_hero.h"
#include "progression/rotate_z_models.h"
#include "progression/showcase_copy.h"

namespace {

constexpr engine::Vec3 kFacingViewer{0, 180, 0};
constexpr engine::Vec3 kBoardThumbAngle{50, -215, -10};
constexpr engine::Vec3 kRidingAngle{20, 180, 0};

// An unset handle and an object without the component both give null, so callers need test only
// the returned pointer.
HeroController* HeroOf(const ObjectHandle& tpl) { return tpl ? tpl->get<HeroController>() : nullptr; }
SkisController* BoardOf(const ObjectHandle& tpl) { return tpl ? tpl->get<SkisController>() : nullptr; }

// Only the entries go; the content object stays, as the parent for the rebuilt list.
void ClearList(engine::SceneObject* content) {
    if (!content) return;
    for (engine::SceneObject* entry : content->children()) entry->destroy();
}

// The sale badge: the item's badge at full opacity, or nothing to see.
void ShowBadge(engine::UiImage* image, const SpriteRef& badge) {
    if (!image) return;
    image->sprite = badge;
    // Without a badge the image stays in place but its alpha drops to 0, so a sprite left from the
    // entry template or the previous item cannot show.
    image->color = badge ? engine::Color(1, 1, 1, 1) : engine::Color(1, 1, 1, 0);
}

// The badge image must be child 0 of the entry, ahead of the thumbnail that is added to the same
// parent. An entry without it gives null, which ShowBadge accepts.
engine::UiImage* BadgeOf(engine::SceneObject& entry) {
    engine::SceneObject* first = entry.child(0);
    return first ? first->get<engine::UiImage>() : nullptr;
}

// In use wins over owned, and the price shows only for an item that is neither. The cast drops any
// fraction: a cost of 1500.75 reads "1500".
void SetValueLabel(const TextHandle& label, float cost, bool inUse, bool owned) {
    engine::UiText* t = label.get();
    if (!t) return;
    t->text = inUse ? LocalText(AllLanguages::heroSelected)
              : owned ? LocalText(AllLanguages::heroUnlocked)
                      : std::to_string(static_cast<long long>(cost));
}

bool Contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

const std::string& Localised(const std::vector<std::vector<std::string>>& table, int index) {
    // Static because the function returns a reference, which must outlive the call when the index
    // is out of range.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(table.size()) ? LocalText(table[index]) : none;
}

// The hero wears the board in use, as on the main page (which also stows its spare board).
void WearBoardInUse(engine::SceneObject& model, HeroController& hero) {
    // There is no early exit, so with duplicate codes the last match wins; with no match the hero
    // keeps the mySkis it came with. This must come before SetModelUseItem, which is handed
    // mySkis.
    for (const ObjectHandle& board : Modules::listSkisUse)
        if (SkisController* b = BoardOf(board); b && b->idSkis == Modules::codeSkisUse) hero.mySkis = board;
    Modules::SetModelUseItem(&model, hero.codeBody, hero.mySkis.get(), "Skis", true);
}

// The positions are a table with one scroll value per catalogue index. An index past its end
// leaves the view where it is.
void ScrollTo(const engine::Handle<engine::UiScrollView>& scroll, const std::vector<float>& positions, int index) {
    engine::UiScrollView* view = scroll.get();
    if (!view || index < 0 || index >= static_cast<int>(positions.size())) return;
    view->setHorizontalNormalizedPosition(positions[index]);
}

}  // namespace

// Builds nothing itself: it empties the list and rewinds the counter. AddEntryHero then adds at
// most one entry per call and clears mesLoadListHero once the catalogue is used up.
void PageConstructHero::LoadListHero() {
    ClearList(contentHero.get());
    mesLoadListHero = true;
    runLoadListHero = 0;
}

void PageConstructHero::LoadListSkis() {
    ClearList(contentSkis.get());
    mesLoadListSkis = true;
    runLoadListSkis = 0;
}

// With three heroes, calls one to three handle indexes 0 to 2 and the fourth clears the flag and
// scrolls. Scrolling waits for that last call because indexChooseHero is set along the way, when
// the chosen hero's entry is made.
void PageConstructHero::AddEntryHero() {
    const auto& catalogue = Modules::listHeroUse;
    if (runLoadListHero >= static_cast<int>(catalogue.size())) {
        mesLoadListHero = false;
        ScrollTo(scrollHero, valueScrollHero, indexChooseHero);
        return;
    }
    // The counter moves on before the checks below, so a template without a HeroController is
    // skipped instead of being tried again on the next call and holding up the list.
    const int index = runLoadListHero++;
    const ObjectHandle& tpl = catalogue[index];
    HeroController* info = HeroOf(tpl);
    engine::SceneObject* entryTemplate = itemTempHero.get();
    if (!info || !entryTemplate) return;
    // 1.
    engine::SceneObject& entry = runtime().copy(*entryTemplate, contentHero.get());
    entry.setShown(true);
    auto* click = entry.get<ChangeImageClick>();
    // ResetButtonListHero later compares this code to tell the entries apart.
    if (click) click->codeObject = info->idHero;
    // 2.
    engine::SceneObject& thumb = ShowcaseCopy(*tpl, &entry);
    thumb.setLocalPosition(pointShowThumHero);
    thumb.setLocalScale(scaleShowThumHero);
    thumb.setLocalEuler(kFacingViewer);
    // Here hero is the component on the thumbnail, while info belongs to the catalogue template.
    // The board and the animation go to the copy.
    if (auto* hero = thumb.get<HeroController>()) {
        WearBoardInUse(thumb, *hero);
        hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true);
    }
    // 3.
    ShowBadge(BadgeOf(entry), info->iconSale);
    // 4.
    if (!click) return;
    // The index is stored only on a match, so a chosen code that is not in the catalogue leaves
    // indexChooseHero at its earlier value.
    if (info->idHero == codeHeroChoose) {
        click->OpenImageFront();
        indexChooseHero = index;
    } else {
        click->CloseImageFront();
    }
}

// Works in the same steps as AddEntryHero, with its own counter, flag and scroll table, but the
// thumbnail is a bare board: no hero to dress or animate.
void PageConstructHero::AddEntrySkis() {
    const auto& catalogue = Modules::listSkisUse;
    if (runLoadListSkis >= static_cast<int>(catalogue.size())) {
        mesLoadListSkis = false;
        ScrollTo(scrollSkis, valueScrollSkis, indexChooseSkis);
        return;
    }
    const int index = runLoadListSkis++;
    const ObjectHandle& tpl = catalogue[index];
    SkisController* info = BoardOf(tpl);
    engine::SceneObject* entryTemplate = itemTempSkis.get();
    if (!info || !entryTemplate) return;
    engine::SceneObject& entry = runtime().copy(*entryTemplate, contentSkis.get());
    entry.setShown(true);
    auto* click = entry.get<ChangeImageClick>();
    if (click) click->codeObject = info->idSkis;
    engine::SceneObject& thumb = ShowcaseCopy(*tpl, &entry);
    thumb.setLocalPosition(pointShowThumSkis);
    thumb.setLocalScale(scaleShowThumSkis);
    thumb.setLocalEuler(kBoardThumbAngle);
    // The board does not spin yet, since startStatus defaults to false. StopRotate sets the object
    // to originAngle, so it must equal the angle set just above or the board would jump to another
    // pose on stopping.
    thumb.addWith<RotateZModels>([](RotateZModels& r) { r.originAngle = kBoardThumbAngle; });
    ShowBadge(BadgeOf(entry), info->iconSale);
    if (!click) return;
    if (info->idSkis == codeSkisChoose) {
        click->OpenImageFront();
        indexChooseSkis = index;
    } else {
        click->CloseImageFront();
    }
}

// Replaces the model on stage with a fresh copy of the hero named by codeHeroChoose, then fills in
// badge, note, price and voice. The old model is destroyed first, so an unknown code leaves the
// stage empty and the labels unchanged.
void PageConstructHero::LoadHeroChoose() {
    // 1.
    if (engine::SceneObject* old = heroChooseShow.get()) old->destroy();
    heroChooseShow = nullptr;
    const auto& catalogue = Modules::listHeroUse;
    int index = -1;
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        if (HeroController* h = HeroOf(catalogue[i]); h && h->idHero == codeHeroChoose) index = i;
    if (index < 0) return;  // no such hero: nothing new to show
    HeroController* info = HeroOf(catalogue[index]);
    engine::SceneObject* stage = containModels.get() ? containModels.get() : Root();
    engine::SceneObject& model = ShowcaseCopy(*catalogue[index], stage);
    Modules::SetLayer(&model, "QTV-Hero", true);
    model.setLocalPosition(pointShowHero);
    model.setLocalScale(scaleShowHero);
    model.setLocalEuler(kFacingViewer);
    // Kept so that LoadSkisChoose can reuse this model and the next LoadHeroChoose can destroy it.
    heroChooseShow = &model;
    if (auto* hero = model.get<HeroController>()) {
        WearBoardInUse(model, *hero);
        hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true);
    }
    // 2.
    ShowBadge(iconHeroSale.get(), info->iconSale);
    if (engine::UiText* note = textNoteHero.get()) note->text = Localised(AllLanguages::heroInfoHero, info->noteHero);
    // 3.
    SetValueLabel(textValueHero, info->costHero, info->idHero == Modules::codeHeroUse,
                  Contains(Modules::listHeroUnlock, info->idHero));
    // 4.
    if (engine::UiText* t = textValueHero.get()) valueOriginButBuyHero = t->text;
    // Voice clips are matched to heroes by catalogue position, so audioHero must follow the order
    // of listHeroUse. A hero past its end plays nothing.
    if (index < static_cast<int>(audioHero.size()))
        if (engine::AudioPlayer* voice = audioSource.get()) {
            voice->setClip(audioHero[index]);
            voice->play();
        }
}

// Shows the chosen board under the hero already on stage, loading the chosen hero only when there
// is none; that path also plays the hero's voice clip. Without a hero or a matching board it
// returns before the model is moved or changed.
void PageConstructHero::LoadSkisChoose() {
    if (!heroChooseShow.get()) LoadHeroChoose();
    engine::SceneObject* model = heroChooseShow.get();
    HeroController* hero = model ? model->get<HeroController>() : nullptr;
    ObjectHandle boardTemplate;
    for (const ObjectHandle& board : Modules::listSkisUse)
        if (SkisController* b = BoardOf(board); b && b->idSkis == codeSkisChoose) boardTemplate = board;
    SkisController* info = BoardOf(boardTemplate);
    if (!hero || !info) return;
    model->setLocalPosition(pointShowSkis);
    model->setLocalScale(scaleShowSkis);
    model->setLocalEuler(kRidingAngle);
    hero->mySkis = boardTemplate;
    // The same menu mode that ShowcaseCopy gives a hero.
    hero->SetupShowMenu(2);
    hero->CallAniMenu(hero->aniRunSkis, 1.0f, true);
    ShowBadge(iconSkisSale.get(), info->iconSale);
    // The model may already wear the board in use, put on by LoadHeroChoose, so that one is taken
    // off before the chosen board goes on.
    Modules::RemoveModelUseItem(model, "Skis");
    Modules::SetModelUseItem(model, hero->codeBody, boardTemplate.get(), "Skis", true);
    // Set again because the board was attached after LoadHeroChoose had set the layer on the
    // model.
    Modules::SetLayer(model, "QTV-Hero", true);
    for (const ObjectHandle& part : hero->listObjectHide)
        if (engine::SceneObject* p = part.get()) p->setShown(false);
    if (engine::UiText* note = textNoteSkis.get()) note->text = Localised(AllLanguages::heroInfoHoverboard, info->noteSkis);
    SetValueLabel(textValueSkis, info->costSkis, info->idSkis == Modules::codeSkisUse,
                  Contains(Modules::listSkisUnlock, info->idSkis));
    if (engine::UiText* t = textValueSkis.get()) valueOriginButBuySkis = t->text;
}

// Closes the front image of every entry but the one with this code, which is left as it is and not
// opened here.
void PageConstructHero::ResetButtonListHero(const std::string& code) {
    if (engine::SceneObject* content = contentHero.get())
        for (engine::SceneObject* entry : content->children())
            if (auto* click = entry->get<ChangeImageClick>(); click && click->codeObject != code) click->CloseImageFront();
}

// The board list's counterpart of ResetButtonListHero, comparing board codes.
void PageConstructHero::ResetButtonListSkis(const std::string& code) {
    if (engine::SceneObject* content = contentSkis.get())
        for (engine::SceneObject* entry : content->children())
            if (auto* click = entry->get<ChangeImageClick>(); click && click->codeObject != code) click->CloseImageFront();
}
