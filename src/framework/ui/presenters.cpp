/*
 * Drives the life of UI screens: a scene presenter holds the top-level view presenters, and each
 * of those drives its own views and child presenters. Calls run downwards through Walk, while Show
 * and Hide report upwards through ShowingChanged to keep the scene presenter's flags current. Both
 * classes count changes to their lists in version_, and a change made from inside a Walk ends it
 * with CollectionModified. AddViewPresenter registers and initialises a presenter, and
 * DestroyPresenter takes it out again.
 */
#include "engine/scene/world.h"
#include "framework/extensions/transform_extension.h"
#include "framework/pools/pool_service.h"
#include "framework/scene/context.h"
#include "framework/scene/scene_controller.h"
#include "framework/services/service_locator.h"
#include "framework/ui/scene_presenter.h"
#include "framework/ui/view_presenter.h"

namespace Qorv::UI {
namespace {

Localization::ILocalizationService& Localization() {
    return Services::ServiceLocator::RequireService<Localization::ILocalizationService>();
}

// These overloads give Walk one way to a plain pointer from each kind of list entry: references,
// shared pointers, raw pointers and keyed pairs. A null result is skipped there.
template <class T>
T* Live(const engine::Ref<T>& r) {
    return r.TryGet();
}
template <class T>
T* Live(const std::shared_ptr<T>& p) {
    return p.get();
}
template <class T>
T* Live(T* p) {
    return p;
}
template <class K, class V>
auto* Live(const std::pair<K, V>& keyed) {
    return Live(keyed.second);
}

}  // namespace

// ---- view presenter

BaseViewPresenter::BaseViewPresenter(BaseScenePresenter& scenePresenter, engine::Object& transform)
    : parent_(this), transform_(&transform), scenePresenter_(&scenePresenter) {
    // Read at construction, so the scene presenter's Initialize has to have stored its controller
    // first; otherwise no context is picked up.
    if (auto* controller = scenePresenter.SceneController()) context_ = controller->Context();
}

SceneManagement::BaseContext* BaseViewPresenter::Context() const { return context_; }

template <class List, class F>
void BaseViewPresenter::Walk(List& list, F&& f) {
    const std::uint64_t version = version_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto* item = Live(list[i])) f(*item);
        // One counter covers all the lists, so registering a view during a walk over the children
        // also throws. The test follows each callback, so a change is caught before the list is
        // read again, and even after the last item.
        if (version_ != version) throw CollectionModified();
    }
}

BaseView* BaseViewPresenter::FindView(std::type_index type) const {
    for (auto& [key, view] : views)
        if (key == type) return view.TryGet();
    return nullptr;
}

void BaseViewPresenter::Register(BaseView* view, bool starting) {
    views.emplace_back(std::type_index(typeid(*view)), engine::Ref<BaseView>(view));
    if (starting) startingViews.emplace_back(view);
    view->SetViewPresenter(this);
    ++version_;
}

void BaseViewPresenter::AddChild(std::shared_ptr<BaseViewPresenter> child, bool startingPresenter) {
    child->SetParent(this);
    // The raw pointer is taken before the move below, which leaves child empty. The children list
    // shares ownership; startingChildren only refers to the presenter.
    if (startingPresenter) startingChildren.push_back(child.get());
    children.push_back(std::move(child));
    ++version_;
}

void BaseViewPresenter::Inititalize() {
    if (initialized_) return;
    initialized_ = true;
    // AddViews and AddChildren come before the walk because each registration bumps version_.
    // AddChild does not initialise, so a child added later is not covered here.
    AddViews();
    AddChildren();
    Walk(children, [](BaseViewPresenter& c) { c.Inititalize(); });
}

void BaseViewPresenter::Show() {
    if (isShowing_) return;
    isShowing_ = true;
    scenePresenter_->ShowingChanged(*this);
    Walk(startingViews, [](BaseView& v) { v.Show(); });
    OnShow();
    OnShowing.Invoke();
    Walk(startingChildren, [](BaseViewPresenter& c) { c.Show(); });
    AfterAllChildrenShown();
    Localization().Register(this);
}

void BaseViewPresenter::Hide() {
    if (!isShowing_) return;
    isShowing_ = false;
    scenePresenter_->ShowingChanged(*this);
    // Goes over all views, and below over all children, not just the starting ones that Show
    // opened, since others may have been shown in the meantime.
    Walk(views, [](BaseView& v) { v.Hide(); });
    OnHiding.Invoke();
    Walk(children, [](BaseViewPresenter& c) { c.Hide(); });
    OnHide();
    Localization().Unregister(this);
}

void BaseViewPresenter::Execute() {
    if (!isShowing_) return;
    OnExecute();
    Walk(children, [](BaseViewPresenter& c) {
        if (c.IsShowing()) c.Execute();
    });
}

void BaseViewPresenter::Exit() {
    Walk(children, [](BaseViewPresenter& c) { c.Exit(); });
    OnExit();
    OnExiting.Invoke();
}

