/*
 * Implements the Data tree: strict readers that convert a value or throw with its location,
 * editing of maps and lists, and the passage to and from JSON. The readers try the stored kinds in
 * turn and end in Fail, which does not return. JSON goes through nlohmann's ordered_json in both
 * directions, so members keep their written order.
 */
#include "engine/core/data.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

// Gives "a.yaml:12", or just "a.yaml" when the line is 0; without a file the name is "<data>".
std::string SourceLocation::ToString() const {
    std::string name = file ? *file : std::string("<data>");
    return line > 0 ? fmt::format("{}:{}", name, line) : name;
}

ContentError::ContentError(const SourceLocation& where, const std::string& message)
    : std::runtime_error(fmt::format("{}: {}", where.ToString(), message)) {}

void Data::Fail(const std::string& message) const { throw ContentError(where_, message); }

std::string_view Data::KindName() const {
    if (IsNull()) return "nothing";
    if (IsBool()) return "bool";
    if (IsNumber()) return "number";
    if (IsString()) return "text";
    if (IsList()) return "list";
    return "map";
}

// Integers read as zero or non-zero, so 2 is true. A double is refused, even 1.0, and so is the
// text "1".
bool Data::AsBool() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    if (auto* s = std::get_if<std::string>(&value_)) {
        if (*s == "true" || *s == "True") return true;
        if (*s == "false" || *s == "False") return false;
    }
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i != 0;
    // AsString cannot fail here, because it is called only when the value is text.
    Fail(fmt::format("expected true or false, found {}",
                     IsString() ? "\"" + AsString() + "\"" : std::string(KindName())));
}

std::int64_t Data::AsInt() const {
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    if (auto* d = std::get_if<double>(&value_)) {
        // 2^63 itself is one past the largest; only what fits converts.
        constexpr double kLimit = 9223372036854775808.0;
        // Range and wholeness are checked before the cast, which is undefined for a double that
        // does not fit. 3.0 gives 3 and 3.5 falls through to Fail. The lower limit is inclusive
        // because -2^63 itself fits.
        if (std::isfinite(*d) && std::floor(*d) == *d && *d >= -kLimit && *d < kLimit)
            return static_cast<std::int64_t>(*d);
    }
    if (auto* s = std::get_if<std::string>(&value_)) {
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        // The number must fill the text: "3" reads as 3, while "3.0" and "3 " are errors.
        if (ec == std::errc() && end == s->data() + s->size() && !s->empty()) return v;
    }
    Fail(fmt::format("expected a whole number, found {}",
                     IsString() ? "\"" + AsString() + "\"" : std::string(KindName())));
}

// Integers beyond 2^53 in size may be rounded, since a double cannot hold them all exactly.
double Data::AsDouble() const {
    if (auto* d = std::get_if<double>(&value_)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    if (auto* s = std::get_if<std::string>(&value_)) {
        double v = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        if (ec == std::errc() && end == s->data() + s->size() && !s->empty()) return v;
    }
    Fail(fmt::format("expected a number, found {}", IsString() ? "\"" + AsString() + "\"" : std::string(KindName())));
}

// Null reads as empty text, so a key written without a value is accepted where text is expected.
// Only lists and maps fail.
std::string Data::AsString() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value_)) return fmt::format("{}", *d);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
    if (IsNull()) return "";
    Fail(fmt::format("expected text, found a {}", KindName()));
}

const Data::List& Data::AsList() const {
    if (auto* l = std::get_if<List>(&value_)) return *l;
    Fail(fmt::format("expected a list, found {}", KindName()));
}
Data::List& Data::AsList() {
    if (auto* l = std::get_if<List>(&value_)) return *l;
    Fail(fmt::format("expected a list, found {}", KindName()));
}
const Data::Map& Data::AsMap() const {
    if (auto* m = std::get_if<Map>(&value_)) return *m;
    Fail(fmt::format("expected a map, found {}", KindName()));
}
Data::Map& Data::AsMap() {
    if (auto* m = std::get_if<Map>(&value_)) return *m;
    Fail(fmt::format("expected a map, found {}", KindName()));
}

// A linear search, which suits small maps and keeps their order. The pointer refers into the map's
// vector, so adding members may invalidate it.
const Data* Data::Find(std::string_view key) const {
    auto* m = std::get_if<Map>(&value_);
    if (!m) return nullptr;
    for (auto& [k, v] : *m)
        if (k == key) return &v;
    return nullptr;
}
// Casting const away is sound because this overload is only chosen on a non-const Data.
Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

