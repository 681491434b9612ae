/*
 * Keeps the savers and loaders sorted by version, so the last of each is the newest format, the
 * one Save writes. Load first settles leftovers with Recover and then Adopt, takes the lowest
 * version that has a good file and climbs from there: load, save as the next version, delete the
 * older file, until the newest version has loaded and Finish drops the copies. protectMain_ and
 * staleLower_ carry the outcome of a failed load or conversion over to the next Save. Strategies
 * have to be added first, since Save and Load without them only log an error.
 */
#include "data/save/convertible_save_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/save/base_game_saver.h"
#include "engine/core/log.h"

namespace Qorv::SaveLoad {

namespace {
constexpr const char* kFullDiskRecovery = "Cannot create recovery data because of full disk. Please clean up storage!";
constexpr const char* kOtherRecovery = "Cannot create recovery data. Please contact us for support!";
constexpr const char* kFullDiskLoad = "Cannot load data because of full disk. Please clean up storage!";
constexpr const char* kOtherLoad = "Cannot load data. Please contact us for support!";
// Rounds of resolving and loading that Load makes before it gives up and sets protectMain_.
constexpr int kLoadAttempts = 3;

// Lets the string_view suffixes be appended to a file name with +, which the standard library
// offers only from C++26 on. The first operand is taken by value, so the caller's name is not
// changed.
std::string operator+(std::string a, std::string_view b) { return a.append(b); }
}  // namespace

namespace detail {

void LogSaveFailure(const std::string& fileName, const engine::IoError& error) {
    engine::Log::Error("Save Failed " + fileName + " " + error.what() + " ");
    engine::Log::Error(Qorv::Utils::DiskUtil::IsDiskFull(error) ? kFullDiskLoad : kOtherLoad);
}

void LogLoadFailure(const std::string& fileName, const engine::IoError& error) {
    engine::Log::Error("Load Save Game Failed " + fileName);
    engine::Log::Error(Qorv::Utils::DiskUtil::IsDiskFull(error) ? kFullDiskLoad : kOtherLoad);
}

// Tells whether the store can load the file, without decoding it into a record as Good does.
// EBADMSG means bad contents and ends the check at once, while other errors get a second try. The
// saver template asks this before it puts a backup in place of the main file.
bool Readable(engine::SaveFiles& files, const std::string& name) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (!files.Exists(name)) return false;
            files.Load(name);
            return true;
        } catch (const engine::IoError& e) {
            if (e.Code() == EBADMSG) return false;
        }
    }
    return false;
}

}  // namespace detail

// Version 1 gives "Save1". Loaders find their files by this name alone, so changing its form would
// leave stored saves unfound.
std::string ConvertibleSaveManager::FileName(int version) { return std::string(kSavePrefix) + std::to_string(version); }

// The lists are sorted, so the newest loader's store is used, then the newest saver's, and the
// default store while nothing has been added.
engine::SaveFiles& ConvertibleSaveManager::Files() const {
    if (!loaders_.empty()) return loaders_.back()->Settings().Files();
    if (!savers_.empty()) return savers_.back()->Settings().Files();
    return engine::SaveFiles::Default();
}

// Save deletes its recovery copy once the write has succeeded, so one that is still there points
// to a save that failed or was cut short, or to a cleanup that failed. When the files cannot be
// listed the answer is false.
bool ConvertibleSaveManager::NeedRecoverFromCorruptedSave() {
    try {
        for (const auto& f : Files().List())
            if (f.name.find(kRecoverySuffix) != std::string::npos) return true;
    } catch (const engine::IoError& e) {
        engine::Log::Error(std::string("Cannot list the save files: ") + e.what());
    }
    return false;
}

// The two should be of the same version: Load pairs loader i with saver i + 1 by position, and
// that holds only while both lists sort alike. Neither may be null, as the sort and later calls
// dereference them unchecked.
void ConvertibleSaveManager::AddSaveLoadStrategy(std::shared_ptr<IGameSaver> saver,
                                                 std::shared_ptr<IGameLoader> loader) {
    savers_.push_back(std::move(saver));
    loaders_.push_back(std::move(loader));
    // Versions are distinct, so the order is total.
    auto byVersion = [](const auto& a, const auto& b) { return a->SaveFileVersion() < b->SaveFileVersion(); };
    std::sort(savers_.begin(), savers_.end(), byVersion);
    std::sort(loaders_.begin(), loaders_.end(), byVersion);
}

