/*
 * Opens a meta-game screen by name through one table. A row gives the template's address, a
 * function that builds the presenter and, for some screens, a step to run after showing. Builders
 * that dereference the context's services check first that these exist. Databases the builders
 * make themselves are created on first use and held in a static, so that later openings share
 * them.
 */
#include "devtools/screens/meta_screens.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ads/core/adapters.h"
#include "data/currency/currency.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/sheet/rsd_asset.h"
#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/scene/object.h"
#include "framework/localization/localization.h"
#include "framework/services/service_locator.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/scene/game_scene.h"
#include "meta/common/meta_common.h"
#include "meta/gift/reward_view.h"
#include "meta/lose/lose_view.h"
#include "meta/map/world_map.h"
#include "meta/select/select_level.h"
#include "meta/shop/shop_view.h"
#include "meta/special/special_levels.h"
#include "meta/spin/lucky_spin.h"

namespace devtools {
namespace {

/// What the screens lean on beyond the context, kept for the rest of the run.
struct Kept {
    std::shared_ptr<RemoteLevel::SheetGiftDatabase> gifts;
    std::shared_ptr<LevelDoorMap::MapRepository> maps;
    std::shared_ptr<Games::SpecialLevelIconDatabase> bonusIcons, challengeIcons;
};

// A function-local static, made at the first call. Its members start null and are filled by the
// builder that needs them, so a screen that is not opened costs no sheet reading.
Kept& Keep() {
    static Kept kept;
    return kept;
}

/// Rows of the shop are keyed apart by this step; the keys only order the table.
constexpr int kLevelLockOrderErase = 5;

// The text completes a sentence: Need(false, "save") throws "the game has no save yet". Builders
// call it before they dereference, so a service that is not up ends in an exception and not in a
// null access.
void Need(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("the game has no ") + what + " yet");
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Shop(Games::GamePresenter& scene, engine::Object& root,
                                                  Games::GameContext& c) {
    // The four pointers tested are the ones dereferenced below; another service passed with *
    // belongs in this test too.
    Need(c.EraserShopDatabase() && c.SaveManager() && c.CurrencyRepository() && c.CurrencyConsumer(), "shop data");
    return std::make_shared<Games::ShopViewPresenter>(scene, root, c.GetGameData(), c.ShopData(), c.Ads(),
                                                      c.GlobalAssetLoader(), c.DialogManager(), *c.SaveManager(),
                                                      *c.EraserShopDatabase(), *c.CurrencyRepository(),
                                                      *c.CurrencyConsumer(), kLevelLockOrderErase, c.EventPublisher());
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Gift(Games::GamePresenter& scene, engine::Object& root,
                                                  Games::GameContext& c) {
    // The test covers all that Shop() asks for as well, so a shop built on the way does not fail
    // its own check.
    Need(c.GameSheets() && c.EraserShopDatabase() && c.SaveManager() && c.CurrencyRepository() && c.CurrencyConsumer(),
         "gift data");
    Kept& kept = Keep();
    // The presenter gets the database itself and no share in its ownership, so the static is what
    // keeps it alive after this function returns.
    if (!kept.gifts)
        kept.gifts =
            std::make_shared<RemoteLevel::SheetGiftDatabase>(c.GameSheets()->GetSheet<Games::SheetGiftData>("Gift"));
    // The shop hears the eraser a gift gives; a shop that is not on screen still unlocks it.
    if (!scene.HasViewPresenter<Games::ShopViewPresenter>()) {
        engine::Object& shopRoot = engine::Templates::InstantiateNow("meta/shop_view", &scene.GetObject());
        // Registered but not shown: OpenMetaScreen later calls Show on the gift's presenter. A
        // further opening that finds this shop registered places no second one.
        scene.AddViewPresenter(Shop(scene, shopRoot, c));
    }
    return std::make_shared<Games::RewardViewPresenter>(scene, root, c.GetGameData(), *c.CurrencyRepository(),
                                                        *c.EraserShopDatabase(), *c.CurrencyConsumer(), *kept.gifts,
                                                        c.Ads(), c.DialogManager(), *c.SaveManager());
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Spin(Games::GamePresenter& scene, engine::Object& root,
                                                  Games::GameContext& c) {
    Need(c.SaveManager(), "save");
    return std::make_shared<Games::LuckySpinViewPresenter>(scene, root, *c.SaveManager(), c.GetGameData(), c.Ads(),
                                                           c.DialogManager());
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Select(Games::GamePresenter& scene, engine::Object& root,
                                                    Games::GameContext& c) {
    Need(c.LevelRepository(), "level catalogue");
    return std::make_shared<Games::SelectLevelPresenter>(scene, root, *c.LevelRepository(), c.GetGameData(),
                                                         c.GlobalAssetLoader(), c.Ads(), 0);
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Map(Games::GamePresenter& scene, engine::Object& root,
                                                 Games::GameContext& c) {
    Need(c.LevelRepository() && c.GameSheets(), "level catalogue");
    Kept& kept = Keep();
    // Built at the first opening from the level list and the MapConfig sheet, then reused.
    if (!kept.maps)
        kept.maps = std::make_shared<LevelDoorMap::MapRepository>(
            c.LevelRepository()->GetAll(), c.GameSheets()->GetSheet<Games::SheetMapConfig>("MapConfig"));
    return std::make_shared<LevelDoorMap::MapViewPresenter>(scene, root, c.GetGameData(), *c.LevelRepository(),
                                                            *kept.maps, c.GlobalAssetLoader(), c.DialogManager(),
                                                            c.Ads());
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Bonus(Games::GamePresenter& scene, engine::Object& root,
                                                   Games::GameContext& c) {
    // Nothing of the context is dereferenced here, so there is no Need: it supplies the game data,
    // and the icons come from a sheet read by name.
    Kept& kept = Keep();
    if (!kept.bonusIcons)
        kept.bonusIcons = std::make_shared<Games::SpecialLevelIconDatabase>(
            Games::SpecialLevelIconDatabase::ReadSheet("SpecialLevelBonus"));
    return std::make_shared<Games::BonusViewPresenter>(scene, root, c.GetGameData(), *kept.bonusIcons);
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Challenge(Games::GamePresenter& scene, engine::Object& root,
                                                       Games::GameContext& c) {
    Kept& kept = Keep();
    if (!kept.challengeIcons)
        kept.challengeIcons = std::make_shared<Games::SpecialLevelIconDatabase>(
            Games::SpecialLevelIconDatabase::ReadSheet("SpecialLevelChallenge"));
    return std::make_shared<Games::ChallengeViewPresenter>(scene, root, c.GetGameData(), *kept.challengeIcons);
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Lose(Games::GamePresenter& scene, engine::Object& root,
                                                  Games::GameContext& c) {
    Need(c.LevelRepository() && c.CurrencyRepository() && c.CurrencyConsumer(), "level catalogue");
    return std::make_shared<Games::LoseViewPresenter>(scene, root, c.GetGameData(), *c.LevelRepository(), c.Config(),
                                                      *c.CurrencyConsumer(), *c.CurrencyRepository(), c.Ads());
}

/// The tutorial walks over the gift and the shop: the gift screen is what shows first.
std::shared_ptr<Qorv::UI::BaseViewPresenter> ShopTutorial(Games::GamePresenter& scene, engine::Object&,
                                                          Games::GameContext& c) {
    // The tutorial's own object was already placed by OpenMetaScreen and is not used here. The
    // reward view is placed as a second template for Gift, and the presenter returned is the
    // gift's, so that is the one registered and shown.
    engine::Object& reward = engine::Templates::InstantiateNow("meta/reward_view", &scene.GetObject());
    return Gift(scene, reward, c);
}

// Gets the tutorial's root, not the gift's. It runs after Show, when the gift has been shown and
// the shop is registered; a root without the component starts nothing.
void StartShopTutorial(engine::Object& root, std::shared_ptr<Qorv::UI::BaseViewPresenter>) {
    if (auto* tutorial = root.GetComponent<Games::ShopTutorial>()) tutorial->StartTutorial();
}

/// The map comes back at every level start, so that its arrow can be seen walking on.
void ShowMapAtEachLevel(engine::Object&, std::shared_ptr<Qorv::UI::BaseViewPresenter> presenter) {
    // Held weakly, so that the listener does not keep the presenter alive; once it is gone, lock
    // gives null and the message is ignored.
    std::weak_ptr<Qorv::UI::BaseViewPresenter> map = presenter;
    engine::Broadcaster::AddListener<int>(Games::Messages::kPlayLevel, [map](int) {
        if (auto p = map.lock(); p && !p->IsShowing()) p->Show();
    });
}

using Maker = std::shared_ptr<Qorv::UI::BaseViewPresenter> (*)(Games::GamePresenter&, engine::Object&,
                                                               Games::GameContext&);
// One row of the table. Rows that give two values leave the last member null, which means there is
// nothing to do after Show.
struct Screen {
    const char* address;
    Maker make;
    /// Runs once the presenter shows.
    void (*shown)(engine::Object& root, std::shared_ptr<Qorv::UI::BaseViewPresenter> presenter) = nullptr;
};

// The addresses must stay distinct, because MetaScreenName searches by address and returns the
// first match in name order. A new screen needs a row here and a builder with the Maker signature.
const std::map<std::string, Screen>& Screens() {
    static const std::map<std::string, Screen> screens{
        {"shop", {"meta/shop_view", &Shop}},
        {"gift", {"meta/reward_view", &Gift}},
        {"spin", {"meta/lucky_spin_view", &Spin}},
        {"select", {"meta/select_level_view", &Select}},
        {"map", {"meta/map_view", &Map, &ShowMapAtEachLevel}},
        {"bonus", {"meta/bonus_view", &Bonus}},
        {"challenge", {"meta/challenge_view", &Challenge}},
        {"lose", {"meta/lose_view", &Lose}},
        {"shop-tutorial", {"meta/shop_tutorial", &ShopTutorial, &StartShopTutorial}},
    };
    return screens;
}

}  // namespace

std::string MetaScreenTemplate(const std::string& name) {
    auto it = Screens().find(name);
    return it == Screens().end() ? std::string() : it->second.address;
}

// The reverse of MetaScreenTemplate, by a scan of the table: "meta/lucky_spin_view" gives "spin".
// DevScreenOpener takes the empty result to mean that the template is not one of these screens.
std::string MetaScreenName(const std::string& address) {
    for (const auto& [name, screen] : Screens())
        if (address == screen.address) return name;
    return {};
}

void OpenMetaScreen(const std::string& name, Games::GamePresenter& scene, Games::GameContext& context) {
    auto it = Screens().find(name);
    if (it == Screens().end()) throw std::runtime_error("no meta-game screen \"" + name + "\"");
    engine::Object& root = engine::Templates::InstantiateNow(it->second.address, &scene.GetObject());
    // The builder needs the placed object, so the template comes first. Registration precedes
    // Show, and the follow-up step comes last because it expects a presenter that has been shown.
    auto presenter = it->second.make(scene, root, context);
    scene.AddViewPresenter(presenter);
    presenter->Show();
    if (it->second.shown) it->second.shown(root, presenter);
}

}  // namespace devtools
