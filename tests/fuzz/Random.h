#pragma once

#include <cstdint>
#include <vector>

namespace lumora::test::fuzz {

/// A small generator whose whole sequence follows from its seed, so that any input can be made again.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    /// The generator of one input of a run, independent of the inputs before it.
    Random(uint64_t seed, uint64_t input) : state_(seed * 0x9E3779B97F4A7C15 ^ (input + 1) * 0xD1B54A32D192ED03) {}

    uint64_t Next() {
        uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    /// 0 to `count` - 1; 0 when `count` is 0.
    size_t Below(size_t count) { return count ? size_t(Next() % count) : 0; }
    bool OneIn(size_t count) { return Below(count) == 0; }

    template <class T>
    const T& Pick(const std::vector<T>& values) {
        return values[Below(values.size())];
    }

private:
    uint64_t state_;
};

}  // namespace lumora::test::fuzz
