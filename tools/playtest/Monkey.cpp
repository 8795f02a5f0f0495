/*
 * Plays the game at random until a stretch of virtual time is over. Each round lists the live
 * buttons afresh, makes one gesture and waits a random while.
 */
#include "playtest/Monkey.h"

#include "engine/graphics/Camera.h"
#include "playtest/Screen.h"

namespace playtest {

void RunMonkey(Player& player, engine::Random& random, double seconds) {
    const auto anywhere = [&] {
        // Drawn in its own statement because the order in which arguments are evaluated is
        // unspecified; inline, x and y could swap their draws between compilers.
        const float x = random.Range(-0.5f, 0.5f);
        return engine::Vec2(x, random.Range(-0.5f, 0.5f)) * engine::SCREEN_SIZE;
    };
    player.Start();
    const auto end = player.Clock().Uptime() + std::chrono::duration<double>(seconds);
    while (player.Clock().Uptime() < end) {
        const std::vector<engine::Node*> buttons = LiveButtons();
        const int choice = random.Range(0, 100);
        const engine::Vec2 point = anywhere();
        // Without live buttons this share falls to the random tap, which then takes about 90
        // rounds in 100 instead of 10.
        if (choice < 80 && !buttons.empty())
            player.Tap(*random.Pick(buttons));
        else if (choice < 90)
            player.Tap(point);
        else
            player.Drag(point, anywhere());
        // Often in the middle of an animation, where most faults hide.
        player.Wait(random.Range(0.0f, random.Range(0, 3) == 0 ? 0.1f : 1.0f));
    }
}

} // namespace playtest
