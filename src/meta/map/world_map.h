/*
 * Carries the level catalogue from plain world records to tappable markers. The repository holds
 * the worlds, the presenter keeps them as display items, and the recycling list fills a reused
 * cell per world. A tap travels the other way: a marker raises its own event, the list passes it
 * on through one event of its own, and the presenter has a handler taking the marker. The list
 * works only once it is attached to its scroller as data source, which happens at start or at the
 * first load, whichever comes sooner, and it must detach before it dies.
 */
#pragma once
// The world map: the catalogue cut into worlds by the map configurations (reused in turn), shown
// as a vertical recycling list of world pictures, the last world first. Each display scrolls to
// the current level, walks the arrow from the previous level to it in 1.5 s and offers to play
// it; a tap on a level marker puts the arrow there and offers that level. Configurations that
// hold no level are a data error: the map then has no worlds.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/sheet/sheet_rows.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/recycling_scroll_view.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"
#include "meta/select/select_level.h"

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine
namespace Tavo::Ads::Adapters {
class IAdAdapter;
}
namespace Tavo::Games::AssetManagement {
class IAssetLoader;
}
namespace Qorv::UI {
class DialogManager;
}
namespace RemoteLevel {
class ILevelRepository;
class LevelRuntime;
}  // namespace RemoteLevel

namespace LevelDoorMap {

/// Configurations with no positive capacity cannot hold the levels.
class MapConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MapRuntime {
public:
    MapRuntime(std::string id, std::string backgroundKey, std::string statueKey, int order,
               std::vector<std::string> levelIds)
        : Id(std::move(id)),
          BackgroundKey(std::move(backgroundKey)),
          StatueKey(std::move(statueKey)),
          Order(order),
          LevelIds(std::move(levelIds)) {}
    // The const members leave the class copyable but not assignable. A vector of worlds can
    // therefore grow, but it cannot be sorted or have elements erased from the middle, and moving
    // a world copies its strings and level list.
    const std::string Id, BackgroundKey, StatueKey;
    const int Order;
    const std::vector<std::string> LevelIds;
};

// MapViewPresenter keeps a plain reference to this interface, so the repository behind it must
// live longer than the presenter.
class IMapRepository {
public:
    virtual ~IMapRepository() = default;
    virtual int MapNumber() const = 0;
    virtual const std::vector<MapRuntime>& GetAll() const = 0;
    virtual const MapRuntime* Get(const std::string& mapId) const = 0;
    virtual const MapRuntime* GetMapByLevelId(const std::string& levelId) const = 0;
    virtual int GetLevelOrderInMap(const std::string& levelId) const = 0;
};

class MapRepository final : public IMapRepository {
public:
    /// Throws MapConfigError when levels remain and no configuration has a positive capacity.
    MapRepository(const std::vector<RemoteLevel::LevelRuntime>& levels,
                  const std::vector<Games::SheetMapConfig>& configs);
    // Counts the same vector that GetAll returns, so the number and the list cannot disagree; it
    // is 0 when there are no worlds.
    int MapNumber() const override { return static_cast<int>(maps_.size()); }
    const std::vector<MapRuntime>& GetAll() const override { return maps_; }
    const MapRuntime* Get(const std::string& mapId) const override;
    const MapRuntime* GetMapByLevelId(const std::string& levelId) const override;
    int GetLevelOrderInMap(const std::string& levelId) const override;

private:
    // Every public method after construction is const, so references from GetAll hold for as long
    // as the repository itself does.
    std::vector<MapRuntime> maps_;
};

struct WorldVisualData {
    int Order = 0;
    std::string StatueKey, BackgroundKey;
    std::vector<std::string> Levels;
    bool IsEndMap = false;
    // Compares every field, the level list included. BaseRecycleList::JumpTo finds its item
    // through this, so two worlds equal in all fields would both lead to the first one.
    bool operator==(const WorldVisualData&) const = default;
};

class LevelView final : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Fields<LevelView>& f);
    engine::Ref<engine::Image> levelStateImage;
    engine::Ref<engine::Label> levelOrderText;
    engine::AssetPath lockSprite, completeSprite, skipSprite;
    int WorldOrder = 0;
    int LevelOrder = 0;
    std::string LevelId;
    // A marker counts as locked until it is given another state.
    Games::LevelState State = Games::LevelState::Lock;

    void SetState(Games::LevelState state);
    void SetOrderText(int order);
    void SetLevelId(const std::string& id) { LevelId = id; }
    void SetWorldOrder(int order) { WorldOrder = order; }

    /// A tap on the marker; the map hears it.
    engine::Event<LevelView&> clicked;
    // Asks for clicks alone, matching the single pointer handler overridden below. The event
    // passes the marker itself, so a listener can read its world order, level order and id.
    std::uint32_t Handles() const override { return kClick; }
    void OnPointerClick(engine::PointerData& p) override { clicked.Invoke(*this); }
    void OnDestroy() override;
};

