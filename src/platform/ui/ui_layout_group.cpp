/*
 * Measures children and stacks them inside a group's rect. Measuring is recursive: a group's sizes
 * come from its children's, and a child that is itself a group answers through the same path.
 * Arranging handles one level only and writes the results into the children's rects, so an outer
 * group has to be arranged before a nested one for the nested one to see its final size. Within
 * one call the x axis is finished before y is measured.
 */
#include "platform/ui/ui_layout_group.h"

#include <algorithm>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/ui/text_measurer.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout_element.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace engine {

namespace {


template <class T>
T* enabledComponent(const SceneObject& obj) {
    T* c = obj.get<T>();
    return c && c->enabled() ? c : nullptr;
}

// The first match wins: an enabled group, then a text, then an image with a sprite. Text and
// images report a minimum of 0, so a controlling group may squeeze them below their preferred
// size.
UiLayoutSizes contentSizes(const SceneObject& obj, int axis, const TextMeasurer& m) {
    if (auto* g = enabledComponent<UiLayoutGroup>(obj)) return g->sizes(axis, m);
    if (auto* t = enabledComponent<UiText>(obj)) {
        float wrapWidth = 0;
        // Only the height query passes a wrap width, and it is the rect's width at this moment. It
        // is therefore correct only once the width has been assigned.
        if (axis == 1)
            if (auto* r = obj.get<UiRect>()) wrapWidth = r->size().x;
        Vec2 s = t->preferredSize(m, wrapWidth);
        return {0, axisValue(s, axis), 0};
    }
    if (auto* img = enabledComponent<UiImage>(obj))
        if (img->sprite) return {0, axisValue(img->sprite->size(), axis), 0};
    return {};
}

struct Child {
    UiRect* rect;
    UiLayoutSizes sizes;
    float size = 0;
    float slot = 0;
};

}  // namespace

// Only an enabled UiLayoutElement can opt an object out; disabling that component brings the
// object back into the layout.
bool takesPartInLayout(const SceneObject& obj) {
    if (!obj.shownSelf() || !obj.get<UiRect>()) return false;
    auto* le = enabledComponent<UiLayoutElement>(obj);
    return !(le && le->ignoreLayout);
}

