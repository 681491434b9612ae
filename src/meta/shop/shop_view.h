#pragma once
// The eraser shop: every eraser of the "Eraser" sheet as a row, locked, unlocked or in use. A
// locked eraser is bought with coins or by watching a rewarded video, which also puts it in use;
// an unlocked one is put in use with its select button. The choice is saved and announced with
// "updateEraser", and the level's eraser presenter swaps its brush. An eraser given by the gift
// screen ("claimEraser") is unlocked and chosen whether or not the shop shows.
//
// Rows are pooled. However the shop is hidden, its rows go back to the pool and the row table is
// emptied, so the next display starts from nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/sheet/sheet_rows.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "framework/plugins/plugins.h"
#include "framework/pools/object_template.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"
#include "meta/common/reward_video.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class ScrollRect;
class Scrollbar;
}  // namespace engine
namespace Tavo::Events::AsyncBus {
class IAsyncPublisher;
}
namespace Tavo::Games::AssetManagement {
class IAssetLoader;
}
namespace Qorv::UI {
class DialogManager;
}
namespace Qorv::SaveLoad {
class ISaveManager;
}
namespace Framework {
class CurrencyRepository;
class ICurrencyConsumer;
}  // namespace Framework
namespace RemoteLevel {
class IShopDatabase;
}

namespace Games {

class GameData;

enum class StatusIcon { Lock = 1, Unlock = 2, ChoosePlaying = 3 };

}  // namespace Games

template <>
struct engine::EnumNames<Games::StatusIcon> {
    static constexpr std::pair<const char*, Games::StatusIcon> entries[] = {
        {"Lock", Games::StatusIcon::Lock},
        {"Unlock", Games::StatusIcon::Unlock},
        {"ChoosePlaying", Games::StatusIcon::ChoosePlaying}};
};

namespace Games {

/// One row of the shop.
class ItemShop final : public engine::Component {
public:
    static void Describe(engine::Fields<ItemShop>& f);

    engine::Ref<engine::Image> iconErase, iconBg;
    engine::AssetPath chooseBg, lockBg, unlockBg;
    engine::AssetPath enoughCoinImg, notEnoughCoinImg;
    engine::Ref<engine::Label> txtPrice;
    engine::Ref<engine::Button> btnBuyByCoin, btnBuyByAds, btnSelect;
    float price = 0;
    Games::ItemType itemType = Games::ItemType::Coin;
    Tavo::Games::AssetManagement::IAssetLoader* asset = nullptr;
    std::string nameErase;
    int IdErase = 0;
    engine::Ease ease = engine::Ease::Linear;
    float duration = 0.15f;

    StatusIcon statusIcon() const { return statusIcon_; }
    void setStatusIcon(StatusIcon s) { statusIcon_ = s; }

    void SetItem(int id, Tavo::Games::AssetManagement::IAssetLoader* loader, const std::string& iconAddress,
                 float itemPrice, Games::ItemType type);
    void SetStatus(StatusIcon status, int totalCoin);
    void SetSprite();
    void OnClickBuyItem();
    void OnClickBuyItemByAds();
    void OnclickSelect();
    void ButtonScaling();

    void Awake() override;
    void OnDestroy() override;

private:
    void Name(engine::Button* button, const char* field);
    StatusIcon statusIcon_ = StatusIcon::Lock;
};

class ShopView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<ShopView>& f);
    ShopView() : report_("ShopView") {}

    engine::Ref<engine::CanvasGroup> canvasGroup;
    Qorv::Pools::ObjectTemplate iconShop = "meta/shop_row";
    engine::Ref<engine::Object> popUp;
    engine::Ref<engine::Image> bgFade;
    engine::Ref<engine::RectTransform> posRectTransform;
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::ScrollRect> scrollView;
    /// The rows on screen by item id.
    std::map<int, engine::Ref<ItemShop>> listLevelItemShops;
    engine::Ease ease = engine::Ease::OutElastic;
    float duration = 0.2f;

    engine::Event<> onClickButtonBack;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void FadeIn();
    void FadeOut();
    /// The list back at its top.
    void SetAnchor();
    /// Every row back to the pool, the panel shut, the table emptied.
    void CallBtnBack();
    ItemShop* InitIconShop(int totalCoin, const SheetShopData& row, Tavo::Games::AssetManagement::IAssetLoader* loader,
                           StatusIcon status, float delay);
    void UpdateUnlockItem(int itemId, StatusIcon status);
    /// Every row in use becomes unlocked, then the item's row is put in use.
    void UpdateChoiceItem(int itemId, StatusIcon status);
    void InitPopup(const std::string& resourcePath);

    // For the shop tutorial.
    engine::RectTransform* GetCloseButtonRectTransform() const;
    /// Scrolls to 0.88 and gives the eighth row.
    engine::RectTransform* GetSelectEraserButtonRectTransform();
    /// The eighth row's select button is hidden (it is in use, or the shop has no eighth row yet).
    bool IsSelectEraser() const;

