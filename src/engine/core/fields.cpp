/*
 * Moves values between Data and objects by walking a table of named members. Reading follows the
 * incoming map's keys, finds each field by name and lets it write straight into the object, while
 * writing and copying follow the table's order. Tables must be complete before a pointer from a
 * lookup is kept, since adding entries can move them. The float and colour functions serve the
 * codecs that the fields call.
 */
#include "engine/core/fields.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

// A plain context can't look objects up, so a reference fails at once, as it does in a method's
// argument.
void ReadContext::DeferReference(const Data& path, bool, std::string_view typeName, std::function<bool(Referable*)>) {
    path.Fail(fmt::format("a reference to a {} can't be used here", typeName));
}

std::string ReadContext::ResolveAsset(const Data& path) { return path.AsString(); }

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

std::string TypeInfo::FieldNames() const {
    std::string out;
    for (const auto& f : fields_) out += (out.empty() ? "" : ", ") + f.name;
    return out.empty() ? "none" : out;
}

std::string TypeInfo::MethodNames() const {
    std::string out;
    for (const auto& m : methods_) out += (out.empty() ? "" : ", ") + m.name;
    return out.empty() ? "none" : out;
}

void TypeInfo::AddField(FieldInfo f) {
    // A derived table may restate a base member (to make it required, say): the last one wins.
    for (auto& g : fields_)
        if (g.name == f.name) {
            // Replacing in place keeps names unique, which lookups rely on as they stop at the
            // first match, and leaves the member at its first position in listings and output.
            g = std::move(f);
            return;
        }
    fields_.push_back(std::move(f));
}

void TypeInfo::AddMethod(MethodInfo m) {
    for (auto& n : methods_)
        if (n.name == m.name) {
            n = std::move(m);
            return;
        }
    methods_.push_back(std::move(m));
}

void TypeInfo::Read(void* object, const Data& map, ReadContext& ctx, bool patch) const {
    // Null passes and sets nothing, but a strict read that isn't a patch still goes on to the
    // required check.
    if (!map.IsNull() && !map.IsMap()) {
        map.Fail(fmt::format("{} takes a map of fields (fields: {})", name_, FieldNames()));
    }
    if (map.IsMap()) {
        for (const auto& [key, value] : map.AsMap()) {
            const FieldInfo* f = FindField(key);
            if (!f) {
                if (ctx.Strict())
                    value.Fail(fmt::format("{} has no field \"{}\" (fields: {})", name_, key, FieldNames()));
                continue;
            }
            f->Read(object, value, ctx);
        }
    }
    // A patch skips only the required check: in strict mode its unknown names have already failed
    // above.
    if (!ctx.Strict() || patch) return;
    for (const auto& f : fields_) {
        if (!f.required) continue;
        const Data* v = map.Find(f.name);
        // An explicit null counts as missing, even though the field's codec has already been run
        // on it.
        if (!v || v->IsNull()) map.Fail(fmt::format("{} needs the field \"{}\"", name_, f.name));
    }
}

Data TypeInfo::Write(const void* object) const {
    Data out = Data::MakeMap();
    for (const auto& f : fields_) out.Set(f.name, f.Write(object));
    return out;
}

void TypeInfo::Copy(const void* from, void* to, CloneContext& ctx) const {
    for (const auto& f : fields_) f.Copy(from, to, ctx);
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the mangled name on failure. The text is copied here because the buffer, which
    // the caller owns, is freed next.
    std::string name = status == 0 && raw ? raw : type.name();
    std::free(raw);
    // Drop namespaces and template arguments' noise: "VisualFlow::Sequence" -> "Sequence".
    auto lt = name.find('<');
    std::string head = lt == std::string::npos ? name : name.substr(0, lt);
    // Searching only before the '<' ignores any "::" inside the arguments: "a::Box<b::Item>" gives
    // "Box<b::Item>".
    auto colon = head.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

namespace detail {

void ReadFloats(const Data& d, float* out, int count) {
    if (d.IsNumber() && count > 0) {
        // One number sets every axis: "scale: 2".
        for (int i = 0; i < count; ++i) out[i] = static_cast<float>(d.AsDouble());
        return;
    }
    const auto& list = d.AsList();
    // A short list is accepted and leaves the remaining components as they were: [1, 2] read into
    // a Vec3 sets x and y and keeps z.
    if (static_cast<int>(list.size()) > count || list.empty())
        d.Fail(fmt::format("expected up to {} numbers, found {}", count, list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) out[i] = static_cast<float>(list[i].AsDouble());
}

Data WriteFloats(const float* in, int count) {
    Data out = Data::MakeList();
    for (int i = 0; i < count; ++i) out.Push(Data(static_cast<double>(in[i])));
    return out;
}

}  // namespace detail

void FieldCodec<Color>::Read(const Data& d, Color& v, ReadContext&) {
    if (d.IsString()) {
        std::string s = d.AsString();
        auto hex = [&](std::size_t at) {
            auto digit = [&](char ch) -> int {
                if (ch >= '0' && ch <= '9') return ch - '0';
                if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
                if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
                d.Fail("\"" + s + "\" is not a colour like #RRGGBB or #RRGGBBAA");
            };
            return (digit(s[at]) * 16 + digit(s[at + 1])) / 255.0f;
        };
        // The length must be checked before hex() indexes the digit pairs.
        if (s.size() != 7 && s.size() != 9) d.Fail("\"" + s + "\" is not a colour like #RRGGBB or #RRGGBBAA");
        if (s[0] != '#') d.Fail("\"" + s + "\" is not a colour like #RRGGBB or #RRGGBBAA");
        v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return;
    }
    // Alpha starts at 1, not at v.a, so a list of three numbers gives an opaque colour whatever v
    // held.
    float c[4] = {v.r, v.g, v.b, 1.0f};
    const auto& list = d.AsList();
    if (list.size() < 3 || list.size() > 4) d.Fail("a colour takes 3 or 4 numbers from 0 to 1");
    for (std::size_t i = 0; i < list.size(); ++i) c[i] = static_cast<float>(list[i].AsDouble());
    v = {c[0], c[1], c[2], c[3]};
}

Data FieldCodec<Color>::Write(const Color& v) {
    // Clamping keeps the result within two hex digits, and adding 0.5 rounds to nearest: 0.5
    // becomes 128, written as 80.
    auto b = [](float f) { return static_cast<unsigned>(Clamp01(f) * 255.0f + 0.5f); };
    return Data(fmt::format("#{:02X}{:02X}{:02X}{:02X}", b(v.r), b(v.g), b(v.b), b(v.a)));
}

}  // namespace engine
