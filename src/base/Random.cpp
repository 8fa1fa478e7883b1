#include "base/Random.h"

#include <random>

namespace Tessal::Random {
namespace {

/// The standard fixes this engine's output but not its distributions', so the ranges below are worked out here.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Generator()() % span));
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

float Value() {
    return static_cast<float>(Generator()() >> 40) * 0x1p-24f;
}

}  // namespace Tessal::Random
