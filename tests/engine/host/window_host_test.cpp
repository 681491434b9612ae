// The window host's reading of the platform's events, on SDL's offscreen driver with events
// pushed as the desktop would send them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/host/window_host.h"
#include "engine/input/pointer_events.h"
#include "engine/render/renderer.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Opens a 300 by 600 window host on the fixture's engine. Events go in through SDL's queue and
// come out of PointerQueue, or show as the engine's pause and quit state.
class WindowHostTest : public EngineTest {
protected:
    WindowHostTest() {
        // Must come before the host opens its window: SDL reads the variable when it starts its
        // video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        HostOptions o;
        o.width = 300;
        o.height = 600;
        o.vsync = false;
        o.seedGiven = true;
        host_ = std::make_unique<WindowHost>(o);
        host_->Open(Engine());
        // Both queues are shared, so whatever is already waiting is dropped; the tests then count
        // only their own events.
        PointerQueue::Take();
        PointerQueue::TakeDevice();
        Engine().onPause.Add([this](bool p) { pauses_.push_back(p); });
    }
    /// Two frames: SDL hands an event that arrives while the loop sleeps to the frame after.
    void Send(SDL_Event e) {
        SDL_PushEvent(&e);
        host_->Frame();
        host_->Frame();
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    std::unique_ptr<WindowHost> host_;
    std::vector<bool> pauses_;
};

TEST_F(WindowHostTest, MouseBecomesPointerEventsWithYUp) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 100;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 40;
    move.motion.y = 120;
    // The release copies the press, so it keeps the same button and place; only the type differs.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&down);
    SDL_PushEvent(&move);
    SDL_PushEvent(&up);
    SDL_Event stray = move;  // moving with no button held is no pointer
    SDL_PushEvent(&stray);
    host_->Frame();
    // Four events went in. Down, move and up come out; the second move follows the release and is
    // dropped.
    auto events = PointerQueue::Take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(events[0].id, 0);
    // SDL measures y down from the top, the engine up from the bottom: 600 - 100 = 500, and for
    // the move 600 - 120 = 480.
    EXPECT_EQ(events[0].position, Vec2(30, 500));
    EXPECT_EQ(events[1].position, Vec2(40, 480));
    EXPECT_EQ(events[2].type, PointerEvent::Type::Up);
}

TEST_F(WindowHostTest, TouchesCountFromOneAndTheSpaceBarShakes) {
    SDL_Event t{};
    t.type = SDL_FINGERDOWN;
    t.tfinger.fingerId = 77;
    // SDL gives touch positions as fractions of the window: 0.5 * 300 = 150 across, and 0.25 * 600
    // = 150 down from the top, which is 450 up.
    t.tfinger.x = 0.5f;
    t.tfinger.y = 0.25f;
    Send(t);
    auto events = PointerQueue::Take();
    ASSERT_EQ(events.size(), 1u);
    // SDL's finger id 77 is not passed on. The first touch gets 1, as 0 is the mouse's id.
    EXPECT_EQ(events[0].id, 1);
    EXPECT_EQ(events[0].position, Vec2(150, 450));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Send(key);
    auto devices = PointerQueue::TakeDevice();
    ASSERT_FALSE(devices.empty());
    EXPECT_EQ(devices[0].type, DeviceEvent::Type::Shake);
}

TEST_F(WindowHostTest, MinimisingPausesRestoringResumesAndQuitEnds) {
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(Engine().IsPaused());
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(Engine().IsPaused());
    // Exactly one call for each change, checked before the pause below adds its own.
    EXPECT_EQ(pauses_, (std::vector<bool>{true, false}));
    // A game the player paused stays paused when its window comes back.
    Engine().Pause(true);
    // The engine is already paused here, so restoring the window must not undo a pause that
    // minimising did not cause.
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(Engine().IsPaused());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(Engine().QuitRequested());
}

}  // namespace
