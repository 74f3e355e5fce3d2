// SPDX-License-Identifier: MIT
#pragma once

#include "engine/GridVocabulary.h"
#include "engine/Workspace.h"
#include "engine/listing/ListingLine.h"
#include "engine/xml/XmlReader.h"

#include <cstdint>
#include <string>
#include <string_view>

// The listing pass: writes the annotated listing of a GML file (base + ".txt"), whose lines
// ListingLine.h describes.
namespace engine {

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
