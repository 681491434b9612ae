#pragma once
// Keys of the stored settings that the player data owns. Each is spelled here once.

#include <string_view>

namespace Games::keys {
inline constexpr std::string_view kIsFirstTimeShowHardLevel = "IsFirstTimeShowHardLevel";
inline constexpr std::string_view kLogCompleteLevel = "LogCompleteLevel";
inline constexpr std::string_view kLtv = "ltv";
inline constexpr std::string_view kAlmediaLinkLastAutoPopupLevel = "almedia_link_last_auto_popup_level";
inline constexpr std::string_view kSessionCount = "session_count";
}  // namespace Games::keys
