#pragma once
// BaseScenePresenter: one per scene, at the root of the scene's UI. It owns the screens'
// presenters, keyed by class and id, and fans the scene controller's calls out to them in
// registration order: Execute to every presenter that shows, Exit hides the
// showing ones and exits them all, Focus and Unfocus to each. Show does nothing.
//
// The game's presenter derives from BaseScenePresenterOf<GameScene>, whose typed Initialize hook
// runs after the base steps.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "framework/core/type_name.h"
#include "framework/pools/object_template.h"
#include "framework/ui/view_presenter.h"

namespace Qorv::SceneManagement {
class BaseSceneController;
}

namespace Qorv::UI {

class BaseScenePresenter : public engine::Component {
public:
    static void Describe(engine::Fields<BaseScenePresenter>&) {}

    virtual void Initialize(SceneManagement::BaseSceneController& controller);
    virtual void Show() {}
    virtual void Hide();
    virtual void Execute();
    virtual void Exit();
    virtual void Focus();
    virtual void Unfocus();

    /// Registers and initialises a presenter; a second one of the same class and id is logged
    /// and ignored.
    void AddViewPresenter(std::shared_ptr<BaseViewPresenter> presenter, const std::string& id = "default");
    /// Takes the presenter's class off the lookup (every id under it) and the presenter off the list.
    void RemoveViewPresenter(BaseViewPresenter* presenter);
    /// A registered class without that id is std::out_of_range.
    BaseViewPresenter* GetViewPresenter(std::type_index type, const std::string& id = "default");
    template <class T>
    T* GetViewPresenter(const std::string& id = "default") {
        auto it = lookup_.find(typeid(T));
        if (it == lookup_.end()) {
            engine::Log::Error("View presenter type not found " + framework::FullTypeName<T>());
            return nullptr;
        }
        return dynamic_cast<T*>(it->second.at(id).get());
    }
    template <class T>
    bool HasViewPresenter(const std::string& key = "default") const {
        auto it = lookup_.find(typeid(T));
        return it != lookup_.end() && it->second.count(key) > 0;
    }
    /// Spawns a view template from the pool, first under this presenter's object, stretched over it.
    engine::Object* AddViewDynamic(const Pools::ObjectTemplate& viewTemplate);

    engine::Canvas* Canvas() const { return canvas_.TryGet(); }
    engine::Object* Transform() const { return transform_.TryGet(); }
    SceneManagement::BaseSceneController* SceneController() const { return controller_; }
    std::size_t PresenterCount() const { return presenters.size(); }

private:
    template <class F>
    void Walk(F&& f);

    friend class BaseViewPresenter;
    /// A presenter of this scene's list was shown or hidden (one not on it is ignored).
    void ShowingChanged(const BaseViewPresenter& presenter);

    std::vector<std::shared_ptr<BaseViewPresenter>> presenters;
    /// Beside `presenters`, whether each shows, so that a frame's Execute reads no hidden presenter.
    std::vector<bool> showing_;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<BaseViewPresenter>>> lookup_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Object> transform_;
    SceneManagement::BaseSceneController* controller_ = nullptr;
    std::uint64_t version_ = 0;
};

/// The scene presenter typed by its scene controller's class.
template <class T>
class BaseScenePresenterOf : public BaseScenePresenter {
public:
    static void Describe(engine::Fields<BaseScenePresenterOf>& f) { f.template Inherit<BaseScenePresenter>(); }

    void Initialize(SceneManagement::BaseSceneController& controller) override {
        BaseScenePresenter::Initialize(controller);
        auto* typed = dynamic_cast<T*>(&controller);
        if (!typed) throw framework::InvalidCast("the scene presenter expects a " + framework::FullTypeName<T>());
        Initialize(*typed);
    }
    T* SceneController() const {
        auto* c = BaseScenePresenter::SceneController();
        return c ? dynamic_cast<T*>(c) : nullptr;
    }

protected:
    virtual void Initialize(T& controller) {}
};

}  // namespace Qorv::UI
