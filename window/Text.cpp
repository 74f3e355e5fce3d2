// SPDX-License-Identifier: MIT
#include "window/Text.h"

#include "common/core/CodePage.h"

namespace window {

QString FromCp1250(std::string_view cp1250) {
    const std::u16string utf16 = cp::Utf16FromCp1250(cp1250);
    // QChar and char16_t each hold one UTF-16 code unit, so the buffer is read as it is; the size
    // counts code units.
    return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

std::string ToCp1250(const QString& text) {
    return cp::Cp1250FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                   static_cast<std::size_t>(text.size())));
}

bool FitsCp1250(const QString& text) {
    // A character that ToCp1250 replaces comes back different, so the comparison fails on any
    // loss.
    return FromCp1250(ToCp1250(text)) == text;
}

QString PathRefusal(const QString& path) {
    if (FitsCp1250(path)) {
        return {};
    }
    // The message separates its parts by CR, with the refused path shown between them.
    return QStringLiteral("Ścieżka pliku zawiera znaki spoza strony kodowej 1250 (Windows-1250), "
                          "z którą pracuje program:\r\r") +
           path +
           QStringLiteral(
               "\r\rZmień nazwę pliku lub folderu albo wybierz inny plik.\r\rOperacja anulowana !");
}

} // namespace window
