// Every mechanic under rough hands, through the ordinary input path: a second finger that comes
// and goes mid-gesture, a finger lifted outside the window, and the level cleared mid-gesture.
// None of them harms the level: afterwards the right gesture still solves it, once, and a cleared
// level leaves no handler, wait, routine, tween or listener behind.

#include <functional>

#include <gtest/gtest.h>

#include "engine/async/routine.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/input/fingers.h"
#include "engine/input/pointer_events.h"
#include "engine/input/selectable.h"
#include "engine/mask/destructible_sprite.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "level/mechanics/mechanics_fixture.h"
#include "level/mechanics/presenters/presenters.h"

using namespace engine;
using namespace level_test;

namespace {

// The marks are 4 units apart, so the opening stroke from x -2 to -1 cannot reach B and the level
// stays unsolved until a stroke passes both.
constexpr const char* kDraw = R"(
name: Stars
components: {Timeline: {startingAction: Logic}}
children:
  - name: Marks
    children:
      - {name: A, position: [-2, 0]}
      - {name: B, position: [2, 0]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Line, LineRenderer: {}, Draw: {pointRoot: Marks, checkBoxSize: [1, 1, 1]}}
      - {name: Done, Probe: {}}
)";

constexpr const char* kPattern = R"(
name: Figure
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Cover, use: level-kit/erasable}
  - {name: Rig, Eraser: {mask: Cover, brushAreaRoot: Rig/Brush}, children: [{name: Brush}]}
  - {name: Tip, EraserBrush: {}}
  - name: Marks
    children:
      - {name: A, position: [-2, 0]}
      - {name: B, position: [0, 0]}
      - {name: C, position: [2, 0]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Trace, DeletePattern: {eraser: Rig, eraserBrush: Tip, pointRoot: Marks, checkBoxSize: [1, 1, 1]}}
      - {name: Done, Probe: {}}
)";

// No win condition or reaction is wired up here, so a valid cut leaves just the "Done+" of the
// last step in the trail, as the other mechanics do.
constexpr const char* kCut = R"(
name: Bridge
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Valid, Flag: {value: true}}
  - name: Logic
    Sequence: {}
    children:
      - name: Cut
        components:
          DestructibleSprite: {followFingers: true, brushSize: 0.4}
          PhysicDeleteMechanic: {validateDelete: Valid}
      - {name: Done, Probe: {}}
)";

// Declared early because the callbacks in Mechanic take the fixture by reference before it is
// defined.
class RoughHandsTest;

// One row of the test table. `build` only sets the level up, since the test starts its timeline
// afterwards. `begin` must leave finger 1 down exactly at `at`, because the rough part carries on
// from that point.
struct Mechanic {
    const char* name;
    std::function<Object&(RoughHandsTest&)> build;
    std::function<void(RoughHandsTest&)> begin;  // the first part of a gesture, finger 1 down
    engine::Vec2 at;                             // where finger 1 is after `begin`
    std::function<void(RoughHandsTest&)> solve;  // the whole right gesture, every finger lifted
    // Stepped after the rough part and again after `solve`. The cut needs 200, as its result comes
    // only once the pieces have fallen, and the drag 30, which gives a missed key time to fly
    // home.
    int settle = 3;                              // frames for the level to take it in
};

// A snapshot of the engine's shared registries. Comparing one taken before the level is built with
// one taken after it is destroyed shows whether the level left something registered.
struct Counts {
    std::size_t waits, routines, listeners, fingers, tweens;
    static Counts Now() {
        return {Scheduler::Main().PendingCount(), RoutineRunner::Main().Count(), Broadcaster::ListenerCount(),
                Fingers::FingerDown().Count() + Fingers::FingerUpdate().Count() + Fingers::FingerUp().Count() +
                    Fingers::FingerTap().Count() + Fingers::FingerSwipe().Count(),
                Tweens::ActiveCount()};
    }
    friend bool operator==(const Counts&, const Counts&) = default;
};

