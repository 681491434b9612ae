#pragma once
// The driver's `type` command for the game's text fields: the text goes to the focused input
// field as if typed on a keyboard (a newline submits). Installed once per process.

namespace devtools {
void InstallDriverTyping();
}
