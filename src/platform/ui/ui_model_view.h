#pragma once
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

// Shows the 3D objects under its UI object inside the UI, in the UI's drawing order and clipped like
// any other graphic (a thumbnail in a scrolling list scrolls and is cut at the list's edges).
//
// The objects are the descendants of this object that carry no UiRect (a child with a UiRect belongs to
// the UI tree and is skipped with everything under it). Their placement relative to this object is read
// in canvas units, x right, y up, z away from the viewer, origin at the centre of this object's rect, so
// a model scaled by 40 and standing 2 units tall is 80 canvas units tall on screen; a perspective
// viewer stands `viewerDistance` canvas units in front of the rect. Lighting is the view's own (a key
// light and an ambient term), never the street's, and there is no fog or world bend. Meshes on a layer
// in `dimLayers` are lit by `dimFactor` of both, which is how an inactive thumbnail looks unlit.
// Depth is cleared inside the rect before drawing, so views never occlude each other.
class UiModelView : public Cloneable<UiModelView, UiGraphic> {
public:
    float viewerDistance = 900;
    Vec3 lightDirection{-0.35f, -0.6f, 0.72f};  // the direction the light travels
    Color lightColor{0.85f, 0.85f, 0.82f, 1};
    Color ambientColor{0.55f, 0.57f, 0.65f, 1};
    LayerMask dimLayers = 0;
    float dimFactor = 0.45f;

    UiModelView() { raycastTarget = false; }
};

}  // namespace engine
