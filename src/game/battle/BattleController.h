/// A running battle: its status, its map and bases, the live units of each side, the food and the enemy waves.
/// The campaign, the dungeons and the survival event all drive it through the same steps:
/// LayOut, Begin, StartSpawnEnemy and StartFood; then Finish and DismissUnits.
#pragma once

#include "game/campaign/EnemyWave.h"
#include "game/core/Singleton.h"
#include "game/units/UnitList.h"

namespace engine {
class NavigationGrid;
}

namespace game {

class Ally;
class BaseAlly;
class BaseEnemy;
class BattleUI;
class Enemy;
class Map;

enum class BattleStatus { None, InProgress, Win, Lose };

struct BattleDifficulty {
    void Describe(Fields& fields) {
        fields.AtLeast(0).Required(NAMED(timelineAmountRequire));
        fields.Required(NAMED(nameLocalizedString));
    }

    int timelineAmountRequire = 0; ///< How many timelines it spans.
    Term nameLocalizedString;
};

class BattleController : public Singleton<BattleController> {
public:
    using BeforeEnemySpawned = std::function<void(const EnemyWave&, const Enemy&)>;
    using EnemySpawned = std::function<void(Enemy&)>;

    void Describe(Fields& fields) override;

    bool IsInProgress() const { return status == BattleStatus::InProgress; }

    /// Destroys the map and the bases and forgets the live units.
    void Reset();
    /// Reset, then the map with the bases on it. A mode without an enemy base passes none.
    void LayOut(const Map& mapTemplate, const BaseAlly& baseAllyTemplate, const BaseEnemy* baseEnemyTemplate);
    /// In place of the last one, so its food is 0.
    void ShowBattleUI(Node& parent);

    /// Sets the battle in progress on the map that is laid out, with these kinds of fighter. No clip keeps the music.
    void Begin(const Clip& music, std::vector<Template<Ally>> allyKinds, std::vector<Template<Enemy>> enemyKinds);
    /// Stops the food, the waves, the speed-up and the music, and plays the jingle. A battle ends once: when it is
    /// not in progress, nothing happens and false is returned.
    bool Finish(BattleStatus result, const Clip& jingle);
    /// Lets every live unit pose or leave, by the result.
    void DismissUnits();

    void CreateAllySpawnButton(const std::vector<Template<Ally>>& allyKinds);
    /// A button for each card in a slot.
    void InitSkillCard();
    /// Gives the starting food and starts the production, in units a second, and the offer of more.
    void StartFood(std::int64_t startingFood, float foodProduction);
    void StartFoodProductionProcess(float foodProduction);
    void StopFoodProductionProcess() { foodProductionRoutine.Stop(); }
    /// Only while the battle is in progress.
    void ChangeFood(std::int64_t amount);

    /// In place of any waves that are still coming. Either callback may be empty.
    void StartSpawnEnemy(std::vector<Template<Enemy>> enemyKinds, std::vector<EnemyWave> enemyWaves,
                         BeforeEnemySpawned onBeforeEnemySpawned, EnemySpawned onEnemySpawned);
    void StopSpawnEnemy() { spawnEnemyRoutine.Stop(); }
    /// Both draw a place in the lane, at that side's base.
    Vec2 AllySpawnPosition() const;
    Vec2 EnemySpawnPosition() const;

    void ScanAstarPath();
    /// The campaign position, such as "Normal 1-3".
    void SetDifficultyLocalizeText(Text& text) const;
    void SetActiveX2Button(bool shown);
    /// The tutorial's gift of the speed-up.
    void OnX2SpeedTutorial();

    Handle<NavigationGrid> astarPath;
    Handle<Node> mapsTransform;
    Handle<Node> basesTransform;
    Handle<Node> charactersTransform;
    Handle<Node> projectilesTransform;
    Handle<Node> itemsDropTransform;
    Handle<Node> vfxsTransform;

    BattleStatus status = BattleStatus::None;
    Handle<BattleUI> battleUI;
    Handle<Map> map;
    Handle<BaseAlly> baseAlly;
    Handle<BaseEnemy> baseEnemy;
    UnitList allies;
    UnitList enemies;
    std::vector<Template<Ally>> alliesJoinBattle;
    std::vector<Template<Enemy>> enemiesJoinBattle;

private:
    Routine ProduceFood(float foodProduction);
    Routine SpawnWaves(std::vector<Template<Enemy>> enemyKinds, std::vector<EnemyWave> enemyWaves,
                       BeforeEnemySpawned onBeforeEnemySpawned, EnemySpawned onEnemySpawned);

    Template<BattleUI> battleUITemplate;
    std::vector<BattleDifficulty> difficulties;
    RoutineHandle foodProductionRoutine;
    RoutineHandle spawnEnemyRoutine;
};

} // namespace game
