// SPDX-License-Identifier: MIT
#include "engine/ConsoleHost.h"

#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"

#include <iostream>

namespace engine {

ConsoleHost::ConsoleHost(std::string reportPath, std::string phrase)
    : reportPath_(std::move(reportPath)), phrase_(std::move(phrase)), questionAnswer_(MsgResultNo) {}

int ConsoleHost::ShowMessageBox(std::string_view text, std::uint16_t flags) {
    // The box breaks its text at each CR; on a console that is a line break.
    std::string shown = cp::Utf8FromCp1250(text);
    for (char& ch : shown) {
        if (ch == '\r') {
            ch = '\n';
        }
    }
    std::cerr << shown << '\n';
    const unsigned kind = flags & 7u;
    if (kind == MsgKindWarning || kind == MsgKindError) {
        ++failureBoxes_;
    }
    if (kind == MsgKindQuestion || (flags & (MsgButtonYes | MsgButtonNo)) != 0) {
        return questionAnswer_;
    }
    return (flags & MsgButtonCancel) != 0 && (flags & MsgButtonOk) == 0 ? MsgResultCancel : MsgResultOk;
}

} // namespace engine
