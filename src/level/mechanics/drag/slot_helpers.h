#pragma once
// Small pieces of the drag levels built from slots (SpineArea) and labels: a label dropped in a
// slot disappears into it and one displaced by a newcomer flies home; a reaction to filled
// slots; a remaining-items counter; and the sorting helpers that bring a touched object to the
// front and put it back once it is dropped home.

#include <map>
#include <string>
#include <vector>

#include "engine/input/finger.h"
#include "engine/input/selectable.h"
#include "engine/physics/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_animation.h"
#include "level/areas/areas.h"
#include "level/areas/slots.h"
#include "level/flow/graphics.h"
#include "level/flow/skeleton_runtime.h"

class DragLabel final : public ISlotLabel {
public:
    static void Describe(engine::Fields<DragLabel>& f) {
        f.Optional("label", &DragLabel::label);
        f.Optional("duration", &DragLabel::duration);
        f.Optional("areaParent", &DragLabel::areaParent);
        f.Method("BackToStartPos", &DragLabel::BackToStartPos);
        f.Method("SetSpriteVisible", &DragLabel::SetSpriteVisible);
    }
    std::string label;
    bool isInside = false;
    float duration = 0.2f;
    engine::Ref<engine::Object> areaParent;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Ref<SpineArea>> areas;
    engine::Vec2 startPos{0};
    engine::Ref<engine::Selectable> selectable;

    /// How far from home a label must be for a displacing slot to swallow it.
    static constexpr float kAwayFromHome = 0.25f;

    void SetInside(bool inside) override { isInside = inside; }
    void BackToStartPos() override;
    void SetSpriteVisible(bool visible);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void NonEmptyArea();
    void EmptyArea();
    bool SpriteVisible() const;
};

class AreaSpineChange final : public engine::Component {
public:
    static void Describe(engine::Fields<AreaSpineChange>& f) {
        f.Optional("skeletonAnimation", &AreaSpineChange::skeletonAnimation);
        f.Optional("area", &AreaSpineChange::area);
        f.Optional("areaParent", &AreaSpineChange::areaParent);
        f.Optional("arrow", &AreaSpineChange::arrow);
        f.Optional("slotName", &AreaSpineChange::slotName);
        f.Optional("listAnimation", &AreaSpineChange::listAnimation);
        f.Method("SetSpineVisible", &AreaSpineChange::SetSpineVisible);
    }
    engine::Ref<VisualFlow::Skeletal::SkeletonAnimation> skeletonAnimation;
    engine::Ref<SpineArea> area;
    engine::Ref<engine::Object> areaParent;
    engine::Ref<engine::Object> arrow;
    std::string slotName;
    /// Label text to the animation played when that label fills the slot.
    std::map<std::string, std::string> listAnimation;
    std::vector<engine::Ref<SpineArea>> areas;

    void SetSpineVisible() {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void NonEmptyArea();
    void EmptyArea();
};

/// "remaining/total", popping on each change and disappearing when nothing remains.
class ItemNumberControl final : public engine::Component {
public:
    static void Describe(engine::Fields<ItemNumberControl>& f) {
        f.Optional("myChildTextBox", &ItemNumberControl::myChildTextBox);
        f.Optional("myChildTrasform", &ItemNumberControl::myChildTrasform);
        f.Optional("mySpriteRenderer", &ItemNumberControl::mySpriteRenderer);
        f.Optional("normalSlot", &ItemNumberControl::normalSlot);
        f.Optional("specialSlot", &ItemNumberControl::specialSlot);
        f.Optional("isCollectMode", &ItemNumberControl::isCollectMode);
        f.Optional("effectDurationTime", &ItemNumberControl::effectDurationTime);
        f.Optional("itemNumberDefault", &ItemNumberControl::itemNumberDefault);
        f.Optional("itemNumberTarget", &ItemNumberControl::itemNumberTarget);
        f.Method("ReduceItem", &ItemNumberControl::ReduceItem);
        f.Method("AddItem", &ItemNumberControl::AddItem);
    }
    engine::Ref<VisualFlow::TextLabel> myChildTextBox;
    engine::Ref<engine::Object> myChildTrasform;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::AssetPath normalSlot;
    engine::AssetPath specialSlot;
    bool isCollectMode = false;
    float effectDurationTime = 0.15f;
    std::int16_t itemNumberRemain = 0;
    std::int16_t itemNumberDefault = 0;
    std::int16_t itemNumberTarget = 0;

    void Awake() override;
    void ReduceItem();
    void AddItem();
    void PlayPopUpEffect(bool tapMode);
    void ShowNumberOfRemainingItem();
    void SlotCheck();

private:
    engine::Task<> PopUp(float d);
    engine::Task<> Disable(float d);
    void ScaleBoth(float to, float d);
};

/// Full opacity while a 3D trigger overlaps it, 0.7 otherwise.
class FadedDragItemEffect final : public engine::Component, public engine::TriggerHandler3D {
public:
    static void Describe(engine::Fields<FadedDragItemEffect>& f) {
        f.Optional("mySpriteRenderer", &FadedDragItemEffect::mySpriteRenderer);
    }
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    static constexpr float kFaded = 0.7f;
    void OnTriggerEnter(engine::Collider3D& other) override;
    void OnTriggerExit(engine::Collider3D& other) override;
};

/// Puts the object's sorting order back when it is dropped inside `targetPos`.
class ResetOrderLayer final : public engine::Component {
public:
    static void Describe(engine::Fields<ResetOrderLayer>& f) { f.Optional("targetPos", &ResetOrderLayer::targetPos); }
    engine::Ref<VisualFlow::BaseArea> targetPos;
    int startOrder = 0;
    engine::Ref<engine::Selectable> selectable;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerUp(const engine::Finger& finger);
};

/// Brings whatever a finger touches to the front, counting orders from 1 to 39 and round from 10.
class UpdateOrderLayer final : public engine::Component {
public:
    static void Describe(engine::Fields<UpdateOrderLayer>&) {}
    int orderIndex = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerDown(const engine::Finger& finger);
};

/// Points a bone of a skeleton at an object: after the animations pose the skeleton and before its
/// world transforms, the bone's local position becomes the target's position in the skeleton's
/// space (while `active`).
class IKSpine final : public engine::Component {
public:
    static void Describe(engine::Fields<IKSpine>& f) {
        f.Optional("skeletonAnimation", &IKSpine::skeletonAnimation);
        f.Optional("ikBoneName", &IKSpine::ikBoneName);
        f.Optional("target", &IKSpine::target);
        f.Optional("active", &IKSpine::active);
        f.Method("SetIKActive", &IKSpine::SetIKActive);
    }
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string ikBoneName;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> skeletonTrans;
    bool active = false;

    void SetIKActive(bool on) { active = on; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateLocal(engine::SkeletonAnimation& skeleton);
};
