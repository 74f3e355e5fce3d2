// SPDX-License-Identifier: MIT
#include "common/core/Platform.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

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

void WriteFileAtomically(std::string_view cp1250Path, std::string_view bytes) {
    const std::string target = NativePath(cp1250Path);
    // The rename below would replace even a file that may not be written; such a file (no
    // write permission, or the read-only bit cleared as a read-only attribute would be) must
    // fail as an overwrite in place would. The new file keeps the old file's permissions.
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if ((old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0) {
            throw FileCreateError(cp::Cp1250FromUtf8("Nie można utworzyć pliku ") + std::string(cp1250Path) +
                                  ": " + std::strerror(EACCES));
        }
        mode = old.st_mode & 07777;
    }
    std::random_device rd;
    const std::string temp = target + ".tmp" + std::to_string(rd() % 1000000u);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        throw FileCreateError(cp::Cp1250FromUtf8("Nie można utworzyć pliku ") + std::string(cp1250Path) +
                              ": " + std::strerror(errno));
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    int error = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (error == 0 && ::fchmod(fd, mode) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        throw FileCreateError(cp::Cp1250FromUtf8("Nie można zapisać pliku ") + std::string(cp1250Path) +
                              ": " + std::strerror(error));
    }
}

std::string ProgramDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return cp::Cp1250FromUtf8(std::filesystem::current_path(ec).string());
    }
    return cp::Cp1250FromUtf8(exe.parent_path().string());
}

void RestartWithHugePageHeap(char* argv[]) {
    static const char* const Marker = "GK_HEAP_TUNED";
    if (std::getenv(Marker) != nullptr) {
        return;
    }
    ::setenv(Marker, "1", 1);
    const char* old = std::getenv("GLIBC_TUNABLES");
    std::string tunables = "glibc.malloc.hugetlb=1";
    if (old != nullptr && old[0] != '\0') {
        tunables = std::string(old) + ":" + tunables;
    }
    ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    ::execv("/proc/self/exe", argv);
    // The restart failed: the program runs on with the default heap.
}

} // namespace platform
