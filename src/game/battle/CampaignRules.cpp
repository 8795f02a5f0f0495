/*
 * Pays coins for damage and deaths in the campaign and gives the enemy base modifier its step
 * count, which is battleIdChoose, so battle 0 adds no steps. LootCoin hooks SpawnCoinDrop onto a
 * unit, and the coins land in the counter of BattleState.
 */
#include "game/battle/CampaignRules.h"

#include "engine/graphics/Camera.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleState.h"
#include "game/items/Item.h"
#include "game/loot/ItemDrop.h"
#include "game/ui/GameStateController.h"

namespace game {

void LootCoin::Init(Unit& unit, Stat& amountStat) {
    const Payout pay = std::bind_front(&LootCoin::SpawnCoinDrop, this);
    PayOnDeath(unit, amountStat, pay);
    PayOnHits(unit, amountStat, pay);
}

void LootCoin::SpawnCoinDrop(Vec2 startPos, std::int64_t coinAmount) const {
    if (!BATTLE->IsInProgress()) return; // The result popup has already shown what it pays.
    BattleState& page = *GAME_STATE->battleState;
    DropInto(page.coinsCollected, *page.coinsCollectedText, startPos, coinAmount);
}

void LootCoin::DropInto(std::int64_t& counter, Text& counterText, Vec2 startPos, std::int64_t coinAmount) const {
    // Stops at the largest value instead of overflowing: 5 below it, a drop of 8 adds 5.
    counter += std::min(coinAmount, std::numeric_limits<std::int64_t>::max() - counter);
    // The text reads the counter on landing, so with two icons in flight the first already shows
    // both amounts.
    item->itemDropTemplate->Init(
        startPos, ScreenToField(counterText.Position()),
        Guard(&counterText, [&counter, &counterText] { Utilities::ShowQuantity(counterText, counter); }));
}

int BaseEnemyHealthLoopTimelineModifier::Steps() const {
    return GAME_STATE->battleState->battleIdChoose;
}

} // namespace game
