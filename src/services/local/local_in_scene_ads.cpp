/*
 * Fills the active placements with house pictures and raises one paid impression for each
 * activation that gathers enough time in view. Init starts a single loop that waits out the
 * start-up delay, then calls Tick once a frame, and sleeps while every placement is paid for and
 * none changes. Tick, Enter and Interact share one map of entries keyed by placement address,
 * which holds the time, the paid mark and the picture.
 */
#include "services/local/local_in_scene_ads.h"

#include <algorithm>
#include <utility>

#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/host/driver_hooks.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "services/in_scene_placement.h"

namespace services {

void LocalInSceneAdSdk::SetMainCamera(engine::Camera* camera) { camera_ = camera; }

void LocalInSceneAdSdk::Init() {
    if (started_) return;
    started_ = true;
    engine::FreeStanding free;
    Run(weak_from_this()).Forget();
}

// Holds the object only between waits, never across one, so the loop does not keep the SDK alive
// and ends at the first wake-up after it is gone.
engine::Task<> LocalInSceneAdSdk::Run(std::weak_ptr<LocalInSceneAdSdk> weak) {
    double wait = 0;
    if (auto self = weak.lock()) wait = self->settings_.initializeSeconds;
    co_await engine::Delay(wait, {}, engine::TimeKind::Unscaled);
    std::uint64_t changes = 0;
    bool settled = false;
    if (auto self = weak.lock()) self->initialized_ = true;
    for (;;) {
        if (settled) {
            // Every placement is paid for: nothing is left to do until one is switched on or off.
            co_await engine::WaitUntil(
                [weak, changes] { return weak.expired() || InScenePlacement::Changes() != changes; });
        } else {
            co_await engine::NextFrame();
        }
        auto self = weak.lock();
        if (!self) co_return;
        self->Tick(engine::Time::DeltaTime());
        // Copied out so that the wait's condition can compare them without locking the object.
        changes = self->changesSeen_;
        settled = self->settled_;
    }
}

// Only the centre of the placement counts: a sprite half on screen with its centre outside the
// view is not in view.
bool LocalInSceneAdSdk::InView(InScenePlacement& placement) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !placement.GetObject().ActiveInHierarchy()) return false;
    auto* sprite = placement.GetObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite || !sprite->IsActiveAndEnabled()) return false;
    engine::Rect view = camera->WorldBounds();
    engine::Vec3 centre = placement.GetObject().Position();
    return view.Contains({centre.x, centre.y});
}

void LocalInSceneAdSdk::Fill(InScenePlacement& placement, std::size_t picture) {
    if (settings_.pictures.empty()) return;
    // The number grows without limit and wraps here: with two pictures, number 3 shows the one at
    // index 1.
    if (auto* sprite = placement.GetObject().GetComponent<engine::SpriteRenderer>())
        sprite->SetSprite(settings_.pictures[picture % settings_.pictures.size()]);
}

void LocalInSceneAdSdk::Tick(double seconds) {
    if (!initialized_) return;
    // While no placement is switched on or off, the list and entries of the last tick still hold;
    // with every placement paid for as well, there is nothing to do.
    const std::uint64_t changes = InScenePlacement::Changes();
    const bool changed = changes != changesSeen_;
    if (!changed && settled_) return;
    // The placements as they stand now: an impression's handler may switch one off.
    std::vector<Placed> placed = std::exchange(placed_, {});
    if (changed) {
        const auto& active = InScenePlacement::Active();
        // Entries of placements that are no longer active go first, since their addresses may be
        // stale or be reused by a new placement.
        std::erase_if(seen_, [&](const auto& entry) {
            return std::find(active.begin(), active.end(), entry.first) == active.end();
        });
        placed.clear();
        for (InScenePlacement* placement : active) placed.push_back({placement, nullptr});
    }
    bool settled = true;
    for (auto& [placement, entry] : placed) {
        // The pointer stays good over later ticks because a std::map does not move its entries
        // when others are added or erased.
        if (changed) entry = &Enter(*placement);
        Seen& seen = *entry;
        if (seen.paid) continue;
        // Cleared even if this placement is paid below, so the loop settles on the following tick
        // at the earliest.
        settled = false;
        if (!InView(*placement)) continue;
        // Time out of view pauses the count and does not reset it. With viewSeconds at 1.0 and
        // ticks of 0.25, the fourth tick in view pays.
        seen.inView += seconds;
        if (seen.inView < settings_.viewSeconds) continue;
        seen.paid = true;
        engine::DriverEvents::Record("ad", "shown",
                                     engine::Data(engine::Data::Map{{"format", engine::Data("InGame")}}));
        ImpressionEvent.Invoke({placement->placementId, "USD", settings_.netRevenue});
    }
    placed_ = std::move(placed);
    settled_ = settled;
    // The count read at the start is kept, so a placement switched by an impression handler during
    // this tick is noticed on the next one.
    changesSeen_ = changes;
}

LocalInSceneAdSdk::Seen& LocalInSceneAdSdk::Enter(InScenePlacement& placement) {
    auto [it, fresh] = seen_.try_emplace(&placement);
    if (!fresh && it->second.activation != placement.Activations()) {
        it->second = Seen{};  // switched off and on again since the last frame
        fresh = true;
    }
    if (fresh) {
        it->second.activation = placement.Activations();
        // Each fresh activation takes the next number, so placements entered one after another
        // start on different pictures.
        it->second.picture = nextPicture_++;
        Fill(placement, it->second.picture);
    }
    return it->second;
}

void LocalInSceneAdSdk::Interact(InScenePlacement& placement) {
    ++interacted_;
    engine::Log::Info("[InScene] " + placement.placementId + " touched");
    auto it = seen_.find(&placement);
    // A touch before the placement has an entry is counted and logged but turns no picture.
    if (it == seen_.end()) return;
    it->second.picture += 1;
    Fill(placement, it->second.picture);
}

}  // namespace services
