/// One of the platform's two audio channels, with its volume and mute switch.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace platform {
constexpr auto EnumNames(AudioChannel) {
    return std::array{"music", "effects"};
}
} // namespace platform

namespace engine {

class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { SetMute(mute); }

    /// On the music channel the clip replaces what played; on the effects channel it is mixed in. No clip is silence.
    void Play(const Clip& clip);
    /// Of the music channel.
    void Stop();
    /// The clip played last; none after Stop.
    const Clip& Current() const { return current; }

    bool IsMuted() const { return mute; }
    /// A muted channel keeps running.
    void SetMute(bool muted);

private:
    platform::AudioChannel channel = platform::AudioChannel::Effects;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    Clip current;
};

} // namespace engine
