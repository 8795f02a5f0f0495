/*
 * Calls each feature's registration function on the engine's one type registry. The macro declares
 * the function right where it calls it, so no feature needs a header for this, and a name without
 * a definition fails at link time.
 */
#include "app/GameTypes.h"

#include "engine/Types.h"

/// Each feature's Types.cpp defines Register<Feature>Types.
#define REGISTER(Feature)                                                                                              \
    void Register##Feature##Types(engine::TypeRegistry&);                                                              \
    Register##Feature##Types(engine::Types())

namespace game {

// A function declared inside a body belongs to the enclosing namespace, so this one must be in
// `game` for REGISTER(Ad) to mean game::RegisterAdTypes.
void RegisterFeatures() {
    REGISTER(Account);
    REGISTER(Ad);
    REGISTER(Analytics);
    REGISTER(Backend);
    REGISTER(Battle);
    REGISTER(Calendar);
    REGISTER(Campaign);
    REGISTER(Card);
    REGISTER(Chest);
    REGISTER(Core);
    REGISTER(Dungeon);
    REGISTER(Survival);
    REGISTER(Effect);
    REGISTER(Event);
    REGISTER(Evolution);
    REGISTER(Interface);
    REGISTER(Item);
    REGISTER(Loot);
    REGISTER(Mail);
    REGISTER(Mastery);
    REGISTER(Menu);
    REGISTER(Mission);
    REGISTER(Notice);
    REGISTER(Reminder);
    REGISTER(Shop);
    REGISTER(Skill);
    REGISTER(Stat);
    REGISTER(Summon);
    REGISTER(Support);
    REGISTER(Tutorial);
    REGISTER(Unit);
    REGISTER(Unlock);
    REGISTER(Upgrade);
    REGISTER(Weapon);
}

} // namespace game

void app::RegisterGameTypes() {
    game::RegisterFeatures();
}
