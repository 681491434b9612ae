// A small test game: a context boots into a scene, enters its controller, forwards frames once
// initialised, and changes scene behind a loading screen and transitions.

#include "framework/scene/context.h"

#include <gtest/gtest.h>

#include "engine/content/scene_loader.h"
#include "engine/scene/time.h"
#include "framework/pools/pool_manager.h"
#include "framework/register_components.h"
#include "framework/services/service_locator.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

using namespace Qorv::SceneManagement;

namespace {

// One list for the context, the scenes and the loading screen, so that their relative order can be
// compared. It outlives a test, hence the clearing in the fixture.
std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

struct TestGameContext : BaseContext {
    static void Describe(engine::Fields<TestGameContext>& f) { f.Inherit<BaseContext>(); }
    // Static, so it counts across instances: a second context that ran PreInitialize would raise
    // it to 2.
    static inline int preInitialized = 0;
    std::vector<bool> pauses;
    // Lets a test choose the moment of initialisation, since frames and pauses are forwarded only
    // from then on.
    void FinishBoot() { SetIsInitialized(true); }

protected:
    void PreInitialize() override {
        BaseContext::PreInitialize();
        ++preInitialized;
        Qorv::Services::ServiceLocator::Register<Qorv::Pools::IPoolService>(
            std::make_shared<Qorv::Pooling::InternalPoolService>());
    }
    engine::Task<> Initialize() override {
        co_await BaseContext::Initialize();
        // Recorded after the base has finished, so the entry marks the end of the initialisation,
        // not its start.
        Trail().push_back("Initialize");
    }
    void OnPause(bool paused) override { pauses.push_back(paused); }
    void OnLoadSceneComplete() override { Trail().push_back("complete"); }
};

// Two distinct scene controller types from one body. The type name chosen by N has to match the
// sceneType entries and the component keys in the scene files below.
template <int N>
struct TestScene : BaseSceneControllerOf<TestGameContext> {
    static constexpr const char* kTypeName = N == 0 ? "FirstScene" : "SecondScene";
    // The template keyword is required because the type of f depends on N; without it the angle
    // bracket would be parsed as a comparison.
    static void Describe(engine::Fields<TestScene>& f) { f.template Inherit<BaseSceneController>(); }
    int executed = 0;
    engine::Task<> RequestAssets() override {
        Trail().push_back(std::string(kTypeName) + ".RequestAssets");
        co_return;
    }
    void Execute() override {
        BaseSceneController::Execute();
        ++executed;
    }
    void Exit(bool reload) override {
        // The flag tells a reload of the same scene type from a move to another one; the last part
        // of the scene change test relies on this text.
        Trail().push_back(std::string(kTypeName) + (reload ? ".Exit(reload)" : ".Exit"));
        BaseSceneController::Exit(reload);
    }

protected:
    void OnEnter() override {
        BaseSceneController::OnEnter();
        Trail().push_back(std::string(kTypeName) + ".OnEnter");
    }
};
using FirstScene = TestScene<0>;
using SecondScene = TestScene<1>;

struct RecordingLoading : BaseLoadingScene {
    static void Describe(engine::Fields<RecordingLoading>& f) { f.Inherit<BaseLoadingScene>(); }
    // Static because the loading screen despawns itself in EndLoading, before the test reads the
    // values.
    static inline std::vector<float> progress;
    void StartLoading(BaseContext&) override { Trail().push_back("loading.Start"); }
    void LoadingProgress(float p) override { progress.push_back(p); }
    void EndLoading() override {
        Trail().push_back("loading.End");
        Despawn();
    }
};

// The first two entries are usable. The others are deliberate edge cases: ghost has no scene file
// behind it, first-again repeats the type of first, and typeless has no type at all. The last two
// are reported as errors at boot.
constexpr const char* kSceneData = R"(
      _startingScene: FirstScene
      _sceneData:
        - {sceneName: first, sceneType: FirstScene, enterTransitionPrefab: kit/null_transition,
           exitTransitionPrefab: kit/null_transition, loadingScenePrefab: kit/loading}
        - {sceneName: second, sceneType: SecondScene, enterTransitionPrefab: kit/null_transition,
           exitTransitionPrefab: kit/null_transition, loadingScenePrefab: kit/loading}
        - {sceneName: ghost, sceneType: GhostScene}
        - {sceneName: first-again, sceneType: FirstScene}
        - {sceneName: typeless}
)";

