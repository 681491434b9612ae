#pragma once
// Level trees built from text, with tiny actions that end, fail or wait, and a trail of what
// they did.

#include <string>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/input/fingers.h"
#include "engine/input/pointer_events.h"
#include "level/flow/timeline.h"
#include "level/register_components.h"
#include "support/engine_fixture.h"

namespace level_test {

/// What the probes did, in order: "A+" ended normally, "A!" failed, "A~" was cancelled.
std::vector<std::string>& Trail();
std::string TrailText();

/// Waits `frames` frames (-1: until cancelled), then ends or, with `fail`, throws. A `stubborn`
/// probe ignores the token.
class Probe final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<Probe>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("frames", &Probe::frames);
        f.Optional("fail", &Probe::fail);
        f.Optional("stubborn", &Probe::stubborn);
    }
    int frames = 0;
    bool fail = false;
    bool stubborn = false;
    int runs = 0;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// A condition whose answer the test sets; with `broken` it throws.
class Flag final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<Flag>& f) {
        f.Optional("value", &Flag::value);
        f.Optional("broken", &Flag::broken);
        f.Method("Set", &Flag::Set);
    }
    bool Check() override;
    void Set(bool v) { value = v; }
    bool value = false;
    bool broken = false;
};

/// Handlers on the finger-down and finger-up events.
inline std::size_t FingerHandlerCount() {
    return engine::Fingers::FingerDown().Count() + engine::Fingers::FingerUp().Count();
}

class LevelTest : public testing_support::EngineTest {
protected:
    LevelTest();
    /// Builds `yaml` as the template "level-tests/<name>.yaml".
    engine::Object& Build(const std::string& yaml, const std::string& name = "case");
    /// A finger (the mouse) goes down or up, and a frame passes so the touch input hears it.
    void Press(engine::Vec2 at = {540, 960}) {
        engine::PointerQueue::Push(engine::PointerEvent{engine::PointerEvent::Type::Down, 0, at});
        Step();
    }
    void Lift(engine::Vec2 at = {540, 960}) {
        engine::PointerQueue::Push(engine::PointerEvent{engine::PointerEvent::Type::Up, 0, at});
        Step();
    }
    static std::size_t FingerHandlers() { return FingerHandlerCount(); }
    template <class T>
    T& Find(engine::Object& root, const std::string& path) {
        engine::Object* o = root.Name() == path ? &root : root.Find(path);
        if (!o) o = root.FindDeep(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
};

}  // namespace level_test
