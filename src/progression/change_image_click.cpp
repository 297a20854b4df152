/*
 * A tap first has the page show the item and then gives this entry the selected look. Both looks
 * go through one routine that sets the sprite, colour, thumbnail layer and spin together, so they
 * cannot get out of step.
 */
#include "progression/change_image_click.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "progression/page_construct_hero.h"
#include "progression/page_navigation.h"
#include "progression/rotate_z_models.h"

void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    if (auto* page = page_navigation::PageOn<PageConstructHero>(Modules::containHeroConstruct.get())) {
        if (nameFunction == "ButtonHeroClick") page->ButtonHeroClick(codeObject);
        else if (nameFunction == "ButtonSkisClick") page->ButtonSkisClick(codeObject);
    }
    // Done last, so that the selected look stands after the page has reset the entries of its
    // list.
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() { SetLook(spriteFrontButton, colorFontButton, "Default", true); }

void ChangeImageClick::CloseImageFront() { SetLook(spriteOriginButton, colorOriginButton, "QTV-Night", false); }

void ChangeImageClick::SetLook(const SpriteRef& sprite, engine::Color color, const char* layer, bool spin) {
    if (auto* image = object()->get<engine::UiImage>()) {
        image->sprite = sprite;
        image->color = color;
    }
    engine::SceneObject* thumbnail = object()->child(1);
    // An entry without a thumbnail still gets its sprite and colour.
    if (!thumbnail) return;
    Modules::SetLayer(thumbnail, layer, true);
    if (auto* spinner = thumbnail->get<RotateZModels>()) {
        if (spin) spinner->StartRotate();
        else spinner->StopRotate();
    }
}
