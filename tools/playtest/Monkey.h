/// Random taps and drags, mostly on live buttons, to shake out crashes and dead ends.
#pragma once

#include "engine/Random.h"
#include "playtest/Player.h"

namespace playtest {

/// For `seconds` of virtual time.
void RunMonkey(Player& player, engine::Random& random, double seconds);

} // namespace playtest