class WorldCellView final : public engine::Component {
public:
    static void Describe(engine::Fields<WorldCellView>& f);
    engine::Ref<engine::Image> bgImage, statueImage;
    std::vector<engine::Ref<LevelView>> levelViews;
    std::vector<engine::Ref<engine::Object>> endClouds;
    WorldVisualData Data;
    /// The player's level when the cell was filled.
    int currentLevelOrder = 0;

    void SetData(const WorldVisualData& item, Tavo::Games::AssetManagement::IAssetLoader* loader,
                 const RemoteLevel::ILevelRepository& repository);
    LevelView* GetLevelView(int levelOrder) const;
    void ShowEndCloud();
    void HideEndCloud();
};

/// A recycling list of items, each shown by a cell of one template.
template <class TItem, class TCell>
class BaseRecycleList : public engine::Component, public engine::RecyclingDataSource {
public:
    engine::Ref<engine::RecyclingScrollView> scroller;
    engine::Ref<engine::Object> cellViewPrefab;
    // One size serves all cells: CellSize ignores the index it is asked about.
    float cellViewSize = 100;
    engine::Ref<engine::ScrollRect> scrollRect;
    // Changing this vector does not redraw anything. The scroller reads it through CellCount and
    // CellAt, so follow a direct change with ReloadData.
    std::vector<TItem> items;
    engine::Event<TCell*> OnCellVisibilityChanged;

    engine::Object* CellViewPrefab() const { return cellViewPrefab.TryGet(); }
    float CellViewSize() const { return cellViewSize; }
    const std::vector<TItem>& Items() const { return items; }

