// SPDX-License-Identifier: MIT
#include "engine/find/ObjectRangeIndex.h"

#include "common/core/PrMisc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <system_error>

namespace engine {

namespace {

// Records per block: a look-up passes over a block whose lines or ids cannot match as a whole.
constexpr unsigned BlockShift = 8;
constexpr std::size_t BlockSize = std::size_t{1} << BlockShift;

// A hash of a text, eight bytes at a time.
std::uint64_t HashText(std::string_view text) {
    constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ULL;
    std::uint64_t h = text.size() * Multiplier;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, text.data() + i, 8);
        h = (h ^ w) * Multiplier;
        h ^= h >> 29;
    }
    if (i < text.size()) {
        std::uint64_t w = 0;
        std::memcpy(&w, text.data() + i, text.size() - i);
        h = (h ^ w) * Multiplier;
        h ^= h >> 29;
    }
    h *= Multiplier;
    return h ^ (h >> 32);
}

// What a look-up by id compares: the id's first 255 characters.
std::string_view ComparedId(std::string_view id) {
    return id.substr(0, ShortTextMax);
}

} // namespace

std::int64_t StoredOffset(double value) {
    const double t = std::trunc(value);
    if (!(t > -9.2e18 && t < 9.2e18)) {
        return 0;
    }
    return static_cast<std::int64_t>(t);
}

void ObjectRangeIndex::Prepare(const VirtualTable& table) {
    Wait();
    if (table_ == &table && revision_ == table.Revision()) {
        return;
    }
    Build(table);
}

void ObjectRangeIndex::PrepareInBackground(const VirtualTable& table) {
    Wait();
    if (table_ == &table && revision_ == table.Revision()) {
        return;
    }
    // The table's index order is settled here, so that the build only reads the table.
    if (table.RecordCount() > 0 && table.FieldCount() > 0) {
        (void)table.NullAt(0, 0);
    }
    table_ = nullptr; // stands for no table until the build is done
    usable_ = false;
    const auto build = [this, &table] {
        try {
            Build(table);
        } catch (const std::bad_alloc&) {
            // No room for the index: the look-up visits the records itself, and the next
            // Prepare tries again.
            table_ = nullptr;
            usable_ = false;
        }
    };
    try {
        builder_ = std::thread(build);
    } catch (const std::system_error&) {
        build(); // no thread to be had: built here
    }
}

void ObjectRangeIndex::Wait() {
    if (builder_.joinable()) {
        builder_.join();
    }
}

void ObjectRangeIndex::Build(const VirtualTable& table) {
    table_ = &table;
    revision_ = table.Revision();
    usable_ = false;
    blocks_ = {};
    sound_ = {};
    slots_ = {};
    tags_ = {};
    slotMask_ = 0;

    fieldFirst_ = table.FindField("Linia_Nr_Od");
    fieldLast_ = table.FindField("Linia_Nr_Do");
    fieldId_ = table.FindField("ID_Obj");
    const int fieldBegin = table.FindField("Linia_Poz_Od");
    const int fieldEnd = table.FindField("Linia_Poz_Do");
    if (fieldFirst_ < 0 || fieldLast_ < 0 || fieldId_ < 0 || fieldBegin < 0 || fieldEnd < 0) {
        return;
    }
    const std::size_t count = table.RecordCount();
    if (count >= std::numeric_limits<std::uint32_t>::max()) {
        return;
    }
    try {
        blocks_.resize((count + BlockSize - 1) >> BlockShift);
        sound_.assign((count + 63) / 64, 0);
        // Room for every record at a load of at most three quarters.
        const std::size_t slotCount = std::bit_ceil(std::max<std::size_t>(16, count + count / 3 + 1));
        slots_.assign(slotCount, 0);
        tags_.assign(slotCount, 0);
        slotMask_ = slotCount - 1;
        constexpr std::size_t Ahead = 16;
        struct Pending {
            std::uint64_t hash = 0;
            std::size_t position = 0;
        };
        std::array<Pending, Ahead> ahead{};
        std::size_t aheadCount = 0;
        std::array<double, BlockSize> begins{};
        std::array<double, BlockSize> ends{};
        std::array<std::int32_t, BlockSize> firsts{};
        std::array<std::int32_t, BlockSize> lasts{};
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t k = i & (BlockSize - 1);
            if (k == 0) {
                const std::size_t n = std::min(BlockSize, count - i);
                table.FloatsAt(fieldBegin, i, std::span(begins).first(n));
                table.FloatsAt(fieldEnd, i, std::span(ends).first(n));
                table.IntegersAt(fieldFirst_, i, std::span(firsts).first(n));
                table.IntegersAt(fieldLast_, i, std::span(lasts).first(n));
            }
            const std::int64_t begin = StoredOffset(begins[k]);
            const std::int64_t end = StoredOffset(ends[k]);
            if (begin <= 0 || end <= begin) {
                continue;
            }
            sound_[i / 64] |= std::uint64_t{1} << (i % 64);
            const GmlLine first = firsts[k];
            const GmlLine last = lasts[k];
            const std::string_view id = table.TextAt(fieldId_, i);
            Block& block = blocks_[i >> BlockShift];
            if (!block.any) {
                block = Block{first, last, static_cast<std::uint32_t>(id.size()), true};
            } else {
                block.minFirst = std::min(block.minFirst, first);
                block.maxLast = std::max(block.maxLast, last);
                block.maxIdLength = std::max(block.maxIdLength, static_cast<std::uint32_t>(id.size()));
            }
            // The slot of an id is fetched a few records ahead of its use: the slots lie scattered
            // over far more memory than the caches hold.
            const std::uint64_t hash = HashText(id);
            __builtin_prefetch(&slots_[hash & slotMask_]);
            __builtin_prefetch(&tags_[hash & slotMask_]);
            ahead[aheadCount % Ahead] = {hash, i};
            if (++aheadCount >= Ahead) {
                const auto& [h, position] = ahead[aheadCount % Ahead];
                Insert(table, h, position);
            }
        }
        for (std::size_t k = aheadCount >= Ahead ? aheadCount - Ahead + 1 : 0; k < aheadCount; ++k) {
            Insert(table, ahead[k % Ahead].hash, ahead[k % Ahead].position);
        }
    } catch (const TableError&) {
        // A value the look-up cannot read as it wants: it visits the records itself and meets
        // the value (or its match before it) as it always did.
        blocks_ = {};
        sound_ = {};
        slots_ = {};
        tags_ = {};
        return;
    }
    usable_ = true;
}

