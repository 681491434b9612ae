#pragma once
// The level loader: loads a level's template by address on demand, keeps the load handle, and
// releases templates when the level session asks. Two loads of one level share one handle; a
// failed load is reported and its handle stays until it is released, so a second load of that
// level gives no template either.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/levels/level_repository.h"
#include "engine/content/template.h"

namespace LeveLoaders {

class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    /// The level's template, or null when it cannot be loaded.
    virtual engine::Task<std::shared_ptr<const engine::TemplateAsset>> Load(std::string levelId) = 0;
    virtual void Release(const std::string& levelId) = 0;
    virtual void ReleaseAllExcept(const std::vector<std::string>& levelIds) = 0;
    virtual void ReleaseAll() = 0;
};

class AddressableLevelLoader final : public ILevelLoader {
public:
    /// Where a failed load is reported (crash reporting): a line, then the fault.
    using FailureReport = std::function<void(const std::string& line, const std::string& error)>;

    /// Templates live at `folder` + the level's address ("levels/" + "L_004").
    AddressableLevelLoader(const RemoteLevel::ILevelRepository& levels, FailureReport report = {},
                           std::string folder = "levels/");
    ~AddressableLevelLoader() override;

    engine::Task<std::shared_ptr<const engine::TemplateAsset>> Load(std::string levelId) override;
    void Release(const std::string& levelId) override;
    void ReleaseAllExcept(const std::vector<std::string>& levelIds) override;
    void ReleaseAll() override;
    std::size_t HandleCount() const { return state_->handles.size(); }

    struct State {
        std::map<std::string, engine::AssetHandle<engine::TemplateAsset>> handles;  // by template address
        FailureReport report;
        std::string folder;
    };

private:
    const RemoteLevel::ILevelRepository& levels_;
    std::shared_ptr<State> state_;
};

}  // namespace LeveLoaders
