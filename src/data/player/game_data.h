#pragma once
// GameData: the single in-memory record of the player's progress and settings. The composition
// root makes it once (New); the save load overwrites most of it, and every change of progress or
// settings is followed by a save. Readers and writers use the members directly.
//
// The static members are counters and flags kept in the stored settings under keys of their
// own, so they survive a lost save file and are shared by every instance.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Games {

class GameData {
public:
    static GameData New();

    bool Vibration = true;
    bool Sound = true;
    bool Music = true;
    int CurrentLevelOrder = 1;
    std::string CurrentGameMode = "normal";  // not saved
    int LastCompletedLevelOrder = 1;
    int LevelTop = 1;
    int LevelIndex = 0;
    int ContainerTop = 1;
    int CurrentContainer = 1;
    int LastCompleteContainer = 1;
    int SpecialLevelIndex = 0;
    int CurrentSpecialContainer = 1;
    /// Ids of the unlocked erasers. Shared with the save record after a load: adding an id here
    /// changes what the next save writes.
    std::shared_ptr<std::vector<int>> gamedatalistEraseCurrent = std::make_shared<std::vector<int>>();
    bool IsAdCoolDowning = false;  // not saved
    bool CanShowInter = true;      // not saved
    int CurrentErase = 1;
    std::string firstSessionTime;  // "MM/dd/yyyy HH:mm:ss"; empty until the first load
    std::shared_ptr<std::vector<std::string>> completeBonusLevels = std::make_shared<std::vector<std::string>>();
    bool Rated = false;
    bool IsReceiveReward = false;

    void SetCurrentLevelOrder(int order) { CurrentLevelOrder = order; }
    int GetCurrentLevelOrder() const { return CurrentLevelOrder; }
    void SetLastCompletedLevelOrder(int order) { LastCompletedLevelOrder = order; }
    void SetTopLevel(int order) { LevelTop = order; }
    void SetLevelIndex(int index) { LevelIndex = index; }
    void SetTopContainer(int container) { ContainerTop = container; }
    void SetCurrentContainer(int container) { CurrentContainer = container; }
    void SetLastCompleteContainer(int container) { LastCompleteContainer = container; }
    void SetSpecialLevelIndex(int index) { SpecialLevelIndex = index; }
    void SetCurrentSpecialContainer(int container) { CurrentSpecialContainer = container; }
    void SetCurrentErase(int id) { CurrentErase = id; }
    void SetRated(bool rated) { Rated = rated; }
    void SetListErase(std::shared_ptr<std::vector<int>> list) { gamedatalistEraseCurrent = std::move(list); }
    void SetCompleteBonusLevel(std::shared_ptr<std::vector<std::string>> list) {
        completeBonusLevels = std::move(list);
    }

    // Kept in the stored settings.
    static bool IsFirstTimeShowHardLevel();
    static void SetIsFirstTimeShowHardLevel(bool value);
    static int LogCompletedLevel();
    static void SetLogCompletedLevel(int order);
    /// Lifetime ad revenue; stored as a float, so it reads back narrowed. Flushes.
    static double Ltv();
    static void SetLtv(double value);
    /// Flushes.
    static int AlmediaLinkLastAutoPopupLevel();
    static void SetAlmediaLinkLastAutoPopupLevel(int level);

    /// The level-completion log: after a win of order n (1 to 20), stores n when it is higher.
    static void RecordCompletedLevel(int order);

    /// The local time as the invariant general pattern: "MM/dd/yyyy HH:mm:ss".
    static std::string FormatSessionTime(std::int64_t unixSeconds);
    static std::string NowAsSessionTime();
    /// The inverse of FormatSessionTime; nothing for text that does not read.
    static std::optional<std::int64_t> ParseSessionTime(const std::string& text);
};

}  // namespace Games
