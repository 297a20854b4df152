#include "platform/desktop/audio/sdl_audio_output.h"

#include <SDL.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/log.h"

namespace engine {

namespace {
constexpr int kDeviceFrames = 512;   // SDL's own buffer: about 11 ms
constexpr int kQueuedFrames = 3072;  // what we keep queued: 64 ms, enough for a slow frame
}  // namespace

SdlAudioOutput::SdlAudioOutput(Runtime& rt) : mixer_(rt.system<AudioMixer>()) {
    if (open()) {
        buffer_.resize(static_cast<std::size_t>(kQueuedFrames) * AudioMixer::kChannels);
        mixer_.setDrivenByOutput(true);
    }
}

// The mixer is left alone here: at runtime teardown it may already be gone.
SdlAudioOutput::~SdlAudioOutput() {
    close();
}

bool SdlAudioOutput::open() {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = kDeviceFrames;
    want.callback = nullptr;  // queued from the game thread

    auto attempt = [&]() -> bool {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystemUp_ = true;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the hardware takes.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ != 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
        return false;
    };

    bool ok = attempt();
    if (!ok) {
        // Machines without a sound card: SDL picks ALSA, which fails; the dummy driver still plays the
        // queue in real time, so timing stays the same as with sound.
        std::string why = SDL_GetError();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ok = attempt();
        logLine("audio: no sound device (" + why + "), " + (ok ? "using the dummy driver" : "no audio output"));
    }
    if (!ok) return false;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
}

int SdlAudioOutput::queuedFrames() const {
    if (device_ == 0) return 0;
    return static_cast<int>(SDL_GetQueuedAudioSize(device_) / (sizeof(float) * AudioMixer::kChannels));
}

void SdlAudioOutput::endOfFrame() {
    if (device_ == 0) return;
    const int missing = kQueuedFrames - queuedFrames();
    if (missing <= 0) return;
    mixer_.mix(buffer_.data(), missing);
    if (SDL_QueueAudio(device_, buffer_.data(),
                       static_cast<std::uint32_t>(missing * AudioMixer::kChannels * sizeof(float))) != 0)
        logLine(std::string("audio: queueing failed: ") + SDL_GetError());
}

}  // namespace engine
