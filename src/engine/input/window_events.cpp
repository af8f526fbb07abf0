/*
 * Drains SDL's event queue and translates each event for the engine. Pause, focus and quit are
 * passed to the engine directly, while pointer, wheel, key and text events go to the input queue
 * and show from the next input phase.
 */
#include "engine/input/window_events.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

#include <SDL_events.h>

namespace drav {
namespace {

// Pause and focus are set separately: losing the focus does not pause by itself. Changes not
// listed here, such as a move, are ignored.
void HandleWindowChange(const SDL_WindowEvent& change) {
    Engine& engine = Engine::Current();
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return engine.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
    }
}

void Handle(const SDL_Event& event, const Display& display) {
    switch (event.type) {
        case SDL_QUIT: return Engine::Current().Quit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window);
        case SDL_MOUSEMOTION: return Input::MovePointer(display.WindowToScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The input state knows a single held flag, so another button would be mistaken for
            // the same pointer.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 position = display.WindowToScreen({event.button.x, event.button.y});
            return event.type == SDL_MOUSEBUTTONDOWN ? Input::PressPointer(position) : Input::ReleasePointer(position);
        }
        case SDL_KEYDOWN: {
            // SDL's codes for the keys that have one are their ASCII codes.
            const SDL_Keycode code = event.key.keysym.sym;
            // Keys without a character, such as the arrows, have codes far above SDLK_DELETE and
            // would be cut to a wrong character by the cast to `Key`. Repeats of a held key are
            // dropped, except for backspace, which goes on deleting.
            if (code < SDLK_DELETE && (!event.key.repeat || code == SDLK_BACKSPACE)) {
                Input::PressKey(static_cast<Key>(code));
            }
        }
    }
}

}  // namespace

void PumpWindowEvents(const Display& display) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, display);
}

}  // namespace drav
