// Level-end actions, the level plug-ins and deep links: what each sends, and that a level being
// cleared away sends nothing.
#include <gtest/gtest.h>

#include "engine/async/cancellation.h"
#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "game/actions/level_end_actions.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/plugins/game_plugins.h"
#include "support/engine_fixture.h"

namespace {

// Keeps the names of the messages the observer hears, in the order sent. The tests count these
// names instead of registering listeners of their own, which matters where one of them expects
// ListenerCount to be 0.
class LevelEndTest : public testing_support::EngineTest {
protected:
    LevelEndTest() {
        engine::Broadcaster::SetObserver(
            [this](std::string_view name, const engine::Data::List&) { sent.emplace_back(name); });
    }
    // The observer captures this and is set on Broadcaster itself, not on the fixture, so it must
    // be cleared here; otherwise a later broadcast would write into a destroyed vector.
    ~LevelEndTest() override { engine::Broadcaster::SetObserver(nullptr); }
    template <class T>
    T& Make(const std::string& name) {
        engine::Object& o = World().Create(name);
        return o.AddComponent<T>();
    }
    int Sent(const std::string& name) const { return static_cast<int>(std::count(sent.begin(), sent.end(), name)); }
    std::vector<std::string> sent;
};

TEST_F(LevelEndTest, EachEndSendsItsMessageOnce) {
    struct Case {
        VisualFlow::VisualAction* action;
        const char* message;
    } cases[] = {{&Make<Games::LevelWin>("Win"), Games::Messages::kLevelWin},
                 {&Make<Games::Actions::LevelComplete>("Complete"), Games::Messages::kLevelWin},
                 {&Make<Games::LevelLose>("Lose"), Games::Messages::kLevelLose},
                 {&Make<Games::LevelBonusComplete>("Bonus"), Games::Messages::kLevelBonusComplete}};
    Step();
    for (auto& c : cases) {
        SCOPED_TRACE(c.message);
        // LevelWin and LevelComplete send the same message, so without this clear the second of
        // them would count 2.
        sent.clear();
        engine::Task<> run = c.action->Execute({});
        // The task must already be finished when Execute returns: no Step runs between the call
        // and these checks.
        EXPECT_TRUE(run.IsDone());
        EXPECT_EQ(Sent(c.message), 1);
        EXPECT_TRUE(c.action->Completed());
    }
}

TEST_F(LevelEndTest, ALevelBeingClearedSendsNothing) {
    auto& win = Make<Games::LevelWin>("Win");
    Step();
    // A mechanic that ends normally on cancellation lets its parent go on to the end action.
    engine::CancellationSource cancelled;
    cancelled.Cancel();
    win.Execute(cancelled.Token()).Forget();
    // A level given back to the pool is switched off before anything of it runs again.
    win.GetObject().SetActive(false);
    win.Execute({}).Forget();
    // Switched on again so that the silence of the next call can only come from the destruction,
    // not from the inactive object.
    win.GetObject().SetActive(true);
    World().Destroy(&win.GetObject());
    win.Execute({}).Forget();
    // One check covers all three attempts, since sent is never cleared in this test.
    EXPECT_EQ(Sent(Games::Messages::kLevelWin), 0);
    Step();
}

TEST_F(LevelEndTest, WaitPlayAgainWaitsForTrueThenReplaysAndCanRunAgain) {
    auto& wait = Make<Games::WaitPlayAgain>("Wait");
    Step();
    engine::Task<> run = wait.Execute({});
    // The message alone is not enough: its value false must leave the wait running, here for three
    // more frames.
    engine::Broadcaster::Broadcast(Games::Messages::kPlayLevelAgain, false);
    Step(3);
    EXPECT_FALSE(run.IsDone());
    engine::Broadcaster::Broadcast(Games::Messages::kPlayLevelAgain, true);
    Step(2);
    EXPECT_TRUE(run.IsDone());
    // The flag must not stay true, or the old answer could end the next wait.
    EXPECT_FALSE(wait.playAgain);
    EXPECT_EQ(engine::Broadcaster::ListenerCount(), 0u);  // it listens only while it waits

    engine::CancellationSource source;
    engine::Task<> second = wait.Execute(source.Token());
    source.Cancel();
    Step(2);
    // Cancellation ends the wait as well, without any play-again message, and must drop the
    // listener just as the normal end does.
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(engine::Broadcaster::ListenerCount(), 0u);
}

TEST_F(LevelEndTest, FailedTriesBringTheHintThenTheSkipAndANewLevelCountsAgain) {
    auto& plugin = Make<LevelInteractionPlugin>("Interactions");
    Step();
    plugin.Install().Forget();
    for (int i = 0; i < 3; ++i) engine::Broadcaster::Broadcast(Games::Messages::kInteraction);
    EXPECT_EQ(Sent(Games::Messages::kShowHint), 1);
    EXPECT_EQ(Sent(Games::Messages::kShowSkip), 1);
    engine::Broadcaster::Broadcast(Games::Messages::kPlayAgain);
    // After a play-again, a single interaction is enough for the second hint.
    engine::Broadcaster::Broadcast(Games::Messages::kInteraction);
    EXPECT_EQ(Sent(Games::Messages::kShowHint), 2);
    engine::Broadcaster::Broadcast(Games::Messages::kPlayLevel, 4);
    EXPECT_EQ(plugin.InteractionNumber(), 0);
    plugin.Uninstall().Forget();
    // The count is 0 already, so a plug-in that still listened would show as a change here.
    engine::Broadcaster::Broadcast(Games::Messages::kInteraction);
    EXPECT_EQ(plugin.InteractionNumber(), 0);
}

TEST_F(LevelEndTest, OnlyAnOpenLinkWithAnOrderAsksForALevel) {
    Games::GameContext context;
    struct Case {
        const char* url;
        int order;
    } cases[] = {{"trickdoor://open?12", 12},
                 {"open?0", 0},
                 {"trickdoor://open?-3", -1},
                 {"trickdoor://open", -1},
                 {"trickdoor://open?x", -1},
                 {"trickdoor://Open?3", -1},
                 {"trickdoor://open?7?more", 7},
                 {"", -1},
                 // The number is read as the invariant culture reads one: blanks and a sign pass.
                 {"trickdoor://open?+4", 4},
                 {"trickdoor://open? 5 ", 5},
                 {"trickdoor://open?99999999999", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        sent.clear();
        context.HandleDeepLink(c.url);
        // -1 stands for no pending level, so a refused link and a link already consumed look the
        // same; 0 is a valid order, as the second case shows.
        EXPECT_EQ(context.ConsumeDeepLinkLevel(), c.order);
        EXPECT_EQ(context.ConsumeDeepLinkLevel(), -1);  // consumed once
        EXPECT_EQ(Sent(Games::Messages::kDeepLinkLevel), c.order >= 0 ? 1 : 0);
    }
}

}  // namespace