// Lets a failed comparison print both snapshots by name, so the registry that differs can be read
// from the test output.
std::ostream& operator<<(std::ostream& o, const Counts& c) {
    return o << "waits " << c.waits << ", routines " << c.routines << ", listeners " << c.listeners << ", fingers "
             << c.fingers << ", tweens " << c.tweens;
}

// Mechanic holds std::function members, which have no readable form; with this, GoogleTest prints
// the row's name as the parameter instead of raw bytes.
void PrintTo(const Mechanic& m, std::ostream* out) { *out << m.name; }

// The order matters: CaseName uses these values as indices into its own list of names.
enum class Rough { SecondFinger, LiftedOutside, Cleared };

class RoughHandsTest : public MechanicsTest, public ::testing::WithParamInterface<std::tuple<Mechanic, Rough>> {
public:
    // Runs before the test body, so the camera already exists when the first snapshot is taken and
    // does not count as something the level left.
    RoughHandsTest() {
        // Where the game's camera stands: the touch mechanics cast their rays through it.
        Object& camera = World().Create("Camera");
        camera.SetPosition({0, 0, -5});
        camera.AddComponent<Camera>().FitTo(1080, 1920);
    }
    using MechanicsTest::Down;
    using MechanicsTest::Move;
    using MechanicsTest::Paint;
    using MechanicsTest::Rub;
    using MechanicsTest::Step;
    using MechanicsTest::Stroke;
    using MechanicsTest::Up;
    using MechanicsTest::World;

    Object& Level(const std::string& address) { return Templates::InstantiateNow(address); }
    // Opens the fixture's Build to the lambdas of the table, which are not members and could not
    // call it themselves.
    Object& Inline(const char* yaml) { return Build(yaml); }
    // Repeats a move on the spot at 60 steps a second: 0.4 s is 24 steps and 1.6 s is 96. Adding
    // 0.5 rounds to the nearest step, so a product a hair under a whole number does not lose one.
    void Hold(engine::Vec2 at, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Move(at);
    }
    // A shake is a device event and belongs to no finger, so it can be sent with none down.
    void Shake() {
        PointerQueue::Push(DeviceEvent{DeviceEvent::Type::Shake, {0, 0, -1}, 0});
        Step();
    }
    void Play(Object& level) {
        run = level.GetComponent<VisualFlow::Timeline>()->Play();
        Step(2);
    }
    /// The faults logged so far, one a line: exceptions and errors other than the cancellation
    /// that the tree logs where its nodes say they log one.
    std::string Faults() const {
        // The log entries are told apart by their text, so a cancellation is recognised by the
        // message that a fresh OperationCanceled carries.
        const std::string cancelled = OperationCanceled().what();
        std::string out;
        for (auto& e : log_)
            if ((e.level == LogLevel::Exception || e.level == LogLevel::Error) &&
                e.text.find(cancelled) == std::string::npos)
                out += e.text + "\n";
        return out;
    }
    Task<> run;
};