    // Only avoids early reallocations; the list may hold more than five items.
    void Awake() override { items.reserve(5); }
    void Start() override { Attach(); }
    // The scroller holds a pointer to this component as its data source and an event handler bound
    // to it. Both are taken back here, or the scroller would call into a destroyed object. A
    // derived class that overrides this must call it too.
    void OnDestroy() override {
        if (auto* s = scroller.TryGet()) {
            s->SetDataSource(nullptr);
            s->cellVisibilityChanged.Remove(this, &BaseRecycleList::VisibilityHandler);
        }
    }
    // The order matters. The items are stored first because the scroller asks for their count
    // while reloading, and Attach comes before the reload because this may run before Start. The
    // list then begins at position 0, whatever was shown before.
    void LoadData(std::vector<TItem> list) {
        items = std::move(list);
        Attach();
        engine::Canvas::ForceUpdateCanvases();  // the list needs its viewport's laid-out size
        if (auto* s = scroller.TryGet()) s->ReloadData(0);
    }
    // Passes the present position back in, so the cells are refilled without the list returning to
    // its start as it does in LoadData.
    void ReloadData() {
        if (auto* s = scroller.TryGet()) s->ReloadData(s->ScrollPosition());
    }
    // Reorders the data only; the cells keep their old contents until a reload. The comparer must
    // be a strict weak ordering, such as less-than and not less-or-equal, and items that compare
    // equal may change places.
    void Sort(const std::function<bool(const TItem&, const TItem&)>& comparer) {
        std::sort(items.begin(), items.end(), comparer);
    }
    /// At once to `item`: its cell's leading edge `scrollerOffset` units below the view's, moved
    /// on by `cellOffset` units into the cell. An item not in the list leaves the list where it is.
    void JumpTo(const TItem& item, float scrollerOffset, float cellOffset) {
        // For a cell whose CellOffset is 200, a scrollerOffset of 100 and a cellOffset of 30 give
        // 30 - 100 = -70, so the list scrolls to 130 and the cell's edge lies 70 units below the
        // view's.
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end())
            JumpToDataIndexImmediately(static_cast<int>(it - items.begin()), cellOffset - scrollerOffset);
    }
    // The index goes to the scroller unchecked, so the caller must pass one that is in the list;
    // JumpTo does, as its index comes from a successful find.
    void JumpToDataIndexImmediately(int index, float offset) {
        if (auto* s = scroller.TryGet()) s->SetScrollPosition(s->CellOffset(index) + offset);
    }
    /// Moves linearly over 0.2 s to cell `index`, then runs `completion`.
    engine::Task<> JumpToDataIndex(int index, std::function<void()> completion = {}) {
        // Valid indices run from 0 to size - 1, so an empty list refuses them all. A refused jump
        // ends the task normally but does not run the completion, so callers must not depend on
        // that callback for cleanup.
        if (index < 0 || index >= static_cast<int>(items.size())) {
            engine::Log::Warning("Out of range data index " + std::to_string(index));
            co_return;
        }
        co_await MoveTo(index, kJumpSeconds, std::move(completion));
    }
    // On an empty list this ends at once, without a warning and without running the completion;
    // JumpToEnd does the same.
    engine::Task<> JumpToBeginning(std::function<void()> completion = {}) {
        if (!items.empty()) co_await MoveTo(0, kEdgeJumpSeconds, std::move(completion));
    }
    engine::Task<> JumpToEnd(std::function<void()> completion = {}) {
        if (!items.empty())
            co_await MoveTo(static_cast<int>(items.size()) - 1, kEdgeJumpSeconds, std::move(completion));
    }
    void SetInteractable(bool on);
    void RefreshActiveCellViews() {
        if (auto* s = scroller.TryGet()) s->RefreshActiveCells();
    }
    // Gives null when the scroller is gone, when it returns no cell for the index, or when the
    // cell's object has no TCell component. Callers have to test the result.
    TCell* GetCellView(int index) const {
        auto* s = scroller.TryGet();
        engine::Object* o = s ? s->GetCellAt(index) : nullptr;
        return o ? o->GetComponent<TCell>() : nullptr;
    }
    // The pointer leads into the items vector. LoadData leaves it dangling, and after Sort it may
    // show a different item, so do not keep it.
    const TItem* GetItem(int index) const {
        return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
    }

    int CellCount(engine::RecyclingScrollView&) override { return static_cast<int>(items.size()); }
    float CellSize(engine::RecyclingScrollView&, int) override { return cellViewSize; }
    // The scroller calls this when it needs a cell; the derived class chooses and fills the cell
    // in OnGetCellView.
    engine::Object& CellAt(engine::RecyclingScrollView& view, int dataIndex) override {
        return OnGetCellView(view, dataIndex);
    }

protected:
    virtual engine::Object& OnGetCellView(engine::RecyclingScrollView& view, int dataIndex) = 0;

private:
    static constexpr float kJumpSeconds = 0.2f, kEdgeJumpSeconds = 0.1f;
    // Without a scroller the completion is not run. After the wait this uses only its own copy of
    // the completion and no member of the list.
    engine::Task<> MoveTo(int index, float seconds, std::function<void()> completion) {
        auto* s = scroller.TryGet();
        if (!s) co_return;
        co_await s->MoveToDataIndex(index, 0, seconds).Wait();
        if (completion) completion();
    }
    // Both Start and LoadData call this, and the flag keeps the handler from being added twice.
    // The flag is set only after a scroller was found, so a call made too early leaves the next
    // one free to try again.
    void Attach() {
        auto* s = scroller.TryGet();
        if (!s || attached_) return;
        attached_ = true;
        s->SetDataSource(this);
        s->cellVisibilityChanged.Add(this, &BaseRecycleList::VisibilityHandler);
    }
    // The index and the visibility flag are dropped, so listeners cannot tell from the call
    // whether the cell appeared or vanished. They receive null if the object has no TCell
    // component.
    void VisibilityHandler(engine::Object& cell, int, bool) {
        OnCellVisibilityChanged.Invoke(cell.GetComponent<TCell>());
    }
    bool attached_ = false;
};

