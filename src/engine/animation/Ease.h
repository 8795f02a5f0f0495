/// The shapes in which a value goes from its start to its end.
#pragma once

#include <array>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, Step };

constexpr auto EnumNames(Ease) {
    return std::array{"linear", "inQuad", "outQuad", "inOutQuad", "inOutSine", "inBack", "outBack", "step"};
}

/// Maps 0 to 0 and 1 to 1; the "back" shapes overshoot on the way.
float Eased(Ease ease, float t);

} // namespace engine
