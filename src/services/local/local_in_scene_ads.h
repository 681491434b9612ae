#pragma once
// The local in-scene ad SDK: every active placement shows one of the house's own games on its
// sprite, and each placement that has stayed in the camera's view for a second, once per time it
// was switched on, earns one impression with a small nominal revenue. A touch on a placement
// turns it to the next house game. Events come on the main thread, from the frame loop.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "services/in_scene_ads.h"

namespace services {

struct LocalInSceneSettings {
    double initializeSeconds = 0.3;
    double viewSeconds = 1.0;    // in view this long for an impression
    double netRevenue = 0.0005;  // USD per impression
    /// The house pictures, 4:3, shown in turn.
    std::vector<std::string> pictures = {"ads/in_scene_kite.svg", "ads/in_scene_bakery.svg"};
};

class LocalInSceneAdSdk final : public IInSceneAdSdk, public std::enable_shared_from_this<LocalInSceneAdSdk> {
public:
    explicit LocalInSceneAdSdk(LocalInSceneSettings settings = {}) : settings_(std::move(settings)) {}

    void SetMainCamera(engine::Camera* camera) override;
    void Init() override;
    bool IsInitialized() const override { return initialized_; }
    void SetInteractionsEnabled(bool enabled) override { interactions_ = enabled; }
    bool InteractionsEnabled() const { return interactions_; }
    void Interact(InScenePlacement& placement) override;
    int Interactions() const { return interacted_; }

    /// One frame of the SDK's work: fills new placements and counts their time in view.
    void Tick(double seconds);

private:
    struct Seen {
        double inView = 0;
        bool paid = false;
        std::size_t picture = 0;
        int activation = 0;
    };
    static engine::Task<> Run(std::weak_ptr<LocalInSceneAdSdk> self);
    bool InView(InScenePlacement& placement) const;
    void Fill(InScenePlacement& placement, std::size_t picture);

    LocalInSceneSettings settings_;
    engine::Camera* camera_ = nullptr;  // only compared with the live main camera
    bool initialized_ = false, started_ = false, interactions_ = true;
    struct Placed {
        InScenePlacement* placement;
        Seen* seen;  // its entry in seen_
    };
    /// The placement's entry, begun afresh (and filled) when it is new or was switched on again.
    Seen& Enter(InScenePlacement& placement);

    std::map<const InScenePlacement*, Seen> seen_;
    std::vector<Placed> placed_;     // the active placements at the last tick, and their entries
    bool settled_ = false;           // at the last tick every placement had been paid for
    std::uint64_t changesSeen_ = 0;  // the placements' changes when the last tick began
    std::size_t nextPicture_ = 0;
    int interacted_ = 0;
};

}  // namespace services
