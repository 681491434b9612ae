/*
 * Builds the shop's rows, turns presses on them into broadcasts and carries out the purchase or
 * choice that follows. A row knows only its id, price and type; the presenter hears its message,
 * checks the coins or starts a video, then updates the game data, the save and the row's look. The
 * view's table of rows by item id links the two sides: it is filled while the shop is being shown
 * and emptied on hiding. The presenter's idErase carries the item from the press on a video button
 * to the reward. The small popups at the end live on their own and destroy themselves when closed.
 */
#include "meta/shop/shop_view.h"

#include <fmt/format.h>

#include "ads/core/adapters.h"
#include "analytics/tracking/other_records.h"
#include "data/currency/currency.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/save/save_interfaces.h"
#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/events/async_message_bus.h"
#include "framework/extensions/transform_extension.h"
#include "framework/pools/pool_service.h"
#include "framework/services/service_locator.h"
#include "framework/ui/scene_presenter.h"
#include "game/screens/win/win_view.h"
#include "meta/common/meta_common.h"

namespace Games {
namespace {
// Sent with the video request and compared again when a reward arrives, so rewards asked for
// elsewhere are ignored.
constexpr const char* kRewardBuyItem = "BuyItemByAds";
constexpr const char* kPlacementShop = "UI_ShopView";
constexpr const char* kPopupNotEnoughMoney = "Popup/PopupNotEnoughMoney";
constexpr int kPreloadedRows = 20;
constexpr int kTutorialRow = 7;  // the eighth row
// On the scale where 1 is the top of the list, so this sits 12% of the scroll range below the top.
constexpr float kTutorialScroll = 0.88f;

// Accepts null, so callers can pass a TryGet result straight in. It switches the component's whole
// object, not just the component.
void SetShown(engine::Component* c, bool shown) {
    if (c) c->GetObject().SetActive(shown);
}

/// Puts a list picture on an image: its sprite address, shown in its own colours.
void PutSprite(engine::Image* image, const engine::AssetPath& sprite) {
    // An empty path leaves the image as it was. On a row reused from the pool, that means the
    // picture from its previous use stays.
    if (!image || sprite.Empty()) return;
    image->SetSprite(sprite.address);
}

}  // namespace

// ---- ItemShop

void ItemShop::Describe(engine::Fields<ItemShop>& f) {
    f.Optional("iconErase", &ItemShop::iconErase);
    f.Optional("iconBg", &ItemShop::iconBg);
    f.Optional("chooseBg", &ItemShop::chooseBg);
    f.Optional("lockBg", &ItemShop::lockBg);
    f.Optional("unlockBg", &ItemShop::unlockBg);
    f.Optional("enoughCoinImg", &ItemShop::enoughCoinImg);
    f.Optional("notEnoughCoinImg", &ItemShop::notEnoughCoinImg);
    f.Optional("txtPrice", &ItemShop::txtPrice);
    f.Optional("btnBuyByCoin", &ItemShop::btnBuyByCoin);
    f.Optional("btnBuyByAds", &ItemShop::btnBuyByAds);
    f.Optional("btnSelect", &ItemShop::btnSelect);
    f.Optional("price", &ItemShop::price);
    f.Optional("itemType", &ItemShop::itemType);
    f.Optional("nameErase", &ItemShop::nameErase);
    f.Optional("IdErase", &ItemShop::IdErase);
    f.Optional("ease", &ItemShop::ease);
    f.Optional("duration", &ItemShop::duration);
}

// The buttons are hooked up here and not in SetItem, so refilling a pooled row never adds a second
// listener and a press is not handled twice.
void ItemShop::Awake() {
    if (auto* b = btnBuyByCoin.TryGet()) b->clicked.Add(this, &ItemShop::OnClickBuyItem);
    if (auto* b = btnBuyByAds.TryGet()) b->clicked.Add(this, &ItemShop::OnClickBuyItemByAds);
    if (auto* b = btnSelect.TryGet()) b->clicked.Add(this, &ItemShop::OnclickSelect);
}

// Takes back the control names given in SetItem, for those buttons that still exist.
void ItemShop::OnDestroy() {
    for (auto* b : {btnBuyByCoin.TryGet(), btnBuyByAds.TryGet(), btnSelect.TryGet()})
        if (b) Meta::CellControls::Remove(b->GetObject());
}

// The id makes the name unique among rows: the select button of item 3 becomes
// "ItemShop/btnSelect/3". IdErase must already be set.
void ItemShop::Name(engine::Button* button, const char* field) {
    if (button) Meta::CellControls::Set(button->GetObject(), fmt::format("ItemShop/{}/{}", field, IdErase));
}

// Fills the row's data but draws nothing; the picture, price and buttons change only in SetStatus.
// The id is stored first because Name builds the control names from it, and a pooled row would
// otherwise register under its former item.
void ItemShop::SetItem(int id, Tavo::Games::AssetManagement::IAssetLoader* loader, const std::string& iconAddress,
                       float itemPrice, Games::ItemType type) {
    IdErase = id;
    asset = loader;
    nameErase = iconAddress;
    price = itemPrice;
    itemType = type;
    Name(btnBuyByCoin.TryGet(), "btnBuyByCoin");
    Name(btnBuyByAds.TryGet(), "btnBuyByAds");
    Name(btnSelect.TryGet(), "btnSelect");
}

// Redraws the whole row for a status. The coin total matters only for Lock, which is why the
// callers that unlock or choose an item can pass 0.
void ItemShop::SetStatus(StatusIcon status, int totalCoin) {
    statusIcon_ = status;
    SetSprite();
    switch (status) {
        case StatusIcon::Lock: {
            PutSprite(iconBg.TryGet(), lockBg);
            // An item of any type other than Coin gets the video button instead of the coin
            // button.
            bool coin = itemType == Games::ItemType::Coin;
            SetShown(btnBuyByCoin.TryGet(), coin);
            SetShown(btnBuyByAds.TryGet(), !coin);
            SetShown(btnSelect.TryGet(), false);
            if (auto* label = txtPrice.TryGet()) {
                label->GetObject().SetActive(true);
                label->SetText(fmt::format("{}", price));
            }
            // The face shows whether the price can be met. With a price of 100, a total of 80
            // gives notEnoughCoinImg, while exactly 100 gives enoughCoinImg because the test is
            // strictly greater. The button stays pressable either way, and the presenter decides
            // on the press. A target graphic that is not an Image is left alone.
            if (auto* b = btnBuyByCoin.TryGet())
                if (auto* face = dynamic_cast<engine::Image*>(b->targetGraphic.TryGet()))
                    PutSprite(face, price > static_cast<float>(totalCoin) ? notEnoughCoinImg : enoughCoinImg);
            break;
        }
        case StatusIcon::Unlock:
        // Both statuses mean the item is owned, so price and buy buttons go. The row in use also
        // loses its select button, since there is nothing left to press.
        case StatusIcon::ChoosePlaying: {
            bool unlocked = status == StatusIcon::Unlock;
            PutSprite(iconBg.TryGet(), unlocked ? unlockBg : chooseBg);
            SetShown(btnBuyByCoin.TryGet(), false);
            SetShown(btnBuyByAds.TryGet(), false);
            SetShown(btnSelect.TryGet(), unlocked);
            SetShown(txtPrice.TryGet(), false);
            break;
        }
    }
}

void ItemShop::SetSprite() {
    auto* icon = iconErase.TryGet();
    if (!icon || nameErase.empty()) return;
    icon->SetSprite(nameErase);
    // A native size of zero gives nothing to fit to, so the icon keeps the size it has rather than
    // shrinking to nothing.
    if (icon->NativeSize() != engine::Vec2(0)) icon->SetNativeSize();
}

void ItemShop::ButtonScaling() {
    engine::Object& row = GetObject();
    for (float to : {1.0f, 1.3f, 1.0f}) engine::Tweens::Scale(row, to, duration).SetEase(ease);
}

// Sends the press on without checking the coins. The listener must take an int and a float, in
// that order.
void ItemShop::OnClickBuyItem() {
    ButtonScaling();
    engine::Broadcaster::Broadcast(MetaMessages::kClickShop, IdErase, price);
}

// Sends only the id, since no price is involved in a video purchase.
void ItemShop::OnClickBuyItemByAds() {
    ButtonScaling();
    engine::Broadcaster::Broadcast(MetaMessages::kClickShopByAds, IdErase);
}

void ItemShop::OnclickSelect() {
    ButtonScaling();
    engine::Broadcaster::Broadcast(MetaMessages::kSelectErase, IdErase);
}

// ---- ShopView

void ShopView::Describe(engine::Fields<ShopView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("canvasGroup", &ShopView::canvasGroup);
    f.Optional("iconShop", &ShopView::iconShop);
    f.Optional("popUp", &ShopView::popUp);
    f.Optional("bgFade", &ShopView::bgFade);
    f.Optional("posRectTransform", &ShopView::posRectTransform);
    f.Optional("scrollbar", &ShopView::scrollbar);
    f.Optional("btnBack", &ShopView::btnBack);
    f.Optional("scrollView", &ShopView::scrollView);
    f.Optional("ease", &ShopView::ease);
    f.Optional("duration", &ShopView::duration);
}

void ShopView::Initialize() {
    BaseView::Initialize();
    if (auto* b = btnBack.TryGet()) {
        // In this order: the presenter hears the press, then the rows go.
        b->clicked.Add(this, &ShopView::BackClicked);
        b->clicked.Add(this, &ShopView::CallBtnBack);
        report_.AddControl("btnBack", &b->GetObject());
    }
}

void ShopView::BackClicked() { onClickButtonBack.Invoke(); }

void ShopView::Show() {
    BaseView::Show();
    report_.Shown();
    if (auto* g = canvasGroup.TryGet()) {
        g->alpha = 1;
        g->interactable = true;
    }
    // Needed on each display, because CallBtnBack leaves the panel at scale 0.
    if (auto* p = popUp.TryGet()) engine::Tweens::Scale(*p, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    FadeIn();
}

void ShopView::Hide() {
    // However the shop goes, its rows go with it: a later display starts from an empty table.
    if (!listLevelItemShops.empty()) CallBtnBack();
    BaseView::Hide();
    report_.Hidden();
}

// bgFade is a cover over the view, so fading in means taking its alpha from 1 to 0. FadeOut runs
// the other way.
void ShopView::FadeIn() {
    if (auto* fade = bgFade.TryGet()) {
        fade->SetAlpha(1);
        engine::Tweens::Fade(*fade, 0, 0.3f).SetEase(engine::Ease::Linear);
    }
}

void ShopView::FadeOut() {
    if (auto* fade = bgFade.TryGet()) {
        fade->SetAlpha(0);
        engine::Tweens::Fade(*fade, 1, 0.3f).SetEase(engine::Ease::Linear);
    }
}

// A value of 1 is the top for both the bar and the scroll position.
void ShopView::SetAnchor() {
    if (auto* bar = scrollbar.TryGet()) bar->SetValue(1);
    if (auto* scroll = scrollView.TryGet()) scroll->SetNormalizedPosition({0, 1});
}

void ShopView::CallBtnBack() {
    auto* pool = Qorv::Services::ServiceLocator::GetService<Qorv::Pools::IPoolService>();
    if (auto* content = posRectTransform.TryGet()) {
        engine::Object& list = content->GetObject();
        // Goes from the last child to the first, so a row leaving the list does not shift those
        // still to be visited. With three rows it visits 2, 1, 0; with none, the check stops it
        // before the unsigned index is used.
        for (std::size_t i = list.ChildCount(); i-- > 0;) {
            engine::Object* row = list.Child(i);
            // Without a pool service the rows are destroyed on the spot, so the list still ends up
            // empty.
            if (pool)
                pool->Despawn(row);
            else
                list.GetWorld().DestroyImmediate(row);
        }
    }
    if (auto* p = popUp.TryGet()) engine::Tweens::Scale(*p, 0.0f, 0.01f).SetEase(engine::Ease::OutBack);
    if (auto* bar = scrollbar.TryGet()) bar->SetValue(1);
    // Hide looks at this table to tell whether there are rows to clear, so it must be emptied
    // along with the list.
    listLevelItemShops.clear();
}

// Takes one row from the pool, fills it and lets it grow in after the delay. Returns null when the
// list, the pool, the spawned object or its ItemShop is missing; the table then gets no entry.
ItemShop* ShopView::InitIconShop(int totalCoin, const SheetShopData& row,
                                 Tavo::Games::AssetManagement::IAssetLoader* loader, StatusIcon status, float delay) {
    auto* content = posRectTransform.TryGet();
    auto* pool = Qorv::Services::ServiceLocator::GetService<Qorv::Pools::IPoolService>();
    if (!content || !pool) {
        engine::Log::Error("[shop] a row needs the list and the pool");
        return nullptr;
    }
    pool->Preload(iconShop, kPreloadedRows);
    engine::Object* spawned = pool->Spawn(iconShop, content->GetObject().Position(), engine::Quat(1, 0, 0, 0));
    if (!spawned) return nullptr;
    auto* item = spawned->GetComponent<ItemShop>();
    if (!item) {
        engine::Log::Error("[shop] the row template \"" + iconShop.Key() + "\" has no ItemShop");
        // A spawned object that cannot serve as a row goes back to the pool instead of being left
        // behind.
        pool->Despawn(spawned);
        return nullptr;
    }
    TransformExtension::SetParentUI(*spawned, &content->GetObject());
    // Set after the parenting, so the growth starts from 0 whatever the parenting did to the
    // scale.
    spawned->SetLocalScale(engine::Vec3(0));
    // Must come before SetStatus, which reads the name, price and type stored here. In the other
    // order a reused row would be drawn with its former item's data.
    item->SetItem(row.Id, loader, row.PrefabKey, row.Price, row.ItemType);
    item->SetStatus(status, totalCoin);
    engine::Tweens::Scale(*spawned, 1.0f, duration).SetEase(ease).SetDelay(delay);
    // Keyed by item id, so a second row with the same id would take over the entry and the first
    // could no longer be updated through the table.
    listLevelItemShops[row.Id] = engine::Ref<ItemShop>(item);
    return item;
}

// An id without a row is ignored. This is normal when an eraser is claimed while the shop is
// hidden and the table is empty.
void ShopView::UpdateUnlockItem(int itemId, StatusIcon status) {
    auto it = listLevelItemShops.find(itemId);
    if (it == listLevelItemShops.end()) return;
    if (auto* item = it->second.TryGet()) item->SetStatus(status, 0);
}

// The old choice is taken down before the new one is set; the other way round, the loop would undo
// the new choice too. If item 2 is in use and 5 is chosen, row 2 becomes Unlock and gets its
// select button back, then row 5 becomes ChoosePlaying.
void ShopView::UpdateChoiceItem(int itemId, StatusIcon status) {
    for (auto& [id, ref] : listLevelItemShops)
        if (auto* item = ref.TryGet(); item && item->statusIcon() == StatusIcon::ChoosePlaying)
            item->SetStatus(StatusIcon::Unlock, 0);
    UpdateUnlockItem(itemId, status);
}

// "Popup/PopupNotEnoughMoney" becomes the address "meta/Popup/PopupNotEnoughMoney". The popup is
// created under the shop's parent, beside the shop and not inside it. A template that cannot be
// created is logged and the shop carries on.
void ShopView::InitPopup(const std::string& resourcePath) {
    std::string address = "meta/" + resourcePath;
    try {
        engine::Templates::InstantiateNow(address, GetObject().Parent());
    } catch (const std::exception& e) {
        engine::Log::Error("[shop] the popup \"" + address + "\" cannot be shown: " + e.what());
    }
}

engine::RectTransform* ShopView::GetCloseButtonRectTransform() const {
    auto* b = btnBack.TryGet();
    return b ? b->GetComponent<engine::RectTransform>() : nullptr;
}

// Moves the list even when it then returns null. The result needs at least eight children in the
// list, since the index counts from 0.
engine::RectTransform* ShopView::GetSelectEraserButtonRectTransform() {
    if (auto* bar = scrollbar.TryGet()) bar->SetValue(kTutorialScroll);
    if (auto* scroll = scrollView.TryGet()) scroll->SetNormalizedPosition({0, kTutorialScroll});
    auto* content = posRectTransform.TryGet();
    if (!content || content->GetObject().ChildCount() <= kTutorialRow) return nullptr;
    return content->GetObject().Child(kTutorialRow)->GetComponent<engine::RectTransform>();
}

// False when there is no eighth row or it has no select button. A locked row gives true as well as
// the one in use, because SetStatus hides the select button for both.
bool ShopView::IsSelectEraser() const {
    auto* content = posRectTransform.TryGet();
    if (!content || content->GetObject().ChildCount() <= kTutorialRow) return false;
    auto* item = content->GetObject().Child(kTutorialRow)->GetComponent<ItemShop>();
    auto* select = item ? item->btnSelect.TryGet() : nullptr;
    return select && !select->GetObject().ActiveSelf();
}

// ---- ShopViewPresenter

ShopViewPresenter::ShopViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                     GameData& data, std::vector<SheetShopData> shopData,
                                     std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads,
                                     Tavo::Games::AssetManagement::IAssetLoader* loader,
                                     Qorv::UI::DialogManager* dialogs, Qorv::SaveLoad::ISaveManager& save,
                                     const RemoteLevel::IShopDatabase& database,
                                     Framework::CurrencyRepository& currencies, Framework::ICurrencyConsumer& consumer,
                                     int levelLockOderErase, Tavo::Events::AsyncBus::IAsyncPublisher* bus)
    : BaseViewPresenter(scenePresenter, transform),
      gameData(data),
      adapter(std::move(ads)),
      assetLoader(loader),
      dialogManager(dialogs),
      IsaveManager(save),
      shopDatabase(database),
      currencyRepository(currencies),
      currencyConsumer(consumer),
      publisher(bus) {
    // With a step of 5 the keys run 0, 5, 10. The pairs sit in a vector, so even a step of 0,
    // which gives equal keys, keeps every row and its order.
    int indexTager = 0;
    for (auto& row : shopData) {
        DictionErase.emplace_back(indexTager, std::move(row));
        indexTager += levelLockOderErase;
    }
    // Starts with an empty list so the pointer is not null for a player without one. When the game
    // data has a list, the same vector is shared, not copied, so an item added here shows there at
    // once.
    listItemErase = std::make_shared<std::vector<int>>();
    if (gameData.gamedatalistEraseCurrent) listItemErase = gameData.gamedatalistEraseCurrent;
}

ShopViewPresenter::~ShopViewPresenter() {
    // Removed separately because AddViews registered it, so OnHide does not cover it.
    engine::Broadcaster::RemoveListener(MetaMessages::kClaimEraser, this, &ShopViewPresenter::ClaimEraserHandler);
    OnHide();  // whatever it heard while it showed
}

void ShopViewPresenter::AddViews() {
    shopView = AddView<ShopView>("default", true);
    if (shopView) view_ = engine::Ref<ShopView>(shopView);
    if (shopView) shopView->Hide();  // nothing on screen until the screen is shown
    // Registered once here and not in OnShow, so a claimed eraser is handled while the shop is
    // hidden too.
    engine::Broadcaster::AddListener(MetaMessages::kClaimEraser, this, &ShopViewPresenter::ClaimEraserHandler);
}

void ShopViewPresenter::OnShow() {
    auto* v = view_.TryGet();
    if (!v) return;
    // InitDataShop raises this value row by row, so it goes back to its start for each display.
    delayId = 0.15f;
    v->SetAnchor();
    InitDataShop();
    engine::Broadcaster::AddListener(MetaMessages::kClickShop, this, &ShopViewPresenter::ClickItemShopHandle);
    engine::Broadcaster::AddListener(MetaMessages::kClickShopByAds, this, &ShopViewPresenter::BuyItemByAdsHandle);
    engine::Broadcaster::AddListener(MetaMessages::kSelectErase, this, &ShopViewPresenter::ChoiceHandler);
    engine::Broadcaster::AddListener(MetaMessages::kShowShop, this, &ShopViewPresenter::ShowShopHandler);
    v->onClickButtonBack.Add(this, &ShopViewPresenter::OnClickButtonBackHandle);
    // Anchored again now that filling the list may have changed its length.
    v->SetAnchor();
    heardVideo_.Listen(adapter);
}

// Undoes what OnShow registered and must stay in step with it: a listener added there and not
// removed here would react twice after the next display. The destructor calls this too, so the
// view may already be gone or the shop never shown.
void ShopViewPresenter::OnHide() {
    engine::Broadcaster::RemoveListener(MetaMessages::kClickShop, this, &ShopViewPresenter::ClickItemShopHandle);
    engine::Broadcaster::RemoveListener(MetaMessages::kClickShopByAds, this, &ShopViewPresenter::BuyItemByAdsHandle);
    engine::Broadcaster::RemoveListener(MetaMessages::kSelectErase, this, &ShopViewPresenter::ChoiceHandler);
    engine::Broadcaster::RemoveListener(MetaMessages::kShowShop, this, &ShopViewPresenter::ShowShopHandler);
    if (auto* v = view_.TryGet()) v->onClickButtonBack.Remove(this, &ShopViewPresenter::OnClickButtonBackHandle);
    heardVideo_.Stop();
}

engine::Task<> ShopViewPresenter::InitDataShop() {
    auto* v = view_.TryGet();
    if (!v) co_return;
    // Read once, so all the rows are judged against the same total.
    int totalCoin = currencyRepository.GetCurrency(Framework::CurrencyType::Coin).TotalAmount();
    for (const auto& [key, row] : DictionErase) {
        // Tested before the unlocked list, so the eraser in use is shown as such even if that list
        // does not contain it.
        if (row.Id == gameData.CurrentErase)
            v->InitIconShop(totalCoin, row, assetLoader, StatusIcon::ChoosePlaying, delayId);
        else if (const auto& unlocked = gameData.gamedatalistEraseCurrent) {
            bool has = std::find(unlocked->begin(), unlocked->end(), row.Id) != unlocked->end();
            v->InitIconShop(totalCoin, row, assetLoader, has ? StatusIcon::Unlock : StatusIcon::Lock, delayId);
        }
        // Staggers the rows: the first starts to grow after 0.15 s, the second after 0.17 s, the
        // third after 0.19 s.
        delayId += 0.02f;
    }
}

void ShopViewPresenter::ClickItemShopHandle(int itemId, float itemPrice) {
    idErase = itemId;
    // Reported before the coins are checked, so a press that ends in the popup is counted as well.
    if (publisher) publisher->PublishAsync(Tracking::ShopItemClicked(std::to_string(idErase)));
    // Too few coins opens the popup and returns before anything is spent, unlocked or saved.
    if (!currencyRepository.HasEnough(Framework::CurrencyType::Coin, itemPrice)) {
        if (auto* v = view_.TryGet()) v->InitPopup(kPopupNotEnoughMoney);
        return;
    }
    currencyConsumer.Sink(Framework::CurrencyType::Coin, itemPrice);
    // Sent after the coins are taken, so listeners that read the total get the new one.
    engine::Broadcaster::Broadcast(MetaMessages::kUpdateCoin);
    if (auto* v = view_.TryGet()) v->UpdateUnlockItem(idErase, StatusIcon::ChoosePlaying);
    // Ownership is recorded and saved before the choice, so the save does not name an eraser in
    // use that is missing from the unlocked list.
    UpdateListItem(idErase);
    ChoiceHandler(idErase);
    if (publisher) publisher->PublishAsync(ShopViews::ShopItemUnlocked(std::to_string(idErase)));
}

void ShopViewPresenter::BuyItemByAdsHandle(int itemId) {
    // Remembered for VideoRewardedHandler, which takes the item from here when the video has been
    // watched. Nothing is unlocked yet.
    idErase = itemId;
    Meta::ShowRewardVideo(adapter.get(), kRewardBuyItem, kPlacementShop, dialogManager);
}

// Ends like a coin purchase, but takes no coins and so sends no coin update. The click is reported
// here and not at the press, so a video that earns no reward leaves no click record.
void ShopViewPresenter::VideoRewardedHandler(const Tavo::Ads::Adapters::AdReward& reward) {
    if (reward.RewardId != kRewardBuyItem) return;
    if (publisher) publisher->PublishAsync(Tracking::ShopItemClicked(std::to_string(idErase)));
    if (auto* v = view_.TryGet()) v->UpdateUnlockItem(idErase, StatusIcon::ChoosePlaying);
    UpdateListItem(idErase);
    ChoiceHandler(idErase);
    if (publisher) publisher->PublishAsync(ShopViews::ShopItemUnlocked(std::to_string(idErase)));
}

// Shows the same dialog whatever the reward or error was, and leaves the items unchanged.
void ShopViewPresenter::RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward&,
                                              const Tavo::Ads::Adapters::AdError&) {
    ShowFailedDialog();
}

