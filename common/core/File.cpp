// SPDX-License-Identifier: MIT
#include "common/core/File.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/Platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

// The Polish text is UTF-8 in the source and converted here, so the whole message is code page
// 1250 like the path beside it; the strerror text is appended as it comes.
std::string FileErrorText(FileStep step, std::string_view cp1250Path, int errorNumber) {
    const char* what = "";
    switch (step) {
    case FileStep::Open:
        what = "Nie można otworzyć pliku ";
        break;
    case FileStep::Create:
        what = "Nie można utworzyć pliku ";
        break;
    case FileStep::Read:
        what = "Nie można odczytać pliku ";
        break;
    case FileStep::Write:
        what = "Nie można zapisać pliku ";
        break;
    }
    return cp::Cp1250FromUtf8(what) + std::string(cp1250Path) + ": " + std::strerror(errorNumber);
}

// Open and Read failures throw FileOpenError, and Create and Write failures throw FileCreateError.
void ThrowFileError(FileStep step, std::string_view cp1250Path, int errorNumber) {
    std::string text = FileErrorText(step, cp1250Path, errorNumber);
    if (step == FileStep::Open || step == FileStep::Read) {
        throw FileOpenError(text);
    }
    throw FileCreateError(text);
}

namespace {

// Reads at the current position when atOffset is false, else at offset; repeats a call cut short
// by a signal or giving fewer bytes, until n bytes or the end of the file.
std::size_t ReadLoop(int fd, char* into, std::size_t n, bool atOffset, std::uint64_t offset,
                     std::string_view cp1250Path) {
    // Returns less than n only when the file ends first; a call interrupted by a signal is
    // repeated, and any other error throws.
    std::size_t done = 0;
    while (done < n) {
        // pread at offset + done leaves the descriptor's position untouched, which lets ReadAt be
        // const.
        const ssize_t got = atOffset ? ::pread(fd, into + done, n - done, static_cast<off_t>(offset + done))
                                     : ::read(fd, into + done, n - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ThrowFileError(FileStep::Read, cp1250Path, errno);
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace

std::size_t ReadFully(int fd, char* into, std::size_t n, std::string_view cp1250Path) {
    return ReadLoop(fd, into, n, false, 0, cp1250Path);
}

std::size_t ReadFullyAt(int fd, char* into, std::size_t n, std::uint64_t offset,
                        std::string_view cp1250Path) {
    return ReadLoop(fd, into, n, true, offset, cp1250Path);
}

File::~File() {
    Abandon();
}

// The moved-from file is left with descriptor -1, so its destructor closes nothing.
File::File(File&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed before the other's is taken, and an error from that
        // close is ignored.
        Abandon();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

// The descriptor is wrapped in a File at once, so a throw from fstat or from the regular-file
// check closes it. A directory reports EISDIR and any other non-regular file EINVAL; the size is
// the one seen at opening.
File File::OpenForReading(std::string_view cp1250Path) {
    const int fd = ::open(NativePath(cp1250Path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ThrowFileError(FileStep::Open, cp1250Path, errno);
    }
    File file(cp1250Path, fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ThrowFileError(FileStep::Open, cp1250Path, errno);
    }
    if (!S_ISREG(st.st_mode)) {
        ThrowFileError(FileStep::Open, cp1250Path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    file.size_ = static_cast<std::uint64_t>(st.st_size);
    return file;
}

File File::Create(std::string_view cp1250Path, unsigned mode) {
    // O_TRUNC empties a file that already exists.
    const int fd = ::open(NativePath(cp1250Path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        ThrowFileError(FileStep::Create, cp1250Path, errno);
    }
    return File(cp1250Path, fd);
}

// Opens only a file that already exists (no O_CREAT), without truncating it; failures are reported
// as the Create step.
File File::OpenForWriting(std::string_view cp1250Path) {
    const int fd = ::open(NativePath(cp1250Path).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        ThrowFileError(FileStep::Create, cp1250Path, errno);
    }
    File file(cp1250Path, fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ThrowFileError(FileStep::Create, cp1250Path, errno);
    }
    file.size_ = static_cast<std::uint64_t>(st.st_size);
    return file;
}

// Throws nothing: error receives errno and the File is closed on failure, or error is 0 on
// success.
File File::CreateAt(std::string_view cp1250Path, const std::string& nativePath, unsigned mode, int& error) {
    const int fd = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    error = fd < 0 ? errno : 0;
    return fd < 0 ? File() : File(cp1250Path, fd);
}

void File::ReadSequentially() const {
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

std::size_t File::Read(char* into, std::size_t n) {
    return ReadFully(fd_, into, n, path_);
}

// Compares device and inode, so two paths to the same file match; false when either file is closed
// or fstat fails.
bool File::SameFileAs(const File& other) const {
    struct stat a {};
    struct stat b {};
    return fd_ >= 0 && other.fd_ >= 0 && ::fstat(fd_, &a) == 0 && ::fstat(other.fd_, &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::size_t File::ReadAt(char* into, std::size_t n, std::uint64_t offset) const {
    return ReadFullyAt(fd_, into, n, offset, path_);
}

// The block doubles from 64 KiB up to 16 MiB; a read returning less than asked means the end of
// the file. E.g. 100 KiB: 64 KiB fill the first block, the 128 KiB block then gets 36 KiB, and
// ReadAll stops there.
std::string File::ReadAll() {
    std::string bytes;
    std::size_t block = 1 << 16;
    for (;;) {
        const std::size_t old = bytes.size();
        bytes.resize(old + block);
        const std::size_t got = Read(bytes.data() + old, block);
        bytes.resize(old + got);
        if (got < block) {
            return bytes;
        }
        block = std::min<std::size_t>(block * 2, std::size_t{1} << 24);
    }
}

void File::Rewind() {
    if (::lseek(fd_, 0, SEEK_SET) < 0) {
        ThrowFileError(FileStep::Read, path_, errno);
    }
}

// Loops over short writes; a write that returns 0 is reported as ENOSPC.
void File::Write(const char* data, std::size_t n) {
    while (n > 0) {
        const ssize_t put = ::write(fd_, data, n);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            ThrowFileError(FileStep::Write, path_, put < 0 ? errno : ENOSPC);
        }
        data += put;
        n -= static_cast<std::size_t>(put);
    }
}

void File::WriteAt(const char* data, std::size_t n, std::uint64_t offset) {
    while (n > 0) {
        // The offset advances with the data, so a short pwrite resumes just after the bytes it
        // wrote.
        const ssize_t put = ::pwrite(fd_, data, n, static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            ThrowFileError(FileStep::Write, path_, put < 0 ? errno : ENOSPC);
        }
        data += put;
        n -= static_cast<std::size_t>(put);
        offset += static_cast<std::uint64_t>(put);
    }
}

// FALLOC_FL_KEEP_SIZE allocates space without changing the file's size. Where the file system does
// not do this (EOPNOTSUPP, ENOSYS, EINVAL), nothing is reserved and no error is raised.
void File::Reserve(std::uint64_t size) {
    if (size == 0) {
        return;
    }
    int done = 0;
    do {
        done = ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    } while (done != 0 && errno == EINTR);
    if (done != 0 && errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
        ThrowFileError(FileStep::Write, path_, errno);
    }
}

void File::Truncate(std::uint64_t size) {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
        ThrowFileError(FileStep::Write, path_, errno);
    }
}

void File::SetMode(unsigned mode) {
    if (::fchmod(fd_, mode) != 0) {
        ThrowFileError(FileStep::Write, path_, errno);
    }
}

void File::Sync() {
    if (::fsync(fd_) != 0) {
        ThrowFileError(FileStep::Write, path_, errno);
    }
}

void File::Close() {
    if (fd_ < 0) {
        return;
    }
    // The descriptor is set to -1 before close's result is checked, so a failed close is not tried
    // again by Close or the destructor.
    if (::close(std::exchange(fd_, -1)) != 0) {
        ThrowFileError(FileStep::Write, path_, errno);
    }
}

// Closes without reporting errors; the destructor and the move assignment use it.
void File::Abandon() {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
}

BufferedFileWriter::BufferedFileWriter(std::string_view cp1250Path, std::size_t blockSize)
    : file_(File::Create(cp1250Path)), blockSize_(blockSize) {
    buffer_.reserve(blockSize + 4096);
}

// Data still buffered is written out only while the file is open; after Finish or Abandon it does
// nothing, and a write error here is lost.
BufferedFileWriter::~BufferedFileWriter() {
    if (file_.IsOpen()) {
        try {
            Flush();
        } catch (const AppError&) { // NOLINT(bugprone-empty-catch): a destructor reports nothing
        }
    }
}

void BufferedFileWriter::Flush() {
    file_.Write(buffer_);
    buffer_.clear();
}

// Writes what is buffered and closes, letting either error throw; a second call does nothing.
void BufferedFileWriter::Finish() {
    if (file_.IsOpen()) {
        Flush();
        file_.Close();
    }
}

// Buffered bytes are dropped unwritten, and the file is closed without reporting errors.
void BufferedFileWriter::Abandon() {
    file_.Abandon();
    buffer_.clear();
}

} // namespace platform
