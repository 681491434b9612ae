/*
 * Drives the save manager against real folders on disk and checks which progress a later load
 * finds. Game ties one set of live data to a folder and a manager; SaveProgress and Loaded each
 * build a fresh Game, so nothing passes between a save and a load except the files. A small
 * version 1 format, built from the strategies and codec here, lets the tests convert a version 0
 * file upward. RunSweep repeats a save, an adoption or a conversion with one file operation
 * failing at a time, and accepts only the old or the new progress afterwards.
 */
#include <gtest/gtest.h>

#include "data/save/convertible_save_manager.h"
#include "data/support/player_context.h"
#include "engine/core/log.h"
#include "engine/storage/faulty_files.h"
#include "game/save/game_save.h"

using namespace testing_support;
using Qorv::SaveLoad::ConvertibleSaveManager;
using Qorv::SaveLoad::SaveGameSettings;

namespace {

/// A second save-format version: the same player record with one more member, so that a load
/// of version 0 converts upward.
struct SaveRootV1 final : Qorv::SaveLoad::ISaveRoot {
    SaveLoad::SaveRoot inner;
    // Marks the new format in the file. V1Saver fills only inner, so this keeps its initial 1,
    // which the conversion test reads back from Save1.
    int Format = 1;
    int SaveRootVersion() const override { return 1; }
    void FixNullSaveContainers() override { inner.FixNullSaveContainers(); }
    static void Describe(engine::Fields<SaveRootV1>& f) {
        f.Optional("PlayerSave", &SaveRootV1::inner);
        f.Optional("Format", &SaveRootV1::Format);
    }
};

// Both version 1 strategies hand inner to the version 0 strategies, so the player record is
// written and read by the same code in both versions.
struct V1Saver final : Qorv::SaveLoad::ISaveStrategy<SaveRootV1, SaveLoad::IPlayerSaveContext> {
    void Save(int v, SaveRootV1& root, SaveLoad::IPlayerSaveContext& c) override {
        SaveLoad::PlayerSaver().Save(v, root.inner, c);
    }
};
struct V1Loader final : Qorv::SaveLoad::ILoadStrategy<SaveRootV1, SaveLoad::IPlayerSaveContext> {
    void Load(int v, SaveRootV1& root, SaveLoad::IPlayerSaveContext& c, bool first) override {
        SaveLoad::PlayerLoader().Load(v, root.inner, c, first);
    }
};

class GameSaverV1 final : public Qorv::SaveLoad::BaseGameSaver<SaveRootV1, SaveLoad::IPlayerSaveContext> {
public:
    GameSaverV1(SaveLoad::IPlayerSaveContext& c, SaveGameSettings s) : BaseGameSaver(c), s_(s) {
        AddSaveStrategy(std::make_shared<V1Saver>());
    }
    int SaveFileVersion() const override { return 1; }
    SaveGameSettings Settings() const override { return s_; }
    SaveGameSettings s_;
};
class GameLoaderV1 final : public Qorv::SaveLoad::BaseGameLoader<SaveRootV1, SaveLoad::IPlayerSaveContext> {
public:
    GameLoaderV1(SaveLoad::IPlayerSaveContext& c, SaveGameSettings s) : BaseGameLoader(c), s_(s) {
        AddLoadStrategy(std::make_shared<V1Loader>());
    }
    int SaveFileVersion() const override { return 1; }
    SaveGameSettings Settings() const override { return s_; }
    SaveGameSettings s_;
};

}  // namespace

