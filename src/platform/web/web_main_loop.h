#pragma once
#include <functional>

namespace engine {

// Hands the frame to the browser: `frame` runs once per animation frame until it returns false.
// Never returns; everything the frame uses must outlive the call (the caller's locals do: the
// stack is kept, not unwound).
[[noreturn]] void runBrowserFrames(std::function<bool()> frame);

}  // namespace engine
