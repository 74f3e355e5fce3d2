// SPDX-License-Identifier: MIT
#include "common/core/Platform.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

std::string NativePath(std::string_view cp1250Path) {
    return cp::Utf8FromCp1250(cp1250Path);
}

bool FileExists(std::string_view cp1250Path) {
    struct stat st {};
    return ::stat(NativePath(cp1250Path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view cp1250Path) {
    struct stat st {};
    return ::stat(NativePath(cp1250Path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(std::string_view cp1250Path) {
    return ::unlink(NativePath(cp1250Path).c_str()) == 0;
}

bool RenameFile(std::string_view cp1250From, std::string_view cp1250To) {
    return ::rename(NativePath(cp1250From).c_str(), NativePath(cp1250To).c_str()) == 0;
}

int RenameFileNoReplace(std::string_view cp1250From, std::string_view cp1250To) {
    const std::string from = NativePath(cp1250From);
    const std::string to = NativePath(cp1250To);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return errno;
    }
    // A file system that cannot rename without replacing: a second name, then the old one
    // removed, where it keeps hard links; else a test just before the rename.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) {
        return EEXIST;
    }
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

namespace {

// The folder part of a native path ("." when it has none) and its name part.
std::pair<std::string, std::string> SplitNative(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// A UTF-8 name with every letter in lower case, as a file system that ignores letter case
// compares names. Bytes that are no valid UTF-8 stay as they are.
std::u32string FoldedName(std::string_view utf8) {
    static const locale_t Unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string folded;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        char32_t c = *p;
        int length = 1;
        if (c >= 0x80) {
            length = cp::DecodeUtf8(p, end, c);
            if (length == 0) {
                c = 0x110000u + *p; // an invalid byte matches only itself
                length = 1;
            }
        }
        if (c < 0x80) {
            c = (c >= 'A' && c <= 'Z') ? c + 32 : c;
        } else if (c < 0x110000u && Unicode != nullptr) {
            c = static_cast<char32_t>(::towlower_l(static_cast<wint_t>(c), Unicode));
        }
        folded += c;
        p += length;
    }
    return folded;
}

bool IsRegularFile(const std::string& nativePath) {
    struct stat st {};
    return ::stat(nativePath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::optional<std::string> FindFileIgnoringCase(std::string_view cp1250Path) {
    const std::string path = NativePath(cp1250Path);
    if (IsRegularFile(path)) {
        return std::string(cp1250Path);
    }
    const auto [folder, name] = SplitNative(path);
    if (name.empty()) {
        return std::nullopt;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return std::nullopt;
    }
    const std::u32string wanted = FoldedName(name);
    std::vector<std::string> twins;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        std::string candidatePath = folder;
        candidatePath += '/';
        candidatePath += candidate;
        if (FoldedName(candidate) == wanted && IsRegularFile(candidatePath)) {
            twins.push_back(candidate);
        }
    }
    ::closedir(dir);
    if (twins.empty()) {
        return std::nullopt;
    }
    const std::string& twin = *std::min_element(twins.begin(), twins.end());
    const std::size_t slash = path.find_last_of('/');
    const std::string native = slash == std::string::npos ? twin : path.substr(0, slash + 1) + twin;
    return cp::Cp1250FromUtf8(native);
}

std::optional<FileStamp> StampOf(std::string_view cp1250Path) {
    struct stat st {};
    if (::stat(NativePath(cp1250Path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

namespace {

// The temporary file of a write is the target's name, ".tmp" and the writing process's id, so
// that the next write can tell a temporary file whose writer has gone from one being written.
constexpr std::string_view TempMark = ".tmp";

// Removes the temporary files of the target that a killed write left behind: those of this
// process and those of a process that no longer runs.
void RemoveStaleTemps(const std::string& target) {
    const auto [folder, name] = SplitNative(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::string prefix = name + std::string(TempMark);
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (!candidate.starts_with(prefix) || candidate.size() == prefix.size() ||
            candidate.size() > prefix.size() + 9) {
            continue;
        }
        const std::string_view digits = candidate.substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(std::string(digits)));
        if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)) {
            stale.emplace_back(candidate);
        }
    }
    ::closedir(dir);
    for (const std::string& temp : stale) {
        std::string tempPath = folder;
        tempPath += '/';
        tempPath += temp;
        ::unlink(tempPath.c_str());
    }
}

// Overwrites an existing file in place. Room for the new bytes is reserved first, and what goes
// past the old end is written before any old byte changes, so that a full disk (or a limit on
// the file's size) fails while the file still holds its old bytes whole; the file is then cut
// back to its old size. Then the new bytes go over the old ones and the rest is cut off. Only a
// kill between the first new byte written (past the old end, or over the old bytes) and that
// cut leaves a mix of old and new bytes.
void WriteInPlace(std::string_view cp1250Path, std::string_view bytes) {
    File file = File::OpenForWriting(cp1250Path);
    const std::uint64_t oldSize = file.Size();
    const std::uint64_t newSize = bytes.size();
    try {
        file.Reserve(newSize);
        if (newSize > oldSize) {
            file.WriteAt(bytes.data() + oldSize, newSize - oldSize, oldSize);
        }
    } catch (const AppError&) {
        // Back to the old end, which also gives back the room reserved past it. Should that
        // fail too, the first error is the one to report.
        if (::ftruncate(file.Fd(), static_cast<off_t>(oldSize)) != 0) {
            file.Abandon();
        }
        throw;
    }
    file.WriteAt(bytes.data(), std::min(oldSize, newSize), 0);
    file.Truncate(newSize);
    file.Sync();
    file.Close();
}

} // namespace

std::string TemporaryPathOf(std::string_view cp1250Path) {
    RemoveStaleTemps(NativePath(cp1250Path));
    return std::string(cp1250Path) + std::string(TempMark) + std::to_string(::getpid());
}

void WriteFileAtomically(std::string_view cp1250Path, std::string_view bytes) {
    const std::string target = NativePath(cp1250Path);
    // The rename below would replace even a file that may not be written; such a file (no
    // write permission, or the read-only bit cleared as a read-only attribute would be) must
    // fail as an overwrite in place would. The new file keeps the old file's permissions.
    mode_t mode = 0644;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (exists) {
        if ((old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0) {
            ThrowFileError(FileStep::Create, cp1250Path, EACCES);
        }
        mode = old.st_mode & 07777;
    }
    RemoveStaleTemps(target);
    const std::string temp = target + std::string(TempMark) + std::to_string(::getpid());
    int error = 0;
    File file = File::CreateAt(cp1250Path, temp, mode, error);
    if (!file.IsOpen()) {
        if (exists && (error == EACCES || error == EPERM)) {
            // A folder that takes no new file, holding a file that may be written.
            WriteInPlace(cp1250Path, bytes);
            return;
        }
        ThrowFileError(FileStep::Create, cp1250Path, error);
    }
    try {
        file.Write(bytes);
        file.SetMode(mode);
        file.Sync();
        file.Close();
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            ThrowFileError(FileStep::Write, cp1250Path, errno);
        }
    } catch (const AppError&) {
        file.Abandon();
        ::unlink(temp.c_str());
        throw;
    }
}

FileLock::FileLock(std::string_view cp1250Path) {
    // flock rather than a record lock: an exclusive record lock needs the file open for writing,
    // and the report may be a read-only file. Its lock goes with this opening of the file, so a
    // second opening conflicts with it also inside one process.
    const int fd = ::open(NativePath(cp1250Path).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return;
    }
    heldElsewhere_ = errno == EWOULDBLOCK;
    ::close(fd);
}

bool FileLock::Locks(std::string_view cp1250Path) const {
    struct stat held {};
    struct stat named {};
    return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(NativePath(cp1250Path).c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), heldElsewhere_(std::exchange(other.heldElsewhere_, false)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        heldElsewhere_ = std::exchange(other.heldElsewhere_, false);
    }
    return *this;
}

std::string ProgramDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return cp::Cp1250FromUtf8(std::filesystem::current_path(ec).string());
    }
    return cp::Cp1250FromUtf8(exe.parent_path().string());
}

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return CPU_COUNT(&set);
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

} // namespace platform
