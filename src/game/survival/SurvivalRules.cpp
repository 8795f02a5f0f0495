/*
 * Holds the event's currencies, loot, phase data and lasting upgrades. Coins from kills gather in
 * the controller's coinsCollected, while experience goes through CheckLevelUp into its own
 * resource. The checks on phases refuse data that the controller could not play through.
 */
#include "game/survival/SurvivalRules.h"

#include "engine/graphics/Camera.h"
#include "game/loot/ItemDrop.h"
#include "game/survival/SurvivalEventController.h"

namespace game {

void SurvivalEventExp::Add(std::int64_t amount, Node*, Node*, Callback, const std::string&) {
    if (amount <= 0) return;
    balance.Add(amount);
    EventBus::EmitEvent(OnQuantityChangeString());
}

// Emits no event, unlike Add.
void SurvivalEventExp::Spend(std::int64_t amount, Text*, const std::string&) {
    balance.Add(Utilities::Multiply(amount, -1));
}

void LootSurvivalEventCoin::SpawnCoinDrop(Vec2 startPos, std::int64_t coinAmount) const {
    DropInto(SURVIVAL_EVENT->coinsCollected, *SURVIVAL_EVENT->coinsCollectedText, startPos, coinAmount);
}

void LootSurvivalEventExp::Init(Unit& unit, Stat& amountStat) {
    // Binds a plain pointer to this loot, which therefore has to outlive the callback.
    PayOnDeath(unit, amountStat, std::bind_front(&LootSurvivalEventExp::SpawnExpDrop, this));
}

void LootSurvivalEventExp::SpawnExpDrop(Vec2 startPos, std::int64_t expAmount) const {
    SurvivalEventController* event = SURVIVAL_EVENT.Find();
    // The experience counts at once, and may open a choice before the drop has landed. Just the
    // texts wait for the drop, and Guard ties that callback to the controller.
    event->CheckLevelUp(expAmount);
    item->itemDropTemplate->Init(startPos, ScreenToField(event->expAmountText->Position()),
                                 Guard(event, [event] { event->UpdateExpTexts(); }));
}

void SurvivalEventEnemyWaveOfPhase::Describe(Fields& fields) {
    fields.Required(NAMED(waves));
    // A phase is left only from OnEnemyKilled, which needs a death to run.
    fields.Check(EnemyCount() > 0, "waves", "a phase without an enemy would never end");
}

std::int64_t SurvivalEventEnemyWaveOfPhase::EnemyCount() const {
    std::int64_t count = 0;
    for (const EnemyWave& wave : waves) count += wave.numberSpawn;
    return count;
}

void SurvivalEventEnemyWaves::Describe(Fields& fields) {
    fields.Required(NAMED(phases));
    // The controller reads phase 0 as soon as a battle starts.
    fields.Check(!phases.empty(), "phases", "at least one is needed");
}

void SurvivalEventEnemyWaves::CheckEnemies(std::size_t enemies, const Data& list) const {
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        const std::vector<EnemyWave>& waves = phases[phase].waves;
        for (std::size_t wave = 0; wave < waves.size(); ++wave) {
            // The cast turns a negative id into a huge number, so one comparison refuses both
            // ends: with 4 enemies, 0 to 3 pass, and -1 and 4 fail.
            if (std::size_t(waves[wave].characterId) < enemies) continue;
            const Data& where = Source().At("phases").items.at(phase).At("waves").items.at(wave).At("characterId");
            where.Fail(fmt::format("phase {}, wave {}: no enemy {} among the {} of {}:{}", phase + 1, wave + 1,
                                   waves[wave].characterId, enemies, *list.file, list.line));
        }
    }
}

void SurvivalEventPreBattleUpgrade::Describe(Fields& fields) {
    PreBattleUpgrade::Describe(fields);
    fields.Required(NAMED(levelInfors));
    fields.Check(!levelInfors.empty(), "levelInfors", "at least one is needed");
}

// The cost is stored with the level it leads to: with costs of 0, 100 and 250, level 1 asks for
// 250. At the last level the result is 0, which does not mean a free upgrade.
std::int64_t SurvivalEventPreBattleUpgrade::CostToUpgrade() const {
    return Level() < LastLevel() ? levelInfors[Level() + 1].costToUpgrade : 0;
}

} // namespace game
