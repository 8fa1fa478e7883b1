/*
 * Maps the fraction of time passed to the fraction of a change that is done. Eased handles the
 * ends, Linear and Step itself, and derives the rest from one curve per family, found by the order
 * of the enum. A new family therefore needs its three values and its function at matching places.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace Tessal {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    constexpr float Gravity = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [&](float peakTime, float height) {
        return Gravity * std::pow(t - peakTime / Span, 2.f) + height;
    };
    // The first arc reaches 1 at t = 1 / 2.75, as 7.5625 is 2.75 squared.
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f); },
    [](float t) { return 1 - OutBounce(1 - t); },
};
static_assert(std::size(Families) * 3 == int(Ease::InOutBounce) - int(Ease::InSine) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    // Some curves miss the ends slightly: InExpo would give 1/1024 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    // OutCubic has index 7: 7 / 3 picks family 2, and 7 % 3 the "out" form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Tessal
