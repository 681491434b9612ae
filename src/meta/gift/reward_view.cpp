/*
 * Shows the current level's gift, grants it when claimed, and runs a swinging multiplier arrow.
 * The view passes its button clicks on as events; the presenter subscribes in AddViews, fills the
 * view in OnShow and grants in GetReward. ShowRewardIcon and GetReward each work the gift out anew
 * through Gift, GivesEraser and GetEraserId, so what is shown equals what is granted as long as
 * the level order and the unlocked list stay the same in between. A plain claim grants at once, a
 * doubled one when the rewarded video reports back.
 */
#include "meta/gift/reward_view.h"

#include <stdexcept>

#include "data/currency/currency.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/save/save_interfaces.h"
#include "engine/async/routine.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/scene_presenter.h"
#include "meta/common/meta_common.h"

namespace Games {
namespace {
// Sent along with the video request and compared again in VideoRewardedHandler, so both places
// must use this same id.
constexpr const char* kRewardDouble = "DoubleReward";
constexpr const char* kPlacementReward = "UI_Reward";
constexpr const char* kCoinReward = "coinReward";
constexpr const char* kHintReward = "hintReward";
/// Erasers kept out of the gifts: the last six are the shop's own.
constexpr int kErasersNotGiven = 6;
constexpr int kCoinsInsteadOfEraser = 500;
constexpr float kIconSide = 300;

// Brings in the plain claim button two seconds after Show. The handle is kept in claimDelay_ so
// that Hide can stop the wait before it reactivates the button on a hidden screen.
engine::Routine ShowClaimLater(RewardView* view) {
    co_yield engine::wait::Seconds(2);
    view->SetActiveClaimButton(true);
}

}  // namespace

// ---- GiftBarView

void GiftBarView::Describe(engine::Fields<GiftBarView>& f) {
    f.Optional("fillImage", &GiftBarView::fillImage);
    f.Optional("line", &GiftBarView::line);
    f.Optional("line_5", &GiftBarView::line_5);
    f.Optional("line_10", &GiftBarView::line_10);
}

// The casts keep the fraction: 3 of 5 fills 0.6, where integer division would give 0.
void GiftBarView::UpdateFillAmount(int value, int total) {
    if (auto* fill = fillImage.TryGet())
        fill->SetFillAmount(value == 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(total));
}

// Level 10 still takes line_5 and level 11 is the first with line_10. An empty asset path leaves
// the present sprite in place.
void GiftBarView::SetGiftBarLine(int value) {
    const engine::AssetPath& sprite = value < 11 ? line_5 : line_10;
    if (auto* l = line.TryGet(); l && !sprite.Empty()) l->SetSprite(sprite.address);
}

// ---- RewardView

void RewardView::Describe(engine::Fields<RewardView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("claimX2Button", &RewardView::claimX2Button);
    f.Optional("claimButton", &RewardView::claimButton);
    f.Optional("claimEraserButton", &RewardView::claimEraserButton);
    f.Optional("giftIcon", &RewardView::giftIcon);
    f.Optional("coinIcon", &RewardView::coinIcon);
    f.Optional("hintIcon", &RewardView::hintIcon);
    f.Optional("eraserIcon", &RewardView::eraserIcon);
    f.Optional("amountText", &RewardView::amountText);
    f.Optional("claimText", &RewardView::claimText);
    f.Optional("rewardPanel", &RewardView::rewardPanel);
    f.Optional("giftBar", &RewardView::giftBar);
}

// Every button is optional: one missing from the template is skipped, and the others are still
// wired and reported.
void RewardView::Initialize() {
    BaseView::Initialize();
    if (auto* b = claimButton.TryGet()) {
        b->clicked.Add(this, &RewardView::Claim);
        report_.AddControl("claimButton", &b->GetObject());
    }
    if (auto* b = claimX2Button.TryGet()) {
        b->clicked.Add(this, &RewardView::ClaimX2);
        report_.AddControl("claimX2Button", &b->GetObject());
    }
    if (auto* b = claimEraserButton.TryGet()) {
        b->clicked.Add(this, &RewardView::ClaimEraser);
        report_.AddControl("claimEraserButton", &b->GetObject());
    }
    report_.AddText(amountText.TryGet());
}

void RewardView::Show() {
    BaseView::Show();
    report_.Shown();
    // Grows from the zero scale that Hide leaves behind. AddViews hides the view once at the
    // start, so the first Show grows from zero as well.
    if (auto* p = rewardPanel.TryGet()) engine::Tweens::Scale(*p, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    // Once the shop tutorial has run, the eraser's claim button beats. The whole button does:
    // its face and lip are drawn as two layers, and one of them alone would come apart.
    StopClaimPulse();
    if (engine::Prefs::GetInt(MetaKeys::kIsPlayTutorial) == 1)
        if (auto* b = claimEraserButton.TryGet())
            engine::Tweens::Scale(b->GetObject(), 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    // A repeated Show without a Hide restarts the two seconds instead of leaving two waits
    // running.
    StopRoutine(claimDelay_);
    claimDelay_ = StartRoutine(ShowClaimLater(this));
}

// Besides hiding, this restores the starting state for the next Show: no pending wait, no beat,
// the panel at zero scale and the plain claim button off.
void RewardView::Hide() {
    BaseView::Hide();
    report_.Hidden();
    StopRoutine(claimDelay_);
    StopClaimPulse();
    if (auto* p = rewardPanel.TryGet()) p->SetLocalScale(engine::Vec3(0));
    SetActiveClaimButton(false);
}

// Killing the tween leaves the button at whatever size the beat had reached, so the scale is put
// back to 1. Without that, the next beat would start from a stray size.
void RewardView::StopClaimPulse() {
    if (auto* b = claimEraserButton.TryGet()) {
        engine::Tweens::Kill(b->GetObject());
        b->GetObject().SetLocalScale(engine::Vec3(1));
    }
}

// The button switches at once, while its text takes 1.5 seconds to fade in or out.
void RewardView::SetActiveClaimButton(bool active) {
    if (auto* b = claimButton.TryGet()) b->GetObject().SetActive(active);
    if (auto* t = claimText.TryGet()) engine::Tweens::Fade(*t, active ? 1.0f : 0.0f, 1.5f);
}

// With no icon or an empty address, the earlier picture and size stay as they are.
void RewardView::PutIcon(const std::string& address) {
    auto* icon = giftIcon.TryGet();
    if (!icon || address.empty()) return;
    icon->SetSprite(address);
    // The size is read after the sprite is set, so it belongs to the new picture and not to the
    // one before.
    if (auto* rect = icon->Element()) rect->SetSizeDelta(SetSpriteSize(icon->NativeSize()));
}

void RewardView::SetRewardIcon(const std::string& rewardKind) {
    if (rewardKind == kCoinReward)
        PutIcon(coinIcon.address);
    else if (rewardKind == kHintReward)
        PutIcon(hintIcon.address);
}

// The longer side becomes 300 and the other follows in proportion: 200 by 400 gives 150 by 300,
// and 600 by 300 gives 300 by 150.
engine::Vec2 RewardView::SetSpriteSize(engine::Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return {kIconSide, kIconSide};  // not loaded yet: the square slot
    if (size.y > size.x) return {kIconSide * size.x / size.y, kIconSide};
    return {kIconSide, kIconSide * size.y / size.x};
}

// Ids start at 1 and the list at 0, so id 3 takes entry 2. An id outside the list leaves the icon
// unchanged.
void RewardView::SetEraserIcon(int eraserId) {
    if (eraserId >= 1 && eraserId <= static_cast<int>(eraserIcon.size())) PutIcon(eraserIcon[eraserId - 1].address);
}

// The eraser button and the doubling button exclude each other. Passing false leaves the plain
// claim button alone, since its appearance belongs to the delay started in Show.
void RewardView::SetClaimEraserButton(bool eraser) {
    if (auto* b = claimEraserButton.TryGet()) b->GetObject().SetActive(eraser);
    if (auto* b = claimX2Button.TryGet()) b->GetObject().SetActive(!eraser);
    if (eraser)
        if (auto* b = claimButton.TryGet()) b->GetObject().SetActive(false);
}

void RewardView::SetAmountText(const std::string& text) {
    if (auto* t = amountText.TryGet()) t->SetText(text);
}

void RewardView::SetGiftBarLine(int value) {
    if (auto* bar = giftBar.TryGet()) bar->SetGiftBarLine(value);
}

engine::RectTransform* RewardView::GetClaimButtonRectTransform() const {
    auto* b = claimEraserButton.TryGet();
    return b ? b->GetComponent<engine::RectTransform>() : nullptr;
}

// ---- RewardViewPresenter

RewardViewPresenter::RewardViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                         GameData& data, Framework::CurrencyRepository& currencies,
                                         const RemoteLevel::IShopDatabase& shop, Framework::ICurrencyConsumer& consumer,
                                         const RemoteLevel::IGiftDataBase& gifts,
                                         std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads,
                                         Qorv::UI::DialogManager* dialogs, Qorv::SaveLoad::ISaveManager& save)
    : BaseViewPresenter(scenePresenter, transform),
      listEraserUnlock(data.gamedatalistEraseCurrent),
      gameData(data),
      currencyRepository(currencies),
      shopDatabase(shop),
      currencyConsumer(consumer),
      giftDataBase(gifts),
      adAdapter(std::move(ads)),
      dialogManager(dialogs),
      saveManager(save) {}

// The view is reached through its Ref because it may be destroyed before the presenter. The video
// handlers are taken off separately, by the destructor of heardVideo_.
RewardViewPresenter::~RewardViewPresenter() {
    if (auto* v = view_.TryGet()) {
        v->OnClickClaim.Remove(this, &RewardViewPresenter::ClaimRewardHandler);
        v->OnClickClaimX2.Remove(this, &RewardViewPresenter::ClaimX2RewardHandler);
        v->OnClickClaimEraser.Remove(this, &RewardViewPresenter::ClaimEraserRewardHandler);
    }
}

void RewardViewPresenter::AddViews() {
    rewardView = AddView<RewardView>("default", true);
    if (!rewardView) return;
    view_ = engine::Ref<RewardView>(rewardView);
    if (rewardView) rewardView->Hide();  // nothing on screen until the screen is shown
    rewardView->OnClickClaim.Add(this, &RewardViewPresenter::ClaimRewardHandler);
    rewardView->OnClickClaimX2.Add(this, &RewardViewPresenter::ClaimX2RewardHandler);
    rewardView->OnClickClaimEraser.Add(this, &RewardViewPresenter::ClaimEraserRewardHandler);
}

void RewardViewPresenter::OnShow() {
    heardVideo_.Listen(adAdapter);
    if (!Gift()) {
        // Nothing to give: the screen does not stay up with a gift it cannot grant.
        Close();
        return;
    }
    ShowRewardIcon();
    SetGiftBarLine();
}

void RewardViewPresenter::OnHide() { heardVideo_.Stop(); }

// Looked up on each call, not stored, so it follows CurrentLevelOrder if that changes while the
// screen is open.
std::optional<SheetGiftData> RewardViewPresenter::Gift() const { return giftDataBase.Get(gameData.CurrentLevelOrder); }

// With 20 erasers the limit is 14: 13 unlocked still gives an eraser, 14 turns the gift into
// coins. A null list counts as none unlocked.
bool RewardViewPresenter::GivesEraser() const {
    int unlocked = listEraserUnlock ? static_cast<int>(listEraserUnlock->size()) : 0;
    return unlocked < shopDatabase.GetEraserNumber() - kErasersNotGiven;
}

void RewardViewPresenter::ShowRewardIcon() {
    auto* v = view_.TryGet();
    auto gift = Gift();
    if (!v || !gift) return;
    // Resets the buttons first, because the view is reused and may still be set up for an eraser
    // from an earlier level. The eraser case below switches them over again.
    v->SetClaimEraserButton(false);
    switch (gift->GiftType) {
        case GiftType::Hint:
            v->SetRewardIcon(kHintReward);
            v->SetAmountText(std::to_string(gift->Amount) + " " + Meta::Localized(MetaTexts::kHint));
            break;
        case GiftType::Coin:
            v->SetRewardIcon(kCoinReward);
            v->SetAmountText(std::to_string(gift->Amount) + " " + Meta::Localized(MetaTexts::kCoins));
            break;
        case GiftType::Eraser:
            if (GivesEraser()) {
                v->SetClaimEraserButton(true);
                v->SetEraserIcon(GetEraserId());
                v->SetAmountText(Meta::Localized(MetaTexts::kNewEraser));
            } else {
                v->SetRewardIcon(kCoinReward);
                v->SetAmountText(std::to_string(kCoinsInsteadOfEraser) + " " + Meta::Localized(MetaTexts::kCoins));
            }
            break;
    }
}

void RewardViewPresenter::SetGiftBarLine() {
    if (auto* v = view_.TryGet()) v->SetGiftBarLine(gameData.CurrentLevelOrder);
}

// Doubling multiplies amounts: 3 hints become 6, and the 500 coins that replace an eraser become
// 1000. An eraser itself is handed over once whatever the flag says. Without a gift the method
// returns before the received flag is set or anything is saved.
void RewardViewPresenter::GetReward(bool doubled) {
    auto gift = Gift();
    if (!gift) return;
    int times = doubled ? 2 : 1;
    switch (gift->GiftType) {
        case GiftType::Hint:
            currencyConsumer.Source(Framework::CurrencyType::Hint, static_cast<float>(gift->Amount * times));
            // Sent after the grant, so a listener that reads the balance finds the new amount.
            engine::Broadcaster::Broadcast(MetaMessages::kUpdateHint);
            break;
        case GiftType::Coin:
            currencyConsumer.Source(Framework::CurrencyType::Coin, static_cast<float>(gift->Amount * times));
            engine::Broadcaster::Broadcast(MetaMessages::kUpdateCoin);
            break;
        case GiftType::Eraser:
            if (GivesEraser()) {
                engine::Broadcaster::Broadcast(MetaMessages::kClaimEraser, GetEraserId());
            } else {
                currencyConsumer.Source(Framework::CurrencyType::Coin,
                                        static_cast<float>(kCoinsInsteadOfEraser * times));
                engine::Broadcaster::Broadcast(MetaMessages::kUpdateCoin);
            }
            break;
    }
    // Set before Save so that the grant and the mark that it was received go into the same save.
    gameData.IsReceiveReward = true;
    saveManager.Save();
}

// Picks the lowest id not yet unlocked: with 1, 2 and 4 unlocked it returns 3. A null list gives 1
// when the shop has erasers, and 1 is also the fallback when no id is free. Callers ask
// GivesEraser first, which rules out a full list.
int RewardViewPresenter::GetEraserId() const {
    int count = shopDatabase.GetEraserNumber();
    for (int id = 1; id <= count; ++id)
        if (!listEraserUnlock ||
            std::find(listEraserUnlock->begin(), listEraserUnlock->end(), id) == listEraserUnlock->end())
            return id;
    return 1;
}

void RewardViewPresenter::Close() {
    if (auto* self = ScenePresenter().GetViewPresenter<RewardViewPresenter>()) self->Hide();
}

void RewardViewPresenter::ClaimRewardHandler() {
    GetReward(false);
    Close();
}

void RewardViewPresenter::ClaimEraserRewardHandler() {
    GetReward(false);
    Close();
}

// Grants nothing itself. The reward arrives in VideoRewardedHandler, and until then the screen
// stays up, also when no video was ready.
void RewardViewPresenter::ClaimX2RewardHandler() {
    Meta::ShowRewardVideo(adAdapter.get(), kRewardDouble, kPlacementReward, dialogManager);
}

// Rewards with another id are ignored, so a video asked for elsewhere does not pay out this gift.
void RewardViewPresenter::VideoRewardedHandler(const Tavo::Ads::Adapters::AdReward& reward) {
    if (reward.RewardId != kRewardDouble) return;
    GetReward(true);
    Close();
}

// The gift is neither granted nor marked as received, and the screen stays open, so the player can
// still claim it.
void RewardViewPresenter::RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward&,
                                                const Tavo::Ads::Adapters::AdError&) {
    ShowFailedDialog();
}

void RewardViewPresenter::ShowFailedDialog() { Meta::ShowAdNetworkError(dialogManager); }

// ---- RewardMultipleBar

float MultiplierInfo::PosX() const {
    auto* t = startTransform.TryGet();
    // A segment without a marker object counts as starting at x = 0.
    return t ? t->Position().x : 0;
}

void RewardMultipleBar::Describe(engine::Fields<RewardMultipleBar>& f) {
    f.Optional("arrowTransform", &RewardMultipleBar::arrowTransform);
    f.Optional("arrowStart", &RewardMultipleBar::arrowStart);
    f.Optional("arrowEnd", &RewardMultipleBar::arrowEnd);
    f.Optional("arrowMoveDuration", &RewardMultipleBar::arrowMoveDuration);
    f.Optional("arrowMoveEasing", &RewardMultipleBar::arrowMoveEasing);
    f.Optional("rewards", &RewardMultipleBar::rewards);
}

// An empty list throws, while a missing arrow or end point just leaves the arrow still.
void RewardMultipleBar::StartArrow() {
    if (rewards.empty()) throw std::runtime_error("Reward list is empty");
    auto* arrow = arrowTransform.TryGet();
    auto* from = arrowStart.TryGet();
    auto* to = arrowEnd.TryGet();
    if (!arrow || !from || !to) return;
    // Placed at the start before the tween is made, because the tween runs from the current
    // position. It then swings to the end and back without limit until it is killed.
    arrow->SetPosition(from->Position());
    engine::Object* self = &GetObject();
    engine::Tweens::To(
        *self, [arrow] { return arrow->Position(); }, [arrow](engine::Vec3 p) { arrow->SetPosition(p); },
        to->Position(), arrowMoveDuration)
        .SetEase(arrowMoveEasing)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// The tween is killed before the position is read, so the multiplier returned matches the spot
// where the arrow comes to rest.
float RewardMultipleBar::StopArrow() {
    engine::Tweens::Kill(GetObject());
    return GetMultiplier();
}

// The swing has no end of its own, so it is stopped here when the bar is disabled without
// StopArrow.
void RewardMultipleBar::OnDisable() { engine::Tweens::Kill(GetObject()); }

// Segment i reaches from its own marker up to, but not including, the next, so the list must be
// ordered by rising x. With markers at 0, 100 and 200 and multipliers 2, 3 and 5, an arrow at 150
// gives 3, at exactly 200 it gives 5. The last segment has no right edge, and an x that fits no
// interval takes its multiplier. An empty list gives 1.
float RewardMultipleBar::GetMultiplier() const {
    if (rewards.empty()) return 1;
    auto* arrow = arrowTransform.TryGet();
    float x = arrow ? arrow->Position().x : 0;
    for (std::size_t i = 0; i + 1 < rewards.size(); ++i)
        if (x >= rewards[i].PosX() && x < rewards[i + 1].PosX()) return rewards[i].Multiplier;
    return rewards.back().Multiplier;
}

}  // namespace Games
