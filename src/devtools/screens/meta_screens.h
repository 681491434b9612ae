#pragma once
// The meta-game's screens, opened over the running game scene with the game's own services: the
// player's real data and save, the sheets, the currencies, the dialogs and the ads.

#include <string>

namespace Games {
class GameContext;
class GamePresenter;
}  // namespace Games

namespace devtools {

/// The template of a meta-game screen by its --screen name; empty for any other name.
std::string MetaScreenTemplate(const std::string& name);
/// The --screen name of a meta-game screen's template; empty for any other template.
std::string MetaScreenName(const std::string& address);
/// Places the screen's template under the game's screens, builds its presenter, registers it
/// with the scene presenter and shows it. Throws when the screen cannot be built.
void OpenMetaScreen(const std::string& name, Games::GamePresenter& scene, Games::GameContext& context);

}  // namespace devtools
