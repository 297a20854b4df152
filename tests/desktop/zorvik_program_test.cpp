#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fcntl.h>
#include <vector>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/demo_scene.h"
#include "platform/desktop/text/cpu_rasteriser.h"
#include "platform/desktop/text/text_engine.h"
#include "screenshot_checks.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct Result {
    int exitCode = -1;
    std::string output;
};

// Runs a shell command, capturing stdout and stderr together.
Result run(const std::string& command) {
    Result r;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

const std::string kProgram = ZORVIK_EXECUTABLE;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zorvik_e2e_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

Image readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeImage(bytes);
}

bool haveXvfb() { return fs::exists("/usr/bin/xvfb-run") && fs::exists("/usr/bin/Xvfb"); }

// Runs the program in a window on a virtual 480 x 800 screen and returns its last frame.
Image windowShot(const std::string& args, const TempFolder& dir) {
    const std::string shot = dir.path() + "/shot.png";
    Result r = run("MESA_GL_VERSION_OVERRIDE=3.3 MESA_GLSL_VERSION_OVERRIDE=330 SDL_AUDIODRIVER=dummy "
                   "xvfb-run -a -s '-screen 0 480x800x24' " +
                   kProgram + " " + args + " --data " + dir.path() + " --screenshot " + shot);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return readPng(shot);
}

// Distinct colours (5 bits per channel) in a region: a lit scene has many, a flat screen few.
int distinctShades(const Image& image, int x0, int y0, int x1, int y1) {
    std::vector<bool> seen(1 << 15);
    int distinct = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgb p = pixelAt(image, x, y);
            int key = (p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3);
            if (!seen[key]) {
                seen[key] = true;
                ++distinct;
            }
        }
    return distinct;
}

}  // namespace

TEST(ZorvikProgram, HeadlessRunsItsSecondsAndExits) {
    TempFolder data;
    Result r = run(kProgram + " --headless --seconds 5 --seed 3 --data " + data.path());
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ZorvikProgram, FlagsAreCheckedAndListed) {
    Result help = run(kProgram + " --help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--headless", "--server", "--data", "--size", "--language", "--autopilot", "--seconds",
                             "--seed", "--screenshot", "--ads", "--store", "--record", "--help"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;

    const char* bad[] = {"--frobnicate", "--size 480", "--size 0x800", "--seconds soon", "--seconds -1",
                         "--seed x", "--server", "--server ftp://example", "--headless=yes",
                         "--headless --screenshot shot.png", "--ads maybe", "--ads video=sometimes",
                         "--store closed", "--record"};
    for (const char* args : bad) {
        Result r = run(kProgram + " " + args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.output;
        EXPECT_NE(r.output.find("zorvik: "), std::string::npos) << args;
    }
    TempFolder data;  // never the user's own profile
    EXPECT_EQ(run(kProgram + " --headless --seconds=0.5 --size=320x480 --language=VI --autopilot --data=" +
                  data.path()).exitCode, 0);
}

// The renderer's self-check scene under a virtual X screen, judged by its own screenshot.
TEST(ZorvikProgram, WindowShowsTheLitFoggedStreetAndAllScripts) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    TempFolder dir;
    Image image = windowShot("--demo --seconds 1 --language EN", dir);
    ASSERT_EQ(image.width, 480);
    ASSERT_EQ(image.height, 800);

    // Lit 3D: many distinct shades between the sky and the text rows.
    EXPECT_GT(distinctShades(image, 0, 150, 480, 460), 150);

    // Not mirrored: the magenta marker stands right of the street, the cyan one left.
    int magenta = 0, cyan = 0;
    double magentaX = meanX(image, 0, 150, 480, 470, isMagenta, &magenta);
    double cyanX = meanX(image, 0, 150, 480, 470, isCyan, &cyan);
    ASSERT_GT(magenta, 200);
    ASSERT_GT(cyan, 200);
    EXPECT_GT(magentaX, 300);
    EXPECT_LT(cyanX, 180);

    // Fog: towards the horizon the street takes the fog colour. In the middle columns the topmost
    // geometry under the sky is far away; the row above the text boxes is near.
    const Rgb fog{184, 204, 230};
    double farDistance = 0, nearDistance = 0;
    int columns = 0, foggiest = 1000;
    for (int x = 160; x < 320; x += 4) {
        int y = 0;
        while (y < 460 && colourDistance(pixelAt(image, x, y), fog) < 6) ++y;
        ASSERT_GT(y, 20) << "no sky in column " << x;
        ASSERT_LT(y, 460) << "no street in column " << x;
        int d = colourDistance(pixelAt(image, x, y + 1), fog);
        farDistance += d;
        foggiest = std::min(foggiest, d);
        nearDistance += colourDistance(pixelAt(image, x, 462), fog);
        ++columns;
    }
    farDistance /= columns;
    nearDistance /= columns;
    EXPECT_LT(farDistance, nearDistance * 0.5) << "far " << farDistance << " near " << nearDistance;
    EXPECT_LT(foggiest, 30);

    // Every script's line: as much ink as the text engine's own rendering of it, and no missing glyphs.
    text::FontLibrary fonts;
    text::GlyphAtlas atlas;
    text::TextEngine engine(fonts, atlas);
    text::TextStyle style;
    style.pixelSize = kDemoTextSize;
    style.language = "EN";
    style.horizontal = text::HorizontalAlign::Center;
    style.vertical = text::VerticalAlign::Middle;
    for (const auto& line : demoTextLines()) {
        SCOPED_TRACE(std::string(line.text));
        text::TextLayout layout = engine.layout(style, line.text, kDemoTextWidth, 40);
        ASSERT_FALSE(layout.glyphs.empty());
        EXPECT_EQ(layout.lines.size(), 1u);
        for (const auto& g : layout.glyphs) EXPECT_NE(g.glyph, 0u) << "no glyph for character " << g.cluster;
        text::RgbaImage cpu = text::renderToImage(layout, atlas);
        int cpuInk = 0;
        for (std::size_t i = 3; i < cpu.pixels.size(); i += 4) cpuInk += cpu.pixels[i] > 128;
        int ink = 0;
        const int top = static_cast<int>(line.top), bottom = static_cast<int>(line.top + line.height);
        for (int y = top; y < bottom; ++y)
            for (int x = 20; x < 460; ++x) {
                Rgb p = pixelAt(image, x, y);
                ink += (p.r + p.g + p.b) / 3 > 150;
            }
        ASSERT_GT(cpuInk, 80);
        EXPECT_GT(ink, cpuInk * 0.7);
        EXPECT_LT(ink, cpuInk * 1.45);
    }
}

// The game itself under a virtual X screen: after loading, the menu shows the lit street, the hero and
// the menu's texts and buttons.
TEST(ZorvikProgram, WindowBootsTheGameIntoItsMenu) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    TempFolder dir;
    Image image = windowShot("--seconds 6 --language EN --seed 2", dir);
    ASSERT_EQ(image.width, 480);
    ASSERT_EQ(image.height, 800);
    int bright = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 480; ++x) {
            Rgb p = pixelAt(image, x, y);
            bright += (p.r + p.g + p.b) / 3 > 200;
        }
    EXPECT_GT(distinctShades(image, 0, 0, 480, 800), 200) << "a lit scene has many shades; the loading screen has few";
    EXPECT_GT(bright, 2000) << "white menu texts and the sky";
}

