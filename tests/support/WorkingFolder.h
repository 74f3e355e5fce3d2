// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <system_error>

namespace testing_support {

// Puts the process's working folder back, at the end of the scope, to where it was when the
// guard was made: a test that changes it, and stops at a failed check, leaves it as it found it.
class WorkingFolderGuard {
public:
    WorkingFolderGuard() : saved_(std::filesystem::current_path()) {}
    ~WorkingFolderGuard() { Restore(); }
    WorkingFolderGuard(const WorkingFolderGuard&) = delete;
    WorkingFolderGuard& operator=(const WorkingFolderGuard&) = delete;

    // Puts the working folder back now; false when it cannot be entered any more.
    bool Restore() const {
        std::error_code ec;
        std::filesystem::current_path(saved_, ec);
        return !ec;
    }

private:
    std::filesystem::path saved_;
};

} // namespace testing_support
