#pragma once
#include <string>

namespace engine {

// FFmpeg's text for an error code, after what was being done: "writing the video: No space left on device".
std::string ffmpegError(const char* doing, int code);

}  // namespace engine
