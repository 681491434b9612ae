#include "meta/lose/lose_view.h"

#include "ads/core/adapters.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_service.h"
#include "framework/services/service_locator.h"
#include "framework/ui/scene_presenter.h"
#include "game/scene/game_scene.h"
#include "meta/common/meta_common.h"
#include "meta/gift/reward_view.h"
#include "meta/shop/shop_view.h"

namespace Games {
namespace {
constexpr const char* kSoundLose = "SFX_Lose";
constexpr const char* kPlacementBackMenu = "BackMenu";
constexpr int kFirstLevelWithBackAd = 3;
}  // namespace

// ---- LoseView

void LoseView::Describe(engine::Fields<LoseView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("canvasGroup", &LoseView::canvasGroup);
    f.Optional("detectiveImageTransform", &LoseView::detectiveImageTransform);
    f.Optional("detectiveTargetTransform", &LoseView::detectiveTargetTransform);
    f.Optional("detectiveTargetTransform2", &LoseView::detectiveTargetTransform2);
    f.Optional("bgImage", &LoseView::bgImage);
    f.Optional("btnBackHome", &LoseView::btnBackHome);
}

void LoseView::Initialize() {
    BaseView::Initialize();
    if (auto* d = detectiveImageTransform.TryGet()) detectiveStartPos = d->Position();
    if (auto* b = btnBackHome.TryGet()) {
        b->clicked.Add(this, &LoseView::BackHome);
        report_.AddControl("btnBackHome", &b->GetObject());
    }
}

void LoseView::Show() {
    BaseView::Show();
    report_.Shown();
    if (auto* g = canvasGroup.TryGet()) {
        engine::Tweens::Kill(*g);  // a fade-out of the last hide is over
        g->alpha = 1;
        g->interactable = true;
    }
    AnimateShowSequence();
}

void LoseView::Hide() {
    BaseView::Hide();
    report_.Hidden();
    if (auto* g = canvasGroup.TryGet()) {
        g->interactable = false;
        engine::Tweens::Fade(*g, 0, 0.2f).SetEase(engine::Ease::Linear);
    }
}

void LoseView::AnimateShowSequence() {
    if (auto* bg = bgImage.TryGet()) {
        bg->SetAlpha(0);
        engine::Tweens::Fade(*bg, 1, 0.4f).SetEase(engine::Ease::Linear);
    }
    auto* d = detectiveImageTransform.TryGet();
    auto* first = detectiveTargetTransform.TryGet();
    auto* second = detectiveTargetTransform2.TryGet();
    if (!d) return;
    d->SetPosition(detectiveStartPos);
    if (first) engine::Tweens::Move(*d, first->Position(), 0.5f).SetEase(engine::Ease::OutExpo);
    if (second) {
        engine::Sequence sequence = engine::Tweens::NewSequence(*d);
        sequence.AppendInterval(0.3f);
        sequence.Append(engine::Tweens::Move(*d, second->Position(), 0.3f).SetEase(engine::Ease::OutExpo));
        sequence.AppendInterval(0.1f);
    }
}

// ---- LoseViewPresenter

LoseViewPresenter::LoseViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                     GameData& data, const RemoteLevel::ILevelRepository& levels,
                                     Tavo::Configs::IConfigProvider*, Framework::ICurrencyConsumer& consumer,
                                     Framework::CurrencyRepository& currencies,
                                     std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads)
    : BaseViewPresenter(scenePresenter, transform),
      gameData(data),
      levelRepository(levels),
      currencyConsumer(consumer),
      currencyRepository(currencies),
      adapter(std::move(ads)) {}

LoseViewPresenter::~LoseViewPresenter() {
    if (auto* v = view_.TryGet()) v->OnBackHomeAction.Remove(this, &LoseViewPresenter::LoseViewOnOnBackHomeAction);
}

void LoseViewPresenter::AddViews() {
    loseView = AddView<LoseView>("default", true);
    if (loseView) {
        view_ = engine::Ref<LoseView>(loseView);
        loseView->Hide();
        loseView->OnBackHomeAction.Add(this, &LoseViewPresenter::LoseViewOnOnBackHomeAction);
    }
    showInterstitial = false;
}

void LoseViewPresenter::OnShow() {
    if (auto* audio = Qorv::Services::ServiceLocator::GetService<AudioService::IAudioService>())
        audio->PlaySound(kSoundLose);
}

void LoseViewPresenter::LoseViewOnOnBackHomeAction() {
    Hide();
    if (gameData.IsAdCoolDowning || gameData.LevelTop < kFirstLevelWithBackAd) return;
    showInterstitial = true;
    if (adapter)
        if (auto interstitial = adapter->Interstitial())
            interstitial->Show(Tavo::Ads::Adapters::AdPlacement(kPlacementBackMenu));
}

