#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace engine {

class AudioMixer;

// Sends the mixer's output to an SDL audio device (48 kHz, float, stereo). Created as a system of the
// runtime (rt.system<SdlAudioOutput>()); at the end of every frame it tops the device queue up to a
// little over a frame's worth of sound, mixing on the game thread, so no state is shared with SDL's
// audio thread. Where no device opens (no sound card), it falls back to SDL's "dummy" driver, which
// consumes the queue in real time; should even that fail, the mixer keeps advancing players headlessly.
class SdlAudioOutput : public System {
public:
    explicit SdlAudioOutput(Runtime& rt);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool isOpen() const { return device_ != 0; }
    const std::string& driverName() const { return driver_; }
    int queuedFrames() const;

    void endOfFrame() override;

private:
    bool open();
    void close();

    AudioMixer& mixer_;
    std::uint32_t device_ = 0;
    bool subsystemUp_ = false;
    std::string driver_;
    std::vector<float> buffer_;
};

}  // namespace engine
