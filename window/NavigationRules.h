// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/PrMisc.h"

#include <string>
#include <string_view>

// Texts that navigation takes from grid cells (code page 1250), apart from any widget.
namespace window {

// Whether a double click on this "Treść" cell follows a link: it holds "xlink" anywhere.
bool IsLinkCell(std::string_view cellText);

// The local id a double-clicked link cell leads to: the trimmed cell cut to 255 characters,
// its first 19 characters dropped, cut before the first "</U></B>" (empty without one), trimmed,
// and one leading "#" dropped.
ShortText HrefTargetId(std::string_view cellText);

// The search phrase the pop-up menu takes from an object line: the trimmed line; of an xlink:href
// line only the value, with a leading "#" kept. The phrase is cut to 255 characters.
ShortText PhraseOfObjectLine(std::string_view cellText);

// A report entry's text as the information memo shows it: every CR becomes CR LF.
std::string EntryTextForInfo(std::string_view cellText);

} // namespace window
