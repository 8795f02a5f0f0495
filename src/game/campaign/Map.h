/// The points of a battle's map.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class Map : public GameComponent {
public:
    void Describe(Fields& fields) override {
        fields.Required(NAMED(baseAllyPos, baseEnemyPos, lowerBoundPos, upperBoundPos));
    }

    Handle<Node> baseAllyPos;
    Handle<Node> baseEnemyPos;
    Handle<Node> lowerBoundPos; ///< The lane's limits, between which enemies appear when there is no enemy base.
    Handle<Node> upperBoundPos;
};

} // namespace game
