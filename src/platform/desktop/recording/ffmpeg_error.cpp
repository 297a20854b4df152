/*
 * Turns FFmpeg error codes into readable messages and limits FFmpeg's process-wide log to errors.
 */
#include "platform/desktop/recording/ffmpeg_error.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace engine {

std::string ffmpegError(const char* doing, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // A code FFmpeg does not know still gets a generic text.
    av_strerror(code, text, sizeof text);
    return std::string(doing) + ": " + text;
}

void quietFfmpegLog() { av_log_set_level(AV_LOG_ERROR); }

}  // namespace engine
