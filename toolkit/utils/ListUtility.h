#pragma once

#include <cstddef>
#include <random>
#include <utility>

#include "engine/core/Random.h"

/// Iteration with an index, a random element and a shuffle over any indexable list.
struct ListUtility {
    /// Created once, seeded from the clock; used only by Shuffle.
    static std::mt19937& RandomNumberGenerator() {
        static std::mt19937 generator{std::random_device{}()};
        return generator;
    }

    template <class List, class Callback>
    static void Iterate(List& list, Callback&& callback) {
        if constexpr (std::is_invocable_v<Callback&, decltype(list[0]), int>) {
            Iterate(list, 0, static_cast<int>(std::size(list)), std::forward<Callback>(callback));
        } else {
            for (size_t i = 0; i < std::size(list); ++i) callback(list[i]);
        }
    }

    /// Visits indices startIndex .. count - 1 (count is the exclusive end).
    template <class List, class Callback>
    static void Iterate(List& list, int startIndex, int count, Callback&& callback) {
        if (std::size(list) == 0) return;
        for (int i = startIndex; i < count; ++i) callback(list[static_cast<size_t>(i)], i);
    }

    /// The list must not be empty.
    template <class List>
    static auto& GetRandomValue(List& list) {
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(std::size(list))))];
    }

    /// In place, Fisher–Yates from the end.
    template <class List>
    static void Shuffle(List& list) {
        size_t n = std::size(list);
        while (n > 1) {
            const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(RandomNumberGenerator());
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};
