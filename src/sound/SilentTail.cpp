/*
 * Scans interleaved samples frame by frame, from the back for the last audible frame and from the
 * front for the first, and gives the position as a sample count.
 */
#include "SilentTail.h"

#include <cstdlib>

std::size_t audibleLength(std::span<const std::int16_t> samples, int channels, int threshold) {
    if (channels < 1)
        return 0;
    const auto frameSize = static_cast<std::size_t>(channels);
    // Rounds down, so an incomplete last frame is neither examined nor counted: 7 stereo samples
    // make 3 frames.
    std::size_t frames = samples.size() / frameSize;
    while (frames > 0) {
        const auto frame = samples.subspan((frames - 1) * frameSize, frameSize);
        // As an int, -32768 gets the absolute value 32768, which 16 bits cannot hold.
        for (std::int16_t s : frame)
            if (std::abs(static_cast<int>(s)) > threshold)
                return frames * frameSize;
        --frames;
    }
    return 0;
}

std::size_t silentLead(std::span<const std::int16_t> samples, int channels, int threshold) {
    if (channels < 1)
        return 0;
    const auto frameSize = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / frameSize;
    for (std::size_t f = 0; f < frames; ++f)
        for (std::int16_t s : samples.subspan(f * frameSize, frameSize))
            if (std::abs(static_cast<int>(s)) > threshold)
                return f * frameSize;
    return frames * frameSize;
}
