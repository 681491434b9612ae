#pragma once
// Depth sorting by height: objects lower on screen come nearer. AutoSortingLayer components
// register with the scene's SortingLayerUpdater, which refreshes each of them after every
// frame's updates; a static one refreshes once and stays out of the list.

#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "framework/util/singleton.h"

namespace Qorv::Utils {

class AutoSortingLayer;

class SortingLayerUpdater final : public Util::SingletonMonoBehaviour<SortingLayerUpdater> {
public:
    static void Describe(engine::Fields<SortingLayerUpdater>&) {}
    static void Add(AutoSortingLayer* layer);
    static void Remove(AutoSortingLayer* layer);
    void add(AutoSortingLayer* layer);
    void remove(AutoSortingLayer* layer);
    void LateUpdate() override;
    std::size_t Count() const { return sortingLayers.size(); }

private:
    std::vector<engine::Ref<AutoSortingLayer>> sortingLayers;
    std::set<const AutoSortingLayer*> lookup;
};

class AutoSortingLayer final : public engine::Component {
public:
    bool _static = false;
    float updatePeriod = 0.1f;
    float offsetZ = 0;
    bool followParrent = false;
    engine::Ref<engine::Object> followTrans;
    engine::Ref<engine::Object> trans;

    static void Describe(engine::Fields<AutoSortingLayer>& f);
    void OnEnable() override;
    void OnDisable() override;

    void Tick(float time);
    void Refresh();
    void Follow(bool follow) { followParrent = follow; }
    float OffsetZ() const { return offsetZ; }
    bool FollowParent() const { return followParrent; }
    int refreshes = 0;

private:
    float lastTimeUpdate = 0;
};

}  // namespace Qorv::Utils
