/*
 * Re-points copied handles from the originals to their copies; contexts form a stack per thread
 * through previous_, so copies can nest.
 */
#include "platform/core/handle.h"

namespace engine {

thread_local CloneContext* CloneContext::current_ = nullptr;

CloneContext::CloneContext() : previous_(current_) { current_ = this; }

CloneContext::~CloneContext() { current_ = previous_; }

void CloneContext::repoint() {
    for (HandleBase* h : handles_) {
        auto it = mapping_.find(h->raw());
        if (it != mapping_.end()) h->reset(it->second);
    }
    handles_.clear();
}

}  // namespace engine
