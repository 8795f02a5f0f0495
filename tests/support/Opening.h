/// A quick way into the game, for tests and benchmarks.
#pragma once

#include "app/Options.h"
#include "engine/assets/Blueprints.h"
#include "game/core/DataController.h"
#include "game/tutorial/StoryPanel.h"
#include "game/tutorial/Tutorial.h"
#include "game/unlocks/UnlockCondition.h"
#include "support/Scratch.h"

namespace support {

inline app::Options OptionsFor(const ScratchFolder& profile) {
    app::Options options;
    options.profile = profile.path;
    options.seed = 1;
    return options;
}

/// Puts the story, the tutorials and the new-feature panels behind the player. Call it on the loading screen.
inline void SkipOpening() {
    using namespace game;
    StoryPanel::StoryShow().Set(true);
    for (const auto* tutorial : AppLocal<Blueprints>().Scene("Game").prototype->GetComponentsInChildren<Tutorial>())
        tutorial->SetCompleted(true);
    for (const UnlockCondition* condition : DATA->unlockConditionsShowPanel) condition->SetUnlockPanelShowed(true);
}

} // namespace support
