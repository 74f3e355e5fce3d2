// SPDX-License-Identifier: MIT
#include "window/NavigationRules.h"

#include "engine/GridVocabulary.h"

namespace window {

bool IsLinkCell(std::string_view cellText) {
    return cellText.find("xlink") != std::string_view::npos;
}

ShortText HrefTargetId(std::string_view cellText) {
    // The cut to 255 comes before the search for the end mark, so a very long cell loses its
    // end mark and leads nowhere.
    std::string s = ToShort(TrimText(cellText));
    s.erase(0, std::min(s.size(), engine::LinkCellPrefix.size()));
    const std::size_t end = s.find(engine::LinkValueEnd);
    if (end == std::string::npos) {
        return {};
    }
    s = TrimText(std::string_view(s).substr(0, end));
    if (!s.empty() && s.front() == '#') {
        s.erase(0, 1);
    }
    return s;
}

ShortText PhraseOfObjectLine(std::string_view cellText) {
    // The value is taken from the whole line and only the phrase is cut to 255: a cut before
    // would leave a long link's value with a piece of its end mark.
    std::string line = TrimText(cellText);
    if (!line.starts_with(engine::LinkCellPrefix)) {
        return ToShort(line);
    }
    std::string rest = line.substr(engine::LinkCellPrefix.size());
    ShortText phrase;
    CutToken(rest, engine::LinkValueEnd, phrase);
    return phrase;
}

std::string EntryTextForInfo(std::string_view cellText) {
    return ReplaceText(cellText, "\r", "\r\n");
}

} // namespace window