// The index is a position in version order, not a version number: with versions 0 and 3 added,
// index 1 gives version 3 and index 3 gives null. The manager keeps ownership.
IGameSaver* ConvertibleSaveManager::GetSaver(int index) const {
    return index < 0 || index >= static_cast<int>(savers_.size()) ? nullptr : savers_[index].get();
}

IGameLoader* ConvertibleSaveManager::GetLoader(int index) const {
    return index < 0 || index >= static_cast<int>(loaders_.size()) ? nullptr : loaders_[index].get();
}

// For steps whose failure must not stop the caller. Only IoError is caught; other exceptions pass
// through. A throw skips the rest of the step, which Finish relies on to learn whether its copy
// was made.
void ConvertibleSaveManager::Guarded(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const engine::IoError& e) {
        engine::Log::Error(fmt::format("{}: {}", what, e.what()));
    }
}

bool ConvertibleSaveManager::Good(IGameLoader& loader, const std::string& name) {
    // A read that fails for a passing reason is tried once more before the file counts as bad.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (loader.CheckFile(name)) {
            case IGameLoader::Check::Good:
                return true;
            case IGameLoader::Check::Missing:
            case IGameLoader::Check::Damaged:
                return false;
            case IGameLoader::Check::Unreadable:
                // Leaves the switch, not the loop, so the file is checked once more. A second
                // Unreadable ends in false.
                break;
        }
    }
    return false;
}

// The new name is built from the version, not from the name passed in, so "Save1-Recovery" also
// becomes "Save1-unreadable".
void ConvertibleSaveManager::SetAside(const std::string& name, int version) {
    engine::SaveFiles& files = Files();
    std::string base = FileName(version) + kUnreadableSuffix;
    try {
        std::string target = base;
        // Looks for a free name so that a file set aside earlier is kept: "Save1-unreadable", then
        // "Save1-unreadable-2", then "-3".
        for (int n = 2; files.Exists(target); ++n) target = base + "-" + std::to_string(n);
        files.Move(name, target);
        engine::Log::Error(fmt::format("Save file {} cannot be read; kept as {}", name, target));
    } catch (const engine::IoError& e) {
        // Left where it is: it is still never overwritten, since every write checks it first.
        engine::Log::Error(fmt::format("Save file {} cannot be read nor set aside: {}", name, e.what()));
    }
}

void ConvertibleSaveManager::Save() {
    if (savers_.empty()) {
        engine::Log::Error("Game cannot be saved. There is no game saver. Require at least one");
        return;
    }
    IGameSaver& saver = *savers_.back();
    const int v = saver.SaveFileVersion();
    const std::string main = FileName(v);
    const std::string recovery = main + kRecoverySuffix;
    engine::SaveFiles& files = saver.Settings().Files();
    // Set when Load ran out of attempts and the game runs on defaults. The main file may still
    // hold the player's progress, so it is moved away before this save takes its name.
    if (protectMain_) {
        if (files.Exists(main)) SetAside(main, v);
        protectMain_ = false;
    }
    // A failure here is only logged, and the save goes ahead without a recovery copy.
    try {
        files.Delete(recovery);
        files.Copy(main, recovery);
    } catch (const engine::IoError& e) {
        engine::Log::Error(std::string(e.what()) + "    " + "ConvertibleSaveManager.Save");
        engine::Log::Error(Qorv::Utils::DiskUtil::IsDiskFull(e) ? kFullDiskRecovery : kOtherRecovery);
    }
    if (saver.Save(main)) {
        // Removed only after a successful save. After a failed one the copy stays, and the next
        // Load puts it back through Recover.
        Guarded("Cannot remove the recovery copy", [&] { files.Delete(recovery); });
        if (!staleLower_.empty()) {
            // The older version's file is now behind this one: it must not win the next load.
            Guarded("Cannot remove the old save", [&] { files.Delete(staleLower_); });
            staleLower_.clear();
        }
        engine::Log::Info("Succeed in saving game successfully version {}", v);
    } else {
        engine::Log::Info("Failed to save game version {}", v);
    }
}

