#pragma once
// The versioned save manager: one saver and one loader per save-format version, older files
// converted upward at load, companion copies around every write ("-Recovery" before a save,
// "-backup" while the file is replaced), and adoption of a replacement file ("Save0-new")
// written from outside.
//
// A stored save is never lost to a failure: a file that cannot be read or decoded is set aside
// as "Save<v>-unreadable" (numbered when that name is taken) and the load goes on with the next
// good copy among the recovery copy, the main file and the backup; with none it is a first load.
// A damaged recovery copy never replaces a good main file; after a failed adoption the file
// that was there before is loaded. Every failure is reported through the log only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/save/save_interfaces.h"

namespace Qorv::SaveLoad {

class ConvertibleSaveManager final : public ISaveManager {
public:
    static constexpr std::string_view kSavePrefix = "Save";
    static constexpr std::string_view kRecoverySuffix = "-Recovery";
    static constexpr std::string_view kBackupSuffix = "-backup";
    static constexpr std::string_view kNewSuffix = "-new";
    static constexpr std::string_view kUnreadableSuffix = "-unreadable";
    /// The replacement file that an outside source writes for adoption.
    static constexpr std::string_view kAdoptedFile = "Save0-new";

    bool NeedRecoverFromCorruptedSave() override;
    void AddSaveLoadStrategy(std::shared_ptr<IGameSaver> saver, std::shared_ptr<IGameLoader> loader) override;
    void Save() override;
    void Load() override;
    IGameSaver* GetSaver(int index) const override;
    IGameLoader* GetLoader(int index) const override;
    std::string GetRawFileContent() override;
    void ParseRootToSaveFile(const ISaveRoot& root, int version) override;

    static std::string FileName(int version);

private:
    struct Resolved {
        std::size_t index = 0;
        std::string file;
    };
    engine::SaveFiles& Files() const;
    bool Good(IGameLoader& loader, const std::string& name);
    void SetAside(const std::string& name, int version);
    void Recover(IGameLoader& top);
    void Adopt(IGameLoader& top);
    bool Resolve(std::size_t index, std::string& file);
    bool FindFirst(Resolved& found);
    void Finish(const std::string& loadedFrom);
    void Guarded(const char* what, const std::function<void()>& step);

    std::vector<std::shared_ptr<IGameSaver>> savers_;
    std::vector<std::shared_ptr<IGameLoader>> loaders_;
    bool protectMain_ = false;  // the main file could not be loaded: set it aside before a save
    std::string staleLower_;    // an older version's file whose conversion did not finish
};

}  // namespace Qorv::SaveLoad
