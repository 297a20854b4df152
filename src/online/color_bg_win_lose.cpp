/*
 * Tints whichever of the two result images exist with the win or the loss colours.
 */
#include "online/color_bg_win_lose.h"

#include "platform/ui/ui_image.h"

void ColorBGWinLose::SetColor(bool win) {
    if (auto* back = matBackground.get()) back->color = win ? winBackground : loseBackground;
    if (auto* glow = matGlow.get()) glow->color = win ? winGlow : loseGlow;
}
