#pragma once
// Stored settings: a key-value preference store of ints, floats and strings that outlives the
// process. Reads and writes change memory; Save writes the file (sealed, atomically). The store
// also saves itself when the application pauses or quits (Attach). A file that is damaged is set
// aside as "<name>-damaged" and the store starts empty, so every reader gets its default.
//
// A key holds one kind at a time: reading it as another kind gives the default, as when it is
// missing. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Engine;
class FileSystem;

class StoredSettings {
public:
    /// Opens (and reads) the file at `path`.
    StoredSettings(FileSystem& fs, std::string path);
    ~StoredSettings();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file when something changed. A failure is logged and the values stay in
    /// memory, to be written by the next Save.
    bool Save();
    bool Dirty() const { return dirty_; }
    /// Saves at every pause and at quit of `engine`, until Detach or destruction.
    void Attach(Engine& engine);
    void Detach();
    const std::string& Path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Read();
    void OnPause(bool paused);
    void OnQuit();

    FileSystem& fs_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    Engine* attached_ = nullptr;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

/// The process-wide stored settings, kept in the data folder as "settings".
class Prefs {
public:
    /// Opens the store of the data folder (again, when it changed) and returns it.
    static StoredSettings& Store();
    /// Uses `store` from now on (tests, tools); null goes back to the data folder's.
    static void Use(StoredSettings* store);

    static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) { return Store().GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = "") {
        return Store().GetString(key, fallback);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
    /// Saves the store at every pause and at quit of `engine` (the app calls it once).
    static void Attach(Engine& engine) { Store().Attach(engine); }
};

}  // namespace engine
