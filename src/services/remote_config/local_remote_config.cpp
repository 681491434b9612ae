/*
 * Keeps the remote values as two text maps, active and defaults, in one State that the service
 * shares with a running fetch. Construction fills the active map from the sealed file of an
 * earlier run. A fetch reads the source, parses it, and only after a good parse replaces the
 * active map, writes it back and notes the time. Lookups try the active map first and the defaults
 * second. A fetch that fails is recorded in `last` and returns false.
 */
#include "services/remote_config/local_remote_config.h"

#include <chrono>

#include "engine/async/completion.h"
#include "engine/async/jobs.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/sealed.h"

namespace services {

namespace {
constexpr std::string_view kActiveFile = "remote_config";
constexpr std::string_view kFilePrefix = "file://";

bool IsAddress(const std::string& source) { return source.starts_with("http://") || source.starts_with("https://"); }

std::string TextOf(const engine::Data& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool() ? "true" : "false";
    if (value.IsScalar()) return value.AsString();
    return value.ToJson();  // a nested value is kept as its JSON text
}
}  // namespace

// Held through a shared_ptr, so a fetch suspended at a co_await can finish after the service
// object is gone. `fs` is a plain pointer that keeps nothing alive: the file system must outlive
// the service and a running fetch.
struct LocalRemoteConfig::State {
    LocalRemoteConfigOptions options;
    engine::FileSystem* fs = nullptr;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    RemoteFetchInfo last;
    bool fetching = false;
    // Means nothing until everGood is set. A default time_point is the clock's epoch, which may
    // lie close to now, so without the flag a first fetch could be throttled.
    std::chrono::steady_clock::time_point lastGood{};
    bool everGood = false;

    // A missing file leaves the active map empty, as on a first run. Damaged content and read
    // errors are logged and not passed on, so the service still starts, with the defaults.
    void ReadActive() {
        try {
            if (!fs->Exists(options.activeFile)) return;
            auto payload = engine::Unseal(fs->Read(options.activeFile));
            std::string error;
            if (!payload || !ParseValues(*payload, active, error)) {
                active.clear();
                engine::Log::Error("[RemoteConfig] active values in {} are damaged; defaults in use",
                                   options.activeFile);
            }
        } catch (const engine::IoError& e) {
            engine::Log::Error("[RemoteConfig] cannot read {}: {}", options.activeFile, e.what());
        }
    }
    // Each value is written as a JSON string, even one that began as a number or a nested list.
    // ReadActive then gets the same text back through the string branch of TextOf.
    void WriteActive() {
        engine::Data root = engine::Data::MakeMap();
        for (const auto& [k, v] : active) root.Set(k, engine::Data(v));
        try {
            fs->MakeFolders(engine::FolderOf(options.activeFile));
            engine::WriteAtomically(*fs, options.activeFile, engine::Seal(root.ToJson()));
        } catch (const engine::IoError& e) {
            // The values are active for this run all the same.
            engine::Log::Error("[RemoteConfig] cannot keep the active values: {}", e.what());
        }
    }
    // Leaves `active`, `lastGood` and `fetching` alone. The caller clears `fetching` when its own
    // fetch ends; a call refused because another fetch is running must not clear it.
    void Fail(RemoteFetchFailure reason, std::string detail) {
        last = {RemoteFetchStatus::Failure, reason, std::move(detail)};
    }
};

LocalRemoteConfig::LocalRemoteConfig(LocalRemoteConfigOptions options, engine::FileSystem& fs)
    : state_(std::make_shared<State>()) {
    // The path has to be settled before ReadActive, which takes it from the stored options.
    if (options.activeFile.empty()) options.activeFile = engine::DataFolder::Path(kActiveFile);
    state_->options = std::move(options);
    state_->fs = &fs;
    state_->ReadActive();
}

LocalRemoteConfig::~LocalRemoteConfig() = default;

// Collects into a local map and moves it to `out` at the very end, so a failed parse leaves `out`
// as it was. Null members are dropped: {"a":"x","b":null} gives only "a", and a lookup of "b"
// falls back to its default.
bool LocalRemoteConfig::ParseValues(const std::string& text, std::map<std::string, std::string>& out,
                                    std::string& error) {
    try {
        engine::Data root = engine::ParseJson(text, "remote configuration");
        if (!root.IsMap()) {
            error = "not a JSON object";
            return false;
        }
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : root.AsMap())
            if (!value.IsNull()) values[key] = TextOf(value);
        out = std::move(values);
        return true;
    } catch (const engine::ContentError& e) {
        error = e.what();
        return false;
    }
}

