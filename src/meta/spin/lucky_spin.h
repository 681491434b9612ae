#pragma once
// The lucky wheel: sectors with weights; a spin draws a number from 1 to the total weight and
// turns five times round and on to the sector it falls in, over 4 s with a smooth start and stop,
// then runs that sector's reward. One spin per display, with the coin button or a rewarded video.
// A wheel whose weights add up to nothing does not spin.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/event_list.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"
#include "meta/common/reward_video.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
namespace Qorv::UI {
class DialogManager;
}
namespace Qorv::SaveLoad {
class ISaveManager;
}

namespace Games {

class GameData;

class LuckyWheelSector final : public engine::Component {
public:
    static void Describe(engine::Fields<LuckyWheelSector>& f);
    engine::Ref<engine::Image> sectorImage;
    engine::Ref<engine::Label> sectorLabel;
    std::string sectorName;
    int probability = 100;
    engine::EventList rewardCallback;
};

struct LuckyWheelRewardData {
    std::string itemSprite;
    std::string itemName;
};

class ILuckyWheelCommunicator {
public:
    virtual ~ILuckyWheelCommunicator() = default;
    virtual void SetLuckyWheelData(const std::vector<std::string>& items) = 0;
    virtual void ShowLuckyWheelItems() = 0;
    virtual void TurnWheel() = 0;
};

class LuckyWheel final : public engine::Component {
public:
    static void Describe(engine::Fields<LuckyWheel>& f);
    engine::Ref<engine::Object> circle;
    engine::AssetPath coinIcon;
    std::vector<engine::Ref<LuckyWheelSector>> sectors;
    std::vector<LuckyWheelRewardData> shuffleList;
    bool isStarted = false;
    float finalAngle = 0, startAngle = 0, currentLerpRotationTime = 0;
    engine::Ref<LuckyWheelSector> finalSector;
    ILuckyWheelCommunicator* luckyWheelCommunicator = nullptr;

    /// One blank entry per sector (the items given are not read).
    void SetLuckyWheelData(const std::vector<std::string>& items);
    void ShowLuckyWheelItems();
    /// Starts a spin; false (and no spin) when the weights add up to nothing.
    bool TurnWheel();
    /// The draw: the sector whose running weight first reaches r (1 <= r <= total).
    int SectorFor(int r) const;
    /// Degrees where sector i rests: (360 / n) x (i + 1).
    int SectorAngle(int i) const;
    void Update() override;
    void GetRewardHandler() {}
    static int GetLastCharacter(const std::string& text);
    /// Shuffles in place, drawing from the game's random source so that a seeded run repeats.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (std::size_t n = list.size(); n > 1; --n) {
            auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }
};

class LuckySpinView final : public Qorv::UI::BaseView, public ILuckyWheelCommunicator {
public:
    static void Describe(engine::Fields<LuckySpinView>& f);
    LuckySpinView() : report_("LuckySpinView") {}

    engine::Ref<engine::Button> closeBtn, coinSpinBtn, adsSpinBtn;
    engine::Ref<LuckyWheel> luckyWheel;
    engine::Event<> OnClickClose, OnClickCoinSpin, OnClickAdsSpin;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetButtonState(bool interactable);
    void SetLuckyWheelData(const std::vector<std::string>& items) override;
    void ShowLuckyWheelItems() override;
    void TurnWheel() override;
    /// The last spin started.
    bool Spun() const { return spun_; }

private:
    void Close() { OnClickClose.Invoke(); }
    void CoinSpin() { OnClickCoinSpin.Invoke(); }
    void AdsSpin() { OnClickAdsSpin.Invoke(); }
    bool spun_ = false;
    ViewReport report_;
};

class LuckySpinViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    LuckySpinViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                           Qorv::SaveLoad::ISaveManager& saveManager, GameData& gameData,
                           std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adapter,
                           Qorv::UI::DialogManager* dialogManager);
    ~LuckySpinViewPresenter() override;

    LuckySpinView* luckySpinView = nullptr;
    ILuckyWheelCommunicator* luckyWheelCommunicator = nullptr;
    std::vector<std::string> lockItems;
    std::vector<std::string> randomItems;

    /// Draws distinct items of lockItems until randomItems holds three or more; with two or fewer
    /// to draw from, each round first adds a "coin_N". Ends early when no name is left to add.
    void GetRandomLockItems();
    void OnClickCoinSpinHandler();
    void OnClickAdsSpinHandler();
    void VideoRewardedHandler(const Tavo::Ads::Adapters::AdReward& reward);
    void RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward& reward, const Tavo::Ads::Adapters::AdError& error);
    void ShowFailedDialog();
    void OnClickCloseHandler();
    void ShowLuckyWheelRewardHandler(const std::string& reward);

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    void Spin();
    Qorv::SaveLoad::ISaveManager& saveManager;
    [[maybe_unused]] GameData& gameData;  // given, not read: the wheel's rewards are the sectors' own
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adapter;
    Qorv::UI::DialogManager* dialogManager;
    Meta::HeardRewardVideo<LuckySpinViewPresenter> heardVideo_{*this};
    engine::Ref<LuckySpinView> view_;
};

}  // namespace Games
