#pragma once
// The gift screen: the gift the sheet of level gifts gives the current level (coins, hints or a
// new eraser). Coins and hints can be doubled by a rewarded video; an eraser is claimed with its
// own button and handed to the eraser shop ("claimEraser"), which unlocks and chooses it. Once
// fourteen of twenty erasers are out, an eraser gift is 500 coins instead. A level with no gift
// row at all (not even the sheet's fallback) closes the screen and grants nothing.
//
// RewardMultipleBar is a swinging arrow over multiplier segments that picks one when stopped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/sheet/sheet_rows.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/tween/ease.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"
#include "meta/common/reward_video.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine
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
class IGiftDataBase;
}  // namespace RemoteLevel

namespace Games {

class GameData;

class GiftBarView final : public engine::Component {
public:
    static void Describe(engine::Fields<GiftBarView>& f);
    engine::Ref<engine::Image> fillImage, line;
    engine::AssetPath line_5, line_10;
    /// value / total; full when value is 0.
    void UpdateFillAmount(int value, int total);
    /// The five-step line up to level 10, the ten-step one after.
    void SetGiftBarLine(int value);
};

class RewardView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<RewardView>& f);
    RewardView() : report_("RewardView") {}

    engine::Ref<engine::Button> claimX2Button, claimButton, claimEraserButton;
    engine::Ref<engine::Image> giftIcon;
    engine::AssetPath coinIcon, hintIcon;
    /// Entry i - 1 is the picture of eraser id i.
    std::vector<engine::AssetPath> eraserIcon;
    engine::Ref<engine::Label> amountText, claimText;
    engine::Ref<engine::Object> rewardPanel;
    engine::Ref<GiftBarView> giftBar;

    engine::Event<> OnClickClaim, OnClickClaimX2, OnClickClaimEraser;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetActiveClaimButton(bool active);
    void SetRewardIcon(const std::string& rewardKind);
    /// The sprite fitted into 300 units, keeping its proportions.
    static engine::Vec2 SetSpriteSize(engine::Vec2 spriteSize);
    void SetEraserIcon(int eraserId);
    void SetClaimEraserButton(bool eraser);
    void SetAmountText(const std::string& text);
    void SetGiftBarLine(int value);
    engine::RectTransform* GetClaimButtonRectTransform() const;
    void TurnOffScalingEffect() {}

private:
    void Claim() { OnClickClaim.Invoke(); }
    void ClaimX2() { OnClickClaimX2.Invoke(); }
    void ClaimEraser() { OnClickClaimEraser.Invoke(); }
    void PutIcon(const std::string& address);
    void StopClaimPulse();
    engine::RoutineHandle claimDelay_{};
    ViewReport report_;
};

class RewardViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    RewardViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform, GameData& gameData,
                        Framework::CurrencyRepository& currencyRepository,
                        const RemoteLevel::IShopDatabase& shopDatabase, Framework::ICurrencyConsumer& currencyConsumer,
                        const RemoteLevel::IGiftDataBase& giftDataBase,
                        std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adAdapter,
                        Qorv::UI::DialogManager* dialogManager, Qorv::SaveLoad::ISaveManager& saveManager);
    ~RewardViewPresenter() override;

    RewardView* rewardView = nullptr;
    std::shared_ptr<std::vector<int>> listEraserUnlock;

    void ShowRewardIcon();
    void SetGiftBarLine();
    void GetReward(bool doubled);
    int GetEraserId() const;
    void ClaimRewardHandler();
    void ClaimX2RewardHandler();
    void ClaimEraserRewardHandler();
    void VideoRewardedHandler(const Tavo::Ads::Adapters::AdReward& reward);
    void RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward& reward, const Tavo::Ads::Adapters::AdError& error);
    void ShowFailedDialog();

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    std::optional<SheetGiftData> Gift() const;
    /// An eraser gift while erasers are left to give.
    bool GivesEraser() const;
    void Close();

    GameData& gameData;
    [[maybe_unused]] Framework::CurrencyRepository&
        currencyRepository;  // given, not read: grants go through the consumer
    const RemoteLevel::IShopDatabase& shopDatabase;
    Framework::ICurrencyConsumer& currencyConsumer;
    const RemoteLevel::IGiftDataBase& giftDataBase;
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adAdapter;
    Qorv::UI::DialogManager* dialogManager;
    Qorv::SaveLoad::ISaveManager& saveManager;
    Meta::HeardRewardVideo<RewardViewPresenter> heardVideo_{*this};
    engine::Ref<RewardView> view_;
};

struct MultiplierInfo {
    float Multiplier = 1;
    engine::Ref<engine::Object> startTransform;
    float PosX() const;
    static void Describe(engine::Fields<MultiplierInfo>& f) {
        f.Optional("Multiplier", &MultiplierInfo::Multiplier);
        f.Optional("startTransform", &MultiplierInfo::startTransform);
    }
};

class RewardMultipleBar final : public engine::Component {
public:
    static void Describe(engine::Fields<RewardMultipleBar>& f);
    engine::Ref<engine::Object> arrowTransform, arrowStart, arrowEnd;
    float arrowMoveDuration = 0.5f;
    engine::Ease arrowMoveEasing = engine::Ease::Linear;
    std::vector<MultiplierInfo> rewards;

    /// Fails with "Reward list is empty" without segments.
    void StartArrow();
    float StopArrow();
    float GetMultiplier() const;
    void OnDisable() override;
};

}  // namespace Games
