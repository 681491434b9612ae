/*
 * Poses skeletons from keyed animations and answers lookups on the rig that holds them. Seal turns
 * filled timelines into the sorted property list and flat key runs that Keys and Apply read, so
 * bone keys changed afterwards have no effect until it runs again. Apply finds the keys around a
 * time, eases between them through Curve::Apply and moves bones and slots towards the result;
 * given a following animation, it asks that one's Keys how strongly to act. The rig's finders
 * return null for an unknown name.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <functional>
#include <span>

#include "engine/skeleton/skeleton.h"

namespace engine {
namespace {

// A cubic Bezier from (0,0) to (1,1): solve x(u) = t by bisection-refined Newton, return y(u).
float Bezier(float x1, float y1, float x2, float y2, float t) {
    auto coord = [](float p1, float p2, float u) {
        float v = 1 - u;
        return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
    };
    // Starts at u = t and halves lo..hi for at most 24 rounds. Picking a half by comparing x with
    // t relies on x rising with u, as it does while x1 and x2 lie in 0..1.
    float lo = 0, hi = 1, u = t;
    for (int i = 0; i < 24; ++i) {
        float x = coord(x1, x2, u);
        if (std::fabs(x - t) < 1e-5f) break;
        (x < t ? lo : hi) = u;
        u = (lo + hi) / 2;
    }
    return coord(y1, y2, u);
}

// Brings an angle into -180..180, upper end excluded, so turns take the short way. fmod keeps its
// input's sign, hence the added 360: -190 gives -10, then 350, then 170.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

// The key span holding `time`: index of the later key, or 0 before the first / size after the last.
std::size_t SpanOf(const std::vector<float>& times, float time) {
    // upper_bound counts a key at exactly `time` as passed: with times 0, 1, 2, time 1 gives 2.
    return static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
}

// Progress between key i-1 and key i at `time`, eased by the later key's curve.
float Progress(const std::vector<float>& times, const std::vector<Curve>& curves, std::size_t i, float time) {
    float span = times[i] - times[i - 1];
    float t = span > 0 ? (time - times[i - 1]) / span : 1;
    return curves[i].Apply(Clamp01(t));
}

// A bone timeline's value at `time`, from its keys in time order.
template <class Key>
Vec2 Sample(std::span<const Key> keys, float time) {
    // There must be at least one key. Outside the keys the nearest end value holds; from 0 at 0 s
    // to 30 at 1 s, a linear curve gives 15 at 0.5 s.
    auto i = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, std::less<>{}, &Key::time) - keys.begin());
    if (i == 0) return keys.front().value;
    if (i >= keys.size()) return keys.back().value;
    const Key &from = keys[i - 1], &to = keys[i];
    float span = to.time - from.time;
    float t = span > 0 ? (time - from.time) / span : 1;
    float p = to.curve.Apply(Clamp01(t));
    return from.value + (to.value - from.value) * p;
}

}  // namespace

float Curve::Apply(float t) const {
    switch (kind) {
        case Kind::Stepped:
            return t >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier:
            return Bezier(x1, y1, x2, y2, t);
        case Kind::Eased:
            break;
    }
    return Evaluate(ease, t);
}

std::optional<Curve> Curve::Named(std::string_view s) {
    Curve c;
    if (s == "step") {
        c.kind = Kind::Stepped;
        return c;
    }
    if (s.empty() || s == "unset") return std::nullopt;
    // The tweens' names, with a small first letter as YAML keys are written here.
    std::string name(s);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    for (auto [n, e] : EnumNames<Ease>::entries) {
        if (name == n) {
            c.ease = e;
            return c;
        }
    }
    return std::nullopt;
}

// Size (1, 2) with pivot (0.5, 2), the bottom centre, spans (-0.5, 2) to (0.5, 0), so the picture
// stands on the bone's origin.
std::array<Vec2, 4> RegionAttachment::Corners() const {
    // Picture space is y down from the top-left; bone space is y up from the pivot.
    Vec2 tl{-pivot.x, pivot.y};
    return {tl, tl + Vec2{size.x, 0}, tl + Vec2{size.x, -size.y}, tl + Vec2{0, -size.y}};
}

// Replaces in place, so a slot has at most one entry and keeps its position in the order.
void Skin::SetAttachment(int slot, std::string attachment) {
    for (auto& e : entries_) {
        if (e.slot == slot) {
            e.attachment = std::move(attachment);
            return;
        }
    }
    entries_.push_back({slot, std::move(attachment)});
}

const std::string* Skin::GetAttachment(int slot) const {
    for (auto& e : entries_)
        if (e.slot == slot) return &e.attachment;
    return nullptr;
}

void Skin::RemoveAttachment(int slot, std::string_view attachment) {
    std::erase_if(entries_, [&](const Entry& e) { return e.slot == slot && e.attachment == attachment; });
}

void Skin::AddSkin(const Skin& other) {
    for (auto& e : other.entries_) SetAttachment(e.slot, e.attachment);
}

void Animation::Seal() {
    static std::atomic<std::uint64_t> serials{0};  // rigs load on workers too
    serial_ = ++serials;
    properties_.clear();
    boneRuns_.clear();
    boneKeys_.clear();
    for (auto& tl : bones) {
        // The property sits from bit 24 up and the index below it: Scale (2) on bone 5 gives
        // 0x02000005.
        properties_.push_back(PropertyId(tl.property, tl.bone));
        // Runs hold indices because boneKeys_ may move as it grows. Values and curves must be at
        // least as long as times.
        auto first = static_cast<std::uint32_t>(boneKeys_.size());
        for (std::size_t k = 0; k < tl.times.size(); ++k)
            boneKeys_.push_back({tl.times[k], tl.values[k], tl.curves[k]});
        boneRuns_.push_back({tl.property, tl.bone, first, static_cast<std::uint32_t>(boneKeys_.size())});
    }
    for (auto& tl : attachments) properties_.push_back(PropertyId(Property::Attachment, tl.slot));
    for (auto& tl : colors) properties_.push_back(PropertyId(Property::Color, tl.slot));
    std::sort(properties_.begin(), properties_.end());
    properties_.erase(std::unique(properties_.begin(), properties_.end()), properties_.end());
    std::sort(events.begin(), events.end(), [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
}

bool Animation::Keys(std::uint32_t property) const {
    return std::binary_search(properties_.begin(), properties_.end(), property);
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha, const Animation* next) const {
    auto& bonesNow = skeleton.Bones();
    // Fading a property that `next` also keys would let the pose underneath show through. With the
    // bone at 0 and both animations keying 40, halfway through the mix a fade gives 20 and then 30
    // once `next` blends in; applied whole, it stays at 40.
    auto weight = [&](Property p, int index) { return next && next->Keys(PropertyId(p, index)) ? 1.0f : alpha; };
    const std::span<const BoneKey> keys(boneKeys_);
    for (const BoneRun& run : boneRuns_) {
        Bone& bone = bonesNow[run.bone];
        const BoneData& setup = bone.Data();
        float w = weight(run.property, run.bone);
        Vec2 v = Sample(keys.subspan(run.first, run.end - run.first), time);
        switch (run.property) {
            case Property::Rotate:
                // Only the difference is wrapped: from 170 towards -170 it is -340, which becomes
                // +20, so the bone ends at 190 instead of spinning back.
                bone.rotation += WrapDegrees(setup.rotation + v.x - bone.rotation) * w;
                break;
            case Property::Translate:
                bone.x += (setup.x + v.x - bone.x) * w;
                bone.y += (setup.y + v.y - bone.y) * w;
                break;
            case Property::Scale:
                bone.scaleX += (setup.scaleX * v.x - bone.scaleX) * w;
                bone.scaleY += (setup.scaleY * v.y - bone.scaleY) * w;
                break;
            default:
                break;
        }
    }
    for (const AttachmentTimeline& tl : attachments) {
        // Attachments cannot be blended, so an outgoing animation lets go of them at half the mix.
        // Without `next`, an alpha just above 0 already swaps them in full.
        if (next && (next->Keys(PropertyId(Property::Attachment, tl.slot)) || alpha <= 0.5f)) continue;
        if (!next && alpha <= 0) continue;
        std::size_t i = SpanOf(tl.times, time);
        if (i == 0) continue;  // before the first key the slot is left alone
        const auto& name = tl.names[i - 1];
        Slot& slot = skeleton.Slots()[tl.slot];
        slot.SetAttachment(name ? slot.KeyedAttachment(skeleton.Data(), *this, *name) : nullptr);
    }
    for (const ColorTimeline& tl : colors) {
        Slot& slot = skeleton.Slots()[tl.slot];
        std::size_t i = SpanOf(tl.times, time);
        Color c;
        // Unlike attachments, a colour timeline acts before its first key too, holding that key's
        // colour.
        if (i == 0)
            c = tl.colors.front();
        else if (i >= tl.times.size())
            c = tl.colors.back();
        else
            c = Lerp(tl.colors[i - 1], tl.colors[i], Progress(tl.times, tl.curves, i, time));
        slot.color = Lerp(slot.color, c, weight(Property::Color, tl.slot));
    }
}

void Animation::CollectEvents(float from, float to, std::vector<SkeletonEvent>& out) const {
    for (const EventKey& k : events) {
        // Excluding `from` and including `to` lets calls that share a boundary report a key once:
        // one at 0.5 falls in (0, 0.5] and not in (0.5, 1].
        bool after = from < 0 ? k.time >= 0 : k.time > from;
        if (after && k.time <= to) out.push_back({k.data, k.time, k.intValue, k.floatValue, k.stringValue});
    }
}

const BoneData* SkeletonData::FindBone(std::string_view n) const {
    for (auto& b : bones)
        if (b.name == n) return &b;
    return nullptr;
}

const SlotData* SkeletonData::FindSlot(std::string_view n) const {
    for (auto& s : slots)
        if (s.name == n) return &s;
    return nullptr;
}

const RegionAttachment* SkeletonData::FindAttachment(std::string_view n) const {
    auto it = attachments.find(n);
    return it == attachments.end() ? nullptr : &it->second;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view n) const {
    for (auto& s : skins)
        if (s->Name() == n) return s;
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view n) const {
    for (auto& e : events)
        if (e.name == n) return &e;
    return nullptr;
}

std::shared_ptr<const Animation> SkeletonData::FindAnimation(std::string_view n) const {
    for (auto& a : animations)
        if (a->name == n) return a;
    return nullptr;
}

// The pair is ordered: a time set for walk to idle does not serve idle to walk. A pair set to 0
// still overrides the default.
float SkeletonData::Mix(std::string_view from, std::string_view to) const {
    auto it = mixes.find({std::string(from), std::string(to)});
    return it == mixes.end() ? defaultMix : it->second;
}

std::string SkeletonData::AnimationNames() const {
    std::string out;
    for (auto& a : animations) out += (out.empty() ? "" : ", ") + a->name;
    return out;
}

std::string SkeletonData::SkinNames() const {
    std::string out;
    for (auto& s : skins) out += (out.empty() ? "" : ", ") + s->Name();
    return out;
}

std::vector<std::string> SkeletonData::Files() const {
    std::vector<std::string> files;
    for (auto& [name, a] : attachments) files.push_back(a.file);
    // unique drops only neighbouring repeats, so files shared by several attachments must be
    // sorted together first.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

}  // namespace engine
