/*
 * Runs a lucky-wheel screen: a weighted draw picks the sector first, and the animation then turns
 * the wheel to it. A button click goes from the view's event to the presenter, whose Spin calls
 * down through the view to LuckyWheel::TurnWheel; the ad button gets there only after the video's
 * reward arrives. From then on Update moves the wheel frame by frame and invokes the winning
 * sector's callback at the end. The presenter disables the spin buttons once a turn has started,
 * and OnShow enables them again.
 */
#include "meta/spin/lucky_spin.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "data/save/save_interfaces.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_service.h"
#include "framework/services/service_locator.h"
#include "framework/ui/scene_presenter.h"
#include "meta/common/meta_common.h"

namespace Games {
namespace {
constexpr const char* kRewardSpin = "SpinByAds";
constexpr const char* kPlacementSpin = "LuckySpin";
constexpr const char* kSoundTouch = "touchpose";
constexpr float kTurnSeconds = 4;
constexpr float kExtraTurns = 1800;  // five whole turns before the chosen sector
}  // namespace

void LuckyWheelSector::Describe(engine::Fields<LuckyWheelSector>& f) {
    f.Optional("sectorImage", &LuckyWheelSector::sectorImage);
    f.Optional("sectorLabel", &LuckyWheelSector::sectorLabel);
    f.Optional("sectorName", &LuckyWheelSector::sectorName);
    f.Optional("probability", &LuckyWheelSector::probability);
    f.Optional("rewardCallback", &LuckyWheelSector::rewardCallback);
}

void LuckyWheel::Describe(engine::Fields<LuckyWheel>& f) {
    f.Optional("circle", &LuckyWheel::circle);
    f.Optional("coinIcon", &LuckyWheel::coinIcon);
    f.Optional("sectors", &LuckyWheel::sectors);
}

// Stores one blank entry per sector; the names passed in do not affect the result.
// ShowLuckyWheelItems, called next, leaves a sector's name and image alone where the entry is
// blank.
void LuckyWheel::SetLuckyWheelData(const std::vector<std::string>&) {
    shuffleList.clear();
    for (std::size_t i = 0; i < sectors.size(); ++i) shuffleList.push_back({});
}

void LuckyWheel::ShowLuckyWheelItems() {
    for (std::size_t i = 0; i < sectors.size() && i < shuffleList.size(); ++i)
        if (auto* sector = sectors[i].TryGet()) {
            // A blank entry leaves the sector as the wheel's art drew it.
            if (!shuffleList[i].itemName.empty()) sector->sectorName = shuffleList[i].itemName;
            if (auto* image = sector->sectorImage.TryGet(); image && !shuffleList[i].itemSprite.empty())
                image->SetSprite(shuffleList[i].itemSprite);
        }
}

// Gives the stop angle in whole degrees, counted from one sector's width: with 8 sectors index 0
// stops at 45, index 2 at 135 and index 7 at 360. The zero case avoids a division by zero on an
// empty wheel.
int LuckyWheel::SectorAngle(int i) const {
    int n = static_cast<int>(sectors.size());
    return n == 0 ? 0 : (360 / n) * (i + 1);
}

// Walks the running sum of weights until it reaches r. With weights 10, 20 and 70, r from 1 to 10
// gives sector 0, 11 to 30 gives sector 1 and 31 to 100 gives sector 2. A sector of weight 0 adds
// nothing and so cannot win, provided r is at least 1. The final return is reached only when r is
// above the total.
int LuckyWheel::SectorFor(int r) const {
    int sum = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (auto* s = sectors[i].TryGet()) sum += std::max(0, s->probability);
        if (sum >= r) return static_cast<int>(i);
    }
    return 0;
}

bool LuckyWheel::TurnWheel() {
    int total = 0;
    // Negative weights and empty references count as 0 here exactly as in SectorFor. The two sums
    // must agree, or a draw could run past the last sector.
    for (auto& s : sectors)
        if (auto* sector = s.TryGet()) total += std::max(0, sector->probability);
    if (total <= 0) {
        engine::Log::Warning("[spin] the wheel has no weight to draw from");
        return false;
    }
    currentLerpRotationTime = 0;
    // Drawn from 1 to the total inclusive, so that every sector wins by its weight.
    int chosen = SectorFor(engine::Random::Range(1, total + 1));
    finalSector = sectors[chosen];
    // For index 2 of 8 this is 135 + 1800 = 1935. The extra turns change how far the wheel
    // travels, not where it stops.
    finalAngle = static_cast<float>(SectorAngle(chosen)) + kExtraTurns;
    isStarted = true;
    return true;
}

