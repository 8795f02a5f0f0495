/// A battle in progress on an empty field, and fighters with plain numbers that no balancing will change.
#pragma once

#include "engine/assets/DataFolder.h"
#include "game/battle/BattleController.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"
#include "game/weapons/WeaponAttackPoint.h"
#include "support/GameTest.h"

#include <map>

namespace game {

class FightTest : public support::GameTest {
protected:
    void SetUp() override {
        StartGame();
        BATTLE->basesTransform->DestroyChildren();
        BATTLE->baseAlly = nullptr;
        BATTLE->baseEnemy = nullptr;
        BATTLE->status = BattleStatus::InProgress;
    }

    /// The same text gives the same template, and so the same pool.
    template <class T>
    Template<T> TemplateOf(const std::string& yaml) {
        return Read<Template<T>>(templates.try_emplace(yaml, Data::Parse(yaml, "the test")).first->second);
    }

    /// Unless `keys` say otherwise it has 100 health, size 0.25 and range 0.5, does no harm and cannot walk.
    /// Its blow falls 0.45 s into a swing of 1 s.
    template <class T>
    T& Add(Vec2 at, const std::string& keys = "", float lifespan = 0) {
        std::string yaml = "{" + keys;
        const std::string side = std::same_as<T, Ally> ? "units/ally" : "units/enemy";
        const std::map<std::string, std::string> defaults{{"use", side},    {"figure", "fighters/clubber"},
                                                          {"rig", "swing"}, {"health", "100"},
                                                          {"damage", "0"},  {"radius", "0.25"},
                                                          {"range", "0.5"}, {"PathFollower", "~"},
                                                          {"stature", "1"}};
        const Data given = Data::Parse(yaml + "}", "the test");
        for (const auto& [key, value] : defaults)
            if (!given.Find(key)) yaml += (yaml.size() > 1 ? ", " : "") + key + ": " + value;
        return TemplateOf<T>(yaml + "}")->template Spawn<T>(at, *BATTLE->charactersTransform, lifespan);
    }

    BaseEnemy& AddEnemyBase(Vec2 at, const std::string& keys = "") {
        const std::string yaml = "{use: units/base_enemy, sprite: bases/stone, health: 100, " + keys + "}";
        BATTLE->baseEnemy = TemplateOf<BaseEnemy>(yaml)->Spawn<BaseEnemy>(at, *BATTLE->basesTransform);
        return *BATTLE->baseEnemy;
    }

    static float Health(const Unit& unit) { return unit.health.GetCurrentValue(); }
    static void Set(Stat& stat, float value) { stat.CalculateBaseValue(value, -UNBOUNDED, UNBOUNDED); }
    /// How many nodes of that name are in play below `parent`.
    static int Count(const std::string& name, Node& parent = Scenes().SceneRoot()) {
        int count = parent.IsActive() && parent.name == name;
        for (Node* child : parent.Children()) count += Count(name, *child);
        return count;
    }
    void Frames(int count) {
        while (count-- > 0) player->Frame();
    }

private:
    std::map<std::string, Data> templates;
};

} // namespace game
