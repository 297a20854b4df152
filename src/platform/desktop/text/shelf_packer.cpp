#include "platform/desktop/text/shelf_packer.h"

namespace engine::text {

ShelfPacker::ShelfPacker(int width, int height, int padding) : width_(width), height_(height), padding_(padding) {}

std::optional<PackedRect> ShelfPacker::pack(int width, int height) {
    // The padding keeps bilinear sampling of one glyph from picking up its neighbour.
    const int w = width + padding_;
    const int h = height + padding_;
    if (w > width_ || h > height_) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= h && shelf.height * 4 <= h * 5 + 4 && shelf.used + w <= width_ &&
            (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (!best) {
        if (nextShelfY_ + h > height_) {
            // No room for a new shelf: accept any shelf the rectangle fits, however tall.
            for (Shelf& shelf : shelves_) {
                if (shelf.height >= h && shelf.used + w <= width_) {
                    best = &shelf;
                    break;
                }
            }
            if (!best) return std::nullopt;
        } else {
            shelves_.push_back(Shelf{nextShelfY_, h, 0});
            nextShelfY_ += h;
            best = &shelves_.back();
        }
    }
    PackedRect out{best->used, best->y};
    best->used += w;
    return out;
}

void ShelfPacker::clear() {
    shelves_.clear();
    nextShelfY_ = 0;
}

}  // namespace engine::text
