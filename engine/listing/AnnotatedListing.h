// SPDX-License-Identifier: MIT
#pragma once

#include "engine/GridVocabulary.h"
#include "engine/Workspace.h"
#include "engine/listing/ListingLine.h"
#include "engine/xml/XmlReader.h"

#include <cstdint>
#include <string>
#include <string_view>

// The annotated listing of a GML file (base + ".txt"): one line per XML token that carries
// text, "linia " + GML line + " [I" + depth + "-T" + code + "] " + token text, CR LF, in code
// page 1250. Each element that opens at depth 2 (a member of the root) is preceded by an empty
// line and a line of 88 '-'. A token's text may itself hold line breaks, so one token can take
// several physical lines, of which only the first carries the tag.
namespace engine {

// The tag text of a token line, e.g. "[I2-T05]" (depth taken modulo 256).
std::string LineTag(int depth, TokenKind kind);

// How the listing pass shares its work among threads (tests and benchmarks choose).
struct ListingPassSettings {
    // Bytes of the GML file that one thread reads at a time.
    std::size_t pieceSize = std::size_t{512} << 10;
    // Threads that read pieces beside the calling one: -1 one less than the processor cores
    // (none on one or two cores); 0 reads the file on the calling thread alone.
    int workers = -1;
};

// Writes base + ".txt" from base + ".gml", token by token. Sets the progress maximum to the GML
// file's size in kilobytes and, once per member of the root element, the position and a message
// pump; stops quietly after the token at which the host's stop flag is 1. Throws
// FileCreateError when the listing cannot be created, FileOpenError when the GML file cannot be
// read and the reader's exceptions on a malformed GML file; the listing is closed on every path
// and keeps the lines written before a fault.
// The listing is the same whatever the settings.
void WriteAnnotatedListing(Workspace& ws, std::string_view basePath, const XmlReaderOptions& options = {},
                           const ListingPassSettings& settings = {});

} // namespace engine