UiLayoutSizes layoutSizes(const SceneObject& obj, int axis, const TextMeasurer& m) {
    UiLayoutSizes s = contentSizes(obj, axis, m);
    if (auto* le = enabledComponent<UiLayoutElement>(obj)) {
        float mn = axis == 0 ? le->minWidth : le->minHeight;
        float pref = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float flex = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        // Each field overrides on its own, and 0 counts as set. Setting only a minimum of 80 on a
        // text that prefers 50 gives 80 for both, because preferred is raised to min below.
        if (mn >= 0) s.min = mn;
        if (pref >= 0) s.preferred = pref;
        if (flex >= 0) s.flexible = flex;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

namespace {

// The sizes a group works with for one child: its own wishes when the group controls that axis,
// its current size otherwise; force expand makes it flexible.
UiLayoutSizes childSizes(const UiLayoutGroup& g, const SceneObject& child, int axis, const TextMeasurer& m) {
    bool control = axis == 0 ? g.controlChildWidth : g.controlChildHeight;
    bool expand = axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight;
    UiLayoutSizes s;
    if (control) {
        s = layoutSizes(child, axis, m);
    } else {
        float now = axisValue(child.get<UiRect>()->size(), axis);
        // Equal min and preferred keep the child at its current size in the group's totals, so it
        // is never counted as shrinkable.
        s = {now, now, 0};
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

std::vector<SceneObject*> layoutChildren(const SceneObject& obj) {
    std::vector<SceneObject*> out;
    for (SceneObject* c : obj.children())
        if (takesPartInLayout(*c)) out.push_back(c);
    return out;
}

}  // namespace

// Along the stacking axis sizes add up, across it the largest child decides. Children preferring
// 40 and 60 with spacing 10 and padding 5 on both sides give 40 + 60 + 10 + 10 = 120 along, and 60
// + 10 = 70 across.
UiLayoutSizes UiLayoutGroup::sizes(int axisIndex, const TextMeasurer& m) const {
    int along = axis == Axis::vertical ? 1 : 0;
    float pad = axisIndex == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    UiLayoutSizes total;
    if (!object()) return total;
    auto children = layoutChildren(*object());
    for (SceneObject* c : children) {
        UiLayoutSizes s = childSizes(*this, *c, axisIndex, m);
        if (axisIndex == along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The size is unsigned, so the count minus one must not be computed for an empty list.
    if (axisIndex == along && children.size() > 1) {
        float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

void UiLayoutGroup::arrange(const TextMeasurer& m) {
    UiRect* own = object() ? object()->get<UiRect>() : nullptr;
    if (!own) return;
    auto objects = layoutChildren(*object());
    if (objects.empty()) return;
    const int along = axis == Axis::vertical ? 1 : 0;

    // Width first: a text's preferred height depends on the width it is given.
    for (int ax = 0; ax < 2; ++ax) {
        // Read again for each axis, as are the child sizes below, so the y pass sees the widths
        // the x pass has just written.
        Vec2 ownSize = own->size();
        float padStart = ax == 0 ? padding.left : padding.top;  // measured from the left / top edge
        float padEnd = ax == 0 ? padding.right : padding.bottom;
        float inner = axisValue(ownSize, ax) - padStart - padEnd;
        bool control = ax == 0 ? controlChildWidth : controlChildHeight;
        bool expand = ax == 0 ? childForceExpandWidth : childForceExpandHeight;
        // Alignment as a fraction of the leftover space placed before the child (from left / top).
        float before = ax == 0 ? horizontalFactor(childAlignment) : 1 - verticalFactor(childAlignment);

        std::vector<Child> kids;
        kids.reserve(objects.size());
        for (SceneObject* o : objects) kids.push_back({o->get<UiRect>(), childSizes(*this, *o, ax, m)});

        std::vector<float> starts(kids.size());  // offset of each child from the start edge
        if (ax == along) {
            float gaps = spacing * static_cast<float>(kids.size() - 1);
            float avail = inner - gaps;
            float totalMin = 0, totalPref = 0, totalFlex = 0;
            for (auto& k : kids) {
                totalMin += k.sizes.min;
                totalPref += k.sizes.preferred;
                totalFlex += k.sizes.flexible;
            }
            float sum = 0;
            for (auto& k : kids) {
                if (control) {
                    if (avail >= totalPref) {
                        // Spare space is split by flexible weight. With 300 available, two
                        // children preferring 100 each and weights 1 and 3, the spare 100 makes
                        // them 125 and 175.
                        k.size = k.sizes.preferred + (totalFlex > 0 ? (avail - totalPref) * k.sizes.flexible / totalFlex : 0);
                    } else if (avail > totalMin && totalPref > totalMin) {
                        // Too little room for the preferred sizes shrinks all children by the same
                        // fraction of their own range. With minimum 50 and preferred 100 for two
                        // children and 150 available, the fraction is 50 / 100, so both get 75.
                        k.size = lerp(k.sizes.min, k.sizes.preferred, (avail - totalMin) / (totalPref - totalMin));
                    } else {
                        // Below the total minimum children stop shrinking and run past the end of
                        // the group.
                        k.size = k.sizes.min;
                    }
                } else {
                    k.size = k.sizes.preferred;
                }
                sum += k.size;
            }
            // Children that keep their own size but are told to expand share the rest as wider slots.
            float slotExtra = (!control && expand && avail > sum) ? (avail - sum) / static_cast<float>(kids.size()) : 0;
            float used = gaps;
            for (auto& k : kids) {
                k.slot = k.size + slotExtra;
                used += k.slot;
            }
            // The clamp makes overflowing children start at the padding whatever the alignment.
            // Gaps are part of `used`, so only truly free space is shared out by alignment.
            float cursor = padStart + std::max(0.0f, inner - used) * before;
            for (std::size_t i = 0; i < kids.size(); ++i) {
                // The same factor places a child inside its widened slot: a child of 100 in a slot
                // of 150, centred, starts 25 in.
                starts[i] = cursor + (kids[i].slot - kids[i].size) * before;
                cursor += kids[i].slot + spacing;
            }
        } else {
            for (std::size_t i = 0; i < kids.size(); ++i) {
                Child& k = kids[i];
                if (control) {
                    // A child that can stretch fills the inner size; others stop at their
                    // preferred size. The minimum still wins, even when it is larger than the
                    // group.
                    float cap = (expand || k.sizes.flexible > 0) ? inner : std::min(k.sizes.preferred, inner);
                    k.size = std::max(k.sizes.min, cap);
                } else {
                    k.size = k.sizes.preferred;
                }
                // There is no clamp on this axis: a child of 140 in an inner size of 100, centred,
                // starts 20 before the padding edge and sticks out equally on both sides.
                starts[i] = padStart + (inner - k.size) * before;
            }
        }

        for (std::size_t i = 0; i < kids.size(); ++i) {
            UiRect& r = *kids[i].rect;
            float size = kids[i].size;
            // Anchor at the parent's upper-left corner; the pivot lands `start` in from the edge.
            axisRef(r.anchorMin, ax) = ax == 0 ? 0.0f : 1.0f;
            axisRef(r.anchorMax, ax) = ax == 0 ? 0.0f : 1.0f;
            // Both anchors coincide on this axis, so the anchor box is empty and sizeDelta is the
            // whole size.
            axisRef(r.sizeDelta, ax) = size;
            float pivot = axisValue(r.pivot, ax);
            // Starts are measured downwards from the top while y points up, hence the negation.
            // Start 10, size 40 and pivot 0.5 give 30 on x and -30 on y.
            axisRef(r.anchoredPosition, ax) = ax == 0 ? starts[i] + size * pivot : -(starts[i] + size * (1 - pivot));
        }
    }
}

}  // namespace engine
