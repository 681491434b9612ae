#pragma once
// LegacyAnimation: keyframed clips on an object and its children, for props that need a little
// motion without a rig (a lid that pops, a sign that swings, a light that blinks). A clip has
// curves that key a child's local position, rotation (degrees), scale, colour or active flag;
// playing a clip samples it every frame on the wall clock (unscaled time), so pausing the game
// or changing its time scale does not stretch it, and a wait on a clip's length ends with it.
//
//     LegacyAnimation:
//       clip: pop
//       clips:
//         - name: pop
//           wrapMode: once
//           curves:
//             - {path: Lid, property: position, keys: [{time: 0, value: [0, 0]}, {time: 0.3, value: [0, 0.4], ease:
//             outBack}]}
//             - {path: Glow, property: active, keys: [{time: 0, value: [0]}, {time: 0.2, value: [1]}]}

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class WrapMode {
    Default,       // the component's wrap mode (once when that is Default too)
    Once,          // plays to the end, shows the last frame and stops
    Loop,          // starts over at the end
    PingPong,      // plays forwards and backwards in turn
    ClampForever,  // holds the last frame and keeps playing
};

template <>
struct EnumNames<WrapMode> {
    static constexpr std::pair<const char*, WrapMode> entries[] = {{"default", WrapMode::Default},
                                                                   {"once", WrapMode::Once},
                                                                   {"loop", WrapMode::Loop},
                                                                   {"pingPong", WrapMode::PingPong},
                                                                   {"clampForever", WrapMode::ClampForever}};
};

struct ClipKey {
    float time = 0;
    std::vector<float> value;
    /// Easing into this key from the one before (see the rig files): linear by default.
    std::string ease = "linear";
    static void Describe(Fields<ClipKey>& f) {
        f.Required("time", &ClipKey::time);
        f.Required("value", &ClipKey::value);
        f.Optional("ease", &ClipKey::ease);
    }
};

struct ClipCurve {
    /// The child keyed, by path from the animated object ("Lid/Knob"); empty for the object.
    std::string path;
    /// position, rotation, scale (1 to 3 numbers: x, y, z), color (r, g, b, a) or active (0 or 1).
    std::string property;
    std::vector<ClipKey> keys;
    static void Describe(Fields<ClipCurve>& f) {
        f.Optional("path", &ClipCurve::path);
        f.Required("property", &ClipCurve::property);
        f.Required("keys", &ClipCurve::keys);
    }
};

struct AnimationClip {
    std::string name;
    /// Seconds; 0 takes the last key's time.
    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    /// Marks a clip played by this component (kept for level code that sets it).
    bool legacy = true;
    std::vector<ClipCurve> curves;
    static void Describe(Fields<AnimationClip>& f) {
        f.Required("name", &AnimationClip::name);
        f.Optional("length", &AnimationClip::length);
        f.Optional("wrapMode", &AnimationClip::wrapMode);
        f.Optional("legacy", &AnimationClip::legacy);
        f.Required("curves", &AnimationClip::curves);
    }
    /// The length, or the last key's time.
    float Length() const;
};

/// How one clip plays: its wrap mode, time and speed.
struct AnimationClipState {
    std::string name;
    WrapMode wrapMode = WrapMode::Default;
    float time = 0;   // seconds
    float speed = 1;  // times wall-clock time
    bool playing = false;
    float length = 0;
};

class LegacyAnimation final : public Component {
public:
    std::vector<AnimationClip> clips;
    /// The clip Play() plays; the first clip when empty.
    std::string clip;
    bool playAutomatically = false;
    WrapMode wrapMode = WrapMode::Default;

    static void Describe(Fields<LegacyAnimation>& f);

    /// Plays the default clip / the named one from its start; false when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    AnimationClip* GetClip(const std::string& name);
    /// The state of the named clip (made on first use), or null when there is no such clip.
    AnimationClipState* State(const std::string& name);
    /// Poses the objects at the playing clip's time now.
    void Sample();
    /// Advances the playing clip by `seconds` and samples it (Update does so with the wall clock).
    void Advance(float seconds);

    void Start() override;
    void Update() override;

private:
    void SampleClip(const AnimationClip& c, float time);
    std::vector<AnimationClipState> states_;
    int playing_ = -1;  // index into states_
};

}  // namespace engine
