#pragma once

namespace Tessal {

// clang-format off
enum class Ease {
    Linear,
    /// Holds the start until the very end.
    Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far along a change is when the fraction `t` of its time has passed. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Tessal
