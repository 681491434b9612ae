#pragma once
// The scene controller: one component per scene that the context initialises, enters, drives
// each frame and exits. It owns the scene presenter (set in scene data). Enter runs, in order,
// the presenter's Initialize, AfterPresenterInitialization and OnEnter, then marks the
// controller entered; Exit clears both flags, exits the presenter, stops every routine of the
// scheduler and cleans the broadcaster of all but its permanent listeners.
//
// The game's controller derives from BaseSceneControllerOf<GameContext, GamePresenter>, overrides
// RequestAssets, and extends OnEnter and Exit by calling the base first (Exit: after removing its
// own handlers).

#include <string>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/core/type_name.h"

namespace Qorv::UI {
class BaseScenePresenter;
}

namespace Qorv::SceneManagement {

class BaseContext;

class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsEnter() const = 0;
    virtual void Initialize(BaseContext& context) = 0;
    virtual engine::Task<> RequestAssets() = 0;
    virtual void Enter() = 0;
    virtual void Exit(bool reload) = 0;
    virtual void Execute() = 0;
    virtual void Focus() = 0;
    virtual void Unfocus() = 0;
    /// The component class name the scene data keys on.
    virtual std::string ControllerType() const = 0;
};

class BaseSceneController : public engine::Component, public ISceneController {
public:
    static void Describe(engine::Fields<BaseSceneController>& f);

    bool IsInitialized() const final { return isInitialized_; }
    bool IsEnter() const final { return isEnter_; }
    BaseContext* Context() const { return contextRef_ ? context_ : nullptr; }
    UI::BaseScenePresenter* ScenePresenter() const;

    void Initialize(BaseContext& context) final;
    void Enter() final;
    void Exit(bool reload) override;
    void Execute() override;
    void Focus() override;
    void Unfocus() override;
    std::string ControllerType() const override { return Type().name; }

    engine::Ref<UI::BaseScenePresenter> _scenePresenter;

protected:
    virtual void AfterPresenterInitialization() {}
    virtual void OnEnter() {}

    template <class T>
    void RequestAsset(const std::string& id, const std::string& path);
    template <class T>
    std::shared_ptr<const T> GetRequestedAsset(const std::string& id) const;
    template <class T>
    bool HasRequestedAsset(const std::string& id) const;

private:
    BaseContext* context_ = nullptr;
    engine::Ref<engine::Component> contextRef_;
    bool isInitialized_ = false;
    bool isEnter_ = false;
};

/// The controller typed by its context and presenter classes.
template <class TContext, class TPresenter = UI::BaseScenePresenter>
class BaseSceneControllerOf : public BaseSceneController {
public:
    static void Describe(engine::Fields<BaseSceneControllerOf>& f) { f.template Inherit<BaseSceneController>(); }

    TContext* Context() const { return Cast<TContext>(BaseSceneController::Context()); }
    TPresenter* ScenePresenter() const { return Cast<TPresenter>(BaseSceneController::ScenePresenter()); }

private:
    template <class T, class B>
    static T* Cast(B* base) {
        if (!base) return nullptr;
        auto* typed = dynamic_cast<T*>(base);
        if (!typed)
            throw framework::InvalidCast("Unable to cast object of type " + framework::FullTypeName(typeid(*base)) +
                                         " to type " + framework::FullTypeName<T>() + ".");
        return typed;
    }
};

/// A controller that does nothing; nothing creates one.
class NullSceneController final : public ISceneController {
public:
    bool IsInitialized() const override { return false; }
    bool IsEnter() const override { return false; }
    void Initialize(BaseContext&) override {}
    engine::Task<> RequestAssets() override { return engine::CompletedTask(); }
    void Enter() override {}
    void Exit(bool) override {}
    void Execute() override {}
    void Focus() override {}
    void Unfocus() override {}
    void InitializeUI() {}
    /// Preloads nothing: the routine ends at once.
    static engine::Routine AssetPreloadCoroutine() { co_return; }
    std::string ControllerType() const override { return "NullSceneController"; }
};

}  // namespace Qorv::SceneManagement
