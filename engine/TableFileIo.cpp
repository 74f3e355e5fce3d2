// SPDX-License-Identifier: MIT
#include "engine/TableFileIo.h"

#include "common/core/Platform.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::tablefile {

namespace {

// Turns the current errno into its message text, so it must run before anything else that can
// change errno; Fail saves the reason first for that reason.
std::string SystemError() {
    return std::strerror(errno);
}

} // namespace

// --- Output ---------------------------------------------------------------------------------

Output::Output(std::string_view cp1250Path) : path_(cp1250Path) {
    // O_TRUNC empties an existing file, so old bytes never remain behind new ones; the 0666 mode
    // is narrowed by the process umask.
    fd_ = ::open(platform::NativePath(cp1250Path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        throw FileCreateError("Cannot create file \"" + path_ + "\". " + SystemError());
    }
    // Room for a whole block and some spare, so the buffer rarely has to regrow while it fills
    // toward a flush.
    buffer_.reserve(WriteBlockSize + 4096);
}

Output::~Output() {
    if (fd_ >= 0) {
        ::close(fd_);
        // The descriptor is still open only if Finish never ran or never completed, so the partly
        // written file is deleted rather than left behind.
        platform::DeleteFile(path_);
    }
}

void Output::Finish() {
    if (fd_ < 0) {
        return;
    }
    Flush();
    // fd_ is cleared before close, so Fail and then the destructor do not close the same
    // descriptor a second time.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        Fail();
    }
}

void Output::Flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        // write may accept fewer bytes than asked for; the loop resumes at done until the whole
        // buffer is out, and retries when a signal interrupted the call.
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A zero count would make the loop spin forever, so it is handled like an error.
        if (n <= 0) {
            Fail();
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void Output::Fail() {
    // Captured first, since close and DeleteFile may overwrite errno.
    const std::string reason = SystemError();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    platform::DeleteFile(path_);
    throw FileCreateError("Cannot write file \"" + path_ + "\". " + reason);
}

// --- Input ----------------------------------------------------------------------------------

void Input::Refill(std::size_t n) {
    if (fd_ < 0) {
        throw TableFileError(StreamReadError);
    }
    // Bytes not yet handed out are carried to the front of the buffer, and new ones are read in
    // behind them.
    const std::size_t kept = end_ - pos_;
    // A request larger than one block grows the buffer to the request's size, so a single Take can
    // always be served from contiguous memory.
    const std::size_t want = std::max(ReadBlockSize, n);
    if (buffer_.size() < want) {
        std::string bigger(want, '\0');
        if (kept > 0) {
            std::memcpy(bigger.data(), data_ + pos_, kept);
        }
        buffer_.swap(bigger);
    } else if (kept > 0) {
        std::memmove(buffer_.data(), data_ + pos_, kept);
    }
    data_ = buffer_.data();
    pos_ = 0;
    end_ = kept;
    // Reads until at least n bytes are held; reaching end of file first means the file holds fewer
    // bytes than were counted on.
    while (end_ < n) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw AppError("Cannot read file \"" + path_ + "\". " + SystemError());
        }
        if (got == 0) {
            throw TableFileError(StreamReadError); // the file shrank while it was read
        }
        end_ += static_cast<std::size_t>(got);
    }
}

// --- InputFile ------------------------------------------------------------------------------

InputFile::InputFile(std::string_view cp1250Path) : path_(cp1250Path) {
    fd_ = ::open(platform::NativePath(cp1250Path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        throw FileOpenError("Cannot open file \"" + path_ + "\". " + SystemError());
    }
    struct stat st {};
    // Only regular files are accepted; their st_size is the byte count that later reads are
    // checked against.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string reason = S_ISDIR(st.st_mode) ? std::string("Is a directory") : SystemError();
        ::close(fd_);
        throw FileOpenError("Cannot open file \"" + path_ + "\". " + reason);
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

InputFile::~InputFile() {
    ::close(fd_);
}

std::string InputFile::Head(std::size_t n) const {
    std::string head(n, '\0');
    std::size_t got = 0;
    while (got < n) {
        // pread reads at an offset without moving the descriptor's file position, so sequential
        // reads through the same descriptor still start at byte zero.
        const ssize_t r = ::pread(fd_, head.data() + got, n - got, static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0) {
            throw AppError("Cannot read file \"" + path_ + "\". " + SystemError());
        }
        // End of file: a file shorter than n yields fewer bytes, and the resize below trims the
        // unused zero padding.
        if (r == 0) {
            break;
        }
        got += static_cast<std::size_t>(r);
    }
    head.resize(got);
    return head;
}

} // namespace engine::tablefile
