/*
 * Walks the chunk list of a RIFF/WAVE file to find its format and the declared size of its sample
 * data, which divided by the byte rate gives the playing time. read() loads the start of the file
 * and hands it to parse(), which tests bounds before calling the unchecked byte helpers below.
 */
#include "engine/audio/WavHeader.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace gw {

namespace {

uint32_t le32(std::span<const uint8_t> b, std::size_t at) {
    // Each byte is widened before its shift, since a value of 0x80 or more shifted by 24 would not
    // fit a signed int.
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t le16(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

bool tagIs(std::span<const uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

} // namespace

double WavHeader::lengthSeconds() const {
    if (byteRate == 0) return 0.0;
    // For example, 352800 data bytes at 176400 bytes per second give 2.0 seconds.
    return static_cast<double>(dataBytes) / static_cast<double>(byteRate);
}

std::optional<WavHeader> WavHeader::parse(std::span<const uint8_t> b) {
    if (b.size() < 12 || !tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) return std::nullopt;
    WavHeader h;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (tagIs(b, at, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            h.format = le16(b, body);
            h.channels = le16(b, body + 2);
            h.sampleRate = le32(b, body + 4);
            h.byteRate = le32(b, body + 8);
            h.blockAlign = le16(b, body + 12);
            h.bitsPerSample = le16(b, body + 14);
            haveFormat = true;
        } else if (tagIs(b, at, "data")) {
            if (!haveFormat || h.channels == 0 || h.sampleRate == 0) return std::nullopt;
            if (h.byteRate == 0) h.byteRate = h.sampleRate * h.blockAlign;
            if (h.byteRate == 0) return std::nullopt;
            // The declared size is taken as it stands, so the samples themselves need not be in
            // the buffer.
            h.dataBytes = size;
            return h;
        }
        // Chunks are padded to an even size.
        const uint64_t next = static_cast<uint64_t>(body) + size + (size & 1u);
        // With a 16-byte format chunk at 12, body is 20 and next is 36; the 64-bit sum cannot wrap
        // for large sizes.
        if (next > b.size()) break;
        at = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

std::optional<WavHeader> WavHeader::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes(64 * 1024);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return parse(bytes);
}

} // namespace gw
