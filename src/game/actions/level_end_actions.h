#pragma once
// Level-end actions: the leaves a level's logic places at its ends. They tell the game through
// the broadcaster that the level is won, lost or finished as a bonus, or wait for the player to
// play a stage again. They keep no state of the level session.
//
// A level that is being cleared away (its run cancelled, or its object on the way out) sends
// nothing: leaving a level must never win it, or the one that follows.

#include "engine/core/fields.h"
#include "level/flow/timeline.h"
#include "level/flow/visual_action.h"

namespace Games {

/// Broadcasts `Message` with no arguments and completes, unless the level is being cleared.
template <const char* const* Message>
class LevelEndBroadcast : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<LevelEndBroadcast>& f) { f.template Inherit<VisualFlow::VisualAction>(); }

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

extern const char* const kLevelWinName;
extern const char* const kLevelLoseName;
extern const char* const kLevelBonusName;

class LevelWin final : public LevelEndBroadcast<&kLevelWinName> {};
class LevelLose final : public LevelEndBroadcast<&kLevelLoseName> {};
class LevelBonusComplete final : public LevelEndBroadcast<&kLevelBonusName> {};

/// Completes at once; its members mean nothing to the running game.
class PlayCompleteStage final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<PlayCompleteStage>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("CheckComplete", &PlayCompleteStage::CheckComplete);
        f.Optional("IndexStage", &PlayCompleteStage::IndexStage);
    }
    bool CheckComplete = false;
    int IndexStage = 0;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken) override { co_return; }
};

/// Completes at once.
class ShowPopupContinue final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<ShowPopupContinue>& f) { f.Inherit<VisualFlow::VisualAction>(); }

protected:
    engine::Task<> OnExecuting(engine::CancellationToken) override { co_return; }
};

/// Waits for "playlvagain" with true (or CheckPlayAgain), then replays `choiceTrue` without
/// waiting for it. Cancelled, it removes its listener and ends with the cancellation.
class WaitPlayAgain final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<WaitPlayAgain>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("choiceTrue", &WaitPlayAgain::choiceTrue);
        f.Method("CheckPlayAgain", &WaitPlayAgain::CheckPlayAgain);
    }
    void CheckPlayAgain(bool value) { playAgain = value; }
    bool Predicate();

    engine::Ref<VisualFlow::TimelineReset> choiceTrue;
    bool playAgain = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace Games

namespace Games::Actions {
/// The older name of LevelWin, kept for level templates that use it.
class LevelComplete final : public Games::LevelEndBroadcast<&Games::kLevelWinName> {};
}  // namespace Games::Actions
