/*
 * Turns the actions' skeletal calls into calls on the engine component beside the rig, and the
 * engine's callbacks into the contract's own events. Playing, querying a track and posing go
 * through Hooked, which subscribes to the engine's animation state first; the other calls go
 * straight to Figure and subscribe nothing. The track entries handed out are wrappers owned by the
 * rig and matched to engine entries by address.
 */
#include "level/flow/skeleton_rig.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace VisualFlow {

engine::SkeletonAnimation& SkeletonRig::Figure() const {
    auto* figure = GetObject().GetComponent<engine::SkeletonAnimation>();
    if (!figure) throw engine::MissingReference(GetObject().Path() + " has no skeleton animation");
    return *figure;
}

engine::SkeletonAnimation& SkeletonRig::Hooked() {
    engine::SkeletonAnimation& figure = Figure();
    engine::AnimationState& state = figure.State();
    // The address tells whether this state is already hooked, so repeated calls add no second
    // handler. A different state drops the wrappers of the old one, which ends every entry
    // reference handed out before.
    if (hooked_ != &state) {
        hooked_ = &state;
        entries_.clear();
        // Tracked by this component's life: a rig destroyed first leaves no live handler.
        state.onComplete.Add(this, &SkeletonRig::OnEngineComplete);
        state.onEvent.Add(this, &SkeletonRig::OnEngineEvent);
    }
    return figure;
}

void SkeletonRig::OnDestroy() {
    if (hooked_) {
        // The engine component may be gone before the rig, so handlers are removed only while it
        // is found alive; hooked_ itself is just tested, not dereferenced.
        if (auto* figure = GetObject().GetComponent<engine::SkeletonAnimation>(); figure && figure->IsAlive()) {
            figure->State().onComplete.Remove(this, &SkeletonRig::OnEngineComplete);
            figure->State().onEvent.Remove(this, &SkeletonRig::OnEngineEvent);
        }
    }
    hooked_ = nullptr;
    entries_.clear();
}

void SkeletonRig::OnEngineComplete(engine::TrackEntry& entry) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->Engine() == &entry) {
            entries_[i]->onComplete.Invoke();
            // A handler may call SetAnimation, which prunes and appends to entries_; returning at
            // once keeps the loop off the changed vector.
            return;
        }
}

void SkeletonRig::OnEngineEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    // Only the event's name crosses over, and an event without data is dropped.
    if (event.data) state_.onEvent.Invoke(Skeletal::SkeletonEvent{event.data->name});
}

// One engine entry keeps one wrapper, so listeners added through SetAnimation and GetCurrent share
// the same onComplete. Holding wrappers by unique_ptr keeps their addresses steady when the vector
// grows.
SkeletonRig::Entry& SkeletonRig::Wrap(const engine::TrackEntryPtr& entry) {
    for (auto& e : entries_)
        if (e->Engine() == entry.get()) return *e;
    entries_.push_back(std::make_unique<Entry>(entry));
    return *entries_.back();
}

void SkeletonRig::Prune() {
    if (!hooked_) return;
    std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
        const engine::TrackEntry* engineEntry = e->Engine();
        const bool playing = hooked_->GetCurrent(engineEntry->TrackIndex()).get() == engineEntry;
        // Both conditions must hold, so a replaced entry with a listener keeps its wrapper. An
        // entry reference without listeners is good only while its animation stays current on its
        // track.
        return !playing && e->onComplete.Empty();
    });
}

void SkeletonRig::ApplyState() {
    // A step of no time poses the bones from the tracks and updates the world transforms.
    Hooked().Advance(0);
}

float SkeletonRig::TimeScale() const { return Figure().timeScale; }

void SkeletonRig::SetTimeScale(float scale) { Figure().timeScale = scale; }

void SkeletonRig::SetRendererEnabled(bool enabled) { Figure().SetEnabled(enabled); }

bool SkeletonRig::RendererEnabled() const { return Figure().Component::Enabled(); }

void SkeletonRig::SetColor(engine::Color color) { Figure().color = color; }

void SkeletonRig::SetSortingOrder(int order) { Figure().sortingOrder = order; }

// ---- the animation state

Skeletal::TrackEntry& SkeletonRig::RigState::SetAnimation(int track, const std::string& animation, bool loop) {
    engine::TrackEntryPtr entry = rig_.Hooked().SetAnimation(track, animation, loop);
    // Pruning follows the engine's switch, so the replaced entry no longer counts as playing: if
    // "idle" on track 0 gives way to "wave", the wrapper of "idle" goes unless its onComplete has
    // a listener.
    rig_.Prune();
    return rig_.Wrap(entry);
}

Skeletal::TrackEntry* SkeletonRig::RigState::GetCurrent(int track) {
    engine::TrackEntryPtr entry = rig_.Hooked().State().GetCurrent(track);
    return entry ? &rig_.Wrap(entry) : nullptr;
}

// This is the animation state's scale, a separate value from the component's scale that
// SkeletonRig::TimeScale reads.
float SkeletonRig::RigState::TimeScale() const { return rig_.Figure().State().timeScale; }

void SkeletonRig::RigState::SetTimeScale(float scale) { rig_.Figure().State().timeScale = scale; }

// ---- the skeleton

const Skeletal::Skin* SkeletonRig::RigBones::FindSkin(const std::string& name) const {
    std::shared_ptr<const engine::Skin> skin = rig_.Figure().Data().FindSkin(name);
    if (!skin) return nullptr;
    // The copy lives in a map, so its address survives lookups of other names; asking for the same
    // name again refills it in place, and earlier pointers see the new contents.
    Skeletal::Skin& copy = skins_[name];
    copy.name = skin->Name();
    copy.attachments.clear();
    for (const auto& e : skin->Entries()) copy.attachments.push_back({e.slot, e.attachment});
    return &copy;
}

bool SkeletonRig::RigBones::HasEvent(const std::string& name) const {
    return rig_.Figure().Data().FindEvent(name) != nullptr;
}

void SkeletonRig::RigBones::SetSkin(const Skeletal::Skin& skin) {
    // The skin is built from the given pairs and its name is not looked up, so a mixed skin need
    // not exist in the skeleton's data.
    auto made = std::make_shared<engine::Skin>(skin.name);
    for (const auto& a : skin.attachments) made->SetAttachment(a.slot, a.name);
    rig_.Figure().SetSkin(std::shared_ptr<const engine::Skin>(std::move(made)));
}

void SkeletonRig::RigBones::SetSkin(const std::string& name) {
    engine::SkeletonAnimation& figure = rig_.Figure();
    // Checking first lets the error carry the object's path and the names of the skins that do
    // exist.
    if (!figure.Data().FindSkin(name))
        throw engine::MissingReference(rig_.GetObject().Path() + ": the rig has no skin " + name + " (" +
                                       figure.Data().SkinNames() + ")");
    figure.SetSkin(name);
}

void SkeletonRig::RigBones::SetSlotsToSetupPose() { rig_.Figure().GetSkeleton().SetSlotsToSetupPose(); }

void SkeletonRig::RigBones::SetToSetupPose() { rig_.Figure().GetSkeleton().SetToSetupPose(); }

}  // namespace VisualFlow
