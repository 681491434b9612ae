#pragma once
// The typed table of remote-configuration defaults: four tables (int, float, string, bool) from
// key to value, each in insertion order. A key belongs to one table; the export fails on a key
// found in two.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tavo::Configs {

using ConfigBoxed = std::variant<int, float, std::string, bool>;

class IConfigBlueprint {
public:
    virtual ~IConfigBlueprint() = default;
    virtual std::vector<std::string> IntKeys() const = 0;
    virtual std::vector<std::string> FloatKeys() const = 0;
    virtual std::vector<std::string> StringKeys() const = 0;
    virtual std::vector<std::string> BoolKeys() const = 0;
    /// Add the key or replace its value; each returns the blueprint, so defaults chain.
    virtual IConfigBlueprint& SetInt(const std::string& key, int value) = 0;
    virtual IConfigBlueprint& SetFloat(const std::string& key, float value) = 0;
    virtual IConfigBlueprint& SetString(const std::string& key, const std::string& value) = 0;
    virtual IConfigBlueprint& SetBool(const std::string& key, bool value) = 0;
    /// A key that the table lacks is an std::out_of_range.
    virtual int GetInt(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    /// All int keys, then float, string and bool keys, each group in insertion order. A key in
    /// two tables is an std::logic_error.
    virtual std::vector<std::pair<std::string, ConfigBoxed>> Export() const = 0;
};

class ConfigBlueprint final : public IConfigBlueprint {
public:
    std::vector<std::string> IntKeys() const override { return Keys(ints_); }
    std::vector<std::string> FloatKeys() const override { return Keys(floats_); }
    std::vector<std::string> StringKeys() const override { return Keys(strings_); }
    std::vector<std::string> BoolKeys() const override { return Keys(bools_); }
    IConfigBlueprint& SetInt(const std::string& key, int value) override { return Put(ints_, key, value); }
    IConfigBlueprint& SetFloat(const std::string& key, float value) override { return Put(floats_, key, value); }
    IConfigBlueprint& SetString(const std::string& key, const std::string& value) override {
        return Put(strings_, key, value);
    }
    IConfigBlueprint& SetBool(const std::string& key, bool value) override { return Put(bools_, key, value); }
    int GetInt(const std::string& key) const override { return Get(ints_, key); }
    float GetFloat(const std::string& key) const override { return Get(floats_, key); }
    std::string GetString(const std::string& key) const override { return Get(strings_, key); }
    bool GetBool(const std::string& key) const override { return Get(bools_, key); }
    std::vector<std::pair<std::string, ConfigBoxed>> Export() const override;

private:
    template <class V>
    using Table = std::vector<std::pair<std::string, V>>;
    template <class V>
    static std::vector<std::string> Keys(const Table<V>& t) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : t) keys.push_back(k);
        return keys;
    }
    template <class V>
    IConfigBlueprint& Put(Table<V>& t, const std::string& key, V value) {
        for (auto& [k, v] : t) {
            if (k == key) {
                v = std::move(value);
                return *this;
            }
        }
        t.emplace_back(key, std::move(value));
        return *this;
    }
    template <class V>
    static const V& Get(const Table<V>& t, const std::string& key) {
        for (const auto& [k, v] : t)
            if (k == key) return v;
        Missing(key);
    }
    [[noreturn]] static void Missing(const std::string& key);

    Table<int> ints_;
    Table<float> floats_;
    Table<std::string> strings_;
    Table<bool> bools_;
};

}  // namespace Tavo::Configs
