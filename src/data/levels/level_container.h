/*
 * Holds an ordered list of containers and answers look-ups by id, by 1-based order and by
 * neighbour. A database turns a container id into its sheet row; a repository uses the database
 * only while it is constructed, through Append, and keeps no reference to it. After that the
 * public interface only reads. First() points into the list itself, so the repository must outlive
 * that pointer.
 */
#pragma once
// Level containers: groups of several levels in order, from a container sheet and an order
// sheet, or from a CSV list. Complete, but the start-up does not create them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/levels/level_rows.h"
#include "data/levels/ordered_lookup.h"

namespace RemoteLevel {

// One group of levels, without setters. The constructor does not check that its parts agree;
// Append passes the same level text both whole and split.
class LevelContainer {
public:
    LevelContainer(std::string containerId, int order, std::string levelId, int levelCount,
                   std::vector<std::string> levels)
        : containerId_(std::move(containerId)),
          order_(order),
          levelId_(std::move(levelId)),
          levelCount_(levelCount),
          levels_(std::move(levels)) {}
    const std::string& ContainerId() const { return containerId_; }
    int Order() const { return order_; }
    const std::string& LevelId() const { return levelId_; }
    int LevelCount() const { return levelCount_; }
    const std::vector<std::string>& Levels() const { return levels_; }

private:
    std::string containerId_;
    int order_;
    // The comma-separated text as it stands in the sheet row, such as "a,b"; levels_ holds its
    // pieces.
    std::string levelId_;
    // The size of levels_ as Append passes it: 2 for "a,b", with empty pieces counted.
    int levelCount_;
    std::vector<std::string> levels_;
};

// Lets Append work without knowing where the rows come from; an unknown id is an empty optional,
// which Append skips.
class IContainerDatabase {
public:
    virtual ~IContainerDatabase() = default;
    virtual std::optional<SheetContainerData> Get(const std::string& containerId) const = 0;
};

class SheetContainerDatabase final : public IContainerDatabase {
public:
    explicit SheetContainerDatabase(const std::vector<SheetContainerData>& rows);
    /// Logs "Container does not exist " when absent.
    std::optional<SheetContainerData> Get(const std::string& containerId) const override;

private:
    std::map<std::string, SheetContainerData> rows_;
};

class IContainerRepository {
public:
    virtual ~IContainerRepository() = default;
    virtual int ContainerNumber() const = 0;
    virtual const std::vector<LevelContainer>& GetAll() const = 0;
    virtual const LevelContainer* GetById(const std::string& id) const = 0;
    virtual const LevelContainer* GetByOrder(int order) const = 0;
    virtual const LevelContainer* First() const = 0;
    virtual bool IsFirst(const LevelContainer* container) const = 0;
    virtual const LevelContainer* GetNextContainer(const std::string& id) const = 0;
    virtual const LevelContainer* GetNextContainer(int order) const = 0;
    virtual const LevelContainer* GetPreviousContainer(const std::string& id) const = 0;
    virtual const LevelContainer* GetPreviousContainer(int order) const = 0;
    virtual bool IsNextContainer(int order, int nextOrder) const = 0;
};

class ContainerList : public IContainerRepository {
public:
    int ContainerNumber() const override { return static_cast<int>(containers_.size()); }
    const std::vector<LevelContainer>& GetAll() const override { return containers_; }
    const LevelContainer* GetById(const std::string& id) const override { return Lookup::ById(containers_, id); }
    const LevelContainer* GetByOrder(int order) const override { return Lookup::ByOrder(containers_, order); }
    const LevelContainer* First() const override { return containers_.empty() ? nullptr : &containers_.front(); }
    // Compares addresses, so a copy of the first container does not count; null gives false, also
    // when the list is empty.
    bool IsFirst(const LevelContainer* c) const override { return c && c == First(); }
    const LevelContainer* GetNextContainer(const std::string& id) const override {
        return Lookup::Beside(containers_, id, 1);
    }
    const LevelContainer* GetNextContainer(int order) const override { return Lookup::Beside(containers_, order, 1); }
    const LevelContainer* GetPreviousContainer(const std::string& id) const override {
        return Lookup::Beside(containers_, id, -1);
    }
    const LevelContainer* GetPreviousContainer(int order) const override {
        return Lookup::Beside(containers_, order, -1);
    }
    // Plain arithmetic that does not look at the list: (7, 8) is true even if no such orders
    // exist, and (8, 7) is false.
    bool IsNextContainer(int order, int nextOrder) const override { return nextOrder - order == 1; }

protected:
    // `room` is capacity set aside so that entries need not move while the list fills; it is no
    // limit.
    explicit ContainerList(std::size_t room) { containers_.reserve(room); }
    void Append(const IContainerDatabase& database, const std::string& containerId);
    // Append adds at the end, so the entry it puts at index i has order i + 1.
    std::vector<LevelContainer> containers_;

private:
    using Lookup = OrderedLookup<LevelContainer, &LevelContainer::ContainerId>;
};

class SheetContainerRepository final : public ContainerList {
public:
    SheetContainerRepository(const IContainerDatabase& database, const std::vector<SheetContainerOrderData>& rows);
};

// Takes just the container ids from the CSV text; the levels of each come from the database row.
class RemoteContainerRepository final : public ContainerList {
public:
    RemoteContainerRepository(const IContainerDatabase& database, const std::string& csv);
};

}  // namespace RemoteLevel
