// The framework's test game: a scene file holds a context with the pool and the dialogs, an
// installer with two plug-ins, the UI with one screen, and the scene controller. Booting enters
// the controller, which shows its screen and a dialog and publishes on the bus once the context
// is initialised; the plug-ins, installed in order after that, hear the later messages.

#include <gtest/gtest.h>

#include "engine/content/scene_loader.h"
#include "engine/core/broadcaster.h"
#include "framework/core/disposable.h"
#include "framework/dialogs/dialogs.h"
#include "framework/events/async_message_bus.h"
#include "framework/plugins/plugins.h"
#include "framework/register_components.h"
#include "framework/scene/context.h"
#include "framework/ui/fake_services.h"
#include "framework/ui/scene_presenter.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

using namespace Qorv;
using Tavo::Events::AsyncBus::AsyncMessageBus;
using Tavo::Events::AsyncBus::IAsyncPublisher;
using Tavo::Events::AsyncBus::IAsyncSubscriber;

namespace {

// Carries no data: its type alone tells the bus which subscribers to call.
struct BootCompleted {};
struct LevelWon {
    int LevelOrder = 0;
};

std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

struct ToyContext : SceneManagement::BaseContext {
    static void Describe(engine::Fields<ToyContext>& f) { f.Inherit<BaseContext>(); }
    // Shared ownership lets the same bus be registered under two interfaces below.
    std::shared_ptr<AsyncMessageBus> bus = std::make_shared<AsyncMessageBus>();
    void FinishBoot() { SetIsInitialized(true); }

protected:
    void PreInitialize() override {
        BaseContext::PreInitialize();
        // Both registrations resolve to one object, so what is sent through the publisher reaches
        // those who subscribed through the other interface.
        Services::ServiceLocator::Register<IAsyncSubscriber>(bus);
        Services::ServiceLocator::Register<IAsyncPublisher>(bus);
        // Found on the context's own object, where the scene file places it. It is initialised
        // before being registered, so whoever looks it up gets a manager that is ready for use.
        auto* dialogs = GetComponent<UI::DialogManager>();
        dialogs->Initialize();
        Services::ServiceLocator::Register<UI::DialogManager>(dialogs);
    }
};

struct HomeView : UI::BaseView {
    static void Describe(engine::Fields<HomeView>& f) { f.Inherit<BaseView>(); }
};

// The screen object itself is not a component. It obtains its view through AddView, and the scene
// file supplies a HomeView under the UI object.
struct HomeScreen : UI::BaseViewPresenter {
    using BaseViewPresenter::BaseViewPresenter;
    HomeView* view = nullptr;
    void AddViews() override { view = AddView<HomeView>(); }
    void AddChildren() override {}
    void OnShow() override { Trail().push_back("HomeScreen.OnShow"); }
};

// Declared ahead because the presenter names the scene as a template argument while the scene's
// own base names the presenter.
struct HomeScene;
struct HomePresenter : UI::BaseScenePresenterOf<HomeScene> {
    static void Describe(engine::Fields<HomePresenter>&) {}

protected:
    void Initialize(HomeScene&) override { Trail().push_back("HomePresenter.Initialize"); }
};

struct HomeScene : SceneManagement::BaseSceneControllerOf<ToyContext, HomePresenter> {
    static void Describe(engine::Fields<HomeScene>& f) { f.Inherit<BaseSceneController>(); }
    engine::Task<> RequestAssets() override { return engine::CompletedTask(); }

protected:
    void OnEnter() override {
        BaseSceneController::OnEnter();
        // Started without being awaited, so OnEnter returns at the first suspension in Boot and
        // the rest runs over the next frames.
        Boot().Forget();
    }

private:
    // Shows the screen, releases the installer and publishes the first message, in that order. The
    // two frame waits separate these stages.
    engine::Task<> Boot() {
        auto screen = std::make_shared<HomeScreen>(*ScenePresenter(), *ScenePresenter()->Transform());
        // The presenter keeps the screen, which otherwise would have no owner once this coroutine
        // ends.
        ScenePresenter()->AddViewPresenter(screen);
        screen->Show();
        co_await engine::NextFrame();  // the splash would boot the services here
        // Fulfils the condition ToyInstaller waits for; no plug-in is installed before this.
        Context()->FinishBoot();
        UI::YesNoDialog* ask = nullptr;
        if (Services::ServiceLocator::GetService<UI::DialogManager>()->TryShowModalDialog(
                Framework::DialogId::GenericYesNo, ask))
            Trail().push_back("dialog shown");
        // Gives the installer a frame to install and begin the listeners. They subscribe in
        // Install, so a message published before that would find no listener.
        co_await engine::NextFrame();
        Services::ServiceLocator::GetService<IAsyncPublisher>()->PublishAsync(BootCompleted{}).Forget();
    }
};

// Two plug-in types from one body, told apart in the trail by name. Both subscribe to the same
// messages, which makes the order of delivery visible.
template <int N>
struct Listener : Tavo::Games::Plugins::MonoPlugin {
    static constexpr const char* kTypeName = N == 0 ? "FirstListener" : "SecondListener";
    static void Describe(engine::Fields<Listener>&) {}
    // Holds the subscriptions made in Install until Uninstall disposes of them together.
    Tavo::Games::DisposableBag bag;
    engine::Task<> Install() override {
        Trail().push_back(std::string(kTypeName) + ".Install");
        auto* bus = Services::ServiceLocator::GetService<IAsyncSubscriber>();
        // The handler captures nothing: the name it uses is a static constant, so it does not
        // depend on the plug-in object.
        bag.Add(bus->Subscribe<BootCompleted>([](BootCompleted, engine::CancellationToken) {
            Trail().push_back(std::string(kTypeName) + " heard boot");
            return engine::CompletedTask();
        }));
        bag.Add(bus->Subscribe<LevelWon>([](LevelWon m, engine::CancellationToken) {
            Trail().push_back(std::string(kTypeName) + " heard level " + std::to_string(m.LevelOrder));
            return engine::CompletedTask();
        }));
        co_return;
    }
    engine::Task<> Uninstall() override {
        bag.Dispose();
        co_return;
    }
    engine::Task<> Begin() override {
        Trail().push_back(std::string(kTypeName) + ".Begin");
        co_return;
    }
    engine::Task<> End() override { co_return; }
};

/// Waits for the context to be initialised, then installs and begins its plug-ins.
struct ToyInstaller : Tavo::Games::Plugins::MonoPluginInstaller {
    static void Describe(engine::Fields<ToyInstaller>& f) { f.Optional("context", &ToyInstaller::context); }
    engine::Ref<ToyContext> context;
    void Awake() override {
        MonoPluginInstaller::Awake();
        // Run suspends until the context is ready, so it is started here and left to finish on its
        // own.
        Run().Forget();
    }
    engine::Task<> Run() {
        // The reference is tested first, so an unset context just keeps the wait going instead of
        // being dereferenced.
        co_await engine::WaitUntil([this] { return context && context->IsInitialized(); });
        // Install is awaited to its end first, which is why both Install entries precede the first
        // Begin in the trail.
        co_await Install();
        co_await Begin();
    }
};

// References between objects are written as names: the installer points to Context and the scene
// controller to UI. SecondListener sits on a child of Plugins, so the installer has to walk down
// the hierarchy and reaches it after FirstListener.
constexpr const char* kScene = R"(
children:
  - name: Context
    PoolManager: {}
    DialogManager:
      modalDialogData: [{modelType: YesNoDialog, id: GenericYesNo, modalPrefab: kit/yes_no}]
    ToyContext:
      _startingScene: HomeScene
      _sceneData: [{sceneName: home, sceneType: HomeScene, enterTransitionPrefab: kit/null_transition}]
  - name: Plugins
    ToyInstaller: {context: Context}
    FirstListener: {}
    children: [{name: Second, SecondListener: {}}]
  - name: UI
    Canvas: {}
    HomePresenter: {}
    children: [{name: Home, Canvas: {}, HomeView: {}}]
  - {name: Scene, HomeScene: {_scenePresenter: UI}}
)";

