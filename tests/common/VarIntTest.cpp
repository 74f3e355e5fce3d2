// SPDX-License-Identifier: MIT
#include "common/core/VarInt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Numbers at the edges of each byte count, and the widest ones, written and read back: their
// sizes and their values, one after another in one buffer as the records hold them.
TEST(VarInt, EdgesOfEachLengthReadBackInTurn) {
    // Each case pairs a value with the byte count PutVarInt must produce, seven value bits per
    // byte: 127 fits in 7 bits so it takes 1 byte, 128 needs 8 bits and takes 2, 16384 = 2^14
    // takes 3, 2^63 - 1 has 63 bits (9 × 7) and takes 9, and 2^63 has 64 bits and takes 10.
    struct Case {
        std::uint64_t value;
        std::size_t bytes;
    };
    const Case cases[] = {{0, 1},
                          {127, 1},
                          {128, 2},
                          {16383, 2},
                          {16384, 3},
                          {(std::uint64_t{1} << 63) - 1, 9},
                          {std::uint64_t{1} << 63, 10},
                          {std::numeric_limits<std::uint64_t>::max(), 10}};
    // Room for every case at the widest encoding, so the writes stay inside the buffer whatever
    // lengths the encoder picks.
    char buffer[std::size(cases) * VarIntMaxBytes];
    char* w = buffer;
    for (const Case& c : cases) {
        // PutVarInt returns the position just past its last byte, so end - w is the encoded length
        // and end is where the next record starts.
        char* const end = PutVarInt(w, c.value);
        EXPECT_EQ(static_cast<std::size_t>(end - w), c.bytes) << c.value;
        w = end;
    }
    const char* r = buffer;
    for (const Case& c : cases) {
        std::uint64_t v = 0;
        // GetVarInt returns the position just past the bytes it used, so reading in the same order
        // walks back over the records one by one.
        r = GetVarInt(r, v);
        EXPECT_EQ(v, c.value);
    }
    // The reader ends exactly where the writer ended: no byte is left unread and none is read
    // past.
    EXPECT_EQ(r, w);
}

TEST(VarInt, ZigzagKeepsSmallNegativeNumbersShort) {
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t values[] = {0, -1, 1, -64, 63, -65, Min, Max};
    // Zigzag maps n >= 0 to 2n and n < 0 to -2n - 1: 63 → 126, -64 → 127, -65 → 129, and Min and
    // Max land on the two largest unsigned values. Every number from -64 to 63 therefore codes
    // below 128, which is one varint byte.
    const std::uint64_t coded[] = {0,
                                   1,
                                   2,
                                   127,
                                   126,
                                   129,
                                   std::numeric_limits<std::uint64_t>::max(),
                                   std::numeric_limits<std::uint64_t>::max() - 1};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(Zigzag(values[i]), coded[i]) << values[i];
        EXPECT_EQ(Unzigzag(coded[i]), values[i]) << values[i];
    }
}

} // namespace
