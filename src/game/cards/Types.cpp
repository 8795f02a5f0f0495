#include "engine/Types.h"
#include "game/cards/SkillCardController.h"

namespace game {

void RegisterCardTypes(TypeRegistry& types) {
    types.Add<SkillCard, SkillCardController>();
}

} // namespace game
