/*
 * Sets an object's depth from its height. On enable, a static layer refreshes itself once, while
 * the others join the updater's list, and LateUpdate ticks those with the current game time. The
 * list gives the order and the lookup set guards against duplicates, so add and remove must change
 * both together.
 */
#include "framework/widgets/sorting.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Qorv::Utils {

void SortingLayerUpdater::Add(AutoSortingLayer* layer) {
    // Without an updater instance the call does nothing.
    if (auto* updater = Instance()) updater->add(layer);
}
void SortingLayerUpdater::Remove(AutoSortingLayer* layer) {
    if (auto* updater = Instance()) updater->remove(layer);
}

void SortingLayerUpdater::add(AutoSortingLayer* layer) {
    if (!lookup.insert(layer).second) return;
    sortingLayers.emplace_back(layer);
}

void SortingLayerUpdater::remove(AutoSortingLayer* layer) {
    if (!lookup.erase(layer)) return;
    std::erase_if(sortingLayers, [layer](const engine::Ref<AutoSortingLayer>& r) { return r.TryGet() == layer; });
}

void SortingLayerUpdater::LateUpdate() {
    const float now = static_cast<float>(engine::Time::GameTime());
    // The size is read again on each pass, so a layer added during a tick is reached in the same
    // loop. References whose layer is gone are skipped.
    for (std::size_t i = 0; i < sortingLayers.size(); ++i)
        if (auto* layer = sortingLayers[i].TryGet()) layer->Tick(now);
}

void AutoSortingLayer::Describe(engine::Fields<AutoSortingLayer>& f) {
    f.Optional("_static", &AutoSortingLayer::_static);
    f.Optional("updatePeriod", &AutoSortingLayer::updatePeriod);
    f.Optional("offsetZ", &AutoSortingLayer::offsetZ);
    f.Optional("followParrent", &AutoSortingLayer::followParrent);
    f.Optional("followTrans", &AutoSortingLayer::followTrans);
    f.Optional("trans", &AutoSortingLayer::trans);
}

void AutoSortingLayer::OnEnable() {
    if (_static) {
        Refresh();
        return;
    }
    SortingLayerUpdater::Add(this);
}

void AutoSortingLayer::OnDisable() {
    // Mirrors the test in OnEnable, so _static should keep its value while the layer is enabled.
    if (!_static) SortingLayerUpdater::Remove(this);
}

void AutoSortingLayer::Tick(float time) {
    lastTimeUpdate = time;
    Refresh();
    if (time - lastTimeUpdate >= updatePeriod) {
        lastTimeUpdate = time;
        Refresh();
    }
}

void AutoSortingLayer::Refresh() {
    ++refreshes;
    engine::Object* t = trans.TryGet();
    if (!t) {
        t = &GetObject();
        trans = engine::Ref<engine::Object>(t);
    }
    // This overwrites any followTrans set by hand. A root object has no parent, so its own height
    // is used below.
    if (followParrent) followTrans = engine::Ref<engine::Object>(t->Parent());
    engine::Object* follow = followTrans.TryGet();
    engine::Vec3 p = t->Position();
    // Only z changes. A followed height of 2 with offsetZ 0.5 gives z = 1.5.
    t->SetPosition({p.x, p.y, (follow ? follow->Position().y : p.y) - offsetZ});
}

}  // namespace Qorv::Utils
