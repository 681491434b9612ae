#pragma once
// The rewards-linking SDK of the outside rewards service: started with the player's account id
// and the features to leave out, it reports whether the player may link, starts a link for a
// placement, opens the reward hub once linked, and tells when its own screens come up and go.
// Every event arrives on the main thread.

#include <set>
#include <string>

#include "engine/core/event.h"

namespace services {

enum class AlmediaFeature { Linking };
enum class AlmediaPlacementType { Popup, Banner };
enum class AlmediaLogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };
enum class AlmediaScreen { Link, RewardHub };

struct AlmediaConfig {
    std::string AccountId;
    std::set<AlmediaFeature> DisabledFeatures;
};

struct AlmediaStatus {
    enum class Kind { NotInitialized, Disabled, Blocked, Eligible, Linked, NotAvailable };
    Kind kind = Kind::NotInitialized;
    /// Linked only: the reward hub can be opened.
    bool CanShowRewardHub = false;
    /// NotAvailable only: why, and the service's own words for it.
    std::string reason, rawReason;
};

struct AlmediaError {
    int Code = 0;
    std::string Message;
};

const char* ToString(AlmediaStatus::Kind kind);
const char* ToString(AlmediaLogLevel level);

class IAlmedia {
public:
    virtual ~IAlmedia() = default;
    virtual void Initialize(const AlmediaConfig& config) = 0;
    virtual AlmediaStatus Status() const = 0;
    virtual void StartLinking(AlmediaPlacementType placement) = 0;
    virtual void ShowRewardHub() = 0;

    engine::Event<const AlmediaStatus&> OnStatusChanged;
    /// The link is made; carries its time as text.
    engine::Event<const std::string&> OnLinkCompleted;
    engine::Event<AlmediaScreen> OnScreenPresented;
    /// The screen went; the result is the SDK's word for how ("linked", "cancelled", "closed").
    engine::Event<AlmediaScreen, const std::string&> OnScreenDismissed;
    engine::Event<const AlmediaError&> OnErrorOccurred;
    engine::Event<AlmediaLogLevel, const std::string&> OnLog;
};

}  // namespace services
