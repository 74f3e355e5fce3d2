// SPDX-License-Identifier: MIT
#include "engine/table/ColumnBuffer.h"

#include <atomic>
#include <cstdlib>
#include <sys/mman.h>

namespace engine::column_memory {

namespace {

// Smaller blocks come from the heap. Larger ones are mapped here rather than by the heap, whose
// threshold for mapping rises with every mapped block it frees: the blocks that a growing column
// leaves behind would then stay on the heap as holes.
constexpr std::size_t MappedFrom = std::size_t{128} << 10;
// Blocks from this size on are whole huge pages.
constexpr std::size_t HugeFrom = std::size_t{1} << 20;
constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr std::size_t SmallPage = std::size_t{4} << 10;

// Set by SetHugePageAdvice, read whenever a block is mapped.
std::atomic<bool> HugePageAdvice{true};

void Advise(void* p, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    if (HugePageAdvice.load(std::memory_order_relaxed)) {
        ::madvise(p, bytes, MADV_HUGEPAGE);
    }
#else
    (void)p;
    (void)bytes;
#endif
}

bool Mapped(std::size_t capacity) {
    return capacity >= MappedFrom;
}

void* Map(std::size_t bytes) {
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        throw std::bad_alloc();
    }
    Advise(p, bytes);
    return p;
}

} // namespace

void SetHugePageAdvice(bool advise) noexcept {
    HugePageAdvice.store(advise, std::memory_order_relaxed);
}

std::size_t RoundCapacity(std::size_t bytes) noexcept {
    if (!Mapped(bytes)) {
        return bytes;
    }
    const std::size_t unit = bytes < HugeFrom ? SmallPage : HugePage;
    return (bytes + unit - 1) / unit * unit;
}

std::size_t RoundShrunkCapacity(std::size_t bytes) noexcept {
    if (!Mapped(bytes)) {
        return bytes;
    }
    return (bytes + SmallPage - 1) / SmallPage * SmallPage;
}

void* Shrink(void* block, std::size_t oldCapacity, std::size_t newCapacity, std::size_t used) {
    if (block == nullptr || newCapacity >= oldCapacity) {
        return block;
    }
    if (!Mapped(oldCapacity)) {
        void* p = std::realloc(block, newCapacity);
        return p != nullptr ? p : block; // a block that cannot move stays as it is
    }
    if (Mapped(newCapacity)) {
        // The pages beyond the new end go back (a huge page there is split); the rest stay.
        void* p = ::mremap(block, oldCapacity, newCapacity, 0);
        if (p == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return p;
    }
    void* p = std::malloc(newCapacity);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(p, block, used);
    ::munmap(block, oldCapacity);
    return p;
}

void* Grow(void* block, std::size_t oldCapacity, std::size_t newCapacity, std::size_t used) {
    if (!Mapped(newCapacity)) {
        void* p = std::realloc(block, newCapacity);
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        return p;
    }
    if (block != nullptr && Mapped(oldCapacity)) {
        // The pages move to the larger mapping without being copied.
        void* p = ::mremap(block, oldCapacity, newCapacity, MREMAP_MAYMOVE);
        if (p == MAP_FAILED) {
            throw std::bad_alloc();
        }
        Advise(p, newCapacity);
        return p;
    }
    void* p = Map(newCapacity);
    if (block != nullptr) {
        std::memcpy(p, block, used);
        std::free(block);
    }
    return p;
}

void Free(void* block, std::size_t capacity) noexcept {
    if (block == nullptr) {
        return;
    }
    if (Mapped(capacity)) {
        ::munmap(block, capacity);
    } else {
        std::free(block);
    }
}

} // namespace engine::column_memory
