#pragma once
// Gives a development build's game scene its cheat panel: once the scene's screens are up (a
// level is playing) it places the panel under the scene presenter, registers its presenter under
// "default", and shows a small cheat button that shows and hides the panel. Release builds place
// no installer, so they have neither.

#include <memory>

#include "engine/scene/component.h"

namespace CheatLevels {

class CheatLevelPresenter;

class CheatPanelInstaller final : public engine::Component {
public:
    static void Describe(engine::Fields<CheatPanelInstaller>& f) {}

    CheatLevelPresenter* Presenter() const { return presenter_.get(); }
    /// Shows the panel when hidden, hides it when shown (the cheat button).
    void Toggle();

    void Update() override;

private:
    void Install();
    std::shared_ptr<CheatLevelPresenter> presenter_;
};

}  // namespace CheatLevels
