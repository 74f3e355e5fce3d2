// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/MsgFlags.h"

#include <QString>

class QWidget;

// The program's one message box. Blocks until answered (except the wait box, which has no
// buttons and returns MsgResultNone at once) and returns a MsgResult code.
std::uint16_t ShowMessageBox(const QString& text, std::uint16_t flags);
