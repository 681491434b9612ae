#pragma once
// Special levels outside the main run. The bonus screen lists chapters that open with progress
// through the level containers (chapter i once the container passes 10 i + 10); the challenge
// screen lists daily challenges, one more each day after the first start. Both are recycling
// lists of an icon table; tapping an open entry asks for its level ("playspeciallevel").
// Also the two-button bonus-level dialog and the bonus screen's looping background.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/recycling_scroll_view.h"
#include "framework/dialogs/dialogs.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Games {

class GameData;

struct SpecialLevelIcon {
    int Id = 0;
    std::string ContainerId;
    std::string IconName;
    static void Describe(engine::Fields<SpecialLevelIcon>& f) {
        f.Optional("Id", &SpecialLevelIcon::Id);
        f.Optional("ContainerId", &SpecialLevelIcon::ContainerId);
        f.Optional("IconName", &SpecialLevelIcon::IconName);
    }
};

class IIconDatabase {
public:
    virtual ~IIconDatabase() = default;
    virtual std::optional<SpecialLevelIcon> Get(int id) const = 0;
    virtual const std::vector<SpecialLevelIcon>& GetAll() const = 0;
};

class SpecialLevelIconDatabase final : public IIconDatabase {
public:
    /// Two icons of one id are an error of the data (engine::ContentError).
    explicit SpecialLevelIconDatabase(std::vector<SpecialLevelIcon> icons);
    /// Logs "Icon does not exist " when absent.
    std::optional<SpecialLevelIcon> Get(int id) const override;
    const std::vector<SpecialLevelIcon>& GetAll() const override { return icons_; }

    /// The rows of one sheet of the game's sheet file ("SpecialLevelBonus", "SpecialLevelChallenge").
    static std::vector<SpecialLevelIcon> ReadSheet(const std::string& sheetName,
                                                   const std::string& address = "data/game_sheets.json");

private:
    std::vector<SpecialLevelIcon> icons_;
    std::map<int, std::size_t> byId_;
};

enum class LevelCellState { Lock = 1, Unlock = 2, Finish = 3 };

/// What both cells share: the icon, the marks, the play button and the condition text.
class SpecialLevelCell : public engine::Component {
public:
    static void Describe(engine::Fields<SpecialLevelCell>& f);
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Object> iconLock, iconFinish;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Label> conditionTxt;
    int levelOrder = 0;
    std::string containerId;
    LevelCellState levelCellState = LevelCellState::Lock;

    void Start() override;
    /// Only an open cell asks for its level.
    void OnClickHandler();
    void OnDestroy() override;

protected:
    /// Icon colour and marks for the state; the condition text is the caller's.
    void ShowState(LevelCellState state);
    void Bind(const std::string& iconName, int index, const std::string& container, const char* cellClass);
};

class BonusLevelCell final : public SpecialLevelCell {
public:
    static void Describe(engine::Fields<BonusLevelCell>& f);
    engine::Ref<engine::Label> levelTxt;
    void SetData(const std::string& iconName, LevelCellState state, int index, const std::string& container);
    void SetState(LevelCellState state);
};

class ChallengeLevelCell final : public SpecialLevelCell {
public:
    static void Describe(engine::Fields<ChallengeLevelCell>& f);
    double unlockTime = 0;  // seconds since the epoch
    double remainTime = 0;  // seconds
    void SetData(const std::string& iconName, int index, const std::string& container,
                 const std::string& firstSessionTime);
    LevelCellState SetCellState() const;
    void ChangeState(LevelCellState state);
    /// "{days}d {hours}h".
    static std::string FormatTimeSpan(double seconds);
};

/// The list screen of one kind of cell.
template <class Cell>
class SpecialLevelView : public Qorv::UI::BaseView, public engine::RecyclingDataSource {
public:
    explicit SpecialLevelView(const char* viewClass, float cellLength) : report_(viewClass), cellLength_(cellLength) {}
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::RecyclingScrollView> scroller;
    engine::Ref<engine::Object> cellTemplate;
    engine::Event<> OnClickBack;
    std::vector<SpecialLevelIcon> icons;
    GameData* gameData = nullptr;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;
    /// Takes the icons once: a later call with the same list only stores the player data.
    void LoadData(const std::vector<SpecialLevelIcon>& list, GameData& data);
    void ReloadScrollData();
    void FadeIn();
    void FadeOut();
    int CellCount(engine::RecyclingScrollView&) override { return static_cast<int>(icons.size()); }
    float CellSize(engine::RecyclingScrollView&, int) override { return cellLength_; }
    engine::Object& CellAt(engine::RecyclingScrollView& view, int dataIndex) override;

protected:
    virtual void Fill(Cell& cell, int dataIndex) = 0;

private:
    void Back() { OnClickBack.Invoke(); }
    ViewReport report_;
    float cellLength_;
};

