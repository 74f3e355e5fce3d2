// SPDX-License-Identifier: MIT
#include "engine/find/ObjectLookup.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/File.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/GridVocabulary.h"
#include "engine/find/ObjectRangeIndex.h"
#include "engine/find/ObjectRangeTable.h"
#include "engine/listing/ListingLine.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace engine {
namespace {

// Longest part of a listing line that is examined and shown.
constexpr std::size_t MaxLineLength = 4096;

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

struct Range {
    GmlLine first = 0;
    GmlLine last = 0;
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

// Reads the listing's bytes [begin, end) with one seek and one read; a range that runs past the
// end of the file gives what the file holds. Sets truncated when the file ended first.
std::string ReadBlock(const ShortText& listing, std::int64_t begin, std::int64_t end, bool& truncated) {
    const platform::File file = platform::File::OpenForReading(listing);
    const std::int64_t stop = std::min<std::int64_t>(end, static_cast<std::int64_t>(file.Size()));
    std::string block(stop > begin ? static_cast<std::size_t>(stop - begin) : 0, '\0');
    block.resize(file.ReadAt(block.data(), block.size(), static_cast<std::uint64_t>(begin)));
    truncated = static_cast<std::int64_t>(block.size()) < end - begin;
    return block;
}

// Writes the row of one token line (already cut to its examined length) into row r.
void FillRow(StringGrid& grid, int r, std::string line, GmlLine n, GmlLine lineNo, std::uint8_t origin) {
    const LineTagSpan tag = FindLineTag(line);
    const std::size_t tagStart = tag.start;
    const std::size_t tagEnd = tag.close;
    // No depth (no kind mark after the depth mark) reads as 0.
    const std::int64_t depth =
        tagStart != std::string::npos ? StrToIntShort(TagDepthText(line, tagStart)) : 0;
    if (tagEnd != std::string::npos) {
        line.insert(tagEnd + 2,
                    RepeatChar(' ', static_cast<std::int32_t>(std::clamp<std::int64_t>(2 * depth, 0, 255))));
    }
    const std::size_t link = line.find(LinkName);
    if (link != std::string::npos) {
        line.insert(link + LinkName.size(), LinkValueStart);
        line += LinkValueEnd;
    }
    if (n == lineNo && lineNo != 0) {
        grid.SetCell(ObjectColumn::Mark, r,
                     origin >= LookupFromReport && origin <= LookupFromLink ? TargetMark : FoundMark);
    }
    grid.SetCell(ObjectColumn::Line, r, std::to_string(n));
    if (tagEnd != std::string::npos) {
        if (tagStart != std::string::npos && tagStart <= tagEnd) {
            grid.SetCell(ObjectColumn::Tag, r,
                         std::string_view(line).substr(tagStart, tagEnd + 1 - tagStart));
        }
        grid.SetCell(ObjectColumn::Text, r, std::string_view(line).substr(tagEnd + 1));
    } else {
        // A line with the prefix but no tag: the text after its number.
        const std::size_t blank = line.find(' ', ListingLinePrefix.size());
        grid.SetCell(ObjectColumn::Text, r,
                     blank == std::string::npos ? std::string_view() : std::string_view(line).substr(blank));
    }
}

// The gml:id a link names when it is one of the "PL.PZGiK." ids that the range pass turns into
// local ids, with one leading "#" dropped; empty for any other id.
std::string_view RawGmlIdOfLink(std::string_view id) {
    static const std::string_view PzgikPrefix = "PL.PZGiK.";
    if (!id.empty() && id.front() == '#') {
        id.remove_prefix(1);
    }
    return id.starts_with(PzgikPrefix) ? id : std::string_view();
}

// The first record, in index order, that holds lineNo or whose id idMatches accepts, and that
// has a sound byte range. Moves the progress bar every 5000 records.
template <typename IdMatches>
bool FindRange(Host& host, const VirtualTable& table, GmlLine lineNo, const IdMatches& idMatches,
               Range& range) {
    const int fieldFirst = table.FieldIndex("Linia_Nr_Od");
    const int fieldBegin = table.FieldIndex("Linia_Poz_Od");
    const int fieldLast = table.FieldIndex("Linia_Nr_Do");
    const int fieldEnd = table.FieldIndex("Linia_Poz_Do");
    const std::size_t records = table.RecordCount();
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t k = i + 1;
        if (k % 5000 == 0) {
            host.SetProgressPosition(ClampToInt32(static_cast<std::int64_t>(k)));
            host.ProcessMessages();
        }
        // The cheap tests first; the offsets are read only for a record that may match.
        const GmlLine first = table.IntegerAt(fieldFirst, i);
        const GmlLine last = table.IntegerAt(fieldLast, i);
        const bool holdsLine = lineNo > 0 && first <= lineNo && lineNo <= last;
        if (!holdsLine && !idMatches(i)) {
            continue;
        }
        const std::int64_t begin = StoredOffset(table.FloatAt(fieldBegin, i));
        const std::int64_t end = StoredOffset(table.FloatAt(fieldEnd, i));
        if (begin > 0 && end > begin) {
            range = Range{first, last, begin, end};
            return true;
        }
    }
    return false;
}

// The progress a visit of the records in index order shows on its way to the record at
// position found (or through all of them): every 5000th record visited.
void ReplayProgress(Host& host, std::size_t found, std::size_t records) {
    const std::size_t visited = found == ObjectRangeIndex::NotFound ? records : found + 1;
    for (std::size_t k = 5000; k <= visited; k += 5000) {
        host.SetProgressPosition(ClampToInt32(static_cast<std::int64_t>(k)));
        host.ProcessMessages();
    }
}

// The range of the record at position i, as the visit of the records reads it.
Range RangeAt(const VirtualTable& table, std::size_t i) {
    return Range{table.IntegerAt(table.FieldIndex("Linia_Nr_Od"), i),
                 table.IntegerAt(table.FieldIndex("Linia_Nr_Do"), i),
                 StoredOffset(table.FloatAt(table.FieldIndex("Linia_Poz_Od"), i)),
                 StoredOffset(table.FloatAt(table.FieldIndex("Linia_Poz_Do"), i))};
}

// The first record that FindRange would reach, told by the index: the earlier of the first
// holding the line and the first whose id idFind gives.
template <typename IdFind>
bool FindIndexedRange(Host& host, const VirtualTable& table, const ObjectRangeIndex& index, GmlLine lineNo,
                      const IdFind& idFind, Range& range) {
    const std::size_t found = std::min(index.FirstHoldingLine(table, lineNo), idFind());
    ReplayProgress(host, found, table.RecordCount());
    if (found == ObjectRangeIndex::NotFound) {
        return false;
    }
    range = RangeAt(table, found);
    return true;
}

// The range of the object a look-up asks for, by the line it holds or by a part of its id.
bool FindObjectRange(Host& host, VirtualTable& table, ObjectRangeIndex& index, const ShortText& searchId,
                     GmlLine lineNo, std::uint8_t origin, Range& range) {
    table.First(); // fails on a closed table
    const int fieldId = table.FieldIndex("ID_Obj");
    index.Prepare(table);
    const bool found = index.Usable()
                           ? FindIndexedRange(
                                 host, table, index, lineNo,
                                 [&] {
                                     return searchId.empty() ? ObjectRangeIndex::NotFound
                                                             : index.FirstContainingId(table, searchId);
                                 },
                                 range)
                           : FindRange(
                                 host, table, lineNo,
                                 [&](std::size_t i) {
                                     return !searchId.empty() &&
                                            table.TextAt(fieldId, i).substr(0, ShortTextMax).find(searchId) !=
                                                std::string_view::npos;
                                 },
                                 range);
    if (found) {
        return true;
    }
    // A link of an export in the 2021 form names its target by the raw gml:id, while the table
    // holds the local id that the range pass made of it. A link that found nothing is looked up
    // once more by that local id, which a record must then hold whole (as far as its field
    // keeps): a part of it would also match the ids that merely begin with it.
    const std::string_view rawId = RawGmlIdOfLink(searchId);
    if ((origin != LookupFromGml && origin != LookupFromLink) || rawId.empty()) {
        return false;
    }
    const ShortText localId = LocalIdFromGmlId(rawId);
    const std::size_t fieldSize = table.Field(fieldId).size;
    const std::string_view wanted =
        std::string_view(localId).substr(0, fieldSize > 0 ? fieldSize : localId.size());
    if (index.Usable()) {
        return FindIndexedRange(
            host, table, index, lineNo, [&] { return index.FirstWithId(table, wanted); }, range);
    }
    return FindRange(
        host, table, lineNo, [&](std::size_t i) { return table.TextAt(fieldId, i) == wanted; }, range);
}

// The listing's bytes of the range, with the progress bar moved every 1000 bytes.
std::string ReadRangeWithProgress(Host& host, const ShortText& listing, const Range& range, bool& truncated) {
    host.SetProgressMax(ClampToInt32(range.end - range.begin));
    host.SetProgressPosition(0);
    host.ProcessMessages();
    std::string block = ReadBlock(listing, range.begin, range.end, truncated);
    for (std::size_t read = 1000; read <= block.size(); read += 1000) {
        host.SetProgressPosition(ClampToInt32(static_cast<std::int64_t>(read)));
        host.ProcessMessages();
    }
    return block;
}

// A grid row for every token line of the block whose GML line lies in the range. Lines end at
// CR LF. When the file ended before the range did, a last piece without its line end is not a
// whole line and is left out.
void FillObjectRows(StringGrid& grid, std::string_view block, bool truncated, const Range& range,
                    GmlLine lineNo, std::uint8_t origin) {
    std::size_t pos = 0;
    while (pos < block.size()) {
        const std::size_t crlf = block.find("\r\n", pos);
        if (crlf == std::string::npos && truncated) {
            break;
        }
        const std::size_t end = crlf == std::string::npos ? block.size() : crlf;
        const std::string_view line = block.substr(pos, std::min(end - pos, MaxLineLength));
        pos = crlf == std::string::npos ? block.size() : crlf + 2;
        if (!line.starts_with(ListingLinePrefix)) {
            continue;
        }
        const GmlLine n = GmlLineOfText(ListingLineNumber(line));
        if (n < range.first) {
            continue;
        }
        // A last line of 0 is one the table cannot hold (beyond the 32-bit range): the block
        // alone bounds the rows then.
        if (n > range.last && range.last != 0) {
            break;
        }
        const int r = grid.RowCount() - 1;
        FillRow(grid, r, std::string(line), n, lineNo, origin);
        grid.SetRowCount(r + 2);
    }
}

} // namespace

