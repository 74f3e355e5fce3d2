// SPDX-License-Identifier: MIT
// What the table files' readers and writers report with: the error of a damaged file and the pump
// that keeps the window alive during a long table.
#pragma once

#include "common/core/Errors.h"

#include <functional>

namespace engine {

// A table file that cannot be read: "Stream read error" (a binary file shorter than its counts
// announce), "Invalid XML document", "Data type is not supported", or another plain description
// of what is wrong with the file.
class TableFileError : public AppError {
public:
    using AppError::AppError;
};

// Called every few thousand records while a table file is written or read, so that a long
// save or load of a large table lets the window repaint and stay responsive.
using TablePump = std::function<void()>;

} // namespace engine
