/// The waves of a battle. In a remote document a wave is [characterId, numberSpawn, delayTime].
#pragma once

#include "game/core/RemoteDocument.h"

#include <array>
#include <vector>

namespace engine {
class Data;
class Fields;
} // namespace engine

namespace game {

struct EnemyWave {
    EnemyWave() = default;
    EnemyWave(int enemyIndex, int count, float delay) : characterId(enemyIndex), numberSpawn(count), delayTime(delay) {}
    /// Fewer than three numbers make an empty wave. Throws when they are not numbers.
    explicit EnemyWave(const Json& numbers);

    void Describe(engine::Fields& fields);
    std::array<float, 3> ToList() const { return {float(characterId), float(numberSpawn), delayTime}; }
    bool operator==(const EnemyWave&) const = default;

    int characterId = 0; ///< An index into the battle's enemies.
    int numberSpawn = 0;
    float delayTime = 0; ///< Seconds of scaled time after the wave before.
};

/// One battle's list. Throws when a wave names an enemy outside a roster of `enemyKinds`, or is beyond all reason,
/// naming the wave, the battle (as "the battle of age 2") and where the roster is written.
std::vector<EnemyWave> ReadWaves(const Json& list, std::size_t enemyKinds, const engine::Data& roster,
                                 std::string_view battle);

} // namespace game
