// The meta screens over their real templates on a headless engine, with the services they talk to
// stood in by small fakes: the shop's buying and choosing, the gift's rules, and a long level
// list that keeps only the cells in view.
#include <gtest/gtest.h>

#include "ads/core/null_adapters.h"
#include "data/currency/currency.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/register_components.h"
#include "data/save/save_interfaces.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/register_components.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/picture.h"
#include "engine/ui/recycling_scroll_view.h"
#include "framework/pools/pool_manager.h"
#include "framework/register_components.h"
#include "framework/services/service_locator.h"
#include "framework/ui/fake_services.h"
#include "framework/ui/scene_presenter.h"
#include "game/register_components.h"
#include "meta/common/meta_common.h"
#include "meta/gift/reward_view.h"
#include "meta/lose/lose_view.h"
#include "meta/map/world_map.h"
#include "meta/register_components.h"
#include "meta/select/select_level.h"
#include "meta/shop/shop_view.h"
#include "meta/spin/lucky_spin.h"
#include "support/engine_fixture.h"

namespace {

using Tavo::Ads::Adapters::AdPlacement;
using Tavo::Ads::Adapters::AdReward;

// A scene presenter with nothing of its own: the tests place templates under its object and add
// the view presenters by hand.
struct Scene : Qorv::UI::BaseScenePresenter {
    static void Describe(engine::Fields<Scene>&) {}
};

// Writes nothing and only counts the calls to Save, so a test can tell how many times an action
// saved as well as whether it did.
struct Saves final : Qorv::SaveLoad::ISaveManager {
    int saves = 0;
    bool NeedRecoverFromCorruptedSave() override { return false; }
    void AddSaveLoadStrategy(std::shared_ptr<Qorv::SaveLoad::IGameSaver>,
                             std::shared_ptr<Qorv::SaveLoad::IGameLoader>) override {}
    void Save() override { ++saves; }
    void Load() override {}
    Qorv::SaveLoad::IGameSaver* GetSaver(int) const override { return nullptr; }
    Qorv::SaveLoad::IGameLoader* GetLoader(int) const override { return nullptr; }
    std::string GetRawFileContent() override { return ""; }
    void ParseRootToSaveFile(const Qorv::SaveLoad::ISaveRoot&, int) override {}
};

/// Grants and charges at once, without notices.
struct Consumer final : Framework::ICurrencyConsumer {
    explicit Consumer(Framework::CurrencyRepository& r) : repository(r) {}
    engine::Task<> Source(Framework::CurrencyType type, float amount) override {
        repository.AddAmount(type, amount);
        return engine::CompletedTask();
    }
    engine::Task<bool> Sink(Framework::CurrencyType type, float amount) override {
        // Takes the amount without looking at the balance and reports success every time, so a
        // purchase the player cannot pay for is stopped only when the caller asks HasEnough first.
        repository.SubtractAmount(type, amount);
        return engine::FromResult(true);
    }
    engine::Task<bool> HasEnough(Framework::CurrencyType type, float amount) override {
        return engine::FromResult(repository.HasEnough(type, amount));
    }
    Framework::CurrencyRepository& repository;
};

/// A rewarded video that is ready and pays whatever reward it is shown with.
struct Video final : Tavo::Ads::Adapters::IRewardVideoAdapter {
    bool ready = true;
    bool IsReady() override { return ready; }
    void Load() override {}
    // The reward is paid inside Show, before it returns, so a test can check the outcome straight
    // after the click that starts the video. The id is noted first, so `shown` is up to date when
    // the listeners run.
    void Show(const AdReward& reward, const AdPlacement&) override {
        shown.push_back(reward.RewardId);
        OnRewarded.Invoke(reward);
    }
    void Dispose() override {}
    std::vector<std::string> shown;
};

// A catalogue of n levels whose ids run from L_1 to L_n with orders to match. The list is filled
// once in the constructor, so the pointers handed out stay good as long as the catalogue lives.
// Next and previous levels are not modelled: those calls give null.
struct Catalogue final : RemoteLevel::ILevelRepository {
    explicit Catalogue(int n) {
        for (int i = 1; i <= n; ++i) levels.emplace_back("L_" + std::to_string(i), "L_" + std::to_string(i), i);
    }
    int LevelNumber() const override { return static_cast<int>(levels.size()); }
    const std::vector<RemoteLevel::LevelRuntime>& GetAll() const override { return levels; }
    const RemoteLevel::LevelRuntime* GetById(const std::string& id) const override {
        for (auto& l : levels)
            if (l.Id() == id) return &l;
        return nullptr;
    }
    const RemoteLevel::LevelRuntime* GetByOrder(int order) const override {
        // Orders start at 1 and the vector at 0, so order 1 is levels[0]; order 0 or n + 1 gives
        // null.
        return order >= 1 && order <= LevelNumber() ? &levels[order - 1] : nullptr;
    }
    const RemoteLevel::LevelRuntime* First() const override { return levels.empty() ? nullptr : &levels[0]; }
    // Compares addresses, so a copy of the first level does not count as the first. In an empty
    // catalogue First is null and a null argument matches it.
    bool IsFirst(const RemoteLevel::LevelRuntime* l) const override { return l == First(); }
    const RemoteLevel::LevelRuntime* GetNextLevel(const std::string&) const override { return nullptr; }
    const RemoteLevel::LevelRuntime* GetNextLevel(int) const override { return nullptr; }
    const RemoteLevel::LevelRuntime* GetPreviousLevel(const std::string&) const override { return nullptr; }
    const RemoteLevel::LevelRuntime* GetPreviousLevel(int) const override { return nullptr; }
    bool IsNextLevel(int, int) const override { return false; }
    std::vector<RemoteLevel::LevelRuntime> levels;
};

// Shop rows with ids from 1 to n. The first is free, the others cost 100 times their id, and every
// third is bought with a video: eraser 4 costs 400 coins, eraser 3 is an Ads row. The tests count
// on these numbers.
std::vector<Games::SheetShopData> Erasers(int n) {
    std::vector<Games::SheetShopData> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({i, "meta/erasers/eraser_01.svg", "", i == 1 ? 0.0f : 100.0f * i,
                        i % 3 == 0 ? Games::ItemType::Ads : Games::ItemType::Coin});
    return rows;
}

// The common ground of the screen tests: a canvas with a scene on it, the registered services, and
// the player data, coins, saves and ads that each test passes to the presenter it builds.
class MetaTest : public testing_support::EngineTest {
protected:
    MetaTest() {
        engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
        // Fixed before the canvas is made, because how many list cells fit in view depends on the
        // screen's size.
        engine::Canvas::SetScreenSize(1080, 1920);
        engine::EventSystem::Reset();
        // Templates name their components, so every layer has to be registered before the first
        // Place.
        engine_layer::RegisterComponents();
        framework_layer::RegisterComponents();
        data_layer::RegisterComponents();
        game_layer::RegisterComponents();
        meta_layer::RegisterComponents();
        Qorv::Services::ServiceLocator::Register<Qorv::Localization::ILocalizationService>(localization);
        Qorv::Services::ServiceLocator::Register<Qorv::Pools::IPoolService>(
            std::static_pointer_cast<Qorv::Pools::IPoolService>(
                std::make_shared<Qorv::Pooling::InternalPoolService>()));
        World().Create("Pools").AddComponent<Qorv::Pooling::PoolManager>();
        auto& ui = World().Create("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        scene = &ui.AddComponent<Scene>();
        // The presenters see only the ads adapter; the tests keep the video behind it to read what
        // was shown and to send rewards of their own.
        ads->SetRewardVideo(video);
        // The player starts with eraser 1 unlocked, which is why the list reads {1, 4} once eraser
        // 4 is bought.
        data.gamedatalistEraseCurrent->push_back(1);
    }
    // The locator, the event system and the picture store are reached through static calls, so
    // whatever stayed in them would last into the next test.
    ~MetaTest() override {
        Qorv::Services::ServiceLocator::RemoveService<Qorv::Pools::IPoolService>();
        Qorv::Services::ServiceLocator::RemoveService<Qorv::Localization::ILocalizationService>();
        engine::EventSystem::Reset();
        engine::UiPictures::Clear();
    }
    engine::Object& Place(const std::string& address) {
        return engine::Templates::InstantiateNow(address, &scene->GetObject());
    }
    // The arguments of each broadcast of that name, as JSON text in the order sent. Only ShopTest
    // sets the observer that fills `broadcasts`; in the other fixtures this comes back empty.
    std::vector<std::string> Heard(const std::string& name) {
        std::vector<std::string> out;
        for (auto& [n, args] : broadcasts)
            if (n == name) out.push_back(args);
        return out;
    }

    std::shared_ptr<fake_services::Localization> localization = std::make_shared<fake_services::Localization>();
    Scene* scene = nullptr;
    Games::GameData data = Games::GameData::New();
    Saves saves;
    std::unique_ptr<Framework::CurrencyRepository> coins = Framework::CurrencyRepository::CreateDefault();
    // Has to stay below `coins`: members are built in the order they are declared, and this one
    // keeps a reference to the repository that `coins` owns.
    Consumer consumer{*coins};
    std::shared_ptr<Video> video = std::make_shared<Video>();
    std::shared_ptr<Tavo::Ads::Adapters::DebugAdAdapter> ads = std::make_shared<Tavo::Ads::Adapters::DebugAdAdapter>();
    std::vector<std::pair<std::string, std::string>> broadcasts;
};

class ShopTest : public MetaTest {
protected:
    ShopTest() {
        // Set before the presenter exists, so that broadcasts sent while it is being built are
        // kept too.
        engine::Broadcaster::SetObserver([this](std::string_view name, const engine::Data::List& args) {
            broadcasts.emplace_back(std::string(name), engine::Data(args).ToJson());
        });
        auto& root = Place("meta/shop_view");
        shop = std::make_shared<Games::ShopViewPresenter>(*scene, root, data, Erasers(20), ads, nullptr, nullptr, saves,
                                                          database, *coins, consumer, 5, nullptr);
        scene->AddViewPresenter(shop);
    }
    // This body runs before MetaTest's members are destroyed, so the observer is gone before the
    // list it writes to.
    ~ShopTest() override { engine::Broadcaster::SetObserver(nullptr); }
    // Null when the table has no such row, as after Hide, which empties it. Status does not check
    // for that, so it may be asked only about a row that is there.
    Games::ItemShop* Row(int id) {
        auto it = shop->shopView->listLevelItemShops.find(id);
        return it == shop->shopView->listLevelItemShops.end() ? nullptr : it->second.TryGet();
    }
    Games::StatusIcon Status(int id) { return Row(id)->statusIcon(); }