// The windowed autopilot prints the headless report's line with the rendered frame's figures added.
TEST(ZorvikProgram, WindowedAutopilotReportsFrameRateAndRenderTimes) {
    TempFolder dir;
    Result r = run("SDL_VIDEODRIVER=offscreen " + kProgram + " --autopilot --seconds 2 --seed 1 --data=" + dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto at = r.output.rfind("{\"sim_seconds\"");
    ASSERT_NE(at, std::string::npos) << r.output;
    const std::string line = r.output.substr(at, r.output.find('\n', at) - at);
    for (const char* key : {"\"frame_us_p50\"", "\"runs\"", "\"peak_rss_mb\"", "\"fps_p50\"", "\"render_us_p50\"",
                            "\"render_us_p99\""})
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
    EXPECT_EQ(line.find("\"fps_p50\":0,"), std::string::npos) << line;
}

// The autopilot presses record as its run starts; quitting mid-run still leaves a finished file.
TEST(ZorvikProgram, AutopilotRecordsItsRunIntoTheDataFolder) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    if (!fs::exists("/usr/bin/ffprobe")) GTEST_SKIP() << "ffprobe is not installed";
    TempFolder dir;
    windowShot("--autopilot --record --seconds 10 --seed 3", dir);
    std::vector<std::string> videos;
    for (const auto& e : fs::directory_iterator(dir.path() + "/recordings"))
        if (e.path().extension() == ".mp4") videos.push_back(e.path().string());
    ASSERT_FALSE(videos.empty());
    Result streams = run("ffprobe -v error -show_entries stream=codec_type,width,height -of compact '" + videos[0] + "'");
    EXPECT_NE(streams.output.find("stream|codec_type=video|width=480|height=800"), std::string::npos) << streams.output;
    EXPECT_NE(streams.output.find("stream|codec_type=audio"), std::string::npos) << streams.output;
}

// A game killed mid-recording leaves a file that plays up to its last fragment.
TEST(ZorvikProgram, RecordingSurvivesTheGameBeingKilled) {
    if (!fs::exists("/usr/bin/ffprobe")) GTEST_SKIP() << "ffprobe is not installed";
    TempFolder dir;
    std::vector<std::string> args = {kProgram, "--autopilot", "--record", "--seconds", "120", "--seed", "3",
                                      "--data", dir.path()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "MESA_GL_VERSION_OVERRIDE=3.3",
                                    "MESA_GLSL_VERSION_OVERRIDE=330", "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, kProgram.c_str(), &quiet, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // Until a few fragments (a key frame every 2 s of video) are on disk.
    std::string video;
    for (int i = 0; i < 600 && video.empty(); ++i) {
        ::usleep(100000);
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir.path() + "/recordings", ec))
            if (e.path().extension() == ".mp4" && fs::file_size(e.path(), ec) > 400000) video = e.path().string();
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_FALSE(video.empty()) << "no recording grew";
    Result duration = run("ffprobe -v error -select_streams v -show_entries stream=codec_name:format=duration "
                          "-of default=noprint_wrappers=1:nokey=1 '" + video + "'");
    EXPECT_EQ(duration.output.substr(0, 5), "h264\n") << duration.output;
    EXPECT_GT(std::atof(duration.output.c_str() + 5), 1.5) << duration.output;
}
