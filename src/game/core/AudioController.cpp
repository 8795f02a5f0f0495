/*
 * Copies the two stored switches to their audio sources, so ApplyMuteSettings must run again after
 * a switch changes.
 */
#include "game/core/AudioController.h"

#include "game/core/DataController.h"

namespace game {

void AudioController::Describe(Fields& fields) {
    fields.Required(NAMED(musicSource, sfxSource));
}

void AudioController::ApplyMuteSettings() {
    musicSource->SetMute(!DATA->Music());
    sfxSource->SetMute(!DATA->Sound());
}

} // namespace game
