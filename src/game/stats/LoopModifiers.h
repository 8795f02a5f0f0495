/// The modifiers that make the campaign dearer and harder with each age and each timeline. All give percents.
#pragma once

#include "game/stats/Modifier.h"

namespace game {

/// 100 x (the share that `growth` adds over 1, plus `perTimeline` of it for every timeline left behind).
float LoopGrowthPercent(float growth, float perTimeline);

class EnemyStatLoopTimelineModifier : public Modifier {
public:
    float Value() const override;
};

class RecurringEventEnemyStatModifier : public Modifier {
public:
    float Value() const override;
};

class EvolutionCostLoopTimelineModifier : public Modifier {
public:
    float Value() const override;
};

class AllyPriceLoopTimelineModifier : public Modifier {
public:
    float Value() const override;
};

} // namespace game
