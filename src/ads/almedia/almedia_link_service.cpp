/*
 * Turns the rewards SDK's status and screen events into what the game offers: the link popup, the
 * reward hub, the claim popup and the hint. The SDK is asked for its status at each query, while
 * the one-time steps are flags in the stored preferences and so last between runs. Initialize must
 * come first, since it reads the level limits and hooks the events. Popups and SDK screens share
 * sdkScreenUp_, which decides who brings the ads back.
 */
#include "ads/almedia/almedia_link_service.h"

#include <fmt/format.h>

#include "ads/almedia/almedia_dialogs.h"
#include "ads/almedia/almedia_messages.h"
#include "ads/core/adapters.h"
#include "data/config/config_provider.h"
#include "data/player/game_data.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "framework/dialogs/dialogs.h"
#include "level/flow/messages.h"
#include "services/attribution_service.h"
#include "services/stored_id.h"

namespace AlmediaLink {

using services::AlmediaStatus;

namespace {

constexpr const char* kUnlockLevelKey = "almedia_link_unlock_level";
constexpr const char* kPopupIntervalKey = "almedia_link_popup_interval_levels";
constexpr const char* kEnabledKey = "almedia_link_enabled";

// The SDK that StartLinking, a static, speaks to: the live service's.
std::weak_ptr<services::IAlmedia>& CurrentSdk() {
    // Weak, so this static does not keep the SDK alive; once its owners let go, StartLinking finds
    // nothing to call.
    static std::weak_ptr<services::IAlmedia> sdk;
    return sdk;
}

}  // namespace

AlmediaLinkService::AlmediaLinkService(Tavo::Configs::IConfigProvider* config,
                                       std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads,
                                       Qorv::UI::DialogManager* dialogs, std::shared_ptr<services::IAlmedia> sdk,
                                       std::shared_ptr<services::IAttributionService> attribution)
    : config(config),
      ads(std::move(ads)),
      dialogManager(dialogs ? engine::Ref<Qorv::UI::DialogManager>(*dialogs) : engine::Ref<Qorv::UI::DialogManager>()),
      sdk_(std::move(sdk)),
      attribution_(std::move(attribution)) {}

AlmediaLinkService::~AlmediaLinkService() {
    // The composition root keeps the service for the whole run; a shorter one (tests) lets go.
    if (!sdk_) return;
    sdk_->OnStatusChanged.Remove(this, &AlmediaLinkService::StatusChanged);
    sdk_->OnLinkCompleted.Remove(this, &AlmediaLinkService::LinkCompleted);
    sdk_->OnScreenPresented.Remove(this, &AlmediaLinkService::ScreenPresented);
    sdk_->OnScreenDismissed.Remove(this, &AlmediaLinkService::ScreenDismissed);
    sdk_->OnErrorOccurred.Remove(this, &AlmediaLinkService::ErrorOccurred);
    sdk_->OnLog.Remove(this, &AlmediaLinkService::LogLine);
}

std::string AlmediaLinkService::AccountId() { return services::StoredRandomId(AccountIdKey); }

bool AlmediaLinkService::Stored(std::string_view key) { return engine::Prefs::GetInt(key) == 1; }

void AlmediaLinkService::Store(std::string_view key) {
    engine::Prefs::SetInt(key, 1);
    // Written out at once, so that a one-time step is not repeated because the game ended soon
    // after it.
    engine::Prefs::Save();
}

void AlmediaLinkService::Initialize() {
    // Without a configuration the limits stay at 5 and 4, though linking itself is then switched
    // off below.
    if (config) {
        unlockLevel = config->GetValue(kUnlockLevelKey)->Int();
        popupIntervalLevels = config->GetValue(kPopupIntervalKey)->Int();
    }
    // Zero and negative intervals become 1. Left at -3, the test in ShouldAutoShowPopup would pass
    // even for the level that had just shown the popup.
    if (popupIntervalLevels < 2) popupIntervalLevels = 1;
    if (!sdk_) return;
    CurrentSdk() = sdk_;
    // Hooked before the SDK starts, so a status raised during its Initialize is not lost. The
    // destructor has to undo the same six.
    sdk_->OnStatusChanged.Add(this, &AlmediaLinkService::StatusChanged);
    sdk_->OnLinkCompleted.Add(this, &AlmediaLinkService::LinkCompleted);
    sdk_->OnScreenPresented.Add(this, &AlmediaLinkService::ScreenPresented);
    sdk_->OnScreenDismissed.Add(this, &AlmediaLinkService::ScreenDismissed);
    sdk_->OnErrorOccurred.Add(this, &AlmediaLinkService::ErrorOccurred);
    sdk_->OnLog.Add(this, &AlmediaLinkService::LogLine);
    services::AlmediaConfig sdkConfig;
    sdkConfig.AccountId = AccountId();
    // Linking needs an explicit yes: a missing configuration disables it just as a false value
    // does.
    if (!config || !config->GetValue(kEnabledKey)->Boolean())
        sdkConfig.DisabledFeatures.insert(services::AlmediaFeature::Linking);
    sdk_->Initialize(sdkConfig);
    // The attribution service gets the same id as the rewards SDK, so both know the player by one
    // name.
    if (attribution_) attribution_->SetCustomUserId(sdkConfig.AccountId);
}

bool AlmediaLinkService::IsEligible() const { return sdk_ && sdk_->Status().kind == AlmediaStatus::Kind::Eligible; }

bool AlmediaLinkService::CanShowRewardHub() const {
    if (!sdk_) return false;
    AlmediaStatus status = sdk_->Status();
    return status.kind == AlmediaStatus::Kind::Linked && status.CanShowRewardHub;
}

bool AlmediaLinkService::ShouldShowEntryPoint(int levelOrder) const {
    // A linked player with a hub gets the button at any level. An eligible one has to reach the
    // unlock level: with 5, level 4 shows nothing and level 5 does.
    return CanShowRewardHub() || (IsEligible() && levelOrder >= unlockLevel);
}

bool AlmediaLinkService::ShouldAutoShowPopup(int completedLevelOrder) const {
    if (!IsEligible() || completedLevelOrder < unlockLevel) return false;
    int last = Games::GameData::AlmediaLinkLastAutoPopupLevel();
    // Zero means no automatic popup so far. With the defaults the first may come after level 5; if
    // it did, levels 6 to 8 are passed over and 9 is the next.
    return last == 0 || completedLevelOrder - last >= popupIntervalLevels;
}

bool AlmediaLinkService::TryShowLinkPopup(services::AlmediaPlacementType placement, std::function<void()> onHidden) {
    // When this returns false `onHidden` is dropped without being run, so the caller must carry on
    // by itself.
    if (!IsEligible()) return false;
    auto* dialogs = dialogManager.TryGet();
    Qorv::UI::YesNoDialog* dialog = nullptr;
    if (!dialogs || !dialogs->TryShowModalDialogOnce(Framework::DialogId::AlmediaLink, dialog)) return false;
    if (auto* link = dialog->GetObject().GetComponent<AlmediaLinkDialog>()) link->Show();
    // Captures the placement alone and calls a static method, so the button does not depend on
    // this service.
    dialog->SetYesCallback([placement] { StartLinking(placement); });
    KeepAdsOff(*dialog, std::move(onHidden));
    return true;
}

bool AlmediaLinkService::TryShowClaimPopup() {
    if (!hasPendingClaim || Stored(ClaimPopupShownKey)) return false;
    auto* dialogs = dialogManager.TryGet();
    AlmediaClaimDialog* dialog = nullptr;
    if (!dialogs || !dialogs->TryShowModalDialogOnce(Framework::DialogId::AlmediaClaim, dialog)) return false;
    // The claim is used up only once the dialog is really up; if the manager refuses it, the claim
    // stays pending for another try. The stored flag is set at showing, not at closing, so a game
    // ended with the popup open does not show it again.
    hasPendingClaim = false;
    claimPopupOpen = true;
    Store(ClaimPopupShownKey);
    KeepAdsOff(*dialog, [this] {
        // Lowered before the event, so a listener that asks ShouldShowRewardsHint from its handler
        // no longer finds the popup in the way.
        claimPopupOpen = false;
        OnClaimPopupClosed.Invoke();
    });
    return true;
}

void AlmediaLinkService::ShowRewardHub() {
    // Sent before the SDK is called, so that it is already in effect when the hub opens.
    engine::Broadcaster::Broadcast(Messages::kSkipNextResumeAd);
    if (sdk_) sdk_->ShowRewardHub();
}

void AlmediaLinkService::StartLinking(services::AlmediaPlacementType placement) {
    engine::Broadcaster::Broadcast(Messages::kSkipNextResumeAd);
    if (auto sdk = CurrentSdk().lock()) sdk->StartLinking(placement);
}

bool AlmediaLinkService::ShouldShowRewardsHint() const {
    // The hint follows the claim popup: it waits until that has been shown and closed, and
    // MarkRewardsHintShown then ends it for good.
    return CanShowRewardHub() && Stored(ClaimPopupShownKey) && !claimPopupOpen && !Stored(RewardsHintShownKey);
}

void AlmediaLinkService::MarkRewardsHintShown() { Store(RewardsHintShownKey); }

// ---- the SDK's events

void AlmediaLinkService::StatusChanged(const AlmediaStatus& status) {
    if (status.kind == AlmediaStatus::Kind::NotAvailable)
        engine::Log::Info("[Almedia] Status: NotAvailable (" + status.rawReason + ")");
    else
        engine::Log::Info(std::string("[Almedia] Status: ") + services::ToString(status.kind));
    // A player who is Linked without ever having been seen Eligible was linked beforehand and gets
    // no claim popup. The flag is stored, so a link made between two runs still counts.
    if (status.kind == AlmediaStatus::Kind::Eligible) {
        Store(SeenEligibleKey);
    } else if (status.kind == AlmediaStatus::Kind::Linked && Stored(SeenEligibleKey)) {
        QueueClaim();
    }
    OnStatusChanged.Invoke();
}

void AlmediaLinkService::LinkCompleted(const std::string&) { QueueClaim(); }

void AlmediaLinkService::QueueClaim() {
    // One link can arrive here twice, from the status and from LinkCompleted. Until the popup has
    // been shown each call raises OnClaimPending again; afterwards both do nothing.
    if (Stored(ClaimPopupShownKey)) return;
    hasPendingClaim = true;
    OnClaimPending.Invoke();
}

void AlmediaLinkService::HideAds() {
    if (!ads) return;
    ads->Banner()->Hide();
    ads->Mrec()->Hide();
}

void AlmediaLinkService::KeepAdsOff(Qorv::UI::BaseModalDialog& dialog, std::function<void()> onHidden) {
    HideAds();
    // The handler must know its own connection, which exists only after Add returns; the shared
    // holder is captured empty and filled by the assignment.
    auto connection = std::make_shared<engine::Connection>();
    *connection = dialog.OnHiding.Add([this, connection, &dialog, onHidden](Qorv::UI::BaseModalDialog*) {
        // Runs once: if the same dialog is shown again later, an old `onHidden` must not run with
        // it.
        dialog.OnHiding.Remove(*connection);
        // A dialog that opened the SDK's screen leaves the ads away until that screen goes.
        if (!sdkScreenUp_) engine::Broadcaster::Broadcast(Messages::kRestoreAds);
        if (onHidden) onHidden();
    });
}

void AlmediaLinkService::ScreenPresented(services::AlmediaScreen) {
    // Set first, so a link dialog that hides from now on leaves the ads to ScreenDismissed. They
    // are hidden again here in case the dialog closed earlier and had already brought them back.
    sdkScreenUp_ = true;
    HideAds();
    engine::Broadcaster::Broadcast(Messages::kPauseLevelSound);
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, true);
}

void AlmediaLinkService::ScreenDismissed(services::AlmediaScreen, const std::string&) {
    // Undoes ScreenPresented step by step; the level and its sound would stay paused without it.
    sdkScreenUp_ = false;
    engine::Broadcaster::Broadcast(Messages::kResumeLevelSound);
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, false);
    engine::Broadcaster::Broadcast(Messages::kRestoreAds);
}

void AlmediaLinkService::ErrorOccurred(const services::AlmediaError& error) {
    engine::Log::Warning(fmt::format("[Almedia] {}: {}", error.Code, error.Message));
}

void AlmediaLinkService::LogLine(services::AlmediaLogLevel level, const std::string& message) {
    // Relies on the SDK's levels being ordered by severity. Whatever passes is logged as
    // information, with its real level in the text.
    if (level < services::AlmediaLogLevel::Info) return;
    engine::Log::Info(fmt::format("[Almedia] {}: {}", services::ToString(level), message));
}

}  // namespace AlmediaLink