void ShopViewPresenter::ShowFailedDialog() { Meta::ShowAdNetworkError(dialogManager); }

void ShopViewPresenter::UpdateListItem(int itemId) {
    // An item already owned changes nothing and causes no save, so a repeated claim does not add
    // it twice.
    if (std::find(listItemErase->begin(), listItemErase->end(), itemId) != listItemErase->end()) return;
    listItemErase->push_back(itemId);
    gameData.SetListErase(listItemErase);
    IsaveManager.Save();
}

// Puts an item in use on the rows, in the game data and in the save, in that order, and only then
// announces it, so listeners find the new choice already stored. It does not check that the item
// is unlocked; callers add it first where needed.
void ShopViewPresenter::ChoiceHandler(int itemId) {
    if (auto* v = view_.TryGet()) v->UpdateChoiceItem(itemId, StatusIcon::ChoosePlaying);
    gameData.SetCurrentErase(itemId);
    IsaveManager.Save();
    // The row is looked up by the id just stored. An id the shop database does not know sends a
    // default SheetShopData instead of nothing.
    engine::Broadcaster::Broadcast(MetaMessages::kUpdateEraser,
                                   shopDatabase.Get(gameData.CurrentErase).value_or(SheetShopData{}));
}

// Same path as a purchase, without payment. With the shop hidden there are no rows to redraw, so
// only the data, the save and the announcement remain.
void ShopViewPresenter::ClaimEraserHandler(int itemId) {
    UpdateListItem(itemId);
    ChoiceHandler(itemId);
}

