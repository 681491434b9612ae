#pragma once
// The generic saver and loader of one save-format version over a record type and the context
// the strategies copy from and into. A record type has a public parameterless constructor and a
// field table (Describe); it is stored as the object graph its table writes.

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "data/save/save_interfaces.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace Qorv::SaveLoad {

namespace detail {
/// Unknown members of an older or newer file are skipped, missing ones keep their defaults.
struct LenientRead : engine::ReadContext {
    bool Strict() const override { return false; }
};
void LogSaveFailure(const std::string& fileName, const engine::IoError& error);
void LogLoadFailure(const std::string& fileName, const engine::IoError& error);
bool Readable(engine::SaveFiles& files, const std::string& name);

/// Appends `strategy` unless it is there already ("<kind> strategy has already been added ...").
template <class Strategy>
void AddOnce(std::vector<std::shared_ptr<Strategy>>& list, std::shared_ptr<Strategy> strategy, const char* kind) {
    if (std::find(list.begin(), list.end(), strategy) != list.end()) {
        engine::Log::Error(std::string(kind) + " strategy has already been added " +
                           engine::DemangledName(typeid(*strategy)));
        return;
    }
    list.push_back(std::move(strategy));
}
}  // namespace detail

template <class Record, class Context>
class BaseGameSaver : public IGameSaver {
public:
    using Strategy = ISaveStrategy<Record, Context>;

    explicit BaseGameSaver(Context& context) : context_(context) {}

    void AddSaveStrategy(std::shared_ptr<Strategy> strategy) {
        detail::AddOnce(strategies_, std::move(strategy), "Save");
    }

    bool Save(const std::string& fileName) override {
        Record root;
        return Write(fileName, &root, true);
    }
    bool Save(const ISaveRoot& root, const std::string& fileName) override {
        auto* record = dynamic_cast<const Record*>(&root);
        if (!record) {
            engine::Log::Error("Save Failed " + fileName + " the record is of another type");
            return false;
        }
        Record copy = *record;
        return Write(fileName, &copy, false);
    }

protected:
    Context& context_;

private:
    // The previous file is kept as "-backup" while the new one is written. The store itself is
    // atomic, so a failed write leaves the file as it was; the backup only stands in for a file
    // that is missing or damaged afterwards.
    bool Write(const std::string& fileName, Record* root, bool runStrategies) {
        engine::SaveFiles& files = Settings().Files();
        const std::string backup = fileName + "-backup";
        bool storing = false;
        try {
            if (files.Exists(fileName)) {
                files.Delete(backup);
                files.Copy(fileName, backup);
            }
            if (runStrategies)
                for (auto& s : strategies_) s->Save(SaveFileVersion(), *root, context_);
            storing = true;
            files.Store(fileName, engine::TypeInfoOf<Record>().Write(root));
            files.Delete(backup);
            return true;
        } catch (const engine::IoError& e) {
            detail::LogSaveFailure(fileName, e);
            if (storing) RestoreFromBackup(files, fileName, backup);
            return false;
        }
    }

    static void RestoreFromBackup(engine::SaveFiles& files, const std::string& fileName, const std::string& backup) {
        try {
            if (detail::Readable(files, fileName)) return;  // the old file is whole: nothing to undo
            if (!detail::Readable(files, backup)) return;
            files.Delete(fileName);
            files.Copy(backup, fileName);
            files.Delete(backup);
        } catch (const engine::IoError& e) {
            // The backup stays; the next load takes it when the main file is not readable.
            engine::Log::Error(std::string("Save Failed ") + fileName + " " + e.what());
        }
    }

    std::vector<std::shared_ptr<Strategy>> strategies_;
};

template <class Record, class Context>
class BaseGameLoader : public IGameLoader {
public:
    using Strategy = ILoadStrategy<Record, Context>;

    explicit BaseGameLoader(Context& context) : context_(context) {}

    void AddLoadStrategy(std::shared_ptr<Strategy> strategy) {
        detail::AddOnce(strategies_, std::move(strategy), "Load");
    }

    bool Load(const std::string& fileName) override {
        engine::SaveFiles& files = Settings().Files();
        try {
            bool firstLoad = !files.Exists(fileName);
            Record root;
            if (!firstLoad) {
                detail::LenientRead ctx;
                engine::TypeInfoOf<Record>().Read(&root, files.Load(fileName), ctx);
                root.FixNullSaveContainers();
            }
            Apply(root, firstLoad);
            return true;
        } catch (const engine::IoError& e) {
            detail::LogLoadFailure(fileName, e);
            return false;
        } catch (const engine::ContentError& e) {
            // A file of the right shape but wrong contents cannot be decoded either.
            detail::LogLoadFailure(fileName, engine::IoError(EBADMSG, e.what()));
            return false;
        }
    }

    bool LoadFromRaw(const std::string& raw, std::shared_ptr<ISaveRoot>& root, bool runStrategies) override {
        root.reset();
        try {
            auto record = std::make_shared<Record>();
            detail::LenientRead ctx;
            engine::TypeInfoOf<Record>().Read(record.get(), engine::ParseJson(raw, "raw save"), ctx);
            record->FixNullSaveContainers();
            if (runStrategies) Apply(*record, false);
            root = record;
            return true;
        } catch (const engine::ContentError& e) {
            engine::Log::Error(std::string("Load Save Game Failed raw text: ") + e.what());
            return false;
        }
    }

    Check CheckFile(const std::string& fileName) override {
        engine::SaveFiles& files = Settings().Files();
        try {
            if (!files.Exists(fileName)) return Check::Missing;
            Record root;
            detail::LenientRead ctx;
            engine::TypeInfoOf<Record>().Read(&root, files.Load(fileName), ctx);
            return Check::Good;
        } catch (const engine::IoError& e) {
            return e.Code() == EBADMSG ? Check::Damaged : Check::Unreadable;
        } catch (const engine::ContentError&) {
            return Check::Damaged;
        }
    }

    std::string GetRawFileText(const std::string& fileName) override {
        try {
            return Settings().Files().ReadText(fileName);
        } catch (const engine::IoError& e) {
            detail::LogLoadFailure(fileName, e);
            return "";
        }
    }

protected:
    Context& context_;

private:
    void Apply(Record& root, bool firstLoad) {
        for (auto& s : strategies_) s->Load(SaveFileVersion(), root, context_, firstLoad);
    }
    std::vector<std::shared_ptr<Strategy>> strategies_;
};

}  // namespace Qorv::SaveLoad
