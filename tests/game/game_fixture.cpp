/*
 * Boots the real game scene inside a test and takes it down again without leaving state for the
 * next one. The constructor points the process-wide content root, data folder, preferences and
 * broadcast observer at this test, and the destructor detaches its observer and preferences and
 * restores the content root. Between them, Boot writes a configuration file, hands the platform
 * services to the context, loads the scene and steps frames until a level is playing. The
 * accessors then read the live context afresh on each call.
 */
#include "game/game_fixture.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "ads/display/driver_link.h"
#include "data/levels/level_repository.h"
#include "data/register_components.h"
#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/scene_loader.h"
#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/register_components.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"
#include "framework/register_components.h"
#include "framework/scene/context.h"
#include "game/context/game_context.h"
#include "game/register_components.h"
#include "game/scene/game_scene.h"
#include "level/register_components.h"
#include "services/register_components.h"
#include "services/remote_config/local_remote_config.h"

namespace game_test {
namespace fs = std::filesystem;

namespace {
// Each test builds a new fixture, but component registration is per process, so a static flag lets
// only the first one through.
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    engine_layer::RegisterComponents();
    services_layer::RegisterComponents();
    framework_layer::RegisterComponents();
    data_layer::RegisterComponents();
    level_layer::RegisterComponents();
    game_layer::RegisterComponents();
}
}  // namespace

// The process id keeps parallel test runs apart, and the counter keeps folders within one process
// apart. Whatever an earlier process with the same id left is removed first.
DataDir::DataDir() {
    static int n = 0;
    path = fs::temp_directory_path() / ("td-game-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    fs::remove_all(path);
    fs::create_directories(path);
}

DataDir::~DataDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
}

// A borrowed folder is left to its owner; otherwise the fixture makes its own. The header must
// keep ownData_ declared before data_, since data_ takes its pointer from it.
GameTest::GameTest(std::string levelProd, const DataDir* data)
    : ownData_(data ? nullptr : std::make_unique<DataDir>()),
      data_(data ? data : ownData_.get()),
      levelProd_(std::move(levelProd)) {
    RegisterOnce();
    previousContent_ = engine::Content::Root();
    engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
    engine::Templates::ClearCache();
    engine::DataFolder::Set(data_->path.string());
    settings_ = std::make_unique<engine::StoredSettings>(engine::DiskFileSystem::Instance(),
                                                         (data_->path / "settings").string());
    engine::Prefs::Use(settings_.get());
    engine::Broadcaster::SetObserver(
        [this](std::string_view name, const engine::Data::List&) { broadcasts.emplace_back(name); });
}

GameTest::~GameTest() {
    // The observer captures this fixture, so it goes first, before teardown can broadcast into it.
    engine::Broadcaster::SetObserver(nullptr);
    // The loop walks a copy of the root list, so destroying a root cannot disturb the iteration.
    for (auto& root : std::vector(World().Roots())) World().Destroy(root.get());
    Step(2);
    // Preferences are detached only after the world has gone, and before settings_ itself is
    // destroyed.
    engine::Prefs::Use(nullptr);
    engine::Templates::ClearCache();
    engine::Assets::Clear();
    engine::Content::SetRoot(previousContent_);
}

// Running out of time is not a failure here: the result of RunUntil is dropped, so callers check
// the level themselves. A failed assertion leaves only this method.
void GameTest::Boot(double seconds, bool withConfig) {
    Games::GamePlatform platform;
    fs::path config = data_->path / "config.json";
    {
        std::ofstream out(config);
        out << "{\"is_show_aoa\": false, \"require_internet\": false";
        if (!levelProd_.empty()) out << ", \"level_prod\": \"" << levelProd_ << "\"";
        if (!extraConfig.empty()) out << ", " << extraConfig;
        out << "}";
    }
    if (withConfig) {
        services::LocalRemoteConfigOptions options;
        options.source = config.string();
        platform.remoteConfig = std::make_shared<services::LocalRemoteConfig>(options);
    }
    platform.audioManager = audio;
    platform.editor = true;  // the short bar: the boot takes about five seconds
    platform.internet = std::make_shared<Ads::DriverReachability>();  // as driven: nothing is probed
    // Runs after the defaults are set, so an override can replace them, and before the platform is
    // moved away.
    ConfigurePlatform(platform);
    Games::GameContext::SetPlatform(std::move(platform));
    auto load = engine::SceneLoader::LoadSceneAsync("game");
    ASSERT_FALSE(load->Failed()) << load->Error();
    RunUntil([this] { return !LevelAddress().empty(); }, seconds);
}

Games::GameContext* GameTest::Context() const { return Games::GameContext::Current(); }

Games::GameScene* GameTest::Scene() const {
    auto* context = Context();
    return context ? dynamic_cast<Games::GameScene*>(context->CurrentSceneController()) : nullptr;
}

std::string GameTest::LevelAddress() const {
    auto* scene = Scene();
    return scene && scene->IsPlaying() && scene->CurrentLevel() ? scene->CurrentLevel()->PrefabAddress() : "";
}

int GameTest::LevelOrder() const {
    auto* scene = Scene();
    return scene && scene->IsPlaying() && scene->CurrentLevel() ? scene->CurrentLevel()->Order() : 0;
}

int GameTest::Broadcasts(const std::string& name) const {
    return static_cast<int>(std::count(broadcasts.begin(), broadcasts.end(), name));
}

// Only "levels" is a real folder, because one entry must be left out of it; everything else is a
// link to the shipped content. Held as a member of a derived fixture, it is built after the base
// constructor and so its root wins.
ContentWithoutLevel::ContentWithoutLevel(const std::string& level) {
    namespace fs = std::filesystem;
    const fs::path content = TRICKDOOR_SOURCE_DIR "/content";
    copy_ = fs::temp_directory_path() / ("td-content-" + std::to_string(::getpid()) + "-" + level);
    fs::remove_all(copy_);
    fs::create_directories(copy_ / "levels");
    for (const auto& entry : fs::directory_iterator(content))
        if (entry.path().filename() != "levels")
            fs::create_directory_symlink(entry.path(), copy_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(content / "levels"))
        if (entry.path().filename() != level)
            fs::create_symlink(entry.path(), copy_ / "levels" / entry.path().filename());
    engine::Content::SetRoot(copy_.string());
}

ContentWithoutLevel::~ContentWithoutLevel() {
    // The root moves back before the copy is deleted. Removing the copy deletes the links, not the
    // content they point to.
    engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
    std::filesystem::remove_all(copy_);
}

}  // namespace game_test
