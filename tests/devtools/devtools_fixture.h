#pragma once
// The devtools layer on a headless engine: the real UI and the repository's content, a wall
// clock the test moves by hand, and fingers pressed at window pixels.

#include <memory>
#include <string>

#include "devtools/register_components.h"
#include "engine/content/template.h"
#include "engine/host/host.h"
#include "engine/input/pointer_events.h"
#include "engine/register_components.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/picture.h"
#include "framework/register_components.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

namespace devtools_testing {

/// A host that only tells the time.
class ClockHost final : public engine::Host {
public:
    double now = 1'800'000'000;
    void Open(engine::Engine&) override {}
    void Frame() override {}
    engine::Renderer& GetRenderer() override { throw std::logic_error("no renderer"); }
    std::uint64_t Seed() const override { return 1; }
    double WallClock() const override { return now; }
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    bool IsHeadless() const override { return true; }
};

class DevtoolsTest : public testing_support::EngineTest {
protected:
    DevtoolsTest() {
        engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
        engine::Canvas::SetScreenSize(1080, 1920);
        engine::EventSystem::Reset();
        engine_layer::RegisterComponents();
        framework_layer::RegisterComponents();
        devtools_layer::RegisterComponents();
        engine::SetWallClock(&clock_);
    }
    ~DevtoolsTest() override {
        engine::SetWallClock(nullptr);
        engine::EventSystem::Reset();
        engine::UiPictures::Clear();
    }

    /// Moves the wall clock, and the frame clock in frames of at most a tenth of a second (the
    /// engine's longest step).
    void Pass(double seconds) {
        clock_.now += seconds;
        for (; seconds > 1e-9; seconds -= 0.1) Step(1, seconds < 0.1 ? seconds : 0.1);
    }
    /// A quick tap of finger 1 at window pixels (y up from the bottom), then a frame.
    void TapAt(engine::Vec2 at) {
        engine::PointerQueue::Push(engine::PointerEvent{engine::PointerEvent::Type::Down, 1, at});
        Step();
        engine::PointerQueue::Push(engine::PointerEvent{engine::PointerEvent::Type::Up, 1, at});
        Step();
    }

    ClockHost clock_;
};

}  // namespace devtools_testing
