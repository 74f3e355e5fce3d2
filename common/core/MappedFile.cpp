// SPDX-License-Identifier: MIT
#include "common/core/MappedFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

// The mappings that the SIGBUS guard stands for: where each begins (null for a free slot) and
// its size.
constexpr int GuardSlots = 64;
struct GuardSlot {
    std::atomic<char*> begin{nullptr};
    std::atomic<std::size_t> size{0};
};
std::array<GuardSlot, GuardSlots> Guarded;
std::mutex GuardMutex; // taken to claim or free a slot, never in the handler
struct sigaction PreviousAction {};

void OnBus(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (GuardSlot& slot : Guarded) {
        char* const begin = slot.begin.load(std::memory_order_acquire);
        const std::size_t size = slot.size.load(std::memory_order_acquire);
        const auto first = reinterpret_cast<std::uintptr_t>(begin);
        if (begin != nullptr && address >= first && address - first < size) {
            // The file is shorter than it was: from this page on the mapping reads zero bytes
            // (a mapping begins on a page, so its offsets round down to pages as addresses do).
            const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
            const std::size_t from = (address - first) & ~(page - 1);
            const int savedErrno = errno;
            void* p =
                ::mmap(begin + from, size - from, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
            errno = savedErrno;
            if (p != MAP_FAILED) {
                return; // the read is made again and finds zeros
            }
            break;
        }
    }
    // Not ours: whoever handled SIGBUS before, or the default action (the read faults again).
    if ((PreviousAction.sa_flags & SA_SIGINFO) != 0 && PreviousAction.sa_sigaction != nullptr) {
        PreviousAction.sa_sigaction(signal, info, context);
        return;
    }
    if (PreviousAction.sa_handler != SIG_DFL && PreviousAction.sa_handler != SIG_IGN &&
        PreviousAction.sa_handler != nullptr) {
        PreviousAction.sa_handler(signal);
        return;
    }
    ::signal(SIGBUS, SIG_DFL);
}

void InstallGuard() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBus;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &PreviousAction);
    });
}

int ClaimSlot(char* data, std::size_t size) {
    InstallGuard();
    const std::lock_guard lock(GuardMutex);
    for (int i = 0; i < GuardSlots; ++i) {
        GuardSlot& slot = Guarded[static_cast<std::size_t>(i)];
        if (slot.begin.load(std::memory_order_relaxed) == nullptr) {
            slot.size.store(size, std::memory_order_release);
            slot.begin.store(data, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void FreeSlot(int i) {
    if (i < 0) {
        return;
    }
    const std::lock_guard lock(GuardMutex);
    Guarded[static_cast<std::size_t>(i)].begin.store(nullptr, std::memory_order_release);
    Guarded[static_cast<std::size_t>(i)].size.store(0, std::memory_order_release);
}

} // namespace

std::shared_ptr<const MappedFile> MappedFile::Map(const File& file) {
    const std::uint64_t size = file.Size();
    if (size == 0) {
        return std::shared_ptr<const MappedFile>(new MappedFile(nullptr, 0, -1));
    }
    if (size > static_cast<std::uint64_t>(SIZE_MAX)) {
        ThrowFileError(FileStep::Read, file.Path(), EFBIG);
    }
    void* p = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_SHARED, file.Fd(), 0);
    if (p == MAP_FAILED) {
        ThrowFileError(FileStep::Read, file.Path(), errno);
    }
    char* data = static_cast<char*>(p);
    const int slot = ClaimSlot(data, static_cast<std::size_t>(size));
    if (slot < 0) {
        // No guard left for it: a mapping that could end the program is not kept.
        ::munmap(p, static_cast<std::size_t>(size));
        ThrowFileError(FileStep::Read, file.Path(), EMFILE);
    }
    return std::shared_ptr<const MappedFile>(new MappedFile(data, size, slot));
}

MappedFile::~MappedFile() {
    FreeSlot(slot_);
    if (data_ != nullptr) {
        ::munmap(const_cast<char*>(data_), static_cast<std::size_t>(size_));
    }
}

} // namespace platform
