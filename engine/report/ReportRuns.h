// SPDX-License-Identifier: MIT
// The report parsed in runs on several threads, its records written straight into the report
// cache: a run is a stretch of whole lines that begins where an entry opens, so that each run's
// entries are parsed on their own and the runs' records, written in file order, are the
// records of one parse of the whole report.
#pragma once

#include "engine/Host.h"
#include "engine/table/VirtualTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

struct ReportRunSettings {
    int workers = -1; // threads that parse runs; -1: one per usable core, at most eight
    // Bytes of the report per run, before its end moves on to the next line that opens an
    // entry; 0 counts as 1.
    std::size_t runSize = std::size_t{256} << 10;
};

// Whether the records of a table of these fields can be written straight from the parse: the
// fields of VT_CSV as designed (Linia, Linia_Poz, ID_Obj, Opis, Waga) and no index.
bool WritesReportRecordsDirectly(const VirtualTable& table);

// Parses a report of code page 1250 and writes the report cache from its entries: the bytes
// that SaveToFile writes for a table of the fields of `fields` (see WritesReportRecordsDirectly)
// holding them. The runs are parsed by worker threads; the calling thread writes their records
// in order and reports progress through the host (maximum and position in KiB of the report).
// Returns false, writing nothing, for a report of no line. Throws FileOpenError or
// FileCreateError; a cache left unfinished is removed.
bool ParseReportIntoCache(Host& host, std::string_view reportPath, std::string_view cachePath,
                          const VirtualTable& fields, const ReportRunSettings& settings = {});

} // namespace engine
