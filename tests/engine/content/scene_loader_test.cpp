/*
 * Loads small scenes written to a temporary content folder and checks which root objects the world
 * holds after a number of frames. LoadSceneAsync returns an operation that advances as the world
 * steps, so each test steps first and then reads the operation, the roots and the names announced
 * by onSceneLoaded.
 */
#include "engine/content/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class SceneLoaderTest : public testing_support::EngineTest {
protected:
    SceneLoaderTest() : content_("scene-loader") {
        content_.Write("scenes/first/first.yaml", "name: First\nchildren:\n  - {name: A}\n  - {name: B}\n");
        content_.Write("scenes/second.yaml", "name: Second\nchildren:\n  - {name: C}\n");
        // The signal is static and the handler holds this fixture, so the connection is kept for
        // the destructor to remove.
        loaded_ = SceneLoader::onSceneLoaded().Add([this](const std::string& name) { names_.push_back(name); });
    }
    ~SceneLoaderTest() override { SceneLoader::onSceneLoaded().Remove(loaded_); }

    std::vector<std::string> RootNames() const {
        std::vector<std::string> out;
        // Roots that are no longer alive are skipped, so the list shows just what survives a load.
        for (auto& r : const_cast<SceneLoaderTest*>(this)->World().Roots())
            if (r->IsAlive()) out.push_back(r->Name());
        return out;
    }

    testing_support::ContentDir content_;
    std::vector<std::string> names_;
    Connection loaded_;
};

TEST_F(SceneLoaderTest, HoldsActivationThenReplacesTheSceneButKeepsWhatIsKept) {
    auto first = SceneLoader::LoadSceneAsync("first");
    Step(3);
    ASSERT_TRUE(first->IsDone());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "B"}));
    World().Create("Kept").KeepAcrossLoads();

    auto second = SceneLoader::LoadSceneAsync("second");
    second->allowSceneActivation = false;
    Step(5);
    // With activation held back, progress stops at 0.9 however many frames pass, and the old scene
    // stays: A, B and Kept make three roots.
    EXPECT_FLOAT_EQ(second->Progress(), 0.9f);
    EXPECT_FALSE(second->IsDone());
    EXPECT_EQ(RootNames().size(), 3u);

    second->allowSceneActivation = true;
    Step(2);
    EXPECT_TRUE(second->IsDone());
    EXPECT_FLOAT_EQ(second->Progress(), 1.0f);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Kept", "C"}));
    EXPECT_EQ(names_, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(SceneLoader::ActiveSceneName(), "second");
}

TEST_F(SceneLoaderTest, AnUnknownOrBrokenSceneFailsAndALaterLoadStillWorks) {
    World().Create("Stays");
    // This file parses, but no component has that name, so it fails later than a missing file
    // does.
    content_.Write("scenes/broken.yaml", "name: Broken\nchildren:\n  - {name: X, NoSuchComponent: {}}\n");
    for (std::string name : {"missing", "../escape", "broken"}) {
        auto op = SceneLoader::LoadSceneAsync(name);
        Step(3);
        EXPECT_TRUE(op->IsDone()) << name;
        EXPECT_TRUE(op->Failed()) << name;
        // A scene that is not there never touches the world.
        if (name != "broken") EXPECT_EQ(RootNames(), std::vector<std::string>{"Stays"});
    }
    EXPECT_TRUE(names_.empty());
    // At least one error for each of the three names.
    EXPECT_GE(Logged(LogLevel::Error), 3);
    auto ok = SceneLoader::LoadSceneAsync("second");
    Step(3);
    EXPECT_TRUE(ok->IsDone() && !ok->Failed());
}

}  // namespace
