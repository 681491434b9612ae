#pragma once
// HeadlessHost: the game with no window, for the driver and tests. SDL's offscreen video driver
// gives an OpenGL surface that draws the same pixels a window does; nothing is drawn until a
// picture is asked for. Each frame is exactly 1/60 s of simulated time, and the wall clock starts
// at a fixed moment and moves with it, so runs repeat. Input arrives from whoever drives it,
// through PointerQueue.

#include <memory>
#include <string>

#include "engine/host/host.h"

struct SDL_Window;

namespace engine {

class HeadlessHost final : public Host {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    /// 2026-01-01 00:00:00 UTC: where a driven run's wall clock begins.
    static constexpr double kWallClockStart = 1767225600.0;

    explicit HeadlessHost(HostOptions options);
    ~HeadlessHost() override;

    void Open(Engine& engine) override;
    void Frame() override;
    Renderer& GetRenderer() override { return *renderer_; }
    std::uint64_t Seed() const override { return options_.seed; }
    double WallClock() const override { return kWallClockStart + frames_ * kFrameSeconds; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool IsHeadless() const override { return true; }

    /// Draws the scene now and writes it as a PNG; returns an error text, empty on success.
    std::string Screenshot(const std::string& path);
    /// Makes the surface another size, as a window dragged to it would be.
    void Resize(int width, int height);
    /// Simulated seconds since Open.
    double Seconds() const { return frames_ * kFrameSeconds; }

private:
    HostOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Engine* engine_ = nullptr;
    int width_ = 540, height_ = 960;
    std::uint64_t frames_ = 0;
    bool sdlStarted_ = false;
};

}  // namespace engine
