#pragma once
// Small pieces the game's screens share: the ad root as the screens see it, the once-only notice,
// the localized text of a key, and the sounds and names each screen plays, spelled once.

#include <string>

#include "ads/core/adapters.h"
#include "game/context/game_context.h"

namespace Games::ScreenKit {

/// The ad root of the run, or null while the game has no ad set-up: a screen then grants what the
/// video would have paid for, so the game never strands the player behind a missing video.
template <class Context = GameContext>
Tavo::Ads::Adapters::IAdAdapter* Ads(Context& context) {
    if constexpr (requires { context.Ads().get(); })
        return context.Ads().get();
    else if constexpr (requires { &context.Ads(); })
        return &context.Ads();
    else
        return nullptr;
}

/// The localized text of `key`, or the key itself when there is no localization service.
std::string Text(const std::string& key);

/// The once-only rising notice with the localized text of `key`; nothing while one is up.
void ShowNotice(GameContext& context, const std::string& key);

/// Plays a sound through the game's audio service, when there is one.
void PlaySound(GameContext& context, const char* name);
void StopSound(GameContext& context, const char* name);

}  // namespace Games::ScreenKit
