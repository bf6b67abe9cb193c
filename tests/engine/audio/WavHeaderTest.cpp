/*
 * Builds small WAV headers byte by byte and checks what WavHeader::parse makes of them. The little
 * writers append fields to a buffer, wav strings them into a header, and the tests pass it on
 * whole, altered or cut short. No samples follow the data chunk's size, so the length has to come
 * from the header alone.
 */
#include "engine/audio/WavHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gw {
namespace {

// Lowest byte first, as RIFF wants, whatever the byte order of the host: 36 is written as 24 00 00
// 00 in hex.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void tag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

// A WAV header for `dataBytes` of PCM, optionally with an extra chunk (odd-sized, so padded)
// between "fmt " and "data".
std::vector<uint8_t> wav(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes, bool extraChunk = false) {
    std::vector<uint8_t> b;
    tag(b, "RIFF");
    // 36 is what follows this field ahead of the samples: 4 for "WAVE", 24 for the "fmt " chunk, 8
    // for the data chunk's tag and size.
    put32(b, 36 + dataBytes);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, channels);
    put32(b, rate);
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    put32(b, rate * align);
    put16(b, align);
    put16(b, bits);
    if (extraChunk) {
        tag(b, "LIST");
        // The size says 5 but six bytes follow. A parser that skips only 5 lands on the pad byte
        // and misses "data".
        put32(b, 5);
        for (char c : {'a', 'b', 'c', 'd', 'e', '\0'}) b.push_back(static_cast<uint8_t>(c));
    }
    tag(b, "data");
    put32(b, dataBytes);
    return b;
}

TEST(WavHeader, LengthComesFromTheDataChunkAndTheByteRate) {
    struct Case { uint16_t channels; uint32_t rate; uint16_t bits; uint32_t bytes; bool extra; double seconds; };
    // Second case: 2 channels of 16 bits are 4 bytes a frame, so 176400 bytes a second; 88200
    // bytes last 0.5 s.
    const Case cases[] = {
        {1, 22050, 16, 22050 * 2 * 3, false, 3.0},
        {2, 44100, 16, 44100 * 4 / 2, true, 0.5},
        {1, 8000, 8, 2000, false, 0.25},
    };
    for (const Case& c : cases) {
        const auto h = WavHeader::parse(wav(c.channels, c.rate, c.bits, c.bytes, c.extra));
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->channels, c.channels);
        EXPECT_EQ(h->sampleRate, c.rate);
        EXPECT_DOUBLE_EQ(h->lengthSeconds(), c.seconds);
    }
}

TEST(WavHeader, RejectsWhatIsNotAWavHeader) {
    std::vector<uint8_t> good = wav(1, 8000, 8, 100);
    std::vector<uint8_t> notRiff = good;
    notRiff[0] = 'X';
    std::vector<uint8_t> noFormat;
    tag(noFormat, "RIFF");
    put32(noFormat, 12);
    tag(noFormat, "WAVE");
    tag(noFormat, "data");
    put32(noFormat, 100);
    std::vector<uint8_t> zeroRate = wav(1, 0, 8, 100);
    std::vector<uint8_t> hugeChunk = wav(1, 8000, 8, 100);
    // The size sits after 12 bytes of RIFF header and the 4 of the tag. It now claims 4294967295
    // bytes, far beyond the buffer's end.
    hugeChunk[16] = 0xFF; hugeChunk[17] = 0xFF; hugeChunk[18] = 0xFF; hugeChunk[19] = 0xFF; // fmt size
    const std::vector<uint8_t> cases[] = {
        {}, {'R', 'I', 'F', 'F'}, notRiff, noFormat, zeroRate, hugeChunk,
        std::vector<uint8_t>(good.begin(), good.begin() + 30), // cut inside "fmt "
    };
    for (const auto& bytes : cases) EXPECT_FALSE(WavHeader::parse(bytes).has_value()) << bytes.size();
    EXPECT_FALSE(WavHeader::read("no/such/clip.wav").has_value());
}

} // namespace
} // namespace gw
