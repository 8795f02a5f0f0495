/*
 * Makes the waves of a battle, either bound by name through Describe or read from the number
 * triples of a remote document. The remote path checks in two stages: the constructor only
 * converts the numbers, and ReadWaves then holds the index against the battle's roster and the
 * count against the limit. The first bad wave throws, so a caller gets the whole list or nothing.
 */
#include "game/campaign/EnemyWave.h"

#include "game/core/GameComponent.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
/// A wave spawns within one frame, so a far larger one would freeze the game.
constexpr int LARGEST_WAVE = 1000;
constexpr double LONGEST_DELAY = 1e6;
} // namespace

EnemyWave::EnemyWave(const Json& numbers) {
    // A short entry keeps the defaults: index 0, no enemies, no delay.
    if (ArrayOf(numbers).size() < 3) return;
    characterId = WholeNumber(numbers[0]);
    numberSpawn = WholeNumber(numbers[1]);
    // Clamped while still a double, because converting a double beyond the range of float is
    // undefined.
    delayTime = float(std::clamp(numbers[2].get<double>(), -LONGEST_DELAY, LONGEST_DELAY));
}

void EnemyWave::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(characterId));
    fields.Within(0, LARGEST_WAVE).Required(NAMED(numberSpawn));
    fields.Within(0, LONGEST_DELAY).Required(NAMED(delayTime));
}

std::vector<EnemyWave> ReadWaves(const Json& list, std::size_t enemyKinds, const Data& roster,
                                 std::string_view battle) {
    std::vector<EnemyWave> waves;
    for (const Json& numbers : ArrayOf(list)) {
        const EnemyWave& wave = waves.emplace_back(numbers);
        // The cast turns a negative index into a huge one, so a single comparison refuses both
        // ends: with 3 enemies, 3 and -1 both fail. The wave is already in the list, so the size
        // in the message counts from 1.
        if (std::size_t(wave.characterId) >= enemyKinds)
            throw std::runtime_error(fmt::format("{}, wave {}: there is no enemy {} among the {} of {}:{}", battle,
                                                 waves.size(), wave.characterId, enemyKinds, *roster.file,
                                                 roster.line));
        if (wave.numberSpawn < 0 || wave.numberSpawn > LARGEST_WAVE)
            throw std::runtime_error(fmt::format("{}, wave {}: a wave of {} enemies; it may have 0 to {}", battle,
                                                 waves.size(), wave.numberSpawn, LARGEST_WAVE));
    }
    return waves;
}

} // namespace game
