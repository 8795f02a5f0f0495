#include "app/GameTypes.h"

#include "engine/Types.h"

/// Each feature's Types.cpp defines Register<Feature>Types.
#define REGISTER(Feature)                                                                                              \
    void Register##Feature##Types(engine::TypeRegistry&);                                                              \
    Register##Feature##Types(engine::Types())

namespace game {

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
    REGISTER(Effect);
    REGISTER(Dungeon);
    REGISTER(Event);
    REGISTER(Evolution);
    REGISTER(Interface);
    REGISTER(Item);
    REGISTER(Menu);
    REGISTER(Notice);
    REGISTER(Loot);
    REGISTER(Shop);
    REGISTER(Mail);
    REGISTER(Mastery);
    REGISTER(Mission);
    REGISTER(Stat);
    REGISTER(Summon);
    REGISTER(Unit);
    REGISTER(Unlock);
    REGISTER(Upgrade);
    REGISTER(Weapon);
}

} // namespace game

void app::RegisterGameTypes() {
    game::RegisterFeatures();
}
