// SPDX-License-Identifier: MIT
// The byte streams under the two table file layouts: a block-buffered writer, a bounded reader
// over a file or bytes in memory, and the pump that keeps the window alive during long tables.
#pragma once

#include "common/core/File.h"
#include "engine/table/TableFileTypes.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine::tablefile {

inline constexpr const char* StreamReadError = "Stream read error";
inline constexpr const char* DataTypeNotSupported = "Data type is not supported";

inline constexpr std::size_t WriteBlockSize = std::size_t{1} << 20;
inline constexpr std::size_t ReadBlockSize = std::size_t{1} << 20;

// Records between two calls of the pump.
inline constexpr std::size_t PumpEvery = 8192;

// Calls the pump once every PumpEvery records.
inline void Pump(const TablePump& pump, std::size_t record) {
    if (pump && record % PumpEvery == PumpEvery - 1) {
        pump();
    }
}

// Collects bytes and writes them to a file (when one is open) in large blocks. A file left
// unfinished (an error while its bytes were made) is removed.
class Output {
public:
    Output() = default;
    // Creates (or empties) the file; throws FileCreateError.
    explicit Output(std::string_view cp1250Path) : path_(cp1250Path), writer_(cp1250Path, WriteBlockSize) {}
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Put(std::string_view bytes) { writer_.Put(bytes); }
    void PutChar(char c) { writer_.Buffer().push_back(c); }
    void PutU16(std::uint16_t v) {
        const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        writer_.Buffer().append(b, 2);
    }
    void PutU32(std::uint32_t v) {
        const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        writer_.Buffer().append(b, 4);
    }
    void PutU64(std::uint64_t v) {
        PutU32(static_cast<std::uint32_t>(v & 0xFFFFFFFFU));
        PutU32(static_cast<std::uint32_t>(v >> 32));
    }
    std::string& Buffer() { return writer_.Buffer(); }
    // Room for n more bytes at the end of the buffer; returns where they go.
    char* Extend(std::size_t n) {
        std::string& buffer = writer_.Buffer();
        const std::size_t old = buffer.size();
        buffer.resize(old + n);
        return buffer.data() + old;
    }
    void MaybeFlush() { writer_.MaybeFlush(); }
    // Writes what is left and closes the file; throws FileCreateError.
    void Finish();
    // The bytes collected without a file.
    std::string Take() { return writer_.Take(); }

private:
    std::string path_;
    platform::BufferedFileWriter writer_;
    bool finished_ = false;
};

// Reads a file (or bytes in memory) from the front, handing out runs of bytes. Every request is
// checked against what the file still holds, so no count read from a damaged file can make it
// allocate more than the file's size.
class Input {
public:
    explicit Input(std::string_view bytes)
        : data_(bytes.data()), end_(bytes.size()), remaining_(bytes.size()) {}
    explicit Input(platform::File& file) : file_(&file), remaining_(file.Size()) {}

    std::uint64_t Remaining() const { return remaining_; }

    const char* Take(std::size_t n) {
        if (n > remaining_) {
            throw TableFileError(StreamReadError);
        }
        if (end_ - pos_ < n) {
            Refill(n);
        }
        const char* p = data_ + pos_;
        pos_ += n;
        remaining_ -= n;
        return p;
    }
    std::uint16_t U16() {
        const auto* p = reinterpret_cast<const unsigned char*>(Take(2));
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::uint32_t U32() {
        const auto* p = reinterpret_cast<const unsigned char*>(Take(4));
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

private:
    void Refill(std::size_t n);

    platform::File* file_ = nullptr;
    std::string buffer_;
    const char* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t remaining_ = 0;
};

} // namespace engine::tablefile
