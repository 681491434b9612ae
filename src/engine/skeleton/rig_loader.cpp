/*
 * Turns the YAML text of a rig file into SkeletonData, checking names and key times as it goes.
 * ParseRig parses the text and hands the root to a RigReader, which fills one rig section by
 * section, in an order that lets each section look up names in those already read. Mix pairs are
 * the exception: they are noted and checked once the animations are in. Names of bones and slots
 * become indices, and lengths and angles are converted to the engine's axes on the way in. Any
 * mistake ends the load with an error tied to its place in the file.
 */
#include "engine/skeleton/rig_loader.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/yaml.h"
#include "engine/core/fields.h"

namespace engine {
namespace {

// Rig files measure like the art: pixels, y down, clockwise. The engine: units, y up, counter-clockwise.
constexpr float kUnit = 1.0f / kPixelsPerUnit;

// The colour codec wants a context to read with; this one adds nothing to the base.
struct NoReferences : ReadContext {};

// A key written with a null value counts as missing. The code relies on Fail not returning, since
// d is dereferenced right after it. The result refers into the map, so the map must outlive it.
const Data& Need(const Data& map, std::string_view key) {
    const Data* d = map.Find(key);
    if (!d || d->IsNull()) map.Fail(fmt::format("needs \"{}\"", key));
    return *d;
}

float Number(const Data& d) { return static_cast<float>(d.AsDouble()); }

// Absent and null both give the fallback, but a value of the wrong kind is still handed to the
// number conversion and not replaced.
float NumberOr(const Data& map, std::string_view key, float fallback) {
    const Data* d = map.Find(key);
    return d && !d->IsNull() ? Number(*d) : fallback;
}

std::string TextOr(const Data& map, std::string_view key, std::string fallback = {}) {
    const Data* d = map.Find(key);
    return d && !d->IsNull() ? d->AsString() : fallback;
}

Vec2 Pair(const Data& d) {
    const auto& list = d.AsList();
    if (list.size() != 2) d.Fail("takes two numbers, like [40, 30]");
    return {Number(list[0]), Number(list[1])};
}

// Refuses keys outside the list, so a misspelt optional key is reported with the valid choices and
// not silently ignored. A new key in the format must be added to the list at the matching call, or
// files using it will not load.
void CheckKeys(const Data& map, std::initializer_list<std::string_view> allowed) {
    if (!map.IsMap()) map.Fail(fmt::format("should be a map, not {}", map.KindName()));
    for (const auto& [key, value] : map.AsMap()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string names;
        for (auto a : allowed) names += (names.empty() ? "" : ", ") + std::string(a);
        value.Fail(fmt::format("unknown key \"{}\" (keys: {})", key, names));
    }
}

Color ReadColor(const Data& d) {
    Color c;
    NoReferences ctx;
    FieldCodec<Color>::Read(d, c, ctx);
    return c;
}

// Takes either four Bezier numbers or the name of an easing. Unlike the curves of LegacyAnimation,
// an unknown name is an error here and does not fall back to a default.
Curve ReadCurve(const Data& d) {
    Curve c;
    if (d.IsList()) {
        const auto& l = d.AsList();
        if (l.size() != 4) d.Fail("a Bezier curve takes four numbers [x1, y1, x2, y2]");
        c.kind = Curve::Kind::Bezier;
        c.x1 = Number(l[0]);
        c.y1 = Number(l[1]);
        c.x2 = Number(l[2]);
        c.y2 = Number(l[3]);
        return c;
    }
    std::string s = d.AsString();
    if (auto named = Curve::Named(s)) return *named;
    d.Fail(fmt::format("\"{}\" is no easing (easings: {}, or [x1, y1, x2, y2])", s, Curve::kNames));
}

// Holds the state of reading one file. Make a new reader for each Read: the rig is created afresh
// there, but the noted mix names are not cleared.
class RigReader {
public:
    explicit RigReader(const std::string& file) : file_(file) {}

