#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Synthesised MIDI ends in seconds of near silence (release and reverb of the last notes); a
// waited sound would hold the caller through all of it. The length, in samples and whole frames,
// up to and including the last frame that has a sample louder than the threshold.
std::size_t audibleLength(std::span<const std::int16_t> samples, int channels, int threshold);

// Synthesised speech starts with a pause of its own (Open JTalk's is 0.3 s), which would delay
// every announcement. The number of samples, in whole frames, before the first frame that has a
// sample louder than the threshold; all of them when none has.
std::size_t silentLead(std::span<const std::int16_t> samples, int channels, int threshold);
