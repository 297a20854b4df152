#pragma once
#include <functional>
#include <vector>

#include "platform/core/component_registry.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/runtime.h"

namespace engine {

class AudioPlayer;

// Mixes the playing audio players into interleaved stereo float at AudioClip::kSampleRate.
// Game thread only: an output device pulls from mix() at the end of each frame (see
// desktop/audio/sdl_audio_output.h) and queues the result. With no output attached (headless), the
// frame update mixes into a scratch buffer and throws it away, so players still advance and finish
// on time.
//
// Audio runs on unscaled time, like a real device: pausing the game by time scale 0 does not pause it.
class AudioMixer : public System {
public:
    static constexpr int kChannels = 2;

    explicit AudioMixer(Runtime& rt) : rt_(rt) {}

    float masterVolume = 1;

    // Fills `frames` stereo frames (2 × frames floats), each sample clamped to [-1, 1].
    void mix(float* out, int frames);

    // Sees every block mix() produces, right after it is mixed (a recorder keeps the game's sound).
    using Tap = std::function<void(const float* samples, int frames)>;
    void setTap(Tap tap) { tap_ = std::move(tap); }

    // An output that calls mix() itself switches the headless advance off.
    void setDrivenByOutput(bool on) { drivenByOutput_ = on; }
    bool drivenByOutput() const { return drivenByOutput_; }

    void frameUpdate(float dt) override;

    void add(AudioPlayer* p) { players_.add(p); }
    void remove(AudioPlayer* p) { players_.remove(p); }
    std::size_t playerCount() const { return players_.size(); }

private:
    Runtime& rt_;
    ComponentRegistry<AudioPlayer> players_;
    bool drivenByOutput_ = false;
    double owedFrames_ = 0;
    std::vector<float> scratch_;
    Tap tap_;
};

}  // namespace engine
