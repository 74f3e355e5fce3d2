// SPDX-License-Identifier: MIT
#include "window/NavigationRules.h"

namespace window {

bool IsLinkCell(std::string_view cellText) {
    return cellText.find("xlink") != std::string_view::npos;
}

ShortText HrefTargetId(std::string_view cellText) {
    // The cut to 255 comes before the search for the end mark, so a very long cell loses its
    // end mark and leads nowhere.
    std::string s = ToShort(TrimText(cellText));
    s.erase(0, std::min(s.size(), HrefCellPrefix.size()));
    const std::size_t end = s.find(HrefValueEnd);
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
    ShortText s = ToShort(TrimText(cellText));
    if (s.starts_with(HrefCellPrefix)) {
        std::string rest = s.substr(HrefCellPrefix.size());
        CutToken(rest, HrefValueEnd, s);
    }
    return s;
}

std::string EntryTextForInfo(std::string_view cellText) {
    return ReplaceText(cellText, "\r", "\r\n");
}

} // namespace window
