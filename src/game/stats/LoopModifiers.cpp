/*
 * Derives percentages from the timeline and age that DATA holds at the moment of each call.
 */
#include "game/stats/LoopModifiers.h"

#include "game/core/DataController.h"

namespace game {

void LoopGrowthModifier::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Within(0, LARGEST_GROWTH).Required(NAMED(growth));
    fields.Above(-1, LARGEST_GROWTH).Required(NAMED(perTimeline));
}

float LoopGrowthModifier::Value() const {
    // With growth 1.5, two steps, perTimeline 0.2 and timeline 1, the power is 2.25 and the result
    // 100 * (0.45 + 1.25) = 170.
    const float power = std::pow(growth, float(Steps()));
    return 100 * (perTimeline * float(DATA->CurrentTimeline()) * power + (power - 1));
}

void EnemyStatLoopTimelineModifier::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Free().Required(NAMED(percentPerTimeline, rampPerTimeline, largestRamp));
}

float EnemyStatLoopTimelineModifier::Value() const {
    const auto timeline = float(DATA->CurrentTimeline());
    // With 10 percent, a ramp of 2 capped at 5 and timeline 3, this gives 30 + 5 * 2 = 40. On
    // timeline 0 the ramp is 0, so the factor of -1 has no effect.
    return percentPerTimeline * timeline + std::clamp(rampPerTimeline * timeline, 0.0f, largestRamp) * (timeline - 1);
}

void RecurringEventEnemyStatModifier::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Free().Required(NAMED(percentPerTimeline));
}

float RecurringEventEnemyStatModifier::Value() const {
    return percentPerTimeline * float(DATA->CurrentTimeline());
}

int EvolutionCostLoopTimelineModifier::Steps() const {
    return DATA->CurrentAge();
}

int AllyPriceLoopTimelineModifier::Steps() const {
    return DATA->CurrentAge();
}

} // namespace game
