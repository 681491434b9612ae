#pragma once
// The look-ups of a list kept in play order, each entry with an id and a 1-based order; the
// level catalogue and the level containers answer the same way. Look-ups scan from the start, so
// the first match wins. Next and previous go by order, clamped to 0..count: the next of the last
// entry is the last entry itself, and the previous of the first finds none.

#include <algorithm>
#include <string>
#include <vector>

namespace RemoteLevel {

template <class T, const std::string& (T::*IdOf)() const>
struct OrderedLookup {
    static const T* ById(const std::vector<T>& list, const std::string& id) {
        for (const auto& e : list)
            if ((e.*IdOf)() == id) return &e;
        return nullptr;
    }
    static const T* ByOrder(const std::vector<T>& list, int order) {
        for (const auto& e : list)
            if (e.Order() == order) return &e;
        return nullptr;
    }
    /// The entry `step` orders away from `order` (+1 the next, -1 the previous).
    static const T* Beside(const std::vector<T>& list, int order, int step) {
        return ByOrder(list, std::clamp(order + step, 0, static_cast<int>(list.size())));
    }
    static const T* Beside(const std::vector<T>& list, const std::string& id, int step) {
        const T* e = ById(list, id);
        return e ? Beside(list, e->Order(), step) : nullptr;
    }
};

}  // namespace RemoteLevel
