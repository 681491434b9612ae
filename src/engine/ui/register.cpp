/*
 * Registers the UI component types with ComponentRegistry in a single call. It holds no state of
 * its own and only names the types, whose fields are described in their own Describe functions.
 */
#include "engine/register_components.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/recycling_scroll_view.h"
#include "engine/ui/scroll_rect.h"

namespace engine_layer {
// A new UI component needs its header included above and a line here.
void RegisterUiComponents() {
    using namespace engine;
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<GraphicRaycaster>();
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<Label>();
    ComponentRegistry::Register<Mask>();
    ComponentRegistry::Register<Unmask>();
    ComponentRegistry::Register<SoftIris>();
    ComponentRegistry::Register<PointerEvents>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Toggle>();
    ComponentRegistry::Register<ToggleGroup>();
    ComponentRegistry::Register<Slider>();
    // Control, whose fields Scrollbar takes in through Inherit, has no line of its own here.
    ComponentRegistry::Register<Scrollbar>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<InputField>();
    ComponentRegistry::Register<VerticalLayoutGroup>();
    ComponentRegistry::Register<HorizontalLayoutGroup>();
    ComponentRegistry::Register<GridLayoutGroup>();
    // Its data source is a plain interface, not a component, so it is not registered.
    ComponentRegistry::Register<RecyclingScrollView>();
}
}  // namespace engine_layer