void BaseViewPresenter::DestroyPresenter() {
    // Comes off the scene list first, so the ShowingChanged call made by Hide finds no entry.
    // Calling this from within a scene presenter's walk makes that walk throw.
    scenePresenter_->RemoveViewPresenter(this);
    Hide();
    Exit();
    auto* pool = Services::ServiceLocator::GetService<Pools::IPoolService>();
    for (auto& [type, view] : views)
        if (auto* v = view.TryGet()) {
            if (pool)
                pool->Despawn(&v->GetObject());
            else
                v->GetObject().GetWorld().Destroy(&v->GetObject());
        }
}

std::string BaseViewPresenter::GetLocalizedString(const std::string& id) const {
    return Localization().GetLocalizedString(id);
}

std::string BaseViewPresenter::GetLocalizedString(const std::string& id, const std::vector<std::string>& args) const {
    return Localization().GetLocalizedString(id, args);
}

// ---- scene presenter

void BaseScenePresenter::Initialize(SceneManagement::BaseSceneController& controller) {
    controller_ = &controller;
    transform_ = engine::Ref<engine::Object>(GetObject());
    lookup_.clear();
    canvas_ = engine::Ref<engine::Canvas>(GetObject().GetComponent<engine::Canvas>());
}

template <class F>
void BaseScenePresenter::Walk(F&& f) {
    const std::uint64_t version = version_;
    for (std::size_t i = 0; i < presenters.size(); ++i) {
        f(*presenters[i]);
        if (version_ != version) throw CollectionModified();
    }
}

void BaseScenePresenter::AddViewPresenter(std::shared_ptr<BaseViewPresenter> presenter, const std::string& id) {
    BaseViewPresenter& p = *presenter;
    auto& ids = lookup_[std::type_index(typeid(p))];
    if (ids.count(id)) {
        engine::Log::Error("Duplicate adding view presenter " + framework::ShortTypeName(typeid(p)) + " " + id);
        return;
    }
    ids[id] = presenter;
    // showing_ and presenters must keep the same length and order, as both are read with one
    // index.
    showing_.push_back(presenter->IsShowing());
    presenters.push_back(presenter);
    ++version_;
    presenter->Inititalize();
}

void BaseScenePresenter::RemoveViewPresenter(BaseViewPresenter* presenter) {
    lookup_.erase(std::type_index(typeid(*presenter)));
    // Counts down so that an erase moves only entries already visited: dropping index 1 of 3
    // shifts entry 2 to 1, and the loop goes on to 0.
    for (std::size_t i = presenters.size(); i-- > 0;)
        if (presenters[i].get() == presenter) {
            presenters.erase(presenters.begin() + static_cast<std::ptrdiff_t>(i));
            showing_.erase(showing_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    ++version_;
}

// Leaves version_ alone, so presenters may show or hide one another during a walk. A child
// presenter is not in this list unless registered here too, so its call normally changes nothing.
void BaseScenePresenter::ShowingChanged(const BaseViewPresenter& presenter) {
    for (std::size_t i = 0; i < presenters.size(); ++i)
        if (presenters[i].get() == &presenter) showing_[i] = presenter.IsShowing();
}

BaseViewPresenter* BaseScenePresenter::GetViewPresenter(std::type_index type, const std::string& id) {
    auto it = lookup_.find(type);
    if (it == lookup_.end()) {
        engine::Log::Error("View presenter type not found " + framework::FullTypeName(type.name()) + " " + id);
        return nullptr;
    }
    return it->second.at(id).get();
}

void BaseScenePresenter::Hide() {
    Walk([](BaseViewPresenter& p) { p.Hide(); });
}

void BaseScenePresenter::Execute() {
    // Each presenter executes only while it shows: the hidden ones are passed by their flag.
    const std::uint64_t version = version_;
    for (std::size_t i = 0; i < presenters.size(); ++i) {
        // The flag is read when the loop arrives: if presenter 0 shows presenter 2, that one
        // executes in this same pass, while 2 showing 0 takes effect at the next.
        if (!showing_[i]) continue;
        presenters[i]->Execute();
        if (version_ != version) throw CollectionModified();
    }
}

void BaseScenePresenter::Exit() {
    Walk([](BaseViewPresenter& p) {
        if (p.IsShowing()) p.Hide();
        p.Exit();
    });
}

void BaseScenePresenter::Focus() {
    Walk([](BaseViewPresenter& p) { p.Focus(); });
}

void BaseScenePresenter::Unfocus() {
    Walk([](BaseViewPresenter& p) { p.Unfocus(); });
}

engine::Object* BaseScenePresenter::AddViewDynamic(const Pools::ObjectTemplate& viewTemplate) {
    engine::Object* view = Services::ServiceLocator::RequireService<Pools::IPoolService>().Spawn(viewTemplate);
    if (!view) return nullptr;
    TransformExtensions::SetParentUI(*view, &GetObject());
    view->SetSiblingIndex(0);  // drawn behind the screens already there
    if (auto* rect = view->GetComponent<engine::RectTransform>()) {
        // Anchors at opposite corners plus a zero sizeDelta make the rect as large as its parent:
        // under an 800 by 600 parent it is 800 by 600.
        rect->anchorMin = engine::Vec2(0, 0);
        rect->anchorMax = engine::Vec2(1, 1);
        rect->pivot = engine::Vec2(0.5f, 0.5f);
        rect->anchoredPosition = engine::Vec2(0, 0);
        rect->sizeDelta = engine::Vec2(0, 0);
    }
    return view;
}

}  // namespace Qorv::UI
