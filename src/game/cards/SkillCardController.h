/// The list of all skill cards, and the buttons of those in the battle.
#pragma once

#include "game/cards/SkillCard.h"
#include "game/core/Singleton.h"

namespace game {

class SkillCardController : public Singleton<SkillCardController> {
public:
    void Describe(Fields& fields) override;

    /// Null when no card has that id.
    SkillCard* FindCard(const std::string& id) const;
    void SpawnUseSkillCardButton(SkillCard& skillCard, Node& parent);

    std::vector<SkillCard*> cards; ///< In the order of their page.
    SkillCard::Buttons useSkillCardButtons;
    Handle<Node> skillBackgroundCanvas; ///< Dims the field while a drag card is armed.

private:
    Template<UseSkillCardButton> useSkillCardButtonTemplate;
};

} // namespace game
