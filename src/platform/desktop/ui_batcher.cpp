/*
 * Collects the triangles of one item at a time, adds them to a recent batch or a new one, and
 * finally copies the batches into one array. Call clear(), then for each item fill item() and
 * commit(), or call barrier(), then finish(); the results are complete only after that.
 */
#include "platform/desktop/ui_batcher.h"

#include <algorithm>

namespace engine {

namespace {

UiRectF boundsOf(const std::vector<UiVertex>& vs) {
    // Reads the first vertex, so the list must not be empty; commit() returns early in that case.
    Vec2 lo{vs[0].x, vs[0].y}, hi = lo;
    for (const UiVertex& v : vs) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return {lo, hi - lo};
}

// Whether two rectangles share any inner point; rects that only touch cover no pixel twice.
bool overlap(const UiRectF& a, const UiRectF& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

}  // namespace

void UiBatcher::clear() {
    item_.clear();
    used_ = 0;
    vertices_.clear();
    batches_.clear();
}

UiBatcher::Open& UiBatcher::open() {
    if (used_ == open_.size()) open_.emplace_back();
    Open& b = open_[used_++];
    b.key = {};
    b.model = nullptr;
    b.vertices.clear();
    b.bounds.clear();
    return b;
}

void UiBatcher::commit(const UiBatchKey& key) {
    if (item_.empty()) return;
    const UiRectF bounds = boundsOf(item_);
    Open* target = nullptr;
    // Searches newest first. With batches A then B, an item with A's key joins A only if it
    // overlaps no item of B.
    for (std::size_t back = 0; back < used_ && back < kLookBack; ++back) {
        Open& b = open_[used_ - 1 - back];
        if (b.model) break;
        if (b.key == key) {
            target = &b;
            break;
        }
        // Drawn after the batch we look for and under this item: the item must stay after it.
        if (std::any_of(b.bounds.begin(), b.bounds.end(), [&](const UiRectF& r) { return overlap(r, bounds); })) break;
    }
    if (!target) {
        target = &open();
        target->key = key;
    }
    target->vertices.insert(target->vertices.end(), item_.begin(), item_.end());
    target->bounds.push_back(bounds);
    item_.clear();
}

void UiBatcher::barrier(const UiDrawItem* model) {
    item_.clear();
    open().model = model;
}

void UiBatcher::finish() {
    vertices_.clear();
    batches_.clear();
    for (std::size_t i = 0; i < used_; ++i) {
        const Open& b = open_[i];
        // first is the array's length before the copy: batches of 6 and 12 vertices start at 0 and
        // 6.
        batches_.push_back({b.key, b.model, vertices_.size(), b.vertices.size()});
        vertices_.insert(vertices_.end(), b.vertices.begin(), b.vertices.end());
    }
}

}  // namespace engine