// ---- FocusUI

void FocusUI::Describe(engine::Fields<FocusUI>& f) {
    f.Optional("unmask", &FocusUI::unmask);
    f.Optional("backgroundCanvasGroup", &FocusUI::backgroundCanvasGroup);
    f.Optional("hand", &FocusUI::hand);
    f.Optional("offset", &FocusUI::offset);
}

void FocusUI::SetTarget(engine::RectTransform* target) {
    auto* hole = unmask.TryGet();
    if (!hole || !target) return;
    hole->SetTarget(engine::Ref<engine::RectTransform>(target));
    if (auto* h = hand.TryGet()) {
        // The hand points at the hole from its offset (canvas units; a world unit is 100 of them).
        engine::Vec3 at = target->GetObject().Position();
        h->GetObject().SetPosition(at + engine::Vec3(offset.x, offset.y, 0) / 100.0f);
    }
}

void FocusUI::SetActive(bool active) {
    auto* group = backgroundCanvasGroup.TryGet();
    engine::Ref<engine::Object> self(&GetObject());
    if (active) GetObject().SetActive(true);
    if (!group) {
        GetObject().SetActive(active);
        return;
    }
    group->alpha = active ? 0.0f : 1.0f;
    engine::Tweens::Fade(*group, active ? 1.0f : 0.0f, 0.2f).SetEase(engine::Ease::OutExpo).OnComplete([self, active] {
        if (auto* o = self.TryGet()) o->SetActive(active);
    });
}

// ---- ShopTutorial

void ShopTutorial::Describe(engine::Fields<ShopTutorial>& f) {
    f.Optional("clickRewardFocus", &ShopTutorial::clickRewardFocus);
    f.Optional("clickShopFocus", &ShopTutorial::clickShopFocus);
    f.Optional("clickEraserFocus", &ShopTutorial::clickEraserFocus);
    f.Optional("clickCloseFocus", &ShopTutorial::clickCloseFocus);
    f.Optional("shopButton", &ShopTutorial::shopButton);
}

void ShopTutorial::Start() {
    if (auto* b = shopButton.TryGet()) {
        b->clicked.Add(this, &ShopTutorial::OpenShop);
        Meta::CellControls::Set(b->GetObject(), "ShopTutorial/shopButton");
    }
    for (auto* f :
         {clickRewardFocus.TryGet(), clickShopFocus.TryGet(), clickEraserFocus.TryGet(), clickCloseFocus.TryGet()})
        if (f) f->GetObject().SetActive(false);
}

void ShopTutorial::OpenShop() {
    if (gamePresenter && gamePresenter->HasViewPresenter<ShopViewPresenter>())
        gamePresenter->GetViewPresenter<ShopViewPresenter>()->Show();
}

void ShopTutorial::Awake() {
    for (const auto& root : GetObject().GetWorld().Roots())
        if (auto* scene = root->GetComponentInChildren<GameScene>(true)) {
            gameScene = engine::Ref<engine::Object>(&scene->GetObject());
            if (auto* presenter = root->GetComponentInChildren<GamePresenter>(true)) gamePresenter = presenter;
            break;
        }
}

engine::Task<> ShopTutorial::StartTutorial() {
    if (!gamePresenter) co_return;
    GamePresenter* scene = gamePresenter;
    auto showing = [scene]<class P>(P*) {
        return scene->HasViewPresenter<P>() && scene->GetViewPresenter<P>()->IsShowing();
    };
    step_ = 1;
    if (auto* focus = clickRewardFocus.TryGet()) {
        if (scene->HasViewPresenter<RewardViewPresenter>())
            if (auto* reward = scene->GetViewPresenter<RewardViewPresenter>()->rewardView)
                focus->SetTarget(reward->GetClaimButtonRectTransform());
        focus->SetActive(true);
    }
    co_await engine::WaitWhile([&] { return showing(static_cast<RewardViewPresenter*>(nullptr)); });
    if (auto* focus = clickRewardFocus.TryGet()) focus->SetActive(false);

    step_ = 2;
    if (auto* focus = clickShopFocus.TryGet()) focus->SetActive(true);
    co_await engine::WaitUntil([&] { return showing(static_cast<ShopViewPresenter*>(nullptr)); });
    if (auto* focus = clickShopFocus.TryGet()) focus->SetActive(false);

    step_ = 3;
    ShopView* shop = scene->GetViewPresenter<ShopViewPresenter>()->shopView;
    engine::Ref<ShopView> shopRef(shop);
    if (auto* focus = clickEraserFocus.TryGet()) {
        focus->SetTarget(shop ? shop->GetSelectEraserButtonRectTransform() : nullptr);
        focus->SetActive(true);
    }
    co_await engine::WaitUntil([shopRef] {
        auto* s = shopRef.TryGet();
        return !s || s->IsSelectEraser();
    });
    if (auto* focus = clickEraserFocus.TryGet()) focus->SetActive(false);

    step_ = 4;
    engine::Prefs::SetInt(MetaKeys::kIsPlayTutorial, 1);
    engine::Prefs::Save();
    if (auto* focus = clickCloseFocus.TryGet()) {
        if (auto* s = shopRef.TryGet()) focus->SetTarget(s->GetCloseButtonRectTransform());
        focus->SetActive(true);
    }
    co_await engine::WaitWhile([&] { return showing(static_cast<ShopViewPresenter*>(nullptr)); });
    if (auto* focus = clickCloseFocus.TryGet()) focus->SetActive(false);
    step_ = 5;
    engine::Log::Info("[tutorial] the shop tutorial is done");
}

