/*
 * Brings rendered pixels into memory through a set of pixel buffers, each with a fence that tells
 * when its copy is done. request() starts a copy in a free slot and stamps it with a rising order
 * number; collect() later checks the fences in that order, and take() maps each finished buffer
 * into a frame. A slot is free exactly when its fence is null: request() sets the fence and take()
 * clears it. Memory given to recycle() is used again by take().
 */
#include "platform/desktop/recording/frame_readback.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr gl::GLuint64 kWaitForever = ~0ull;
}

FrameReadback::FrameReadback(int buffers) : slots_(static_cast<std::size_t>(std::max(1, buffers))) {
    for (Slot& s : slots_) gl::GenBuffers(1, &s.buffer);
}

FrameReadback::~FrameReadback() {
    for (Slot& s : slots_) {
        if (s.fence) gl::DeleteSync(s.fence);
        gl::DeleteBuffers(1, &s.buffer);
    }
}

bool FrameReadback::idle() const {
    return std::none_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.fence != nullptr; });
}

void FrameReadback::request(int width, int height, std::int64_t tag, std::vector<Frame>& spill) {
    auto freeSlot = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.fence; });
    if (freeSlot == slots_.end()) {
        freeSlot = std::min_element(slots_.begin(), slots_.end(),
                                    [](const Slot& a, const Slot& b) { return a.order < b.order; });
        ready(*freeSlot, true);
        take(*freeSlot, spill);
    }
    Slot& s = *freeSlot;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    gl::BindBuffer(gl::PIXEL_PACK_BUFFER, s.buffer);
    // Storage is reallocated only when the size changes: 1280 × 720 takes 3,686,400 bytes, and a
    // next frame of that size reuses them.
    if (s.capacity != bytes) {
        gl::BufferData(gl::PIXEL_PACK_BUFFER, static_cast<gl::GLsizeiptr>(bytes), nullptr, gl::STREAM_READ);
        s.capacity = bytes;
    }
    gl::PixelStorei(gl::PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, gl::RGBA, gl::UNSIGNED_BYTE, nullptr);  // into the bound buffer
    gl::BindBuffer(gl::PIXEL_PACK_BUFFER, 0);
    s.fence = gl::FenceSync(gl::SYNC_GPU_COMMANDS_COMPLETE, 0);
    s.width = width;
    s.height = height;
    s.tag = tag;
    s.order = nextOrder_++;
}

bool FrameReadback::ready(Slot& slot, bool wait) {
    if (!slot.fence) return false;
    // Without a wait the timeout is 0, which only polls. The flush bit gets the fence to the GPU;
    // an unflushed one might never signal.
    const gl::GLenum state = gl::ClientWaitSync(slot.fence, gl::SYNC_FLUSH_COMMANDS_BIT, wait ? kWaitForever : 0);
    // A failed wait counts as ready, so a bad fence cannot hold up its slot and the later copies.
    return state == gl::ALREADY_SIGNALED || state == gl::CONDITION_SATISFIED || state == gl::WAIT_FAILED;
}

void FrameReadback::take(Slot& slot, std::vector<Frame>& out) {
    gl::DeleteSync(slot.fence);
    // Cleared before mapping, so the slot is free again even if the mapping fails.
    slot.fence = nullptr;
    out.emplace_back();
    Frame& f = out.back();
    f.width = slot.width;
    f.height = slot.height;
    f.tag = slot.tag;
    if (!spare_.empty()) {
        f.pixels = std::move(spare_.back());
        spare_.pop_back();
    }
    // The capacity is exactly this copy's byte count, because request() reallocates for smaller
    // sizes too.
    f.pixels.resize(slot.capacity);
    gl::BindBuffer(gl::PIXEL_PACK_BUFFER, slot.buffer);
    if (const void* mapped = gl::MapBufferRange(gl::PIXEL_PACK_BUFFER, 0, static_cast<gl::GLsizeiptr>(slot.capacity),
                                                gl::MAP_READ_BIT)) {
        std::memcpy(f.pixels.data(), mapped, slot.capacity);
        gl::UnmapBuffer(gl::PIXEL_PACK_BUFFER);
    } else {
        out.pop_back();  // a lost mapping loses this one frame, never the recording
    }
    gl::BindBuffer(gl::PIXEL_PACK_BUFFER, 0);
}

void FrameReadback::recycle(std::vector<std::uint8_t> pixels) {
    constexpr std::size_t kMaxSpare = 8;
    if (spare_.size() < kMaxSpare) spare_.push_back(std::move(pixels));
}

void FrameReadback::collect(std::vector<Frame>& out, bool wait) {
    std::vector<Slot*> order;
    for (Slot& s : slots_)
        if (s.fence) order.push_back(&s);
    std::sort(order.begin(), order.end(), [](const Slot* a, const Slot* b) { return a->order < b->order; });
    for (Slot* s : order) {
        if (!ready(*s, wait)) break;  // later copies cannot be done before this one
        take(*s, out);
    }
}

}  // namespace engine
