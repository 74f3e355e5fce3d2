// SPDX-License-Identifier: MIT
#pragma once

#include "engine/LineTypes.h"
#include "engine/table/VirtualTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// A byte offset as the range table stores it (a float holding a whole number), truncated to a
// 64-bit integer; 0 for a value that no offset can have.
std::int64_t StoredOffset(double value);

// What the object look-up needs of the range table (VT_Linia_Poz) to find a range without
// visiting the records one by one: per block of records the smallest first line, the greatest
// last line and the longest id among its records with a sound byte range, and a hash of the ids
// to the first record with a sound range that holds each. Made from the table's records and kept
// while the table is unchanged; the answers are those of a visit of every record in index order.
class ObjectRangeIndex {
public:
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

    ObjectRangeIndex() = default;
    ~ObjectRangeIndex() { Wait(); }
    ObjectRangeIndex(const ObjectRangeIndex&) = delete;
    ObjectRangeIndex& operator=(const ObjectRangeIndex&) = delete;

    // Builds the index for the table's records, unless it already stands for them (a build
    // begun in the background is waited for). A table without the range fields, or with values
    // the look-up cannot read, gets no index (Usable() is then false and the look-up visits the
    // records itself).
    void Prepare(const VirtualTable& table);
    // Begins the build of Prepare on a thread of its own, so that it runs while the caller goes
    // on with other work; the table must stay unchanged until Wait or Prepare has returned.
    void PrepareInBackground(const VirtualTable& table);
    // Waits for a build begun in the background; does nothing when none runs.
    void Wait();
    bool Usable() const { return usable_; }

    // The position of the first record, in index order, with a sound byte range whose lines
    // hold lineNo; NotFound when none does.
    std::size_t FirstHoldingLine(const VirtualTable& table, GmlLine lineNo) const;
    // The first record with a sound range whose id (its first 255 characters) contains id.
    std::size_t FirstContainingId(const VirtualTable& table, std::string_view id) const;
    // The first record with a sound range whose id is id.
    std::size_t FirstWithId(const VirtualTable& table, std::string_view id) const;

    // Bytes that the index takes.
    std::size_t MemoryBytes() const;

private:
    struct Block {
        GmlLine minFirst = 0;
        GmlLine maxLast = 0;
        std::uint32_t maxIdLength = 0;
        bool any = false; // holds a record with a sound range
    };

    void Build(const VirtualTable& table);
    bool Sound(std::size_t position) const;
    void Insert(const VirtualTable& table, std::uint64_t hash, std::size_t position);

    const VirtualTable* table_ = nullptr;
    std::uint64_t revision_ = 0;
    bool usable_ = false;
    int fieldFirst_ = -1;
    int fieldLast_ = -1;
    int fieldId_ = -1;
    std::vector<Block> blocks_;
    std::vector<std::uint64_t> sound_; // one bit per record: its byte range is sound
    std::vector<std::uint32_t> slots_; // open addressing: record position + 1, 0 for empty
    std::vector<std::uint8_t> tags_;   // per slot 8 more bits of its id's hash
    std::size_t slotMask_ = 0;
    std::thread builder_; // a build in the background, joinable while it may run
};

} // namespace engine
