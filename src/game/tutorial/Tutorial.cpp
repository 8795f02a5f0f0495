/*
 * Runs a tutorial from its first showing to its completion. ShowTutorial claims the controller's
 * shared flag and, for a lesson, pauses the game; NextStep then walks the node's children, and
 * CompleteTutorial gives back the flag and the pause.
 */
#include "game/tutorial/Tutorial.h"

#include "game/core/TimeController.h"
#include "game/tutorial/TutorialController.h"

namespace game {

void CheckCoversTheScreen(const Fields& fields, const Node& node) {
    if (!fields.IsBinding() || (node.stretch.x > 0 && node.stretch.y > 0)) return;
    const Data* stretch = node.Source() ? node.Source()->Find("stretch") : nullptr;
    (stretch ? *stretch : fields.Source())
        .Fail("must be above 0 on both axes, since the player taps anywhere to go on");
}

void Tutorial::Describe(Fields& fields) {
    fields.Required(NAMED(id, onShowTutorial));
    fields.Optional(NAMED(recurs));
    CheckCoversTheScreen(fields, GetNode());
    fields.Action("NextStep", &Tutorial::NextStep);
    fields.Action("CompleteTutorial", &Tutorial::CompleteTutorial);
}

bool Tutorial::ShowTutorial() {
    // Completion is tested first, so that a finished tutorial never claims the flag. Claimed with
    // nothing on screen, it would block every later tutorial.
    if (Completed() || std::exchange(TUTORIAL->tutorialShowing, true)) return false;
    SetActive(true);
    if (!recurs) TIME_CONTROLLER->HoldPause(*this);
    onShowTutorial.Emit();
    return true;
}

void Tutorial::NextStep() {
    // The step on screen is child stepsShown - 1. With 2 children, the first call shows child 0,
    // the second swaps it for child 1, and the third hides that and completes.
    if (stepsShown > 0) GetNode().Child(stepsShown - 1).SetActive(false);
    if (stepsShown == GetNode().ChildCount()) return CompleteTutorial();
    GetNode().Child(stepsShown++).SetActive(true);
}

void Tutorial::CompleteTutorial() {
    TUTORIAL->tutorialShowing = false;
    SetActive(false);
    stepsShown = 0;
    if (!recurs) SetCompleted(true);
    TIME_CONTROLLER->ReleasePause(*this);
}

} // namespace game
