/*
 * Takes in copies of a card and works out how far they carry it towards its next step. The stored
 * quantity is a running total, so progress is found by subtracting what the steps so far required,
 * using the step numbers and costs that the kind of card supplies.
 */
#include "game/cards/Card.h"

#include "game/ui/GameStateController.h"
#include "game/ui/UIController.h"

namespace game {
namespace {
constexpr int CARDS_TAB = 3;
constexpr float FLYING_ICON_SCALE = 0.7f;
} // namespace

void Card::Describe(Fields& fields) {
    fields.Required(NAMED(id, iconSprite, cardNameLocalizedString, alternativeReward));
    fields.Required("cardNameLocalizedString", nameLocalizedString);
    fields.Optional(NAMED(isFree, isSummonableItem));
}

std::int64_t Card::Quantity() const {
    return Saved<int>(Kind().amount).Get();
}

void Card::SetQuantity(std::int64_t value) {
    Saved<int>(Kind().amount).Set(Utilities::ConvertTo<int>(double(value)));
}

void Card::Add(std::int64_t amount, Node* startPos, Node* endPos, Callback iconMoveComplete, const std::string&) {
    // One copy at a time, since each can change what the next one does. Three copies for an
    // unopened card with room for one more open it, raise the quantity by 1 and pay the
    // alternative reward once.
    for (; amount > 0; --amount) {
        if (!CanSummonMore()) {
            alternativeReward.Grant(startPos, Kind().surplusPlacement);
            continue;
        }
        Opened() ? SetQuantity(Quantity() + 1) : SetOpened(true);
        // The copy has been counted by now; without a start there is no flying icon, and
        // iconMoveComplete is not passed on.
        if (!startPos) continue;
        const Node& end = endPos ? *endPos : GAME_STATE->mainNavigationButtons.at(CARDS_TAB)->iconImage->GetNode();
        UIC->SpawnIcon(*this, *startPos, end, nullptr, FLYING_ICON_SCALE, 1, iconMoveComplete);
    }
}

std::optional<CardProgress> Card::Progress() const {
    const int step = Step();
    if (step >= LastStep()) return std::nullopt;
    // If steps 0, 1 and 2 cost 0, 2 and 3 copies, a card at step 1 with 4 copies has 4 - 2 = 2 of
    // the 3 it needs.
    return CardProgress{Quantity() - CopiesUpTo(step), CopiesFor(step + 1)};
}

bool Card::CanTakeStep() const {
    const std::optional<CardProgress> progress = Progress();
    return progress && progress->IsComplete();
}

// Includes the cost of step 0 as well as that of `step` itself.
std::int64_t Card::CopiesUpTo(int step) const {
    std::int64_t copies = 0;
    for (int i = 0; i <= step; ++i) copies += CopiesFor(i);
    return copies;
}

} // namespace game
