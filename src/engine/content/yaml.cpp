/*
 * Turns YAML text into a Data tree in two passes: yaml-cpp parses the whole text into nodes, then
 * Convert walks them recursively and leaves the typing of plain values to Scalar. All nodes share
 * one copy of the file name through their locations. Syntax errors and repeated keys both reach
 * the caller as ContentError.
 */
#include "engine/content/yaml.h"

#include <charconv>
#include <memory>

#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

Data Scalar(const YAML::Node& n) {
    const std::string& s = n.Scalar();
    // Quoted scalars are text; plain ones may be numbers, booleans or nothing.
    if (n.Tag() == "!") return Data(s);
    if (s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL") return Data();
    if (s == "true" || s == "True" || s == "TRUE") return Data(true);
    if (s == "false" || s == "False" || s == "FALSE") return Data(false);
    // The integer reading is tried first and must use up the whole text: "3" is an integer, "3.5"
    // stops at the dot and becomes a double below, and "3px" fails both and stays text.
    std::int64_t i = 0;
    if (auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
        ec == std::errc() && end == s.data() + s.size())
        return Data(i);
    double d = 0;
    if (auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        ec == std::errc() && end == s.data() + s.size())
        return Data(d);
    return Data(s);
}

Data Convert(const YAML::Node& n, const std::shared_ptr<const std::string>& file) {
    Data d;
    switch (n.Type()) {
        case YAML::NodeType::Scalar:
            d = Scalar(n);
            break;
        case YAML::NodeType::Sequence: {
            Data::List list;
            for (const auto& item : n) list.push_back(Convert(item, file));
            d = Data(std::move(list));
            break;
        }
        case YAML::NodeType::Map: {
            Data::Map map;
            for (const auto& kv : n) {
                // Keys skip Scalar and stay text, so 1 and "1" count as the same key.
                std::string key = kv.first.Scalar();
                for (auto& [k, v] : map)
                    if (k == key)
                        throw ContentError(SourceLocation{file, kv.first.Mark().line + 1},
                                           "\"" + key + "\" is written twice");
                map.emplace_back(std::move(key), Convert(kv.second, file));
            }
            d = Data(std::move(map));
            break;
        }
        default:
            break;
    }
    // yaml-cpp counts lines from 0, SourceLocation from 1.
    d.At(SourceLocation{file, n.Mark().line + 1});
    return d;
}

}  // namespace

Data ParseYaml(std::string_view text, const std::string& file) {
    auto name = std::make_shared<const std::string>(file);
    try {
        YAML::Node root = YAML::Load(std::string(text));
        return Convert(root, name);
    } catch (const YAML::Exception& e) {
        throw ContentError(SourceLocation{name, e.mark.line + 1}, "bad YAML: " + e.msg);
    }
}

}  // namespace engine
