#include "game/units/UnitList.h"

#include "game/units/Unit.h"

namespace game {

const UnitList& UnitList::Empty() {
    static const UnitList empty;
    return empty;
}

void UnitList::Add(Unit& unit) {
    units.push_back(&unit);
    candidates.reserve(units.capacity());
    NoteMoved();
}

void UnitList::Remove(const Unit& unit) {
    std::erase(units, &unit);
    std::erase_if(candidates, [&](const Candidate& candidate) { return candidate.unit == &unit; });
}

void UnitList::Clear() {
    units.clear();
    candidates.clear();
}

void UnitList::Survey() {
    surveyedAt = Time().unscaledNow;
    candidates.clear();
    for (Unit* unit : units)
        if (unit->isTargetableUnit)
            candidates.push_back({unit->center->Position(), unit->size.GetCurrentValue(), unit->IsBase(), unit});
}

Unit* UnitList::FindNearest(Vec2 center, float size, bool includeBase) {
    if (surveyedAt != Time().unscaledNow) Survey();
    Unit* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Candidate& candidate : candidates) {
        const float gap = glm::distance(center, candidate.center) - size - candidate.size;
        if (gap <= least && (includeBase || !candidate.isBase)) {
            least = gap;
            nearest = candidate.unit;
        }
    }
    return nearest;
}

} // namespace game
