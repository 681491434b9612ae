/*
 * Holds one figure's pose: the rig's setup values are copied into bones and slots, callers change
 * them, and UpdateWorldTransform composes the local values down the bone tree into skeleton space.
 * World values are not refreshed when a local field is written, so Bounds and the conversions
 * answer for the last update. What each slot shows in the setup pose is cached in setup_, which is
 * rebuilt when the skin changes and read by the reset methods.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/data.h"

namespace engine {

void Bone::SetToSetupPose() {
    x = data_.x;
    y = data_.y;
    rotation = data_.rotation;
    scaleX = data_.scaleX;
    scaleY = data_.scaleY;
}

void Bone::UpdateWorldTransform() {
    float r = rotation * kPi / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    // Local: translate, rotate, then scale along the bone's own axes.
    float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!parent_) {
        a = la;
        b = lb;
        c = lc;
        d = ld;
        worldX = x;
        worldY = y;
        return;
    }
    const Bone& p = *parent_;
    // The parent's matrix is applied to the local position, then to the local axes. With a parent
    // at (1, 0) turned 90 degrees (a=0, b=-1, c=1, d=0), a child at x=2, y=0 lands at (1, 2).
    worldX = p.a * x + p.b * y + p.worldX;
    worldY = p.c * x + p.d * y + p.worldY;
    a = p.a * la + p.b * lc;
    b = p.a * lb + p.b * ld;
    c = p.c * la + p.d * lc;
    d = p.c * lb + p.d * ld;
}

Vec2 Bone::WorldToLocal(Vec2 world) const {
    float det = a * d - b * c;
    // A bone scaled to zero on either axis has no inverse; the origin is returned instead of
    // dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0, 0};
    float dx = world.x - worldX, dy = world.y - worldY;
    return {(d * dx - b * dy) / det, (a * dy - c * dx) / det};
}

float Bone::WorldRotation() const { return std::atan2(c, a) * 180.0f / kPi; }

const RegionAttachment* Slot::KeyedAttachment(const SkeletonData& rig, const Animation& animation,
                                              const std::string& name) {
    // Compares the address of the name, not its text, so a repeated key costs no search. A null
    // result is cached as well.
    if (animation.Serial() != keyedBy_ || &name != keyedName_) {
        keyedBy_ = animation.Serial();
        keyedName_ = &name;
        keyed_ = rig.FindAttachment(name);
    }
    return keyed_;
}

// Bones and slots keep references into the rig's own arrays, so data_ must stay held as long as
// they exist.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());  // bones point at their parents: no reallocation after this
    // Taking the parent's address here needs the parent built already: the rig must list parents
    // before their children. UpdateWorldTransform relies on the same order.
    for (const BoneData& b : data_->bones) bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr);
    slots_.reserve(data_->slots.size());
    for (const SlotData& s : data_->slots) slots_.emplace_back(s, bones_[s.bone]);
    // Must come after the slots exist, since it sizes setup_ by them, and before SetToSetupPose,
    // which reads setup_.
    FindSetupAttachments();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.Data().name == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.Data().name == name) return &s;
    return nullptr;
}

void Skeleton::SetSkin(std::string_view name) {
    auto skin = data_->FindSkin(name);
    if (!skin) throw ContentError(fmt::format("{}: no skin \"{}\" (skins: {})", data_->file, name, data_->SkinNames()));
    SetSkin(std::move(skin));
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    auto old = std::move(skin_);
    skin_ = std::move(skin);
    FindSetupAttachments();
    for (auto& slot : slots_) {
        int i = slot.Data().index;
        bool dressedBefore = old && old->GetAttachment(i);
        bool dressedNow = skin_ && skin_->GetAttachment(i);
        // A slot the old skin dressed and the new one doesn't falls back to the default skin's or
        // its own attachment. With no skin before, every slot is reset.
        if (dressedBefore || dressedNow || !old) slot.SetAttachment(SetupAttachment(i));
    }
}

const RegionAttachment* Skeleton::SetupAttachment(int slot) const { return setup_[static_cast<std::size_t>(slot)]; }

void Skeleton::FindSetupAttachments() {
    // Animations put slots back to these every frame: look the names up once per skin.
    auto base = data_->DefaultSkin();
    setup_.assign(slots_.size(), nullptr);
    for (std::size_t slot = 0; slot < setup_.size(); ++slot) {
        const int i = static_cast<int>(slot);
        const std::string* name = skin_ ? skin_->GetAttachment(i) : nullptr;
        // The fallback happens only when a skin has no entry for the slot. An entry with an empty
        // name counts as found and leaves the slot showing nothing.
        if (!name && base) name = base->GetAttachment(i);
        if (!name) name = &data_->slots[slot].attachment;
        setup_[slot] = name->empty() ? nullptr : data_->FindAttachment(*name);
    }
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
    Slot* slot = FindSlot(slotName);
    if (!slot) throw ContentError(fmt::format("{}: no slot \"{}\"", data_->file, slotName));
    if (attachment.empty()) {
        slot->SetAttachment(nullptr);
        return;
    }
    const RegionAttachment* a = data_->FindAttachment(attachment);
    if (!a) throw ContentError(fmt::format("{}: no attachment \"{}\"", data_->file, attachment));
    slot->SetAttachment(a);
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) {
        s.color = s.Data().color;
        s.SetAttachment(SetupAttachment(s.Data().index));
    }
}

void Skeleton::ResetProperty(std::uint32_t property) {
    // The low 24 bits hold a bone or slot index and the top 8 the Property, so 5 in the low bits
    // means bones_[5] for Rotate but slots_[5] for Color. The index is not range-checked.
    int index = static_cast<int>(property & 0xFFFFFFu);
    switch (static_cast<Property>(property >> 24)) {
        case Property::Rotate:
            bones_[index].rotation = bones_[index].Data().rotation;
            break;
        case Property::Translate:
            bones_[index].x = bones_[index].Data().x;
            bones_[index].y = bones_[index].Data().y;
            break;
        case Property::Scale:
            bones_[index].scaleX = bones_[index].Data().scaleX;
            bones_[index].scaleY = bones_[index].Data().scaleY;
            break;
        case Property::Attachment:
            slots_[index].SetAttachment(SetupAttachment(index));
            break;
        case Property::Color:
            slots_[index].color = slots_[index].Data().color;
            break;
    }
}

void Skeleton::UpdateWorldTransform() {
    Bone& root = bones_.front();
    // The whole-figure flip sits above the root bone.
    float rx = root.x, ry = root.y, sx = root.scaleX, sy = root.scaleY;
    // The flip is multiplied in from the left: the position here, the matrix rows below. With
    // scaleX -1, an unrotated root at x=3 and a child at x=2 give world x -3 and -5, the mirror of
    // 3 and 5. The root's local pose is restored afterwards, or the flip would build up with each
    // update.
    root.x *= scaleX;
    root.y *= scaleY;
    root.UpdateWorldTransform();
    root.a *= scaleX;
    root.b *= scaleX;
    root.c *= scaleY;
    root.d *= scaleY;
    root.x = rx;
    root.y = ry;
    root.scaleX = sx;
    root.scaleY = sy;
    // One forward pass is enough because parents come first, so each bone reads a parent already
    // updated.
    for (std::size_t i = 1; i < bones_.size(); ++i) bones_[i].UpdateWorldTransform();
}

Rect Skeleton::Bounds() const {
    float inf = std::numeric_limits<float>::infinity();
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    for (const Slot& s : slots_) {
        const RegionAttachment* a = s.Attachment();
        if (!a) continue;
        for (Vec2 c : a->Corners()) {
            Vec2 p = s.GetBone().LocalToWorld(c);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // Still inverted (infinity above minus infinity) when no slot shows an attachment; the result
    // is then an empty box.
    if (lo.x > hi.x) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
