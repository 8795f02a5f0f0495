/*
 * Fills one tile of a summon's result with the card's face and, for a copy beyond those that
 * count, the reward shown instead. The skill kind runs the base step first, then its marks.
 */
#include "game/summons/CardObject.h"

#include "game/cards/SkillCard.h"
#include "game/ui/RewardObject.h"

namespace game {

void CardObject::Describe(Fields& fields) {
    face.Describe(fields);
    fields.Required(NAMED(body, vfxsTransform, rewardObject));
}

void CardObject::Init(Card& shownCard) {
    card = &shownCard;
    // The last copy that counts still shows the card; only those after it show the reward.
    if (!card->CanSummonMore()) card->SetMaxAmount(std::min(card->MaxAmount() + 1, Card::SHOWS_ALTERNATIVE_REWARD));
    // The min above holds the count at its ceiling, so each later copy of a full card is surplus
    // too.
    const bool surplus = card->MaxAmount() == Card::SHOWS_ALTERNATIVE_REWARD;
    rewardObject->SetActive(surplus);
    if (surplus) rewardObject->Init(card->alternativeReward, false, false);
    // IsNew is still set here; SummonedPopup::Reveal clears it later.
    face.Show(*card, card->IsNew());
}

void SkillCardObject::Describe(Fields& fields) {
    CardObject::Describe(fields);
    marks.Describe(fields);
}

void SkillCardObject::Init(Card& shownCard) {
    CardObject::Init(shownCard);
    marks.Show(dynamic_cast<SkillCard&>(shownCard));
}

} // namespace game