void ConvertibleSaveManager::Recover(IGameLoader& top) {
    engine::SaveFiles& files = Files();
    const int v = top.SaveFileVersion();
    const std::string main = FileName(v), recovery = main + kRecoverySuffix;
    if (!files.Exists(recovery)) return;
    if (!Good(top, recovery)) {
        SetAside(recovery, v);  // a damaged recovery copy never replaces the main file
        return;
    }
    // The recovery copy is copied rather than moved, so it outlives a failure halfway: if the main
    // file is already gone and the copy fails, Resolve can still load the companion. Finish
    // deletes it after a successful load.
    Guarded("Cannot restore the recovery copy", [&] {
        if (files.Exists(main)) {
            if (Good(top, main))
                files.Delete(main);
            else
                SetAside(main, v);
        }
        files.Copy(recovery, main);
    });
}

void ConvertibleSaveManager::Adopt(IGameLoader& top) {
    engine::SaveFiles& files = Files();
    const std::string adopted(kAdoptedFile);
    if (!files.Exists(adopted)) return;
    IGameLoader& zero = *loaders_.front();
    engine::Log::Info("server SaveGame: " + adopted + " detected. try use loader version 0");
    const int v = top.SaveFileVersion();
    const std::string main = FileName(v), backup = main + kBackupSuffix, first = FileName(0);
    // Checked before anything is moved, so a bad replacement file leaves the current save
    // untouched.
    if (!Good(zero, adopted)) {
        SetAside(adopted, 0);
        return;
    }
    try {
        // A main file that cannot be read is set aside, and a lone backup put back first, so that
        // the backup that adoption drops never holds the only copy.
        if (files.Exists(main) && !Good(top, main)) SetAside(main, v);
        if (!files.Exists(main) && files.Exists(backup) && Good(top, backup)) files.Move(backup, main);
        // From here the order matters: the main file becomes the backup before the adopted file
        // takes the version 0 name. With newest version 1, "Save1" moves to "Save1-backup" and
        // "Save0-new" becomes "Save0". FindFirst then meets "Save0" first and Load converts it
        // upward. With only version 0, main and first are the same name, and the move has already
        // freed it.
        files.Delete(backup);
        files.Move(main, backup);
        files.Delete(first);
        files.Move(adopted, first);
    } catch (const engine::IoError& e) {
        engine::Log::Exception(e);
        engine::Log::Error(Qorv::Utils::DiskUtil::IsDiskFull(e) ? kFullDiskLoad : kOtherLoad);
        // Put the previous file back, so the load runs on it rather than on defaults.
        Guarded("Cannot put the previous save back", [&] {
            if (!files.Exists(main) && files.Exists(backup)) files.Move(backup, main);
        });
    }
}

// Finds a good file for one version and writes its name to file, which stays unchanged when the
// result is false. It also has a side effect: a main file that fails the check is set aside.
bool ConvertibleSaveManager::Resolve(std::size_t index, std::string& file) {
    engine::SaveFiles& files = Files();
    IGameLoader& loader = *loaders_[index];
    const int v = loader.SaveFileVersion();
    const std::string main = FileName(v);
    if (files.Exists(main)) {
        if (Good(loader, main)) {
            file = main;
            return true;
        }
        SetAside(main, v);
    }
    // Older versions have only their main file to offer, because Save makes recovery copies for
    // the newest version alone.
    if (index + 1 != loaders_.size()) return false;
    // The newest version may also stand on a companion copy.
    for (const std::string& companion : {main + kRecoverySuffix, main + kBackupSuffix}) {
        if (files.Exists(companion) && Good(loader, companion)) {
            file = companion;
            return true;
        }
    }
    return false;
}

// Goes from the lowest version up, so an older file wins over a newer one. That is what lets an
// adopted version 0 file replace a newer save, and why a converted file has to be deleted.
bool ConvertibleSaveManager::FindFirst(Resolved& found) {
    for (std::size_t i = 0; i < loaders_.size(); ++i) {
        if (Resolve(i, found.file)) {
            found.index = i;
            return true;
        }
    }
    return false;
}

void ConvertibleSaveManager::Finish(const std::string& loadedFrom) {
    engine::SaveFiles& files = Files();
    const int v = loaders_.back()->SaveFileVersion();
    const std::string main = FileName(v), recovery = main + kRecoverySuffix, backup = main + kBackupSuffix;
    if (loadedFrom != main) {
        // Loaded from a companion: make it the main file again before any copy is dropped.
        bool restored = false;
        Guarded("Cannot restore the main save", [&] {
            files.Copy(loadedFrom, main);
            restored = true;
        });
        // The companion is still the only good copy, so nothing may be deleted. The next load can
        // use it again.
        if (!restored) return;
    }
    Guarded("Cannot remove the recovery copy", [&] { files.Delete(recovery); });
    Guarded("Cannot remove the backup copy", [&] { files.Delete(backup); });
}