// The lambdas capture nothing and get the running fixture as an argument, so one table built at
// registration serves every test.
std::vector<Mechanic> Mechanics() {
    return {
        {"Erase",
         [](RoughHandsTest& t) -> Object& {
             Object& level = t.Level("level-tests/mechanics/erase");
             t.Paint(*level.Find("Cloud"), 200, 200);
             // The task is not awaited; the eraser it loads arrives during the steps that follow,
             // beginning with those in Play.
             level.GetComponent<DeleteMechanicInitializer>()->Initialize(std::nullopt).Forget();
             return level;
         },
         [](RoughHandsTest& t) { t.Stroke({0.2f, 2}, {0.8f, 2}, 4, false); },
         {0.8f, 2},
         [](RoughHandsTest& t) { t.Rub({1, 2}, {2.2f, 2.2f}); }},
        {"Pattern",
         [](RoughHandsTest& t) -> Object& {
             Object& level = t.Inline(kPattern);
             t.Paint(*level.Find("Cover"), 600, 500);
             return level;
         },
         [](RoughHandsTest& t) { t.Stroke({-2, 0}, {-1, 0}, 4, false); },
         {-1, 0},
         [](RoughHandsTest& t) { t.Stroke({-2, 0}, {2, 0}, 12); }},
        {"Cut",
         [](RoughHandsTest& t) -> Object& {
             Object& level = t.Inline(kCut);
             // The picture makes a plank of 4 x 0.4 units, from about y -0.2 to 0.2. The opening
             // stroke stops above it at y 0.5, while the solving one runs from y 1 to -1 and cuts
             // it through the middle.
             std::vector<std::uint32_t> pixels(400 * 40, PackPixel(0xB9, 0x78, 0x4A, 0xFF));
             level.FindDeep("Cut")->GetComponent<DestructibleSprite>()->SetPicture(pixels.data(), 400, 40);
             return level;
         },
         [](RoughHandsTest& t) { t.Stroke({1.5f, 1}, {1.5f, 0.5f}, 3, false); },
         {1.5f, 0.5f},
         [](RoughHandsTest& t) { t.Stroke({0, 1}, {0, -1}, 8); },
         200},
        {"Draw",
         [](RoughHandsTest& t) -> Object& { return t.Inline(kDraw); },
         [](RoughHandsTest& t) { t.Stroke({-2, 0}, {-1, 0}, 4, false); },
         {-1, 0},
         [](RoughHandsTest& t) { t.Stroke({-2, 0}, {2, 0}, 10); }},
        {"Drag",
         [](RoughHandsTest& t) -> Object& { return t.Level("level-tests/mechanics/drag"); },
         [](RoughHandsTest& t) { t.Stroke({-2, 2}, {-1, 1}, 4, false); },
         {-1, 1},
         [](RoughHandsTest& t) { t.Stroke({-2, 2}, {2, -2}, 12); },
         30},
        {"Scan",
         [](RoughHandsTest& t) -> Object& { return t.Level("level-tests/mechanics2/scan"); },
         [](RoughHandsTest& t) { t.Stroke({-2, -5}, {0, -3}, 4, false); },
         {0, -3},
         [](RoughHandsTest& t) {
             // The position is read at this moment because the opening gesture may have moved the
             // object; a fixed starting point could miss it.
             const Vec3 at = t.World().FindComponent<Selectable>()->GetObject().Position();
             t.Stroke({at.x, at.y}, {2, -1.5f}, 6, false);
             // Rests on the target for 30 steps before lifting, so the gesture is more than a
             // drop.
             t.Hold({2, -1.5f}, 0.5f);
             t.Up({2, -1.5f});
         }},
        {"Tap",
         [](RoughHandsTest& t) -> Object& { return t.Level("level-tests/mechanics2/tap"); },
         [](RoughHandsTest& t) { t.Stroke({2.2f, -0.8f}, {2.2f, -0.7f}, 2, false); },
         {2.2f, -0.7f},
         [](RoughHandsTest& t) {
             // Press and lift share one point with no move between them, which keeps this a tap
             // and not a short stroke.
             t.Down({2.2f, -0.8f});
             t.Up({2.2f, -0.8f});
         }},
        {"Hold",
         [](RoughHandsTest& t) -> Object& { return t.Level("level-tests/mechanics2/hold"); },
         [](RoughHandsTest& t) {
             // Opens with 24 steps of holding, well short of the 96 that the solving gesture uses,
             // and leaves the finger down.
             t.Down({0.4f, -0.4f});
             t.Hold({0.4f, -0.4f}, 0.4f);
         },
         {0.4f, -0.4f},
         [](RoughHandsTest& t) {
             t.Down({0.4f, -0.4f});
             t.Hold({0.4f, -0.4f}, 1.6f);
             t.Up({0.4f, -0.4f});
         }},
        {"Swipe",
         [](RoughHandsTest& t) -> Object& { return t.Level("level-tests/mechanics2/swipe"); },
         [](RoughHandsTest& t) { t.Stroke({2.3f, 3}, {2.3f, 3.5f}, 2, false); },
         {2.3f, 3.5f},
         [](RoughHandsTest& t) { t.Stroke({2.3f, 3}, {2.5f, 7}, 4); }},
        {"Shake",
         [](RoughHandsTest& t) -> Object& { return t.Level("level-tests/mechanics2/shake"); },
         [](RoughHandsTest& t) { t.Stroke({0.7f, 1.6f}, {0.9f, 1.8f}, 2, false); },
         {0.9f, 1.8f},
         [](RoughHandsTest& t) { t.Shake(); }},
        {"Scrub",
         [](RoughHandsTest& t) -> Object& { return t.Level("level-tests/mechanics2/scrub"); },
         [](RoughHandsTest& t) { t.Stroke({0, -3}, {0, -1}, 4, false); },
         {0, -1},
         [](RoughHandsTest& t) { t.Stroke({0, -3}, {0, 4.2f}, 12); }},
    };
}

