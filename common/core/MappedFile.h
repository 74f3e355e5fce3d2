// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/File.h"

#include <cstdint>
#include <memory>

namespace platform {

// A file's bytes mapped read-only into memory, as large as the file was when it was opened. Only
// the pages read cost resident memory, and the system may drop them again at any time, so a
// large file can stay mapped for as long as its bytes are wanted.
//
// A file that another program cuts shorter while it is mapped must not end the program: a read of
// a page past its new end, which the system answers with SIGBUS, finds zero bytes there instead
// (the pages from there to the mapping's end are replaced by empty ones), and the reader sees
// texts of zero bytes where the file no longer has any.
class MappedFile {
public:
    // Maps the whole of an open file (its size as it was opened); throws FileOpenError naming
    // the file when it cannot be mapped. A file of no bytes maps to no bytes.
    static std::shared_ptr<const MappedFile> Map(const File& file);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* Data() const { return data_; }
    std::uint64_t Size() const { return size_; }

private:
    MappedFile(const char* data, std::uint64_t size, int slot) : data_(data), size_(size), slot_(slot) {}

    const char* data_ = nullptr;
    std::uint64_t size_ = 0;
    int slot_ = -1; // the guard's slot, -1 for none
};

} // namespace platform
