/// The two draws of a summon. Each card is added and counted, given to `show`, and then moves the insurance counter.
#pragma once

#include <functional>

namespace game {

class Card;

using ShowCard = std::function<void(Card&)>;

/// Each card by the chances of its tier at the summon level, and of its group within the tier.
void DrawPaid(int amount, const ShowCard& show);
/// Distinct free cards from the group at `groupIndex` of every tier; none unless there are enough.
void DrawFree(int amount, int groupIndex, const ShowCard& show);

} // namespace game