void LuckyWheel::Update() {
    if (!isStarted) return;
    currentLerpRotationTime += engine::Time::DeltaTime();
    auto* c = circle.TryGet();
    // Without a circle there is nothing to animate, so the turn ends on this first Update and the
    // reward is still given.
    float angle = c ? c->LocalEulerAngles().z : finalAngle;
    if (currentLerpRotationTime <= kTurnSeconds && c && angle != finalAngle) {
        float u = currentLerpRotationTime / kTurnSeconds;
        // The polynomial 6u^5 - 15u^4 + 10u^3 starts and ends with zero speed, so the wheel eases
        // in and out; at half time it gives 0.5. The clamp keeps rounding from pushing it outside
        // 0 to 1.
        float s = std::clamp(u * u * u * (u * (6 * u - 15) + 10), 0.0f, 1.0f);
        c->SetLocalEulerAngles({0, 0, startAngle + (finalAngle - startAngle) * s});
        return;
    }
    // The state is settled before the callback runs. A callback that starts another turn would
    // otherwise have its isStarted and startAngle overwritten here.
    isStarted = false;
    currentLerpRotationTime = kTurnSeconds;
    // Brings the angle back into one turn: 1935 becomes 135, the same position on the wheel. The
    // next turn starts from there, so to 45 + 1800 = 1845 it covers 1710 degrees.
    startAngle = std::fmod(finalAngle, 360.0f);
    if (auto* sector = finalSector.TryGet()) {
        engine::Log::Info("[spin] the wheel stops on " + sector->sectorName);
        sector->rewardCallback.Invoke();
    }
}

// Reads just the last digit: "coin_3" gives 3 and "coin_12" gives 2. Empty text and text that ends
// in another character give 0, which cannot be told apart from a real final 0.
int LuckyWheel::GetLastCharacter(const std::string& text) {
    if (text.empty() || text.back() < '0' || text.back() > '9') return 0;
    return text.back() - '0';
}

// ---- LuckySpinView

void LuckySpinView::Describe(engine::Fields<LuckySpinView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("closeBtn", &LuckySpinView::closeBtn);
    f.Optional("coinSpinBtn", &LuckySpinView::coinSpinBtn);
    f.Optional("adsSpinBtn", &LuckySpinView::adsSpinBtn);
    f.Optional("luckyWheel", &LuckySpinView::luckyWheel);
}

void LuckySpinView::Initialize() {
    BaseView::Initialize();
    if (auto* b = closeBtn.TryGet()) {
        b->clicked.Add(this, &LuckySpinView::Close);
        report_.AddControl("closeBtn", &b->GetObject());
    }
    if (auto* b = coinSpinBtn.TryGet()) {
        b->clicked.Add(this, &LuckySpinView::CoinSpin);
        report_.AddControl("coinSpinBtn", &b->GetObject());
    }
    if (auto* b = adsSpinBtn.TryGet()) {
        b->clicked.Add(this, &LuckySpinView::AdsSpin);
        report_.AddControl("adsSpinBtn", &b->GetObject());
    }
}

void LuckySpinView::Show() {
    BaseView::Show();
    report_.Shown();
}

void LuckySpinView::Hide() {
    BaseView::Hide();
    report_.Hidden();
}

void LuckySpinView::SetButtonState(bool interactable) {
    for (auto* b : {coinSpinBtn.TryGet(), adsSpinBtn.TryGet()})
        if (b) b->SetInteractable(interactable);
}

void LuckySpinView::SetLuckyWheelData(const std::vector<std::string>& items) {
    if (auto* w = luckyWheel.TryGet()) w->SetLuckyWheelData(items);
}

void LuckySpinView::ShowLuckyWheelItems() {
    if (auto* w = luckyWheel.TryGet()) w->ShowLuckyWheelItems();
}

void LuckySpinView::TurnWheel() {
    auto* w = luckyWheel.TryGet();
    // Stays false when there is no wheel or the wheel has no weight, so the presenter can leave
    // the buttons usable after a turn that did not start.
    spun_ = w && w->TurnWheel();
}

// ---- LuckySpinViewPresenter

LuckySpinViewPresenter::LuckySpinViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                               Qorv::SaveLoad::ISaveManager& save, GameData& data,
                                               std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads,
                                               Qorv::UI::DialogManager* dialogs)
    : BaseViewPresenter(scenePresenter, transform),
      saveManager(save),
      gameData(data),
      adapter(std::move(ads)),
      dialogManager(dialogs) {}

LuckySpinViewPresenter::~LuckySpinViewPresenter() {
    // The view may already be gone, so it is reached through the reference and not through the raw
    // luckySpinView pointer.
    if (auto* v = view_.TryGet()) {
        v->OnClickClose.Remove(this, &LuckySpinViewPresenter::OnClickCloseHandler);
        v->OnClickCoinSpin.Remove(this, &LuckySpinViewPresenter::OnClickCoinSpinHandler);
        v->OnClickAdsSpin.Remove(this, &LuckySpinViewPresenter::OnClickAdsSpinHandler);
    }
}

