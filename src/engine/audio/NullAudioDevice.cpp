/*
 * Reports a clip's length from its WAV header, or nullopt when that cannot be read.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/WavHeader.h"

namespace gw {

std::optional<double> NullAudioDevice::clipLength(const std::string& clipPath) {
    if (auto header = WavHeader::read(clipPath)) return header->lengthSeconds();
    return std::nullopt;
}

} // namespace gw
