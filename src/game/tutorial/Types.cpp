/*
 * Registers the tutorial components, the story panel and the panel for new features with the type
 * registry it is given.
 */
#include "engine/Types.h"
#include "game/tutorial/StoryPanel.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/UnlockNewFeaturePanel.h"

namespace game {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<DialogTutorial, StoryPanel, Tutorial, TutorialController, TutorialPointer, UnlockNewFeaturePanel>();
}

} // namespace game
