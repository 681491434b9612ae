#include "devtools/screens/meta_screens.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ads/core/null_adapters.h"
#include "data/currency/currency.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/sheet/rsd_asset.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "framework/localization/localization.h"
#include "framework/services/service_locator.h"
#include "game/context/game_context.h"
#include "game/scene/game_scene.h"
#include "meta/common/meta_common.h"
#include "meta/shop/shop_view.h"

namespace devtools {
namespace {

/// What the screens lean on beyond the context, kept for the rest of the run.
struct Kept {
    std::shared_ptr<Games::Meta::DialogCurrencyNotices> notices;
    std::shared_ptr<Framework::LocalCurrencyConsumer> consumer;
};

Kept& Keep(Games::GameContext& context) {
    static Kept kept;
    if (!kept.consumer) {
        kept.notices = std::make_shared<Games::Meta::DialogCurrencyNotices>(context.DialogManager());
        kept.consumer = std::make_shared<Framework::LocalCurrencyConsumer>(
            *context.CurrencyRepository(), *kept.notices,
            Qorv::Services::ServiceLocator::GetService<Qorv::Localization::ILocalizationService>());
    }
    return kept;
}

/// The ads the screens show. The boot builds no ad chains yet, so rewarded videos come from the
/// instant development adapter: always ready, paying at once.
std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> GameAds(Games::GameContext&) {
    static std::shared_ptr<Tavo::Ads::Adapters::DebugAdAdapter> ads = [] {
        auto a = std::make_shared<Tavo::Ads::Adapters::DebugAdAdapter>();
        a->SetRewardVideo(Tavo::Ads::Adapters::EditorRewardVideoAdapter::Instance());
        a->SetInterstitial(Tavo::Ads::Adapters::EditorInterstitialAdapter::Instance());
        return a;
    }();
    return ads;
}

/// Rows of the shop are keyed apart by this step; the keys only order the table.
constexpr int kLevelLockOrderErase = 5;

void Need(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("the game has no ") + what + " yet");
}

std::shared_ptr<Qorv::UI::BaseViewPresenter> Shop(Games::GamePresenter& scene, engine::Object& root,
                                                  Games::GameContext& c) {
    Need(c.GameSheets() && c.EraserShopDatabase() && c.SaveManager() && c.CurrencyRepository(), "shop data");
    return std::make_shared<Games::ShopViewPresenter>(
        scene, root, c.GetGameData(), c.GameSheets()->GetSheet<Games::SheetShopData>("Eraser"), GameAds(c), nullptr,
        c.DialogManager(), *c.SaveManager(), *c.EraserShopDatabase(), *c.CurrencyRepository(), *Keep(c).consumer,
        kLevelLockOrderErase, c.EventPublisher());
}

using Maker = std::shared_ptr<Qorv::UI::BaseViewPresenter> (*)(Games::GamePresenter&, engine::Object&,
                                                               Games::GameContext&);
struct Screen {
    const char* address;
    Maker make;
};

const std::map<std::string, Screen>& Screens() {
    static const std::map<std::string, Screen> screens{
        {"shop", {"meta/shop_view", &Shop}},
    };
    return screens;
}

}  // namespace

std::string MetaScreenTemplate(const std::string& name) {
    auto it = Screens().find(name);
    return it == Screens().end() ? std::string() : it->second.address;
}

std::string MetaScreenName(const std::string& address) {
    for (const auto& [name, screen] : Screens())
        if (address == screen.address) return name;
    return {};
}

void OpenMetaScreen(const std::string& name, Games::GamePresenter& scene, Games::GameContext& context) {
    auto it = Screens().find(name);
    if (it == Screens().end()) throw std::runtime_error("no meta-game screen \"" + name + "\"");
    engine::Object& root = engine::Templates::InstantiateNow(it->second.address, &scene.GetObject());
    auto presenter = it->second.make(scene, root, context);
    scene.AddViewPresenter(presenter);
    presenter->Show();
}

}  // namespace devtools
