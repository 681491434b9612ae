/*
 * Declares the three layers of level selection. The presenter takes its collaborators in its
 * constructor, a view shows the list, and one icon component stands for each cell. The view is
 * also the list's data source, so the list calls back into it for the number of cells, their size
 * and the cell object at an index. The icon, the view and the presenter hold the asset loader as a
 * plain pointer and do not own it.
 */
#pragma once
// The level-select pop-up: every level of the catalogue as an icon in a recycling list (only the
// cells in view are alive), passed levels open, the frontier marked, later ones locked. Tapping an
// open level pulses it, and half a second later that level is played ("clklv", then "playlv").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/ui/recycling_scroll_view.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine
namespace Tavo::Ads::Adapters {
class IAdAdapter;
}
namespace Tavo::Games::AssetManagement {
class IAssetLoader;
}
namespace RemoteLevel {
class ILevelRepository;
}

namespace Games {

class GameData;

// Plain data for one cell. IconLevel keeps one as dataIcon, and both the view and the presenter
// hold a vector of them.
struct CellLevel {
    int Idx = 0;
    std::string Name;
    std::string ToString() const;
};

// The numbers are fixed explicitly, and Development lies below Lock. A comparison such as state >=
// LevelState::Unlock therefore leaves out both Development and Lock.
enum class LevelState { Development = -1, Lock = 0, Unlock = 1, Select = 2, Playing = 3 };
const char* NameOf(LevelState state);

class IconLevel final : public engine::Component {
public:
    static void Describe(engine::Fields<IconLevel>& f);

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Object> lockIcon, unlockIcon;
    std::vector<engine::Ref<engine::Object>> lockIconAds;
    engine::Ref<engine::Label> textLevel;
    engine::Ref<engine::Object> gameObjectIcon;
    engine::Ref<engine::Button> BtnItem;
    CellLevel dataIcon;
    // Borrowed, and null until a loader has been handed over.
    Tavo::Games::AssetManagement::IAssetLoader* assetLoader = nullptr;
    int lvIcon = 0;
    // A new icon counts as locked until another state is given to it.
    LevelState State = LevelState::Lock;
    engine::Ease ease = engine::Ease::Linear;

    void SetItemSprite(int dataIndex, Tavo::Games::AssetManagement::IAssetLoader* loader);
    /// For the cell of data index `index` with the player's best level `levelTop`.
    void SetState(int index, int levelTop);
    void SetLevel(int index);
    void SetRotation();
    void BindData(const CellLevel& data);
    void OnClick_BtnItem();
    void OnDestroy() override;

private:
    engine::AssetPath iconSprite_;
};

class SelectLevelView final : public Qorv::UI::BaseView, public engine::RecyclingDataSource {
public:
    static void Describe(engine::Fields<SelectLevelView>& f);
    SelectLevelView() : report_("SelectLevelView") {}

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Object> popUp;
    engine::Ref<engine::Image> bgFade;
    engine::Ref<engine::RectTransform> rectTransformItem;
    engine::Ref<engine::Object> cellTemplate;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::RecyclingScrollView> scroller;
    // The starting cell size. It is a float because the list's CellSize callback answers in float.
    float cellSize = 230;
    // This pointer and the two below are borrowed and start as null. The repository and the game
    // data come into InitData as references, so they have to exist before it is called.
    const RemoteLevel::ILevelRepository* levelRepository = nullptr;
    Tavo::Games::AssetManagement::IAssetLoader* assetLoader = nullptr;
    GameData* gameData = nullptr;
    std::vector<CellLevel> dataCellLevel;

    engine::Event<> OnClickClose;

    void Initialize() override;
    void InitData(GameData& data, Tavo::Games::AssetManagement::IAssetLoader* loader,
                  const RemoteLevel::ILevelRepository& repository, std::vector<CellLevel> cells);
    void UpdateItem();
    void Show() override;
    void Hide() override;
    void FadeIn();
    void FadeOut();
    void CleanChildren();
    void OnDestroy() override;

    // The list makes these three calls, passing itself in. CellAt returns a reference, so it has
    // to produce an object for the index it is asked for and cannot answer with nothing.
    int CellCount(engine::RecyclingScrollView& view) override;
    float CellSize(engine::RecyclingScrollView& view, int dataIndex) override;
    engine::Object& CellAt(engine::RecyclingScrollView& view, int dataIndex) override;

private:
    // Raises the event and does nothing else. The view does not hide itself here, so closing is
    // left to whoever listens to OnClickClose.
    void Quit() { OnClickClose.Invoke(); }
    ViewReport report_;
};

class SelectLevelPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    SelectLevelPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                         const RemoteLevel::ILevelRepository& levelDataRepository, GameData& gameData,
                         Tavo::Games::AssetManagement::IAssetLoader* assetLoader,
                         std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adapter, int levelLock);
    ~SelectLevelPresenter() override;

    SelectLevelView* selectLevelView = nullptr;
    std::vector<CellLevel> Datas;

    void ClickLevelHandler(int levelOrder);
    void ClosePopUp();

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    // Held by reference, as is the level repository below. Both must outlive the presenter, while
    // the ad adapter is kept alive by its shared pointer.
    GameData& gameData;
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adAdapter;
    const RemoteLevel::ILevelRepository& levelRepository;
    Tavo::Games::AssetManagement::IAssetLoader* assetLoader;
    engine::Ref<SelectLevelView> view_;
};

}  // namespace Games
