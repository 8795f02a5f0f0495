/// The tiles of a summon's result.
#pragma once

#include "game/cards/CardWidgets.h"

namespace game {

class RewardObject;

class CardObject : public GameComponent {
public:
    void Describe(Fields& fields) override;
    /// Call it once for each copy, right after the copy was added: it advances the card's MaxAmount.
    virtual void Init(Card& shownCard);

    Card* card = nullptr;
    Handle<Node> body; ///< All that shows. The root stays active, to keep the tile's place until it is revealed.
    Handle<Node> vfxsTransform;

private:
    CardFace face;
    Handle<RewardObject> rewardObject;
};

class StatCardObject : public CardObject {};

class SkillCardObject : public CardObject {
public:
    void Describe(Fields& fields) override;
    void Init(Card& shownCard) override;

private:
    SkillCardMarks marks;
};

} // namespace game