TEST_P(RoughHandsTest, HarmNothing) {
    const auto& [mechanic, rough] = GetParam();
    // Taken before the level is built; any later and the level's own registrations would be part
    // of the baseline.
    const Counts before = Counts::Now();
    Object& level = mechanic.build(*this);
    // A weak pointer does not keep the level alive, so it can show later whether anything else
    // still does.
    std::weak_ptr<const Referable> memory = level.weak_from_this();
    Play(level);
    mechanic.begin(*this);
    switch (rough) {
        case Rough::SecondFinger:
            Down({-4, -8}, 2);  // a second finger comes down elsewhere, wanders and lifts
            Move({-3.5f, -7}, 2);
            // Finger 2 ends on the very spot where finger 1 is held and lifts there, so its
            // release must not be taken for that of finger 1, which moves and lifts afterwards.
            Move(mechanic.at, 2);
            Up(mechanic.at, 2);
            Move(mechanic.at);
            Up(mechanic.at);
            break;
        case Rough::LiftedOutside:
            // World y 11 is pixel 960 + 1100 = 2060, already past the 1920 high screen, so the
            // finger leaves while still down and is then lifted at pixel 2160.
            Move({mechanic.at.x, 11});
            Up({mechanic.at.x, 12});  // above the top of the window
            break;
        case Rough::Cleared:
            World().Destroy(&level);
            Step();
            // The finger is still down when its level goes, so this lift arrives with nothing left
            // to receive it.
            Up(mechanic.at);
            Step();
            EXPECT_TRUE(run.IsDone());
            // Lets go of the finished task before comparing, so that the test's own handle cannot
            // be what keeps a count up or the level in memory.
            run = Task<>();
            EXPECT_EQ(Counts::Now(), before);
            EXPECT_TRUE(memory.expired());
            EXPECT_EQ(Faults(), "");
            return;
    }
    Step(mechanic.settle);
    // Lifting the finger in the rough part may already have finished the level, as a tap can; the
    // gesture is then not played again. An empty trail means the level still waits for it.
    if (TrailText().empty()) {
        mechanic.solve(*this);
        Step(mechanic.settle);
    }
    // The match is exact, so a level that finished twice would fail here as surely as one that
    // never did.
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_EQ(Faults(), "");
    World().Destroy(&level);
    Step();
}

// Joins the two names, as in "EraseSecondFinger". GoogleTest wants test names to be unique and
// made of letters, digits or underscores, so a new row needs a name of that kind.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Mechanic, Rough>>& info) {
    static const char* const rough[] = {"SecondFinger", "LiftedOutside", "Cleared"};
    return std::string(std::get<0>(info.param).name) + rough[static_cast<int>(std::get<1>(info.param))];
}

// Eleven mechanics times three kinds of roughness give 33 tests; a new row in Mechanics() gets all
// three without further changes.
INSTANTIATE_TEST_SUITE_P(Mechanics, RoughHandsTest,
                         ::testing::Combine(::testing::ValuesIn(Mechanics()),
                                            ::testing::Values(Rough::SecondFinger, Rough::LiftedOutside,
                                                              Rough::Cleared)),
                         CaseName);

}  // namespace
