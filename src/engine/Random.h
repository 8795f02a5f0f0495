/// A seeded random source that gives the same numbers on every machine (SplitMix64).
#pragma once

#include "engine/AppLocal.h"

#include <cstdint>
#include <iterator>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// Both ends included.
    float Range(float low, float high) {
        const double unit = double(Next() >> 40) / 0xFFFFFF;
        return float(low + (double(high) - low) * unit);
    }

    /// `high` excluded; an empty range gives `low`.
    int Range(int low, int high) {
        return high <= low ? low : int(low + std::int64_t(Next() % std::uint64_t(std::int64_t(high) - low)));
    }

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, int(std::size(list))));
    }

    std::uint64_t Next() {
        std::uint64_t z = state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state;
};

/// The source of every draw that the rules depend on.
inline Random& Rng() {
    return AppLocal<Random>();
}

/// A source for looks alone, so that effects never change the course of a game.
inline Random& CosmeticRng() {
    struct Cosmetic : Random {};
    return AppLocal<Cosmetic>();
}

} // namespace engine
