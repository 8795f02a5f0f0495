/// A lesson that shows once. The game stands still while it does. Its node's children are its steps, in order.
#pragma once

#include "game/core/Pref.h"

namespace game {

class Tutorial : public GameComponent {
public:
    void Describe(Fields& fields) override;

    bool Completed() const { return CompletedFlag().Get(); }
    void SetCompleted(bool completed) const { CompletedFlag().Set(completed); }
    Pref<bool> CompletedFlag() const { return Pref<bool>("Tutorial_" + id + "_Completed"); }

    /// Does nothing when it is completed, or while another tutorial or a new-feature panel shows.
    void ShowTutorial();
    /// After the last step it completes.
    void NextStep();
    void CompleteTutorial();

    std::string id;

private:
    Signal<> onShowTutorial;
    int stepsShown = 0;
};

} // namespace game
