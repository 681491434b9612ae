/*
 * Plays keyframed clips by writing eased key values straight onto the object and the children its
 * curves name. Play picks a clip's state, rewinds it and poses at once; each Update then goes
 * through Advance, which moves the state's time, to Sample, which folds that time into the clip's
 * range, and on to SampleClip, which evaluates the curves. They share playing_, the index of the
 * running state, or -1 for none. Sample returns early unless that state is marked as playing, so
 * flag and index must be set before it is called.
 */
#include "engine/skeleton/legacy_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

// A curve's value at `time`: the keys' values eased between the two around it.
std::vector<float> Evaluate(const ClipCurve& curve, float time) {
    const auto& keys = curve.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave a time strictly between the first and last key, so the key found
    // always has one before it. The binary search needs the keys in ascending time.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *it;
    const ClipKey& a = *(it - 1);
    float span = b.time - a.time;
    // The later key names the easing; an unknown name falls back to the default curve. With linear
    // keys 0 at 0 s and 0.4 at 0.3 s, time 0.15 gives p = 0.5 and the value 0.2.
    Curve ease = Curve::Named(b.ease).value_or(Curve{});
    float p = ease.Apply(span > 0 ? (time - a.time) / span : 1);
    std::vector<float> out(a.value.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = a.value[i] + ((i < b.value.size() ? b.value[i] : a.value[i]) - a.value[i]) * p;
    return out;
}

// Replaces only the components that were keyed: a two-number position keeps the object's own z.
Vec3 Over(Vec3 base, const std::vector<float>& v) {
    for (std::size_t i = 0; i < v.size() && i < 3; ++i) base[static_cast<int>(i)] = v[i];
    return base;
}

struct NoReferences : ReadContext {};

}  // namespace

float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (const auto& c : curves)
        if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
    return last;
}

void LegacyAnimation::Describe(Fields<LegacyAnimation>& f) {
    f.Optional("clips", &LegacyAnimation::clips);
    f.Optional("clip", &LegacyAnimation::clip);
    f.Optional("playAutomatically", &LegacyAnimation::playAutomatically);
    f.Optional("wrapMode", &LegacyAnimation::wrapMode);
    f.Method("Play", static_cast<bool (LegacyAnimation::*)(const std::string&)>(&LegacyAnimation::Play));
    f.Method("Stop", &LegacyAnimation::Stop);
}

AnimationClip* LegacyAnimation::GetClip(const std::string& name) {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

AnimationClipState* LegacyAnimation::State(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    AnimationClip* c = GetClip(name);
    if (!c) return nullptr;
    // The wrap mode is copied from the clip just this once, so later changes belong on the state.
    // Growing the vector can move the states, which is why playing_ holds an index and not a
    // pointer.
    states_.push_back({name, c->wrapMode, 0, 1, false, c->Length()});
    return &states_.back();
}

bool LegacyAnimation::Play() {
    if (!clip.empty()) return Play(clip);
    return !clips.empty() && Play(clips.front().name);
}

// Rewinds the state but keeps its speed and wrap mode from earlier plays. An unknown name is
// logged and leaves whatever is playing untouched.
bool LegacyAnimation::Play(const std::string& name) {
    AnimationClipState* s = State(name);
    if (!s) {
        std::string names;
        for (auto& c : clips) names += (names.empty() ? "" : ", ") + c.name;
        Log::Error("{}: no clip \"{}\" (clips: {})", GetObject().Path(), name, names);
        return false;
    }
    for (auto& other : states_) other.playing = false;
    s->time = 0;
    s->playing = true;
    s->length = GetClip(name)->Length();
    playing_ = static_cast<int>(s - states_.data());
    Sample();
    return true;
}

void LegacyAnimation::Stop() {
    for (auto& s : states_) s.playing = false;
    playing_ = -1;
}

bool LegacyAnimation::IsPlaying() const { return playing_ >= 0 && states_[playing_].playing; }

bool LegacyAnimation::IsPlaying(const std::string& name) const { return IsPlaying() && states_[playing_].name == name; }

void LegacyAnimation::Advance(float seconds) {
    if (!IsPlaying()) return;
    AnimationClipState& s = states_[playing_];
    s.time += seconds * s.speed;
    WrapMode mode = s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode;
    if ((mode == WrapMode::Default || mode == WrapMode::Once) && s.time >= s.length) {
        // The time is pinned to the end and sampled while the state still counts as playing;
        // clearing the flag first would make Sample return without showing the last frame.
        s.time = s.length;
        Sample();
        s.playing = false;
        playing_ = -1;
        return;
    }
    Sample();
}

void LegacyAnimation::Sample() {
    if (!IsPlaying()) return;
    AnimationClipState& s = states_[playing_];
    const AnimationClip* c = GetClip(s.name);
    if (!c) return;
    float t = s.time, len = s.length;
    WrapMode mode = s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode;
    // A zero length would make fmod return NaN, so the time then goes on unwrapped. For ping-pong
    // with length 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
    if (len > 0) {
        if (mode == WrapMode::Loop)
            t = std::fmod(t, len);
        else if (mode == WrapMode::PingPong)
            t = len - std::fabs(std::fmod(t, 2 * len) - len);
        else
            t = std::min(t, len);
    }
    SampleClip(*c, t);
}

void LegacyAnimation::SampleClip(const AnimationClip& c, float time) {
    for (const ClipCurve& curve : c.curves) {
        // The path is looked up on every sample, and a curve whose child is not found is skipped
        // while the others still apply.
        Object* target = curve.path.empty() ? &GetObject() : GetObject().Find(curve.path);
        if (!target) continue;
        std::vector<float> v = Evaluate(curve, time);
        if (v.empty()) continue;
        if (curve.property == "position") {
            target->SetLocalPosition(Over(target->LocalPosition(), v));
        } else if (curve.property == "rotation") {
            // One number turns about z, the way a 2D prop turns.
            Vec3 e = v.size() == 1 ? Vec3(0, 0, v[0]) : Over(target->LocalEulerAngles(), v);
            target->SetLocalEulerAngles(e);
        } else if (curve.property == "scale") {
            target->SetLocalScale(v.size() == 1 ? Vec3(v[0], v[0], target->LocalScale().z)
                                                : Over(target->LocalScale(), v));
        } else if (curve.property == "active") {
            // The flag is eased like any number and switches past one half: linear keys 0 at 0 s
            // and 1 at 0.2 s turn the object on just after 0.1 s.
            target->SetActive(v[0] > 0.5f);
        } else if (curve.property == "color") {
            // Whatever draws the object and has a colour takes it (sprites, skeletons, labels).
            Data color = Data::MakeList();
            for (float f : v) color.Push(Data(f));
            NoReferences ctx;
            for (auto& component : target->Components()) {
                // The field is found by its described name, so a component takes part by
                // describing a "color" field and needs no code here.
                const FieldInfo* field = component->Type().info->FindField("color");
                if (field) field->Read(component->Type().self(component.get()), color, ctx);
            }
        }
    }
}

void LegacyAnimation::Start() {
    if (playAutomatically) Play();
}

void LegacyAnimation::Update() { Advance(Time::UnscaledDeltaTime()); }

}  // namespace engine
