/*
 * Names the remote settings that the boot and the running game look up by text, so callers share
 * one spelling and a mistyped constant fails to compile. BuildBlueprint pairs the keys with their
 * fallback values. GameContext hands that blueprint to the config provider and waits for it before
 * starting the fetch, then reads values through these same constants.
 */
#pragma once
// The game's remote-configuration keys, each spelled once, and the blueprint of their in-app
// defaults in the order the start-up registers them.

#include <memory>
#include <string>

namespace Tavo::Configs {
// A forward declaration is enough here: BuildBlueprint is merely declared with a shared_ptr to
// this type, so includers don't pull in the config headers.
class IConfigBlueprint;
}

namespace Games::ConfigKeys {

// The quoted text is what the config provider is asked for, so changing it breaks the match with
// the remote entry, while renaming the constant affects just the code.
inline constexpr const char* kLevelDev = "level_dev";
// Read as one text by InitLevels, which combines it with the game's sheets to build the level
// catalogue.
inline constexpr const char* kLevelProd = "level_prod";
inline constexpr const char* kClientVersion = "client_version";
inline constexpr const char* kAdLevel = "ad_level";
inline constexpr const char* kAdsInterval = "ads_interval";
// Like level_hint, show_ad_levels, hard_level and gadsme_level, this is text that InitLevelConfigs
// parses into a LevelConfig once per boot.
inline constexpr const char* kLevelRate = "level_rate";
inline constexpr const char* kLevelHint = "level_hint";
inline constexpr const char* kLockLevel = "lock_level";
inline constexpr const char* kLockBursh = "lock_bursh";
inline constexpr const char* kIsShowAoa = "is_show_aoa";
// Looked up again at each reachability change, so a value fetched late still takes effect.
inline constexpr const char* kRequireInternet = "require_internet";
inline constexpr const char* kIsUsePlaygap = "is_use_playgap";
// Seconds, read as a float, so fractions such as 2.5 work.
inline constexpr const char* kInternetFailedDelay = "internet_failed_delay";
inline constexpr const char* kShowAdLevels = "show_ad_levels";
inline constexpr const char* kResumeAds = "resume_ads";
inline constexpr const char* kRatingPopup = "rating_popup";
inline constexpr const char* kShowOpenAds = "show_open_ads";
inline constexpr const char* kShowOpenAdsFirstOpen = "show_open_ads_first_open";
inline constexpr const char* kCollapsibleCooldown = "collapsible_cooldown";
inline constexpr const char* kShowCollapAd = "show_collap_ad";
inline constexpr const char* kShowCollapAdManually = "show_collap_ad_manually";
inline constexpr const char* kShowBanner = "show_banner";
inline constexpr const char* kShowInter = "show_inter";
inline constexpr const char* kShowMrec = "show_mrec";
inline constexpr const char* kShowRewarded = "show_rewarded";
inline constexpr const char* kAdmobBanner = "admob_banner";
inline constexpr const char* kMaxAoa = "max_aoa";
inline constexpr const char* kHardLevel = "hard_level";
inline constexpr const char* kHardLevelBaseTime = "hard_level_base_time";
inline constexpr const char* kHardLevelAdditionalTime = "hard_level_additional_time";
inline constexpr const char* kHardLevelWarningTime = "hard_level_warning_time";
inline constexpr const char* kGadsmeAds = "gadsme_ads";
inline constexpr const char* kGadsmeLevel = "gadsme_level";
inline constexpr const char* kCooldownInterAfterShowReward = "cooldown_inter_after_show_reward";
inline constexpr const char* kLevelTransitionSpeedMultiplier = "level_transition_speed_multiplier";
inline constexpr const char* kAlmediaLinkEnabled = "almedia_link_enabled";
inline constexpr const char* kAlmediaLinkUnlockLevel = "almedia_link_unlock_level";
inline constexpr const char* kAlmediaLinkPopupIntervalLevels = "almedia_link_popup_interval_levels";
inline constexpr const char* kAlmediaLinkCloseDelaySeconds = "almedia_link_close_delay_seconds";
inline constexpr const char* kLevelTransitionEnabled = "level_transition_enabled";

/// The default production level list: "Id,PrefabAddress" and one row per level, rows separated
/// by single blanks.
const std::string& DefaultLevelProd();

/// Every key with its in-app default, in registration order. `clientVersion` is the
/// application's version text.
std::shared_ptr<Tavo::Configs::IConfigBlueprint> BuildBlueprint(const std::string& clientVersion);

}  // namespace Games::ConfigKeys
