/*
 * Ends a level by broadcasting a message, or holds a run until the player chooses to play again.
 * Both go through the global broadcaster, so the waiting action must take its listener off however
 * the wait ends.
 */
#include "game/actions/level_end_actions.h"

#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "game/game_messages.h"

namespace Games {

// A template cannot take a string literal as its argument, so each message name gets a variable
// whose address can be passed.
const char* const kLevelWinName = Messages::kLevelWin;
const char* const kLevelLoseName = Messages::kLevelLose;
const char* const kLevelBonusName = Messages::kLevelBonusComplete;

template <const char* const* Message>
engine::Task<> LevelEndBroadcast<Message>::OnExecuting(engine::CancellationToken token) {
    // A cancelled run may still reach this leaf (a node that ignores cancellation started it),
    // and a level being despawned is gone in all but memory. Neither ends a level.
    if (token.IsCancelled() || !this->GetObject().IsAlive() || this->GetObject().IsDying() ||
        !this->GetObject().ActiveInHierarchy())
        co_return;
    engine::Broadcaster::Broadcast(*Message);
    co_return;
}

// OnExecuting is defined in this source file, so each message used elsewhere needs its
// instantiation here.
template class LevelEndBroadcast<&kLevelWinName>;
template class LevelEndBroadcast<&kLevelLoseName>;
template class LevelEndBroadcast<&kLevelBonusName>;

bool WaitPlayAgain::Predicate() {
    engine::Log::Info(std::string("Predicate") + (playAgain ? "True" : "False"));
    return playAgain;
}

engine::Task<> WaitPlayAgain::OnExecuting(engine::CancellationToken token) {
    engine::Broadcaster::AddListener(Messages::kPlayLevelAgain, this, &WaitPlayAgain::CheckPlayAgain);
    try {
        co_await engine::WaitUntil([this] { return Predicate(); }, token);
    } catch (...) {
        // Cancellation arrives as an exception; the listener goes before it is passed on.
        engine::Broadcaster::RemoveListener(Messages::kPlayLevelAgain, this, &WaitPlayAgain::CheckPlayAgain);
        throw;
    }
    engine::Broadcaster::RemoveListener(Messages::kPlayLevelAgain, this, &WaitPlayAgain::CheckPlayAgain);
    if (choiceTrue) choiceTrue->PlayResets().Forget();
    // Cleared so that the next run waits for a new answer.
    playAgain = false;
}

}  // namespace Games
