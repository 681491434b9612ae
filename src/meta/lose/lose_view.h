#pragma once
// The lose screen: a sound, the detective sliding into view, and a button back, which may show
// the "BackMenu" interstitial once the player is past level 2 and no ad cooldown runs.
// Beside it the small pieces of the meta screens: the shop tutorial with its focus overlays, a
// coin-collect effect, the currency icon loader and the passed-or-failed stage icon.

#include <deque>
#include <memory>
#include <string>

#include "data/currency/currency.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/render/picture.h"
#include "engine/tween/ease.h"
#include "framework/assets/asset_loader.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Unmask;
}  // namespace engine
namespace Tavo::Ads::Adapters {
class IAdAdapter;
}
namespace Tavo::Configs {
class IConfigProvider;
}
namespace RemoteLevel {
class ILevelRepository;
}

namespace Games {

class GameData;
class GamePresenter;

class LoseView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<LoseView>& f);
    LoseView() : report_("LoseView") {}

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Object> detectiveImageTransform, detectiveTargetTransform, detectiveTargetTransform2;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Button> btnBackHome;
    engine::Vec3 detectiveStartPos{0};
    engine::Event<> OnBackHomeAction;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void AnimateShowSequence();

private:
    void BackHome() { OnBackHomeAction.Invoke(); }
    ViewReport report_;
};

class LoseViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    LoseViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform, GameData& gameData,
                      const RemoteLevel::ILevelRepository& levelRepository,
                      Tavo::Configs::IConfigProvider* configProvider, Framework::ICurrencyConsumer& currencyConsumer,
                      Framework::CurrencyRepository& currencyRepository,
                      std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adapter);
    ~LoseViewPresenter() override;

    LoseView* loseView = nullptr;
    bool showInterstitial = false;
    void LoseViewOnOnBackHomeAction();

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;

private:
    GameData& gameData;
    const RemoteLevel::ILevelRepository& levelRepository;
    Framework::ICurrencyConsumer& currencyConsumer;
    Framework::CurrencyRepository& currencyRepository;
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adapter;
    engine::Ref<LoseView> view_;
};

/// A darkened overlay with a hole over one control and a pointing hand beside it.
class FocusUI final : public engine::Component {
public:
    static void Describe(engine::Fields<FocusUI>& f);
    engine::Ref<engine::Unmask> unmask;
    engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;
    engine::Ref<engine::RectTransform> hand;
    engine::Vec2 offset{0};

    void SetTarget(engine::RectTransform* target);
    void SetActive(bool active);
};

/// The first-time walk through the gift's eraser, the shop, the new eraser and the way back.
class ShopTutorial final : public engine::Component {
public:
    static void Describe(engine::Fields<ShopTutorial>& f);
    engine::Ref<FocusUI> clickRewardFocus, clickShopFocus, clickEraserFocus, clickCloseFocus;
    engine::Ref<engine::Object> gameScene;
    GamePresenter* gamePresenter = nullptr;

    engine::Ref<engine::Button> shopButton;

    void Awake() override;
    void Start() override;
    /// The shop step's button: opens the eraser shop.
    void OpenShop();
    /// Completes when the last step is done.
    engine::Task<> StartTutorial();
    /// The step the tutorial waits on (0 before it starts, 5 when done).
    int Step() const { return step_; }

private:
    int step_ = 0;
};

/// Coins that fly from a point to a target, from a fixed set that never grows.
class CoinCollectFx final : public engine::Component {
public:
    static void Describe(engine::Fields<CoinCollectFx>& f);
    engine::Ref<engine::Object> coinTemplate, target;
    int maxCoins = 10;
    float minAnimDuration = 0.5f, maxAnimDuration = 1.0f;
    engine::Ease easeType = engine::Ease::InOutBack;
    float spread = 1;
    std::deque<engine::Ref<engine::Object>> coinsQueue;

    void Awake() override;
    void AddCoins(engine::Vec3 position, int amount);
    void Animate(engine::Vec3 position, int amount);
};

/// Sprite atlases are folders of drawings in the meta content: the sprite `name` of atlas `A`
/// (the address "A[name]") is the drawing "meta/A/name.svg" at reference density. Other
/// addresses pass through as they are.
class AtlasFolderRequests final : public Tavo::Games::AssetManagement::IAssetRequestFactory {
public:
    explicit AtlasFolderRequests(std::shared_ptr<Tavo::Games::AssetManagement::IAssetRequestFactory> inner)
        : inner_(std::move(inner)) {}
    std::shared_ptr<Tavo::Games::AssetManagement::IAssetRequest> CreateRequest(
        const Tavo::Games::AssetManagement::AssetType& type, const std::string& address) override {
        return inner_->CreateRequest(type, Resolve(address));
    }
    static std::string Resolve(const std::string& address);

private:
    std::shared_ptr<Tavo::Games::AssetManagement::IAssetRequestFactory> inner_;
};

/// The currency icons of the atlas "SA_CurrencyIcon".
class SpriteLoader {
public:
    explicit SpriteLoader(std::shared_ptr<Tavo::Games::AssetManagement::IAssetRequestFactory> factory);
    /// The currency's icon (one picture serves every currency).
    engine::Task<std::shared_ptr<const engine::Picture>> GetCurrencyIcon(Framework::CurrencyType type);

private:
    std::shared_ptr<AtlasRepository::AtlasSpriteRepository<engine::Picture>> currencyIconRepository;
};

class StageIcon final : public engine::Component {
public:
    static void Describe(engine::Fields<StageIcon>& f);
    engine::Ref<engine::Object> iconStageComplete, iconStageFalse;
    void Awake() override { ChangStageAgain(); }
    void ChangStage(bool passed);
    void ChangStageAgain();
};

}  // namespace Games
