/// Sound output: one music channel, and an effects channel whose clips play over each other.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

inline constexpr int SAMPLE_RATE = 44100;

/// Mono samples at SAMPLE_RATE. The output shares them for as long as they play.
using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

enum class AudioChannel { Music, Effects };

class Audio {
public:
    virtual ~Audio() = default;

    /// False without an audio device; every other call then does nothing.
    virtual bool IsAvailable() const = 0;
    /// Starts from the beginning, in place of whatever played.
    virtual void PlayMusic(Samples samples, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PlayEffect(Samples samples) = 0;
    /// 0 to 1. A channel at 0 keeps running.
    virtual void SetVolume(AudioChannel channel, float volume) = 0;
};

} // namespace platform
