#pragma once
// One field table for each type. A type lists its members once:
//
//     static void Describe(Fields<TweenScale>& fields) {
//         fields.Inherit<VisualAction>();
//         fields.Required("target", &TweenScale::target);
//         fields.Optional("duration", &TweenScale::duration);
//         fields.Method("Play", &TweenScale::Play);   // callable from an event list
//     }
//
// and the same table loads templates, clones objects, checks content, reads sheet rows and lists
// the members of analytics records. Values come from Data, so YAML and JSON read alike.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

/// What a field reader may ask of the place the data came from.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Schedules a reference: once everything is built, the loader looks `path` up and offers
    /// the object and then each of its components to `assign`, which takes the first that fits.
    virtual void DeferReference(const Data& path, bool required, std::string_view typeName,
                                std::function<bool(Referable*)> assign);
    /// Turns a relative asset path into a content address (the template's folder first).
    virtual std::string ResolveAsset(const Data& path);
    /// Lenient readers (sheet rows) skip unknown members and missing required ones.
    virtual bool Strict() const { return true; }
};

/// Remaps references when a hierarchy is copied: targets inside the copy become the copies.
class CloneContext {
public:
    virtual ~CloneContext() = default;
    virtual Referable* Map(Referable* original) = 0;
};

template <class V, class = void>
struct FieldCodec;

namespace detail {
/// A pointer to member with its type erased: the bytes are read back only by the function template
/// that stored them, which knows the type. Pointers to data members and to member functions both fit.
using MemberBytes = std::array<std::byte, 2 * sizeof(void*)>;

template <class P>
MemberBytes StoreMember(P member) {
    static_assert(std::is_member_pointer_v<P> && sizeof(P) <= sizeof(MemberBytes));
    MemberBytes bytes{};
    std::memcpy(bytes.data(), &member, sizeof member);
    return bytes;
}

template <class P>
P LoadMember(const MemberBytes& bytes) {
    P member;
    std::memcpy(&member, bytes.data(), sizeof member);
    return member;
}

/// Turns a pointer to the derived object into a pointer to its base, both erased.
using Upcast = void* (*)(void*);
}  // namespace detail

/// How values of one member type are read, written and copied. There is one for each type, shared
/// by every field of that type in every table: a field adds only the way to find its member.
struct FieldCodecOps {
    void (*read)(void* member, const Data& value, ReadContext& ctx);
    Data (*write)(const void* member);
    void (*copy)(const void* from, void* to, CloneContext& ctx);
};

template <class V>
inline constexpr FieldCodecOps kFieldCodecOps{
    [](void* m, const Data& d, ReadContext& c) { FieldCodec<V>::Read(d, *static_cast<V*>(m), c); },
    [](const void* m) { return FieldCodec<V>::Write(*static_cast<const V*>(m)); },
    [](const void* a, void* b, CloneContext& c) {
        FieldCodec<V>::Copy(*static_cast<const V*>(a), *static_cast<V*>(b), c);
    },
};

/// A member of a type's table: its name, whether templates must give it, and how it is reached
/// in an object of the table's type (a member of that type, or a base table's field reached
/// through an upcast).
class FieldInfo {
public:
    std::string name;
    bool required = false;

    void Read(void* object, const Data& value, ReadContext& ctx) const { ops_->read(Locate(object), value, ctx); }
    Data Write(const void* object) const { return ops_->write(Locate(const_cast<void*>(object))); }
    void Copy(const void* from, void* to, CloneContext& ctx) const {
        ops_->copy(Locate(const_cast<void*>(from)), Locate(to), ctx);
    }

private:
    template <class>
    friend class Fields;

    void* Locate(void* object) const { return base_ ? base_->Locate(upcast_(object)) : locate_(object, member_); }

    const FieldCodecOps* ops_ = nullptr;
    void* (*locate_)(void* object, const detail::MemberBytes& member) = nullptr;
    detail::MemberBytes member_{};
    const FieldInfo* base_ = nullptr;  // set for an inherited field, which the base's table reads
    detail::Upcast upcast_ = nullptr;
};

/// An operation an event list may call: no argument or one.
class MethodInfo {
public:
    std::string name;
    int arity = 0;

    void Call(void* object, const Data& argument) const {
        if (base_)
            base_->Call(upcast_(object), argument);
        else
            invoke_(object, argument, method_);
    }

private:
    template <class>
    friend class Fields;

