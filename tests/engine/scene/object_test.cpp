/*
 * Checks the life of objects and components through the callbacks they receive, and the tree they
 * form through transforms, cloning and lookup. Recorder appends its callbacks to a log that tests
 * compare with an expected list, while Linked carries references for the cloning test. Frames are
 * stepped by hand, since starting, updating and destruction happen within a step. Two tests share
 * one log at file scope and clear it first; it has to outlive their worlds, whose teardown may
 * still write to it.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Outlives the world of each test, which still calls back as it goes.
std::vector<std::string> recorded;

// Stays silent while log is null, so callbacks that run inside AddComponent, before a test can set
// it, leave no entry.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    void Say(const char* what) {
        if (log) log->push_back(Name() + ":" + what);
    }
    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void Update() override { Say("update"); }
    void LateUpdate() override { Say("late"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

struct Quiet : Component {};

struct Linked : Component {
    Ref<Object> other;
    Ref<Linked> peer;
    int value = 0;
    // Lists the fields that the cloning test expects to find in the copy: two references and a
    // plain value.
    static void Describe(Fields<Linked>& f) {
        f.Optional("other", &Linked::other);
        f.Optional("peer", &Linked::peer);
        f.Optional("value", &Linked::value);
    }
};

class ObjectTest : public EngineTest {};

TEST_F(ObjectTest, CallbacksComeInFrameOrder) {
    auto& log = recorded;
    log.clear();
    Object& o = World().Create("A");
    auto& r = o.AddComponent<Recorder>();
    r.log = &log;  // Awake and OnEnable already ran as it was added
    Step();
    o.SetActive(false);
    o.SetActive(true);
    // Destruction waits for the end of the step, so the object still gets an update and a late
    // update before disable and destroy. Start does not come again after re-enabling.
    World().Destroy(&o);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:start", "A:update", "A:late", "A:disable", "A:enable", "A:update",
                                             "A:late", "A:disable", "A:destroy"}));
}

TEST_F(ObjectTest, OnlyComponentsThatOverrideUpdateAreCalledEachFrame) {
    // callbacks is a set of bits, one of which tells whether the type overrides Update.
    EXPECT_TRUE(ComponentTypeOf<Recorder>().callbacks & ComponentType::kUpdate);
    EXPECT_FALSE(ComponentTypeOf<Quiet>().callbacks & ComponentType::kUpdate);
}

// A step's hooks run as the list stood when the step began: one added meanwhile waits a frame,
// one removed meanwhile still runs this once, and neither disturbs the hook that is running.
TEST_F(ObjectTest, HooksChangedDuringTheirStepTakeEffectAfterIt) {
    std::vector<std::string> log;
    int later = 0, added = 0;
    // The hook reads added and later by reference when it runs. The id in added is zero until the
    // hook is registered, which keeps the second step from registering another.
    int first = Engine().Hook(Phase::Tweens, [&] {
        log.push_back("first");
        if (!added) added = Engine().Hook(Phase::Tweens, [&] { log.push_back("added"); });
        if (later) Engine().Unhook(later);
    });
    later = Engine().Hook(Phase::Tweens, [&] { log.push_back("later"); });
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "later"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
    // The hooks refer to this test's local variables, so they must be gone before it returns.
    Engine().Unhook(first);
    Engine().Unhook(added);
    log.clear();
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(ObjectTest, InactiveParentsHoldBackAwake) {
    auto& log = recorded;
    log.clear();
    Object& parent = World().Create("P");
    // Switched off before the component is added, so here the log is set in time to catch awake
    // and enable.
    parent.SetActive(false);
    Object& child = World().Create("C", &parent);
    child.AddComponent<Recorder>().log = &log;
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"C:awake", "C:enable"}));
}

TEST_F(ObjectTest, WorldTransformsFollowTheParent) {
    Object& parent = World().Create("P");
    Object& child = World().Create("C", &parent);
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalEulerAngles({0, 0, 90});
    // Scaled by 2 the offset is (2, 0), turned by 90 degrees it is (0, 2), and added to the
    // parent's (1, 2) it gives (1, 4).
    child.SetLocalPosition({1, 0, 0});
    Vec3 p = child.Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
    EXPECT_NEAR(child.EulerAngles().z, 90, 1e-3);
    // With true the child keeps its place in the world, so it takes over the scale of 2 that came
    // from its parent.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.LossyScale().x, 2, 1e-5);
    EXPECT_NEAR(child.Position().y, 0, 1e-5);
}

TEST_F(ObjectTest, CloneCopiesFieldsAndRemapsInnerReferences) {
    Object& root = World().Create("Root");
    Object& a = World().Create("A", &root);
    Object& b = World().Create("B", &root);
    Object& outside = World().Create("Outside");
    auto& la = a.AddComponent<Linked>();
    auto& lb = b.AddComponent<Linked>();
    la.other = Ref<Object>(b);
    la.peer = Ref<Linked>(lb);
    la.value = 7;
    // This target lies outside the cloned tree, so the copy must go on pointing at the same
    // object, where references within the tree move to their copies.
    lb.other = Ref<Object>(outside);
    Object& copy = World().Clone(root);
    auto* ca = copy.Find("A")->GetComponent<Linked>();
    auto* cb = copy.Find("B")->GetComponent<Linked>();
    EXPECT_EQ(ca->value, 7);
    EXPECT_EQ(ca->other.Get(), copy.Find("B"));
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->other.Get(), &outside);
}

TEST_F(ObjectTest, FindByPathAndSiblingOrder) {
    Object& root = World().Create("Root");
    Object& body = World().Create("Body", &root);
    World().Create("Head", &body);
    Object& tail = World().Create("Tail", &root);
    EXPECT_EQ(root.Find("Body/Head")->Name(), "Head");
    EXPECT_EQ(root.Find("Body/Nose"), nullptr);
    // Tail was created second, so moving it to index 0 puts it ahead of Body.
    tail.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0), &tail);
    // Body is a child of Root, so this would close a loop in the tree; it is refused with an
    // exception.
    EXPECT_THROW(root.SetParent(&body), std::logic_error);
}

}  // namespace