    RemoteLevel::SheetShopDatabase database{Erasers(20)};
    std::shared_ptr<Games::ShopViewPresenter> shop;
};

TEST_F(ShopTest, ExactlyThePriceBuysAndChoosesTheEraserOneCoinShortOpensThePopup) {
    coins->SetAmount(Framework::CurrencyType::Coin, 399);
    shop->Show();
    Step();
    EXPECT_EQ(shop->shopView->listLevelItemShops.size(), 20u);
    EXPECT_EQ(Status(1), Games::StatusIcon::ChoosePlaying);
    // Eraser 4 costs 100 * 4 = 400, so 399 is one coin short: the row must stay locked and the
    // balance untouched.
    Row(4)->btnBuyByCoin->Click();  // 400
    EXPECT_EQ(Status(4), Games::StatusIcon::Lock);
    EXPECT_EQ(coins->GetCurrency(Framework::CurrencyType::Coin).TotalAmount(), 399);
    Step();
    EXPECT_NE(scene->GetObject().GetComponentInChildren<Games::PopupNotEnoughMoney>(), nullptr);

    coins->SetAmount(Framework::CurrencyType::Coin, 400);
    // No step is needed after this click: Consumer's tasks come back already completed, so the
    // charge, the unlocking and the choice are all done when Click returns.
    Row(4)->btnBuyByCoin->Click();
    EXPECT_EQ(coins->GetCurrency(Framework::CurrencyType::Coin).TotalAmount(), 0);
    EXPECT_EQ(Status(4), Games::StatusIcon::ChoosePlaying);
    // Choosing 4 takes the mark from 1, which stays unlocked.
    EXPECT_EQ(Status(1), Games::StatusIcon::Unlock);
    EXPECT_EQ(data.CurrentErase, 4);
    EXPECT_EQ(*data.gamedatalistEraseCurrent, (std::vector<int>{1, 4}));
    EXPECT_EQ(saves.saves, 2);  // the unlocked list, then the choice
    // One broadcast over both clicks: the refused purchase must not announce a new eraser.
    ASSERT_EQ(Heard("updateEraser").size(), 1u);

    // Choosing an unlocked one saves the choice only.
    Row(1)->btnSelect->Click();
    EXPECT_EQ(saves.saves, 3);
    EXPECT_EQ(Status(1), Games::StatusIcon::ChoosePlaying);
    EXPECT_EQ(Status(4), Games::StatusIcon::Unlock);
}

TEST_F(ShopTest, AVideoUnlocksOnlyForItsOwnRewardAndAGiftedEraserIsChosenShopOrNot) {
    shop->Show();
    // 3 is divisible by 3, so this row is paid for with a video, and the reward has already
    // arrived when Click returns.
    Row(3)->btnBuyByAds->Click();
    EXPECT_EQ(video->shown, (std::vector<std::string>{"BuyItemByAds"}));
    EXPECT_EQ(Status(3), Games::StatusIcon::ChoosePlaying);
    EXPECT_EQ(data.CurrentErase, 3);
    // OnRewarded reaches its listeners whichever screen showed the video, so the shop has to go by
    // the reward's id.
    video->OnRewarded.Invoke(AdReward("DoubleReward"));  // another screen's reward
    EXPECT_EQ(data.CurrentErase, 3);

    shop->Hide();
    EXPECT_TRUE(shop->shopView->listLevelItemShops.empty());  // however it is hidden
    // The hidden shop still listens but has no row to update. The choice goes into the player
    // data, and the table built by the next Show takes its states from there.
    engine::Broadcaster::Broadcast("claimEraser", 7);
    EXPECT_EQ(data.CurrentErase, 7);
    engine::Broadcaster::Broadcast("claimEraser", 7);  // already unlocked: only chosen again
    // Claiming an eraser twice must not put its id into the unlocked list twice.
    EXPECT_EQ(std::count(data.gamedatalistEraseCurrent->begin(), data.gamedatalistEraseCurrent->end(), 7), 1);
    shop->Show();
    EXPECT_EQ(shop->shopView->listLevelItemShops.size(), 20u);  // a fresh table
    EXPECT_EQ(Status(7), Games::StatusIcon::ChoosePlaying);
    EXPECT_EQ(Status(3), Games::StatusIcon::Unlock);
}

class GiftTest : public MetaTest {
protected:
    // Ends by showing the gift, so whatever the gift is chosen by, such as the unlocked erasers or
    // CurrentLevelOrder, must be set before the call.
    void Open(std::vector<Games::SheetGiftData> rows) {
        gifts = std::make_unique<RemoteLevel::SheetGiftDatabase>(rows);
        auto& root = Place("meta/reward_view");
        gift = std::make_shared<Games::RewardViewPresenter>(*scene, root, data, *coins, database, consumer, *gifts, ads,
                                                            nullptr, saves);
        scene->AddViewPresenter(gift);
        // Takes the shop's place as listener: it notes the id and unlocks nothing.
        engine::Broadcaster::AddListener<int>("claimEraser", [this](int id) { claimed.push_back(id); });
        gift->Show();
    }
    int Coins() const { return coins->GetCurrency(Framework::CurrencyType::Coin).TotalAmount(); }