    void (*invoke_)(void* object, const Data& argument, const detail::MemberBytes& method) = nullptr;
    detail::MemberBytes method_{};
    const MethodInfo* base_ = nullptr;
    detail::Upcast upcast_ = nullptr;
};

class TypeInfo {
public:
    explicit TypeInfo(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    std::span<const FieldInfo> Fields() const { return fields_; }
    std::span<const MethodInfo> Methods() const { return methods_; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// "a, b, c": for messages that list the valid choices.
    std::string FieldNames() const;
    std::string MethodNames() const;

    /// Reads a map of members. Strict: an unknown member or a missing required one is a
    /// ContentError naming the type, the field and the valid choices. A patch changes some members
    /// of an object that is already whole, so nothing is required of it.
    void Read(void* object, const Data& map, ReadContext& ctx, bool patch = false) const;
    Data Write(const void* object) const;
    void Copy(const void* from, void* to, CloneContext& ctx) const;

    void AddField(FieldInfo f);
    void AddMethod(MethodInfo m);

private:
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

/// The table of T, built once from T::Describe. It never changes afterwards, so inherited
/// fields may point into it.
template <class T>
const TypeInfo& TypeInfoOf();

/// A readable name for T (its class name without namespaces), overridable by T::kTypeName.
template <class T>
std::string TypeNameOf();
std::string DemangledName(const std::type_info& type);

template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : info_(info) {}

    template <class V, class C>
        requires std::is_base_of_v<C, T>
    void Required(std::string_view name, V C::* member) {
        Add(name, static_cast<V T::*>(member), true);
    }
    template <class V, class C>
        requires std::is_base_of_v<C, T>
    void Optional(std::string_view name, V C::* member) {
        Add(name, static_cast<V T::*>(member), false);
    }

    /// Bindable operation with no argument or one argument.
    template <class R, class C, class... A>
        requires(std::is_base_of_v<C, T> && sizeof...(A) <= 1)
    void Method(std::string_view name, R (C::*method)(A...)) {
        MethodInfo m;
        m.name = std::string(name);
        m.arity = static_cast<int>(sizeof...(A));
        m.invoke_ = &Invoke<R (C::*)(A...), A...>;
        m.method_ = detail::StoreMember(method);
        info_.AddMethod(std::move(m));
    }

    /// Takes over the members of a base class's table.
    template <class Base>
        requires std::is_base_of_v<Base, T>
    void Inherit() {
        const TypeInfo& base = TypeInfoOf<Base>();
        // Each object pointer is a T*; the base's entries want a Base*.
        const detail::Upcast up = [](void* o) -> void* { return static_cast<Base*>(static_cast<T*>(o)); };
        for (const FieldInfo& f : base.Fields()) {
            FieldInfo g;
            g.name = f.name;
            g.required = f.required;
            g.ops_ = f.ops_;
            g.base_ = &f;
            g.upcast_ = up;
            info_.AddField(std::move(g));
        }
        for (const MethodInfo& m : base.Methods()) {
            MethodInfo n;
            n.name = m.name;
            n.arity = m.arity;
            n.base_ = &m;
            n.upcast_ = up;
            info_.AddMethod(std::move(n));
        }
    }

private:
    template <class V>
    void Add(std::string_view name, V T::* member, bool required) {
        FieldInfo f;
        f.name = std::string(name);
        f.required = required;
        f.ops_ = &kFieldCodecOps<V>;
        f.locate_ = [](void* o, const detail::MemberBytes& bytes) -> void* {
            return &(static_cast<T*>(o)->*detail::LoadMember<V T::*>(bytes));
        };
        f.member_ = detail::StoreMember(member);
        info_.AddField(std::move(f));
    }

    template <class P, class... A>
    static void Invoke(void* object, const Data& argument, const detail::MemberBytes& bytes) {
        T* self = static_cast<T*>(object);
        const P method = detail::LoadMember<P>(bytes);
        if constexpr (sizeof...(A) == 0) {
            (void)argument;
            (self->*method)();
        } else {
            using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
            Arg value{};
            ReadContext ctx;  // an argument is a plain value: it can't name an object
            FieldCodec<Arg>::Read(argument, value, ctx);
            (self->*method)(value);
        }
    }

    TypeInfo& info_;
};

template <class T>
std::string TypeNameOf() {
    if constexpr (requires { T::kTypeName; })
        return std::string(T::kTypeName);
    else
        return DemangledName(typeid(T));
}

template <class T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo i(TypeNameOf<T>());
        if constexpr (requires(Fields<T>& f) { T::Describe(f); }) {
            Fields<T> f(i);
            T::Describe(f);
        }
        return i;
    }();
    return info;
}