// Decides where the back button leads. It is heard only between OnShow and OnHide, and the value
// is kept until the next such message.
void ShopViewPresenter::ShowShopHandler(bool show) { showShop = show; }

void ShopViewPresenter::OnClickButtonBackHandle() {
    auto* v = view_.TryGet();
    if (v) v->SetAnchor();
    // Copied before Hide, so nothing that hiding sets off can change where the player goes next.
    bool toHome = showShop;
    Hide();
    if (toHome) {
        // The win screen is hidden first, if there is one, so it does not stay up along with the
        // home screen.
        if (auto* win = ScenePresenter().GetViewPresenter<WinViewPresenter>()) win->Hide();
        Meta::ShowHomeScreen(ScenePresenter());
    }
    if (v) v->SetAnchor();
}

// ---- popups

void PopupNoAds::Describe(engine::Fields<PopupNoAds>& f) {
    f.Optional("panel", &PopupNoAds::panel);
    f.Optional("btnClose", &PopupNoAds::btnClose);
}

ViewReport* PopupNoAds::Report() {
    // Built on first use and not in a constructor, where the virtual ReportName would still give
    // the base class's name instead of the derived popup's.
    if (!report_) report_ = std::make_unique<ViewReport>(ReportName());
    return report_.get();
}

void PopupNoAds::Start() {
    if (auto* p = panel.TryGet()) {
        // Starts from nothing, whatever scale the template was saved with, so the panel always
        // grows in.
        p->SetLocalScale(engine::Vec3(0));
        engine::Tweens::Scale(*p, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (auto* b = btnClose.TryGet()) {
        b->clicked.Add(this, &PopupNoAds::Close);
        Report()->AddControl("btnClose", &b->GetObject());
    }
    Report()->Shown();
}

void PopupNoAds::Close() {
    // The report belongs to this component, so it must be told before the object is destroyed.
    Report()->Hidden();
    GetObject().GetWorld().Destroy(&GetObject());
}

void PopupNotEnoughMoney::Describe(engine::Fields<PopupNotEnoughMoney>& f) {
    f.Inherit<PopupNoAds>();
    f.Optional("btnGetCoin", &PopupNotEnoughMoney::btnGetCoin);
}

void PopupNotEnoughMoney::Start() {
    if (auto* b = btnGetCoin.TryGet()) {
        b->clicked.Add(this, &PopupNotEnoughMoney::GetCoin);
        Report()->AddControl("btnGetCoin", &b->GetObject());
    }
    // Comes last because the base reports the popup as shown, and by then btnGetCoin should be
    // among its controls.
    PopupNoAds::Start();
}

void PopupNotEnoughMoney::GetCoin() {
    // Sent before Close, which destroys this popup; nothing here should touch it afterwards.
    engine::Broadcaster::Broadcast(MetaMessages::kGetCoinByAds);
    Close();
}

}  // namespace Games
