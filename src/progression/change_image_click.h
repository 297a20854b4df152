#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

// A list entry of the selection page: a tap shows its item on the page (hero or board, by
// nameFunction) and gives the entry the selected look; its thumbnail is lit and, for boards, spins.
// Unselected entries look plain and their thumbnails sit on the unlit layer "QTV-Night".
// Children: 0 the sale badge image, 1 the thumbnail (added when the list is built).
class ChangeImageClick : public engine::Cloneable<ChangeImageClick> {
public:
    std::string codeObject;
    SpriteRef spriteFrontButton;
    engine::Color colorFontButton{1, 1, 1, 1};
    SpriteRef spriteOriginButton;
    engine::Color colorOriginButton{1, 1, 1, 1};

    // "ButtonHeroClick" or "ButtonSkisClick": the page routine the tap calls with codeObject.
    void ButtonClick(const std::string& nameFunction);
    void OpenImageFront();
    void CloseImageFront();

private:
    void SetLook(const SpriteRef& sprite, engine::Color color, const char* layer, bool spin);
};
