#pragma once
// The system's OpenGL driver, as the hosts load it. Mesa keeps a few allocations for the life
// of the process and unloads its modules at exit, which leaves leak checkers unable to tell whose
// they are; the hosts keep the modules loaded, and builds with the leak checker name them as
// known. Nothing changes for a plain build but that the modules stay in memory to the end.

namespace engine {

/// Keeps the OpenGL driver's modules loaded until the process ends. Safe to call often.
void KeepGpuDriverLoaded();

}  // namespace engine
