// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The program's one way to a file's bytes: an owning descriptor that reads and writes whole
// requests (a call cut short by a signal is repeated), and that reports every failure in one
// Polish message naming the file and the system's reason. Paths are code page 1250 texts.
namespace platform {

// What was being done to a file when it failed.
enum class FileStep { Open, Create, Read, Write };

// The message of a failed step: "Nie można otworzyć pliku PATH: REASON" and the like, in code
// page 1250, REASON being the system's text for errorNumber.
std::string FileErrorText(FileStep step, std::string_view cp1250Path, int errorNumber);

// Throws the exception of a failed step: FileOpenError for opening and reading, FileCreateError
// for creating and writing.
[[noreturn]] void ThrowFileError(FileStep step, std::string_view cp1250Path, int errorNumber);

// The reads of File on a descriptor that the caller owns: up to n bytes from the current
// position (or from offset, leaving the position), fewer only at the end of the file. A failure
// throws FileOpenError naming cp1250Path.
std::size_t ReadFully(int fd, char* into, std::size_t n, std::string_view cp1250Path);
std::size_t ReadFullyAt(int fd, char* into, std::size_t n, std::uint64_t offset, std::string_view cp1250Path);

// An open file; closed when it goes.
class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens a regular file for reading (a folder or device is refused); throws FileOpenError.
    static File OpenForReading(std::string_view cp1250Path);
    // Creates a file for writing, emptying one that exists; throws FileCreateError.
    static File Create(std::string_view cp1250Path, unsigned mode = 0666);
    // Opens an existing file for writing over its bytes, without emptying it; Size() is its
    // size then. Throws FileCreateError.
    static File OpenForWriting(std::string_view cp1250Path);
    // Creates (or empties) a file for writing under a native (UTF-8) path, naming cp1250Path in
    // later failures. When it cannot be created, the File is closed and error holds the reason.
    static File CreateAt(std::string_view cp1250Path, const std::string& nativePath, unsigned mode,
                         int& error);

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    // The size of a file opened for reading or for writing over its bytes, as it was when it
    // was opened.
    std::uint64_t Size() const { return size_; }

    // True when both are open on the same file (the same file on disk, whatever its names).
    bool SameFileAs(const File& other) const;
    // Tells the system that the file will be read from the front to the end.
    void ReadSequentially() const;
    // Reads up to n bytes from the current position: fewer only at the end of the file, 0 there.
    std::size_t Read(char* into, std::size_t n);
    // Reads up to n bytes from offset, without moving the current position: fewer only at the
    // end of the file.
    std::size_t ReadAt(char* into, std::size_t n, std::uint64_t offset) const;
    // Everything from the current position to the end of the file.
    std::string ReadAll();
    // Moves the current position back to the start of the file.
    void Rewind();
    // Writes all n bytes; throws FileCreateError.
    void Write(const char* data, std::size_t n);
    void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }
    // Writes all n bytes at offset, without moving the current position; throws
    // FileCreateError.
    void WriteAt(const char* data, std::size_t n, std::uint64_t offset);
    // Reserves room on the disk for the file's first size bytes without changing its size, so
    // that writing them cannot run out of space. Does nothing where the file system cannot
    // reserve room; throws FileCreateError when the disk has too little.
    void Reserve(std::uint64_t size);
    // Cuts the file to size bytes; throws FileCreateError.
    void Truncate(std::uint64_t size);
    // Sets the file's permission bits; throws FileCreateError.
    void SetMode(unsigned mode);
    // Flushes the file's bytes to the disk; throws FileCreateError.
    void Sync();
    // Closes the file; throws FileCreateError when the system reports that written bytes were
    // lost. Closing a closed file does nothing.
    void Close();
    // Closes the file without reporting anything.
    void Abandon();

private:
    File(std::string_view cp1250Path, int fd) : path_(cp1250Path), fd_(fd) {}

    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// Collects bytes and writes them to a file in blocks of about blockSize bytes. Without a file it
// only collects them, for the caller to take.
class BufferedFileWriter {
public:
    BufferedFileWriter() = default;
    // Creates the file (emptying one that exists); throws FileCreateError.
    explicit BufferedFileWriter(std::string_view cp1250Path, std::size_t blockSize = std::size_t{1} << 20);
    // What is collected and not yet written is written, errors unreported, and the file closed.
    ~BufferedFileWriter();
    BufferedFileWriter(const BufferedFileWriter&) = delete;
    BufferedFileWriter& operator=(const BufferedFileWriter&) = delete;

    // The collected bytes, to append to directly; MaybeFlush then writes a full block.
    std::string& Buffer() { return buffer_; }
    void Put(std::string_view bytes) {
        buffer_.append(bytes);
        MaybeFlush();
    }
    void MaybeFlush() {
        if (file_.IsOpen() && buffer_.size() >= blockSize_) {
            Flush();
        }
    }
    // Writes what is collected; throws FileCreateError.
    void Flush();
    // Writes what is left and closes the file; throws FileCreateError.
    void Finish();
    // Closes the file and drops what is collected, writing nothing more.
    void Abandon();
    // The collected bytes (of a writer without a file).
    std::string Take() { return std::move(buffer_); }

private:
    File file_;
    std::size_t blockSize_ = 0;
    std::string buffer_;
};

} // namespace platform