class MapVisualBuilder final : public BaseRecycleList<WorldVisualData, WorldCellView> {
public:
    static void Describe(engine::Fields<MapVisualBuilder>& f);
    // These two are borrowed pointers, null until they are set; the list does not own what they
    // point to.
    Tavo::Games::AssetManagement::IAssetLoader* assetLoader = nullptr;
    const RemoteLevel::ILevelRepository* levelRepository = nullptr;
    int currentLevelOrder = 0;
    void Init(Tavo::Games::AssetManagement::IAssetLoader* loader, const RemoteLevel::ILevelRepository& repository);
    /// Every marker's tap goes here.
    engine::Event<LevelView&> OnClickLevel;

protected:
    engine::Object& OnGetCellView(engine::RecyclingScrollView& view, int dataIndex) override;

private:
    // Joins the taps of all markers into one event, so a listener subscribes once to the list and
    // not to cells that come and go.
    void LevelClicked(LevelView& level) { OnClickLevel.Invoke(level); }
};

class MapView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<MapView>& f);
    MapView() : report_("MapView") {}

    engine::Ref<MapVisualBuilder> mapVisualBuilder;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Object> arrow;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Object> arrowRoot;
    engine::Event<> OnClickSetting;
    // Both orders start at -1, meaning that no arrow position has been recorded yet.
    int ArrowWorldOrder = -1;
    int ArrowLevelOrder = -1;

    MapVisualBuilder* MapVisualBuilderRef() const { return mapVisualBuilder.TryGet(); }

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void FadeIn();
    void CellVisibilityChangedHandler(WorldCellView* cell);
    void StartAnimateArrow();
    void StopAnimateArrow();
    void SetScrollInteractable(bool on);
    void SetActiveArrow(bool active);
    engine::Task<> MoveArrow(int startWorld, int startLevel, int endWorld, int endLevel, int worldCount,
                             float duration);
    // Cells are reused while scrolling, so the marker found here may stand for another level
    // later. Look it up again after the list has moved instead of keeping the pointer.
    LevelView* GetLevelView(int worldOrder, int levelOrder, int worldCount) const;
    void ShowInteractiveUI();
    void HideInteractiveUI();
    void SetArrowToLevel(LevelView& level);
    void SetArrowToLevel(int worldOrder, int levelOrder, int worldCount);
    void SetArrowOrderData(int worldOrder, int levelOrder);

private:
    void Setting() { OnClickSetting.Invoke(); }
    engine::Graphic* SettingGraphic() const;
    Games::ViewReport report_;
};

class MapViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    // The game data and both repositories are kept as references and the loader and dialog manager
    // as plain pointers, so the caller must keep them alive for the presenter's lifetime. Only the
    // ad adapter is shared.
    MapViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform, Games::GameData& gameData,
                     const RemoteLevel::ILevelRepository& levelRepository, const IMapRepository& mapRepository,
                     Tavo::Games::AssetManagement::IAssetLoader* assetLoader, Qorv::UI::DialogManager* dialogManager,
                     std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adAdapter);
    ~MapViewPresenter() override;

    MapView* mapView = nullptr;
    std::vector<WorldVisualData> worldItems;
    engine::Event<> OnLoadCompleted;
    bool IsMapInitialized() const { return isMapInitialized_; }
    bool IsArrowMoving() const { return isArrowMoving; }

    void InitWorldState();
    /// Scrolls to the current level, waits 150 ms and runs LoadMapCompleteHandler.
    engine::Task<> UpdateWorldState();
    /// Places or walks the arrow to the current level and offers it; ends quietly when the map goes.
    engine::Task<> LoadMapCompleteHandler();
    void ClickSettingHandler();
    void ClickLevelHandler(LevelView& level);
    void ShowPlayDialog(int levelOrder);
    // The list shows the last world first, so a world's order runs against its row and cannot be
    // used directly as a data index.
    int ConvertWorldOrderToVisualOrder(int worldOrder) const;
    bool CheckMoveArrow(int worldOrder, int levelOrder) const;

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    const RemoteLevel::LevelRuntime* CurrentLevel() const;
    Games::GameData& gameData;
    const RemoteLevel::ILevelRepository& levelRepository;
    const IMapRepository& mapRepository;
    Tavo::Games::AssetManagement::IAssetLoader* assetLoader;
    Qorv::UI::DialogManager* dialogManager;
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> adAdapter;
    // Unlike the plain mapView pointer, this reference can be asked whether the view still exists.
    engine::Ref<MapView> view_;
    bool isMapInitialized_ = false;
    bool isArrowMoving = false;
    // Held through a shared_ptr so that a copy can still be read after the presenter and its
    // members are gone, which a plain bool member would not allow.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace LevelDoorMap
