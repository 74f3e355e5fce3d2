// SPDX-License-Identifier: MIT
#pragma once

#include "engine/table/ColumnBuffer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// The value columns of an in-memory table. Each keeps its values in the narrowest form that
// holds every value appended so far, and turns to a wider one (copying its values once) when a
// value does not fit: most tables hold small numbers and short texts, and a million records
// should not pay for the few that would need more.
namespace engine {

// 32-bit integers, kept in 8, 16 or 32 bits.
class IntegerColumn {
public:
    std::size_t size() const { return size_; }
    std::int32_t operator[](std::size_t i) const {
        switch (width_) {
        case 1:
            return narrow8_[i];
        case 2:
            return narrow16_[i];
        default:
            return wide_[i];
        }
    }
    void push_back(std::int32_t value) {
        if (width_ == 1 && value == static_cast<std::int8_t>(value)) {
            narrow8_.push_back(static_cast<std::int8_t>(value));
        } else if (width_ <= 2 && value == static_cast<std::int16_t>(value)) {
            Widen(2);
            narrow16_.push_back(static_cast<std::int16_t>(value));
        } else {
            Widen(4);
            wide_.push_back(value);
        }
        ++size_;
    }
    void reserve(std::size_t count) {
        switch (width_) {
        case 1:
            narrow8_.reserve(count);
            break;
        case 2:
            narrow16_.reserve(count);
            break;
        default:
            wide_.reserve(count);
        }
    }
    void shrink_to_fit() {
        narrow8_.shrink_to_fit();
        narrow16_.shrink_to_fit();
        wide_.shrink_to_fit();
    }
    std::size_t MemoryBytes() const { return size_ * width_; }
    // Bytes per value (1, 2 or 4).
    unsigned Width() const { return width_; }

private:
    void Widen(unsigned width) {
        if (width <= width_) {
            return;
        }
        if (width == 2) {
            narrow16_.reserve(narrow8_.capacity());
            for (std::size_t i = 0; i < size_; ++i) {
                narrow16_.push_back(narrow8_[i]);
            }
        } else {
            wide_.reserve(width_ == 1 ? narrow8_.capacity() : narrow16_.capacity());
            for (std::size_t i = 0; i < size_; ++i) {
                wide_.push_back((*this)[i]);
            }
            narrow16_ = {};
        }
        narrow8_ = {};
        width_ = width;
    }

    ColumnBuffer<std::int8_t> narrow8_;
    ColumnBuffer<std::int16_t> narrow16_;
    ColumnBuffer<std::int32_t> wide_;
    std::size_t size_ = 0;
    unsigned width_ = 1;
};

// Doubles, kept as 32-bit unsigned whole numbers (byte offsets, counts) until a value is not one.
class FloatColumn {
public:
    std::size_t size() const { return wide_ ? doubles_.size() : whole_.size(); }
    double operator[](std::size_t i) const { return wide_ ? doubles_[i] : static_cast<double>(whole_[i]); }
    void push_back(double value) {
        if (!wide_) {
            if (IsWhole32(value)) {
                whole_.push_back(static_cast<std::uint32_t>(value));
                return;
            }
            Widen();
        }
        doubles_.push_back(value);
    }
    void reserve(std::size_t count) {
        if (wide_) {
            doubles_.reserve(count);
        } else {
            whole_.reserve(count);
        }
    }
    void shrink_to_fit() {
        whole_.shrink_to_fit();
        doubles_.shrink_to_fit();
    }
    std::size_t MemoryBytes() const { return wide_ ? doubles_.size() * sizeof(double) : whole_.size() * 4; }
    bool Wide() const { return wide_; }

private:
    // A value that a 32-bit unsigned integer gives back bit for bit (so not -0).
    static bool IsWhole32(double value) {
        return value >= 0 && value <= 4294967295.0 && value == std::trunc(value) && !std::signbit(value);
    }
    void Widen() {
        doubles_.reserve(whole_.capacity());
        for (std::size_t i = 0; i < whole_.size(); ++i) {
            doubles_.push_back(whole_[i]);
        }
        whole_ = {};
        wide_ = true;
    }

    ColumnBuffer<std::uint32_t> whole_;
    ColumnBuffer<double> doubles_;
    bool wide_ = false;
};

// Texts, one after another in one buffer, with where each ends. A column of short texts (at
// most 255 bytes each, as a string field of up to 255 characters holds) keeps those ends in 16
// bits, counted from the start of the record's block of 256 records; any other column in 32
// bits, and in 64 once its texts pass 4 GiB.
class TextColumn {
public:
    static constexpr std::size_t ShortTextMax = 255;

