/*
 * Builds the battlefield and runs the battle on it, with `status` as the switch: food is added and
 * enemies are spawned only while it is InProgress. LayOut has to come before Begin, which uses the
 * ally base, and ShowBattleUI before StartFood and Finish, which use the battle UI without testing
 * for it. Food and waves run as two routines over time; starting either one replaces its
 * predecessor, and Finish stops both.
 */
#include "game/battle/BattleController.h"

#include "engine/navigation/NavigationGrid.h"
#include "game/battle/BattleUI.h"
#include "game/battle/X2Button.h"
#include "game/campaign/Map.h"
#include "game/cards/SkillCardController.h"
#include "game/cards/SkillCardsState.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/ui/GameStateController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIStatus.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"
#include "game/units/HealthBar.h"

namespace game {
namespace {

/// Level with `from` in x, and anywhere from its y to that of `to`.
Vec2 PlaceBetween(Vec2 from, Vec2 to) {
    return {from.x, Rng().Range(from.y, to.y)};
}

} // namespace

void BattleController::Describe(Fields& fields) {
    fields.Required(NAMED(mapsTransform, basesTransform, charactersTransform, projectilesTransform, itemsDropTransform,
                          vfxsTransform));
    fields.Required(NAMED(astarPath, battleUITemplate, difficulties));
    fields.Check(!difficulties.empty(), "difficulties", "at least one is needed");
    fields.Action("SetActiveX2Button", &BattleController::SetActiveX2Button);
    fields.Action("OnX2SpeedTutorial", &BattleController::OnX2SpeedTutorial);
}

void BattleController::Reset() {
    allies.Clear();
    enemies.Clear();
    mapsTransform->DestroyChildren();
    basesTransform->DestroyChildren();
}

void BattleController::LayOut(const Map& mapTemplate, const BaseAlly& baseAllyTemplate,
                              const BaseEnemy* baseEnemyTemplate) {
    Reset();
    map = Instantiate(mapTemplate, *mapsTransform);
    baseAlly = baseAllyTemplate.Spawn<BaseAlly>(map->baseAllyPos->Position(), *basesTransform, 0);
    // Without a template `baseEnemy` is not assigned here; Begin and EnemySpawnPosition go by
    // whether the handle is empty.
    if (baseEnemyTemplate)
        baseEnemy = baseEnemyTemplate->Spawn<BaseEnemy>(map->baseEnemyPos->Position(), *basesTransform, 0);
}

void BattleController::ShowBattleUI(Node& parent) {
    if (battleUI) battleUI->GetNode().Destroy();
    battleUI = Instantiate(*battleUITemplate, parent);
}

void BattleController::Begin(const Clip& music, std::vector<Template<Ally>> allyKinds,
                             std::vector<Template<Enemy>> enemyKinds) {
    status = BattleStatus::InProgress;
    TIME_CONTROLLER->CalculateTimeScale();
    AUDIO->PlayMusic(music);
    UIC->bottomUI->SetActive(false);
    baseAlly->healthBar->SetActive(true);
    if (baseEnemy) baseEnemy->healthBar->SetActive(true);
    alliesJoinBattle = std::move(allyKinds);
    enemiesJoinBattle = std::move(enemyKinds);
    // The new map is in place by now, so the path grid is built from it and not from the last one.
    ScanAstarPath();
}

bool BattleController::Finish(BattleStatus result, const Clip& jingle) {
    // The first result stands: a Lose that follows a Win returns false and leaves the status and
    // the music alone. Abandoning a battle passes None, which ends it just the same.
    if (!IsInProgress()) return false;
    status = result;
    TIME_CONTROLLER->CalculateTimeScale();
    AUDIO->StopMusic();
    AUDIO->PlaySfx(jingle);
    StopSpawnEnemy();
    StopFoodProductionProcess();
    battleUI->Hide();
    return true;
}

void BattleController::DismissUnits() {
    for (UnitList* side : {&allies, &enemies}) {
        // Goes over a snapshot, so that a unit may leave its list during OnBattleFinish without
        // upsetting the loop.
        for (Unit* unit : side->Snapshot()) unit->OnBattleFinish();
        side->Clear();
    }
}

void BattleController::CreateAllySpawnButton(const std::vector<Template<Ally>>& allyKinds) {
    for (const Template<Ally>& ally : allyKinds) battleUI->AddSpawnButton(ally);
}

void BattleController::InitSkillCard() {
    for (const SkillCardSlot* slot : GAME_STATE->skillCardsState->skillCardSlots)
        if (SkillCard* card = slot->EquippedCard())
            SKILL_CONTROLLER->SpawnUseSkillCardButton(*card, *battleUI->useSkillCardButtonTransform);
}

void BattleController::StartFood(std::int64_t startingFood, float foodProduction) {
    // ChangeFood ignores the amount and the production loop ends at once unless the battle is in
    // progress, so Begin has to come first.
    ChangeFood(startingFood);
    StartFoodProductionProcess(foodProduction);
    battleUI->getMoreFoodButton->Init(foodProduction);
}

void BattleController::StartFoodProductionProcess(float foodProduction) {
    StopFoodProductionProcess();
    // A rate of 0 or less starts no routine, which also keeps ProduceFood from dividing by zero.
    if (foodProduction > 0) foodProductionRoutine = StartRoutine(ProduceFood(foodProduction));
}

Routine BattleController::ProduceFood(float foodProduction) {
    // The rate becomes the time for one unit: at 0.5 a second the bar fills for 2 seconds, and
    // then 1 food is added.
    const float seconds = 1 / foodProduction;
    while (IsInProgress() && battleUI) {
        battleUI->FillFoodBar(seconds);
        co_await Wait(seconds);
        ChangeFood(1);
    }
}

void BattleController::ChangeFood(std::int64_t amount) {
    if (!IsInProgress()) return;
    battleUI->currentFood += amount;
    Utilities::ShowQuantity(*battleUI->currentFoodText, battleUI->currentFood);
    // Sent after the total has changed, so that listeners read the new amount.
    EventBus::EmitEvent("OnFoodChange");
}

void BattleController::StartSpawnEnemy(std::vector<Template<Enemy>> enemyKinds, std::vector<EnemyWave> enemyWaves,
                                       BeforeEnemySpawned onBeforeEnemySpawned, EnemySpawned onEnemySpawned) {
    StopSpawnEnemy();
    spawnEnemyRoutine = StartRoutine(SpawnWaves(std::move(enemyKinds), std::move(enemyWaves),
                                                std::move(onBeforeEnemySpawned), std::move(onEnemySpawned)));
}

// A coroutine that outlives the call that started it, so it takes its lists and callbacks by
// value. Waves come strictly one after another: with a delay of 3 and a number of 5, the first
// callback runs at once, and 3 seconds later five enemies appear together. The next wave's delay
// starts only then.
Routine BattleController::SpawnWaves(std::vector<Template<Enemy>> enemyKinds, std::vector<EnemyWave> enemyWaves,
                                     BeforeEnemySpawned onBeforeEnemySpawned, EnemySpawned onEnemySpawned) {
    for (const EnemyWave& wave : enemyWaves) {
        // `characterId` is an index into `enemyKinds`; one outside the list makes `at` throw.
        const Enemy& kind = *enemyKinds.at(wave.characterId);
        if (onBeforeEnemySpawned) onBeforeEnemySpawned(wave, kind);
        co_await Wait(wave.delayTime);
        // Tested for each enemy, so a battle that ends during the wait, or between two spawns,
        // gets no more of them.
        for (int i = 0; i < wave.numberSpawn && IsInProgress(); ++i) {
            Enemy& enemy = kind.Spawn<Enemy>(EnemySpawnPosition(), *charactersTransform, 0);
            if (onEnemySpawned) onEnemySpawned(enemy);
        }
    }
}

Vec2 BattleController::AllySpawnPosition() const {
    return PlaceBetween(baseAlly->spawnCharacterTransformFrom->Position(),
                        baseAlly->spawnCharacterTransformTo->Position());
}

Vec2 BattleController::EnemySpawnPosition() const {
    if (baseEnemy)
        return PlaceBetween(baseEnemy->spawnCharacterTransformFrom->Position(),
                            baseAlly->spawnCharacterTransformTo->Position());
    // With no enemy base, its marker on the map still gives x, and the map's lower and upper
    // bounds give the range of y.
    return PlaceBetween({map->baseEnemyPos->Position().x, map->lowerBoundPos->Position().y},
                        map->upperBoundPos->Position());
}

void BattleController::ScanAstarPath() {
    astarPath->Scan();
}

// Walks the difficulties, taking off the timelines that each one spans. With spans 3, 2 and 5,
// timeline number 4 leaves 1 after the first and -1 after the second, so the second is chosen;
// number 3 leaves 0 and stays with the first. The last one's span is not looked at, so it covers
// all later timelines. Describe requires at least one entry, without which `begin` could not be
// read.
void BattleController::SetDifficultyLocalizeText(Text& text) const {
    const int timelineNumber = DATA->CurrentTimeline() + 1;
    auto difficulty = difficulties.begin();
    for (int left = timelineNumber;
         difficulty + 1 != difficulties.end() && (left -= difficulty->timelineAmountRequire) > 0;)
        ++difficulty;
    text.SetTerm(difficulty->nameLocalizedString,
                 {{"x", fmt::format("{}-{}", timelineNumber, DATA->CurrentAge() + 1)}});
}

void BattleController::SetActiveX2Button(bool shown) {
    // Does nothing while there is no battle UI.
    if (battleUI) battleUI->x2Button->SetActive(shown);
}

void BattleController::OnX2SpeedTutorial() {
    if (battleUI) battleUI->x2Button->OnFreeToChangeSpeedScale();
}

} // namespace game
