// A few views of the real game drawn offscreen and compared with stored pictures, so the look does
// not change unnoticed. The game steps fixed frames from a fixed seed, so under the same Mesa the
// pictures match to the pixel; the tolerance only allows for small driver and font differences.
// ZORVIK_UPDATE_GOLDEN=1 writes the current pictures as the new references.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "game_look_fixture.h"
#include "screenshot_checks.h"

namespace {

const std::string kGoldenDir = std::string(ZORVIK_SOURCE_DIR) + "/tests/desktop/golden/";

engine::Image ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.empty() ? engine::Image{} : engine::decodeImage(bytes);
}

struct Difference {
    double meanPerChannel = 0;  // 0..255
    double farShare = 0;        // share of pixels off by more than 24 in some channel
};

Difference Compare(const engine::Image& a, const engine::Image& b) {
    Difference d;
    double sum = 0;
    long far = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            Rgb p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
            sum += dr + dg + db;
            far += std::max({dr, dg, db}) > 24;
        }
    const double pixels = static_cast<double>(a.width) * a.height;
    d.meanPerChannel = sum / (3 * pixels);
    d.farShare = static_cast<double>(far) / pixels;
    return d;
}

class GoldenViews : public GameLookFixture {
protected:
    void ExpectLooksLike(const std::string& name) {
        engine::Image now = Shot(name);
        ASSERT_FALSE(now.empty());
        const std::string path = kGoldenDir + name + ".png";
        if (std::getenv("ZORVIK_UPDATE_GOLDEN")) {
            ASSERT_TRUE(engine::writeImageFile(path, now, engine::ImageFormat::png)) << path;
            return;
        }
        engine::Image golden = ReadPng(path);
        ASSERT_FALSE(golden.empty()) << "no reference picture " << path << " (ZORVIK_UPDATE_GOLDEN=1 makes one)";
        ASSERT_EQ(golden.width, now.width);
        ASSERT_EQ(golden.height, now.height);
        Difference d = Compare(now, golden);
        EXPECT_LT(d.meanPerChannel, 1.5) << name;
        EXPECT_LT(d.farShare, 0.01) << name << ": " << d.farShare * 100 << "% of the pixels changed";
    }
};

TEST_F(GoldenViews, MenuRunStartAndTutorial) {
    TutorialDone();
    BootToMenu();
    Seconds(1);
    ExpectLooksLike("menu");
    StartRun();
    ExpectLooksLike("run_start");
    Seconds(0.5f);
    ExpectLooksLike("run_half_second");
}

TEST_F(GoldenViews, FirstRunTutorialStep) {
    BootToMenu();
    StartRun();
    Seconds(0.3f);
    ExpectLooksLike("tutorial_first_step");
}

// The comparison itself: a picture matches itself and a changed one does not.
TEST(GoldenCompare, FindsAChangeAndForgivesNoise) {
    engine::Image a;
    a.width = 40;
    a.height = 20;
    a.pixels.assign(40 * 20 * 4, 100);
    engine::Image noisy = a, changed = a;
    for (std::size_t i = 0; i < noisy.pixels.size(); i += 7) noisy.pixels[i] = 102;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) changed.pixels[(static_cast<std::size_t>(y) * 40 + x) * 4] = 250;
    EXPECT_LT(Compare(a, noisy).meanPerChannel, 1.5);
    EXPECT_EQ(Compare(a, noisy).farShare, 0);
    EXPECT_GT(Compare(a, changed).farShare, 0.2);
}

}  // namespace
