#pragma once
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

// Plays one clip through the mixer. Pitch is the playback rate (2 = an octave up, half as long).
// Hiding the object stops it; with playOnShow, showing it starts the clip again.
class AudioPlayer : public Cloneable<AudioPlayer> {
public:
    float volume = 1;
    float pitch = 1;  // negative values play nothing (treated as 0)
    bool loop = false;
    bool playOnShow = false;

    // Changing the clip cuts what was playing.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    // Starts the clip from its beginning (again, if it was playing).
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const;  // seconds into the clip

    void onCreate() override;
    void onDestroy() override;
    void onShow() override;
    void onHide() override;

    // Adds `frames` stereo frames times `gain` into `out` and moves on; called by the mixer.
    void mixInto(float* out, int frames, float gain);

private:
    std::shared_ptr<const AudioClip> clip_;
    double position_ = 0;  // in clip frames, fractional with pitch
    bool playing_ = false;
};

}  // namespace engine
