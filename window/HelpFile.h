// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Where the help button finds the compiled help file (paths are code page 1250).
namespace window {

// Name of the help file beside the program.
inline constexpr std::string_view HelpFileName = "GML_Kavel.chm";

// The help folder: the "Temp" folder of the user's local application data; empty when the
// platform names no such data folder.
std::string HelpFolder();

// The path to open the help file from. When helpFolder exists as a folder, the help file is
// copied there from programDir first (an earlier copy is replaced) and the copy is opened;
// otherwise the file beside the program is opened, and no folder is created. Throws
// FileOpenError when the file beside the program cannot be read for the copy, FileCreateError
// when the copy cannot be created.
std::string PrepareHelpFile(std::string_view programDir, std::string_view helpFolder);

} // namespace window
