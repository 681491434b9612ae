#pragma once
// InScenePlacement: the in-scene ad SDK's component on a placement object of a level. The SDK
// fills the placement's sprite with its ad while the object is active and counts the time the
// placement is in the camera's view; the placement itself only says who it is.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace services {

class InScenePlacement final : public engine::Component {
public:
    static void Describe(engine::Fields<InScenePlacement>& f) {
        f.Optional("placementId", &InScenePlacement::placementId);
    }

    /// The placement's name at the SDK.
    std::string placementId = "in_scene";

    /// Counts the times it was switched on: each showing is a new chance of an impression.
    int Activations() const { return activations_; }

    void OnEnable() override;
    void OnDisable() override;
    /// The placements active now, in the order they became so.
    static const std::vector<InScenePlacement*>& Active();
    /// Grows whenever a placement is switched on or off.
    static std::uint64_t Changes();

private:
    int activations_ = 0;
};

}  // namespace services
