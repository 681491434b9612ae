/*
 * Stateless helpers for reading, copying, shuffling and combining vectors. Several answer T{} when
 * there is nothing to return, so a caller cannot tell that from a stored default value.
 */
#pragma once
// List helpers over std::vector. Random draws use the engine's generator: whole numbers exclude
// the upper bound.

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

struct IListExtension {
    template <class T>
    static T& Last(std::vector<T>& list) {
        // The list must not be empty: size() - 1 would wrap round to a huge index.
        return list[list.size() - 1];
    }
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) return T{};
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
    template <class T, class P>
    static T Find(const std::vector<T>& list, P predicate) {
        for (const auto& item : list)
            if (predicate(item)) return item;
        return T{};
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> out;
        out.reserve(list.size());
        // T needs a Clone() member of its own; how deep the copy goes is up to that member.
        for (const auto& item : list) out.push_back(item.Clone());
        return out;
    }
    template <class T>
    static void CleanUp(std::vector<T>& list) {
        // Resets the elements but keeps the length of the list.
        for (auto& item : list) item = T{};
    }
    template <class T>
    static bool IsSubsetOf(const std::vector<T>& a, const std::vector<T>& b) {
        // Repeats are not counted, so {1, 1} is a subset of {1}, and an empty `a` is a subset of
        // anything.
        for (const auto& item : a)
            if (std::find(b.begin(), b.end(), item) == b.end()) return false;
        return true;
    }
    template <class T>
    static const T& NextItemClosedLoop(const std::vector<T>& list, int index) {
        // Wraps the index as given and adds nothing to it: with three items, index 3 gives item 0.
        // The list must not be empty and the index must not be negative.
        return list[static_cast<std::size_t>(index) % list.size()];
    }
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    /// Draws first, then answers the empty value for an empty sequence.
    template <class Seq>
    static auto RandomElementOf(const Seq& sequence) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        int count = static_cast<int>(std::distance(std::begin(sequence), std::end(sequence)));
        int index = engine::Random::Range(0, count);
        if (count == 0) return T{};
        return *std::next(std::begin(sequence), index);
    }
    /// `k` elements in an order drawn from random keys in [-99999, 99999), keeping list order
    /// between equal keys.
    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, int k) {
        std::vector<std::pair<int, std::size_t>> keyed;
        keyed.reserve(list.size());
        // Each position gets one key, so no position is picked twice. Keys 5, -3, 5 sort to
        // positions 1, 0, 2, and k = 2 returns items 1 and 0. A k beyond the length returns the
        // whole list, and one of 0 or less returns nothing.
        for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(engine::Random::Range(-99999, 99999), i);
        std::sort(keyed.begin(), keyed.end());  // the index breaks ties: list order is kept
        std::vector<T> out;
        for (std::size_t i = 0; i < keyed.size() && static_cast<int>(i) < k; ++i) out.push_back(list[keyed[i].second]);
        return out;
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        // An empty list has to stop here, because ShuffleRange would throw on an end of -1.
        if (list.size() < 2) return;
        ShuffleRange(list, 0, static_cast<int>(list.size()) - 1);
    }
    template <class T>
    static void ShuffleRange(std::vector<T>& list, int start, int end) {
        const int count = static_cast<int>(list.size());
        if (start < 0 || end < 0 || start >= count || end < start || end >= count)
            throw std::invalid_argument("the range to shuffle lies outside the list");
        // `end` is included in the range, hence end + 1 as the excluded bound of the draw. Drawing
        // j from i upwards leaves the places already filled alone; drawing from the whole range
        // each time would favour some orders.
        for (int i = start; i < end; ++i) {
            int j = engine::Random::Range(i, end + 1);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
    /// Every combination taking one element of each sequence, the first varying slowest.
    template <class T>
    static std::vector<std::vector<T>> CartesianProduct(const std::vector<std::vector<T>>& sequences) {
        // Starts from one empty combination, which each sequence extends. {1, 2} and {3, 4} give
        // {1, 3}, {1, 4}, {2, 3}, {2, 4}. One empty sequence empties the result, while no
        // sequences at all leave the single empty combination.
        std::vector<std::vector<T>> out{{}};
        for (const auto& seq : sequences) {
            std::vector<std::vector<T>> next;
            for (const auto& prefix : out)
                for (const auto& item : seq) {
                    auto combo = prefix;
                    combo.push_back(item);
                    next.push_back(std::move(combo));
                }
            out = std::move(next);
        }
        return out;
    }
};
