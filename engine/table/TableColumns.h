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

// Doubles, kept as 32-bit unsigned whole numbers (byte offsets, counts) until a value is not one;
// then whole numbers up to 2^53 (the byte offsets of files past 4 GiB) as a 64-bit base per block
// of 256 values and a 32-bit signed difference from it per value, since neighbouring offsets lie
// close together; and doubles once a value is not such a number or strays too far from its block's.
class FloatColumn {
public:
    std::size_t size() const { return size_; }
    double operator[](std::size_t i) const {
        switch (form_) {
        case Form::Whole32:
            return static_cast<double>(whole_[i]);
        case Form::Based:
            return static_cast<double>(bases_[i >> BlockShift] + deltas_[i]);
        case Form::Doubles:
            break;
        }
        return doubles_[i];
    }
    void push_back(double value) {
        if (form_ == Form::Whole32) {
            if (IsWhole32(value)) {
                whole_.push_back(static_cast<std::uint32_t>(value));
                ++size_;
                return;
            }
            ToBasedOrDoubles(value);
        }
        if (form_ == Form::Based) {
            if (PushBased(value)) {
                ++size_;
                return;
            }
            ToDoubles();
        }
        doubles_.push_back(value);
        ++size_;
    }
    void reserve(std::size_t count) {
        switch (form_) {
        case Form::Whole32:
            whole_.reserve(count);
            break;
        case Form::Based:
            deltas_.reserve(count);
            bases_.reserve((count + BlockMask) >> BlockShift);
            break;
        case Form::Doubles:
            doubles_.reserve(count);
            break;
        }
    }
    void shrink_to_fit() {
        whole_.shrink_to_fit();
        bases_.shrink_to_fit();
        deltas_.shrink_to_fit();
        doubles_.shrink_to_fit();
    }
    std::size_t MemoryBytes() const {
        return whole_.size() * sizeof(std::uint32_t) + bases_.size() * sizeof(std::int64_t) +
               deltas_.size() * sizeof(std::int32_t) + doubles_.size() * sizeof(double);
    }
    // True once the values are kept as doubles.
    bool Wide() const { return form_ == Form::Doubles; }
    // Bytes per value, bases left out (4 or 8).
    unsigned Width() const { return form_ == Form::Doubles ? 8U : 4U; }

private:
    enum class Form { Whole32, Based, Doubles };
    static constexpr unsigned BlockShift = 8;
    static constexpr std::size_t BlockMask = (std::size_t{1} << BlockShift) - 1;
    static constexpr double WholeLimit = 9007199254740992.0; // 2^53: every whole number below is exact

    // A value that a 32-bit unsigned integer gives back bit for bit (so not -0).
    static bool IsWhole32(double value) {
        return value >= 0 && value <= 4294967295.0 && value == std::trunc(value) && !std::signbit(value);
    }
    // A value that a 64-bit integer gives back bit for bit.
    static bool IsWhole53(double value) {
        return value >= 0 && value < WholeLimit && value == std::trunc(value) && !std::signbit(value);
    }
    // Adds a value in the based form; false when it has no place there.
    bool PushBased(double value) {
        if (!IsWhole53(value)) {
            return false;
        }
        const auto whole = static_cast<std::int64_t>(value);
        if ((size_ & BlockMask) == 0) {
            bases_.push_back(whole);
            deltas_.push_back(0);
            return true;
        }
        const std::int64_t delta = whole - bases_.back();
        if (delta < std::numeric_limits<std::int32_t>::min() ||
            delta > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        deltas_.push_back(static_cast<std::int32_t>(delta));
        return true;
    }
    void ToBasedOrDoubles(double value) {
        if (IsWhole53(value)) {
            ColumnBuffer<std::uint32_t> whole = std::move(whole_);
            const std::size_t count = size_;
            size_ = 0;
            form_ = Form::Based;
            deltas_.reserve(whole.capacity());
            bool fits = true;
            for (std::size_t i = 0; i < count && fits; ++i, ++size_) {
                fits = PushBased(whole[i]);
            }
            if (fits) {
                return;
            }
            // Values of one block too far apart: doubles, from the whole numbers kept.
            bases_ = {};
            deltas_ = {};
            size_ = count;
            form_ = Form::Doubles;
            doubles_.reserve(whole.capacity());
            for (std::size_t i = 0; i < count; ++i) {
                doubles_.push_back(whole[i]);
            }
            return;
        }
        form_ = Form::Doubles;
        doubles_.reserve(whole_.capacity());
        for (std::size_t i = 0; i < size_; ++i) {
            doubles_.push_back(whole_[i]);
        }
        whole_ = {};
    }
    void ToDoubles() {
        doubles_.reserve(deltas_.capacity());
        for (std::size_t i = 0; i < size_; ++i) {
            doubles_.push_back((*this)[i]);
        }
        bases_ = {};
        deltas_ = {};
        form_ = Form::Doubles;
    }

    ColumnBuffer<std::uint32_t> whole_;
    ColumnBuffer<std::int64_t> bases_;  // based: the first value of each block of 256
    ColumnBuffer<std::int32_t> deltas_; // based: each value less its block's base
    ColumnBuffer<double> doubles_;
    std::size_t size_ = 0;
    Form form_ = Form::Whole32;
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
