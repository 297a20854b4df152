#pragma once
#include <cstdint>
#include <vector>

#include "platform/desktop/gl/gl_api.h"

namespace engine {

// Reads the back buffer into pixel buffer objects so the game never waits for the GPU: request()
// starts a copy and returns at once; a later frame's collect() maps a copy the GPU has finished. A
// few buffers rotate; only when all are still in flight does request() wait for the oldest one.
// Needs the GL context current for every call, including destruction.
class FrameReadback {
public:
    struct Frame {
        std::vector<std::uint8_t> pixels;  // RGBA8, rows from the bottom
        int width = 0;
        int height = 0;
        std::int64_t tag = 0;  // what the caller passed to request()
    };

    explicit FrameReadback(int buffers = 3);
    ~FrameReadback();
    FrameReadback(const FrameReadback&) = delete;
    FrameReadback& operator=(const FrameReadback&) = delete;

    // Starts copying the lower-left width × height pixels of the back buffer. If every buffer is
    // still in flight, the oldest is collected (waiting for it) into `spill` first.
    void request(int width, int height, std::int64_t tag, std::vector<Frame>& spill);
    // Appends the finished copies, oldest first, to `out`. With `wait`, every copy still in flight is
    // waited for too.
    void collect(std::vector<Frame>& out, bool wait);
    // Gives a frame's pixel memory back for later copies, so steady recording allocates nothing.
    void recycle(std::vector<std::uint8_t> pixels);
    bool idle() const;

private:
    struct Slot {
        gl::GLuint buffer = 0;
        gl::GLsync fence = nullptr;
        int width = 0, height = 0;
        std::size_t capacity = 0;
        std::int64_t tag = 0;
        std::uint64_t order = 0;
    };
    bool ready(Slot& slot, bool wait);
    void take(Slot& slot, std::vector<Frame>& out);

    std::vector<Slot> slots_;
    std::vector<std::vector<std::uint8_t>> spare_;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace engine
