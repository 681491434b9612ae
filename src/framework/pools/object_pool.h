#pragma once
// ObjectPool<T>: containers of items made by a factory, handed out round-robin. The container
// list only grows; an item is "used" from GetItem to ReleaseItem. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Qorv::Pooling {

template <class T>
class ObjectPoolContainer {
public:
    explicit ObjectPoolContainer(T item) : item(std::move(item)) {}
    const T& Item() const { return item; }
    bool Used() const { return used; }
    void Consume() { used = true; }
    void Release() { used = false; }

private:
    T item;
    bool used = false;
};

/// `Key` turns an item into its lookup key and `Describe` into text for the warning.
template <class T, class Key = T>
class ObjectPool {
public:
    using Factory = std::function<T()>;
    using KeyOf = std::function<Key(const T&)>;

    ObjectPool(Factory factory, int initialSize, KeyOf keyOf, std::function<std::string(const T&)> describe = {})
        : factoryFunc(std::move(factory)), keyOf_(std::move(keyOf)), describe_(std::move(describe)) {
        list.reserve(static_cast<std::size_t>(initialSize > 0 ? initialSize : 0));
        Warm(initialSize);
    }

    int Count() const { return static_cast<int>(list.size()); }
    int CountUsedItems() const { return static_cast<int>(lookup.size()); }
    int Capacity() const { return static_cast<int>(list.capacity()); }

    void Warm(int capacity) {
        for (int i = 0; i < capacity; ++i) CreateContainer();
    }

    /// The first free container after the one handed out last; a new one when all are in use.
    T GetItem() {
        ObjectPoolContainer<T>* container = nullptr;
        for (int i = 0; i < Count(); ++i) {
            ++lastIndex;
            if (lastIndex > Count() - 1) lastIndex = 0;
            if (list[static_cast<std::size_t>(lastIndex)].Used()) continue;
            container = &list[static_cast<std::size_t>(lastIndex)];
            break;
        }
        if (!container) container = &CreateContainer();
        container->Consume();
        lookup[keyOf_(container->Item())] = static_cast<std::size_t>(container - list.data());
        return container->Item();
    }

    void ReleaseItem(const T& item) {
        auto it = lookup.find(keyOf_(item));
        if (it == lookup.end()) {
            engine::Log::Warning("This object pool does not contain the item provided: " +
                                 (describe_ ? describe_(item) : std::string("?")));
            return;
        }
        list[it->second].Release();
        lookup.erase(it);
    }

    const std::vector<ObjectPoolContainer<T>>& Containers() const { return list; }

private:
    ObjectPoolContainer<T>& CreateContainer() {
        list.emplace_back(factoryFunc());
        return list.back();
    }

    std::vector<ObjectPoolContainer<T>> list;
    std::map<Key, std::size_t> lookup;  // container indexes: the list may move when it grows
    Factory factoryFunc;
    KeyOf keyOf_;
    std::function<std::string(const T&)> describe_;
    int lastIndex = 0;
};

}  // namespace Qorv::Pooling
