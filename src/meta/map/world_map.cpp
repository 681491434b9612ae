#include "meta/map/world_map.h"

#include <algorithm>
#include <deque>

#include "ads/core/adapters.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/dialogs/dialogs.h"
#include "framework/ui/scene_presenter.h"
#include "meta/common/meta_common.h"

namespace LevelDoorMap {
namespace {
constexpr float kArrowWalkSeconds = 1.5f;
constexpr float kLevelStep = 100;  // units the list moves per level before the current one
}  // namespace

// ---- MapRepository

MapRepository::MapRepository(const std::vector<RemoteLevel::LevelRuntime>& levels,
                             const std::vector<Games::SheetMapConfig>& configs) {
    std::deque<const RemoteLevel::LevelRuntime*> queue;
    for (const auto& level : levels) queue.push_back(&level);
    if (queue.empty()) return;
    bool anyCapacity = std::any_of(configs.begin(), configs.end(), [](const auto& c) { return c.Capacity > 0; });
    if (!anyCapacity) throw MapConfigError("the map configurations hold no level (no positive Capacity)");
    int order = 0;
    while (!queue.empty())
        for (const auto& config : configs) {
            if (queue.empty()) break;
            if (config.Capacity <= 0) continue;
            std::vector<std::string> ids;
            for (int i = 0; i < config.Capacity && !queue.empty(); ++i) {
                ids.push_back(queue.front()->Id());
                queue.pop_front();
            }
            maps_.emplace_back(config.Id, config.BackgroundKey, config.StatueKey, order++, std::move(ids));
        }
}

const MapRuntime* MapRepository::Get(const std::string& mapId) const {
    for (const auto& m : maps_)
        if (m.Id == mapId) return &m;
    return nullptr;
}

const MapRuntime* MapRepository::GetMapByLevelId(const std::string& levelId) const {
    for (const auto& m : maps_)
        if (std::find(m.LevelIds.begin(), m.LevelIds.end(), levelId) != m.LevelIds.end()) return &m;
    return nullptr;
}

int MapRepository::GetLevelOrderInMap(const std::string& levelId) const {
    if (const auto* m = GetMapByLevelId(levelId)) {
        auto it = std::find(m->LevelIds.begin(), m->LevelIds.end(), levelId);
        return static_cast<int>(it - m->LevelIds.begin());
    }
    return 0;
}

// ---- LevelView and WorldCellView

void LevelView::Describe(engine::Fields<LevelView>& f) {
    f.Optional("levelStateImage", &LevelView::levelStateImage);
    f.Optional("levelOrderText", &LevelView::levelOrderText);
    f.Optional("lockSprite", &LevelView::lockSprite);
    f.Optional("completeSprite", &LevelView::completeSprite);
    f.Optional("skipSprite", &LevelView::skipSprite);
}

void LevelView::SetState(Games::LevelState state) {
    State = state;
    const engine::AssetPath* sprite = state == Games::LevelState::Lock      ? &lockSprite
                                      : state == Games::LevelState::Unlock  ? &completeSprite
                                      : state == Games::LevelState::Playing ? &skipSprite
                                                                            : nullptr;
    if (auto* image = levelStateImage.TryGet(); image && sprite && !sprite->Empty()) image->SetSprite(sprite->address);
}

void LevelView::SetOrderText(int order) {
    LevelOrder = order;
    if (auto* t = levelOrderText.TryGet()) t->SetText(std::to_string(order));
    Games::Meta::CellControls::Set(GetObject(), "LevelView/" + std::to_string(order));
}

void LevelView::OnDestroy() { Games::Meta::CellControls::Remove(GetObject()); }

void WorldCellView::Describe(engine::Fields<WorldCellView>& f) {
    f.Optional("bgImage", &WorldCellView::bgImage);
    f.Optional("statueImage", &WorldCellView::statueImage);
    f.Optional("levelViews", &WorldCellView::levelViews);
    f.Optional("endClouds", &WorldCellView::endClouds);
}

void WorldCellView::SetData(const WorldVisualData& item, Tavo::Games::AssetManagement::IAssetLoader*,
                            const RemoteLevel::ILevelRepository& repository) {
    Data = item;
    if (item.IsEndMap)
        ShowEndCloud();
    else
        HideEndCloud();
    int count = static_cast<int>(item.Levels.size());
    for (int i = 0; i < static_cast<int>(levelViews.size()); ++i) {
        auto* marker = levelViews[i].TryGet();
        if (!marker) continue;
        if (i < count) {
            const auto* level = repository.GetById(item.Levels[i]);
            marker->SetLevelId(level ? level->Id() : item.Levels[i]);
            marker->SetOrderText(level ? level->Order() : 0);
            // Passed levels show done and can be tapped; levels ahead stay locked.
            int order = level ? level->Order() : 0;
            marker->SetState(order <= currentLevelOrder ? Games::LevelState::Unlock : Games::LevelState::Lock);
        } else {
            marker->SetState(Games::LevelState::Development);
            marker->SetLevelId("");
            marker->SetOrderText(repository.LevelNumber() + i - count + 1);
        }
        marker->SetWorldOrder(item.Order);
    }
    if (auto* bg = bgImage.TryGet(); bg && !item.BackgroundKey.empty()) bg->SetSprite(item.BackgroundKey);
    if (auto* statue = statueImage.TryGet(); statue && !item.StatueKey.empty()) statue->SetSprite(item.StatueKey);
}

LevelView* WorldCellView::GetLevelView(int levelOrder) const {
    for (auto& ref : levelViews)
        if (auto* v = ref.TryGet(); v && v->LevelOrder == levelOrder) return v;
    return nullptr;
}

void WorldCellView::ShowEndCloud() {
    for (auto& c : endClouds)
        if (auto* o = c.TryGet()) o->SetActive(true);
}

void WorldCellView::HideEndCloud() {
    for (auto& c : endClouds)
        if (auto* o = c.TryGet()) o->SetActive(false);
}

// ---- the builder

template <class TItem, class TCell>
void BaseRecycleList<TItem, TCell>::SetInteractable(bool on) {
    if (auto* s = scrollRect.TryGet()) s->SetEnabled(on);
}

void MapVisualBuilder::Describe(engine::Fields<MapVisualBuilder>& f) {
    f.Optional("scroller", &MapVisualBuilder::scroller);
    f.Optional("cellViewPrefab", &MapVisualBuilder::cellViewPrefab);
    f.Optional("cellViewSize", &MapVisualBuilder::cellViewSize);
    f.Optional("scrollRect", &MapVisualBuilder::scrollRect);
}

void MapVisualBuilder::Init(Tavo::Games::AssetManagement::IAssetLoader* loader,
                            const RemoteLevel::ILevelRepository& repository) {
    assetLoader = loader;
    levelRepository = &repository;
    if (auto* t = cellViewPrefab.TryGet()) t->SetActive(false);
}

engine::Object& MapVisualBuilder::OnGetCellView(engine::RecyclingScrollView& view, int dataIndex) {
    engine::Object& cell = view.GetCell(*cellViewPrefab);
    cell.SetActive(true);
    if (auto* world = cell.GetComponent<WorldCellView>(); world && levelRepository) {
        for (auto& marker : world->levelViews)
            if (auto* m = marker.TryGet()) {
                m->clicked.Remove(this, &MapVisualBuilder::LevelClicked);
                m->clicked.Add(this, &MapVisualBuilder::LevelClicked);
            }
        world->currentLevelOrder = currentLevelOrder;
        if (const auto* item = GetItem(dataIndex)) world->SetData(*item, assetLoader, *levelRepository);
    }
    return cell;
}

// ---- MapView

void MapView::Describe(engine::Fields<MapView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("mapVisualBuilder", &MapView::mapVisualBuilder);
    f.Optional("canvasGroup", &MapView::canvasGroup);
    f.Optional("bgImage", &MapView::bgImage);
    f.Optional("arrow", &MapView::arrow);
    f.Optional("settingBtn", &MapView::settingBtn);
    f.Optional("arrowRoot", &MapView::arrowRoot);
}

engine::Graphic* MapView::SettingGraphic() const {
    auto* b = settingBtn.TryGet();
    return b ? b->targetGraphic.TryGet() : nullptr;
}

void MapView::Initialize() {
    BaseView::Initialize();
    if (auto* b = settingBtn.TryGet()) {
        b->clicked.Add(this, &MapView::Setting);
        report_.AddControl("settingBtn", &b->GetObject());
    }
    if (auto* g = SettingGraphic()) g->SetAlpha(0);
    if (auto* builder = mapVisualBuilder.TryGet())
        builder->OnCellVisibilityChanged.Add(this, &MapView::CellVisibilityChangedHandler);
}

void MapView::Show() {
    BaseView::Show();
    report_.Shown();
    if (auto* g = canvasGroup.TryGet()) {
        engine::Tweens::Kill(*g);  // a fade-out of the last hide is over
        g->alpha = 0;
        g->interactable = false;
    }
    if (auto* bg = bgImage.TryGet()) {
        bg->SetAlpha(0);
        engine::Tweens::Fade(*bg, 1, 0.2f);
    }
    StartAnimateArrow();
}

void MapView::Hide() {
    BaseView::Hide();
    report_.Hidden();
    if (auto* g = canvasGroup.TryGet()) {
        g->interactable = false;
        engine::Tweens::Fade(*g, 0, 0.3f).SetEase(engine::Ease::Linear);
    }
    StopAnimateArrow();
}

void MapView::FadeIn() {
    auto* g = canvasGroup.TryGet();
    if (!g) return;
    engine::Ref<engine::CanvasGroup> group(g);
    engine::Tweens::Fade(*g, 1, 0.5f).SetEase(engine::Ease::Linear).OnComplete([group] {
        if (auto* live = group.TryGet()) live->interactable = true;
    });
}

void MapView::CellVisibilityChangedHandler(WorldCellView* cell) {
    if (!cell || cell->Data.Order != ArrowWorldOrder) return;
    bool active = cell->GetObject().ActiveInHierarchy();
    SetActiveArrow(active);
    if (active)
        StartAnimateArrow();
    else
        StopAnimateArrow();
}

void MapView::StartAnimateArrow() {
    auto* a = arrow.TryGet();
    if (!a) return;
    engine::Tweens::Kill(*a);
    a->SetLocalScale(engine::Vec3(1));
    engine::Tweens::Scale(*a, 1.2f, 0.8f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void MapView::StopAnimateArrow() {
    if (auto* a = arrow.TryGet()) {
        engine::Tweens::Kill(*a);
        a->SetLocalScale(engine::Vec3(1));
    }
}

void MapView::SetScrollInteractable(bool on) {
    if (auto* b = mapVisualBuilder.TryGet()) b->SetInteractable(on);
}

void MapView::SetActiveArrow(bool active) {
    if (auto* a = arrow.TryGet()) a->SetActive(active);
}

LevelView* MapView::GetLevelView(int worldOrder, int levelOrder, int worldCount) const {
    auto* builder = mapVisualBuilder.TryGet();
    WorldCellView* cell = builder ? builder->GetCellView(worldCount - 1 - worldOrder) : nullptr;
    return cell ? cell->GetLevelView(levelOrder) : nullptr;
}

engine::Task<> MapView::MoveArrow(int startWorld, int startLevel, int endWorld, int endLevel, int worldCount,
                                  float duration) {
    auto* a = arrow.TryGet();
    if (!a) co_return;
    if (auto* root = arrowRoot.TryGet()) a->SetParent(root, true);
    LevelView* from = GetLevelView(startWorld, startLevel, worldCount);
    LevelView* to = GetLevelView(endWorld, endLevel, worldCount);
    if (from) {
        engine::Vec3 p = from->GetObject().Position();
        a->SetPosition({p.x, p.y, 0});
    }
    if (to) {
        engine::Vec3 p = to->GetObject().Position();
        co_await engine::Tweens::Move(*a, {p.x, p.y, 0}, duration).Await();
    }
    ArrowWorldOrder = endWorld;
    ArrowLevelOrder = endLevel;
    if (LevelView* dest = GetLevelView(endWorld, endLevel, worldCount)) a->SetParent(&dest->GetObject(), true);
}

void MapView::ShowInteractiveUI() {
    if (auto* g = SettingGraphic()) {
        g->SetAlpha(0);
        engine::Tweens::Fade(*g, 1, 0.2f).SetEase(engine::Ease::OutExpo);
    }
}

void MapView::HideInteractiveUI() {
    if (auto* g = SettingGraphic()) engine::Tweens::Fade(*g, 0, 0.3f).SetEase(engine::Ease::OutExpo);
}

void MapView::SetArrowToLevel(LevelView& level) {
    auto* a = arrow.TryGet();
    if (!a) return;
    a->SetParent(&level.GetObject(), true);
    a->SetPosition(level.GetObject().Position());
}

void MapView::SetArrowToLevel(int worldOrder, int levelOrder, int worldCount) {
    SetArrowOrderData(worldOrder, levelOrder);
    if (LevelView* level = GetLevelView(worldOrder, levelOrder, worldCount)) SetArrowToLevel(*level);
}

void MapView::SetArrowOrderData(int worldOrder, int levelOrder) {
    ArrowWorldOrder = worldOrder;
    ArrowLevelOrder = levelOrder;
}

// ---- MapViewPresenter

MapViewPresenter::MapViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                   Games::GameData& data, const RemoteLevel::ILevelRepository& levels,
                                   const IMapRepository& maps, Tavo::Games::AssetManagement::IAssetLoader* loader,
                                   Qorv::UI::DialogManager* dialogs,
                                   std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads)
    : BaseViewPresenter(scenePresenter, transform),
      gameData(data),
      levelRepository(levels),
      mapRepository(maps),
      assetLoader(loader),
      dialogManager(dialogs),
      adAdapter(std::move(ads)) {}

MapViewPresenter::~MapViewPresenter() {
    *alive_ = false;
    if (auto* v = view_.TryGet()) {
        v->OnClickSetting.Remove(this, &MapViewPresenter::ClickSettingHandler);
        if (auto* b = v->mapVisualBuilder.TryGet()) b->OnClickLevel.Remove(this, &MapViewPresenter::ClickLevelHandler);
    }
}

void MapViewPresenter::AddViews() {
    mapView = AddView<MapView>("default", true);
    if (!mapView) return;
    view_ = engine::Ref<MapView>(mapView);
    if (mapView) mapView->Hide();  // nothing on screen until the screen is shown
    mapView->OnClickSetting.Add(this, &MapViewPresenter::ClickSettingHandler);
    // Markers reach the presenter through the builder, not the broadcaster: the level-select
    // screen hears "clklv" with a level order, and one name carries one signature.
    if (auto* b = mapView->mapVisualBuilder.TryGet()) b->OnClickLevel.Add(this, &MapViewPresenter::ClickLevelHandler);
    worldItems.clear();
}

const RemoteLevel::LevelRuntime* MapViewPresenter::CurrentLevel() const {
    return levelRepository.GetByOrder(gameData.CurrentLevelOrder);
}

void MapViewPresenter::OnShow() {
    if (adAdapter)
        if (auto banner = adAdapter->Banner()) banner->Hide();
    if (!isMapInitialized_) {
        InitWorldState();
        isMapInitialized_ = true;
    }
    UpdateWorldState();
}

void MapViewPresenter::OnHide() {
    if (auto* v = view_.TryGet()) {
        v->SetActiveArrow(false);
        v->HideInteractiveUI();
    }
}

void MapViewPresenter::InitWorldState() {
    auto* v = view_.TryGet();
    const auto* level = CurrentLevel();
    if (!v || !level) return;
    if (const auto* world = mapRepository.GetMapByLevelId(level->Id()))
        v->SetArrowOrderData(world->Order, level->Order());
    auto* builder = v->mapVisualBuilder.TryGet();
    if (!builder) return;
    builder->Init(assetLoader, levelRepository);
    builder->currentLevelOrder = level->Order();
    worldItems.clear();
    // The pictures load as the cells show them; the image cache keeps them for the next cell.
    for (const auto& world : mapRepository.GetAll())
        worldItems.push_back({world.Order, world.StatueKey, world.BackgroundKey, world.LevelIds, false});
    if (!worldItems.empty()) worldItems.back().IsEndMap = true;
    std::reverse(worldItems.begin(), worldItems.end());
    builder->LoadData(worldItems);
}

int MapViewPresenter::ConvertWorldOrderToVisualOrder(int worldOrder) const {
    return mapRepository.MapNumber() - 1 - worldOrder;
}

bool MapViewPresenter::CheckMoveArrow(int worldOrder, int levelOrder) const {
    auto* v = view_.TryGet();
    return !v || v->ArrowWorldOrder != worldOrder || v->ArrowLevelOrder != levelOrder;
}

namespace {
bool Alive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    return flag && *flag;
}
}  // namespace

engine::Task<> MapViewPresenter::UpdateWorldState() {
    auto* v = view_.TryGet();
    const auto* level = CurrentLevel();
    if (!v || !level) co_return;
    const auto* world = mapRepository.GetMapByLevelId(level->Id());
    if (!world) co_return;
    int index = ConvertWorldOrderToVisualOrder(world->Order);
    int k = mapRepository.GetLevelOrderInMap(level->Id());
    if (auto* builder = v->mapVisualBuilder.TryGet()) {
        builder->currentLevelOrder = level->Order();
        builder->JumpToDataIndexImmediately(index, -kLevelStep * k);
        builder->RefreshActiveCellViews();
    }
    std::weak_ptr<bool> alive = alive_;
    co_await engine::DelayMs(150);
    if (Alive(alive)) co_await LoadMapCompleteHandler();
}

engine::Task<> MapViewPresenter::LoadMapCompleteHandler() {
    // The map may go while the arrow walks: after each wait, carry on only while it stands.
    std::weak_ptr<bool> alive = alive_;
    engine::Ref<MapView> view = view_;
    if (!view) co_return;
    isArrowMoving = true;
    view->SetScrollInteractable(false);
    view->FadeIn();
    OnLoadCompleted.Invoke();
    view->SetActiveArrow(true);
    const auto* level = CurrentLevel();
    const auto* world = level ? mapRepository.GetMapByLevelId(level->Id()) : nullptr;
    if (!level || !world) {
        isArrowMoving = false;
        view->SetScrollInteractable(true);
        co_return;
    }
    int worlds = mapRepository.MapNumber();
    engine::Log::Info("[map] the arrow goes to level " + std::to_string(level->Order()));
    if (levelRepository.IsFirst(level) || !CheckMoveArrow(world->Order, level->Order())) {
        view->SetArrowToLevel(world->Order, level->Order(), worlds);
    } else {
        const auto* previous = levelRepository.GetPreviousLevel(level->Id());
        const auto* previousWorld = previous ? mapRepository.GetMapByLevelId(previous->Id()) : nullptr;
        if (previous && previousWorld) {
            engine::Log::Info("[map] the arrow walks from level " + std::to_string(previous->Order()));
            co_await view->MoveArrow(previousWorld->Order, previous->Order(), world->Order, level->Order(), worlds,
                                     kArrowWalkSeconds);
            if (!Alive(alive) || !view) co_return;
        }
    }
    if (auto* marker = view->GetLevelView(world->Order, level->Order(), worlds))
        marker->SetState(Games::LevelState::Unlock);
    ShowPlayDialog(level->Order());
    view->SetScrollInteractable(true);
    view->ShowInteractiveUI();
    isArrowMoving = false;
}

void MapViewPresenter::ClickSettingHandler() { Games::Meta::ShowSettingScreen(ScenePresenter()); }

void MapViewPresenter::ClickLevelHandler(LevelView& level) {
    if (level.State == Games::LevelState::Lock || isArrowMoving) return;
    if (auto* v = view_.TryGet()) v->SetArrowToLevel(level.WorldOrder, level.LevelOrder, mapRepository.MapNumber());
    ShowPlayDialog(level.LevelOrder);
}

void MapViewPresenter::ShowPlayDialog(int levelOrder) {
    engine::Log::Info("[map] level " + std::to_string(levelOrder) + " is offered");
    if (!dialogManager) return;
    Qorv::UI::YesNoDialog* dialog = nullptr;
    if (!dialogManager->TryShowModalDialogOnce(Framework::DialogId::GenericYesNo, dialog) || !dialog) return;
    dialog->SetContentText("LEVEL " + std::to_string(levelOrder));
    if (auto* yes = dialog->yesButton.TryGet())
        Games::Meta::CellControls::Set(yes->GetObject(), "YesNoDialog/yesButton");
    if (auto* no = dialog->noButton.TryGet()) Games::Meta::CellControls::Set(no->GetObject(), "YesNoDialog/noButton");
    std::weak_ptr<bool> alive = alive_;
    dialog->SetYesCallback([alive, this] {
        if (auto a = alive.lock(); a && *a) Hide();
    });
}

}  // namespace LevelDoorMap
