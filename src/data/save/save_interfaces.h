#pragma once
// The versioned save manager's contracts: a saver and a loader per save-format version, the save
// record's root, and the strategies that copy between the live game and a record.

#include <memory>
#include <string>

#include "engine/storage/file_system.h"
#include "engine/storage/save_files.h"

namespace Qorv::SaveLoad {

/// Where and how records are stored: the store of the data folder unless a test gives another.
struct SaveGameSettings {
    engine::SaveFiles* files = nullptr;
    engine::SaveFiles& Files() const { return files ? *files : engine::SaveFiles::Default(); }
};

class ISaveRoot {
public:
    virtual ~ISaveRoot() = default;
    virtual int SaveRootVersion() const = 0;
    /// Gives every missing part of the record a fresh default.
    virtual void FixNullSaveContainers() = 0;
};

class IGameSaver {
public:
    virtual ~IGameSaver() = default;
    virtual int SaveFileVersion() const = 0;
    /// Builds a fresh record from the live game and writes it under `fileName`.
    virtual bool Save(const std::string& fileName) = 0;
    /// Writes the given record.
    virtual bool Save(const ISaveRoot& root, const std::string& fileName) = 0;
    virtual SaveGameSettings Settings() const = 0;
};

class IGameLoader {
public:
    virtual ~IGameLoader() = default;
    virtual int SaveFileVersion() const = 0;
    /// Reads the file, or builds a fresh record when it is missing, and applies it to the game.
    virtual bool Load(const std::string& fileName) = 0;
    virtual bool LoadFromRaw(const std::string& raw, std::shared_ptr<ISaveRoot>& root, bool runStrategies) = 0;
    virtual std::string GetRawFileText(const std::string& fileName) = 0;
    virtual SaveGameSettings Settings() const = 0;
    /// Whether the file reads and decodes as this loader's record, without applying it.
    enum class Check { Good, Missing, Damaged, Unreadable };
    virtual Check CheckFile(const std::string& fileName) = 0;
};

template <class Record, class Context>
class ISaveStrategy {
public:
    virtual ~ISaveStrategy() = default;
    virtual void Save(int version, Record& root, Context& context) = 0;
};

template <class Record, class Context>
class ILoadStrategy {
public:
    virtual ~ILoadStrategy() = default;
    virtual void Load(int version, Record& root, Context& context, bool firstLoad) = 0;
};

class ISaveManager {
public:
    virtual ~ISaveManager() = default;
    virtual bool NeedRecoverFromCorruptedSave() = 0;
    virtual void AddSaveLoadStrategy(std::shared_ptr<IGameSaver> saver, std::shared_ptr<IGameLoader> loader) = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual IGameSaver* GetSaver(int index) const = 0;
    virtual IGameLoader* GetLoader(int index) const = 0;
    virtual std::string GetRawFileContent() = 0;
    virtual void ParseRootToSaveFile(const ISaveRoot& root, int version) = 0;
};

}  // namespace Qorv::SaveLoad

namespace Qorv::Utils {
struct DiskUtil {
    /// No space left on the device, or over the quota.
    static bool IsDiskFull(const engine::IoError& error) { return error.IsDiskFull(); }
};
}  // namespace Qorv::Utils
