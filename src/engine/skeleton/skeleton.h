#pragma once
// Skeleton: one posed instance of a SkeletonData. Bones hold a local pose (position, rotation,
// scale relative to the parent) and, after UpdateWorldTransform, a transform into skeleton space
// (world units, y up; the owning object places skeleton space in the world). Slots hold a colour
// and the attachment they show. A skin decides what each slot shows in the setup pose.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(data), parent_(parent) { SetToSetupPose(); }
    const BoneData& Data() const { return data_; }
    Bone* Parent() const { return parent_; }

    // Local pose, relative to the parent: world units, degrees counter-clockwise.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    void SetToSetupPose();
    /// The transform into skeleton space: p' = (a*x + b*y + worldX, c*x + d*y + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    /// Computes this bone's world transform from its parent's (which must be current).
    void UpdateWorldTransform();
    Vec2 LocalToWorld(Vec2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
    Vec2 WorldToLocal(Vec2 world) const;
    /// The angle of the bone's x axis in skeleton space, degrees counter-clockwise.
    float WorldRotation() const;

private:
    const BoneData& data_;
    Bone* parent_;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(data), bone_(bone) {}
    const SlotData& Data() const { return data_; }
    Bone& GetBone() const { return bone_; }
    Color color;
    const RegionAttachment* Attachment() const { return attachment_; }
    void SetAttachment(const RegionAttachment* attachment) { attachment_ = attachment; }
    /// The attachment of `rig` (this skeleton's) called `name`, a key of `animation`; looked up
    /// only when the key is another than the one applied here last, since animations key the same
    /// one frame after frame.
    const RegionAttachment* KeyedAttachment(const SkeletonData& rig, const Animation& animation,
                                            const std::string& name);

private:
    const SlotData& data_;
    Bone& bone_;
    const RegionAttachment* attachment_ = nullptr;
    // The key applied last: its animation's serial (an address may be reused once an animation is
    // freed; a serial is not) and its name, which stays where it is while the animation lives.
    std::uint64_t keyedBy_ = 0;
    const std::string* keyedName_ = nullptr;
    const RegionAttachment* keyed_ = nullptr;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone& RootBone() { return bones_.front(); }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// Tints every slot.
    Color color;
    /// Flips or scales the whole figure about its root (-1 faces the other way).
    float scaleX = 1, scaleY = 1;

    // ---- skins
    /// The skin in use; null for the rig's default skin alone.
    const std::shared_ptr<const Skin>& GetSkin() const { return skin_; }
    /// Changes the skin and shows its attachments in every slot it dresses (slots it leaves
    /// alone keep what they show). Throws ContentError naming the rig and its skins when missing.
    void SetSkin(std::string_view name);
    void SetSkin(std::shared_ptr<const Skin> skin);
    /// The attachment `slot` shows in the setup pose: the skin's, else the default skin's, else
    /// the slot's own.
    const RegionAttachment* SetupAttachment(int slot) const;
    /// Shows the named attachment in the named slot (empty name: nothing). Throws ContentError
    /// when either is missing.
    void SetAttachment(std::string_view slot, std::string_view attachment);

    // ---- pose
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    /// Puts one property (see PropertyId) back to the setup pose.
    void ResetProperty(std::uint32_t property);
    void UpdateWorldTransform();

    /// Skeleton-space box around every visible attachment (for culling, hit tests and framing).
    Rect Bounds() const;

private:
    void FindSetupAttachments();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::shared_ptr<const Skin> skin_;
    std::vector<const RegionAttachment*> setup_;  // SetupAttachment of each slot under skin_
};

}  // namespace engine
