#pragma once
// The game's randomness. One generator, seeded by the host, so a run with the same seed and
// input repeats exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed) { Engine().seed(seed); }
    /// A whole number in [min, max): max excluded, like the game's ranges are written.
    static int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(Engine());
    }
    /// A number in [min, max].
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }
    static float Value() { return Range(0.0f, 1.0f); }
    static std::mt19937_64& Engine() {
        static std::mt19937_64 engine{0x7d1cd005ULL};
        return engine;
    }
};

}  // namespace engine