private:
    void BackClicked();
    ViewReport report_;
};

class ShopViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    ShopViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform, GameData& gameData,
                      std::vector<SheetShopData> shopData, std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adapter,
                      Tavo::Games::AssetManagement::IAssetLoader* assetLoader, Qorv::UI::DialogManager* dialogManager,
                      Qorv::SaveLoad::ISaveManager& IsaveManager, const RemoteLevel::IShopDatabase& shopDatabase,
                      Framework::CurrencyRepository& currencyRepository, Framework::ICurrencyConsumer& currencyConsumer,
                      int levelLockOderErase, Tavo::Events::AsyncBus::IAsyncPublisher* publisher);
    ~ShopViewPresenter() override;

    ShopView* shopView = nullptr;
    /// The rows under keys 0, levelLockOderErase, 2 x levelLockOderErase..., shown in that order.
    std::vector<std::pair<int, SheetShopData>> DictionErase;
    std::shared_ptr<std::vector<int>> listItemErase;
    int idErase = 0;
    bool showShop = false;
    float delayId = 0.15f;

    engine::Task<> InitDataShop();
    void ClickItemShopHandle(int itemId, float itemPrice);
    void BuyItemByAdsHandle(int itemId);
    void VideoRewardedHandler(const Tavo::Ads::Adapters::AdReward& reward);
    void RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward& reward, const Tavo::Ads::Adapters::AdError& error);
    void ShowFailedDialog();
    void ChoiceHandler(int itemId);
    void ClaimEraserHandler(int itemId);
    void UpdateListItem(int itemId);
    void ShowShopHandler(bool show);
    void OnClickButtonBackHandle();

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    GameData& gameData;
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adapter;
    Tavo::Games::AssetManagement::IAssetLoader* assetLoader;
    Qorv::UI::DialogManager* dialogManager;
    Qorv::SaveLoad::ISaveManager& IsaveManager;
    const RemoteLevel::IShopDatabase& shopDatabase;
    Framework::CurrencyRepository& currencyRepository;
    Framework::ICurrencyConsumer& currencyConsumer;
    Tavo::Events::AsyncBus::IAsyncPublisher* publisher;
    Meta::HeardRewardVideo<ShopViewPresenter> heardVideo_{*this};
    engine::Ref<ShopView> view_;
};

/// A popup over the shop: its panel scales in; close destroys it.
class PopupNoAds : public engine::Component {
public:
    static void Describe(engine::Fields<PopupNoAds>& f);
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Button> btnClose;
    void Start() override;
    void Close();

protected:
    virtual const char* ReportName() const { return "PopupNoAds"; }
    ViewReport* Report();
    std::unique_ptr<ViewReport> report_;
};

class PopupNoInternet final : public PopupNoAds {
public:
    static void Describe(engine::Fields<PopupNoInternet>& f) { f.Inherit<PopupNoAds>(); }

protected:
    const char* ReportName() const override { return "PopupNoInternet"; }
};

/// Not enough coins: close, or go and get some ("getCoinByAds").
class PopupNotEnoughMoney final : public PopupNoAds {
public:
    static void Describe(engine::Fields<PopupNotEnoughMoney>& f);
    engine::Ref<engine::Button> btnGetCoin;
    void Start() override;
    void GetCoin();

protected:
    const char* ReportName() const override { return "PopupNotEnoughMoney"; }
};

/// The shop's plug-in slot; it has nothing to do.
class ShopTutorialPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<ShopTutorialPlugin>& f) { f.Inherit<Tavo::Games::Plugins::MonoPlugin>(); }
    engine::Task<> Install() override { return engine::CompletedTask(); }
    engine::Task<> Uninstall() override { return engine::CompletedTask(); }
    engine::Task<> Begin() override { return engine::CompletedTask(); }
    engine::Task<> End() override { return engine::CompletedTask(); }
};

}  // namespace Games
