/*
 * Lists, one call per class, the component types of the shop, gift, spin, level selection, map,
 * special level and lose screens for the engine's registry. Presenters such as MapViewPresenter do
 * not appear, since they are not components.
 */
#include "meta/register_components.h"

#include "engine/scene/component.h"
#include "meta/gift/reward_view.h"
#include "meta/lose/lose_view.h"
#include "meta/map/world_map.h"
#include "meta/select/select_level.h"
#include "meta/shop/shop_view.h"
#include "meta/special/special_levels.h"
#include "meta/spin/lucky_spin.h"

namespace meta_layer {
// Has to run before a template that names one of these classes is loaded. A new component class in
// this layer needs its own line here.
void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Games::ItemShop>();
    ComponentRegistry::Register<Games::ShopView>();
    ComponentRegistry::Register<Games::PopupNoAds>();
    ComponentRegistry::Register<Games::PopupNoInternet>();
    ComponentRegistry::Register<Games::PopupNotEnoughMoney>();
    ComponentRegistry::Register<Games::ShopTutorialPlugin>();
    ComponentRegistry::Register<Games::GiftBarView>();
    ComponentRegistry::Register<Games::RewardView>();
    ComponentRegistry::Register<Games::RewardMultipleBar>();
    ComponentRegistry::Register<Games::LuckyWheelSector>();
    ComponentRegistry::Register<Games::LuckyWheel>();
    ComponentRegistry::Register<Games::LuckySpinView>();
    // SelectLevelView looks for this component on each cell it hands out, and leaves the cell
    // unfilled when there is none.
    ComponentRegistry::Register<Games::IconLevel>();
    ComponentRegistry::Register<Games::SelectLevelView>();
    ComponentRegistry::Register<LevelDoorMap::LevelView>();
    ComponentRegistry::Register<LevelDoorMap::WorldCellView>();
    // Only the concrete list is registered; its base, BaseRecycleList, is an abstract template and
    // cannot be created.
    ComponentRegistry::Register<LevelDoorMap::MapVisualBuilder>();
    ComponentRegistry::Register<LevelDoorMap::MapView>();
    ComponentRegistry::Register<Games::SpecialLevelCell>();
    ComponentRegistry::Register<Games::BonusLevelCell>();
    ComponentRegistry::Register<Games::ChallengeLevelCell>();
    ComponentRegistry::Register<Games::BonusView>();
    ComponentRegistry::Register<Games::ChallengeView>();
    ComponentRegistry::Register<Games::BonusLevelDialog>();
    ComponentRegistry::Register<Games::LoopBackground>();
    ComponentRegistry::Register<Games::LoseView>();
    ComponentRegistry::Register<Games::FocusUI>();
    ComponentRegistry::Register<Games::ShopTutorial>();
    ComponentRegistry::Register<Games::CoinCollectFx>();
    ComponentRegistry::Register<Games::StageIcon>();
}
}  // namespace meta_layer
