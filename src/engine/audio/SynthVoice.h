/// The sound of one note: oscillators, then filters, then the envelope.
#pragma once

#include "engine/audio/SynthScore.h"

#include <cstddef>
#include <vector>

namespace engine::synth {

std::size_t SampleCount(double seconds);

/// Seconds from the note's start until it is silent.
float NoteDuration(const Instrument& instrument, float hold);

/// The note at the instrument's volume, starting from silence and ending in it.
std::vector<float> RenderNote(const Instrument& instrument, float pitch, float hold);

} // namespace engine::synth
