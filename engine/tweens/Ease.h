// The curves along which tweens and animations move.
#pragma once

#include "engine/json/Fields.h"

namespace saltmarrow {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic
};
ENUM_NAMES(Ease, "linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic", "inOutCubic", "inSine", "outSine",
           "inOutSine", "inExpo", "outExpo", "inOutExpo", "inBack", "outBack", "inOutBack", "outBounce", "outElastic")

// Exactly 0 at 0 and exactly 1 at 1; `t` is clamped.
float Evaluate(Ease ease, float t);

} // namespace saltmarrow
