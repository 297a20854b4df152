/*
 * Turns SDL finger and key events into queued pointer, back-key and debug-key input. Each finger
 * gets a small id when it goes down, kept in ids_ until it lifts. Arrow keys and space start
 * gestures in gestures_, which beginFrame plays out frame by frame. handleTyping is a separate
 * path for a focused text field, and events it returns false for are still free for handle.
 */
#include "platform/desktop/sdl_input.h"

#include "platform/core/input.h"
#include "platform/ui/ui_key_queue.h"

namespace engine {

int SdlInput::pointerId(SDL_TouchID touch, SDL_FingerID finger, bool allocate) {
    auto key = std::pair{touch, finger};
    auto it = ids_.find(key);
    if (it != ids_.end()) return it->second;
    if (!allocate) return -1;
    int id = nextId_++;
    // Wraps before reaching kPointerId, so finger ids never equal the one set aside for key
    // gestures.
    if (nextId_ >= KeyGestures::kPointerId) nextId_ = 1;
    ids_.emplace(key, id);
    return id;
}

bool SdlInput::handleTyping(const SDL_Event& e, UiKeyQueue& keys) {
    if (e.type == SDL_TEXTINPUT) {
        keys.pushText(e.text.text);
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return false;  // the back key still leaves the screen
    case SDLK_BACKSPACE: keys.pushBackspace(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: keys.pushEnter(); break;
    // Still taken: the characters themselves arrive separately as SDL_TEXTINPUT.
    default: break;
    }
    return true;
}

bool SdlInput::handle(const SDL_Event& e, Input& input, Vec2 size) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives 0 to 1 from the top, so y is flipped: 0.25 on a 2000 pixel height becomes
        // 1500.
        const Vec2 p{e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y};
        const int id = pointerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;  // motion of a finger that went down before we listened
        if (e.type == SDL_FINGERDOWN) {
            input.queuePointerDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
            input.queuePointerMove(id, p);
        } else {
            input.queuePointerUp(id, p);
            // Forgotten only after the up event is queued. If SDL reuses the finger id, the next
            // touch gets a fresh one.
            ids_.erase({e.tfinger.touchId, e.tfinger.fingerId});
        }
        break;
    }
    case SDL_KEYDOWN:
        // A key held down counts once.
        if (e.key.repeat) break;
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            input.queueBackKey();
            break;
        case SDLK_LEFT: gestures_.swipe({-1, 0}, size); break;
        case SDLK_RIGHT: gestures_.swipe({1, 0}, size); break;
        case SDLK_UP: gestures_.swipe({0, 1}, size); break;
        case SDLK_DOWN: gestures_.swipe({0, -1}, size); break;
        case SDLK_SPACE: gestures_.doubleTap(size); break;
        case SDLK_F3: input.queueDebugKey(); break;
        default: break;
        }
        break;
    default:
        break;
    }
    return true;
}

}  // namespace engine
