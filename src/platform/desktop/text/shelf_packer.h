#pragma once
#include <optional>
#include <vector>

namespace engine::text {

struct PackedRect {
    int x = 0, y = 0;
};

// Packs rectangles into rows ("shelves") of a fixed-size area. Glyphs of one size have similar
// heights, so a shelf is reused when it is at most a quarter taller than the rectangle.
class ShelfPacker {
public:
    ShelfPacker(int width, int height, int padding = 1);

    std::optional<PackedRect> pack(int width, int height);
    void clear();

private:
    struct Shelf {
        int y, height, used;
    };
    int width_, height_, padding_;
    int nextShelfY_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine::text