// ---- CoinCollectFx

void CoinCollectFx::Describe(engine::Fields<CoinCollectFx>& f) {
    f.Optional("coinTemplate", &CoinCollectFx::coinTemplate);
    f.Optional("target", &CoinCollectFx::target);
    f.Optional("maxCoins", &CoinCollectFx::maxCoins);
    f.Optional("minAnimDuration", &CoinCollectFx::minAnimDuration);
    f.Optional("maxAnimDuration", &CoinCollectFx::maxAnimDuration);
    f.Optional("easeType", &CoinCollectFx::easeType);
    f.Optional("spread", &CoinCollectFx::spread);
}

void CoinCollectFx::Awake() {
    auto* original = coinTemplate.TryGet();
    if (!original) return;
    for (int i = 0; i < maxCoins; ++i) {
        engine::Object& coin = GetObject().GetWorld().Clone(*original, &GetObject());
        coin.SetActive(false);
        coinsQueue.emplace_back(&coin);
    }
}

void CoinCollectFx::AddCoins(engine::Vec3 position, int amount) { Animate(position, amount); }

void CoinCollectFx::Animate(engine::Vec3 position, int amount) {
    auto* to = target.TryGet();
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        engine::Ref<engine::Object> ref = coinsQueue.front();
        coinsQueue.pop_front();
        engine::Object* coin = ref.TryGet();
        if (!coin) continue;
        coin->SetLocalScale(engine::Vec3(1));
        coin->SetActive(true);
        coin->SetPosition(position + engine::Vec3(engine::Random::Range(-spread, spread), 0, 0));
        float seconds = engine::Random::Range(minAnimDuration, maxAnimDuration);
        engine::Tweens::Move(*coin, to ? to->Position() : position, seconds).SetEase(easeType).OnComplete([this, ref] {
            if (auto* c = ref.TryGet()) {
                c->SetActive(false);
                coinsQueue.push_back(ref);
            }
        });
    }
}

// ---- SpriteLoader and StageIcon

std::string AtlasFolderRequests::Resolve(const std::string& address) {
    auto open = address.find('[');
    if (open == std::string::npos || open == 0 || address.size() < open + 3 || address.back() != ']') return address;
    std::string atlas = address.substr(0, open), name = address.substr(open + 1, address.size() - open - 2);
    return engine::Picture::Address("meta/" + atlas + "/" + name + ".svg", 1);
}

SpriteLoader::SpriteLoader(std::shared_ptr<Tavo::Games::AssetManagement::IAssetRequestFactory> factory)
    : currencyIconRepository(std::make_shared<AtlasRepository::AtlasSpriteRepository<engine::Picture>>(
          "SA_CurrencyIcon", std::make_shared<Tavo::Games::AssetManagement::AssetLoader>(
                                 std::make_shared<AtlasFolderRequests>(std::move(factory))))) {}

engine::Task<std::shared_ptr<const engine::Picture>> SpriteLoader::GetCurrencyIcon(Framework::CurrencyType) {
    return currencyIconRepository->Get("Icon_Brain");
}

void StageIcon::Describe(engine::Fields<StageIcon>& f) {
    f.Optional("iconStageComplete", &StageIcon::iconStageComplete);
    f.Optional("iconStageFalse", &StageIcon::iconStageFalse);
}

void StageIcon::ChangStage(bool passed) {
    engine::Log::Info(std::string("ChangStage ") + (passed ? "True" : "False"));
    if (auto* c = iconStageComplete.TryGet()) c->SetActive(passed);
    if (auto* f = iconStageFalse.TryGet()) f->SetActive(!passed);
}

void StageIcon::ChangStageAgain() {
    if (auto* c = iconStageComplete.TryGet()) c->SetActive(false);
    if (auto* f = iconStageFalse.TryGet()) f->SetActive(false);
}

}  // namespace Games
