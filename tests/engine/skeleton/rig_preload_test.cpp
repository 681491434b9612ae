// Figures read their rigs at once as they wake; a template loaded in the background has them read
// on workers first, so that the build finds them cached.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/preload.h"
#include "engine/content/scene_loader.h"
#include "engine/register_components.h"
#include "engine/scene/world.h"
#include "engine/skeleton/rig_loader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr const char* kRig =
    "rig: bowl\nimages: art\nbones:\n  - {name: root}\nslots: []\nattachments: {}\nskins:\n  default: {}\n"
    "animations:\n  idle: {duration: 1}\n";

class RigPreloads : public testing_support::EngineTest {
protected:
    RigPreloads() : content_("rig-preloads") {
        engine_layer::RegisterComponents();
        content_.Write("rigs/bowl.yaml", kRig);
        content_.Write("rigs/pet.yaml", kRig);
        content_.Write("rigs/broken.yaml", "rig: broken\nbones: 7\n");
        content_.Write("cast/pet.yaml", "name: Pet\ncomponents:\n  SkeletonAnimation: {skeletonData: ../rigs/pet}\n");
        content_.Write("scenes/figures.yaml",
                       "name: Figures\nchildren:\n"
                       "  - {name: Bowl, SkeletonAnimation: {skeletonData: ../rigs/bowl, animation: idle}}\n"
                       "  - {name: Pet, use: ../cast/pet}\n"
                       "  - {name: Broken, SkeletonAnimation: {skeletonData: ../rigs/broken}}\n");
    }
    /// Whether the rig is read and held already: a request of it is answered at once.
    static bool Held(const std::string& address) {
        auto rig = Assets::Load<SkeletonData>(address);
        const bool held = rig.IsDone() && rig.Result();
        Assets::Release(rig);
        return held;
    }
    testing_support::ContentDir content_;
};

}  // namespace

TEST_F(RigPreloads, ASceneIsPlacedWithTheRigsOfItsFiguresAndOfTheTemplatesItUsesRead) {
    auto op = SceneLoader::LoadSceneAsync("figures");
    op->allowSceneActivation = false;
    Step(6);
    ASSERT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_TRUE(Held("rigs/bowl"));
    EXPECT_TRUE(Held("rigs/pet"));
    op->allowSceneActivation = true;
    Step(2);
    ASSERT_TRUE(op->IsDone() && !op->Failed());
    int valid = 0;
    for (auto& root : World().Roots())
        if (auto* figure = root->GetComponent<SkeletonAnimation>()) valid += figure->IsValid() ? 1 : 0;
    EXPECT_EQ(valid, 2);  // the broken rig does not stop the build: its figure is placed and says so
    EXPECT_GE(Logged(LogLevel::Error, "broken"), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "which is not loaded"), 0);  // each request given back once
}

TEST_F(RigPreloads, AnAsyncInstanceIsBuiltOnceItsRigsAreRead) {
    Ref<Object> built;
    [](Ref<Object>& out) -> Task<> { out = co_await Templates::InstantiateAsync("cast/pet"); }(built).Forget();
    for (int i = 0; i < 10 && !built; ++i) Step(1);
    ASSERT_TRUE(built);
    EXPECT_TRUE(built->GetComponent<SkeletonAnimation>()->IsValid());
    // The scene names each rig once, its used template's included.
    auto scene = Assets::LoadNow<TemplateAsset>("scenes/figures");
    std::vector<HeldAsset> held = Preloads::Start(*scene.Result());
    std::vector<std::string> addresses;
    for (const auto& h : held) addresses.push_back(h.Address());
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(addresses, (std::vector<std::string>{"rigs/bowl", "rigs/broken", "rigs/pet"}));
    Preloads::Release(held);
    Assets::Release(scene);
}