    std::shared_ptr<SkeletonData> Read(const Data& root) {
        CheckKeys(root, {"rig", "images", "mix", "bones", "slots", "attachments", "skins", "events", "animations"});
        rig_ = std::make_shared<SkeletonData>();
        rig_->file = file_;
        rig_->name = TextOr(root, "rig", file_);
        images_ = TextOr(root, "images");
        // The order of the calls matters. Slots name bones and attachments, skins name slots and
        // attachments, and animations name bones, slots, attachments and events, so each of those
        // must be in the rig before its users are read.
        ReadBones(Need(root, "bones"));
        if (auto* a = root.Find("attachments")) ReadAttachments(*a);
        ReadSlots(Need(root, "slots"));
        if (auto* s = root.Find("skins")) ReadSkins(*s);
        if (auto* e = root.Find("events")) ReadEvents(*e);
        if (auto* m = root.Find("mix")) ReadMix(*m);
        if (auto* a = root.Find("animations")) ReadAnimations(*a);
        // Both names of every mix pair are checked only now, because ReadMix runs before the
        // animations exist. The stored location makes the error point at the mix entry.
        for (auto& [name, where] : mixChecks_)
            if (!rig_->FindAnimation(name))
                throw ContentError(where, Choice("animation", name, rig_->AnimationNames()));
        return rig_;
    }

private:
    // Builds the shared wording for unknown names, such as: no bone "arm" (bones: root, body). The
    // plural is the kind with an "s" added, so a new kind should read well that way.
    static std::string Choice(std::string_view kind, std::string_view name, const std::string& names) {
        return fmt::format("no {} \"{}\" ({}s: {})", kind, name, kind, names);
    }

    std::string BoneNames() const {
        std::string s;
        for (auto& b : rig_->bones) s += (s.empty() ? "" : ", ") + b.name;
        return s;
    }
    std::string SlotNames() const {
        std::string s;
        for (auto& b : rig_->slots) s += (s.empty() ? "" : ", ") + b.name;
        return s;
    }

    // Names are resolved while loading, so timelines and slots carry indices. The message lists
    // the bones read so far.
    int BoneIndex(const Data& d) const {
        std::string name = d.AsString();
        if (auto* b = rig_->FindBone(name)) return b->index;
        d.Fail(Choice("bone", name, BoneNames()));
    }
    int SlotIndex(const Data& d) const {
        std::string name = d.AsString();
        if (auto* s = rig_->FindSlot(name)) return s->index;
        d.Fail(Choice("slot", name, SlotNames()));
    }
    void CheckAttachment(const Data& d) const {
        if (!rig_->FindAttachment(d.AsString())) {
            std::string names;
            for (auto& [n, a] : rig_->attachments) names += (names.empty() ? "" : ", ") + n;
            d.Fail(Choice("attachment", d.AsString(), names));
        }
    }

    // A parent is looked up among the bones already stored, so its index is always lower than its
    // child's. That rules out cycles and lets a single pass in list order meet every parent before
    // its children. Only the first bone can go without a parent, and it cannot name one, so there
    // is exactly one root.
    void ReadBones(const Data& list) {
        for (const Data& b : list.AsList()) {
            CheckKeys(b, {"name", "parent", "x", "y", "rotate", "scale", "length"});
            BoneData bone;
            // The index is the bone's position in the list, so bones must be appended in this
            // order and not rearranged later.
            bone.index = static_cast<int>(rig_->bones.size());
            bone.name = Need(b, "name").AsString();
            if (rig_->FindBone(bone.name)) b.Fail(fmt::format("bone \"{}\" is listed twice", bone.name));
            if (const Data* p = b.Find("parent")) {
                std::string parent = p->AsString();
                const BoneData* pd = rig_->FindBone(parent);
                if (!pd)
                    p->Fail(
                        fmt::format("bone \"{}\" has parent \"{}\", which is not a bone listed before it (bones: {})",
                                    bone.name, parent, BoneNames()));
                bone.parent = pd->index;
            } else if (!rig_->bones.empty()) {
                b.Fail(fmt::format("bone \"{}\" needs a parent: only the first bone is the root", bone.name));
            }
            bone.x = NumberOr(b, "x", 0) * kUnit;
            // Y and rotation change sign because the file's y runs down and its angles clockwise:
            // y 40 becomes -40 * kUnit, and rotate 30 becomes -30 degrees. Scale has no direction
            // to convert and is taken as written.
            bone.y = -NumberOr(b, "y", 0) * kUnit;
            bone.rotation = -NumberOr(b, "rotate", 0);
            if (const Data* s = b.Find("scale")) {
                if (s->IsList()) {
                    Vec2 v = Pair(*s);
                    bone.scaleX = v.x;
                    bone.scaleY = v.y;
                } else {
                    bone.scaleX = bone.scaleY = Number(*s);
                }
            }
            bone.length = NumberOr(b, "length", 0) * kUnit;
            rig_->bones.push_back(std::move(bone));
        }
        if (rig_->bones.empty()) list.Fail("a rig needs at least one bone");
    }

