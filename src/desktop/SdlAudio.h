/// Sound through SDL2_mixer. Without an audio device it is silent.
#pragma once

#include "platform/Audio.h"

namespace desktop {

class SdlAudio final : public platform::Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    bool IsAvailable() const override { return mixer != nullptr; }
    void PlayMusic(platform::Samples samples, bool loop) override;
    void StopMusic() override;
    /// A clip plays over itself only a few times, so that a volley of hits leaves room for other sounds.
    void PlayEffect(platform::Samples samples) override;
    void SetVolume(platform::AudioChannel channel, float volume) override;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer;
};

} // namespace desktop
