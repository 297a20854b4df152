/*
 * Runs LoadAvatar against scripted replies and checks which part of a picture ends up on the
 * avatar. The pictures are generated so that each pixel holds its own position, then encoded as
 * PNG, so the loader goes through its real decoding. Load() starts the routine and lets half a
 * second pass; the routine stores the texture in the list at the row's index and gives the avatar
 * a sprite, which Shown() reads back through the sprite's rectangle.
 */
#include "online/avatar_loader.h"
#include "platform/ui/ui_image.h"
#include "online_fixture.h"

namespace {

// A picture whose every pixel tells where it sits: red = column, green = row from the bottom.
engine::Image Gradient(int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            std::uint8_t* p = &image.pixels[(static_cast<size_t>(row) * width + column) * 4];
            p[0] = static_cast<std::uint8_t>(column);
            // Image rows run from the top while green counts from the bottom: at height 150, row 0
            // stores 149 and row 149 stores 0. Positions fit a byte only while neither side
            // exceeds 256.
            p[1] = static_cast<std::uint8_t>(height - 1 - row);
            // Blue is the same everywhere, so a mix-up of the colour channels is noticed too.
            p[2] = 7;
            p[3] = 255;
        }
    return image;
}

std::string Png(const engine::Image& image) {
    std::vector<std::uint8_t> bytes = engine::encodePng(image);
    // Copying by range keeps the zero bytes a PNG contains, which a conversion from a C string
    // would cut at.
    return {bytes.begin(), bytes.end()};
}

class AvatarLoaderTest : public OnlineFixture {
protected:
    // Loads into row 2 of a list, as the ranking pages do.
    void Load(const std::string& url) {
        host.startRoutine(LoadAvatar(url, 2, textures, engine::Handle<engine::UiImage>(avatar)));
        RunSeconds(0.5f);
    }
    // The pixel the avatar shows at (column, row), both counted from its lower-left corner.
    static const std::uint8_t* Shown(const engine::Sprite& sprite, int column, int row) {
        // Sprite rows run from the bottom, the reverse of engine::Image. In a sprite 200 wide with
        // its rectangle at 0, 0, the pixel (127, 127) starts at byte (127 * 200 + 127) * 4 =
        // 102108.
        return &(*sprite.pixels)[(static_cast<size_t>(sprite.rectY + row) * sprite.width + sprite.rectX + column) * 4];
    }

    // The base class is built before this initialiser runs, so rt already exists here.
    engine::UiImage* avatar = &rt.create("Avatar").add<engine::UiImage>();
    std::vector<AvatarTexture> textures;
};

TEST_F(AvatarLoaderTest, ALargePictureShowsOnlyItsLowerLeftCorner) {
    // Both sides are larger than 128, so the rectangle is cut in width and in height.
    scripted.replyTo("http://pics.test/big.png", {200, Png(Gradient(200, 150))});
    Load("http://pics.test/big.png");

    ASSERT_TRUE(avatar->sprite);
    const engine::Sprite& sprite = *avatar->sprite;
    EXPECT_EQ(sprite.rectX, 0);
    EXPECT_EQ(sprite.rectY, 0);
    EXPECT_EQ(sprite.rectW, 128);
    EXPECT_EQ(sprite.rectH, 128);
    // The list was empty, and storing at index 2 makes it grow to three entries.
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[2]->width, 200) << "the whole texture is kept at the row's index";
    EXPECT_EQ(Shown(sprite, 0, 0)[0], 0);
    EXPECT_EQ(Shown(sprite, 0, 0)[1], 0) << "the picture's bottom row";
    EXPECT_EQ(Shown(sprite, 127, 127)[0], 127);
    EXPECT_EQ(Shown(sprite, 127, 127)[1], 127);
    EXPECT_EQ(Shown(sprite, 5, 9)[2], 7);
}

TEST_F(AvatarLoaderTest, ASmallPictureIsShownWhole) {
    scripted.replyTo("http://pics.test/small.png", {200, Png(Gradient(64, 40))});
    Load("http://pics.test/small.png");
    ASSERT_TRUE(avatar->sprite);
    EXPECT_EQ(avatar->sprite->rectW, 64);
    EXPECT_EQ(avatar->sprite->rectH, 40);
    // The far corner of the rectangle is the picture's own top right pixel, so nothing was cut off
    // or scaled.
    EXPECT_EQ(Shown(*avatar->sprite, 63, 39)[0], 63);
    EXPECT_EQ(Shown(*avatar->sprite, 63, 39)[1], 39);
}

TEST_F(AvatarLoaderTest, TheDefaultPictureStaysWhenNothingUsableArrives) {
    auto fallback = engine::Sprite::solid("Default", engine::Color::white());
    avatar->sprite = fallback;
    scripted.replyTo("http://pics.test/broken.png", {200, "not a picture"});
    // The body is a good picture, so only the 404 status can be the reason for leaving it out.
    scripted.replyTo("http://pics.test/missing.png", {404, Png(Gradient(8, 8))});
    scripted.replyTo("http://pics.test/ok.png", {200, Png(Gradient(8, 8))});

    Load("Null");
    EXPECT_TRUE(scripted.requests().empty()) << "\"Null\" is no address";
    Load("http://pics.test/broken.png");
    Load("http://pics.test/missing.png");
    EXPECT_EQ(avatar->sprite, fallback);

    // The row is destroyed while its picture loads.
    host.startRoutine(LoadAvatar("http://pics.test/ok.png", 0, textures, engine::Handle<engine::UiImage>(avatar)));
    // The routine holds a handle to the image, not the image itself, so it can notice that the row
    // is gone when the reply arrives.
    avatar->object()->destroy();
    RunSeconds(0.5f);

    // The requests are those for broken, missing and ok; the last one was really sent, yet its
    // texture was not kept.
    EXPECT_EQ(scripted.requests().size(), 3u);
    EXPECT_TRUE(textures.empty());
}

}  // namespace
