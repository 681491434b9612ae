#pragma once
// The level catalogue: the levels in play order, each with its id (from the "LevelRepo" sheet),
// its 1-based order and its template's address; and the sheet tables read by id beside it
// (levels by address, shop items by id, gifts by level). Built once at start-up, never changed.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/levels/ordered_lookup.h"
#include "data/sheet/sheet_rows.h"

namespace RemoteLevel {

class LevelRuntime {
public:
    LevelRuntime(std::string id, std::string prefabAddress, int order)
        : id_(std::move(id)), prefabAddress_(std::move(prefabAddress)), order_(order) {}
    const std::string& Id() const { return id_; }
    int Order() const { return order_; }
    const std::string& PrefabAddress() const { return prefabAddress_; }

private:
    std::string id_;
    std::string prefabAddress_;
    int order_;
};

class ILevelRepository {
public:
    virtual ~ILevelRepository() = default;
    virtual int LevelNumber() const = 0;
    virtual const std::vector<LevelRuntime>& GetAll() const = 0;
    /// The first level with that id, or none.
    virtual const LevelRuntime* GetById(const std::string& id) const = 0;
    virtual const LevelRuntime* GetByOrder(int order) const = 0;
    virtual const LevelRuntime* First() const = 0;
    /// Whether `level` is the first entry itself.
    virtual bool IsFirst(const LevelRuntime* level) const = 0;
    /// The level of the given order plus one, the order clamped to 0..LevelNumber: the next
    /// level of the last one is the last one.
    virtual const LevelRuntime* GetNextLevel(const std::string& id) const = 0;
    virtual const LevelRuntime* GetNextLevel(int order) const = 0;
    virtual const LevelRuntime* GetPreviousLevel(const std::string& id) const = 0;
    virtual const LevelRuntime* GetPreviousLevel(int order) const = 0;
    virtual bool IsNextLevel(int order, int nextOrder) const = 0;
};

/// "LevelRepo" rows by template address.
class ILevelDatabase {
public:
    virtual ~ILevelDatabase() = default;
    virtual std::optional<Games::SheetLevelData> Get(const std::string& prefabAddress) const = 0;
};

class SheetLevelDatabase final : public ILevelDatabase {
public:
    /// Two rows of one address are an error of the data (engine::ContentError).
    explicit SheetLevelDatabase(const std::vector<Games::SheetLevelData>& rows);
    /// Logs "Level prefab does not exist " when absent.
    std::optional<Games::SheetLevelData> Get(const std::string& prefabAddress) const override;
    bool Has(const std::string& prefabAddress) const { return rows_.count(prefabAddress) != 0; }

private:
    std::map<std::string, Games::SheetLevelData> rows_;
};

/// Shared by both catalogues: the list and its look-ups.
class LevelList : public ILevelRepository {
public:
    int LevelNumber() const override { return static_cast<int>(levels_.size()); }
    const std::vector<LevelRuntime>& GetAll() const override { return levels_; }
    const LevelRuntime* GetById(const std::string& id) const override { return Lookup::ById(levels_, id); }
    const LevelRuntime* GetByOrder(int order) const override { return Lookup::ByOrder(levels_, order); }
    const LevelRuntime* First() const override { return levels_.empty() ? nullptr : &levels_.front(); }
    bool IsFirst(const LevelRuntime* level) const override { return level && level == First(); }
    const LevelRuntime* GetNextLevel(const std::string& id) const override { return Lookup::Beside(levels_, id, 1); }
    const LevelRuntime* GetNextLevel(int order) const override { return Lookup::Beside(levels_, order, 1); }
    const LevelRuntime* GetPreviousLevel(const std::string& id) const override {
        return Lookup::Beside(levels_, id, -1);
    }
    const LevelRuntime* GetPreviousLevel(int order) const override { return Lookup::Beside(levels_, order, -1); }
    bool IsNextLevel(int order, int nextOrder) const override { return nextOrder - order == 1; }

protected:
    LevelList() { levels_.reserve(50); }
    /// Adds the level of `address` at the next order; an address that "LevelRepo" lacks is
    /// logged and left out, and the orders after it close up.
    void Append(const ILevelDatabase& database, const std::string& address);
    std::vector<LevelRuntime> levels_;

private:
    using Lookup = OrderedLookup<LevelRuntime, &LevelRuntime::Id>;
};

/// The catalogue from a CSV level list ("Id,PrefabAddress"); a list that cannot be read is an
/// engine::ContentError.
class RemoteLevelRepository final : public LevelList {
public:
    RemoteLevelRepository(const ILevelDatabase& database, const std::string& csv);
};

/// The catalogue from the rows of a level sheet, in sheet order.
class SheetLevelRepository final : public LevelList {
public:
    SheetLevelRepository(const ILevelDatabase& database, const std::vector<Games::SheetLevelData>& rows);
};

class IShopDatabase {
public:
    virtual ~IShopDatabase() = default;
    virtual std::optional<Games::SheetShopData> Get(int id) const = 0;
    virtual int GetEraserNumber() const = 0;
};

class SheetShopDatabase final : public IShopDatabase {
public:
    /// Two rows of one id are an error of the data.
    explicit SheetShopDatabase(const std::vector<Games::SheetShopData>& rows);
    std::optional<Games::SheetShopData> Get(int id) const override;
    int GetEraserNumber() const override { return static_cast<int>(rows_.size()); }

private:
    std::map<int, Games::SheetShopData> rows_;
};

class IGiftDataBase {
public:
    virtual ~IGiftDataBase() = default;
    virtual std::optional<Games::SheetGiftData> Get(int receiveLevel) const = 0;
};

class SheetGiftDatabase final : public IGiftDataBase {
public:
    explicit SheetGiftDatabase(const std::vector<Games::SheetGiftData>& rows);
    std::optional<Games::SheetGiftData> Get(int receiveLevel) const override;
    /// The 1-based row index of the level's gift, or 2 when the level has none.
    int GetGiftIndexByReceiveLevel(int receiveLevel) const;

private:
    std::map<int, Games::SheetGiftData> byIndex_;
    std::map<int, int> indexByLevel_;
};

class ShopRuntime {
public:
    ShopRuntime(std::string id, std::string nameErase) : id_(std::move(id)), NameErase(std::move(nameErase)) {}
    const std::string& Id() const { return id_; }

private:
    std::string id_;

public:
    std::string NameErase;
};

}  // namespace RemoteLevel
