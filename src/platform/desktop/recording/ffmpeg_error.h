#pragma once
#include <string>

namespace engine {

// FFmpeg's text for an error code, after what was being done: "writing the video: No space left on device".
std::string ffmpegError(const char* doing, int code);

// Keeps FFmpeg's own chatter (encoder statistics) out of the game's output; errors still reach us
// through the calls that fail.
void quietFfmpegLog();

}  // namespace engine
