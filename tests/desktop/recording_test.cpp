// The desktop recorder end to end in this process: a window drawn through EGL, the mixer's sound,
// the encoder thread, and the MP4 as ffprobe and ffmpeg read it back.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/audio/audio_player.h"
#include "platform/audio/synth.h"
#include "platform/core/runtime.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/recording/desktop_recording_service.h"
#include "platform/desktop/recording/media_metadata.h"
#include "platform/desktop/recording/media_writer.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "platform/ui/ui_image.h"
#include "screenshot_checks.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Runs a shell command and returns what it printed. Standard error is merged in because ffmpeg
// logs there. The exit status is dropped, so a failed command shows only through its text, and a
// pipe that cannot open gives an empty string.
std::string run(const std::string& command) {
    std::string out;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// Only these two paths count: with the tools installed elsewhere, the tests that need them are
// skipped.
bool haveFfmpeg() { return fs::exists("/usr/bin/ffprobe") && fs::exists("/usr/bin/ffmpeg"); }

// Asks for bare values, one per line without keys, so callers can compare the whole answer, as in
// "h264\n240\n320\n". An error message from ffprobe lands in the same string and fails that
// comparison.
std::string ffprobe(const std::string& what, const std::string& file) {
    return run("ffprobe -v error " + what + " -of default=noprint_wrappers=1:nokey=1 '" + file + "'");
}

// A missing file is not reported here: it hands decodeImage an empty buffer, and callers check the
// size of the picture they get back.
Image readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeImage(bytes);
}

