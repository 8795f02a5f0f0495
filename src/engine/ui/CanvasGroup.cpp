/*
 * Applies a group's fade and a mask's rectangle to the painter.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Painter.h"

namespace engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Within(0, 1).Optional(NAMED(alpha));
    fields.Optional(NAMED(interactable, blocksInput));
}

void CanvasGroup::Draw(Painter& painter) {
    // Multiplied, so nested groups add up: 0.5 within 0.5 gives 0.25.
    painter.alpha *= alpha;
}

void Mask::Draw(Painter& painter) {
    painter.Clip(GetNode().LocalRect());
}

} // namespace engine
