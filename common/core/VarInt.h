// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// Numbers in a variable number of bytes, for records of many small numbers (the listing pieces'
// token records, the search hits' line distances): seven bits a byte, the lowest first, the high
// bit set on every byte but the last. A number below 128 takes one byte, any 64-bit one at most
// VarIntMaxBytes. Signed numbers are zigzag coded first, so that small negative ones stay short.

// The most bytes of one number.
inline constexpr std::size_t VarIntMaxBytes = 10;

// Writes v at out (room for VarIntMaxBytes bytes); returns the end. Byte: a one-byte type.
template <class Byte> Byte* PutVarInt(Byte* out, std::uint64_t v) {
    static_assert(sizeof(Byte) == 1);
    while (v >= 0x80) {
        *out++ = static_cast<Byte>(v | 0x80);
        v >>= 7;
    }
    *out++ = static_cast<Byte>(v);
    return out;
}

// Reads a number written by PutVarInt at in into v; returns the end.
template <class Byte> const Byte* GetVarInt(const Byte* in, std::uint64_t& v) {
    static_assert(sizeof(Byte) == 1);
    v = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(*in++);
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (b < 0x80) {
            return in;
        }
    }
}

// 0, -1, 1, -2, ... as 0, 1, 2, 3, ...
inline std::uint64_t Zigzag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

inline std::int64_t Unzigzag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}
