// SPDX-License-Identifier: MIT
// The kinds of token the XML reader delivers, which the listing's tags and the grids also name.
#pragma once

#include <cstdint>

namespace engine {

// Kinds of token, numbered as the listing writes them (kind + 1 is the code in its tag).
enum class TokenKind : std::uint8_t {
    tkDocumentStart = 0,        // state before the first token; never delivered
    tkDeclarationOpen = 1,      // <?xml: name "xml" as written
    tkDeclarationAttribute = 2, // attribute of the XML declaration
    tkDeclarationEnd = 3,       // ?> of the declaration: name "xml"
    tkElementOpen = 4,          // start of an element: name with its prefix, as written
    tkAttribute = 5,            // attribute of a start tag: name and value
    tkElementHeadEnd = 6,       // > ending a start tag: element name
    tkElementEmptyEnd = 7,      // /> ending an empty element: element name
    tkElementClose = 8,         // closing tag: the name written in it
    tkText = 9,                 // character data: value
    tkEntity = 10,              // never delivered: references are expanded
    tkCData = 11,               // CDATA section: value is its content
    tkComment = 12,             // comment: value is its content
    tkInstruction = 13,         // processing instruction: name is its target, value the rest
    tkDocType = 14,             // DOCTYPE: value is everything between "<!DOCTYPE" and ">"
};

} // namespace engine
