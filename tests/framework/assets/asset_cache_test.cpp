/*
 * Checks how the asset caches store, refuse, clear and load assets, using a small text asset read
 * through engine::Content. The fixture writes the content files before a test body starts, and a
 * load by address is looked at only after Step has run some frames. Refusals show up as logged
 * errors, so the tests count log lines as well as checking what the caches return.
 */
#include "framework/assets/asset_cache.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

namespace {

struct Page {
    std::string text;
};

}  // namespace

// An explicit specialisation must stand in an enclosing namespace and ahead of its first use, so
// the unnamed namespace closes before it and opens again after it.
template <>
struct engine::AssetKind<Page> {
    static std::shared_ptr<Page> Load(const std::string& address) {
        return std::make_shared<Page>(Page{engine::Content::Read(address)});
    }
};

namespace {

using Qorv::Assets::ResourceAssetCache;
using Qorv::Assets::SpriteAtlasCache;

class AssetCacheTest : public testing_support::EngineTest {
protected:
    AssetCacheTest() : content_("asset-cache") {
        content_.Write("pages/one.txt", "one");
        content_.Write("pages/two.txt", "two");
    }
    testing_support::ContentDir content_;
};

TEST_F(AssetCacheTest, ClearForgetsAllButThePermanentAndADuplicateChangesNothing) {
    ResourceAssetCache cache;
    auto kept = std::make_shared<const Page>(Page{"kept"});
    cache.CacheAsset<Page>("kept", kept, true);
    cache.CacheAsset<Page>("passing", std::make_shared<const Page>(Page{"passing"}), false);
    // Refused as a whole: neither the new asset nor its false flag replaces what the first call
    // stored.
    cache.CacheAsset<Page>("kept", std::make_shared<const Page>(Page{"other"}), false);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Duplicate caching id kept"), 1);

    cache.Clear();  // a refused duplicate must not have listed "kept" for clearing
    EXPECT_EQ(cache.GetCache<Page>("kept"), kept);
    EXPECT_FALSE(cache.HasCache("passing"));
}

TEST_F(AssetCacheTest, AMissingIdOrAnotherTypeIsAnErrorAndGivesNothing) {
    ResourceAssetCache resources;
    SpriteAtlasCache<int> sprites(std::make_shared<const int>(0));
    for (Qorv::Assets::IAssetCache* cache :
         {static_cast<Qorv::Assets::IAssetCache*>(&resources), static_cast<Qorv::Assets::IAssetCache*>(&sprites)}) {
        cache->CacheAsset<Page>("page", std::make_shared<const Page>(Page{"p"}), false);
        // Starts non-null, so the check below proves that a failed lookup resets the caller's
        // pointer.
        std::shared_ptr<const int> number = std::make_shared<const int>(1);
        EXPECT_FALSE(cache->TryGetCache<int>("page", number));
        EXPECT_EQ(number, nullptr);
        EXPECT_EQ(cache->GetCache<Page>("none"), nullptr);
    }
    // The loop asks each of the two caches for "none" once, which makes 2. The two type messages
    // are worded differently and come once each.
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Cached asset does not exist none"), 2);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Cached asset id page expects type of"), 1);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Wrong type of cached asset id page"), 1);
}

TEST_F(AssetCacheTest, ALoadByAddressIsStoredAndHandedOnAndALateOneIsDropped) {
    ResourceAssetCache cache;
    std::shared_ptr<const Page> heard;
    auto load = cache.CacheAssetAsync<Page>("pages/one.txt", [&](auto page) { heard = page; }, false);
    EXPECT_FALSE(cache.HasCache("pages/one.txt"));
    Step(3);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text, "one");
    EXPECT_EQ(cache.GetCache<Page>("pages/one.txt"), heard);

    bool called = false;
    {
        // The cache dies at the end of this block, before any frame has run, so the pending load
        // has no cache left to store into and must not call back.
        ResourceAssetCache gone;
        gone.CacheAssetAsync<Page>("pages/two.txt", [&](auto) { called = true; }, true).Forget();
    }
    Step(3);
    EXPECT_FALSE(called);
}

}  // namespace
