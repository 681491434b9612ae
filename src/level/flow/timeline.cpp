/*
 * Runs each tree by awaiting its root action, so the returned task ends only when that action
 * does.
 */
#include "level/flow/timeline.h"

#include "engine/core/log.h"

namespace VisualFlow {

engine::Task<> Timeline::Play() { co_await startingAction->Execute(tokenSource.Token()); }

engine::Task<> TimelineReset::PlayResets() {
    engine::Log::Info("timeline reset + " + startingActions->Name());
    co_await startingActions->Execute(tokenSource.Token());
}

}  // namespace VisualFlow
