#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

// The last item of a UI draw list that hides the whole window: a plain (sprite-less) image, fully
// opaque, unclipped or clipped to no less than the window, whose axis-aligned quad reaches past every
// edge. Nothing drawn before it (the 3D scene, the items under it) can show, so the renderer starts
// there. None when the scene shows through somewhere. Sprites and gradients never count: their
// pixels may let the scene through.
std::optional<std::size_t> LastOpaqueCover(const std::vector<UiDrawItem>& items, Vec2 window);

}  // namespace engine