// ---- codecs -------------------------------------------------------------------------------

/// Plain values copy by assignment; references and nested tables override Copy.
template <class V>
struct CopyByValue {
    static void Copy(const V& from, V& to, CloneContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : CopyByValue<bool> {
    static void Read(const Data& d, bool& v, ReadContext&) { v = d.AsBool(); }
    static Data Write(bool v) { return Data(v); }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : CopyByValue<V> {
    static void Read(const Data& d, V& v, ReadContext&) {
        const std::int64_t wide = d.AsInt();
        if (!std::in_range<V>(wide)) d.Fail("the number " + std::to_string(wide) + " is out of range here");
        v = static_cast<V>(wide);
    }
    static Data Write(V v) { return Data(static_cast<std::int64_t>(v)); }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> : CopyByValue<V> {
    static void Read(const Data& d, V& v, ReadContext&) {
        const double wide = d.AsDouble();
        if (std::isfinite(wide) && std::fabs(wide) > static_cast<double>(std::numeric_limits<V>::max()))
            d.Fail("the number is out of range here");
        v = static_cast<V>(wide);
    }
    static Data Write(V v) { return Data(static_cast<double>(v)); }
};

template <>
struct FieldCodec<std::string> : CopyByValue<std::string> {
    static void Read(const Data& d, std::string& v, ReadContext&) { v = d.AsString(); }
    static Data Write(const std::string& v) { return Data(v); }
};

/// Names of an enumeration's values, for templates and records that spell them. Either
/// specialise EnumNames<E> with a `static constexpr std::pair<const char*, E> entries[]`, or give
/// the enumeration an `EnumEntries(E)` function found by argument-dependent lookup (a friend of
/// the class it is nested in) returning such pairs; EnumerateNames builds them from the names of
/// the values 0, 1, 2...
template <class E>
struct EnumNames;

template <class E, std::size_t N>
constexpr std::array<std::pair<const char*, E>, N> EnumerateNames(const char* const (&names)[N]) {
    std::array<std::pair<const char*, E>, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = {names[i], static_cast<E>(i)};
    return out;
}

namespace detail {
template <class E>
constexpr bool kHasEnumNames = requires { EnumNames<E>::entries; } || requires { EnumEntries(E{}); };
template <class E>
constexpr auto EnumEntriesOf() {
    if constexpr (requires { EnumNames<E>::entries; })
        return std::span(EnumNames<E>::entries);
    else
        return EnumEntries(E{});
}
}  // namespace detail

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : CopyByValue<E> {
    static void Read(const Data& d, E& v, ReadContext&) {
        if constexpr (detail::kHasEnumNames<E>) {
            if (d.IsString()) {
                std::string s = d.AsString();
                std::string names;
                for (auto& [name, value] : detail::EnumEntriesOf<E>()) {
                    if (s == name) {
                        v = value;
                        return;
                    }
                    names += names.empty() ? name : std::string(", ") + name;
                }
                if (!d.IsNumber()) d.Fail("\"" + s + "\" is not one of: " + names);
            }
        }
        v = static_cast<E>(d.AsInt());
    }
    static Data Write(E v) {
        if constexpr (detail::kHasEnumNames<E>) {
            for (auto& [name, value] : detail::EnumEntriesOf<E>())
                if (value == v) return Data(name);
        }
        return Data(static_cast<std::int64_t>(v));
    }
};

namespace detail {
void ReadFloats(const Data& d, float* out, int count);
Data WriteFloats(const float* in, int count);
}  // namespace detail

template <>
struct FieldCodec<Vec2> : CopyByValue<Vec2> {
    static void Read(const Data& d, Vec2& v, ReadContext&) { detail::ReadFloats(d, &v.x, 2); }
    static Data Write(const Vec2& v) { return detail::WriteFloats(&v.x, 2); }
};
template <>
struct FieldCodec<Vec3> : CopyByValue<Vec3> {
    static void Read(const Data& d, Vec3& v, ReadContext&) { detail::ReadFloats(d, &v.x, 3); }
    static Data Write(const Vec3& v) { return detail::WriteFloats(&v.x, 3); }
};
template <>
struct FieldCodec<Vec4> : CopyByValue<Vec4> {
    static void Read(const Data& d, Vec4& v, ReadContext&) { detail::ReadFloats(d, &v.x, 4); }
    static Data Write(const Vec4& v) { return detail::WriteFloats(&v.x, 4); }
};
/// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] from 0 to 1.
template <>
struct FieldCodec<Color> : CopyByValue<Color> {
    static void Read(const Data& d, Color& v, ReadContext&);
    static Data Write(const Color& v);
};
template <>
struct FieldCodec<Rect> : CopyByValue<Rect> {
    static void Read(const Data& d, Rect& v, ReadContext&) { detail::ReadFloats(d, &v.x, 4); }
    static Data Write(const Rect& v) { return detail::WriteFloats(&v.x, 4); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const Data& d, std::vector<V>& v, ReadContext& c) {
        v.clear();
        if (d.IsNull()) return;
        const auto& list = d.AsList();
        // Sized first: deferred references keep pointers to the elements.
        v.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) FieldCodec<V>::Read(list[i], v[i], c);
    }
    static Data Write(const std::vector<V>& v) {
        Data out = Data::MakeList();
        for (const auto& item : v) out.Push(FieldCodec<V>::Write(item));
        return out;
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, CloneContext& c) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(from[i], to[i], c);
    }
};

template <class V>
struct FieldCodec<std::map<std::string, V>> {
    static void Read(const Data& d, std::map<std::string, V>& v, ReadContext& c) {
        v.clear();
        if (d.IsNull()) return;
        for (const auto& [k, item] : d.AsMap()) FieldCodec<V>::Read(item, v[k], c);
    }
    static Data Write(const std::map<std::string, V>& v) {
        Data out = Data::MakeMap();
        for (const auto& [k, item] : v) out.Set(k, FieldCodec<V>::Write(item));
        return out;
    }
    static void Copy(const std::map<std::string, V>& from, std::map<std::string, V>& to, CloneContext& c) {
        to.clear();
        for (const auto& [k, item] : from) FieldCodec<V>::Copy(item, to[k], c);
    }
};

/// Data itself: kept as written, for members whose shape the owner decides.
template <>
struct FieldCodec<Data> : CopyByValue<Data> {
    static void Read(const Data& d, Data& v, ReadContext&) { v = d; }
    static Data Write(const Data& v) { return v; }
};

/// References name an object of the same template by path ("Logic/Erase"); the loader finds it
/// after building everything, and offers the object and its components to the reference.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Data& d, Ref<T>& v, ReadContext& c) {
        v.Reset();
        if (d.IsNull()) return;
        c.DeferReference(d, false, TypeNameOf<T>(), [slot = &v](Referable* r) {
            if (auto* t = dynamic_cast<T*>(r)) {
                *slot = Ref<T>(t);
                return true;
            }
            return false;
        });
    }
    static Data Write(const Ref<T>& v) {
        auto* t = v.TryGet();
        return t ? Data(static_cast<const Referable*>(t)->DebugName()) : Data();
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CloneContext& c) {
        auto* t = from.TryGet();
        to = t ? Ref<T>(dynamic_cast<T*>(c.Map(t))) : Ref<T>();
        if (t && !to) to = from;
    }
};

/// A struct with its own Describe reads as a nested map.
template <class V>
concept Described = std::is_class_v<V> && requires(Fields<V>& f) { V::Describe(f); };

template <Described V>
struct FieldCodec<V> {
    static void Read(const Data& d, V& v, ReadContext& c) {
        if (!d.IsNull()) TypeInfoOf<V>().Read(&v, d, c);
    }
    static Data Write(const V& v) { return TypeInfoOf<V>().Write(&v); }
    static void Copy(const V& from, V& to, CloneContext& c) { TypeInfoOf<V>().Copy(&from, &to, c); }
};

/// A content address for an asset, resolved relative to the file that names it.
struct AssetPath {
    std::string address;
    bool Empty() const { return address.empty(); }
    friend bool operator==(const AssetPath&, const AssetPath&) = default;
};
template <>
struct FieldCodec<AssetPath> : CopyByValue<AssetPath> {
    static void Read(const Data& d, AssetPath& v, ReadContext& c) { v.address = d.IsNull() ? "" : c.ResolveAsset(d); }
    static Data Write(const AssetPath& v) { return Data(v.address); }
};

}  // namespace engine
