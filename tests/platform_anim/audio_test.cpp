/*
 * Plays clips made in memory through players, the mixer and the synth, and compares the resulting
 * samples and times with hand-computed values. Sound reaches a test in two ways: frames of the
 * runtime advance a player, or the test marks the mixer as driven by an output and pulls
 * interleaved left/right samples from it with mix. The synth tests need neither, since they build
 * clips and read their samples directly. Constant and ramp clips keep the expected numbers simple
 * enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "anim_test_support.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_player.h"
#include "platform/audio/sound_presets.h"
#include "platform/audio/synth.h"

using namespace engine;
using namespace anim_test;

namespace {

// The frame count is truncated to a whole number, and the buffer holds frames * channels values
// because samples are interleaved. A flat signal makes a mixed sample depend on volume and
// clamping alone, not on the read position.
std::shared_ptr<const AudioClip> constant(float value, float seconds, int channels = 1) {
    auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    return std::make_shared<const AudioClip>("dc", channels, std::vector<float>(frames * channels, value));
}

// Sample i holds i / 1000, so an output value reveals the position it was read from: 0.004 means
// source frame 4. Lengths up to 1000 frames stay below full scale.
std::shared_ptr<const AudioClip> ramp(std::size_t frames) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / 1000.0f;
    return std::make_shared<const AudioClip>("ramp", 1, std::move(s));
}

struct AudioTest : ::testing::Test {
    Runtime rt;
    // Each call creates a new object, so a test can have several players sounding at once. The
    // returned reference points into the runtime and dies with its object.
    AudioPlayer& makePlayer(std::shared_ptr<const AudioClip> clip, float pitch = 1) {
        auto& p = rt.create("Speaker").add<AudioPlayer>();
        p.setClip(std::move(clip));
        p.pitch = pitch;
        return p;
    }
};

TEST_F(AudioTest, PlayerEndsWithItsClipAndPitchTwoHalvesTheTime) {
    struct Case {
        float pitch;
        int framesPlaying;  // 0.05 s frames for which it still plays
    };
    // A 0.05 s frame moves the clip by 0.05 * pitch. At pitch 2 that is 0.1 s, so the 0.5 s clip
    // takes 5 frames: 4 after which it still plays and the one that ends it.
    for (const Case c : {Case{1, 9}, Case{2, 4}, Case{0.5f, 19}}) {
        SCOPED_TRACE(c.pitch);
        auto& p = makePlayer(constant(0.1f, 0.5f), c.pitch);
        p.play();
        int frames = 0;
        // The limit of 100 frames turns a player that fails to finish into a failed count instead
        // of an endless loop.
        while (p.isPlaying() && frames < 100) {
            rt.frame(0.05f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesPlaying + 1) << "finishes in the frame that reaches the clip's end";
        p.object()->destroy();
    }
}

TEST_F(AudioTest, LoopingPlayerKeepsGoingAndStopOrHideEndsIt) {
    auto& p = makePlayer(constant(0.1f, 0.1f));
    p.loop = true;
    p.play();
    // Ten frames cover 0.5 s, five passes of the 0.1 s clip.
    run(rt, 10, 0.05f);
    EXPECT_TRUE(p.isPlaying());
    p.stop();
    EXPECT_FALSE(p.isPlaying());
    p.play();
    p.object()->setShown(false);
    EXPECT_FALSE(p.isPlaying());
    // Hiding has already ended the sound, so showing the object again starts it only because
    // playOnShow is now set.
    p.playOnShow = true;
    p.object()->setShown(true);
    EXPECT_TRUE(p.isPlaying());
    p.setClip(constant(0.2f, 0.1f));
    EXPECT_FALSE(p.isPlaying()) << "a new clip cuts the old one";
}

TEST_F(AudioTest, MixerSumsScalesAndClamps) {
    auto& mixer = rt.system<AudioMixer>();
    // With an output in charge, the test decides when samples are pulled, and no runtime frame is
    // needed to move the players.
    mixer.setDrivenByOutput(true);
    auto& a = makePlayer(constant(0.8f, 1));
    auto& b = makePlayer(constant(0.8f, 1));
    a.play();
    b.play();
    std::vector<float> out(2 * 64);
    mixer.mix(out.data(), 64);
    for (float s : out) EXPECT_EQ(s, 1.0f) << "1.6 clamps to full scale";

    mixer.masterVolume = 0.5f;
    // The sum is 0.8 + 0.8 * 0.25 = 1.0, and the master volume of 0.5 brings it to 0.5.
    b.volume = 0.25f;
    mixer.mix(out.data(), 64);
    for (float s : out) EXPECT_NEAR(s, 0.5f, 1e-6);

    // A new clip stops the player, so b has to be played again. With a stopped, the mix is -0.9 *
    // 3 = -2.7, which clamps at the negative end.
    b.setClip(constant(-0.9f, 1));
    b.volume = 1;
    b.play();
    mixer.masterVolume = 3;
    a.stop();
    mixer.mix(out.data(), 64);
    for (float s : out) EXPECT_EQ(s, -1.0f);
}

TEST_F(AudioTest, PitchResamplesAndStereoKeepsItsChannels) {
    auto& mixer = rt.system<AudioMixer>();
    mixer.setDrivenByOutput(true);
    auto& p = makePlayer(ramp(100), 2);
    p.play();
    std::vector<float> out(2 * 8);
    mixer.mix(out.data(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(out[2 * i], i * 2 / 1000.0f, 1e-6) << "every other sample at pitch 2";
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "mono goes to both sides";
    }
    // Playing again restarts from the first sample. Index 2 is the left side of output frame 1,
    // which now reads source position 0.5, halfway between 0 and 0.001.
    p.pitch = 0.5f;
    p.play();
    mixer.mix(out.data(), 4);
    EXPECT_NEAR(out[2], 0.5f / 1000.0f, 1e-6) << "half pitch interpolates between samples";

    // Four values in two channels make two frames. Index 4 is the left side of the third output
    // frame, already past the end, and the mix call alone is enough to finish the player.
    p.setClip(std::make_shared<const AudioClip>("lr", 2, std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}));
    p.pitch = 1;
    p.play();
    mixer.mix(out.data(), 4);
    EXPECT_EQ(out[0], 0.25f);
    EXPECT_EQ(out[1], -0.5f);
    EXPECT_EQ(out[4], 0.0f) << "silence after a two-frame clip";
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(AudioTest, ClipsRejectBadShapes) {
    // Six samples divide evenly by three, so the channel count itself is what gets refused here.
    // In the next case the count is fine, but five samples do not fill whole stereo frames.
    EXPECT_THROW(AudioClip("x", 3, std::vector<float>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 2, std::vector<float>(5)), std::invalid_argument);
    synth::Recipe bad;
    bad.channels = 0;
    EXPECT_THROW(synth::build(bad), std::invalid_argument);
}

// Counts sign changes on the first channel, with zero taken as positive. A sine changes sign twice
// per cycle, so one second at f Hz gives about 2 * f. Clips of zero or one frame give 0.
int zeroCrossings(const AudioClip& c) {
    int n = 0;
    for (std::size_t i = 1; i < c.frames(); ++i)
        if ((c.sample(i - 1, 0) < 0) != (c.sample(i, 0) < 0)) ++n;
    return n;
}

TEST_F(AudioTest, SynthBuildsTonesAtTheRightPitchAndLength) {
    synth::Recipe r;
    r.name = "a440";
    r.notes.push_back(synth::tone(440, 1.0f, 0.5f));
    auto clip = synth::build(r);
    EXPECT_EQ(clip->frames(), 48000u);
    EXPECT_NEAR(zeroCrossings(*clip), 880, 2);

    r.notes = {synth::chirp(200, 800, 1.0f)};
    auto sweep = synth::build(r);
    // Exponential sweep: mean frequency (800 - 200) / ln 4 ≈ 433 Hz.
    EXPECT_NEAR(zeroCrossings(*sweep), 2 * 433, 10);

    r.channels = 2;
    r.seconds = 0.5f;
    // The note starts at 0.25 s, frame 12000, so frame 1000 must be silent. It would last until
    // 1.25 s, but the recipe stops at 0.5 s. Pan -1 puts it wholly on the left.
    r.notes = {synth::at(0.25f, synth::tone(1000, 1.0f))};
    r.notes[0].pan = -1;
    auto left = synth::build(r);
    EXPECT_EQ(left->frames(), 24000u) << "the recipe's length cuts the note";
    EXPECT_EQ(left->sample(1000, 0), 0.0f) << "nothing before the note starts";
    float leftPeak = 0, rightPeak = 0;
    for (std::size_t i = 0; i < left->frames(); ++i) {
        leftPeak = std::max(leftPeak, std::fabs(left->sample(i, 0)));
        rightPeak = std::max(rightPeak, std::fabs(left->sample(i, 1)));
    }
    EXPECT_GT(leftPeak, 0.4f);
    EXPECT_EQ(rightPeak, 0.0f);
}

TEST_F(AudioTest, PresetsAreAudibleAndWithinFullScale) {
    std::vector<std::shared_ptr<const AudioClip>> clips = {
        synth::coin(), synth::jump(), synth::land(), synth::crash(), synth::button(),
        synth::whoosh(), synth::horn(), synth::siren(), synth::fanfare(), synth::musicLoop("music", 2, 120)};
    for (const auto& c : clips) {
        SCOPED_TRACE(c->name());
        ASSERT_GT(c->frames(), 0u);
        double energy = 0;
        float peak = 0;
        for (float s : c->samples()) {
            // The summed squares become a root mean square below, which a single stray peak in a
            // silent clip would barely raise.
            energy += s * s;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(std::sqrt(energy / c->samples().size()), 0.01) << "not silent";
        EXPECT_LT(std::fabs(c->samples().back()), 0.05f) << "ends without a click";
    }
    EXPECT_FLOAT_EQ(clips.back()->length(), 4.0f) << "2 bars of 4 beats at 120 bpm";
}

}  // namespace