// The dialog's prefab, written to the path that modalPrefab names in the scene. Its bgCanvasGroup
// and contentRoot refer to the two children by name.
constexpr const char* kYesNo = R"(name: YesNo
components:
  Canvas: {}
  YesNoDialog: {bgCanvasGroup: Bg, contentRoot: Content, showSound: SFX_Popup}
children:
  - {name: Bg, CanvasGroup: {}}
  - {name: Content}
)";

class TestGame : public testing_support::EngineTest {
protected:
    TestGame() : content_("test-game") {
        // Registration precedes the load, since the scene file is built by looking up component
        // types by name.
        framework_layer::RegisterComponents();
        engine::ComponentRegistry::Register<ToyContext>();
        engine::ComponentRegistry::Register<HomeView>();
        engine::ComponentRegistry::Register<HomePresenter>();
        engine::ComponentRegistry::Register<HomeScene>();
        engine::ComponentRegistry::Register<Listener<0>>();
        engine::ComponentRegistry::Register<Listener<1>>();
        engine::ComponentRegistry::Register<ToyInstaller>();
        Trail().clear();
        content_.Write("scenes/home.yaml", kScene);
        content_.Write("kit/yes_no.yaml", kYesNo);
        content_.Write("kit/null_transition.yaml", "NullSceneTransition: {}\n");
    }
    ~TestGame() override { Util::UnitySingleton<Pooling::PoolManager>::Forget(); }
    testing_support::ContentDir content_;
    fake_services::Services services;
};

TEST_F(TestGame, BootsShowsAScreenAndADialogInstallsPluginsInOrderAndPassesMessages) {
    engine::SceneLoader::LoadSceneAsync("home");
    Step(8);
    // The dialog entry precedes the installs because Boot continues after FinishBoot without
    // yielding, while the installer notices the change only when its wait is next checked. The
    // boot message comes a frame later and finds both listeners.
    EXPECT_EQ(Trail(), (std::vector<std::string>{"HomePresenter.Initialize", "HomeScreen.OnShow", "dialog shown",
                                                 "FirstListener.Install", "SecondListener.Install",
                                                 "FirstListener.Begin", "SecondListener.Begin",
                                                 "FirstListener heard boot", "SecondListener heard boot"}));
    auto* view = World().FindComponent<HomeView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(World().FindComponents<UI::YesNoDialog>().size(), 1u);

    Trail().clear();
    Services::ServiceLocator::GetService<IAsyncPublisher>()->PublishAsync(LevelWon{4}).Forget();
    // No step is needed: both handlers finish at once, so the message with level 4 is delivered
    // within the call, in order of subscription.
    EXPECT_EQ(Trail(), (std::vector<std::string>{"FirstListener heard level 4", "SecondListener heard level 4"}));
}

}  // namespace