// A replaced member keeps its position but takes the new value's location. The returned reference
// may dangle after the next Set that adds a key. Any kind other than null or a map is a
// ContentError.
Data& Data::Set(std::string key, Data value) {
    // Only the value changes; the node's location stays, so later errors still point to it.
    if (IsNull()) value_ = Map{};
    auto& m = AsMap();
    for (auto& [k, v] : m)
        if (k == key) return v = std::move(value);
    m.emplace_back(std::move(key), std::move(value));
    return m.back().second;
}

Data& Data::Push(Data value) {
    if (IsNull()) value_ = List{};
    auto& l = AsList();
    l.push_back(std::move(value));
    return l.back();
}

// Counts list items or map members; text and other scalars give 0, whatever their length.
std::size_t Data::Size() const {
    if (auto* l = std::get_if<List>(&value_)) return l->size();
    if (auto* m = std::get_if<Map>(&value_)) return m->size();
    return 0;
}

namespace {

nlohmann::ordered_json ToJsonValue(const Data& d) {
    if (d.IsNull()) return nullptr;
    if (d.IsBool()) return d.AsBool();
    // Integers must be tested before IsNumber, which is also true for them; going through a double
    // would lose digits of large values.
    if (d.IsInt()) return d.AsInt();
    if (d.IsNumber()) {
        double v = d.AsDouble();
        // JSON has no infinity or NaN, so these are written as null and do not read back as
        // numbers.
        return std::isfinite(v) ? nlohmann::ordered_json(v) : nlohmann::ordered_json(nullptr);
    }
    if (d.IsString()) return d.AsString();
    if (d.IsList()) {
        auto out = nlohmann::ordered_json::array();
        for (auto& item : d.AsList()) out.push_back(ToJsonValue(item));
        return out;
    }
    auto out = nlohmann::ordered_json::object();
    for (auto& [k, v] : d.AsMap()) out[k] = ToJsonValue(v);
    return out;
}

// Rebuilds the tree recursively, giving every node the same location. JSON null takes the default
// branch and leaves d null.
Data FromJson(const nlohmann::ordered_json& j, const SourceLocation& where) {
    Data d;
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            d = Data(j.get<bool>());
            break;
        case nlohmann::json::value_t::number_integer:
            d = Data(j.get<std::int64_t>());
            break;
        case nlohmann::json::value_t::number_unsigned:
            d = Data(static_cast<std::int64_t>(j.get<std::uint64_t>()));
            break;
        case nlohmann::json::value_t::number_float:
            d = Data(j.get<double>());
            break;
        case nlohmann::json::value_t::string:
            d = Data(j.get<std::string>());
            break;
        case nlohmann::json::value_t::array: {
            Data::List list;
            for (auto& item : j) list.push_back(FromJson(item, where));
            d = Data(std::move(list));
            break;
        }
        case nlohmann::json::value_t::object: {
            Data::Map map;
            for (auto& [k, v] : j.items()) map.emplace_back(k, FromJson(v, where));
            d = Data(std::move(map));
            break;
        }
        default:
            break;
    }
    d.At(where);
    return d;
}

}  // namespace

std::string Data::ToJson() const {
    // Indent -1 puts everything on one line and false leaves non-ASCII characters unescaped. With
    // the replace handler, invalid UTF-8 becomes U+FFFD instead of making dump throw.
    return ToJsonValue(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Data ParseJson(std::string_view text, const std::string& file) {
    auto name = std::make_shared<const std::string>(file);
    // parse_error derives from nlohmann's general exception, so its handler has to come first for
    // syntax errors to get a line number.
    try {
        auto j = nlohmann::ordered_json::parse(text.begin(), text.end());
        // The parsed values carry no positions, so the line is 0 and later errors on these nodes
        // name only the file.
        return FromJson(j, SourceLocation{name, 0});
    } catch (const nlohmann::json::parse_error& e) {
        // The byte offset becomes a line number so the message points somewhere useful.
        int line = 1;
        for (std::size_t i = 0; i < e.byte && i < text.size(); ++i)
            if (text[i] == '\n') ++line;
        throw ContentError(SourceLocation{name, line}, fmt::format("bad JSON ({})", e.what()));
    } catch (const nlohmann::json::exception& e) {
        // Well-formed but not representable, such as a number beyond a double's range.
        throw ContentError(SourceLocation{name, 0}, fmt::format("bad JSON ({})", e.what()));
    }
}

}  // namespace engine