class ContextTest : public testing_support::EngineTest {
protected:
    ContextTest() : content_("context") {
        // The types are registered before a scene is loaded, because the files name their
        // components by type.
        framework_layer::RegisterComponents();
        engine::ComponentRegistry::Register<TestGameContext>();
        engine::ComponentRegistry::Register<FirstScene>();
        engine::ComponentRegistry::Register<SecondScene>();
        engine::ComponentRegistry::Register<RecordingLoading>();
        Trail().clear();
        RecordingLoading::progress.clear();
        TestGameContext::preInitialized = 0;
        content_.Write("kit/null_transition.yaml", "name: Transition\nNullSceneTransition: {}\n");
        content_.Write("kit/loading.yaml", "name: Loading\nRecordingLoading: {}\n");
        // The raw string begins with a line break, so its indented keys continue the
        // TestGameContext mapping opened here. Changing either indentation would move the keys to
        // another level.
        std::string context = std::string("  - name: Context\n    PoolManager: {}\n    TestGameContext:") + kSceneData;
        content_.Write("scenes/first.yaml", "children:\n" + context + "  - {name: Scene, FirstScene: {}}\n");
        // The second scene carries a context of its own, as every scene of a game may.
        content_.Write("scenes/second.yaml", "children:\n" + context + "  - {name: Scene2, SecondScene: {}}\n");
    }
    // The pool manager in the scene files is held by a singleton that would otherwise carry over
    // into the next test.
    ~ContextTest() override { Qorv::Util::UnitySingleton<Qorv::Pooling::PoolManager>::Forget(); }

    // Loads the first scene and steps until the context has entered it. The context is left
    // uninitialised, so a test that needs forwarding calls FinishBoot itself.
    TestGameContext& Boot() {
        engine::SceneLoader::LoadSceneAsync("first");
        Step(4);
        auto* context = dynamic_cast<TestGameContext*>(BaseContext::Instance());
        EXPECT_NE(context, nullptr);
        return *context;
    }
    template <class T>
    T* Find() {
        return World().FindComponent<T>();
    }

    testing_support::ContentDir content_;
};

TEST_F(ContextTest, BootsIntoTheFirstSceneAndForwardsOnlyOnceInitialised) {
    TestGameContext& context = Boot();
    EXPECT_EQ(TestGameContext::preInitialized, 1);
    EXPECT_EQ(Trail(),
              (std::vector<std::string>{"Initialize", "FirstScene.RequestAssets", "FirstScene.OnEnter", "complete"}));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Scene Type is missing. Please check scene controller type of typeless"),
              1);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Duplicate scene data type between first and first-again"), 1);
    auto* scene = Find<FirstScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsEnter());
    EXPECT_EQ(scene->Context(), &context);

    Engine().Pause(true);
    Step(3);
    // The scene has been entered but the context is not initialised, so three frames and a pause
    // reach neither the scene nor OnPause.
    EXPECT_EQ(scene->executed, 0);
    EXPECT_TRUE(context.pauses.empty());

    context.FinishBoot();
    Engine().Pause(true);
    Step(3);
    // Once initialised, three steps give three executions, paused or not, and the second pause
    // request is the only one recorded.
    EXPECT_EQ(scene->executed, 3);
    EXPECT_EQ(context.pauses, std::vector<bool>{true});
}