void LuckySpinViewPresenter::AddViews() {
    luckySpinView = AddView<LuckySpinView>("default", true);
    if (!luckySpinView) return;
    view_ = engine::Ref<LuckySpinView>(luckySpinView);
    if (luckySpinView) luckySpinView->Hide();  // nothing on screen until the screen is shown
    luckyWheelCommunicator = luckySpinView;
    luckySpinView->OnClickClose.Add(this, &LuckySpinViewPresenter::OnClickCloseHandler);
    luckySpinView->OnClickCoinSpin.Add(this, &LuckySpinViewPresenter::OnClickCoinSpinHandler);
    luckySpinView->OnClickAdsSpin.Add(this, &LuckySpinViewPresenter::OnClickAdsSpinHandler);
}

void LuckySpinViewPresenter::OnShow() {
    // Listening starts with the screen and stops in OnHide, which ties video results to the time
    // the screen is shown.
    heardVideo_.Listen(adapter);
    // The items must be drawn before the view is handed randomItems below.
    GetRandomLockItems();
    if (auto* v = view_.TryGet()) {
        v->SetLuckyWheelData(randomItems);
        v->ShowLuckyWheelItems();
        v->SetButtonState(true);
    }
}

void LuckySpinViewPresenter::OnHide() {
    heardVideo_.Stop();
    saveManager.Save();
}

void LuckySpinViewPresenter::GetRandomLockItems() {
    randomItems.clear();
    std::vector<std::string> distinct = lockItems;
    // std::unique removes only neighbouring duplicates, so the names have to be sorted first.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Once no pick can add anything new the walk stops instead of drawing for ever.
    int counter = 0;
    // Collects at least three entries unless the stop below applies; an empty lockItems gives
    // none.
    while (randomItems.size() <= 2 && !lockItems.empty()) {
        ++counter;
        // A list of one or two names is padded with one coin entry per pass, which also guarantees
        // an end. With the single name "a" the result is coin_1, a, coin_2; with two names it can
        // reach four entries, as one pass may add both a coin and a name.
        if (lockItems.size() <= 2) randomItems.push_back("coin_" + std::to_string(counter));
        const std::string& pick = lockItems[engine::Random::Range(0, static_cast<int>(lockItems.size()))];
        if (std::find(randomItems.begin(), randomItems.end(), pick) == randomItems.end()) randomItems.push_back(pick);
        bool allTaken = std::all_of(distinct.begin(), distinct.end(), [this](const std::string& name) {
            return std::find(randomItems.begin(), randomItems.end(), name) != randomItems.end();
        });
        // Reached with three or more names that repeat: "a", "a", "b" ends with two entries.
        // Shorter lists must not stop here, since their coins are still to come.
        if (allTaken && lockItems.size() > 2) break;
    }
}

void LuckySpinViewPresenter::Spin() {
    auto* v = view_.TryGet();
    if (!v) return;
    v->TurnWheel();
    if (v->Spun()) v->SetButtonState(false);
}

void LuckySpinViewPresenter::OnClickCoinSpinHandler() {
    Spin();
    saveManager.Save();
}

void LuckySpinViewPresenter::OnClickAdsSpinHandler() {
    if (auto* audio = Qorv::Services::ServiceLocator::GetService<AudioService::IAudioService>())
        audio->PlaySound(kSoundTouch);
    // No turn starts here. The wheel turns in VideoRewardedHandler, which compares the reward's id
    // with the same kRewardSpin passed in this call.
    Meta::ShowRewardVideo(adapter.get(), kRewardSpin, kPlacementSpin, dialogManager);
}

void LuckySpinViewPresenter::VideoRewardedHandler(const Tavo::Ads::Adapters::AdReward& reward) {
    engine::Log::Error("Receive ad reward " + reward.RewardId);
    if (reward.RewardId == kRewardSpin) Spin();
}

void LuckySpinViewPresenter::RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward&,
                                                   const Tavo::Ads::Adapters::AdError&) {
    ShowFailedDialog();
}

void LuckySpinViewPresenter::ShowFailedDialog() { Meta::ShowAdNetworkError(dialogManager); }

// Looks the presenter up through the scene and hides it, which leads to OnHide and its save.
void LuckySpinViewPresenter::OnClickCloseHandler() {
    if (auto* self = ScenePresenter().GetViewPresenter<LuckySpinViewPresenter>()) self->Hide();
}

void LuckySpinViewPresenter::ShowLuckyWheelRewardHandler(const std::string&) { OnClickCloseHandler(); }

}  // namespace Games
