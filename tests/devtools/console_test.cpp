/*
 * Tests the debug console: typed commands, the scrolling log and the switch that disables it. The
 * fixture instantiates the admin tool template, finds its console and shows the popup; the tests
 * then open the window and type through the driver hooks. Commands come from an admin adapter laid
 * over a root adapter, and the root's current reward video adapter tells whether a command took
 * effect.
 */
#include <gtest/gtest.h>

#include "ads/core/null_adapters.h"
#include "ads/extensions/admin_tool_adapter.h"
#include "devtools/console/debug_console.h"
#include "devtools_fixture.h"
#include "engine/core/console.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_input.h"

using devtools::DebugConsole;
using devtools_testing::DevtoolsTest;

namespace {

class ConsoleTest : public DevtoolsTest {
protected:
    ConsoleTest() {
        auto& o = engine::Templates::InstantiateNow("devtools/admin_tool");
        Step();
        console = o.FindDeep("Console")->GetComponent<DebugConsole>();
        console->SetPopupEnabled(true);
        console->ShowPopup();
        Step();
    }
    // A failed assertion leaves only this helper; the calling test goes on.
    void Type(const std::string& text) {
        ASSERT_TRUE(engine::DriverHooks::Type(text));
        Step();
    }
    DebugConsole* console = nullptr;
};

TEST_F(ConsoleTest, ATypedCommandRunsAndAnUnknownOneGetsAClearAnswer) {
    auto root = std::make_shared<Tavo::Ads::Adapters::DebugAdAdapter>();
    Tavo::Ads::Adapters::Extensions::AdminTools::AdminToolAdapter admin{root};
    auto chain = std::make_shared<Tavo::Ads::Adapters::NullRewardVideoAdapter>();
    root->SetRewardVideo(chain);

    console->OpenWindow();
    Step();
    ASSERT_TRUE(console->WindowOpen());
    EXPECT_TRUE(engine::InputField::Focused());
    // Off puts the shared editor adapter in the chain's place. On must bring back the very same
    // chain object, which the pointer comparison below checks.
    Type("reward-video-off\n");
    EXPECT_EQ(root->RewardVideo(), Tavo::Ads::Adapters::EditorRewardVideoAdapter::Instance());
    EXPECT_NE(console->VisibleText().find("> reward-video-off"), std::string::npos) << console->VisibleText();
    // The line stays focused for the next command.
    EXPECT_TRUE(engine::InputField::Focused());
    Type("reward-video-on\n");
    EXPECT_EQ(root->RewardVideo(), chain);

    Type("fly-away\n");
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "Unknown command \"fly-away\""), 1);
    EXPECT_NE(console->VisibleText().find("Unknown command"), std::string::npos);
    // The command table is static, so it is emptied here for the tests that follow.
    for (const auto& c : engine::Console::Commands()) engine::Console::Unregister(c.name);
}

TEST_F(ConsoleTest, TheLogKeepsItsNewestLinesAndScrollsBackThroughOlderOnes) {
    console->keptLines = 50;
    console->visibleLines = 5;
    for (int i = 0; i < 80; ++i) engine::Log::Info("line " + std::to_string(i));
    console->OpenWindow();
    Step();
    std::string text = console->VisibleText();
    EXPECT_EQ(text.find("line 74"), std::string::npos);
    EXPECT_NE(text.find("line 75"), std::string::npos);
    EXPECT_NE(text.find("line 79"), std::string::npos);
    console->Scroll(1000);  // no further back than the oldest kept line
    EXPECT_EQ(console->ScrollOffset(), 45);
    EXPECT_NE(console->VisibleText().find("line 30"), std::string::npos);
    console->Scroll(-35);
    std::string before = console->VisibleText();
    EXPECT_EQ(before.substr(0, 7), "line 65");
    engine::Log::Error("late <b>news</b>");  // a reader scrolled back keeps the same lines
    EXPECT_EQ(console->VisibleText(), before);
    console->Scroll(-1000);
    text = console->VisibleText();
    // Errors are marked red; a line's own brackets are not read as markup.
    EXPECT_NE(text.find("<color=#D23C3C>late \u2039b>news\u2039/b></color>"), std::string::npos) << text;
}

TEST_F(ConsoleTest, ADisabledConsoleShowsNothingAndTakesNoTyping) {
    console->OpenWindow();
    Step();
    console->HidePopup();
    console->SetPopupEnabled(false);
    Step();
    EXPECT_FALSE(console->WindowOpen());
    EXPECT_FALSE(console->PopupShowing());
    // The hook's answer tells whether the text was taken, so false shows that the field of the
    // window opened earlier no longer receives it.
    EXPECT_FALSE(engine::DriverHooks::Type("inter-off\n"));
    console->OpenWindow();  // nothing opens a disabled console
    EXPECT_FALSE(console->WindowOpen());
}

}  // namespace
