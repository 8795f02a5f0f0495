/// The list of all skill cards.
#pragma once

#include "game/cards/SkillCard.h"
#include "game/core/Singleton.h"

namespace game {

class SkillCardController : public Singleton<SkillCardController> {
public:
    void Describe(Fields& fields) override;

    /// Null when no card has that id.
    SkillCard* FindCard(const std::string& id) const;

    std::vector<SkillCard*> cards; ///< In the order of their page.
};

} // namespace game
