#pragma once
// BaseViewPresenter: the plain object that holds one screen's logic: its views (found below its
// root object and keyed by their own class), and optionally child presenters. Show shows the
// starting views, runs OnShow, raises OnShowing, shows the starting children, runs
// AfterAllChildrenShown and registers with the localization service (whose first OnLocalizing
// arrives at once); Hide reverses it over every view and child. Showing a shown presenter or
// hiding a hidden one does nothing.
//
// A hook that adds or removes views, children or presenters of the collection being walked
// raises CollectionModified; the walk stops there.
//
// A screen derives from it, passes the scene presenter and its root object to this constructor,
// implements AddViews (AddView per view) and AddChildren, and fills its views in OnShow.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/core/type_name.h"
#include "framework/localization/localization.h"
#include "framework/ui/view.h"

namespace Qorv::SceneManagement {
class BaseContext;
}

namespace Qorv::UI {

class BaseScenePresenter;

/// A collection changed while it was being walked.
class CollectionModified : public std::logic_error {
public:
    CollectionModified() : std::logic_error("Collection was modified; enumeration operation may not execute.") {}
};

class BaseViewPresenter : public Localization::ILocalizable {
public:
    BaseViewPresenter(BaseScenePresenter& scenePresenter, engine::Object& transform);
    ~BaseViewPresenter() override = default;
    BaseViewPresenter(const BaseViewPresenter&) = delete;
    BaseViewPresenter& operator=(const BaseViewPresenter&) = delete;

    void Inititalize();
    void Show();
    void Hide();
    void Execute();
    void Exit();
    virtual void Focus() {}
    virtual void Unfocus() {}
    void OnLocalizing(Localization::SystemLanguage) override {}

    template <class T>
    T* GetView(bool includeChildren = true) const {
        if (auto* v = FindView(typeid(T))) return dynamic_cast<T*>(v);
        if (includeChildren)
            for (auto& child : children)
                if (auto* v = child->FindView(typeid(T))) return dynamic_cast<T*>(v);
        engine::Log::Error("View does not exist " + framework::ShortTypeName<T>());
        return nullptr;
    }
    template <class T>
    bool HasView() const {
        return FindView(typeid(T)) != nullptr;
    }
    template <class T>
    bool TryGetChild(T*& child) const {
        for (auto& c : children)
            if (BaseViewPresenter& p = *c; std::type_index(typeid(p)) == typeid(T)) {
                child = static_cast<T*>(c.get());
                return true;
            }
        child = nullptr;
        engine::Log::Error("Child does not exist " + framework::ShortTypeName<T>());
        return false;
    }

    BaseViewPresenter* Parent() const { return parent_; }
    bool IsChildPresenter() const { return parent_ != this; }
    bool IsShowing() const { return isShowing_; }
    bool Initialized() const { return initialized_; }

    engine::Event<> OnShowing;
    engine::Event<> OnHiding;
    engine::Event<> OnExiting;

protected:
    virtual void AddViews() = 0;
    virtual void AddChildren() = 0;
    virtual void AfterAllChildrenShown() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnExecute() {}
    virtual void OnExit() {}

    /// Registers the first view of class T below the root whose instance id is `id`.
    template <class T>
    T* AddView(const std::string& id = "default", bool startingView = true) {
        if (auto* existing = FindView(typeid(T))) {
            engine::Log::Error("Duppicated view " + framework::ShortTypeName<T>());
            return dynamic_cast<T*>(existing);
        }
        for (T* view : transform_->template GetComponentsInChildren<T>(true)) {
            if (view->InstanceId() != id) continue;
            view->Initialize();
            Register(view, startingView);
            return view;
        }
        engine::Log::Error("View does not exist " + framework::ShortTypeName<T>());
        return nullptr;
    }
    void AddChild(std::shared_ptr<BaseViewPresenter> child, bool startingPresenter = true);
    /// Takes this presenter off the scene presenter, hides and exits it, and gives its views back
    /// to the pool.
    void DestroyPresenter();
    /// Asks the context to change to the scene of controller class T.
    template <class T>
    void LoadScene();
    std::string GetLocalizedString(const std::string& id) const;
    std::string GetLocalizedString(const std::string& id, const std::vector<std::string>& args) const;

    engine::Object* Transform() const { return transform_.TryGet(); }
    SceneManagement::BaseContext* Context() const;
    BaseScenePresenter& ScenePresenter() const { return *scenePresenter_; }
    void SetParent(BaseViewPresenter* parent) { parent_ = parent; }

private:
    BaseView* FindView(std::type_index type) const;
    void Register(BaseView* view, bool starting);
    template <class List, class F>
    void Walk(List& list, F&& f);

    std::vector<std::pair<std::type_index, engine::Ref<BaseView>>> views;  // in the order added
    std::vector<engine::Ref<BaseView>> startingViews;
    std::vector<std::shared_ptr<BaseViewPresenter>> children;
    std::vector<BaseViewPresenter*> startingChildren;
    BaseViewPresenter* parent_;
    engine::Ref<engine::Object> transform_;
    BaseScenePresenter* scenePresenter_;
    SceneManagement::BaseContext* context_ = nullptr;
    bool isShowing_ = false;
    bool initialized_ = false;
    std::uint64_t version_ = 0;  // grows whenever views or children change
};

/// A presenter typed by its parent's class.
template <class P>
class BaseViewPresenterOf : public BaseViewPresenter {
public:
    using BaseViewPresenter::BaseViewPresenter;

protected:
    P* Parent() const { return dynamic_cast<P*>(BaseViewPresenter::Parent()); }
};

}  // namespace Qorv::UI

#include "framework/scene/context.h"

template <class T>
void Qorv::UI::BaseViewPresenter::LoadScene() {
    if (auto* context = Context()) context->LoadSceneAsync<T>();
}
