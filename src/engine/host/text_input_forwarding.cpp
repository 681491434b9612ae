/*
 * Passes typed text and edit keys to TextInputQueue while SDL queues them. ForwardTextInput
 * registers Watch, which looks at each event on its way into SDL's queue and leaves it there, so
 * the window's own event loop still gets the same key presses.
 */
#include "engine/host/text_input_forwarding.h"

#include <SDL.h>

#include "engine/ui/text_input.h"

namespace engine {
namespace {

// SDL calls a watch as each event is queued, on the thread that pumps them: the main thread.
int Watch(void*, SDL_Event* e) {
    if (!TextInputQueue::Wanted()) return 0;
    switch (e->type) {
        case SDL_TEXTINPUT:
            // One SDL text event may carry several bytes of UTF-8, so the whole string goes over
            // as one push.
            TextInputQueue::Push({TextInputEvent::Type::Text, e->text.text});
            break;
        case SDL_KEYDOWN:
            switch (e->key.keysym.sym) {
                case SDLK_BACKSPACE:
                    TextInputQueue::Push({TextInputEvent::Type::Backspace, ""});
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    TextInputQueue::Push({TextInputEvent::Type::Submit, ""});
                    break;
                case SDLK_ESCAPE:
                    TextInputQueue::Push({TextInputEvent::Type::Cancel, ""});
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    // SDL ignores the result of a watch, so 0 does not filter the event out.
    return 0;
}

}  // namespace

void ForwardTextInput() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SDL_AddEventWatch(&Watch, nullptr);
}

}  // namespace engine
