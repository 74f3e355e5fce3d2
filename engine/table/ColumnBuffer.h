// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

namespace column_memory {
// Grows a block to newCapacity bytes keeping its first `used` bytes. Blocks of 128 KiB and more
// are mapped from the system and grow without copying, from a megabyte on in whole huge pages
// with huge pages advised, so that a column of millions of values costs few page faults;
// smaller ones come from the heap.
// Throws std::bad_alloc.
void* Grow(void* block, std::size_t oldCapacity, std::size_t newCapacity, std::size_t used);
// Cuts a block to newCapacity bytes (at least `used`, at most its capacity) keeping its first
// `used` bytes and returns the block; a mapped block gives its pages beyond the new end back to
// the system without being copied. Throws std::bad_alloc.
void* Shrink(void* block, std::size_t oldCapacity, std::size_t newCapacity, std::size_t used);
// Gives a block back.
void Free(void* block, std::size_t capacity) noexcept;
// The capacity Grow makes of a request (large blocks are rounded to whole huge pages).
std::size_t RoundCapacity(std::size_t bytes) noexcept;
// The capacity Shrink makes of a request (large blocks are rounded to whole small pages).
std::size_t RoundShrunkCapacity(std::size_t bytes) noexcept;
// Whether mapped blocks are advised to the system as huge pages (they are unless this turns it
// off). One setting for the whole process, made before the tables fill, so that a benchmark
// compares both set-ups with one binary.
void SetHugePageAdvice(bool advise) noexcept;
} // namespace column_memory

// A growable array of plain values for the columns of an in-memory table.
template <typename T> class ColumnBuffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ColumnBuffer() = default;
    ~ColumnBuffer() { column_memory::Free(data_, capacity_ * sizeof(T)); }
    ColumnBuffer(const ColumnBuffer& other) { Append(other.data_, other.size_); }
    ColumnBuffer& operator=(const ColumnBuffer& other) {
        if (this != &other) {
            size_ = 0;
            Append(other.data_, other.size_);
        }
        return *this;
    }
    ColumnBuffer(ColumnBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    ColumnBuffer& operator=(ColumnBuffer&& other) noexcept {
        if (this != &other) {
            column_memory::Free(data_, capacity_ * sizeof(T));
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
        }
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }
    const T* data() const { return data_; }
    T* data() { return data_; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& back() const { return data_[size_ - 1]; }
    T& back() { return data_[size_ - 1]; }

    void reserve(std::size_t count) {
        if (count > capacity_) {
            const std::size_t bytes = column_memory::RoundCapacity(count * sizeof(T));
            data_ =
                static_cast<T*>(column_memory::Grow(data_, capacity_ * sizeof(T), bytes, size_ * sizeof(T)));
            capacity_ = bytes / sizeof(T);
        }
    }
    void push_back(T value) {
        if (size_ == capacity_) {
            reserve(capacity_ < 16 ? 16 : capacity_ * 2);
        }
        data_[size_++] = value;
    }
    // New values are zero bytes.
    void resize(std::size_t count) {
        if (count > size_) {
            if (count > capacity_) {
                reserve(count > capacity_ * 2 ? count : capacity_ * 2);
            }
            std::memset(static_cast<void*>(data_ + size_), 0, (count - size_) * sizeof(T));
        }
        size_ = count;
    }
    void clear() { size_ = 0; }
    // Gives back the room beyond the values (a large block keeps its pages, a small one may
    // be copied).
    void shrink_to_fit() {
        if (size_ == 0) {
            *this = ColumnBuffer();
            return;
        }
        const std::size_t bytes = column_memory::RoundShrunkCapacity(size_ * sizeof(T));
        if (bytes / sizeof(T) < capacity_) {
            data_ = static_cast<T*>(
                column_memory::Shrink(data_, capacity_ * sizeof(T), bytes, size_ * sizeof(T)));
            capacity_ = bytes / sizeof(T);
        }
    }
    void Append(const T* values, std::size_t count) {
        if (count == 0) {
            return;
        }
        if (size_ + count > capacity_) {
            reserve(size_ + count > capacity_ * 2 ? size_ + count : capacity_ * 2);
        }
        std::memcpy(data_ + size_, values, count * sizeof(T));
        size_ += count;
    }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace engine
