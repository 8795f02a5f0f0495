/*
 * Plays clips on a platform channel, remembering the current clip and the mute switch apart from
 * what the platform does.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Fields.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
    fields.Required(NAMED(channel));
    fields.Within(0, 1).Optional(NAMED(volume));
    fields.Optional(NAMED(loop));
}

void AudioSource::Play(const Clip& clip) {
    if (!clip) return;
    // Set before the availability check, so Current() still answers where audio is not available.
    current = clip;
    platform::Audio& audio = *Platform().audio;
    if (!audio.IsAvailable()) return;
    if (channel == platform::AudioChannel::Music)
        audio.PlayMusic(clip.Samples(), loop);
    else
        audio.PlayEffect(clip.Samples());
}

void AudioSource::Stop() {
    current = {};
    Platform().audio->StopMusic();
}

void AudioSource::SetMute(bool muted) {
    mute = muted;
    // The volume field is left alone, so unmuting restores it.
    Platform().audio->SetVolume(channel, mute ? 0 : volume);
}

} // namespace engine
