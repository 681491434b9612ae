#pragma once
// BaseView: the component behind every screen's visuals: a canvas, its canvas group and the UI
// raycasters below it. It knows only how to initialise, show and hide itself; its presenter holds
// the screen's logic. A view without a canvas is activated by Initialize and then left alone.
// Derived views extend Initialize, Show and Hide by calling the base first.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Qorv::UI {

class BaseViewPresenter;

class BaseView : public engine::Component {
public:
    static void Describe(engine::Fields<BaseView>& f) { f.Optional("instanceId", &BaseView::instanceId); }

    /// The id AddView matches, "default" unless scene data says otherwise.
    std::string instanceId = "default";
    const std::string& InstanceId() const { return instanceId; }

    virtual void Initialize();
    virtual void Dispose() {}
    virtual void Show();
    virtual void Hide();

    bool Initialized() const { return initialized_; }
    /// The canvas's enabled flag.
    bool IsShowing() const;
    void SetIsShowing(bool showing);
    engine::Canvas* Canvas() const { return canvas_.TryGet(); }
    /// The canvas group on the view's object, added when it has none.
    engine::CanvasGroup* CanvasGroup();
    BaseViewPresenter* ViewPresenter() const { return presenter_; }
    void SetViewPresenter(BaseViewPresenter* presenter) { presenter_ = presenter; }

    engine::Event<> OnShowing;

    void OnDestroy() override { Dispose(); }

private:
    engine::Ref<engine::Canvas> canvas_;
    std::vector<engine::Ref<engine::GraphicRaycaster>> raycasters_;
    engine::Ref<engine::CanvasGroup> group_;
    BaseViewPresenter* presenter_ = nullptr;
    bool initialized_ = false;
};

}  // namespace Qorv::UI
