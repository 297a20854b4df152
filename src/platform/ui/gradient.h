#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// A vertex-colour effect for the text or image on the same object. The renderer takes the lowest and
// highest vertex along the gradient axis of the element's geometry (glyph quads for a text), maps each
// vertex to t = (coordinate − lowest) / (highest − lowest), and colours it with vertexColor(). The
// bottom (vertical) or left (horizontal) edge shows endColor, the top or right edge startColor.
class Gradient : public Cloneable<Gradient> {
public:
    enum class Mode { vertical, horizontal };
    Mode mode = Mode::vertical;
    float offset = 0;                       // shifts the blend: t − offset, clamped to 0..1
    Color startColor = Color::white();      // top / right
    Color endColor = Color::black();        // bottom / left
    // true: the gradient colour replaces the element's colour; false: it multiplies it.
    bool replaceColor = true;

    // The blend at normalized position t along the axis (0 bottom/left, 1 top/right).
    Color colorAt(float t) const;
    // The colour of a vertex at `normalized` (0..1 in x and y within the geometry's bounds), given the
    // element's own colour.
    Color vertexColor(Color base, Vec2 normalized) const;
};

}  // namespace engine
