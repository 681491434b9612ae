/*
 * Installs, once per process, a driver hook that turns a block of text into queued text and submit
 * events for the focused input field, and answers false when no field has focus.
 */
#include "devtools/console/typing.h"

#include "engine/host/driver_hooks.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_input.h"

namespace devtools {

void InstallDriverTyping() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DriverHooks::OnType([](const std::string& text) {
        if (!engine::InputField::Focused()) return false;
        // A line at a time, each newline a submit, as a keyboard's Return would give it.
        std::size_t from = 0;
        for (;;) {
            // "a\n\nb" queues a, submit, submit, b; empty parts send no text, and a trailing
            // newline ends in a submit.
            std::size_t nl = text.find('\n', from);
            std::string part = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
            if (!part.empty()) engine::TextInputQueue::Push({engine::TextInputEvent::Type::Text, part});
            if (nl == std::string::npos) break;
            engine::TextInputQueue::Push({engine::TextInputEvent::Type::Submit, ""});
            from = nl + 1;
        }
        return true;
    });
}

}  // namespace devtools
