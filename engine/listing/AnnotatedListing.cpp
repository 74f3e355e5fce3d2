// SPDX-License-Identifier: MIT
#include "engine/listing/AnnotatedListing.h"

#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/listing/ListingFormat.h"
#include "engine/listing/ListingPieces.h"
#include "engine/listing/ListingWriter.h"
#include "engine/report/ReportFiles.h"

namespace engine {

using listing::ListEnd;

void WriteAnnotatedListing(Workspace& ws, std::string_view basePath, const XmlReaderOptions& options,
                           const ListingPassSettings& settings) {
    Host& host = ws.host;
    const ReportFiles files = ReportFiles::FromBase(basePath);
    ListingWriter listing(files.Listing());
    XmlReader reader(options);
    reader.OpenFile(files.Gml());
    host.SetProgressMax(KiloBytes(reader.SourceSize()));

    int workers = settings.workers;
    if (workers < 0) {
        // On two cores the work of handing pieces round costs what the second core brings.
        const int cores = platform::UsableCores();
        workers = cores > 2 ? cores - 1 : 0;
    }
    const std::size_t pieceSize = settings.pieceSize == 0 ? 1 : settings.pieceSize;
    // The content of the root element may be read in pieces by several threads: when the
    // bytes stand in the file as the reader takes them and the file holds a few pieces.
    const bool parallel = workers > 0 && options.skipBlankText &&
                          static_cast<std::uint64_t>(reader.SourceSize()) >= 4 * std::uint64_t{pieceSize};

    listing::TokenLineWriter<ListingWriter> lines(listing);
    const ListEnd end =
        listing::ListTokens(host, reader, listing, lines, [&](const XmlReaderToken& token, int count) {
            // The root's start tag ends the part that one reader lists.
            return parallel && token.kind == TokenKind::tkElementHeadEnd && count == 1 &&
                   reader.PassesThrough();
        });
    if (end == ListEnd::Left) {
        listing::WriteListingPieces(host, reader, files.Gml(), listing, lines, options, workers, pieceSize);
    }
    listing.Close();
}

} // namespace engine
