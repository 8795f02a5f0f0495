// One whole frame of a fought battle, without drawing, beside the least that its choice of targets could cost.
// The budget is 8 times the reference at 250 a side, and 4 times at 1,000.
#include "game/battle/BattleController.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/units/Ally.h"
#include "game/units/Enemy.h"
#include "playtest/Player.h"
#include "support/Opening.h"
#include "support/Scratch.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

/// Somewhere on one half of the lane.
Vec2 Place(Random& random, float side) {
    return {side * random.Range(0.3f, 2.5f), random.Range(-1.0f, 0.5f)};
}

/// Footmen, archers and vikings, so there are blows, arrows, splashes, roars, deaths and coins. Whoever falls is
/// replaced at once, and that is counted too.
class Battle {
public:
    explicit Battle(std::size_t fighters) : perSide(fighters), player(support::OptionsFor(profile)) {
        player.Start();
        support::SkipOpening();
        player.WaitUntil([] { return Scenes().CurrentName() == "Game"; }, 10);
        player.Wait(0.1);
        BATTLE->basesTransform->DestroyChildren();
        BATTLE->status = BattleStatus::InProgress;
    }

    void Frame() {
        const Age& age = *DATA->timelines[0]->ages[2];
        Reinforce(BATTLE->allies, age.allies, -1);
        Reinforce(BATTLE->enemies, age.enemies, 1);
        player.Frame();
    }

    int spawned = 0;

private:
    template <class T>
    void Reinforce(const UnitList& side, const std::vector<Template<T>>& kinds, float half) {
        for (; side.size() < perSide; ++spawned)
            random.Pick(kinds)->Spawn(Place(random, half), *BATTLE->charactersTransform);
    }

    std::size_t perSide;
    Random random;
    support::ScratchFolder profile;
    playtest::Player player;
};

void BattleFrame(benchmark::State& state) {
    constexpr int FRAMES_TO_ENGAGE = 300;
    Battle battle(state.range(0));
    for (int i = 0; i < FRAMES_TO_ENGAGE; ++i) battle.Frame();
    battle.spawned = 0;
    for (auto _ : state) battle.Frame();
    state.counters["deaths"] = battle.spawned;
    if (battle.spawned == 0) state.SkipWithError("nobody fell, so the battle did not run");
}

/// The bare scan: each fighter of both sides finds its nearest enemy in flat arrays.
void NearestTargetReference(benchmark::State& state) {
    struct Side {
        std::vector<float> x, y, size;
    };
    const int count = int(state.range(0));
    Random random;
    std::array<Side, 2> sides;
    for (int side : {0, 1}) {
        for (int i = 0; i < count; ++i) {
            const Vec2 place = Place(random, side ? 1 : -1);
            sides[side].x.push_back(place.x);
            sides[side].y.push_back(place.y);
            sides[side].size.push_back(random.Range(0.2f, 0.4f));
        }
    }
    for (auto _ : state) {
        for (int side : {0, 1}) {
            const Side &own = sides[side], &other = sides[1 - side];
            for (int i = 0; i < count; ++i) {
                int nearest = 0;
                float least = UNBOUNDED;
                for (int k = 0; k < count; ++k) {
                    const float dx = own.x[i] - other.x[k], dy = own.y[i] - other.y[k];
                    const float gap = std::sqrt(dx * dx + dy * dy) - own.size[i] - other.size[k];
                    if (gap <= least) least = gap, nearest = k;
                }
                benchmark::DoNotOptimize(nearest);
            }
        }
    }
}

BENCHMARK(BattleFrame)->Arg(25)->Arg(250)->Arg(1000)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(NearestTargetReference)->Arg(25)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