TEST_F(ContextTest, ChangesSceneBehindTheLoadingScreenAndKeepsOneContext) {
    TestGameContext& context = Boot();
    context.FinishBoot();
    Trail().clear();
    // A scale other than 1 makes the reset visible: the change of scene puts it back to 1 at once.
    engine::Time::SetTimeScale(0.5f);

    context.LoadSceneAsync<SecondScene>();
    context.LoadSceneAsync<FirstScene>();  // ignored: a change is under way
    EXPECT_TRUE(context.IsLoading());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    Step(90);

    EXPECT_FALSE(context.IsLoading());
    // Here "complete" comes before the new scene requests its assets, whereas at boot it is the
    // last entry. The loading screen ends only after the scene was entered.
    EXPECT_EQ(Trail(), (std::vector<std::string>{"FirstScene.Exit", "loading.Start", "complete",
                                                 "SecondScene.RequestAssets", "SecondScene.OnEnter", "loading.End"}));
    // The second scene file brings its own context, yet the count stays at 1 and the first
    // instance survives, so the newcomer is dropped before its PreInitialize.
    EXPECT_EQ(TestGameContext::preInitialized, 1);
    EXPECT_EQ(World().FindComponents<TestGameContext>().size(), 1u);
    EXPECT_EQ(BaseContext::Instance(), &context);
    ASSERT_NE(Find<SecondScene>(), nullptr);
    EXPECT_EQ(Find<FirstScene>(), nullptr);
    EXPECT_TRUE(Find<SecondScene>()->IsEnter());

    // The bar: the engine's load in the first half, a second of frame time in the second.
    auto& p = RecordingLoading::progress;
    ASSERT_GE(p.size(), 3u);
    EXPECT_LE(p.front(), 0.5f);
    EXPECT_FLOAT_EQ(p.back(), 1.0f);
    // The bar may pause but must not run backwards where the first half hands over to the second.
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_GE(p[i], p[i - 1]);
    EXPECT_EQ(World().FindComponent<RecordingLoading>(), nullptr);
    EXPECT_EQ(World().FindComponent<NullSceneTransition>(), nullptr);

    Trail().clear();
    // Asking for the type that is already showing is accepted and treated as a reload.
    context.LoadSceneAsync<SecondScene>();
    Step(90);
    EXPECT_EQ(Trail().front(), "SecondScene.Exit(reload)");
}

TEST_F(ContextTest, AChangeToAMissingSceneIsLoggedAndALaterChangeIsAccepted) {
    TestGameContext& context = Boot();
    // A type absent from the table is refused within the call, so the error can be read without a
    // step.
    context.LoadSceneTypeAsync("NoSuchScene");
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Scene type does not exist"), 1);
    context.LoadSceneTypeAsync("GhostScene");  // in the table, but the engine has no such scene
    Step(5);
    // The failed load has to clear the loading state, or the change below would be ignored as one
    // already under way.
    EXPECT_FALSE(context.IsLoading());
    EXPECT_GE(Logged(engine::LogLevel::Error, "ghost"), 1);
    context.LoadSceneAsync<SecondScene>();
    Step(90);
    EXPECT_NE(Find<SecondScene>(), nullptr);
}

}  // namespace

namespace {

using ShippedContent = testing_support::EngineTest;

TEST_F(ShippedContent, TheTransitionAndLoadingTemplatesBuild) {
    // The content root is shared by the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    std::string previous = engine::Content::Root();
    engine::Content::SetRoot(std::string(TRICKDOOR_SOURCE_DIR) + "/content");
    framework_layer::RegisterComponents();
    auto& transition = engine::Templates::InstantiateNow("framework/transitions/null");
    auto& loading = engine::Templates::InstantiateNow("framework/loading/null");
    EXPECT_NE(transition.GetComponent<NullSceneTransition>(), nullptr);
    EXPECT_NE(loading.GetComponent<NullLoadingScene>(), nullptr);
    engine::Content::SetRoot(previous);
}

}  // namespace
