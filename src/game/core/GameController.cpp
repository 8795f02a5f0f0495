/*
 * Runs on each start of its scene, through the audio, time and data controllers.
 */
#include "game/core/GameController.h"

#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"

namespace game {

void GameController::Describe(Fields& fields) {
    fields.Required(NAMED(homeMusic));
}

void GameController::BeginGameScene() const {
    AUDIO->PlayMusic(homeMusic);
    // The time controller outlives scene loads, so a scale set in the last scene would carry over
    // without this.
    TIME_CONTROLLER->CalculateTimeScale();
    DATA->PayLeftOverPayouts();
}

} // namespace game