// The new list replaces the old one whole, so a key it lacks loses its default. For a key listed
// twice the later entry wins.
engine::Task<> LocalRemoteConfig::SetDefaults(std::vector<std::pair<std::string, RemoteDefault>> defaults) {
    state_->defaults.clear();
    for (const auto& [key, value] : defaults) state_->defaults[key] = DefaultText(value);
    return engine::CompletedTask();
}

namespace {

struct FileResult {
    bool ok = false;
    std::string text;
    std::string error;
};

// The first lambda reads the file and turns an IoError into a result with `ok` false; the second
// hands that result to the waiting coroutine. Both share `result` by shared_ptr, and `path` is
// copied, so neither depends on the caller's locals.
engine::Task<FileResult> ReadFileOffThread(std::string path, engine::FileSystem* fs) {
    engine::Completion<FileResult> done;
    auto result = std::make_shared<FileResult>();
    engine::Jobs::Run(
        [path, fs, result] {
            try {
                result->text = fs->Read(path);
                result->ok = true;
            } catch (const engine::IoError& e) {
                result->error = e.what();
            }
        },
        [done, result]() mutable { done.TrySetResult(*result); });
    co_return co_await done;
}

// Takes the shared_ptr by value so that the coroutine frame owns a reference while suspended. Once
// `fetching` is set, each way out has to clear it, or later calls would be refused as already
// running.
engine::Task<bool> Fetch(std::shared_ptr<LocalRemoteConfig::State> s) {
    using Clock = std::chrono::steady_clock;
    if (s->fetching) {
        s->Fail(RemoteFetchFailure::Throttled, "a fetch is already running");
        co_return false;
    }
    // Only good fetches start the interval, so a failed one may be retried at once; an interval of
    // 0 turns the check off. With 60 seconds, a call 30 seconds after a good fetch is refused and
    // one after exactly 60 goes through.
    if (s->everGood && s->options.minimumInterval > 0 &&
        Clock::now() - s->lastGood < std::chrono::duration<double>(s->options.minimumInterval)) {
        s->Fail(RemoteFetchFailure::Throttled, "fetched too recently");
        co_return false;
    }
    s->fetching = true;
    s->last = {RemoteFetchStatus::Pending, RemoteFetchFailure::Error, {}};
    std::string text;
    // The reference stays valid across the awaits: `s` keeps the State alive, and the options do
    // not change after construction.
    const std::string& source = s->options.source;
    if (IsAddress(source)) {
        engine::HttpResponse r = co_await engine::Http::Get(source, s->options.fetchTimeout);
        // No answer arrived at all, so the detail is the transport's error text; an answer with a
        // bad status is handled below.
        if (!r.received) {
            s->fetching = false;
            s->Fail(RemoteFetchFailure::Error, r.error);
            co_return false;
        }
        if (!r.Succeeded()) {
            s->fetching = false;
            s->Fail(RemoteFetchFailure::Error, "status " + std::to_string(r.status));
            co_return false;
        }
        text = std::move(r.body);
    } else {
        std::string path = source.starts_with(kFilePrefix) ? source.substr(kFilePrefix.size()) : source;
        FileResult file = co_await ReadFileOffThread(path, s->fs);
        if (!file.ok) {
            s->fetching = false;
            s->Fail(RemoteFetchFailure::Error, file.error);
            co_return false;
        }
        text = std::move(file.text);
    }
    // Nothing below suspends, so the flag can be cleared here once for both the Invalid exit and
    // the good one.
    s->fetching = false;
    std::map<std::string, std::string> values;
    std::string error;
    if (!LocalRemoteConfig::ParseValues(text, values, error)) {
        s->Fail(RemoteFetchFailure::Invalid, error);
        co_return false;
    }
    // The new map replaces the old one whole: a key absent from this answer goes back to its
    // default, and an empty object clears every active value and still counts as success.
    s->active = std::move(values);
    s->WriteActive();
    s->last = {RemoteFetchStatus::Success, RemoteFetchFailure::Error, {}};
    s->lastGood = Clock::now();
    s->everGood = true;
    co_return true;
}

}  // namespace

engine::Task<bool> LocalRemoteConfig::FetchAndActivate() { return Fetch(state_); }

// An active value hides the default even when its text is empty. The text is copied into the
// result, so a later fetch does not change a value already handed out.
RemoteConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = state_->active.find(key); it != state_->active.end()) return {it->second, RemoteValueSource::Remote};
    if (auto it = state_->defaults.find(key); it != state_->defaults.end())
        return {it->second, RemoteValueSource::Default};
    return {};
}

RemoteFetchInfo LocalRemoteConfig::LastFetchInfo() const { return state_->last; }

}  // namespace services
