/// Plays all sound, under the player's two switches. An empty clip plays nothing.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"

namespace game {

class AudioController : public SingletonPersistent<AudioController> {
public:
    void Describe(Fields& fields) override;
    void Start() override { ApplyMuteSettings(); }

    void PlayMusic(const Clip& music) { musicSource->Play(music); }
    void StopMusic() { musicSource->Stop(); }
    void PlaySfx(const Clip& sound) { sfxSource->Play(sound); }
    /// Mutes each channel whose stored switch is off.
    void ApplyMuteSettings();

    Handle<AudioSource> musicSource;
    Handle<AudioSource> sfxSource;
};

} // namespace game
