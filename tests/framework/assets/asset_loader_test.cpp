/*
 * Checks that the asset loader shares one load among callers of the same type and address, and
 * that failure, cancellation and disposal leave no stray entries. Two asset kinds read the same
 * content files, which lets one address stand for two different entries. The tests start loads,
 * run frames with Step, then compare the tasks with the loader's cache count and, for handles,
 * with engine::Assets.
 */
#include "framework/assets/asset_loader.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

namespace {

struct Note {
    std::string text;
    // Static, so it outlives a test; the fixture sets it back to zero each time.
    static inline int loads = 0;
};
struct Other {
    std::string text;
};

}  // namespace

template <>
struct engine::AssetKind<Note> {
    static std::shared_ptr<Note> Load(const std::string& address) {
        // Counted before the read, so a load that fails on a missing file counts too.
        ++Note::loads;
        return std::make_shared<Note>(Note{engine::Content::Read(address)});
    }
};
template <>
struct engine::AssetKind<Other> {
    static std::shared_ptr<Other> Load(const std::string& address) {
        return std::make_shared<Other>(Other{engine::Content::Read(address)});
    }
};

namespace {

using namespace Tavo::Games::AssetManagement;

class AssetLoaderTest : public testing_support::EngineTest {
protected:
    AssetLoaderTest() : content_("asset-loader") {
        content_.Write("notes/a.txt", "alpha");
        // The brackets are part of the file name: this is the address the atlas test reaches from
        // "atlas" and "Icon_Brain".
        content_.Write("atlas[Icon_Brain]", "brain");
        Note::loads = 0;
        loader = std::make_shared<AssetLoader>(std::make_shared<AddressableRequestFactory>());
        loader->OnLoadFailed = [this](const LoadError& e) { failures.push_back(e.Address); };
    }
    testing_support::ContentDir content_;
    std::shared_ptr<AssetLoader> loader;
    std::vector<std::string> failures;
};

TEST_F(AssetLoaderTest, OneLoadServesEveryCallerOfAPair) {
    auto first = loader->LoadAsync<Note>("notes/a.txt");
    auto second = loader->LoadAsync<Note>("notes/a.txt");
    auto asOther = loader->LoadAsync<Other>("notes/a.txt");
    Step(3);
    ASSERT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
    auto a = first.Result(), b = second.Result();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->text, "alpha");
    EXPECT_EQ(Note::loads, 1);
    EXPECT_EQ(asOther.Result()->text, "alpha");
    // One entry for Note and one for Other: the type is part of the key, so three calls on one
    // address leave 2.
    EXPECT_EQ(loader->Cache().Count(), 2u);

    auto again = loader->LoadAsync<Note>("notes/a.txt");
    EXPECT_TRUE(again.IsDone());  // at once
    EXPECT_EQ(again.Result(), a);

    loader->Dispose();
    // A second disposal must be harmless and must not release the handles again.
    loader->Dispose();
    EXPECT_EQ(loader->Cache().Count(), 0u);
    EXPECT_EQ(engine::Assets::LoadedCount(typeid(Note)), 0u);  // every handle given back
}

TEST_F(AssetLoaderTest, AFailedLoadGivesNothingReleasesItsHandleAndIsTriedAgain) {
    auto missing = loader->LoadAsync<Note>("notes/missing.txt");
    Step(3);
    // A failed load does not fault its task: it completes with null, and the address is reported
    // through OnLoadFailed.
    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(failures, std::vector<std::string>{"notes/missing.txt"});
    EXPECT_EQ(loader->Cache().Count(), 0u);
    EXPECT_EQ(engine::Assets::LoadedCount(typeid(Note)), 0u);
    auto retry = loader->LoadAsync<Note>("notes/missing.txt");
    Step(3);
    // The first try and the retry make 2, so a failure is not remembered as a result.
    EXPECT_EQ(Note::loads, 2);
}

TEST_F(AssetLoaderTest, CancellingAWaitingCallerLeavesTheFirstLoad) {
    engine::CancellationSource cancel;
    auto first = loader->LoadAsync<Note>("notes/a.txt");
    auto waiting = loader->LoadAsync<Note>("notes/a.txt", cancel.Token());
    // Only the second caller holds this token. The load belongs to the first caller, so it runs on
    // and is cached.
    cancel.Cancel();
    Step(3);
    EXPECT_TRUE(waiting.IsCanceled());
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_NE(first.Result(), nullptr);
    EXPECT_EQ(loader->Cache().Count(), 1u);

    engine::CancellationSource early;
    early.Cancel();
    // No Other load is under way here, so this caller is a first one, with its token already
    // cancelled. The count stays at the 1 left by Note.
    auto dropped = loader->LoadAsync<Other>("notes/a.txt", early.Token());
    Step();
    EXPECT_EQ(dropped.Result(), nullptr);  // the first caller's cancellation is an empty result
    EXPECT_EQ(loader->Cache().Count(), 1u);
}

TEST_F(AssetLoaderTest, AnAtlasSpriteIsTheNameInSquareBrackets) {
    AtlasRepository::AtlasSpriteRepository<Note> atlas("atlas", loader);
    auto brain = atlas.Get("Icon_Brain");
    Step(3);
    ASSERT_NE(brain.Result(), nullptr);
    EXPECT_EQ(brain.Result()->text, "brain");
}

}  // namespace
