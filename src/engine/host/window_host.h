#pragma once
// WindowHost: the desktop window. Portrait, resizable and sharp on HiDPI screens (drawing at the
// drawable size), sized to fit the desktop's usable area unless a size is given; cameras letterbox
// to it. Mouse and touch become pointer events (window pixels, y up), the space bar a shake,
// other keys key events; minimising pauses the game and restoring resumes it. With vsync the
// frame waits for the screen; while minimised the loop sleeps, so the game takes almost no time.

#include <memory>

#include "engine/host/host.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class WindowHost final : public Host {
public:
    explicit WindowHost(HostOptions options);
    ~WindowHost() override;

    /// Throws HostError with one line that says to use the driver when there is no display.
    void Open(Engine& engine) override;
    void Frame() override;
    Renderer& GetRenderer() override { return *renderer_; }
    std::uint64_t Seed() const override { return seed_; }
    double WallClock() const override;
    int Width() const override;
    int Height() const override;
    bool IsHeadless() const override { return false; }

private:
    void Pump();
    void Handle(const SDL_Event& e);
    void Resized();
    /// Window points to drawable pixels, y up.
    float PixelScale() const;

    HostOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::uint64_t seed_ = 0;
    std::uint64_t lastCounter_ = 0;
    bool minimised_ = false;
    bool pausedByMinimise_ = false;
    bool mouseDown_ = false;
    bool sdlStarted_ = false;
};

}  // namespace engine
