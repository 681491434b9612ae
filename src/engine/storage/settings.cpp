/*
 * Keeps settings in a map in memory, filled once from a sealed JSON file at construction and
 * written back as a whole by Save. The setters and deletions mark the map dirty, and Save does
 * nothing while it is clean. Attach hooks Save to the engine's pause and quit events, guarded by a
 * life token that Detach replaces. Prefs picks the store that its static calls reach: one set
 * through Use, or else its own for the current data folder.
 */
#include "engine/storage/settings.h"

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/file_system.h"
#include "engine/storage/sealed.h"

namespace engine {

namespace {
constexpr std::string_view kSettingsFile = "settings";
constexpr std::string_view kDamagedSuffix = "-damaged";
constexpr std::string_view kInts = "int";
constexpr std::string_view kFloats = "float";
constexpr std::string_view kStrings = "string";
}  // namespace

StoredSettings::StoredSettings(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) { Read(); }

// Only cuts off the event handlers. Changes that were not saved before this point are not written.
StoredSettings::~StoredSettings() { Detach(); }

void StoredSettings::Read() {
    values_.clear();
    if (!fs_.Exists(path_)) return;
    std::optional<std::string> payload;
    try {
        payload = Unseal(fs_.Read(path_));
    } catch (const IoError& e) {
        // A file that cannot be read is left where it is, unlike a damaged one; the store just
        // starts empty.
        Log::Error("[Settings] cannot read {}: {}", path_, e.what());
        return;
    }
    try {
        // Thrown inside the try so that a failed seal and undecodable JSON share the handler that
        // sets the file aside.
        if (!payload) throw ContentError("the checksum does not match");
        Data root = ParseJson(*payload, path_);
        // Filled apart from values_, so an error half-way leaves the store empty rather than
        // partly loaded. A key found in several groups keeps the last one read: string over float
        // over int.
        std::map<std::string, Value, std::less<>> read;
        if (const Data* ints = root.Find(kInts))
            for (const auto& [k, v] : ints->AsMap()) read[k] = static_cast<int>(v.AsInt());
        if (const Data* floats = root.Find(kFloats))
            for (const auto& [k, v] : floats->AsMap()) read[k] = static_cast<float>(v.AsDouble());
        if (const Data* strings = root.Find(kStrings))
            for (const auto& [k, v] : strings->AsMap()) read[k] = v.AsString();
        values_ = std::move(read);
    } catch (const ContentError& e) {
        std::string aside = path_ + std::string(kDamagedSuffix);
        Log::Error("[Settings] {} is damaged ({}); set aside as {}, defaults in use", path_, e.what(), aside);
        try {
            // Makes room for the new damaged file; only the latest one is kept.
            fs_.Remove(aside);
            fs_.Rename(path_, aside);
        } catch (const IoError& io) {
            Log::Error("[Settings] cannot set {} aside: {}", path_, io.what());
        }
    }
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Kinds are not converted: after SetFloat("x", 1), GetInt("x", 5) gives 5.
    auto* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    // Replaces the value whatever kind it had, so a key never holds two kinds at once.
    values_[std::string(key)] = value;
    dirty_ = true;
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
    dirty_ = true;
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    dirty_ = true;
}

bool StoredSettings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void StoredSettings::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void StoredSettings::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool StoredSettings::Save() {
    if (!dirty_) return true;
    // The variant's kind decides the group, which is how Read can tell an int from a float again.
    // All three groups are written, even when empty.
    Data ints = Data::MakeMap(), floats = Data::MakeMap(), strings = Data::MakeMap();
    for (const auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            ints.Set(k, Data(*i));
        else if (auto* f = std::get_if<float>(&v))
            floats.Set(k, Data(*f));
        else
            strings.Set(k, Data(std::get<std::string>(v)));
    }
    Data root = Data::MakeMap();
    root.Set(std::string(kInts), std::move(ints));
    root.Set(std::string(kFloats), std::move(floats));
    root.Set(std::string(kStrings), std::move(strings));
    try {
        fs_.MakeFolders(FolderOf(path_));
        WriteAtomically(fs_, path_, Seal(root.ToJson()));
    } catch (const IoError& e) {
        Log::Error("[Settings] cannot save {}: {}", path_, e.what());
        return false;
    }
    // Reached only after the write succeeded; on a failure the store stays dirty and the next Save
    // tries again.
    dirty_ = false;
    return true;
}

void StoredSettings::Attach(Engine& engine) {
    // Must come before the handlers copy life_, because it replaces the token: handlers made
    // earlier would be dead at once. It also stops an earlier Attach from saving a second time.
    Detach();
    attached_ = &engine;
    engine.onPause.Add([this, life = std::weak_ptr<int>(life_)](bool paused) {
        // The token is tested before `this` is used, since the handler can outlive the store.
        if (!life.expired()) OnPause(paused);
    });
    engine.onQuit.Add([this, life = std::weak_ptr<int>(life_)] {
        if (!life.expired()) OnQuit();
    });
}

void StoredSettings::Detach() {
    // Handlers added to the engine's events hold a weak life token: a new token orphans them.
    life_ = std::make_shared<int>(0);
    attached_ = nullptr;
}

void StoredSettings::OnPause(bool paused) {
    if (paused) Save();
}

void StoredSettings::OnQuit() { Save(); }

namespace {
// Not owned: a store passed to Use must outlive its use here, until another one or null is set.
StoredSettings* used = nullptr;
}

StoredSettings& Prefs::Store() {
    if (used) return *used;
    static std::unique_ptr<StoredSettings> own;
    std::string path = DataFolder::Path(kSettingsFile);
    if (!own || own->Path() != path) {
        // Pending changes go to the old folder's file before its store is destroyed. References
        // from earlier calls end with it, so fetch the store again after the data folder changes.
        if (own) own->Save();
        own = std::make_unique<StoredSettings>(DiskFileSystem::Instance(), path);
    }
    return *own;
}

void Prefs::Use(StoredSettings* store) { used = store; }

}  // namespace engine
