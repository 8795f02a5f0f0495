/// What a .sound file says, once read: a flat list of notes and the instruments that play them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Times are in seconds and frequencies in hertz.
struct Instrument {
    Wave wave = Wave::Sine;
    float pitch = 440; ///< For notes that name none: tones and drum hits.
    float volume = 1;
    float duty = 0.5f; ///< The part of a square's period spent high.
    float detune = 0;  ///< Semitones up to a second oscillator; 0 is none.
    float fm = 0;      ///< Radians of phase modulation, fading with the envelope.
    float ratio = 2;   ///< The modulator's frequency over the note's.

    float attack = 0.003f;
    float decay = 0.2f;
    float sustain = 0; ///< At 0 a note rings for its decay, however long it is held.
    float release = 0.05f;

    float slide = 0;   ///< Semitones that the pitch moves during `glide`.
    float glide = 0;   ///< 0 is the whole note.
    float vibrato = 0; ///< Semitones.
    float tremolo = 0; ///< The part of the volume that wavers.
    float rate = 5.5f; ///< Of both vibrato and tremolo.

    float lowpass = 0; ///< 0 is no filter.
    float sweep = 0;   ///< Where the low-pass has moved to after `glide`; 0 stays put.
    float resonance = 0;
    float highpass = 0;
    float drive = 0;
    float echo = 0; ///< The part sent to the score's echo.
};

struct Note {
    std::size_t instrument; ///< Index into Score::instruments.
    double start;           ///< Seconds.
    float hold;             ///< Seconds until the release.
    float pitch;            ///< Hertz.
    float volume;
};

struct Score {
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    double loopLength = 0; ///< Seconds; 0 for a sound that plays once.
    float level = -16;     ///< Of the loudest tenth of a second, in decibels below full scale.
    float echoTime = 0.12f;
    float echoFeedback = 0.3f;
};

/// Gives a score with at least one note, or throws std::runtime_error worded "fileName:line: key: what".
Score ParseScore(std::string_view source, std::string_view fileName);

} // namespace engine::synth
