#pragma once
// Data is the neutral tree that templates, sheets, settings and records are read from and
// written to: YAML and JSON both become Data, and field tables read only Data. Every node
// remembers the file and line it came from, so errors can name them.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

namespace engine {

struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;  // 1-based; 0 when unknown

    std::string ToString() const;
};

/// Bad content: names the file, the line and what is wrong.
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceLocation& where, const std::string& message);
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

class Data {
public:
    using List = std::vector<Data>;
    using Map = std::vector<std::pair<std::string, Data>>;  // keeps the order it was written in

    Data() = default;
    Data(std::nullptr_t) {}
    Data(bool v) : value_(v) {}
    Data(int v) : value_(std::int64_t{v}) {}
    Data(std::int64_t v) : value_(v) {}
    Data(double v) : value_(v) {}
    Data(float v) : value_(double{v}) {}
    Data(const char* v) : value_(std::string(v)) {}
    Data(std::string v) : value_(std::move(v)) {}
    Data(std::string_view v) : value_(std::string(v)) {}
    Data(List v) : value_(std::move(v)) {}
    Data(Map v) : value_(std::move(v)) {}

    static Data MakeList() { return Data(List{}); }
    static Data MakeMap() { return Data(Map{}); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(value_); }
    bool IsNumber() const { return IsInt() || std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsList() const { return std::holds_alternative<List>(value_); }
    bool IsMap() const { return std::holds_alternative<Map>(value_); }
    bool IsScalar() const { return IsBool() || IsNumber() || IsString(); }

    /// Strict readers: the wrong kind is a ContentError at this node's location. Scalars written
    /// as text ("3", "true") read as numbers and booleans, since YAML and sheets write them so.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    std::string AsString() const;
    const List& AsList() const;
    const Map& AsMap() const;
    List& AsList();
    Map& AsMap();

    /// A member of a map, or null when absent (or when this is no map).
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Sets or replaces a member; turns a null into a map.
    Data& Set(std::string key, Data value);
    /// Appends to a list; turns a null into a list.
    Data& Push(Data value);
    std::size_t Size() const;

    const SourceLocation& Where() const { return where_; }
    Data& At(SourceLocation where) {
        where_ = std::move(where);
        return *this;
    }
    /// "bool", "number", "text", "list", "map" or "nothing", for messages.
    std::string_view KindName() const;
    [[noreturn]] void Fail(const std::string& message) const;

    /// Compact JSON text (used by the driver and the files of local services).
    std::string ToJson() const;

    friend bool operator==(const Data& a, const Data& b) { return a.value_ == b.value_; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> value_;
    SourceLocation where_;
};

/// Parses JSON text; errors name `file` and the line.
Data ParseJson(std::string_view text, const std::string& file = "json");

}  // namespace engine
