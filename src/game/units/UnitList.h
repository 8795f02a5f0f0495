/// The live units of one side, in the order in which they joined. Units add and remove themselves.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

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
    Unit& operator[](std::size_t index) const { return *units.at(index); }

    /// The units that are a T now. The pointers hold until the end of the frame, also for those that die meanwhile.
    template <class T = Unit>
    std::vector<T*> Snapshot() const {
        std::vector<T*> matches;
        for (Unit* unit : units)
            if (T* match = dynamic_cast<T*>(unit)) matches.push_back(match);
        return matches;
    }

    /// The targetable unit whose edge is nearest to that of a body at `center`; the later one of a tie.
    /// Units stand still while a frame's decisions are made, so their places are read once a frame.
    Unit* FindNearest(Vec2 center, float size, bool includeBase);
    /// For code that moves a unit in the midst of the decisions.
    void NoteMoved() { surveyedAt.reset(); }

private:
    struct Candidate {
        Vec2 center;
        float size;
        bool isBase;
        Unit* unit;
    };

    void Survey();

    std::vector<Unit*> units;
    std::vector<Candidate> candidates; ///< Always has room for every unit, so that a survey never allocates.
    std::optional<double> surveyedAt;  ///< The frame's unscaled time.
};

} // namespace game
