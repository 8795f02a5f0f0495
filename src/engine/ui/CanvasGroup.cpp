#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Painter.h"

namespace engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional(NAMED(alpha, interactable, blocksInput));
}

void CanvasGroup::Draw(Painter& painter) {
    painter.alpha *= alpha;
}

void Mask::Draw(Painter& painter) {
    painter.Clip(GetNode().LocalRect());
}

} // namespace engine
