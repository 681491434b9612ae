#pragma once
// The shared, read-only description of a rigged character: bones, slots, attachments, skins,
// events, animations and the default mixes between them. One SkeletonData is loaded per rig file
// (see rig_loader.h) and shared by every Skeleton made from it.
//
// Units inside the engine: world units (100 reference pixels), y up, angles in degrees
// counter-clockwise. Rig files are written the way the art is measured (pixels, y down, degrees
// clockwise); the loader converts.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"
#include "engine/tween/ease.h"

namespace engine {

class Skeleton;

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  // index of the parent bone; -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  // shown in the setup pose when the skin names none; empty for nothing
    Blend blend = Blend::Alpha;
};

/// A picture region drawn as a quad on its slot's bone.
struct RegionAttachment {
    std::string name;
    std::string file;  // content address of the SVG
    Vec2 size{0};      // drawn size in world units
    Vec2 pivot{0};     // the bone's origin, in world units from the picture's top-left (y down)
    Color color;

    /// The quad's corners in bone space (world units, y up): top-left, top-right, bottom-right,
    /// bottom-left, matching the uv corners in that order.
    std::array<Vec2, 4> Corners() const;
};

/// A named set of slot dressings. Combining skins adds another's entries over one's own.
class Skin {
public:
    struct Entry {
        int slot = 0;
        std::string attachment;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    /// Dresses `slot` with `attachment`, replacing what this skin had there.
    void SetAttachment(int slot, std::string attachment);
    /// The attachment this skin puts in `slot`, or null.
    const std::string* GetAttachment(int slot) const;
    /// Removes the entry of `slot` if it is `attachment`.
    void RemoveAttachment(int slot, std::string_view attachment);
    /// Adds every entry of `other` (its entries win where both dress a slot).
    void AddSkin(const Skin& other);
    /// The entries in the order they were added.
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::string name_;
    std::vector<Entry> entries_;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// An event as an animation raises it: the definition and this key's values.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;  // animation time of the key, seconds
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& Name() const { return data->name; }
};

/// How a key eases in from the key before it: a tween easing, a step, or a cubic Bezier.
struct Curve {
    enum class Kind : std::uint8_t { Eased, Stepped, Bezier };
    Kind kind = Kind::Eased;
    Ease ease = Ease::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;  // control points of a Bezier from (0,0) to (1,1)

    /// Eased progress for `t` in 0..1.
    float Apply(float t) const;
    /// "step", or a tween easing spelled with a small first letter ("linear", "inOutSine", "outBack").
    static std::optional<Curve> Named(std::string_view name);
    static constexpr const char* kNames =
        "step, linear, or in/out/inOut + Sine, Quad, Cubic, Quart, Quint, Expo, "
        "Circ, Back, Elastic, Bounce";
};

/// A property an animation may key, for mixing and for putting untouched ones back.
enum class Property : std::uint8_t { Rotate, Translate, Scale, Attachment, Color };
inline std::uint32_t PropertyId(Property p, int index) {
    return (static_cast<std::uint32_t>(p) << 24) | static_cast<std::uint32_t>(index);
}

struct BoneTimeline {
    Property property = Property::Rotate;  // Rotate (x holds degrees), Translate or Scale
    int bone = 0;
    std::vector<float> times;
    std::vector<Vec2> values;   // offsets from the setup pose (Rotate, Translate) or factors (Scale)
    std::vector<Curve> curves;  // curves[i] eases from key i-1 into key i
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<std::optional<std::string>> names;  // none hides the slot
};

struct ColorTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<Color> colors;
    std::vector<Curve> curves;
};

struct EventKey {
    float time = 0;
    const EventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Animation {
public:
    std::string name;
    float duration = 0;  // seconds
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
    std::vector<EventKey> events;  // by time

    /// Poses `skeleton` at `time` (seconds into the animation): each keyed value moves from what
    /// the skeleton holds towards the animation's by `alpha`. While this animation mixes out into
    /// `next`, the properties `next` keys are applied whole (`next` then blends over them) and the
    /// others fade by `alpha`; its attachments hold only where `next` keys none and `alpha` is
    /// above one half.
    void Apply(Skeleton& skeleton, float time, float alpha, const Animation* next = nullptr) const;
    /// Adds the events with times in (from, to] to `out` (from < 0 includes a key at 0).
    void CollectEvents(float from, float to, std::vector<SkeletonEvent>& out) const;
    /// Every property any timeline keys, sorted.
    const std::vector<std::uint32_t>& Properties() const { return properties_; }
    bool Keys(std::uint32_t property) const;
    /// Tells this animation from every other one sealed in the process, even one that lies where
    /// a freed one lay (0 before Seal).
    std::uint64_t Serial() const { return serial_; }
    /// Fills Properties and what posing reads from the timelines; the loader calls it once they
    /// are complete.
    void Seal();

private:
    // The bone timelines as posing reads them: every key in one list, each timeline a run of it,
    // so a frame's pose touches a few cache lines rather than three lists a timeline.
    struct BoneKey {
        float time = 0;
        Vec2 value{0};
        Curve curve;
    };
    struct BoneRun {
        Property property = Property::Rotate;
        int bone = 0;
        std::uint32_t first = 0, end = 0;
    };

    std::uint64_t serial_ = 0;
    std::vector<std::uint32_t> properties_;
    std::vector<BoneRun> boneRuns_;
    std::vector<BoneKey> boneKeys_;
};

class SkeletonData {
public:
    std::string name;
    std::string file;             // the rig's content address, for messages
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // draw order, back to front
    std::map<std::string, RegionAttachment, std::less<>> attachments;
    std::vector<std::shared_ptr<const Skin>> skins;
    std::vector<EventData> events;
    std::vector<std::shared_ptr<const Animation>> animations;
    float defaultMix = 0;  // seconds
    std::map<std::pair<std::string, std::string>, float> mixes;

    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    const RegionAttachment* FindAttachment(std::string_view name) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    /// The skin named "default", applied under every other one; may be null.
    std::shared_ptr<const Skin> DefaultSkin() const { return FindSkin("default"); }
    const EventData* FindEvent(std::string_view name) const;
    std::shared_ptr<const Animation> FindAnimation(std::string_view name) const;
    /// Mix time from one animation to another: the pair's own, else the default.
    float Mix(std::string_view from, std::string_view to) const;
    /// Names for messages: "a, b, c".
    std::string AnimationNames() const;
    std::string SkinNames() const;
    /// Every picture file an attachment of this rig uses, sorted.
    std::vector<std::string> Files() const;
};

}  // namespace engine
