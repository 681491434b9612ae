/*
 * Checks how levels, gifts, containers and shop rows are built from the sheets of the content
 * folder, and how level prefabs are loaded. The fixture reads the game sheets once per test, and
 * LevelCatalogue::Build turns them, with an optional remote list, into repositories. Several tests
 * then ask those repositories by id, order or key. The last one passes a repository to the loader
 * and runs frames until its loads finish.
 */
#include <filesystem>
#include <fstream>

#include "data/levels/level_catalogue.h"
#include "data/levels/level_container.h"
#include "data/levels/level_loader.h"
#include "data/sheet/rsd_asset.h"
#include "engine/content/content.h"
#include "engine/storage/faulty_files.h"
#include "support/engine_fixture.h"

using namespace testing_support;
using namespace RemoteLevel;

namespace {

class LevelsTest : public EngineTest {
protected:
    LevelsTest() {
        engine::Content::SetRoot(std::string(TRICKDOOR_SOURCE_DIR) + "/content");
        sheets = Qorv::Sheet::RSDAsset::LoadFromContent("data/GameSheets");
        sheets->Init({}, std::make_shared<Qorv::Sheet::RSDSerializerDefaultMini>(
                             std::make_shared<Qorv::Sheet::RSDConverterAOT>()));
    }
    // Writes each level as address#order, so one comparison checks both which levels are there and
    // how they are numbered.
    std::vector<std::string> Addresses(const ILevelRepository& r) {
        std::vector<std::string> out;
        for (const auto& l : r.GetAll()) out.push_back(l.PrefabAddress() + "#" + std::to_string(l.Order()));
        return out;
    }
    std::shared_ptr<Qorv::Sheet::RSDAsset> sheets;
};

TEST_F(LevelsTest, TheShippedSheetsGiveTheDefaultListAndTheShopRows) {
    // An empty remote list means the sheet's own order is used.
    auto c = LevelCatalogue::Build(*sheets, "");
    EXPECT_FALSE(c.FromRemoteList);
    const auto addresses = Addresses(*c.LevelRepository);
    ASSERT_EQ(addresses.size(), 40u);
    EXPECT_EQ(std::vector<std::string>(addresses.begin(), addresses.begin() + 5),
              (std::vector<std::string>{"L_004#1", "L_002#2", "L_021#3", "L_009#4", "L_019#5"}));
    EXPECT_EQ(addresses.back(), "L_031#40");
    EXPECT_EQ(c.LevelRepository->First()->Id(), "L_004");
    EXPECT_EQ(c.EraserShopDatabase->Get(1)->PrefabKey, "meta/erasers/eraser_01.svg");  // the shop's icon
    EXPECT_TRUE(c.PenShopDatabase->Get(1).has_value());
    EXPECT_EQ(c.ShopData.size(), 20u);
}

TEST_F(LevelsTest, ARemoteListOrdersLevelsOfTheContent) {
    // Ids come from "LevelRepo" whatever the list says; an unknown address is left out and the
    // orders close up; a repeated address gives two entries of one id.
    auto c = LevelCatalogue::Build(*sheets, "Id,PrefabAddress 9,L_021 1,L_999 2,L_004 3,L_021");
    // Spaces part the rows of the list. Its four rows lose L_999, so L_021, L_004 and L_021 get
    // orders 1, 2 and 3, and the ids 9, 1, 2 and 3 in the text play no part.
    EXPECT_TRUE(c.FromRemoteList);
    EXPECT_EQ(Addresses(*c.LevelRepository), (std::vector<std::string>{"L_021#1", "L_004#2", "L_021#3"}));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Level prefab does not exist L_999"), 1);
    const ILevelRepository& r = *c.LevelRepository;
    // L_021 stands at orders 1 and 3; a lookup by id answers with the first.
    EXPECT_EQ(r.GetById("L_021")->Order(), 1);
    EXPECT_EQ(r.GetNextLevel(3)->Order(), 3);  // the next of the last is the last
    EXPECT_EQ(r.GetNextLevel(40)->Order(), 3);
    // The two ends differ: going back from the first level gives null, while going on from the
    // last gives the last again.
    EXPECT_EQ(r.GetPreviousLevel(1), nullptr);
    EXPECT_EQ(r.GetByOrder(0), nullptr);
    EXPECT_TRUE(r.IsFirst(r.GetByOrder(1)));
    // Only the two numbers are compared, the second having to be the first plus one; this list has
    // no order 4 or 5.
    EXPECT_TRUE(r.IsNextLevel(4, 5));
    EXPECT_FALSE(r.IsNextLevel(5, 5));
    EXPECT_FALSE(r.IsNextLevel(4, 6));
}

TEST_F(LevelsTest, ARemoteListThatCannotServeFallsBackToTheSheet) {
    // In turn: no header row, a header without PrefabAddress, a header with no rows, a list whose
    // only level is unknown, and a quote that is not closed. Each must give the 40 levels of the
    // sheet.
    for (const char* bad : {"1,L_004 2,L_002", "Id,Id 1,L_004", "Id,PrefabAddress", "Id,PrefabAddress 1,L_777",
                            "PrefabAddress,\"unterminated"}) {
        auto c = LevelCatalogue::Build(*sheets, bad);
        EXPECT_FALSE(c.FromRemoteList) << bad;
        EXPECT_EQ(c.LevelRepository->LevelNumber(), 40) << bad;
    }
}

TEST_F(LevelsTest, GiftsAndContainersLookUpByTheirKeys) {
    SheetGiftDatabase gifts(
        {Games::SheetGiftData{1, 3, Games::GiftType::Coin, 50}, Games::SheetGiftData{2, 7, Games::GiftType::Hint, 1}});
    EXPECT_EQ(gifts.GetGiftIndexByReceiveLevel(7), 2);
    EXPECT_EQ(gifts.GetGiftIndexByReceiveLevel(4), 2);  // none: index 2
    // Get takes the receive level, not the index: 3 finds the row whose index is 1.
    EXPECT_EQ(gifts.Get(3)->Amount, 50);
    SheetContainerDatabase containers({{"C1", "L_004,L_002"}, {"C2", "L_021,,L_009"}});
    SheetContainerRepository repo(containers, {{"a", "C2"}, {"b", "C1"}, {"c", "C9"}});
    // C9 is not in the database, so its entry is logged and left out, and two of the three remain.
    ASSERT_EQ(repo.ContainerNumber(), 2);
    // The repository follows its own list, where C2 comes first. The empty entry in "L_021,,L_009"
    // counts, which makes three.
    EXPECT_EQ(repo.First()->LevelCount(), 3);
    EXPECT_EQ(repo.GetNextContainer("C2")->ContainerId(), "C1");
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Container does not exist C9"), 1);
    Games::SheetShopData one;
    one.Id = 1;
    // Two rows with the same id are refused when the database is built.
    EXPECT_THROW(SheetShopDatabase({one, one}), engine::ContentError);
}

TEST_F(LevelsTest, TheLoaderSharesLoadsReportsFailuresAndReleases) {
    TempFolder content("levels-content");
    std::filesystem::create_directories(content.File("levels/L_004"));
    // L_004 is the only level with a file under this root, so a load of L_002 has to fail.
    std::ofstream(content.File("levels/L_004/L_004.yaml")) << "name: L_004\n";
    engine::Content::SetRoot(content.Path());
    auto c = LevelCatalogue::Build(*sheets, "");
    std::vector<std::string> reports;
    LeveLoaders::AddressableLevelLoader loader(
        *c.LevelRepository, [&](const std::string& line, const std::string&) { reports.push_back(line); });
    auto first = loader.Load("L_004");
    auto second = loader.Load("L_004");
    auto missing = loader.Load("L_002");
    // Two requests for L_004 share one handle, and L_002 has its own even though it will fail.
    EXPECT_EQ(loader.HandleCount(), 2u);
    // Loads finish as frames run; the bound of five makes a load that never ends fail the test and
    // not hang it.
    for (int i = 0; i < 5 && !(first.IsDone() && second.IsDone() && missing.IsDone()); ++i) Step();
    ASSERT_TRUE(first.IsDone() && second.IsDone() && missing.IsDone());
    auto a = first.Result();
    ASSERT_NE(a, nullptr);
    // The same pointer shows that the second request was given the first one's prefab.
    EXPECT_EQ(a, second.Result());
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(reports, std::vector<std::string>{"[level] load FAILED L_002 addr=L_002"});
    loader.Load("L_021").Forget();  // still loading when released
    // Drops L_002 and the unfinished L_021. L_009 was not loaded, and naming it here does not load
    // it, so one handle is left.
    loader.ReleaseAllExcept({"L_004", "L_009"});
    EXPECT_EQ(loader.HandleCount(), 1u);
    loader.Release("L_004");
    EXPECT_EQ(loader.HandleCount(), 0u);
    // A few more frames run so that the load released halfway has time to come to its end while
    // the loader still exists.
    Step(3);
}

}  // namespace