void ConvertibleSaveManager::Load() {
    if (loaders_.empty()) {
        engine::Log::Error("Game cannot be loaded. There is no game loader. Require at least one");
        return;
    }
    IGameLoader& top = *loaders_.back();
    const int topVersion = top.SaveFileVersion();
    // Recover runs before Adopt, so that the main file which Adopt turns into the backup is
    // already the restored one.
    Recover(top);
    Adopt(top);

    for (int attempt = 0; attempt < kLoadAttempts; ++attempt) {
        Resolved found;
        if (!FindFirst(found)) {
            // No version has a usable file. With the main file absent, BaseGameLoader applies a
            // default record with firstLoad set. This writes nothing to disk; the first Save does.
            if (top.Load(FileName(topVersion))) {
                engine::Log::Info("Create save game version {}", topVersion);
                Guarded("Cannot remove the recovery copy",
                        [&] { Files().Delete(FileName(topVersion) + std::string(kRecoverySuffix)); });
            } else {
                engine::Log::Error("Failed to create save game version {}", topVersion);
            }
            return;
        }
        std::size_t i = found.index;
        std::string file = found.file;
        for (;;) {
            IGameLoader& loader = *loaders_[i];
            const int vi = loader.SaveFileVersion();
            if (!loader.Load(file)) {
                engine::Log::Error("Failed to load from save version {}", vi);
                break;  // resolve again: a file that went bad is set aside, a passing fault retried
            }
            if (i + 1 == loaders_.size()) {
                Finish(file);
                return;
            }
            // Conversion goes through the live game: the loader has just put the old save into it,
            // and the next version's saver writes that state out in its own format.
            if (i + 1 < savers_.size()) {
                IGameSaver& next = *savers_[i + 1];
                if (!next.Save(FileName(next.SaveFileVersion()))) {
                    engine::Log::Error("Failed to update save from save version {} to {}", vi, next.SaveFileVersion());
                    // The game runs on what was loaded; the older file stays until a save of the
                    // newest version has landed.
                    staleLower_ = file;
                    return;
                }
                engine::Log::Info("Convert save from {} to {}", vi, next.SaveFileVersion());
                // Deleted only now that the newer file is stored, so a failed conversion keeps the
                // old one.
                Guarded("Cannot remove the converted save", [&] { Files().Delete(file); });
            }
            ++i;
            // Normally finds the file just written and passes its name to the next turn of the
            // loop, which loads it in the newer format. If it is not good, a new attempt starts
            // from FindFirst.
            if (!Resolve(i, file)) {
                engine::Log::Error("Failed to load from save version {}", loaders_[i]->SaveFileVersion());
                break;
            }
        }
    }
    // The files stay as they are; the game runs on its defaults and the first save keeps the
    // main file aside instead of overwriting it.
    protectMain_ = true;
}

// Returns the text of the lowest version whose main file exists, the same order in which Load
// picks. Companion copies are not looked at, and the text is empty when there is no file.
std::string ConvertibleSaveManager::GetRawFileContent() {
    for (const auto& loader : loaders_) {
        std::string name = FileName(loader->SaveFileVersion());
        if (Files().Exists(name)) return loader->GetRawFileText(name);
    }
    return "";
}

// Needs both a loader and a saver of this version, though only the saver is used: a file that no
// loader could read back is not written.
void ConvertibleSaveManager::ParseRootToSaveFile(const ISaveRoot& root, int version) {
    auto hasVersion = [version](const auto& list) {
        return std::find_if(list.begin(), list.end(), [&](const auto& x) { return x->SaveFileVersion() == version; });
    };
    auto loader = hasVersion(loaders_);
    if (loader == loaders_.end()) {
        engine::Log::Error("gameLoader {} not exist. Cannot parse raw string into save file", version);
        return;
    }
    auto saver = hasVersion(savers_);
    if (saver == savers_.end()) {
        engine::Log::Error("gameSaver {} not exist. Cannot save file", version);
        return;
    }
    // Writes beside the main file, not over it. For version 0 the name is "Save0-new", which Adopt
    // picks up at the next Load. This overload stores the given record as it is and runs no
    // strategies, so the live game does not leak into it.
    if (!(*saver)->Save(root, FileName(version) + kNewSuffix))
        engine::Log::Error("failed to save rootSave with {}. ", version);
}

}  // namespace Qorv::SaveLoad