void ShowObjectLines(Workspace& ws, StringGrid& grid, std::string_view searchIdText, GmlLine lineNo,
                     std::uint8_t origin) {
    Host& host = ws.host;
    const ShortText searchId = ToShort(searchIdText);
    // The listing whose ranges VT_Linia_Poz holds, also while another report has been chosen.
    const ShortText listing = ToShort(ws.analysed.Listing());

    host.InfoClear();
    host.InfoPrepareForLog();
    host.InfoAddLine("Wyszukiwanie ...");
    host.ProcessMessages();

    BatchUpdate update(grid);
    grid.ClearRows(1, grid.RowCount() - 1);
    grid.SetRowCount(2);

    VirtualTable& table = ws.VT_Linia_Poz;
    host.SetProgressMax(ClampToInt32(static_cast<std::int64_t>(table.RecordCount()) - 1));
    host.SetProgressPosition(0);

    Range range;
    if (FindObjectRange(host, table, ws.rangeIndex, searchId, lineNo, origin, range)) {
        bool truncated = false;
        const std::string block = ReadRangeWithProgress(host, listing, range, truncated);
        FillObjectRows(grid, block, truncated, range, lineNo, origin);
    }

    host.SetProgressPosition(0);
    host.ProcessMessages();
    host.InfoClear();
    host.SizeObjectGridColumns(grid);
}

} // namespace engine
