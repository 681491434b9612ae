#pragma once
// App: the game put together. It makes the engine and the host, points the content folder at
// the repository's content/ (or --content-dir), makes every layer's components known to
// templates, loads the first scene and runs the frame loop until the game quits. trickdoor runs
// it on a window; trickdoor-drive on the headless host, a frame at a time.

#include <chrono>
#include <memory>
#include <string>

#include "app/options.h"

namespace engine {
class Engine;
class Host;
}  // namespace engine
namespace services {
class ProcessExitLog;
}

namespace app {

/// The scene the game starts in.
extern const char* const kFirstScene;

class App {
public:
    App(Options options, std::unique_ptr<engine::Host> host);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Opens the host and loads the first scene. Throws engine::HostError when there is no way
    /// to show the game, and ContentError when the first scene is broken.
    void Boot();
    /// One frame of the game.
    void Frame();
    /// Frames until the game quits; the exit status.
    int Run();
    /// Ends the game as a player closing it would.
    void Quit();

    engine::Engine& GetEngine() { return *engine_; }

private:
    /// The local implementations behind the game's service interfaces.
    void WireServices();

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Host> host_;
    std::shared_ptr<services::ProcessExitLog> exits_;    // how this process ends, for the next launch
    std::chrono::steady_clock::time_point memoryNoted_;  // when the exit record's memory figure was last set
    bool quitSent_ = false;
};

/// Makes every layer's component classes known by name (once per process).
void RegisterAllComponents();

/// The whole of trickdoor's main: options, a window, the loop. Returns the exit status.
int RunGame(int argc, const char* const* argv);

}  // namespace app
