/*
 * Checks how UiBatcher groups draw items into batches without changing what covers what. Add feeds
 * it one item at a time, and Batches turns the finished result into a short string, so an expected
 * grouping reads as text. Each item carries its own number in its vertices, which shows where it
 * ended up after batching. The last test drives the batcher directly, because it varies the clip
 * rather than the texture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/ui_batcher.h"

using engine::UiBatchKey;
using engine::UiBatcher;

namespace {

// One item: a rectangle drawn with texture `texture`, its number kept in each vertex's u.
struct Item {
    std::uint32_t texture;
    float x0, y0, x1, y1;
    bool model = false;
};

void Add(UiBatcher& batcher, const Item& item, float number) {
    if (item.model) {
        // The barrier takes a pointer, so the item is static and outlives every batcher it is
        // handed to.
        static const engine::UiDrawItem modelView = [] {
            engine::UiDrawItem view;
            view.kind = engine::UiDrawItem::Kind::model;
            return view;
        }();
        batcher.barrier(&modelView);
        return;
    }
    // Two triangles, top left, top right, bottom right, then top left, bottom right, bottom left;
    // together their bounds are the item's rectangle.
    const float xs[6] = {item.x0, item.x1, item.x1, item.x0, item.x1, item.x0};
    const float ys[6] = {item.y0, item.y0, item.y1, item.y0, item.y1, item.y1};
    for (int i = 0; i < 6; ++i) batcher.item().push_back({xs[i], ys[i], 1, 1, 1, 1, number, 0});
    UiBatchKey key;
    key.texture = item.texture;
    batcher.commit(key);
}

// The batches as "texture:items" joined by spaces, e.g. "1:0,2 2:1"; a model batch is "M".
std::string Batches(const std::vector<Item>& items) {
    UiBatcher batcher;
    for (std::size_t i = 0; i < items.size(); ++i) Add(batcher, items[i], static_cast<float>(i));
    // The batches and vertices are read only after finish.
    batcher.finish();
    std::string out;
    for (const UiBatcher::Batch& b : batcher.batches()) {
        if (!out.empty()) out += ' ';
        if (b.model) {
            out += 'M';
            continue;
        }
        out += std::to_string(b.key.texture) + ':';
        // An item is six vertices, so each step lands on the first vertex of the next item in the
        // batch.
        for (std::size_t v = b.first; v < b.first + b.count; v += 6) {
            if (v > b.first) out += ',';
            out += std::to_string(static_cast<int>(batcher.vertices()[v].u));
        }
    }
    return out;
}

}  // namespace

// In the icon case, item 2 has the texture of item 0 but overlaps the label, item 1. Joining batch
// 0 would draw it under the label, so it opens a third batch: "1:0 2:1 1:2". In the panel case
// item 2 is clear of the label and joins item 0.
TEST(UiBatcher, ItemsJoinEarlierBatchesOnlyPastWhatTheyDoNotOverlap) {
    struct Case {
        const char* what;
        std::vector<Item> items;
        const char* batches;
    } cases[] = {
        {"apart: each kind in one batch, in order", {{1, 0, 0, 10, 10}, {2, 20, 0, 30, 10}, {1, 40, 0, 50, 10}, {2, 60, 0, 70, 10}},
         "1:0,2 2:1,3"},
        {"a label on a panel, a second panel elsewhere", {{1, 0, 0, 100, 50}, {2, 10, 10, 90, 40}, {1, 0, 60, 100, 110}},
         "1:0,2 2:1"},
        {"an icon over the label stays over it", {{1, 0, 0, 100, 50}, {2, 10, 10, 90, 40}, {1, 80, 20, 95, 35}},
         "1:0 2:1 1:2"},
        {"touching edges share no pixel", {{1, 0, 0, 10, 10}, {2, 10, 0, 20, 10}, {1, 20, 0, 30, 10}}, "1:0,2 2:1"},
        {"a model view is a barrier", {{1, 0, 0, 10, 10}, {0, 0, 0, 0, 0, true}, {1, 20, 0, 30, 10}}, "1:0 M 1:2"},
        {"an overlap further back still blocks", {{1, 0, 0, 10, 10}, {2, 0, 0, 10, 10}, {3, 50, 0, 60, 10}, {1, 5, 5, 8, 8}},
         "1:0 2:1 3:2 1:3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Batches(c.items), c.batches) << c.what;
}

TEST(UiBatcher, LooksBackOnlySoFar) {
    // Each item its own texture, all apart; the last one wants the first batch, which lies too far back.
    std::vector<Item> items;
    // Fills kLookBack + 1 batches, numbered from 0, so the item added next has the number
    // kLookBack + 1.
    for (std::uint32_t t = 1; t <= UiBatcher::kLookBack + 1; ++t) items.push_back({t, 20.0f * t, 0, 20.0f * t + 10, 10});
    items.push_back({1, 500, 0, 510, 10});
    const std::string far = Batches(items);
    // The text after the last space is the last batch; it holds the final item alone.
    EXPECT_EQ(far.substr(far.rfind(' ') + 1), "1:" + std::to_string(UiBatcher::kLookBack + 1));
    // With one batch fewer, texture 1 lies exactly kLookBack batches back. The comma in "1:0,"
    // shows that a second item joined it.
    items.erase(items.begin() + 1);  // now within reach
    EXPECT_EQ(Batches(items).substr(0, 4), "1:0,");
}

TEST(UiBatcher, OnlyItemsOfTheSameClipShareABatch) {
    UiBatchKey a;
    a.texture = 1;
    a.clipped = true;
    a.clip = {{0, 0}, {50, 50}};
    UiBatchKey b = a;
    b.clip = {{0, 60}, {50, 50}};
    UiBatchKey unclipped;
    unclipped.texture = 1;
    UiBatcher batcher;
    float x = 0;
    for (const UiBatchKey& key : {a, b, a, unclipped}) {
        // Each item is three vertices within one unit, and items start ten apart, so only the key
        // can keep them in separate batches.
        for (float dx : {0.0f, 1.0f, 0.0f}) batcher.item().push_back({x + dx, dx > 0 ? 0.0f : 1.0f, 1, 1, 1, 1, x, 0});
        batcher.commit(key);
        x += 10;  // all apart
    }
    batcher.finish();
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_EQ(batcher.batches()[0].key, a);
    EXPECT_EQ(batcher.batches()[0].count, 6u) << "both items of clip a";
    EXPECT_EQ(batcher.batches()[1].key, b);
    EXPECT_EQ(batcher.batches()[2].key, unclipped);
    // Four items of three vertices each; joining batches drops none.
    EXPECT_EQ(batcher.vertices().size(), 12u);
}
