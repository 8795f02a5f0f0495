/// Players of the campaign, for whole-game tests and for measuring the balance. They read the game's state to decide,
/// but act by touch alone, and watch no ad.
#pragma once

#include "playtest/Player.h"

#include <iosfwd>

namespace playtest {

class Autoplay {
public:
    enum class Style {
        /// Opens chests, evolves, summons, studies and shops between battles, and fields every kind in turn.
        Plain,
        /// A newcomer: fights the battle that the home page shows, fields the first kind whenever it can, and does
        /// nothing else but what the guide points at.
        Stranger,
    };

    Autoplay(Player& autoPlayer, std::ostream& output) : player(autoPlayer), out(output) {}

    /// From any screen. Prints a line for each battle, and throws when the game gets stuck.
    void PlayBattles(int count, Style style = Style::Plain);

private:
    /// Closes whatever is in the way, until the pages can be used.
    void ClearTheWay();
    /// One step of that; false when there is nothing in the way.
    bool DismissOne();
    /// Taps the tab until its page shows; false when the tab is locked.
    bool OpenTab(const std::string& name);
    /// Taps a button if it is live now.
    bool TryTap(const std::string& name, double thenWait = 0.1);

    /// Everything between two battles, up to choosing the next.
    void Prepare();
    /// Back to the home page, if the guide or a notice has left the player elsewhere; what a stranger does between
    /// battles.
    void ShowTheBattle();
    void OpenChests();
    void Evolve();
    /// Spends tickets and gems on stat cards, and levels the cards up.
    void Summon();
    /// Starts the first mastery upgrade that it can pay for.
    void Study();
    void Shop();
    void Fight();
    void SpawnSomething();

    Player& player;
    std::ostream& out;
    Style style = Style::Plain;
    int battlesPlayed = 0;
    std::size_t spawned = 0;
};

} // namespace playtest
