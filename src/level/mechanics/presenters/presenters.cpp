/*
 * Turns the start, move and stop events of the erase or draw actions under a level root into one
 * moving graphic with a looping life: load, spawn, hand over, swap, give back. The initializer
 * owns the asset handle and the spawned object, while the visualizer borrows that object and
 * subscribes to the actions. Initialize has to finish a load before anything is followed, and a
 * later broadcast runs the same load again through Reload. Since loads are asynchronous, a
 * generation counter and a disposed flag decide whether a finished one is still wanted. Dispose
 * drops the handle and subscriptions, and OnDisable destroys the graphic.
 */
#include "level/mechanics/presenters/presenters.h"

#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "level/mechanics/feedback.h"

namespace mechanics_detail {

namespace {

// Accepts an empty reference, so Reload can call it without checking that a tool was ever spawned.
void GiveBack(const engine::Ref<engine::Object>& object) {
    if (!object) return;
    object->SetActive(false);
    object->GetWorld().Destroy(object.Get());
}

}  // namespace

// ---- visualizer

template <class Source>
void ToolVisualizer<Source>::Init() {
    // Drops earlier subscriptions first; otherwise a second Init would make each event call its
    // handler twice.
    Dispose();
    std::vector<Source*> found;
    GetObject().template GetComponentsInChildren<Source>(found);
    using T = ToolTraits<Source>;
    for (Source* action : found) {
        // Source is a plain interface, so the cast finds the component whose reference later tells
        // Dispose whether the raw action pointer may still be used. A source that is no component
        // could not be watched and is skipped.
        auto* component = dynamic_cast<engine::Component*>(action);
        if (!component) continue;
        (action->*T::start).Add(this, &ToolVisualizer::StartHandler);
        (action->*T::move).Add(this, &ToolVisualizer::MoveHandler);
        (action->*T::stop).Add(this, &ToolVisualizer::StopHandler);
        actions_.emplace_back(engine::Ref<engine::Component>(component), action);
    }
    // The finger events are global and survive Dispose, so this flag keeps a repeated Init from
    // adding them again. OnDisable clears it, and only Init subscribes anew.
    if (!fingersHeard_) {
        engine::Fingers::FingerDown().Add(this, &ToolVisualizer::HandleFingerTap);
        engine::Fingers::FingerUp().Add(this, &ToolVisualizer::FingerUpHandler);
        fingersHeard_ = true;
    }
}

template <class Source>
void ToolVisualizer<Source>::Dispose() {
    using T = ToolTraits<Source>;
    for (auto& [component, action] : actions_) {
        if (!component) continue;  // gone with its object, and its events with it
        (action->*T::start).Remove(this, &ToolVisualizer::StartHandler);
        (action->*T::move).Remove(this, &ToolVisualizer::MoveHandler);
        (action->*T::stop).Remove(this, &ToolVisualizer::StopHandler);
    }
    actions_.clear();
}

template <class Source>
void ToolVisualizer<Source>::SetTool(engine::Ref<engine::Object> tool) {
    // Handing over the tool already held must not destroy it, hence the comparison.
    if (tool_ && tool_ != tool) GiveBack(tool_);
    tool_ = std::move(tool);
}

template <class Source>
void ToolVisualizer<Source>::OnDisable() {
    engine::Fingers::FingerDown().Remove(this, &ToolVisualizer::HandleFingerTap);
    engine::Fingers::FingerUp().Remove(this, &ToolVisualizer::FingerUpHandler);
    fingersHeard_ = false;
}

template <class Source>
void ToolVisualizer<Source>::HandleFingerTap(const engine::Finger& finger) {
    onTapUI_ = finger.startedOverGui;
    if (onTapUI_) engine::Log::Info("You just tapped the screen on top of the GUI!");
}

template <class Source>
void ToolVisualizer<Source>::FingerUpHandler(const engine::Finger&) {
    onTapUI_ = false;
}

// The tool is placed before it is shown, so it does not appear where the last stroke ended.
// Clearing the velocity keeps that stroke's speed out of the first SmoothDamp step. A touch that
// began on the GUI leaves the graphic hidden, though the sound still plays.
template <class Source>
void ToolVisualizer<Source>::StartHandler(engine::Vec3 point) {
    if (!tool_) return;
    tool_->SetPosition(point);
    velocity_ = engine::Vec3(0);
    tool_->SetActive(!onTapUI_);
    VisualFlow::Feedback::PlaySound(ToolTraits<Source>::sound);
}

template <class Source>
void ToolVisualizer<Source>::MoveHandler(engine::Vec3 point) {
    if (!tool_) return;
    const engine::Vec3 now = tool_->Position();
    tool_->SetPosition(engine::SmoothDamp(now, point, velocity_, kSmoothTime, engine::Time::DeltaTime()));
}

template <class Source>
void ToolVisualizer<Source>::StopHandler() {
    // Stopped before the tool is checked, so the sound ends even if the tool went away in
    // mid-stroke.
    VisualFlow::Feedback::StopSound(ToolTraits<Source>::sound);
    if (tool_) tool_->SetActive(false);
}

// ---- initializer

template <class Visualizer, class Source>
engine::Task<engine::Ref<engine::Object>> ToolInitializer<Visualizer, Source>::LoadAndSpawn() {
    // Each request takes the next number. If a second starts while the first loads, the counter is
    // 2 when the first wakes with 1, so the first releases its asset and returns empty.
    const int generation = ++generation_;
    auto handle = engine::Assets::Load<engine::TemplateAsset>(ToolTraits<Source>::address);
    loadHandler_ = handle;
    auto asset = co_await handle.Wait();
    // Disposed, or asked again, while it loaded: this load is no longer wanted.
    if (disposed_ || generation != generation_) {
        engine::Assets::Release(handle);
        if (loadHandler_.Address() == handle.Address() && generation == generation_) loadHandler_ = {};
        co_return engine::Ref<engine::Object>();
    }
    engine::Object& tool = engine::Templates::Instantiate(*asset);
    tool.SetPosition(kParked);
    tool.SetRotation(engine::Quat(1, 0, 0, 0));
    co_return engine::Ref<engine::Object>(&tool);
}

template <class Visualizer, class Source>
engine::Task<> ToolInitializer<Visualizer, Source>::Initialize(std::optional<Games::SheetShopData>) {
    disposed_ = false;
    auto tool = co_await LoadAndSpawn();
    // Empty means disposed or overtaken by a newer request, so the visualizer and the listener are
    // left alone.
    if (!tool) co_return;
    if (visualizer_) visualizer_->Init();
    spawned_ = tool;
    if (visualizer_) visualizer_->SetTool(tool);
    if (!listening_) {
        engine::Broadcaster::AddListener(ToolTraits<Source>::message, this, &ToolInitializer::Replace);
        listening_ = true;
    }
}

template <class Visualizer, class Source>
void ToolInitializer<Visualizer, Source>::Replace(Games::SheetShopData) {
    // A broadcast cannot wait for the load, so it runs on its own; overlapping swaps are settled
    // by the generation number.
    Reload().Forget();
}

template <class Visualizer, class Source>
engine::Task<> ToolInitializer<Visualizer, Source>::Reload() {
    // Must come before the load, which overwrites loadHandler_: released afterwards, it would be
    // the new asset that is let go.
    ReleaseHandle();
    GiveBack(spawned_);
    auto tool = co_await LoadAndSpawn();
    if (!tool) co_return;
    spawned_ = tool;
    if (visualizer_) visualizer_->SetTool(tool);
}

template <class Visualizer, class Source>
void ToolInitializer<Visualizer, Source>::ReleaseHandle() {
    if (loadHandler_.IsValid()) engine::Assets::Release(loadHandler_);
    loadHandler_ = {};
}

template <class Visualizer, class Source>
void ToolInitializer<Visualizer, Source>::Dispose() {
    // Set first so that a load still under way finds it on waking and spawns nothing.
    disposed_ = true;
    ReleaseHandle();
    if (listening_) {
        engine::Broadcaster::RemoveListener(ToolTraits<Source>::message, this, &ToolInitializer::Replace);
        listening_ = false;
    }
    if (visualizer_) visualizer_->Dispose();
}

template <class Visualizer, class Source>
void ToolInitializer<Visualizer, Source>::OnDestroy() {
    if (listening_) engine::Broadcaster::RemoveListener(ToolTraits<Source>::message, this, &ToolInitializer::Replace);
    listening_ = false;
}

template <class Visualizer, class Source>
void ToolInitializer<Visualizer, Source>::OnDisable() {
    // The level goes back: its tool goes with it rather than to the pool.
    if (spawned_) spawned_->GetWorld().Destroy(spawned_.Get());
    spawned_ = {};
}

// The template bodies live in this source file, so other files can link only to the pairs
// instantiated here; a new kind of tool needs its own lines.
template class ToolVisualizer<IBaseDelete>;
template class ToolVisualizer<IBaseDraw>;
template class ToolInitializer<DeleteVisualizer, IBaseDelete>;
template class ToolInitializer<DrawVisualizer, IBaseDraw>;

}  // namespace mechanics_detail