    RemoteLevel::SheetShopDatabase database{Erasers(20)};
    std::unique_ptr<RemoteLevel::SheetGiftDatabase> gifts;
    std::shared_ptr<Games::RewardViewPresenter> gift;
    std::vector<int> claimed;
};

TEST_F(GiftTest, ADoubledCoinGiftGrantsTwiceAndCloses) {
    Open({{1, 1, Games::GiftType::Coin, 50}, {2, 2, Games::GiftType::Hint, 2}});
    gift->rewardView->claimX2Button->Click();
    // 50 coins claimed double make 100, and a single save covers the whole claim.
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(data.IsReceiveReward);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_FALSE(gift->IsShowing());
}

TEST_F(GiftTest, EraserGiftsGiveTheLowestLockedEraserUntilFourteenAreOut) {
    *data.gamedatalistEraseCurrent = {1, 2, 4};
    Open({{1, 1, Games::GiftType::Eraser, 1}, {2, 2, Games::GiftType::Coin, 10}});
    // 1 and 2 are owned, so the gap at 3 comes before 5, the first id past the end of the list.
    EXPECT_EQ(gift->GetEraserId(), 3);
    gift->rewardView->claimEraserButton->Click();
    EXPECT_EQ(claimed, (std::vector<int>{3}));

    // Fills the list up to 14 ids. Starting at 5 keeps clear of 1, 2 and 4, which are in it, and
    // of 3, which was just given.
    for (int id = 5; data.gamedatalistEraseCurrent->size() < 14; ++id) data.gamedatalistEraseCurrent->push_back(id);
    gift->Show();
    gift->rewardView->claimX2Button->Click();  // 500 coins in place of an eraser, doubled
    // 500 * 2, and nothing else: the eraser claim before it paid no coins.
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(claimed.size(), 1u);
}

TEST_F(GiftTest, ALevelWithoutAnyGiftRowClosesAndGrantsNothing) {
    data.CurrentLevelOrder = 5;
    Open({{1, 1, Games::GiftType::Coin, 50}});  // no row of its own and no second row
    // Show has to close the view again by itself, so it is already gone when Open returns, with
    // nothing granted or saved.
    EXPECT_FALSE(gift->IsShowing());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(saves.saves, 0);
}

TEST_F(MetaTest, A235LevelListKeepsOnlyTheCellsInViewAlive) {
    Catalogue levels(235);
    data.LevelTop = 5;
    auto& root = Place("meta/select_level_view");
    auto select = std::make_shared<Games::SelectLevelPresenter>(*scene, root, levels, data, nullptr, ads, 0);
    scene->AddViewPresenter(select);
    select->Show();
    Step(3);
    auto* list = select->selectLevelView->scroller.TryGet();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CellCount(), 235);
    int alive = list->ActiveCellCount();
    // Bounds in place of an exact number, which would change with the layout; what counts is that
    // the cells alive are a screenful and not 235.
    EXPECT_GT(alive, 3);
    EXPECT_LT(alive, 15);
    // The states of the first six cells. One that is not alive is left out, so the list comes back
    // shorter and the comparison fails without touching a null cell.
    auto states = [&] {
        std::vector<Games::LevelState> out;
        for (int i = 0; i < 6; ++i)
            if (auto* cell = list->GetCellAt(i)) out.push_back(cell->GetComponent<Games::IconLevel>()->State);
        return out;
    };
    using S = Games::LevelState;
    // Index i holds level i + 1, so with LevelTop at 5 the cell at index 4 is the selected one,
    // those before it are unlocked and the next is locked.
    EXPECT_EQ(states(), (std::vector<S>{S::Unlock, S::Unlock, S::Unlock, S::Unlock, S::Select, S::Lock}));

