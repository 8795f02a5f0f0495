#include "game/stats/LoopModifiers.h"

#include "game/core/DataController.h"

namespace game {
namespace {

/// Prices grow eightfold with each age.
float PriceGrowth() {
    return std::exp2(3 * float(DATA->CurrentAge()));
}

} // namespace

float LoopGrowthPercent(float growth, float perTimeline) {
    return 100 * (perTimeline * float(DATA->CurrentTimeline()) * growth + (growth - 1));
}

float EnemyStatLoopTimelineModifier::Value() const {
    const auto timeline = float(DATA->CurrentTimeline());
    return 100 * timeline + std::clamp(2 * timeline, 0.0f, 500.0f) * (timeline - 1);
}

float RecurringEventEnemyStatModifier::Value() const {
    return 50 * float(DATA->CurrentTimeline());
}

float EvolutionCostLoopTimelineModifier::Value() const {
    return LoopGrowthPercent(PriceGrowth(), 0.12f);
}

float AllyPriceLoopTimelineModifier::Value() const {
    return LoopGrowthPercent(PriceGrowth(), 0.04f);
}

} // namespace game
