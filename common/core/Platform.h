// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The few calls of the operating system that the program makes, each in one place.
// Paths are code page 1250 texts; they are converted to the file system's UTF-8 here.
namespace platform {

// The file system's name (UTF-8) of a code page 1250 path.
std::string NativePath(std::string_view cp1250Path);

// True when the path names an existing regular file (a folder does not count).
bool FileExists(std::string_view cp1250Path);

// True when the path names an existing folder.
bool DirectoryExists(std::string_view cp1250Path);

// Deletes a file; false when it could not be deleted. Errors are not raised.
bool DeleteFile(std::string_view cp1250Path);

// Renames a file, replacing a file of the new name; false when that failed. Errors are not
// raised.
bool RenameFile(std::string_view cp1250From, std::string_view cp1250To);

// Renames a file unless the new name is taken: an existing file or folder of that name is
// never replaced. 0 when renamed, EEXIST when the name is taken, else the system's error
// number. Errors are not raised.
int RenameFileNoReplace(std::string_view cp1250From, std::string_view cp1250To);

// The path itself when it names an existing regular file; otherwise the path of a regular file
// in the same folder whose name differs from it only in letter case (the first in name order
// when there are several); nothing when there is none.
std::optional<std::string> FindFileIgnoringCase(std::string_view cp1250Path);

// Size and time of last change of an existing regular file, nothing when there is none.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since the epoch
};
std::optional<FileStamp> StampOf(std::string_view cp1250Path);

// Replaces the file with the given bytes so that a crash or a full disk never leaves it half
// written: the bytes go to a temporary file in the same folder, which is flushed to disk and
// then renamed over the old file. Throws FileCreateError when that fails; the old file is then
// unchanged. Temporary files of this file left by a write that was killed are removed first.
// Where the folder refuses a new file but the file itself may be written, it is written in
// place instead: a full disk then fails before any old byte changes, but a kill while the new
// bytes are being written, before the file is cut to their length, leaves a mix of both.
void WriteFileAtomically(std::string_view cp1250Path, std::string_view bytes);

// The path under which this process writes a file before renaming it into place: in the same
// folder, the file's name followed by ".tmp" and the process id. Temporary files of the same
// file that a killed write left behind are removed first.
std::string TemporaryPathOf(std::string_view cp1250Path);

// An advisory lock that one open of a file holds at a time, whichever process opened it: a
// window holds one on the report it shows, so that a second window on the same report can tell.
// The lock belongs to this object's own opening of the file (opened for reading only, not
// handed to programs that this one starts), so the system drops it when the object goes or the
// process ends, and no lock file is made.
class FileLock {
public:
    // No file: neither held here nor elsewhere.
    FileLock() = default;
    // Tries to lock the file, without waiting.
    explicit FileLock(std::string_view cp1250Path);
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // This object holds the lock.
    bool Held() const { return fd_ >= 0; }
    // Another opening of the file holds it. Neither this nor Held() when the file cannot be
    // opened or its file system keeps no such locks.
    bool HeldElsewhere() const { return heldElsewhere_; }
    // This object holds the lock on the file that the path names now: false also when the file
    // was replaced (renamed away, or another one written in its place) since it was locked.
    bool Locks(std::string_view cp1250Path) const;

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

// Folder of the running program (UTF-8 path of the executable's folder, converted to code
// page 1250), without a trailing separator.
std::string ProgramDir();

// The processor cores this process may run on (its affinity mask, e.g. under taskset).
int UsableCores();

} // namespace platform