    list->JumpToDataIndex(230);
    Step(2);
    EXPECT_LT(list->ActiveCellCount(), 15);
    // Far from the new position, the first cell has been taken back, so asking for it gives null.
    EXPECT_EQ(list->GetCellAt(0), nullptr);
    ASSERT_NE(list->GetCellAt(230), nullptr);
    EXPECT_EQ(list->GetCellAt(230)->Name(), "Cell 231");
    std::size_t cells = root.GetComponentsInChildren<Games::IconLevel>(true).size();
    EXPECT_LT(cells, 40u);  // recycled, never one per level
}

}  // namespace

namespace {

TEST_F(MetaTest, TheSpinsItemPickEndsWhenTooFewDistinctNamesAreLeft) {
    auto& root = Place("meta/lucky_spin_view");
    auto spin = std::make_shared<Games::LuckySpinViewPresenter>(*scene, root, saves, data, ads, nullptr);
    // Three entries but one distinct name: a draw that went on until it had three different names
    // would never end.
    spin->lockItems = {"hat", "hat", "hat"};
    spin->GetRandomLockItems();
    EXPECT_EQ(spin->randomItems, (std::vector<std::string>{"hat"}));
    spin->lockItems = {"hat"};
    spin->GetRandomLockItems();
    // The coins fill the places on both sides when the list has a single entry. The three hats
    // above are also one name but got no coins.
    EXPECT_EQ(spin->randomItems, (std::vector<std::string>{"coin_1", "hat", "coin_2"}));
    spin->lockItems = {"a", "b", "c", "d"};
    spin->GetRandomLockItems();
    // The draw is random, so only the number of items can be checked.
    EXPECT_EQ(spin->randomItems.size(), 3u);
    spin->lockItems.clear();
    spin->GetRandomLockItems();
    // The three items of the draw before must be dropped even though there is nothing to replace
    // them.
    EXPECT_TRUE(spin->randomItems.empty());
}

TEST_F(MetaTest, TheMapsListRunsACompletionOnArrivalAndRefusesAnIndexOutOfRange) {
    Catalogue levels(25);
    // Worlds take 10, 5 and then 10 levels again, as the two configurations are reused in turn: 25
    // levels make three worlds.
    LevelDoorMap::MapRepository maps(levels.GetAll(), {{"A", "", "", 10}, {"B", "", "", 5}});
    auto& root = Place("meta/map_view");
    auto map =
        std::make_shared<LevelDoorMap::MapViewPresenter>(*scene, root, data, levels, maps, nullptr, nullptr, ads);
    scene->AddViewPresenter(map);
    map->Show();
    Step(20);
    auto* builder = map->mapView->mapVisualBuilder.TryGet();
    auto* list = builder->scroller.TryGet();
    ASSERT_EQ(builder->Items().size(), 3u);
    ASSERT_GT(list->ScrollPosition(), 0);  // the first level is in the last world, at the bottom

    int arrived = 0;
    // The completion must run neither at the call nor halfway, and once only on arrival, so the
    // count is read both during the scroll and after it.
    builder->JumpToBeginning([&] { ++arrived; });
    Step(3);
    EXPECT_EQ(arrived, 0);  // under way for 0.1 s
    Step(6);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);

