#pragma once
// WavHeader: the format and length of a RIFF/WAVE file, read from its header only.
// Used to know how long a clip plays without decoding it (the null device has no mixer).
// Malformed or truncated headers read as invalid; nothing is trusted beyond the bytes given.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace gw {

struct WavHeader {
    uint16_t format = 0;        // 1 = PCM, 3 = float, 0xFFFE = extensible
    uint16_t channels = 0;
    uint32_t sampleRate = 0;    // frames per second
    uint32_t byteRate = 0;      // bytes per second
    uint16_t blockAlign = 0;    // bytes per frame
    uint16_t bitsPerSample = 0;
    uint32_t dataBytes = 0;     // size of the sample data

    // Seconds of sound in the data chunk.
    double lengthSeconds() const;

    // Parses the first bytes of a file (the header and chunk list up to "data").
    static std::optional<WavHeader> parse(std::span<const uint8_t> bytes);
    // Reads up to the first 64 KiB of the file; empty when unreadable or not a WAV file.
    static std::optional<WavHeader> read(const std::string& path);
};

} // namespace gw
