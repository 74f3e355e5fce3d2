// SPDX-License-Identifier: MIT
#include "window/HelpFile.h"

#include "common/core/Platform.h"
#include "common/core/PrMisc.h"

namespace window {

namespace {

std::string InFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

} // namespace

std::string HelpFolder() {
    const ShortText localData = GetSpecialFolder(28);
    if (localData.empty()) {
        return {}; // no data folder: "/Temp" at the root is not ours to use
    }
    return ToShort(InFolder(localData, "Temp"));
}

std::string PrepareHelpFile(std::string_view programDir, std::string_view helpFolder) {
    std::string source = InFolder(programDir, HelpFileName);
    if (helpFolder.empty() || !platform::DirectoryExists(helpFolder)) {
        return source;
    }
    std::string copy = InFolder(helpFolder, HelpFileName);
    // A copy that broke off midway is still opened; the viewer shows what it can.
    CopyFileStream(source, copy);
    return copy;
}

} // namespace window
