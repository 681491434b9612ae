/*
 * Turns level ids into template addresses through the repository and keeps one asset handle per
 * address in a shared State. Load hands a handle to the Await coroutine, which waits and turns an
 * engine::ContentError into a null template; the release methods drop handles from the same map.
 * State is held by shared pointer because a waiting coroutine can outlive the loader and still
 * needs the report callback.
 */
#include "data/levels/level_loader.h"

#include <algorithm>

#include "engine/core/log.h"

namespace LeveLoaders {

AddressableLevelLoader::AddressableLevelLoader(const RemoteLevel::ILevelRepository& levels, FailureReport report,
                                               std::string folder)
    : levels_(levels), state_(std::make_shared<State>()) {
    state_->report = report ? std::move(report) : [](const std::string& line, const std::string& error) {
        engine::Log::Error(line);
        engine::Log::Error(error);
    };
    state_->folder = std::move(folder);
}

AddressableLevelLoader::~AddressableLevelLoader() { ReleaseAll(); }

namespace {
// Parameters are taken by value so that they live in the coroutine frame; references could dangle
// once Load has returned.
engine::Task<std::shared_ptr<const engine::TemplateAsset>> Await(std::shared_ptr<AddressableLevelLoader::State> state,
                                                                 engine::AssetHandle<engine::TemplateAsset> handle,
                                                                 std::string levelId, std::string address) {
    try {
        co_return co_await handle.Wait();
    } catch (const engine::ContentError& e) {
        // Only a handle that is still valid and marked failed is reported; an engine::ContentError
        // in any other state gives null without a report.
        if (handle.IsValid() && handle.Status() == engine::AssetStatus::Failed)
            state->report("[level] load FAILED " + levelId + " addr=" + address, e.what());
    }
    co_return nullptr;
}
}  // namespace

engine::Task<std::shared_ptr<const engine::TemplateAsset>> AddressableLevelLoader::Load(std::string levelId) {
    const RemoteLevel::LevelRuntime* level = levels_.GetById(levelId);
    if (!level) {
        engine::Log::Error("[level] no level " + levelId);
        return engine::FromResult(std::shared_ptr<const engine::TemplateAsset>());
    }
    const std::string& address = level->PrefabAddress();
    // The key is the address, not the level id, so two levels with one template share a handle,
    // and releasing either drops it for both.
    auto it = state_->handles.find(address);
    if (it == state_->handles.end())
        it = state_->handles.emplace(address, engine::Assets::Load<engine::TemplateAsset>(state_->folder + address))
                 .first;
    return Await(state_, it->second, levelId, address);
}

void AddressableLevelLoader::Release(const std::string& levelId) {
    const RemoteLevel::LevelRuntime* level = levels_.GetById(levelId);
    if (!level) return;
    auto it = state_->handles.find(level->PrefabAddress());
    if (it == state_->handles.end()) return;
    engine::Assets::Release(it->second);
    state_->handles.erase(it);
}

// Ids unknown to the repository are skipped, and an empty list releases everything.
void AddressableLevelLoader::ReleaseAllExcept(const std::vector<std::string>& levelIds) {
    std::vector<std::string> keep;
    for (const auto& id : levelIds)
        if (const auto* level = levels_.GetById(id)) keep.push_back(level->PrefabAddress());
    for (auto it = state_->handles.begin(); it != state_->handles.end();) {
        if (std::find(keep.begin(), keep.end(), it->first) == keep.end()) {
            engine::Assets::Release(it->second);
            // erase returns the next entry; the erased iterator may no longer be advanced.
            it = state_->handles.erase(it);
        } else {
            ++it;
        }
    }
}

void AddressableLevelLoader::ReleaseAll() {
    for (auto& [address, handle] : state_->handles) engine::Assets::Release(handle);
    state_->handles.clear();
}

}  // namespace LeveLoaders
