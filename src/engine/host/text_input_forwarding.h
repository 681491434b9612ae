#pragma once
// Typed text from the desktop's keyboard for the focused input field: SDL's text events, and
// Backspace, Return and Escape as the field's edit keys, go to TextInputQueue while a field wants
// text. Installed once per process by whoever opens a window; harmless without one.

namespace engine {

void ForwardTextInput();

}  // namespace engine
