// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/PrMisc.h"
#include "engine/Host.h"
#include "engine/LineTypes.h"
#include "engine/table/VirtualTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Workspace;

// The builder's working values for the member being read: its start line and the offset where
// that line begins, its closing line and the offset just past it, and its local id.
struct PendingRange {
    GmlLine firstLine = 0;
    std::int64_t firstOffset = 0;
    GmlLine lastLine = 0;
    std::int64_t endOffset = 0;
    ShortText localId;
};

// Positions of the five fields of a range record in a table; -1 for a field it lacks.
struct RangeFields {
    int firstLine = -1;
    int firstOffset = -1;
    int lastLine = -1;
    int endOffset = -1;
    int localId = -1;
};

// Appends one ObjectRange record to the range table (VT_Linia_Poz) and posts it. False when the
// table refused the record (the record is then dropped); no exception leaves it.
bool AddLinePositionRecord(VirtualTable& table, const PendingRange& range);

// The local id of a listing line that holds "[I4-T06] gml:id": the trimmed text after the
// line's first "="; an id beginning with "PL.PZGiK." loses its last 20 characters, gets ":" for
// every "_" and "urn:pzgik:id:" in front. At most 255 characters; a control character that the
// range table's XML file cannot hold becomes "?".
ShortText LocalIdFromListingLine(std::string_view line);

// The local id that the range pass makes of a gml:id value (trimmed first), as above.
ShortText LocalIdFromGmlId(std::string_view value);

// The range pass over the annotated listing, fed with its bytes in blocks of any size. Lines end
// at LF (a CR before it belongs to the line end, a lone CR is part of the line). Offsets count
// from startOffset, so a part of a listing can be scanned as if it stood anywhere in the file.
class ObjectRangeScanner {
public:
    ObjectRangeScanner(VirtualTable& table, Host& host, std::int32_t progressMax,
                       std::int64_t startOffset = 0);

    // Reads the next bytes of the listing.
    void Feed(const char* data, std::size_t size);
    // Ends the listing: a last line without line end is read; a listing of no bytes at all
    // counts as one empty line.
    void Finish();

    // Where the next line begins.
    std::int64_t RunningOffset() const { return running_; }

private:
    // Reads the complete lines of [begin, end); returns where the incomplete last line starts.
    const char* ScanLines(const char* begin, const char* end);
    void EndLine(const char* line, std::size_t length, std::size_t bytes, unsigned tags);
    bool IsProgressKilobyte(std::int64_t k) const;
    void UpdateHotFrom();

    VirtualTable& table_;
    Host& host_;
    std::int32_t progressMax_;
    std::int64_t running_;
    std::int64_t hotFrom_ = 0; // a line ending before this offset moves no progress bar
    PendingRange pending_;
    std::string carry_; // the start of a line that the previous block cut
    RangeFields fields_;
    bool fieldsFound_ = false;
    bool anyLine_ = false;
    bool anyBytes_ = false;
};

// Fills the range table (ws.VT_Linia_Poz) from the annotated listing basePath + ".txt": one
// record per member of the GML root element, with its GML lines, its block's byte offsets and its
// local id. Reports progress through the host; throws FileOpenError when the listing cannot be
// opened and AppError when it cannot be read (the records appended so far stay).
void BuildObjectRangeTable(Workspace& ws, std::string_view basePath);

} // namespace engine