    void ReadAttachments(const Data& map) {
        for (const auto& [name, a] : map.AsMap()) {
            CheckKeys(a, {"file", "size", "pivot", "color"});
            RegionAttachment r;
            r.name = name;
            std::string file = Need(a, "file").AsString();
            // With images "art" and file "arm.svg" the path is "art/arm.svg"; without an images
            // folder the file stands alone.
            r.file = images_.empty() ? file : images_ + "/" + file;
            // The error from Normalize is raised again through the attachment's own node, so that
            // it is reported at that place in the rig file.
            try {
                r.file = Content::Normalize(r.file);
            } catch (const ContentError& e) {
                a.Fail(e.what());
            }
            Vec2 size = Pair(Need(a, "size"));
            if (size.x <= 0 || size.y <= 0) a.Fail(fmt::format("attachment \"{}\" needs a size above 0", name));
            // Without a pivot the centre is used: a size of [80, 60] gives [40, 30]. It is worked
            // out in pixels, before size and pivot are scaled together.
            Vec2 pivot = a.Has("pivot") ? Pair(*a.Find("pivot")) : size * 0.5f;
            r.size = size * kUnit;
            // The pivot is only scaled; its y keeps the file's downward direction, unlike a
            // bone's.
            r.pivot = pivot * kUnit;
            if (const Data* c = a.Find("color")) r.color = ReadColor(*c);
            rig_->attachments[name] = std::move(r);
        }
    }

    void ReadSlots(const Data& list) {
        for (const Data& s : list.AsList()) {
            CheckKeys(s, {"name", "bone", "attachment", "color", "blend"});
            SlotData slot;
            slot.index = static_cast<int>(rig_->slots.size());
            slot.name = Need(s, "name").AsString();
            if (rig_->FindSlot(slot.name)) s.Fail(fmt::format("slot \"{}\" is listed twice", slot.name));
            // A slot without a bone key belongs to the bone that shares its name. If there is
            // none, the error is reported at the slot's name.
            slot.bone = s.Has("bone") ? BoneIndex(*s.Find("bone")) : BoneIndex(Need(s, "name"));
            // A null attachment is accepted and leaves the slot's name unset, just as omitting the
            // key does.
            if (const Data* a = s.Find("attachment"); a && !a->IsNull()) {
                CheckAttachment(*a);
                slot.attachment = a->AsString();
            }
            if (const Data* c = s.Find("color")) slot.color = ReadColor(*c);
            if (const Data* b = s.Find("blend")) {
                std::string mode = b->AsString();
                if (mode == "alpha")
                    slot.blend = Blend::Alpha;
                else if (mode == "additive")
                    slot.blend = Blend::Additive;
                else if (mode == "multiply")
                    slot.blend = Blend::Multiply;
                else
                    b->Fail(fmt::format("\"{}\" is no blend (blends: alpha, additive, multiply)", mode));
            }
            rig_->slots.push_back(std::move(slot));
        }
    }

