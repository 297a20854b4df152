#pragma once

namespace engine {
class SceneObject;
}

// A copy of a catalogue template (hero or board) for display on a page: made under `parent`, with its
// physics switched off so it neither falls nor touches anything, and, for a hero, in menu mode.
engine::SceneObject& ShowcaseCopy(const engine::SceneObject& original, engine::SceneObject* parent);
