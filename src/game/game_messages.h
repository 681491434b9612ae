/*
 * Holds the string keys that senders and listeners of the broadcaster share, the audio clip names,
 * and the small record types sent over the async bus. A broadcast reaches its listeners by
 * matching text, so taking both ends from one constant keeps them in step. LevelStarted and
 * LevelCompleted carry the level's order, while the other records are empty and tell their news by
 * type alone.
 */
#pragma once
// The broadcaster names and async-bus records of the level cycle, each spelled once.

namespace Games::Messages {

inline constexpr const char* kLevelWin = "lvwin";
inline constexpr const char* kLevelLose = "lvlose";
inline constexpr const char* kLevelBonusComplete = "lvbncoml";
inline constexpr const char* kPlayLevelAgain = "playlvagain";
// Differs from kPlayLevelAgain in letter case as well as in wording; the two are separate keys,
// and GameScene and LevelInteractionPlugin listen to this one.
inline constexpr const char* kPlayAgain = "playAgain";
// Listeners take the level order as an int argument, as SkipLevel sends it.
inline constexpr const char* kPlayLevel = "playlv";
inline constexpr const char* kHint = "hint";
inline constexpr const char* kSkip = "skip";
inline constexpr const char* kClearLevel = "clearlevel";
inline constexpr const char* kDeepLinkLevel = "deeplinklv";
// Sent with the level's LevelPlayer as its argument, as is the matching hide key.
inline constexpr const char* kShowGadsmeAds = "showgadsmeads";
inline constexpr const char* kHideGadsmeAds = "hidegadsmeads";
inline constexpr const char* kInteraction = "interaction";
inline constexpr const char* kShowHint = "showhint";
inline constexpr const char* kShowSkip = "showskip";
inline constexpr const char* kPauseLevelSound = "pauselevelsound";
inline constexpr const char* kResumeLevelSound = "resumelevelsound";
inline constexpr const char* kRestoreAds = "restoreads";
inline constexpr const char* kCheatForceShowAlmediaLink = "cheatforceshowalmedialink";

}  // namespace Games::Messages

namespace Games::Sounds {
inline constexpr const char* kClick = "SFX_Click";
inline constexpr const char* kBgMusic = "BgMusic";
inline constexpr const char* kHomeMusic = "HomeMusic";
inline constexpr const char* kDemonSmile = "Sfx_demon_smile";
inline constexpr const char* kSwipe = "Sfx_swipe";
inline constexpr const char* kClockCountdown = "Sfx_clock_countdown";
inline constexpr const char* kTimeOut = "Sfx_time_out";
inline constexpr const char* kFalse = "Sfx_false";
inline constexpr const char* kLaugh = "Sfx_laugh";
inline constexpr const char* kWhistle = "Sfx_whistle";
inline constexpr const char* kHumming = "Sfx_humming";
inline constexpr const char* kDoorOpen = "Sfx_door_open";
inline constexpr const char* kWin = "Sfx_win";
inline constexpr const char* kConfetti = "Sfx_confetti";
}  // namespace Games::Sounds

namespace Games {

// Records of the process-wide async bus.
struct BootGameCompleted {};
struct LoadLevelCompleted {};
struct GamePaused {};
struct GameResumed {};
// Immutable once built, so subscribers cannot change the order that others read.
class LevelStarted {
public:
    explicit LevelStarted(int levelOrder) : levelOrder_(levelOrder) {}
    int LevelOrder() const { return levelOrder_; }

private:
    int levelOrder_;
};
class LevelCompleted {
public:
    explicit LevelCompleted(int levelOrder) : levelOrder_(levelOrder) {}
    int LevelOrder() const { return levelOrder_; }

private:
    int levelOrder_;
};

}  // namespace Games