    // Each skin is stored only after it has been read whole, so it can combine earlier skins but
    // neither itself nor a later one.
    void ReadSkins(const Data& map) {
        for (const auto& [name, s] : map.AsMap()) {
            if (rig_->FindSkin(name)) s.Fail(fmt::format("skin \"{}\" is listed twice", name));
            auto skin = std::make_shared<Skin>(name);
            // A list combines skins; a map dresses slots, after the skins its `use` combines.
            auto combine = [&](const Data& names) {
                for (const Data& n : names.AsList()) {
                    auto other = rig_->FindSkin(n.AsString());
                    if (!other)
                        n.Fail(Choice("skin", n.AsString(), rig_->SkinNames()) +
                               "; a skin combines skins listed before it");
                    skin->AddSkin(*other);
                }
            };
            if (s.IsList()) {
                combine(s);
            } else {
                if (!s.IsMap()) s.Fail("a skin is a map of slot: attachment, or a list of skins to combine");
                for (const auto& [slot, attachment] : s.AsMap()) {
                    // The key "use" is taken as a list of skins before any slot lookup, so a slot
                    // of that name could not be dressed here.
                    if (slot == "use") {
                        combine(attachment);
                        continue;
                    }
                    // A map key is a bare string without a location. Wrapping it and giving it the
                    // place of its value lets SlotIndex report an unknown slot at the right spot.
                    Data slotName(slot);
                    slotName.At(attachment.Where());
                    int index = SlotIndex(slotName);
                    // Null is passed on as an empty name, without the lookup that a real
                    // attachment name must pass.
                    if (attachment.IsNull()) {
                        skin->SetAttachment(index, "");
                        continue;
                    }
                    CheckAttachment(attachment);
                    skin->SetAttachment(index, attachment.AsString());
                }
            }
            rig_->skins.push_back(std::move(skin));
        }
    }

    // The values given here are defaults for the animations' event keys. An event with a null body
    // is valid and carries 0, 0 and an empty string.
    void ReadEvents(const Data& map) {
        for (const auto& [name, e] : map.AsMap()) {
            EventData ev;
            ev.name = name;
            if (!e.IsNull()) {
                CheckKeys(e, {"int", "float", "string"});
                ev.intValue = static_cast<int>(e.Has("int") ? e.Find("int")->AsInt() : 0);
                ev.floatValue = NumberOr(e, "float", 0);
                ev.stringValue = TextOr(e, "string");
            }
            rig_->events.push_back(std::move(ev));
        }
    }

    void ReadMix(const Data& map) {
        for (const auto& [key, value] : map.AsMap()) {
            if (key == "default") {
                rig_->defaultMix = Number(value);
                continue;
            }
            // The key is split at the first '>' and not trimmed: "idle>walk" gives "idle" and
            // "walk", while spaces around the sign would become part of the names and fail the
            // later check.
            auto arrow = key.find('>');
            if (arrow == std::string::npos)
                value.Fail(fmt::format("\"{}\" is neither \"default\" nor a pair like \"idle>walk\"", key));
            mixChecks_.emplace_back(key.substr(0, arrow), value.Where());
            mixChecks_.emplace_back(key.substr(arrow + 1), value.Where());
            // The pair is stored in the order written, so "idle>walk" and "walk>idle" are separate
            // entries.
            rig_->mixes[{key.substr(0, arrow), key.substr(arrow + 1)}] = Number(value);
        }
    }

    // ---- animations

    static void CheckTime(const Data& key, float time, std::vector<float>& times) {
        // Checks a key's time and also records it, so callers must not append it again. Times must
        // rise strictly: 0, 0.5, 0.5 fails at the third key.
        if (time < 0) key.Fail("a key's time cannot be below 0");
        if (!times.empty() && time <= times.back()) key.Fail("keys must be in order of time");
        times.push_back(time);
    }

    // A key is [time, values..., easing?]; returns the easing.
    Curve KeyCurve(const Data& key, std::size_t values, const Curve& fallback) {
        // The length of the key tells whether it has an easing. For one value, [0.5, 30] has two
        // items and takes the fallback, [0.5, 30, outBack] has three and brings its own, and any
        // other length fails.
        const auto& l = key.AsList();
        if (l.size() == values + 2) return ReadCurve(l.back());
        if (l.size() != values + 1)
            key.Fail(fmt::format("a key here is [time, {} number{}, easing?]", values, values == 1 ? "" : "s"));
        return fallback;
    }

