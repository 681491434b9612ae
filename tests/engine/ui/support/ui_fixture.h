#pragma once
// A headless engine with a 1080x1920 screen (one pixel per canvas unit), the content folder of
// the repository, and helpers to build elements and press on them.

#include <string>

#include "engine/content/content.h"
#include "engine/register_components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "support/engine_fixture.h"

namespace testing_support {

class UiTest : public EngineTest {
protected:
    UiTest() {
        engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
        engine::Canvas::SetScreenSize(1080, 1920);
        engine::EventSystem::Reset();
        engine_layer::RegisterUiComponents();
    }
    ~UiTest() override {
        engine::EventSystem::Reset();
        engine::UiPictures::Clear();
    }

    engine::Canvas& MakeCanvas(int order = 0, bool raycaster = true) {
        auto& o = World().Create("Canvas" + std::to_string(order));
        auto& c = o.AddComponent<engine::Canvas>();
        c.sortingOrder = order;
        if (raycaster) o.AddComponent<engine::GraphicRaycaster>();
        return c;
    }
    /// An element of `size` centred at `pos` (from the parent's centre).
    engine::RectTransform& MakeElement(engine::Object& parent, const std::string& name, engine::Vec2 pos,
                                       engine::Vec2 size) {
        auto& o = World().Create(name, &parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        return rt;
    }
    engine::Image& MakeImage(engine::Object& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
        auto& rt = MakeElement(parent, name, pos, size);
        return rt.GetObject().AddComponent<engine::Image>();
    }
    /// Window pixels of a point given from the screen's centre (y up).
    static engine::Vec2 At(engine::Vec2 fromCentre) { return fromCentre + engine::Vec2(540, 960); }
    void Pointer(engine::PointerEvent::Type type, engine::Vec2 fromCentre, int id = 1) {
        engine::EventSystem::Dispatch({type, id, At(fromCentre)});
    }
    void Tap(engine::Vec2 from, engine::Vec2 to, int id = 1) {
        Pointer(engine::PointerEvent::Type::Down, from, id);
        Pointer(engine::PointerEvent::Type::Move, to, id);
        Pointer(engine::PointerEvent::Type::Up, to, id);
    }
    void Layout() { engine::Canvas::ForceUpdateCanvases(); }
};

}  // namespace testing_support
