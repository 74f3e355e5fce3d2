// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace window {

// Code page 1250 text of the engine as Unicode for the screen.
QString FromCp1250(std::string_view cp1250);
// Unicode text of the screen as code page 1250 for the engine (characters it lacks become their
// nearest equivalent or '?').
std::string ToCp1250(const QString& text);

} // namespace window
