#pragma once
// The broadcaster names the rewards link sends, each spelled once. Screens that listen for them
// (the in-level screen's banner, the win screen's MREC, the resume ad) use these.

namespace AlmediaLink::Messages {

/// The game's own dialogs or the SDK's screens are gone: banner and MREC may show again.
inline constexpr const char* kRestoreAds = "restoreads";
/// An outside screen opens: the next return to the game is no reason for an app-open ad.
inline constexpr const char* kSkipNextResumeAd = "skipnextresumead";
inline constexpr const char* kPauseLevelSound = "pauselevelsound";
inline constexpr const char* kResumeLevelSound = "resumelevelsound";

}  // namespace AlmediaLink::Messages
