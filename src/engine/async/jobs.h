#pragma once
// Work off the main thread: rasterising pictures, reading and parsing files. A job's `work`
// runs on a worker; its `done` runs on the main thread in a later frame's host-events step, a
// few milliseconds' worth of them a frame (the rest go on in the next).
// In deterministic mode (the driver, tests) both run on the main thread in the next frame, so a
// run repeats exactly.

#include <functional>

namespace engine {

class Jobs {
public:
    static void Run(std::function<void()> work, std::function<void()> done);
    static void SetDeterministic(bool deterministic);
    static bool Deterministic();
    /// Main thread, each frame: finishes what is ready.
    static void Pump();
    /// Jobs started and not yet finished on the main thread.
    static int Pending();
    /// Blocks until every job has finished (shutdown and tests).
    static void Drain();
    static void Shutdown();
};

}  // namespace engine
