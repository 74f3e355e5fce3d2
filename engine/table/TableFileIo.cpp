// SPDX-License-Identifier: MIT
#include "engine/table/TableFileIo.h"

#include "common/core/Platform.h"

#include <algorithm>

namespace engine::tablefile {

// An Output that was never finished drops its pending bytes and deletes the partial file; one
// built without a path has no file to remove.
Output::~Output() {
    if (!finished_ && !path_.empty()) {
        writer_.Abandon();
        platform::DeleteFile(path_);
    }
}

void Output::Finish() {
    writer_.Finish();
    // The flag is set only after writer_.Finish returns, so a Finish that throws still leaves the
    // file to be deleted by the destructor.
    finished_ = true;
}

void Input::Refill(std::size_t n) {
    if (file_ == nullptr) {
        throw TableFileError(StreamReadError);
    }
    const std::size_t kept = end_ - pos_;
    // The buffer grows to at least one block, or to n when n is larger; for example, n of 3 MB
    // gives a 3 MB buffer.
    const std::size_t want = std::max(ReadBlockSize, n);
    if (buffer_.size() < want) {
        std::string bigger(want, '\0');
        if (kept > 0) {
            std::memcpy(bigger.data(), data_ + pos_, kept);
        }
        buffer_.swap(bigger);
    } else if (kept > 0) {
        // Unread bytes move to the front, so the window starts at pos_ 0 and reads append after
        // them.
        std::memmove(buffer_.data(), data_ + pos_, kept);
    }
    data_ = buffer_.data();
    pos_ = 0;
    end_ = kept;
    while (end_ < n) {
        const std::size_t got = file_->Read(buffer_.data() + end_, buffer_.size() - end_);
        if (got == 0) {
            throw TableFileError(StreamReadError); // the file shrank while it was read
        }
        end_ += got;
    }
}

} // namespace engine::tablefile
