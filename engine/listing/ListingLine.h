// SPDX-License-Identifier: MIT
// The form of the annotated listing's lines, shared by the writer and every reader of the listing.
#pragma once

#include <string_view>

namespace engine {

// The line of dashes that stands, after an empty line, before every member of the root.
inline constexpr std::string_view ListingSeparator =
    "----------------------------------------------------------------------------------------";

} // namespace engine