    // Three worlds have the indexes 0 to 2, so 3 is the first one out of range. The jump is
    // refused with a warning and its completion never runs, which leaves the count at 1.
    builder->JumpToDataIndex(3, [&] { ++arrived; });
    Step(20);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "Out of range data index 3"), 1);
    // With both numbers at zero the list is there when the call returns, so the position is
    // checked without a step.
    builder->JumpTo(builder->Items()[1], 0, 0);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->CellOffset(1));
}

TEST_F(MetaTest, EveryCurrencyIconIsTheBrainOfTheCurrencyAtlas) {
    Games::SpriteLoader sprites(std::make_shared<Tavo::Games::AssetManagement::AddressableRequestFactory>());
    auto coin = sprites.GetCurrencyIcon(Framework::CurrencyType::Coin);
    auto hint = sprites.GetCurrencyIcon(Framework::CurrencyType::Hint);
    Step(3);
    ASSERT_TRUE(coin.IsCompletedSuccessfully() && hint.IsCompletedSuccessfully());
    // Stops the test here on a null picture, since the next lines read through the pointer.
    ASSERT_NE(coin.Result(), nullptr);
    EXPECT_EQ(coin.Result()->file, "meta/SA_CurrencyIcon/Icon_Brain.svg");
    EXPECT_GT(coin.Result()->naturalSize.x, 0);
    // Compares the pointers, so both currencies must share one picture and not merely have equal
    // ones.
    EXPECT_EQ(hint.Result(), coin.Result());
    EXPECT_EQ(Games::AtlasFolderRequests::Resolve("ui/a.svg@10"), "ui/a.svg@10");  // no atlas: as it is
}

}  // namespace