    // Reads one property of one bone into parallel arrays: every key adds one time, one value and
    // one curve, so the same index fits all three.
    void ReadBoneTimeline(Animation& anim, int bone, Property property, const Data& keys, const Curve& ease) {
        BoneTimeline tl;
        tl.bone = bone;
        tl.property = property;
        std::size_t n = property == Property::Rotate ? 1 : 2;
        for (const Data& key : keys.AsList()) {
            if (!key.IsList() || key.AsList().empty()) key.Fail("a key is a list starting with its time");
            const auto& l = key.AsList();
            // Scale keys may give one factor for both axes.
            std::size_t given =
                property == Property::Scale && (l.size() == 2 || (l.size() == 3 && l[2].IsString())) ? 1 : n;
            // For scale, [1, 2] and [1, 2, outBack] count as one factor, since the third item is
            // text, while [1, 2, 3] counts as two. KeyCurve needs that count to tell a second
            // factor from an easing.
            Curve c = KeyCurve(key, given, ease);
            CheckTime(key, Number(l[0]), tl.times);
            // A single number fills both components, which gives an even scale. For rotation the
            // copy is dropped on the next line, where the angle changes sign.
            Vec2 v{Number(l[1]), given == 2 ? Number(l[2]) : Number(l[1])};
            if (property == Property::Rotate) v = {-v.x, 0};
            if (property == Property::Translate) v = {v.x * kUnit, -v.y * kUnit};
            tl.values.push_back(v);
            tl.curves.push_back(c);
        }
        // The empty case must be refused first, because the duration is taken from the last key.
        if (tl.times.empty()) keys.Fail("a timeline needs at least one key");
        // The duration grows to the latest key of any timeline or event, so the order in which
        // they are read does not matter.
        anim.duration = std::max(anim.duration, tl.times.back());
        anim.bones.push_back(std::move(tl));
    }

