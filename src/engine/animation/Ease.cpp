/*
 * Bends a fraction of the way by the chosen formula.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.70158f; // Gives a tenth of the way.
    // Ends every shape at exactly 1, and is what finishes Step, which stays at 0 until then.
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
    // InBack turned about the middle: at 0.5 InBack gives about -0.088, so this gives about 1.088.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace engine
