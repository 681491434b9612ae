#pragma once
// AlmediaLinkService: the game's side of the rewards link. It decides when the player is offered
// the link (a popup after some wins, a button on the in-level screen), starts it, opens the
// reward hub once linked, shows a one-time claim popup after a successful link and allows a
// one-time coach mark at the hub's button. While the SDK's screens or the game's link dialogs
// are up it keeps the banner and the MREC away and holds the level and its sound.
//
// The composition root makes one after the ad set-up and calls Initialize once; it lives for the
// whole run. Main thread only: the SDK raises its events there, and this service raises its own
// synchronously from them and from the dialogs' hiding.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "services/almedia_sdk.h"

namespace Tavo::Configs {
class IConfigProvider;
}
namespace Tavo::Ads::Adapters {
class IAdAdapter;
}
namespace Qorv::UI {
class DialogManager;
class BaseModalDialog;
}  // namespace Qorv::UI
namespace services {
class IAttributionService;
}

namespace AlmediaLink {

class AlmediaLinkService {
public:
    static constexpr std::string_view AccountIdKey = "almedia_account_id";
    static constexpr std::string_view SeenEligibleKey = "almedia_seen_eligible";
    static constexpr std::string_view ClaimPopupShownKey = "almedia_claim_popup_shown";
    static constexpr std::string_view RewardsHintShownKey = "almedia_rewards_hint_shown";

    /// `sdk` none: the player is never eligible and nothing is offered.
    AlmediaLinkService(Tavo::Configs::IConfigProvider* config, std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads,
                       Qorv::UI::DialogManager* dialogManager, std::shared_ptr<services::IAlmedia> sdk = nullptr,
                       std::shared_ptr<services::IAttributionService> attribution = nullptr);
    ~AlmediaLinkService();
    AlmediaLinkService(const AlmediaLinkService&) = delete;
    AlmediaLinkService& operator=(const AlmediaLinkService&) = delete;

    void Initialize();

    bool IsEligible() const;
    bool CanShowRewardHub() const;
    bool ShouldShowEntryPoint(int levelOrder) const;
    bool ShouldAutoShowPopup(int completedLevelOrder) const;
    /// The link dialog; `onHidden` runs once it has gone. False when not offered or refused.
    bool TryShowLinkPopup(services::AlmediaPlacementType placement, std::function<void()> onHidden);
    bool TryShowClaimPopup();
    void ShowRewardHub();
    static void StartLinking(services::AlmediaPlacementType placement);
    bool ShouldShowRewardsHint() const;
    void MarkRewardsHintShown();

    int UnlockLevel() const { return unlockLevel; }
    int PopupIntervalLevels() const { return popupIntervalLevels; }
    bool HasPendingClaim() const { return hasPendingClaim; }
    bool ClaimPopupOpen() const { return claimPopupOpen; }
    /// The player's account at the rewards service: made once, 32 lower-case hexadecimal digits.
    static std::string AccountId();

    engine::Event<> OnStatusChanged;
    engine::Event<> OnClaimPending;
    engine::Event<> OnClaimPopupClosed;

private:
    void StatusChanged(const services::AlmediaStatus& status);
    void LinkCompleted(const std::string& time);
    void ScreenPresented(services::AlmediaScreen screen);
    void ScreenDismissed(services::AlmediaScreen screen, const std::string& result);
    void ErrorOccurred(const services::AlmediaError& error);
    void LogLine(services::AlmediaLogLevel level, const std::string& message);
    void QueueClaim();
    void HideAds();
    void KeepAdsOff(Qorv::UI::BaseModalDialog& dialog, std::function<void()> onHidden);
    /// A stored flag: set only when its value is 1.
    static bool Stored(std::string_view key);
    static void Store(std::string_view key);

    Tavo::Configs::IConfigProvider* config;
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads;
    engine::Ref<Qorv::UI::DialogManager> dialogManager;
    int unlockLevel = 5;
    int popupIntervalLevels = 4;
    bool hasPendingClaim = false;
    bool claimPopupOpen = false;
    bool sdkScreenUp_ = false;
    std::shared_ptr<services::IAlmedia> sdk_;
    std::shared_ptr<services::IAttributionService> attribution_;
};

}  // namespace AlmediaLink