class BonusView final : public SpecialLevelView<BonusLevelCell> {
public:
    static void Describe(engine::Fields<BonusView>& f);
    BonusView() : SpecialLevelView("BonusView", 510) {}
    /// Open once the current container passes 10 x index + 10.
    LevelCellState SetCellState(int dataIndex) const;

protected:
    void Fill(BonusLevelCell& cell, int dataIndex) override;
};

class ChallengeView final : public SpecialLevelView<ChallengeLevelCell> {
public:
    static void Describe(engine::Fields<ChallengeView>& f);
    ChallengeView() : SpecialLevelView("ChallengeView", 380) {}

protected:
    void Fill(ChallengeLevelCell& cell, int dataIndex) override;
};

template <class View>
class SpecialLevelPresenter : public Qorv::UI::BaseViewPresenter {
public:
    SpecialLevelPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform, GameData& data,
                          const IIconDatabase& database)
        : BaseViewPresenter(scenePresenter, transform),
          iconDatabase(database),
          gameData(data),
          icons(database.GetAll()) {}
    ~SpecialLevelPresenter() override {
        if (auto* v = view_.TryGet()) v->OnClickBack.Remove(this, &SpecialLevelPresenter::BackButtonHandler);
    }
    View* View_() const { return view_.TryGet(); }
    virtual void BackButtonHandler() = 0;

protected:
    void AddViews() override {
        View* v = this->template AddView<View>("default", true);
        if (!v) return;
        view_ = engine::Ref<View>(v);
        v->Hide();
        v->OnClickBack.Add(this, &SpecialLevelPresenter::BackButtonHandler);
    }
    void AddChildren() override {}
    void OnShow() override {
        if (auto* v = view_.TryGet()) {
            v->LoadData(icons, gameData);
            v->ReloadScrollData();
        }
    }
    const IIconDatabase& iconDatabase;
    GameData& gameData;
    std::vector<SpecialLevelIcon> icons;
    engine::Ref<View> view_;
};

class BonusViewPresenter final : public SpecialLevelPresenter<BonusView> {
public:
    using SpecialLevelPresenter::SpecialLevelPresenter;
    /// Closes the bonus screen.
    void BackButtonHandler() override;
};

class ChallengeViewPresenter final : public SpecialLevelPresenter<ChallengeView> {
public:
    using SpecialLevelPresenter::SpecialLevelPresenter;
    /// Shows the win screen; the challenge screen stays.
    void BackButtonHandler() override;
};

class BonusLevelDialog final : public Qorv::UI::SimpleAnimModalDialog {
public:
    static void Describe(engine::Fields<BonusLevelDialog>& f);
    engine::Ref<engine::Label> contentText, noText, yesText;
    engine::Ref<engine::Button> yesButton, noButton;
    engine::Ref<engine::Image> levelIcon, adsIcon;
    engine::Event<> onClickYesEvent, onClickNoEvent;
    engine::Ref<engine::Object> panel;

    void Start() override;
    void SetLevelIcon(const std::string& sprite);
    void SetYesCallback(std::function<void()> action) { onClickYesEvent.Add(std::move(action)); }
    void SetNoCallback(std::function<void()> action) { onClickNoEvent.Add(std::move(action)); }
    void SetContentText(const std::string& text);
    void SetNoText(const std::string& text);
    void SetYesText(const std::string& text);
    void SetAdsIconVisible(bool visible);
    void OnClickYes();
    void OnClickNo();
    void Hide() override;

protected:
    void OnHideComplete() override { Despawn(); }
};

/// Panels that drift to a target and start over, while their canvas is on.
class LoopBackground final : public engine::Component {
public:
    static void Describe(engine::Fields<LoopBackground>& f);
    std::vector<engine::Ref<engine::Object>> bgPanels;
    engine::Ref<engine::Object> startPos, target;
    engine::Ref<engine::Canvas> parentCanvas;
    void FixedUpdate() override;
};

}  // namespace Games
