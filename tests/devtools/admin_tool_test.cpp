/*
 * Checks how a tester switches the debug console on and off. The fixture sets the build profile,
 * creates the tool from its template and finds the console inside it. In a development build,
 * quick taps at the top of the screen toggle the console; in other builds, repeated clicks on two
 * regions do so. Time is moved on by hand with Pass, because the pause between taps decides
 * whether a series goes on. The last test covers how the profile itself is chosen.
 */
#include <gtest/gtest.h>

#include "devtools/admin/admin_tool.h"
#include "devtools/console/debug_console.h"
#include "devtools_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

using namespace Tavo::Testing::AdminTools;
using devtools_testing::DevtoolsTest;

namespace {

constexpr engine::Vec2 kTop{540, 1900};    // inside the top tenth of a 1920 pixel screen
constexpr engine::Vec2 kBelow{540, 1600};  // under it

class AdminToolTest : public DevtoolsTest {
protected:
    // The editor flag is static, so it is put back for the tests that follow.
    ~AdminToolTest() override { BuildProfile::SetRunningInEditor(false); }

    engine::Object& Tool(bool editor) {
        // Must come before the template is created, since the tool picks its activator from the
        // profile as it starts.
        BuildProfile::SetRunningInEditor(editor);
        auto& o = engine::Templates::InstantiateNow("devtools/admin_tool");
        Step();
        tool = o.GetComponent<AdminTool>();
        console = o.FindDeep("Console")->GetComponent<devtools::DebugConsole>();
        return o;
    }
    // The gap passes before each tap, the first one included. A call therefore also sets the pause
    // since the last tap of the call before.
    void Taps(int n, double gap, engine::Vec2 at = kTop) {
        for (int i = 0; i < n; ++i) {
            Pass(gap);
            TapAt(at);
        }
    }

    AdminTool* tool = nullptr;
    devtools::DebugConsole* console = nullptr;
};

TEST_F(AdminToolTest, FiveQuickTapsAtTheTopSwitchTheConsoleOnAndFiveMoreOff) {
    Tool(true);
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->PopupShowing());  // off at start
    Taps(5, 0.4);
    EXPECT_TRUE(console->PopupShowing());
    Taps(5, 0.4);
    EXPECT_FALSE(console->PopupShowing());
    // The popup is not merely hidden: it is disabled as well.
    EXPECT_FALSE(console->PopupEnabled());
}

TEST_F(AdminToolTest, ASlowTapRestartsTheSeriesAndATapBelowTheBandIsIgnored) {
    Tool(true);
    auto* tap = tool->GetObject().FindDeep("TapCount")->GetComponent<TapCountActivator>();
    Taps(4, 0.1);
    Taps(1, 0.5);  // half a second is already too long: the series starts again
    // The slow tap is not lost; it counts as the first of the new series.
    EXPECT_EQ(tap->tapCount, 1);
    EXPECT_FALSE(console->PopupShowing());
    Taps(2, 0.1);
    Taps(1, 0.1, kBelow);  // neither counts nor restarts the series
    // One from the restart and two quick ones make 3, and the low tap adds nothing. Two more below
    // reach the five.
    EXPECT_EQ(tap->tapCount, 3);
    Taps(2, 0.1);
    EXPECT_TRUE(console->PopupShowing());
}

TEST_F(AdminToolTest, OutsideADevelopmentBuildTheCornersOpenTheConsoleNotTheTaps) {
    auto& o = Tool(false);
    auto* auto_ = o.FindDeep("Activators")->GetComponent<AutoSwitchBuildProfileActivator>();
    EXPECT_EQ(auto_->activeActivator.TryGet(), o.FindDeep("Regions")->GetComponent<ClickRegionActivator>());
    // The activator that was not chosen is switched off with its object, so the taps below find
    // nothing to count them.
    EXPECT_FALSE(o.FindDeep("TapCount")->ActiveSelf());
    Taps(5, 0.1);
    EXPECT_FALSE(console->PopupShowing());

    auto* left = o.FindDeep("Left")->GetComponent<UnlockRegion>();
    auto* right = o.FindDeep("Right")->GetComponent<UnlockRegion>();
    auto clicks = [&](UnlockRegion* r, int n) {
        for (int i = 0; i < n; ++i) {
            // Half a second would break a tap series, but a region allows it.
            Pass(0.5);
            r->Clicked();
        }
    };
    clicks(left, 5);
    EXPECT_FALSE(console->PopupShowing());  // one region of two
    clicks(right, 5);
    EXPECT_TRUE(console->PopupShowing());
    // Five more clicks turn a region off again. The console needs both regions to open but closes
    // only when both are off.
    clicks(left, 5);
    EXPECT_TRUE(console->PopupShowing());  // one is still on
    clicks(right, 5);
    EXPECT_FALSE(console->PopupShowing());

    // A pause of three seconds loses a series; the count starts over.
    clicks(left, 4);
    // Four steps of 0.8 make 3.2 seconds, just over the limit of three.
    for (int i = 0; i < 4; ++i) Pass(0.8);
    EXPECT_EQ(left->touchCount, 0);
    EXPECT_FALSE(left->isWatching);
    clicks(left, 4);
    // Four clicks before the pause and four after it would be eight if the count had lived on; the
    // fifth after it activates.
    EXPECT_FALSE(left->HasBeenActivated());
    clicks(left, 1);
    EXPECT_TRUE(left->HasBeenActivated());
}

TEST_F(AdminToolTest, ARegionsSeriesStandsStillWhileTheGameIsPaused) {
    auto& region = World().Create("Region").AddComponent<UnlockRegion>();
    Step();
    for (int i = 0; i < 4; ++i) region.Clicked();
    engine::Time::SetTimeScale(0);
    // Ten seconds pass at time scale 0, well over the three that would end the series, and the
    // four clicks still count.
    for (int i = 0; i < 10; ++i) Pass(1);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(region.touchCount, 4);
    region.Clicked();
    EXPECT_TRUE(region.HasBeenActivated());
}

TEST_F(AdminToolTest, DestroyingTheToolEndsAndDisposesItsActivator) {
    auto& o = Tool(true);
    engine::Object* tap = o.FindDeep("TapCount");
    // A Ref turns false once its object is gone, so it can be asked after the destruction, unlike
    // the raw pointer.
    engine::Ref<engine::Object> tapRef(tap);
    World().Destroy(&o);
    Step(2);
    EXPECT_FALSE(tapRef);
}

struct BuildInfoCase {
    const char* info;  // null: no file
    bool editor;
    bool development;
};

TEST_F(AdminToolTest, TheBuildInfoDecidesTheProfileAndTheEditorOnlyWithoutOne) {
    // A version with "-dev" in it is a development build, with or without a build number after it.
    // "1.4.2" is not, even in the editor. An empty file counts as none, so there the editor flag
    // decides.
    const BuildInfoCase cases[] = {
        {"1.4.2-dev", false, true}, {"1.4.2-dev+77", false, true}, {"1.4.2", true, false},  {"", true, true},
        {"", false, false},         {nullptr, true, true},         {nullptr, false, false},
    };
    for (const auto& c : cases) {
        // A new content folder for each case keeps the build info of one from being found by the
        // next.
        testing_support::ContentDir dir("buildinfo");
        if (c.info) dir.Write(BuildProfile::kBuildInfoAddress, c.info);
        BuildProfile::SetRunningInEditor(c.editor);
        EXPECT_EQ(BuildProfile::IsDevelopmentBuild(), c.development)
            << (c.info ? c.info : "(none)") << " editor " << c.editor;
    }
}

}  // namespace
