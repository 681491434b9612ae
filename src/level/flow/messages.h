#pragma once
// The names of the broadcaster messages that level actions send or hear, each spelled once.

namespace VisualFlow::Messages {

inline constexpr const char* kPauseLevel = "pauselevel";  // bool: true pauses, false resumes
inline constexpr const char* kStopTimer = "stoptimer";    // bool: true stops the countdown
inline constexpr const char* kPlayAgain = "playAgain";
inline constexpr const char* kShowWinIcon = "showwinicon";
inline constexpr const char* kPlayWinParticle = "playwinparticle";
inline constexpr const char* kInteraction = "interaction";
inline constexpr const char* kCorrectOption = "correctoption";
inline constexpr const char* kDisableUiInteract = "disableUIinteract";  // bool, always false here
inline constexpr const char* kPlayRewardAds = "playrewardads";
inline constexpr const char* kSetActionComplete = "setactioncomplete";

}  // namespace VisualFlow::Messages