// Lets SaveRootV1 hold a SaveRoot as one member. The codec adds no level of its own: the player
// record itself stands under PlayerSave, with Format beside it. The specialisation must sit in a
// namespace that encloses engine, which is why the unnamed namespace is closed before it.
template <>
struct engine::FieldCodec<SaveLoad::SaveRoot> {
    static void Read(const Data& d, SaveLoad::SaveRoot& v, ReadContext& c) {
        engine::FieldCodec<std::shared_ptr<SaveLoad::PlayerSave>>::Read(d, v.PlayerSave, c);
    }
    static Data Write(const SaveLoad::SaveRoot& v) {
        return engine::FieldCodec<std::shared_ptr<SaveLoad::PlayerSave>>::Write(v.PlayerSave);
    }
    static void Copy(const SaveLoad::SaveRoot& from, SaveLoad::SaveRoot& to, CloneContext&) {
        // Copies the shared pointer, not the record: after this both roots point to one
        // PlayerSave, and a change through either shows in both.
        to.PlayerSave = from.PlayerSave;
    }
};

namespace {

/// A game on a folder of save files: its live data, its store and its manager.
struct Game {
    // The strategies are given the address of files and the context by reference, so a Game must
    // stay where it was built. Both members are declared before manager and are therefore
    // destroyed after it.
    Game(engine::FileSystem& fs, const std::string& folder, bool twoVersions = false) : files(fs, folder) {
        SaveGameSettings s{&files};
        SaveLoad::AddGameSaveStrategies(manager, context, s);
        if (twoVersions)
            manager.AddSaveLoadStrategy(std::make_shared<GameSaverV1>(context, s),
                                        std::make_shared<GameLoaderV1>(context, s));
    }
    PlayerContext context;
    engine::SaveFiles files;
    ConvertibleSaveManager manager;
};

struct Progress {
    int level, coins, eraser;
    friend bool operator==(const Progress&, const Progress&) = default;
};
// Level and eraser differ from the first-load value 1 in both, and all three values differ between
// the two, so neither a fall back to defaults nor a mix of both saves can pass for either one.
constexpr Progress kOld{3, 120, 4};
constexpr Progress kNew{5, 260, 7};

// Loads from the plain disk, without faults, and reads back the live data. This is not read-only:
// the load resolves leftover copies and may convert, so the files can differ afterwards.
Progress Loaded(const std::string& folder, bool twoVersions = false) {
    engine::DiskFileSystem disk;
    Game g(disk, folder, twoVersions);
    g.manager.Load();
    return {g.context.game.CurrentLevelOrder, g.context.Coins(), g.context.game.CurrentErase};
}

void SaveProgress(engine::FileSystem& fs, const std::string& folder, Progress p, bool twoVersions = false) {
    Game g(fs, folder, twoVersions);
    // Loads first, so that the save continues from the folder's state; in the save sweep the file
    // operations of this load are counted and made to fail too.
    g.manager.Load();
    g.context.Play(p.level, p.coins, p.eraser);
    g.manager.Save();
}

class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() : start_("save-start"), work_("save-work") {
        logId_ = engine::Log::AddListener([this](const engine::LogEntry& e) { log_.push_back(e.text); });
    }
    ~SaveManagerTest() override { engine::Log::RemoveListener(logId_); }
    bool Logged(const std::string& text) const {
        for (auto& l : log_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    TempFolder start_, work_;
    std::vector<std::string> log_;
    int logId_ = 0;
};

TEST_F(SaveManagerTest, FirstLoadGivesTheFirstLevelAndTheDefaultEraserAndWritesNothing) {
    engine::DiskFileSystem disk;
    Game g(disk, work_.Path());
    g.manager.Load();
    EXPECT_TRUE(Logged("Create save game version 0"));
    EXPECT_EQ(g.context.game.CurrentLevelOrder, 1);
    EXPECT_EQ(*g.context.game.gamedatalistEraseCurrent, std::vector<int>{1});
    EXPECT_EQ(g.context.game.CurrentErase, 1);
    EXPECT_EQ(g.context.game.firstSessionTime, "12/29/2026 09:30:00");
    // The load built the first-level data in memory only; the file appears with the first Save,
    // which leaves no helper copies behind.
    EXPECT_FALSE(g.files.Exists("Save0"));
    g.manager.Save();
    EXPECT_TRUE(g.files.Exists("Save0"));
    EXPECT_FALSE(g.files.Exists("Save0-Recovery"));
    EXPECT_FALSE(g.files.Exists("Save0-backup"));
}

TEST_F(SaveManagerTest, LoadAppliesTheRecordAndSharesItsLists) {
    engine::DiskFileSystem disk;
    SaveProgress(disk, work_.Path(), kOld);
    Game g(disk, work_.Path());
    g.context.game.Sound = true;
    g.manager.Load();
    EXPECT_EQ(Progress(g.context.game.CurrentLevelOrder, g.context.Coins(), g.context.game.CurrentErase), kOld);
    EXPECT_EQ(g.context.music, 100.0f);
    EXPECT_EQ(g.context.vibration, 1);
    // The list is the record's own: an eraser added now is in the next save.
    g.context.game.gamedatalistEraseCurrent->push_back(9);
    g.manager.Save();
    Game again(disk, work_.Path());
    again.manager.Load();
    EXPECT_EQ(again.context.game.gamedatalistEraseCurrent->back(), 9);
    // The challenge members are always written as their defaults.
    engine::Data stored = g.files.Load("Save0");
    EXPECT_EQ(stored.Find("PlayerSave")->Find("TopLevelChallenge")->AsInt(), 0);
}

TEST_F(SaveManagerTest, LeftoverCopiesAreResolvedAtLoad) {
    engine::DiskFileSystem disk;
    engine::SaveFiles w(disk, work_.Path());
    SaveProgress(disk, start_.Path(), kOld);
    // An interrupted save: the main file is new, its recovery copy old. The recovery wins.
    SaveProgress(disk, work_.Path(), kNew);
    std::filesystem::copy_file(start_.File("Save0"), work_.File("Save0-Recovery"));
    EXPECT_TRUE(Game(disk, work_.Path()).manager.NeedRecoverFromCorruptedSave());
    EXPECT_EQ(Loaded(work_.Path()), kOld);
    EXPECT_FALSE(w.Exists("Save0-Recovery"));
    EXPECT_EQ(Loaded(work_.Path()), kOld);  // "Save0" now holds it
    // A backup without a recovery copy changes nothing and is dropped.
    SaveProgress(disk, work_.Path(), kNew);
    std::filesystem::copy_file(start_.File("Save0"), work_.File("Save0-backup"));
    EXPECT_EQ(Loaded(work_.Path()), kNew);
    EXPECT_FALSE(w.Exists("Save0-backup"));
}

TEST_F(SaveManagerTest, DamagedFilesAreSetAsideNeverLost) {
    engine::DiskFileSystem disk;
    engine::SaveFiles w(disk, work_.Path());
    // A damaged recovery copy never replaces a good main file.
    SaveProgress(disk, work_.Path(), kNew);
    disk.Write(work_.File("Save0-Recovery"), "TDF1 00000000 3\nbad");
    EXPECT_EQ(Loaded(work_.Path()), kNew);
    EXPECT_TRUE(w.Exists("Save0-unreadable"));
    // A damaged main file is kept aside (numbered, the name being taken) and the backup loads.
    w.Copy("Save0", "Save0-backup");
    disk.Write(work_.File("Save0"), "garbage");
    EXPECT_EQ(Loaded(work_.Path()), kNew);
    EXPECT_TRUE(w.Exists("Save0-unreadable-2"));
    EXPECT_EQ(disk.Read(work_.File("Save0-unreadable-2")), "garbage");
    // With no good copy at all it is a first load, first-load values included.
    disk.Write(work_.File("Save0"), "{\"PlayerSave\": 5}");
    Game g(disk, work_.Path());
    g.manager.Load();
    EXPECT_EQ(g.context.game.CurrentErase, 1);
    EXPECT_EQ(g.context.game.firstSessionTime, "12/29/2026 09:30:00");
    EXPECT_TRUE(w.Exists("Save0-unreadable-3"));
}

TEST_F(SaveManagerTest, AdoptionTakesTheNewFileAndDropsTheOld) {
    engine::DiskFileSystem disk;
    SaveProgress(disk, work_.Path(), kOld);
    {
        // Plays the part of a save that comes from elsewhere: it never loads, and
        // ParseRootToSaveFile puts its root beside Save0 as Save0-new instead of replacing it.
        Game outside(disk, work_.Path());
        outside.context.Play(kNew.level, kNew.coins, kNew.eraser);
        SaveLoad::SaveRoot root;
        SaveLoad::PlayerSaver().Save(0, root, outside.context);
        outside.manager.ParseRootToSaveFile(root, 0);
    }
    engine::SaveFiles w(disk, work_.Path());
    ASSERT_TRUE(w.Exists("Save0-new"));
    EXPECT_EQ(Loaded(work_.Path()), kNew);
    EXPECT_TRUE(Logged("server SaveGame: Save0-new detected. try use loader version 0"));
    EXPECT_FALSE(w.Exists("Save0-new"));
    EXPECT_FALSE(w.Exists("Save0-backup"));
}

TEST_F(SaveManagerTest, OlderVersionsConvertUpward) {
    engine::DiskFileSystem disk;
    SaveProgress(disk, work_.Path(), kOld);
    // One load with both versions registered does it all: it reads Save0, writes the converted
    // root as Save1 and removes Save0.
    EXPECT_EQ(Loaded(work_.Path(), true), kOld);
    EXPECT_TRUE(Logged("Convert save from 0 to 1"));
    engine::SaveFiles w(disk, work_.Path());
    EXPECT_FALSE(w.Exists("Save0"));
    EXPECT_TRUE(w.Exists("Save1"));
    EXPECT_EQ(w.Load("Save1").Find("Format")->AsInt(), 1);
}

// Every file operation of a save fails in turn, in each way; the next load gives the old or the
// new progress, never the defaults, and the files are whole again afterwards.
struct Sweep {
    const char* name;
    bool twoVersions;
    // Prepares the start folder and names the two acceptable outcomes.
    std::function<void(const std::string& folder)> prepare;
    // The operation under fault.
    // The operation under fault; answers the progress the game runs on afterwards.
    std::function<Progress(engine::FileSystem& fs, const std::string& folder)> run;
    Progress a, b;
};

// First runs the operation once with a file system that only counts, then repeats it for each
// fault kind and each position k. With 10 counted operations that makes 4 x 10 = 40 runs, each
// from a fresh copy of the start folder.
void RunSweep(const Sweep& s, const TempFolder& start, const TempFolder& work) {
    s.prepare(start.Path());
    work.CopyFrom(start);
    FaultyFileSystem counter(-1, Fault::IoError);
    s.run(counter, work.Path());
    const int operations = counter.Count();
    // A run that hardly touches the files would let the sweep pass without testing anything.
    // ASSERT returns from this function only, which has to return void for it.
    ASSERT_GT(operations, 3) << s.name;
    for (Fault fault : {Fault::IoError, Fault::DiskFull, Fault::PartialWrite, Fault::ProcessDeath}) {
        for (int k = 1; k <= operations; ++k) {
            work.CopyFrom(start);
            FaultyFileSystem faulty(k, fault);
            try {
                Progress running = s.run(faulty, work.Path());
                // A failure the game lives through never leaves it on defaults either.
                EXPECT_TRUE(running == s.a || running == s.b) << s.name << ": " << FaultName(fault) << " at operation "
                                                              << k << " runs on level " << running.level;
            } catch (const ProcessDied&) {
            }
            // Fails if the run ended before operation k, which would mean that it no longer does
            // the same operations as the counting run. After a ProcessDied there is no running
            // game to judge, so only the load below counts.
            ASSERT_TRUE(faulty.Fired());
            Progress p = Loaded(work.Path(), s.twoVersions);
            EXPECT_TRUE(p == s.a || p == s.b) << s.name << ": " << FaultName(fault) << " at operation " << k << " of "
                                              << operations << " gave level " << p.level << ", coins " << p.coins;
            // The files are sound again: the same progress survives another round.
            EXPECT_EQ(Loaded(work.Path(), s.twoVersions), p) << s.name << ": " << FaultName(fault) << " at " << k;
        }
    }
}

TEST_F(SaveManagerTest, EveryFailingOperationOfASaveKeepsOldOrNewProgress) {
    RunSweep({"save", false,
              [](const std::string& folder) {
                  engine::DiskFileSystem disk;
                  SaveProgress(disk, folder, kOld);
              },
              [](engine::FileSystem& fs, const std::string& folder) {
                  SaveProgress(fs, folder, kNew);
                  // What the game holds in memory after Play, whether or not the save reached the
                  // disk; RunSweep checks the disk side with its own load.
                  return kNew;
              },
              kOld, kNew},
             start_, work_);
}

TEST_F(SaveManagerTest, EveryFailingOperationOfAnAdoptionKeepsOldOrNewProgress) {
    RunSweep({"adoption", false,
              [](const std::string& folder) {
                  engine::DiskFileSystem disk;
                  SaveProgress(disk, folder, kOld);
                  Game outside(disk, folder);
                  outside.context.Play(kNew.level, kNew.coins, kNew.eraser);
                  SaveLoad::SaveRoot root;
                  SaveLoad::PlayerSaver().Save(0, root, outside.context);
                  outside.manager.ParseRootToSaveFile(root, 0);
              },
              [](engine::FileSystem& fs, const std::string& folder) {
                  Game g(fs, folder);
                  // Only a load runs under fault, because the adoption happens inside it; a
                  // failure may leave the game on either progress.
                  g.manager.Load();
                  return Progress{g.context.game.CurrentLevelOrder, g.context.Coins(), g.context.game.CurrentErase};
              },
              kOld, kNew},
             start_, work_);
}

TEST_F(SaveManagerTest, EveryFailingOperationOfAConversionKeepsTheProgress) {
    RunSweep({"conversion", true,
              [](const std::string& folder) {
                  engine::DiskFileSystem disk;
                  SaveProgress(disk, folder, kOld);
              },
              [](engine::FileSystem& fs, const std::string& folder) {
                  Game g(fs, folder, true);
                  g.manager.Load();
                  Progress loaded{g.context.game.CurrentLevelOrder, g.context.Coins(), g.context.game.CurrentErase};
                  // Returned before Play can cover it up: a load that fell back to defaults would
                  // otherwise go on to be saved as kNew and look right.
                  if (loaded != kOld) return loaded;
                  g.context.Play(kNew.level, kNew.coins, kNew.eraser);
                  g.manager.Save();
                  return kNew;
              },
              kOld, kNew},
             start_, work_);
}

}  // namespace

namespace {

TEST(PlayerSaveContextTest, TheGameHandsItsPartsOver) {
    Games::GameData game = Games::GameData::New();
    auto currencies = Framework::CurrencyRepository::CreateDefault();
    ThreeLevels levels;
    // Starts at -1 so that the 0 expected below can only come from the callback.
    float music = -1;
    SaveLoad::PlayerSaveContext context(
        {&game, currencies.get(), &levels, nullptr, [&](float v) { music = v; }, nullptr});
    SaveLoad::SaveRoot root;
    root.PlayerSave->Music = false;
    SaveLoad::PlayerLoader().Load(0, root, context, true);
    EXPECT_EQ(music, 0.0f);
    EXPECT_EQ(game.CurrentLevelOrder, 1);
    // Only the length is compared, which checks the format but not the moment.
    EXPECT_EQ(game.firstSessionTime.size(), std::string("12/29/2026 09:30:00").size());
    std::shared_ptr<Qorv::SaveLoad::ISaveRoot> raw;
    // An empty object has no player record: the load is refused and raw stays null rather than
    // pointing to a default root.
    EXPECT_FALSE(SaveLoad::GameLoader(context).LoadFromRaw("{}", raw, true));
    EXPECT_EQ(raw, nullptr);
}

}  // namespace
