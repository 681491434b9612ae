#include "meta/register_components.h"

#include "engine/scene/component.h"
#include "meta/shop/shop_view.h"

namespace meta_layer {
void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Games::ItemShop>();
    ComponentRegistry::Register<Games::ShopView>();
    ComponentRegistry::Register<Games::PopupNoAds>();
    ComponentRegistry::Register<Games::PopupNoInternet>();
    ComponentRegistry::Register<Games::PopupNotEnoughMoney>();
    ComponentRegistry::Register<Games::ShopTutorialPlugin>();
}
}  // namespace meta_layer
