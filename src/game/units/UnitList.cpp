/*
 * Keeps one side's units and answers which of them are near or touching. CharactersTouching
 * measures the bodies at the moment of the call, while FindNearest and AnyCharacterTouches read
 * surveys that are taken at most once a frame unless voided. Add, Clear and NoteMoved void the
 * surveys, and Remove strikes the unit out of them, so no answer names a unit that has left.
 */
#include "game/units/UnitList.h"

#include "game/units/Character.h"

namespace game {
namespace {

// CharactersTouching casts what passes this test to Character unchecked, so every unit that is not
// a base has to be one.
bool HasCharacterBody(const Unit& unit) {
    return !unit.IsBase() && unit.Body().IsLive();
}

} // namespace

const UnitList& UnitList::Empty() {
    static const UnitList empty;
    return empty;
}

void UnitList::Add(Unit& unit) {
    units.push_back(&unit);
    ++joined;
    candidates.reserve(units.capacity());
    bodies.reserve(units.capacity());
    NoteMoved();
}

// The surveys stay valid for the others, whose places have not changed, so no new survey is
// needed.
void UnitList::Remove(const Unit& unit) {
    std::erase(units, &unit);
    std::erase_if(candidates, [&](const Candidate& candidate) { return candidate.unit == &unit; });
    std::erase_if(bodies, [&](const Body& body) { return body.unit == &unit; });
}

// `joined` is left alone, since it counts over the whole life of the list.
void UnitList::Clear() {
    units.clear();
    NoteMoved();
}

std::vector<Character*> UnitList::CharactersTouching(const Collider& area) const {
    std::vector<Character*> touching;
    if (!area.IsLive()) return touching;
    const Shape shape = area.WorldShape();
    for (Unit* unit : units)
        if (HasCharacterBody(*unit) && shape.Overlaps(unit->Body().WorldShape()))
            touching.push_back(static_cast<Character*>(unit));
    return touching;
}

void UnitList::SurveyBodies() {
    bodiesSurveyedAt = Time().unscaledNow;
    bodies.clear();
    for (Unit* unit : units)
        if (HasCharacterBody(*unit)) bodies.push_back({unit->Body().WorldShape(), unit});
}

bool UnitList::AnyCharacterTouches(const Collider& area) {
    if (!area.IsLive()) return false;
    if (bodiesSurveyedAt != Time().unscaledNow) SurveyBodies();
    // Only the bodies come from the survey; the area is measured anew at each call.
    const Shape shape = area.WorldShape();
    return std::ranges::any_of(bodies, [&](const Body& body) { return shape.Overlaps(body.shape); });
}

// `isTargetableUnit` is read here too, so a change to it counts from the next survey on.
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
        // Centres 10 apart with sizes 1 and 2 leave a gap of 7. Overlapping units have a negative
        // gap, and the deepest overlap ranks as nearest.
        const float gap = glm::distance(center, candidate.center) - size - candidate.size;
        if (gap <= least && (includeBase || !candidate.isBase)) {
            least = gap;
            nearest = candidate.unit;
        }
    }
    return nearest;
}

} // namespace game
