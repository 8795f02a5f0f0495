#include "game/cards/SkillCardController.h"

namespace game {

void SkillCardController::Describe(Fields& fields) {
    fields.Required(NAMED(cards));
}

SkillCard* SkillCardController::FindCard(const std::string& id) const {
    const auto found = std::ranges::find(cards, id, &SkillCard::id);
    return found == cards.end() ? nullptr : *found;
}

} // namespace game
