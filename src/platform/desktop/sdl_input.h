#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include <SDL.h>

#include "platform/core/math.h"
#include "platform/desktop/key_gestures.h"

namespace engine {

class Input;
class UiKeyQueue;

// Translates SDL events into the runtime's input. Touches and the mouse arrive as finger events
// (SDL_HINT_MOUSE_TOUCH_EVENTS), so mouse events themselves are ignored — which also drops the copies
// SDL synthesises from real touches. Positions are drawable pixels with the origin at the bottom left.
class SdlInput {
public:
    // Returns false for a quit request.
    bool handle(const SDL_Event& e, Input& input, Vec2 drawableSize);
    // While a text input is focused: typed text, Backspace and Enter go to `keys`, and the other
    // keys are taken too, so typing a space or an arrow never steers the hero. True when taken.
    static bool handleTyping(const SDL_Event& e, UiKeyQueue& keys);
    // Plays this frame's part of the keyboard gestures.
    void beginFrame(Input& input) { gestures_.feed(input); }

private:
    int pointerId(SDL_TouchID touch, SDL_FingerID finger, bool allocate);
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> ids_;
    int nextId_ = 1;
    KeyGestures gestures_;
};

}  // namespace engine
