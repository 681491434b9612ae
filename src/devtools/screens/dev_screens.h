#pragma once
// Development screens opened by name (the game's --screen with --dev) once the first level is up:
// the screens that start-up does not create. DevScreenOpener waits, a frame at a time, for a
// level's LevelPlayer to be active in the world, places the screen's template, and goes.

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace Games {
class GameContext;
class GamePresenter;
}  // namespace Games

namespace devtools {

/// The template of a development screen by its --screen name; empty for a name these tools do
/// not own.
std::string DevScreenTemplate(const std::string& name);

class DevScreenOpener final : public engine::Component {
public:
    static void Describe(engine::Fields<DevScreenOpener>& f);

    /// The template to place.
    std::string screen;

    void Update() override;

private:
    /// The prototype shop over the game scene, with the player's progress.
    void OpenDemoShop();
    std::pair<Games::GamePresenter*, Games::GameContext*> GameScene() const;
    bool done_ = false;
};

}  // namespace devtools
