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
// True when code page 1250 holds every character of the text, so that ToCp1250 loses nothing.
bool FitsCp1250(const QString& text);
// Checks a report path where the user chooses it: a path that code page 1250 cannot hold names
// no file the program could work on. Returns the Polish message that refuses it, or an empty
// text when the path is fine.
QString PathRefusal(const QString& path);

} // namespace window
