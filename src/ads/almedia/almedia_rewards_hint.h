#pragma once
// AlmediaRewardsHint: the coach mark that points once at the reward hub's button. A screen-wide
// overlay dims everything but a hole around the button, a hand bobs under the hole and a message
// explains the button. A tap anywhere, the button included, closes it: the overlay fades out and
// goes. Built entirely in code; lengths are in the overlay's reference units (1080 wide).

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace AlmediaLink {

class AlmediaRewardsHint final : public engine::Component {
public:
    static constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;
    static constexpr int SortingOrder = 990;
    static constexpr float HolePadding = 16, DimAlpha = 0.75f, HandBob = 18, MessageWidth = 760;
    static constexpr float MessageHeight = 300, MessageMargin = 410;
    static void Describe(engine::Fields<AlmediaRewardsHint>&) {}

    /// Makes the overlay "AlmediaRewardsHint" at the scene root. `fontFrom`, when given, lends its
    /// font to the message; `handSprite` empty leaves the hand out.
    static AlmediaRewardsHint* Show(engine::Button& target, const std::string& message,
                                    const engine::Label* fontFrom = nullptr, const std::string& handSprite = "");
    /// Once: stops catching touches, fades out and destroys the overlay.
    void Close();
    void OnDestroy() override;
    ~AlmediaRewardsHint() override;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> target;
    bool closing = false;
    /// Where the message's box sits (overlay units from the bottom left), for tests.
    float messageCentreX = 0;

private:
    int textsHook_ = 0;
};

}  // namespace AlmediaLink