// A window of an odd size (the video rounds it down to even) showing a red box in its upper half
// over black, with a tone playing.
class Recording : public ::testing::Test {
protected:
    static constexpr int kWidth = 241, kHeight = 321;
    // The app's fixed time step: 60 calls of runFrame are one second of game time however fast the
    // machine runs them.
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        // SDL and Mesa read these while starting up, so they must be set before app->init. The
        // offscreen and dummy drivers let the test run without a display or sound card.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 1);
        setenv("MESA_GLSL_VERSION_OVERRIDE", "330", 1);
        // mkdtemp replaces the X letters in place, so the pattern has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/zorvik_rec_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        // The desktop's opener is a script that notes what it was asked to open.
        fs::create_directories(dir + "/bin");
        // The temporary stream closes at the end of this statement, so the script is complete
        // before anything runs it. The folder is written in now, while $1 is left for the shell.
        std::ofstream(dir + "/bin/xdg-open") << "#!/bin/sh\necho \"$1\" >> '" << dir << "/opened.txt'\n";
        fs::permissions(dir + "/bin/xdg-open", fs::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // Our folder goes first so that the script wins over a real xdg-open; the old entries stay
        // behind it so that ffmpeg and the shell tools are still found.
        setenv("PATH", (dir + "/bin:" + oldPath).c_str(), 1);

        rt.system<RenderSettings>().targetFrameRate = 0;
        SceneObject& cam = rt.create("Camera");
        cam.addWith<Camera>([](Camera& c) { c.clearColor = Color::black(); });
        SceneObject& box = rt.create("Box");
        // One unit tall and centred at 1.2, the box spans heights 0.7 to 1.7, wholly above the
        // camera's axis. That keeps red out of the lower half of an upright picture.
        box.setLocalPosition({0, 1.2f, 5});
        auto red = std::make_shared<Material>("Red", Color(1, 0, 0, 1));
        // Without lighting the box keeps its plain red, which the isRed count depends on.
        red->setUnlit(true);
        box.add<MeshRenderer>(shapes::box({1.5f, 1, 1}), red);
        auto& tone = rt.create("Tone").add<AudioPlayer>();
        tone.setClip(synth::build({"Tone", 1, -1, {synth::tone(440, 1.0f, 0.5f)}}));
        // Looping keeps the tone sounding when a recording outlasts the clip.
        tone.loop = true;
        tone.play();

        DesktopOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.fixedFrameTime = kFrame;
        options.recordingsFolder = dir + "/recordings";
        app = std::make_unique<DesktopApp>(rt, options);
        std::string error;
        ASSERT_TRUE(app->init(error)) << error;
        // Borrowed from the app, so the pointer is good only until TearDown resets app.
        recorder = static_cast<DesktopRecordingService*>(app->recordingService());
        ASSERT_NE(recorder, nullptr);
        ASSERT_TRUE(recorder->available());
    }
    void TearDown() override {
        // The app goes first, so that it is no longer using the recordings folder when that is
        // deleted. The error code keeps a failed delete from throwing.
        app.reset();
        setenv("PATH", oldPath.c_str(), 1);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A failed assertion here leaves only this helper: the calling test goes on with its next
    // line.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(app->runFrame());
    }
    // With the error code, a recordings folder that does not exist yet gives an empty list instead
    // of an exception.
    std::vector<std::string> Files(const std::string& extension) const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir + "/recordings", ec))
            if (e.path().extension() == extension) out.push_back(e.path().string());
        return out;
    }
    // One line per call of the opener script, in call order; empty while nothing has been opened.
    std::string Opened() const {
        std::ifstream in(dir + "/opened.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string dir, oldPath;
    // Declared before app, so that it is destroyed after it: the app is built on a reference to
    // this runtime.
    Runtime rt;
    std::unique_ptr<DesktopApp> app;
    DesktopRecordingService* recorder = nullptr;
};

TEST_F(Recording, RunBecomesAnUprightMp4OfTheWindowWithSoundAndNoPausedTime) {
    if (!haveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
    Frames(1);
    ASSERT_TRUE(recorder->startRecording());
    EXPECT_FALSE(recorder->startRecording()) << "one recording at a time";
    Frames(90);
    recorder->pauseRecording();
    EXPECT_TRUE(recorder->isPaused());
    Frames(60);
    recorder->resumeRecording();
    Frames(60);
    recorder->stopRecording();
    // The encoder thread may still be busy after the stop, so the path and the files are read only
    // once this returns.
    recorder->finishPendingWork();

    const std::string video = recorder->lastRecording();
    ASSERT_FALSE(video.empty());
    ASSERT_EQ(Files(".mp4"), std::vector<std::string>{video});
    EXPECT_EQ(ffprobe("-select_streams v -show_entries stream=codec_name,width,height", video), "h264\n240\n320\n");
    EXPECT_EQ(ffprobe("-select_streams a -show_entries stream=codec_name,channels,sample_rate", video),
              "aac\n48000\n2\n");
    const double seconds = std::atof(ffprobe("-show_entries format=duration", video).c_str());
    const double recorded = 150 * kFrame;  // 90 + 60 frames; the 60 paused ones are left out
    // 150 frames at 1/60 s are 2.5 s, give or take 0.25. Had the pause been recorded, the file
    // would last 3.5 s and fail.
    EXPECT_NEAR(seconds, recorded, recorded * 0.1);

    // The picture stands upright and the tone is in the sound track.
    const std::string still = dir + "/still.png";
    // One second in lies within the first 1.5 s stretch, before the pause.
    run("ffmpeg -v error -y -ss 1 -i '" + video + "' -frames:v 1 '" + still + "'");
    const Image frame = readPng(still);
    ASSERT_EQ(frame.width, 240);
    int top = 0, bottom = 0;
    // Only the counts of red pixels are used, not the mean positions. A picture stored upside down
    // would swap the two counts.
    meanX(frame, 0, 0, 240, 160, isRed, &top);
    meanX(frame, 0, 160, 240, 320, isRed, &bottom);
    EXPECT_GT(top, 500);
    EXPECT_LT(bottom, top / 10);
    // volumedetect reports at info level, so the quieter "error" level used elsewhere would hide
    // its result.
    const std::string loudness = run("ffmpeg -v info -i '" + video + "' -vn -af volumedetect -f null - ");
    const auto at = loudness.find("max_volume:");
    ASSERT_NE(at, std::string::npos) << loudness;
    // The 11 skips the length of "max_volume:"; atof then passes over the space and stops at the
    // unit.
    EXPECT_GT(std::atof(loudness.c_str() + at + 11), -20.0) << "the mixed sound is recorded";

    // Every recording keeps a thumbnail beside it.
    const Image thumbnail = readPng(fs::path(video).replace_extension(".png").string());
    // The 240 by 320 video scaled by 0.6: 240 × 0.6 = 144 and 320 × 0.6 = 192.
    EXPECT_EQ(thumbnail.width, 144);
    EXPECT_EQ(thumbnail.height, 192);
}

TEST_F(Recording, ThumbnailFillsTheTextureAndShareTagsTheFileAndOpensItsFolder) {
    if (!haveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
    UiImage& target = rt.create("Target").add<UiImage>();
    recorder->setThumbnailTexture(Handle<UiImage>(&target));
    std::string uploaded;
    RecordingService::Listener listener;
    listener.uploadCompleted = [&](const std::string& id) { uploaded = id; };
    recorder->setListener(listener);
    Frames(1);
    // Nothing has been recorded yet, so this must open nothing. The exact text compared at the end
    // of the test would show an extra line if it did.
    recorder->playLastRecording();
    ASSERT_TRUE(recorder->startRecording());
    Frames(30);
    recorder->takeThumbnail();
    // The request is followed by frames to take the picture from, then by the wait for pending
    // work; only then is the sprite read.
    Frames(2);
    recorder->finishPendingWork();
    ASSERT_TRUE(target.sprite);
    EXPECT_EQ(target.sprite->width, 144);

    recorder->setMetadata("name", std::string("Zorvik!"));
    recorder->setMetadata("score", 1234.0);
    recorder->showSharingDialog();  // stops the recording first
    EXPECT_FALSE(recorder->isRecording());
    recorder->finishPendingWork();
    const std::string video = recorder->lastRecording();
    ASSERT_FALSE(video.empty());
    MediaTags tags = readMediaTags(video);
    EXPECT_NE(std::find(tags.begin(), tags.end(), MediaTags::value_type{"name", "Zorvik!"}), tags.end());
    // The number was set as the double 1234.0 and must be stored without a decimal part.
    EXPECT_NE(std::find(tags.begin(), tags.end(), MediaTags::value_type{"score", "1234"}), tags.end());
    // The id handed to the listener is the file name without folder or extension.
    EXPECT_EQ(uploaded, fs::path(video).stem().string());
    EXPECT_EQ(ffprobe("-select_streams v -show_entries stream=codec_name", video), "h264\n") << "still plays";

    // Not recording: the picture is of the frame now, and goes beside the last recording.
    const auto before = target.sprite;
    const std::string png = fs::path(video).replace_extension(".png").string();
    // With the old thumbnail gone, a picture found here later can only come from the second
    // request.
    fs::remove(png);
    recorder->takeThumbnail();
    Frames(1);
    recorder->finishPendingWork();
    EXPECT_NE(target.sprite, before);
    EXPECT_EQ(readPng(png).width, 144);

    recorder->playLastRecording();
    // The opener is a separate process that writes its note in its own time, so poll for up to 100
    // × 10 ms, about a second.
    for (int i = 0; i < 100 && Opened().find(".mp4") == std::string::npos; ++i) ::usleep(10000);
    // The sharing dialog opened the folder and the playback opened the video, in that order.
    EXPECT_EQ(Opened(), dir + "/recordings\n" + video + "\n") << "nothing to play before the first recording";
}

TEST_F(Recording, FullDiskEndsTheRecordingWithALoggedErrorAndTheGameGoesOn) {
    std::vector<std::string> log;
    // The sink writes into the local log, so the previous sink has to be back in place before this
    // test returns.
    LogSink previous = setLogSink([&](std::string_view line) { log.emplace_back(line); });
    // A wall of noise that changes every frame: nothing an encoder can make small.
    auto noise = std::make_shared<Image>();
    noise->width = noise->height = 128;
    std::uint32_t seed = 1;
    // A linear congruential generator has weak low bits that repeat quickly, so the top byte of
    // each step is used.
    for (int i = 0; i < 128 * 128 * 4; ++i) noise->pixels.push_back(static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24));
    auto material = std::make_shared<Material>("Noise");
    material->setUnlit(true);
    material->setTexture(noise);
    SceneObject& wall = rt.create("Wall");
    // At depth 3 the wall stands in front of the red box at depth 5 and hides it.
    wall.setLocalPosition({0, 0, 3});
    wall.add<MeshRenderer>(shapes::box({6, 6, 0.1f}), material);
    Frames(1);
    ASSERT_TRUE(recorder->startRecording());
    // Files of this process may not grow past 16 KB from here: writes fail as on a full disk.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again afterwards. With SIGXFSZ
    // ignored, a write past the limit returns an error instead of ending the process.
    small.rlim_cur = 16 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The recorder is expected to stop by itself once a write fails; 600 frames, ten seconds of
    // game time, is the bound if it does not.
    for (int i = 0; i < 600 && recorder->isRecording(); ++i) {
        wall.setLocalEuler({0, 0, static_cast<float>(i * 7)});
        Frames(1);
        if (i % 30 == 0) ::usleep(20000);  // give the encoder a moment to reach the disk
    }
    // Wait while the limit still holds, so that the last writes of the encoder cannot succeed
    // after it is lifted.
    recorder->finishPendingWork();
    ::setrlimit(RLIMIT_FSIZE, &old);
    setLogSink(std::move(previous));

    EXPECT_FALSE(recorder->isRecording());
    Frames(5);
    EXPECT_TRUE(Files(".mp4").empty()) << "the broken file is dropped";
    EXPECT_TRUE(recorder->lastRecording().empty());
    const bool logged = std::any_of(log.begin(), log.end(),
                                    [](const std::string& l) { return l.rfind("recording failed: ", 0) == 0; });
    EXPECT_TRUE(logged);
    EXPECT_TRUE(recorder->startRecording()) << "a new recording can start";
}

}  // namespace

namespace {

// The writer alone, for each video encoder it may pick: frames with gaps (slow frames) and sound
// make a file of the right kind and length.
TEST(MediaWriterTest, WritesH264OrMpeg4WithAacThatPlaysItsLength) {
    if (!haveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
    for (bool h264 : {true, false}) {
        const std::string path = (fs::temp_directory_path() / (h264 ? "zorvik_writer_h264.mp4" : "zorvik_writer_mpeg4.mp4")).string();
        MediaFormat format;
        format.width = 64;
        format.height = 48;
        format.preferH264 = h264;
        std::vector<std::uint8_t> picture(64 * 48 * 4);
        std::vector<float> sound(1600 * 2, 0.25f);  // 1/30 s
        {
            // The inner scope ends the writer's life before ffprobe opens the file.
            MediaWriter writer;
            std::string error;
            ASSERT_TRUE(writer.open(path, format, error)) << error;
            for (std::int64_t i = 0; i < 60; ++i) {
                // Pictures 5, 15 and so on up to 55 are left out along with their sound. The
                // numbering still runs to 59, so at 30 pictures a second the video spans 2 s.
                if (i % 10 == 5) continue;  // a slow frame: the previous picture shows longer
                std::fill(picture.begin(), picture.end(), static_cast<std::uint8_t>(i * 4));
                ASSERT_TRUE(writer.writeVideo(picture.data(), i, error)) << error;
                ASSERT_TRUE(writer.writeAudio(sound.data(), 1600, error)) << error;
            }
            // The 54 blocks in the loop and these 2400 samples make 88800, or 1.85 s at 48 kHz.
            // The sound therefore ends before the picture, which sets the expected 2 s.
            ASSERT_TRUE(writer.writeAudio(sound.data(), 1600, error) && writer.writeAudio(sound.data(), 800, error));
            ASSERT_TRUE(writer.finish(error)) << error;
        }
        EXPECT_EQ(ffprobe("-select_streams v -show_entries stream=codec_name", path), h264 ? "h264\n" : "mpeg4\n");
        EXPECT_EQ(ffprobe("-select_streams a -show_entries stream=codec_name", path), "aac\n");
        EXPECT_NEAR(std::atof(ffprobe("-show_entries format=duration", path).c_str()), 2.0, 0.1) << h264;
        fs::remove(path);
    }
}

TEST(MediaWriterTest, UnfinishedFileIsRemovedAndOddSizesAreRefused) {
    const std::string path = (fs::temp_directory_path() / "zorvik_writer_unfinished.mp4").string();
    std::string error;
    {
        // The writer leaves this scope without finish, so its destructor has to remove the file
        // that open created.
        MediaWriter writer;
        MediaFormat format;
        format.width = 64;
        format.height = 48;
        ASSERT_TRUE(writer.open(path, format, error)) << error;
        EXPECT_TRUE(fs::exists(path));
    }
    EXPECT_FALSE(fs::exists(path)) << "a file never finished is no recording";
    MediaWriter odd;
    MediaFormat format;
    // An odd width alone must make open fail and fill in the message.
    format.width = 65;
    EXPECT_FALSE(odd.open(path, format, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
