#pragma once
#include "platform/core/runtime.h"

namespace content {

// A full-screen curtain under `canvas` carrying a RunEffectPanel: "TriOpen" rolls it up and
// "TriClose" rolls it down. `startOpen` makes it start down and roll up as its scene begins (then it
// removes itself); otherwise it starts hidden, rolled up, and waits for CallClose.
engine::SceneObject& BuildEffectPanel(engine::Runtime& rt, engine::SceneObject& canvas, bool startOpen);

}  // namespace content
