#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

struct UiVertex {
    float x, y, r, g, b, a, u, v;
};

// What one draw call shares: the texture, whether it holds glyph coverage, and the scissor.
struct UiBatchKey {
    std::uint32_t texture = 0;
    bool coverage = false;
    bool clipped = false;
    UiRectF clip;
    bool operator==(const UiBatchKey& o) const {
        return texture == o.texture && coverage == o.coverage && clipped == o.clipped && (!clipped || clip == o.clip);
    }
};

// Groups the UI's items into as few draw calls as the picture allows. An item joins the latest
// batch with its key when nothing drawn after that batch overlaps it, since then drawing it earlier
// changes no pixel; otherwise it opens a batch at the end. Model views are barriers nothing crosses.
class UiBatcher {
public:
    struct Batch {
        UiBatchKey key;
        const UiDrawItem* model = nullptr;  // a model item drawn in its place between the batches
        std::size_t first = 0, count = 0;   // vertices (triangle list) after finish()
    };

    void clear();
    // The vertices of the item being built, in window pixels, until commit().
    std::vector<UiVertex>& item() { return item_; }
    // Files the item's vertices under `key` and starts the next item.
    void commit(const UiBatchKey& key);
    void barrier(const UiDrawItem* model);
    // Lays the batches out in one vertex array, in draw order.
    void finish();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    // How many batches back an item may look for its own: keeps long lists linear.
    static constexpr std::size_t kLookBack = 8;

private:
    struct Open {
        UiBatchKey key;
        const UiDrawItem* model = nullptr;
        std::vector<UiVertex> vertices;
        std::vector<UiRectF> bounds;  // one per item, window pixels
    };
    Open& open();

    std::vector<UiVertex> item_;
    std::vector<Open> open_;  // kept across frames for their storage; the first used_ are this frame's
    std::size_t used_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
