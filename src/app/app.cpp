#include "app/app.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ads/display/driver_link.h"
#include "ads/register_components.h"
#include "analytics/register_components.h"
#include "app/ad_services.h"
#include "app/content_settings.h"
#include "app/dev_tools.h"
#include "app/register_components.h"
#include "app/service_reports.h"
#include "data/register_components.h"
#include "devtools/register_components.h"
#include "engine/async/jobs.h"
#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/scene_loader.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/huge_pages.h"
#include "engine/host/window_host.h"
#include "engine/input/fingers.h"
#include "engine/register_components.h"
#include "engine/scene/engine.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings.h"
#include "framework/audio/audio_service.h"
#include "framework/register_components.h"
#include "game/ads/ad_setup.h"
#include "game/context/game_context.h"
#include "game/register_components.h"
#include "level/register_components.h"
#include "meta/register_components.h"
#include "services/local/process_exits.h"
#include "services/register_components.h"
#include "services/remote_config/local_remote_config.h"

namespace app {

const char* const kFirstScene = "game";

void RegisterAllComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine_layer::RegisterComponents();
    services_layer::RegisterComponents();
    framework_layer::RegisterComponents();
    data_layer::RegisterComponents();
    level_layer::RegisterComponents();
    analytics_layer::RegisterComponents();
    ads_layer::RegisterComponents();
    game_layer::RegisterComponents();
    meta_layer::RegisterComponents();
    devtools_layer::RegisterComponents();
    app_layer::RegisterComponents();
}

namespace {
// Pictures being decoded, the pixels handed to the render thread and software OpenGL's textures
// are blocks of up to megabytes that come and go with every level. glibc raises its mmap threshold
// to the size of each such block freed, and from then on carves them from its heaps, whose holes
// it keeps: resident memory crept up level after level. A fixed threshold keeps every block of
// 128 KiB or more mapped, and hands it back when freed. The workers each took an arena of their
// own, each keeping free space of its own; two arenas serve them as well.
void TuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
}
}  // namespace

App::App(Options options, std::unique_ptr<engine::Host> host)
    : options_(std::move(options)), engine_(std::make_unique<engine::Engine>()), host_(std::move(host)) {
    TuneAllocator();
    engine::HugePages::MoveCode();
    engine::Fingers::Attach();
    engine::DataFolder::Set(options_.dataDir);
    engine::Prefs::Attach(*engine_);
}

App::~App() {
    Quit();
    // Leaving by an exception (a broken first scene, a fault in a frame) is no normal end.
    if (exits_ && std::uncaught_exceptions() > 0)
        exits_->RecordCrash("ended by an exception");
    else if (exits_)
        exits_->RecordNormalExit();
    engine::Jobs::Drain();
    // The scene goes first, while the renderer its sprites drew with still stands.
    engine_.reset();
    engine::Assets::Clear();
    host_.reset();
}

void App::Boot() {
    engine::Log::SetFile((std::filesystem::path(options_.dataDir) / "trickdoor.log").string());
    engine::Content::SetRoot(options_.contentDir);
    RegisterAllComponents();
    host_->Open(*engine_);
    exits_ = StartCrashReports();
    engine_->onLowMemory.Add([exits = exits_] { exits->UpdateMemory(); });
    memoryNoted_ = std::chrono::steady_clock::now();
    engine::Startup::RunAll();
    WireServices();
    // Said before the first scene: once the game's context wakes, only exceptions are printed.
    engine::Log::Info("[app] started: content {}, data {}", options_.contentDir, options_.dataDir);
    if (options_.dataReadOnly)
        engine::Log::Warning(
            "[app] the data folder {} cannot be written: the game plays on, but keeps no progress, "
            "settings or reports",
            options_.dataDir);
    // A launch by a link: the game reads it as it starts.
    if (!options_.link.empty()) engine_->DeepLink(options_.link);
    std::string firstScene = FirstScene(options_, kFirstScene);
    auto first = engine::SceneLoader::LoadSceneAsync(firstScene);
    if (first->Failed()) throw engine::ContentError("the first scene \"" + firstScene + "\": " + first->Error());
    WireDevTools(options_);
}

void App::WireServices() {
    namespace fs = std::filesystem;
    Games::GamePlatform platform;
    services::LocalRemoteConfigOptions config;
    config.source =
        options_.config.empty() ? (fs::path(options_.contentDir) / "remote_config.json").string() : options_.config;
    platform.remoteConfig = std::make_shared<services::LocalRemoteConfig>(config);
    ReportServices reports = MakeReportServices();
    platform.analytics = reports.analytics;
    platform.attribution = reports.attribution;
    platform.social = reports.social;
    std::error_code ec;
    fs::path sounds = fs::read_symlink("/proc/self/exe", ec).parent_path() / "sound";
    platform.audioManager = std::make_shared<AudioService::MixerAudioManager>(sounds.string(), !host_->IsHeadless());
    platform.language = options_.lang;
    platform.editor = options_.dev;
    platform.ads = MakeLocalAdServices(options_.contentDir, reports.attribution);
    // Driven, reachability is the driver's switch and nothing leaves the machine; otherwise the
    // context probes the content's addresses itself.
    if (options_.driven)
        platform.internet = std::make_shared<Ads::DriverReachability>();
    else
        Tavo::Network::Monitors::UnityInternetMonitor::SetPingDomains(PingDomains(options_.contentDir));
    Games::GameContext::SetPlatform(std::move(platform));
}

void App::Frame() {
    host_->Frame();
    // A process that is killed leaves the memory it last noted in its exit record.
    constexpr auto kMemoryEvery = std::chrono::seconds(10);
    if (auto now = std::chrono::steady_clock::now(); exits_ && now - memoryNoted_ >= kMemoryEvery) {
        memoryNoted_ = now;
        exits_->UpdateMemory();
    }
}

void App::Quit() {
    if (quitSent_ || !engine_) return;
    quitSent_ = true;
    if (!engine_->QuitRequested()) engine_->Quit();
}

int App::Run() {
    while (!engine_->QuitRequested()) Frame();
    quitSent_ = true;
    return 0;
}

int RunGame(int argc, const char* const* argv) {
    ParseResult parsed = ParseOptions(argc, argv, false);
    if (parsed.exitCode >= 0) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    const Options& o = parsed.options;
    if (auto held = HoldDataFolder("trickdoor", o.dataDir); !held.empty()) {
        std::fprintf(stderr, "%s\n", held.c_str());
        return 2;
    }
    engine::HostOptions host;
    host.width = o.width;
    host.height = o.height;
    try {
        App app(o, std::make_unique<engine::WindowHost>(host));
        app.Boot();
        return app.Run();
    } catch (const engine::HostError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trickdoor: %s\n", e.what());
        return 1;
    }
}

}  // namespace app
