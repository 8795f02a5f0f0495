/// The modifiers that make the campaign dearer and harder with each age and each timeline. All give percents.
#pragma once

#include "game/stats/Modifier.h"

namespace game {

/// 100 x (the share that `growth` raised to the steps adds over 1, plus `perTimeline` of that power for every
/// timeline left behind).
class LoopGrowthModifier : public Modifier {
public:
    void Describe(Fields& fields) override;
    float Value() const override;

protected:
    /// How many times `growth` applies.
    virtual int Steps() const = 0;

private:
    float growth = 1;
    float perTimeline = 0;
};

class EnemyStatLoopTimelineModifier : public Modifier {
public:
    void Describe(Fields& fields) override;
    float Value() const override;

private:
    float percentPerTimeline = 0;
    float rampPerTimeline = 0; ///< Of the part that also grows with the timelines before.
    float largestRamp = 0;
};

class RecurringEventEnemyStatModifier : public Modifier {
public:
    void Describe(Fields& fields) override;
    float Value() const override;

private:
    float percentPerTimeline = 0;
};

/// Grows with the age.
class EvolutionCostLoopTimelineModifier : public LoopGrowthModifier {
protected:
    int Steps() const override;
};

/// Grows with the age.
class AllyPriceLoopTimelineModifier : public LoopGrowthModifier {
protected:
    int Steps() const override;
};

} // namespace game