    // Collects the timelines of one animation and stores it only when complete. The easing of a
    // key is its own if given, else the animation's "ease", else the default set below.
    void ReadAnimation(const std::string& name, const Data& a) {
        CheckKeys(a, {"duration", "ease", "bones", "slots", "events"});
        auto anim = std::make_shared<Animation>();
        anim->name = name;
        Curve ease;
        ease.ease = Ease::InOutSine;  // the rigs' default: soft in and out
        if (const Data* e = a.Find("ease")) ease = ReadCurve(*e);
        if (const Data* bones = a.Find("bones")) {
            for (const auto& [boneName, tls] : bones->AsMap()) {
                // The bone's name gets the location of its timelines, so an unknown bone is
                // reported there.
                Data key(boneName);
                key.At(tls.Where());
                int bone = BoneIndex(key);
                CheckKeys(tls, {"rotate", "translate", "scale"});
                if (auto* r = tls.Find("rotate")) ReadBoneTimeline(*anim, bone, Property::Rotate, *r, ease);
                if (auto* t = tls.Find("translate")) ReadBoneTimeline(*anim, bone, Property::Translate, *t, ease);
                if (auto* s = tls.Find("scale")) ReadBoneTimeline(*anim, bone, Property::Scale, *s, ease);
            }
        }
        if (const Data* slots = a.Find("slots")) {
            for (const auto& [slotName, tls] : slots->AsMap()) {
                Data key(slotName);
                key.At(tls.Where());
                int slot = SlotIndex(key);
                CheckKeys(tls, {"attachment", "color"});
                if (const Data* at = tls.Find("attachment")) {
                    AttachmentTimeline tl;
                    tl.slot = slot;
                    for (const Data& k : at->AsList()) {
                        if (!k.IsList() || k.AsList().size() != 2) k.Fail("an attachment key is [time, name or ~]");
                        CheckTime(k, Number(k.AsList()[0]), tl.times);
                        const Data& n = k.AsList()[1];
                        if (n.IsNull()) {
                            // The empty name keeps names and times the same length; leaving the
                            // key out of the list would shift every later name to the wrong time.
                            tl.names.emplace_back();
                        } else {
                            CheckAttachment(n);
                            tl.names.emplace_back(n.AsString());
                        }
                    }
                    if (tl.times.empty()) at->Fail("a timeline needs at least one key");
                    anim->duration = std::max(anim->duration, tl.times.back());
                    anim->attachments.push_back(std::move(tl));
                }
                if (const Data* co = tls.Find("color")) {
                    ColorTimeline tl;
                    tl.slot = slot;
                    // Colour keys follow the same pattern as bone keys but count the colour as one
                    // item, whatever form it is written in: two items use the animation's easing,
                    // three bring their own.
                    for (const Data& k : co->AsList()) {
                        const auto& l = k.AsList();
                        if (l.size() < 2 || l.size() > 3) k.Fail("a colour key is [time, colour, easing?]");
                        CheckTime(k, Number(l[0]), tl.times);
                        tl.colors.push_back(ReadColor(l[1]));
                        tl.curves.push_back(l.size() == 3 ? ReadCurve(l[2]) : ease);
                    }
                    if (tl.times.empty()) co->Fail("a timeline needs at least one key");
                    anim->duration = std::max(anim->duration, tl.times.back());
                    anim->colors.push_back(std::move(tl));
                }
            }
        }
        if (const Data* events = a.Find("events")) {
            for (const Data& k : events->AsList()) {
                const auto& l = k.AsList();
                if (l.size() < 2 || l.size() > 3) k.Fail("an event key is [time, name, {int, float, string}?]");
                const EventData* ev = rig_->FindEvent(l[1].AsString());
                if (!ev) {
                    std::string names;
                    for (auto& e : rig_->events) names += (names.empty() ? "" : ", ") + e.name;
                    l[1].Fail(Choice("event", l[1].AsString(), names));
                }
                // The key starts with the event's own values, and the optional map replaces only
                // what it names: an event with int 3 and a key with {float: 0.5} give int 3 and
                // float 0.5. It also takes the pointer to the event, so the list of events must be
                // complete before animations are read.
                EventKey key{Number(l[0]), ev, ev->intValue, ev->floatValue, ev->stringValue};
                // Event keys do not go through CheckTime, so several events may share one time.
                if (key.time < 0) k.Fail("a key's time cannot be below 0");
                if (l.size() == 3) {
                    CheckKeys(l[2], {"int", "float", "string"});
                    if (l[2].Has("int")) key.intValue = static_cast<int>(l[2].Find("int")->AsInt());
                    key.floatValue = NumberOr(l[2], "float", key.floatValue);
                    key.stringValue = TextOr(l[2], "string", key.stringValue);
                }
                anim->duration = std::max(anim->duration, key.time);
                anim->events.push_back(std::move(key));
            }
        }
        // A stated duration may add time after the last key but not cut keys off: with a last key
        // at 1.2, 1.5 is accepted and 1.0 fails.
        if (const Data* d = a.Find("duration")) {
            float duration = Number(*d);
            if (duration < anim->duration)
                d->Fail(fmt::format("duration {} is shorter than the last key ({})", duration, anim->duration));
            anim->duration = duration;
        }
        // Sealing comes after all timelines, events and the final duration are in place; anything
        // new read for an animation belongs before this call.
        anim->Seal();
        rig_->animations.push_back(std::move(anim));
    }

    void ReadAnimations(const Data& map) {
        for (const auto& [name, a] : map.AsMap()) {
            if (rig_->FindAnimation(name)) a.Fail(fmt::format("animation \"{}\" is listed twice", name));
            ReadAnimation(name, a);
        }
    }

    std::string file_;
    std::string images_;
    std::shared_ptr<SkeletonData> rig_;
    // Animation names used in mix pairs, each with the place it was written, kept until Read can
    // check them.
    std::vector<std::pair<std::string, SourceLocation>> mixChecks_;
};

}  // namespace

// Works on text already in memory; the file name serves for error locations, the rig's file field
// and its name when the rig gives none.
std::shared_ptr<SkeletonData> ParseRig(std::string_view text, const std::string& file) {
    Data root = ParseYaml(text, file);
    if (!root.IsMap()) root.Fail("a rig file is a map with bones, slots, attachments, skins and animations");
    return RigReader(file).Read(root);
}

// The file found for the address, not the address itself, is passed on, so errors and the rig's
// file field show the resolved one.
std::shared_ptr<SkeletonData> AssetKind<SkeletonData>::Load(const std::string& address) {
    auto file = Content::FindFile(address);
    if (!file) throw ContentError(fmt::format("no rig file \"{}\"", address));
    return ParseRig(Content::Read(*file), *file);
}

}  // namespace engine
