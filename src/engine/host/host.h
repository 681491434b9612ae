#pragma once
// Host: what the game takes from the machine it runs on. It opens the window (or an offscreen
// surface) and the renderer, reads the platform's events into the engine in the host-events step
// (pointers into PointerQueue, keys and shakes as DeviceEvents, pause, focus, quit, low memory),
// and supplies the frame clock, the wall clock and the random seed, so that a run with the same
// seed and input repeats exactly. Two hosts exist: a desktop window and a headless one for the
// driver and tests.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Engine;
class Renderer;

/// The host could not start (no display, no video driver). The text says what to do instead.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HostOptions {
    int width = 0, height = 0;  // pixels; zero picks a size that fits
    std::string title = "Trickdoor";
    bool vsync = true;
    std::uint64_t seed = 0;
    bool seedGiven = false;  // otherwise the window host draws one at random
    /// When set, every frame moves the game's clock on by this many seconds however long it
    /// really took (a benchmark that times frames, not play, wants the game to play alike).
    double frameSeconds = 0;
};

class Host {
public:
    virtual ~Host() = default;

    /// Opens the window and the renderer and hooks the host into `engine`. Throws HostError.
    virtual void Open(Engine& engine) = 0;
    /// Runs one frame: the engine's step, then presenting (and sleeping when nothing shows).
    virtual void Frame() = 0;
    virtual Renderer& GetRenderer() = 0;
    /// The seed of this run's randomness (engine::Random is seeded with it on Open).
    virtual std::uint64_t Seed() const = 0;
    /// Seconds of the wall clock (since the Unix epoch) as this host tells them.
    virtual double WallClock() const = 0;
    /// The drawable size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool IsHeadless() const = 0;
};

/// The wall clock of the running host; the system clock when there is none. Game code asks this,
/// never the system, so a driven run sees the driver's time.
double WallClockNow();
void SetWallClock(const Host* host);

}  // namespace engine
