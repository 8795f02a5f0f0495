/// The live units of one side, in the order in which they joined. Units add and remove themselves.
#pragma once

#include "engine/physics/Collider.h"
#include "game/core/GameComponent.h"

namespace game {

class Character;
class Unit;

class UnitList {
public:
    static const UnitList& Empty();

    void Add(Unit& unit);
    void Remove(const Unit& unit);
    /// The units themselves are not touched.
    void Clear();

    /// For loops that neither spawn nor harm; any other walks a Snapshot.
    auto begin() const { return units.begin(); }
    auto end() const { return units.end(); }
    std::size_t size() const { return units.size(); }
    bool empty() const { return units.empty(); }
    /// How many have been added since the list was made, the latest one included.
    std::size_t Joined() const { return joined; }
    Unit& operator[](std::size_t index) const { return *units.at(index); }

    /// The units that are a T now. The pointers hold until the end of the frame, also for those that die meanwhile.
    template <class T = Unit>
    std::vector<T*> Snapshot() const {
        std::vector<T*> matches;
        for (Unit* unit : units)
            if (T* match = dynamic_cast<T*>(unit)) matches.push_back(match);
        return matches;
    }

    /// A snapshot of the characters whose bodies touch the area at this moment.
    std::vector<Character*> CharactersTouching(const Collider& area) const;

    // For decisions. Units stand still while those are made, so their places are read once a frame.

    /// The targetable unit whose edge is nearest to that of a body at `center`; the later one of a tie.
    Unit* FindNearest(Vec2 center, float size, bool includeBase);
    bool AnyCharacterTouches(const Collider& area);
    /// For code that moves a unit in the midst of the decisions.
    void NoteMoved() { surveyedAt = bodiesSurveyedAt = std::nullopt; }

private:
    struct Candidate {
        Vec2 center;
        float size;
        bool isBase;
        Unit* unit;
    };

    struct Body {
        Shape shape;
        Unit* unit;
    };

    void Survey();
    void SurveyBodies();

    std::vector<Unit*> units;
    std::size_t joined = 0;
    std::vector<Candidate> candidates; ///< Always has room for every unit, so that a survey never allocates.
    std::optional<double> surveyedAt;  ///< The frame's unscaled time.
    std::vector<Body> bodies;
    std::optional<double> bodiesSurveyedAt;
};

} // namespace game
