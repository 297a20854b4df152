#pragma once
#include "platform/core/runtime.h"

namespace content {

// The rating box under `canvas`: title, note, a "rate" button and a close button; hidden.
engine::SceneObject& BuildRateBox(engine::Runtime& rt, engine::SceneObject& canvas);

}  // namespace content
