/*
 * Plays one piece of music and up to sixteen effects at once, each on its own mixer channel, with
 * channel 0 kept for the music. Each voice is mixed at a quarter of full volume, and a hook on the
 * finished mix brings the loudness back. When no device opens, the mixer is dropped and the public
 * calls do nothing.
 */
#include "desktop/SdlAudio.h"

#include "desktop/Sdl.h"
#include "platform/Log.h"

#include <SDL_mixer.h>

namespace desktop {
namespace {

constexpr int MUSIC_VOICE = 0;
constexpr int VOICE_COUNT = 17;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int MAX_COPIES_OF_A_CLIP = 3;
/// Copies that start closer together than this are heard as one louder sound.
constexpr Uint64 MIN_MILLISECONDS_BETWEEN_COPIES = 45;
/// Voices are mixed this many times quieter, so that their sum fits; Limit makes it up.
constexpr int HEADROOM = 4;

/// Restores the mix's loudness, bending the peaks that would clip.
void Limit(void*, Uint8* stream, int bytes) {
    constexpr float KNEE = 0.6f;
    constexpr float FULL = SDL_MAX_SINT16;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        float level = std::abs(sample) * HEADROOM / FULL;
        // Above the knee the level nears 1 but never reaches it, so the cast back cannot overflow:
        // 1.0 becomes 0.6 + 0.4 * 0.4 / 0.8 = 0.8.
        if (level > KNEE) level = KNEE + (1 - KNEE) * (level - KNEE) / (level - KNEE + 1 - KNEE);
        sample = static_cast<Sint16>(std::copysign(level * FULL, sample));
    }
}

} // namespace

struct SdlAudio::Mixer {
    struct Voice {
        platform::Samples samples;
        Mix_Chunk chunk{};
        Uint64 started = 0;
    };

    void Play(int index, platform::Samples samples, bool loop) {
        // The old clip stops first, because its chunk points into samples that the voice lets go
        // of below.
        Mix_HaltChannel(index);
        if (!samples || samples->empty()) return;
        Voice& voice = voices[index];
        voice.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->data())),
                       .alen = static_cast<Uint32>(samples->size() * sizeof(std::int16_t)),
                       .volume = MIX_MAX_VOLUME / HEADROOM};
        voice.samples = std::move(samples);
        voice.started = SDL_GetTicks64();
        Mix_PlayChannel(index, &voice.chunk, loop ? -1 : 0);
    }

    SdlSubsystem audio{SDL_INIT_AUDIO};
    std::array<Voice, VOICE_COUNT> voices;
};

SdlAudio::SdlAudio() : mixer(std::make_unique<Mixer>()) {
    // The last argument allows no change of format, so Limit can count on Sint16 samples.
    if (!mixer->audio.Started() ||
        Mix_OpenAudioDevice(platform::SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) != 0) {
        platform::LogWarning("There is no audio device, so the game is silent ({})", SDL_GetError());
        mixer.reset();
        return;
    }
    Mix_AllocateChannels(VOICE_COUNT);
    Mix_SetPostMix(Limit, nullptr);
}

SdlAudio::~SdlAudio() {
    // The device closes before the voices are destroyed, as it may still be reading their samples.
    if (mixer) Mix_CloseAudio();
}

void SdlAudio::PlayMusic(platform::Samples samples, bool loop) {
    if (mixer) mixer->Play(MUSIC_VOICE, std::move(samples), loop);
}

void SdlAudio::StopMusic() {
    if (mixer) Mix_HaltChannel(MUSIC_VOICE);
}

void SdlAudio::PlayEffect(platform::Samples samples) {
    if (!mixer) return;
    // An idle voice counts as older than any playing one, so it is taken first.
    const auto age = [&, now = SDL_GetTicks64()](int voice) {
        return Mix_Playing(voice) ? now - mixer->voices[voice].started : SDL_MAX_UINT64;
    };

    int oldest = MUSIC_VOICE + 1, oldestCopy = 0, copies = 0;
    for (int voice = MUSIC_VOICE + 1; voice < VOICE_COUNT; ++voice) {
        if (age(voice) > age(oldest)) oldest = voice;
        if (mixer->voices[voice].samples != samples || !Mix_Playing(voice)) continue;
        if (age(voice) < MIN_MILLISECONDS_BETWEEN_COPIES) return;
        if (++copies == 1 || age(voice) > age(oldestCopy)) oldestCopy = voice;
    }
    // With three copies playing, a fourth replaces the oldest of them; otherwise the clip takes an
    // idle voice or, with all sixteen busy, the one that started first.
    mixer->Play(copies < MAX_COPIES_OF_A_CLIP ? oldest : oldestCopy, std::move(samples), false);
}

void SdlAudio::SetVolume(platform::AudioChannel channel, float volume) {
    if (!mixer) return;
    // This multiplies with the chunk's own volume, so the headroom stays: 0.5 sets 64 of 128.
    for (int voice = 0; voice < VOICE_COUNT; ++voice)
        if ((voice == MUSIC_VOICE) == (channel == platform::AudioChannel::Music))
            Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace desktop
