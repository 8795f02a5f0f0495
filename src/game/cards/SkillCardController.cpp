/*
 * Finds skill cards by id and spawns the buttons that use them, keeping the handles in one list.
 */
#include "game/cards/SkillCardController.h"

#include "game/skills/UseSkillCardButton.h"

namespace game {

void SkillCardController::Describe(Fields& fields) {
    fields.Unique().Required(NAMED(cards));
    fields.Required(NAMED(skillBackgroundCanvas, useSkillCardButtonTemplate));
}

SkillCard* SkillCardController::FindCard(const std::string& id) const {
    const auto found = std::ranges::find(cards, id, &SkillCard::id);
    return found == cards.end() ? nullptr : *found;
}

void SkillCardController::SpawnUseSkillCardButton(SkillCard& skillCard, Node& parent) {
    // The handle joins the list before Init runs, so the button is already listed during its own
    // Init.
    useSkillCardButtons.emplace_back(Instantiate(*useSkillCardButtonTemplate, parent))->Init(skillCard);
}

} // namespace game
