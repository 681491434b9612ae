#pragma once
// The in-scene ad SDK: its placements are objects inside level pictures that show an ad as part
// of the scene and report paid impressions. The SDK is given the camera that sees them, started
// once, and may leave touch handling to the game, which then tells a placement when it was
// touched. Every event arrives on the main thread.

#include <string>

#include "engine/core/event.h"

namespace engine {
class Camera;
}

namespace services {

struct InSceneImpression {
    std::string placementId;
    std::string currency;
    double netRevenue = 0;
};

class InScenePlacement;

class IInSceneAdSdk {
public:
    virtual ~IInSceneAdSdk() = default;
    virtual void SetMainCamera(engine::Camera* camera) = 0;
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    /// False: the SDK reacts to no touch itself; the game calls Interact.
    virtual void SetInteractionsEnabled(bool enabled) = 0;
    /// A placement was touched.
    virtual void Interact(InScenePlacement& placement) = 0;
    engine::Event<const InSceneImpression&> ImpressionEvent;
};

}  // namespace services
