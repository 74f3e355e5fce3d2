// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Host.h"
#include "engine/listing/ListingFormat.h"
#include "engine/listing/ListingWriter.h"
#include "engine/xml/XmlReader.h"

#include <cstddef>
#include <string>

// The listing pieces: the listing of the root element's content read in pieces by several
// threads (class ListingPieces, entry WriteListingPieces; tests ListingPieces.*, fuzz target
// listing_pieces).
//
// The content is cut into pieces of about pieceSize bytes, each starting where a tag most
// likely starts: after a line break and blanks, a '<' followed by a name or '/'. Worker
// threads read the pieces at once, each as if it started between two tokens (a speculative
// reader: no open element, no entity, lines counted from the piece's start), and keep the
// tokens as compact records. The calling thread then takes the pieces in file order and
// uses a piece only where the pass truly stands between tokens at its start: the previous
// piece, read from a true position, ended there. So every piece it uses was read exactly as a
// single reader would have read it. It checks the piece's closing tags of elements opened
// before against the open elements, and takes over the elements the piece left open, the
// line ends and the depth; a worker then formats the piece's lines with the true line numbers
// and depths, and the listing gets them in file order. Where a piece cannot be used (its start
// lay inside a comment or a CDATA section, it met a fault, an entity, the root's end or the
// end of the file), the calling thread reads on from the true position with a reader that has
// the pass's true state, writing to the listing directly as the sequential pass does, until it
// stands exactly at the start of a later piece. Faults, their messages and the lines listed
// before them are therefore exactly those of the sequential pass.
//
// The host (progress, message pump, stop flag) is called on the calling thread only: once per
// member of the root, as the pieces are taken; the pass stops after the member at whose pump
// the stop flag became 1. A fixed number of pieces is in flight, and a piece whose lines would
// take far more room than its bytes ends early between two tokens (the calling thread reads on
// from there as after a piece it cannot use), so memory stays flat whatever the file holds.
//
// Which thread owns a piece in each of its states, what moves it on, and which thread writes the
// listing file when: the table at Piece::State in ListingPieces.cpp.
namespace engine::listing {

// Lists the rest of the document. reader has just delivered the end of the root's start tag
// (its bytes pass through); gmlPath names the file it reads. workers > 0.
void WriteListingPieces(Host& host, XmlReader& reader, const std::string& gmlPath, ListingWriter& listing,
                        TokenLineWriter<ListingWriter>& lines, const XmlReaderOptions& options, int workers,
                        std::size_t pieceSize);

} // namespace engine::listing