// Enters the record at position (ids are entered in index order): the first sound record of
// each id is kept, since a later one of the same id is never the answer.
void ObjectRangeIndex::Insert(const VirtualTable& table, std::uint64_t hash, std::size_t position) {
    const std::string_view id = table.TextAt(fieldId_, position);
    const auto tag = static_cast<std::uint8_t>(hash >> 56);
    for (std::size_t slot = hash & slotMask_;; slot = (slot + 1) & slotMask_) {
        if (slots_[slot] == 0) {
            slots_[slot] = static_cast<std::uint32_t>(position + 1);
            tags_[slot] = tag;
            return;
        }
        if (tags_[slot] == tag && table.TextAt(fieldId_, slots_[slot] - 1) == id) {
            return;
        }
    }
}

bool ObjectRangeIndex::Sound(std::size_t position) const {
    return ((sound_[position / 64] >> (position % 64)) & 1U) != 0;
}

std::size_t ObjectRangeIndex::FirstHoldingLine(const VirtualTable& table, GmlLine lineNo) const {
    if (lineNo <= 0) {
        return NotFound;
    }
    const std::size_t count = table.RecordCount();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        const Block& block = blocks_[b];
        if (!block.any || block.minFirst > lineNo || block.maxLast < lineNo) {
            continue;
        }
        const std::size_t stop = std::min(count, (b + 1) << BlockShift);
        for (std::size_t i = b << BlockShift; i < stop; ++i) {
            if (Sound(i) && table.IntegerAt(fieldFirst_, i) <= lineNo &&
                lineNo <= table.IntegerAt(fieldLast_, i)) {
                return i;
            }
        }
    }
    return NotFound;
}

std::size_t ObjectRangeIndex::FirstWithId(const VirtualTable& table, std::string_view id) const {
    const std::uint64_t hash = HashText(id);
    const auto tag = static_cast<std::uint8_t>(hash >> 56);
    for (std::size_t slot = hash & slotMask_; !slots_.empty(); slot = (slot + 1) & slotMask_) {
        if (slots_[slot] == 0) {
            return NotFound;
        }
        const std::size_t i = slots_[slot] - 1;
        if (tags_[slot] == tag && table.TextAt(fieldId_, i) == id) {
            return i;
        }
    }
    return NotFound;
}

std::size_t ObjectRangeIndex::FirstContainingId(const VirtualTable& table, std::string_view id) const {
    if (id.empty()) {
        return NotFound;
    }
    // A record whose compared id is id itself, then any earlier one that holds id within a
    // longer id: only those can contain it and come first.
    std::size_t found = id.size() <= ShortTextMax ? FirstWithId(table, id) : NotFound;
    const std::size_t stop = std::min(found, table.RecordCount());
    for (std::size_t b = 0; b < blocks_.size() && (b << BlockShift) < stop; ++b) {
        if (!blocks_[b].any || blocks_[b].maxIdLength <= id.size()) {
            continue;
        }
        const std::size_t end = std::min(stop, (b + 1) << BlockShift);
        for (std::size_t i = b << BlockShift; i < end; ++i) {
            if (Sound(i) && ComparedId(table.TextAt(fieldId_, i)).find(id) != std::string_view::npos) {
                return i;
            }
        }
    }
    return found;
}

std::size_t ObjectRangeIndex::MemoryBytes() const {
    return blocks_.capacity() * sizeof(Block) + sound_.capacity() * sizeof(std::uint64_t) +
           slots_.capacity() * sizeof(std::uint32_t) + tags_.capacity();
}

} // namespace engine
