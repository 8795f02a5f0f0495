/// A lesson that shows once, and the game stands still while it does; or a hint that `recurs` each time its moment
/// comes, and only points the way while the game goes on. Its node's children are its steps, in order.
#pragma once

#include "game/core/Pref.h"

namespace game {

/// A lesson or a dialog waits for a tap anywhere, so its node takes a share of the whole screen.
void CheckCoversTheScreen(const Fields& fields, const Node& node);

class Tutorial : public GameComponent {
public:
    void Describe(Fields& fields) override;

    bool Completed() const { return CompletedFlag().Get(); }
    void SetCompleted(bool completed) const { CompletedFlag().Set(completed); }
    Pref<bool> CompletedFlag() const { return Pref<bool>("Tutorial_" + id + "_Completed"); }

    /// Does nothing when it is completed, or while another tutorial or a new-feature panel shows; true when it shows.
    bool ShowTutorial();
    /// After the last step it completes.
    void NextStep();
    void CompleteTutorial();

    std::string id;
    bool recurs = false; ///< Never marked completed and never pauses: a hint for a moment that comes again.

private:
    Signal<> onShowTutorial;
    int stepsShown = 0;
};

} // namespace game
