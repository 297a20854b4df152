#pragma once
#include <memory>
#include <string>

#include "platform/services/recording_service.h"

namespace engine {

class AudioMixer;

// A recording service fed by the window: after each drawn frame, before it is shown, it advances the
// recording clock by the frame's unscaled time and takes the picture and sound due for the video.
class WindowRecorder : public RecordingService {
public:
    virtual void afterRender(float realDelta, int drawableWidth, int drawableHeight) = 0;
};

// The window's recorder writing into `folder`. Built where there is a video encoder (the desktop);
// the browser build has none and creates no recorder.
std::unique_ptr<WindowRecorder> makeWindowRecorder(AudioMixer& mixer, const std::string& folder);

}  // namespace engine