    explicit TextColumn(bool shortTexts = false) : short_(shortTexts) {}

    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t i) const {
        std::size_t begin;
        std::size_t end;
        if (short_) {
            const std::size_t start = blockStarts_[i >> BlockShift];
            begin = (i & BlockMask) == 0 ? start : start + shortEnds_[i - 1];
            end = start + shortEnds_[i];
        } else if (!wide_) {
            begin = i == 0 ? 0 : ends32_[i - 1];
            end = ends32_[i];
        } else {
            begin = i == 0 ? 0 : ends64_[i - 1];
            end = ends64_[i];
        }
        return {text_.data() + begin, end - begin};
    }
    void push_back(std::string_view value) {
        if (short_ && value.size() > ShortTextMax) {
            ToLongEnds();
        }
        text_.Append(value.data(), value.size());
        const std::size_t end = text_.size();
        if (short_) {
            if ((count_ & BlockMask) == 0) {
                blockStarts_.push_back(end - value.size());
            }
            shortEnds_.push_back(static_cast<std::uint16_t>(end - blockStarts_.back()));
        } else {
            if (!wide_ && end > std::numeric_limits<std::uint32_t>::max()) {
                ToWideEnds();
            }
            if (wide_) {
                ends64_.push_back(end);
            } else {
                ends32_.push_back(static_cast<std::uint32_t>(end));
            }
        }
        ++count_;
    }
    // Room for that many records' ends.
    void reserve(std::size_t count) {
        if (short_) {
            shortEnds_.reserve(count);
            blockStarts_.reserve((count + BlockMask) >> BlockShift);
        } else if (wide_) {
            ends64_.reserve(count);
        } else {
            ends32_.reserve(count);
        }
    }
    // Room for that many more bytes of text.
    void ReserveText(std::size_t bytes) { text_.reserve(text_.size() + bytes); }
    void shrink_to_fit() {
        text_.shrink_to_fit();
        blockStarts_.shrink_to_fit();
        shortEnds_.shrink_to_fit();
        ends32_.shrink_to_fit();
        ends64_.shrink_to_fit();
    }
    std::size_t MemoryBytes() const {
        return text_.size() + blockStarts_.size() * sizeof(std::uint64_t) +
               shortEnds_.size() * sizeof(std::uint16_t) + ends32_.size() * sizeof(std::uint32_t) +
               ends64_.size() * sizeof(std::uint64_t);
    }

private:
    static constexpr unsigned BlockShift = 8;
    static constexpr std::size_t BlockMask = (std::size_t{1} << BlockShift) - 1;
    static_assert((BlockMask + 1) * ShortTextMax <= std::numeric_limits<std::uint16_t>::max());

    std::size_t EndAt(std::size_t i) const {
        if (short_) {
            return blockStarts_[i >> BlockShift] + shortEnds_[i];
        }
        return wide_ ? ends64_[i] : ends32_[i];
    }
    void ToLongEnds() {
        if (text_.size() <= std::numeric_limits<std::uint32_t>::max()) {
            ends32_.reserve(count_);
            for (std::size_t i = 0; i < count_; ++i) {
                ends32_.push_back(static_cast<std::uint32_t>(EndAt(i)));
            }
        } else {
            ends64_.reserve(count_);
            for (std::size_t i = 0; i < count_; ++i) {
                ends64_.push_back(EndAt(i));
            }
            wide_ = true;
        }
        blockStarts_ = {};
        shortEnds_ = {};
        short_ = false;
    }
    void ToWideEnds() {
        ends64_.reserve(ends32_.capacity());
        for (std::size_t i = 0; i < ends32_.size(); ++i) {
            ends64_.push_back(ends32_[i]);
        }
        ends32_ = {};
        wide_ = true;
    }

    ColumnBuffer<char> text_;
    ColumnBuffer<std::uint64_t> blockStarts_; // short: where each block's first text begins
    ColumnBuffer<std::uint16_t> shortEnds_;   // short: each end, from its block's start
    ColumnBuffer<std::uint32_t> ends32_;      // long, texts below 4 GiB: each end
    ColumnBuffer<std::uint64_t> ends64_;      // long, texts beyond: each end
    std::size_t count_ = 0;
    bool short_ = false;
    bool wide_ = false;
};

} // namespace engine
