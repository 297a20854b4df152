#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

// Ready-made recipes for the usual sounds of an action game; each call renders a fresh clip named
// `name`. Short effects are mono; the music loop is mono too and loops seamlessly.
namespace engine::synth {

std::shared_ptr<const AudioClip> coin(std::string name = "coin");        // two bright rising blips
std::shared_ptr<const AudioClip> jump(std::string name = "jump");        // quick upward chirp
std::shared_ptr<const AudioClip> land(std::string name = "land");        // low downward thump
std::shared_ptr<const AudioClip> crash(std::string name = "crash");      // noise burst over a falling tone
std::shared_ptr<const AudioClip> button(std::string name = "button");    // short click
std::shared_ptr<const AudioClip> whoosh(std::string name = "whoosh");    // filtered noise sweep
std::shared_ptr<const AudioClip> horn(std::string name = "horn");        // two-tone honk
std::shared_ptr<const AudioClip> siren(std::string name = "siren");      // rising and falling wail
std::shared_ptr<const AudioClip> fanfare(std::string name = "fanfare");  // short major arpeggio
// `bars` bars of 4 beats at `bpm`: bass, chords and a hi-hat, ending where it starts.
std::shared_ptr<const AudioClip> musicLoop(std::string name = "music", int bars = 4, float bpm = 120);

}  // namespace engine::synth
