// Needs the SDL backend; the folder's CMakeLists.txt adds it when the desktop build is on.
#ifdef ZORVIK_HAS_DESKTOP
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_player.h"
#include "platform/core/runtime.h"
#include "platform/desktop/audio/sdl_audio_output.h"
#include "platform/log.h"

using namespace engine;

namespace {

TEST(SdlAudioOutputTest, OpensADeviceOrFallsBackToDummyAndFeedsTheMixer) {
    std::vector<std::string> lines;
    LogSink previous = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    {
        Runtime rt;
        auto& out = rt.system<SdlAudioOutput>();
        ASSERT_TRUE(out.isOpen()) << "SDL's dummy driver opens without a sound card";
        EXPECT_FALSE(out.driverName().empty());
        EXPECT_LE(lines.size(), 1u) << "at most the one fallback line";
        auto& mixer = rt.system<AudioMixer>();
        EXPECT_TRUE(mixer.drivenByOutput());

        auto& player = rt.create("Speaker").add<AudioPlayer>();
        player.setClip(std::make_shared<const AudioClip>("hum", 1, std::vector<float>(48000, 0.1f)));
        player.play();
        rt.frame(0.016f);
        EXPECT_GT(out.queuedFrames(), 0);
        // The player moved by what was queued (64 ms), not by the frame's 16 ms.
        EXPECT_NEAR(player.time(), 3072.0f / 48000.0f, 1e-6);
        EXPECT_TRUE(player.isPlaying());
    }
    setLogSink(previous);
}

}  // namespace
#endif
