# SPDX-License-Identifier: MIT
# gk_warnings: the project's warning set, linked by every target of our own.
add_library(gk_warnings INTERFACE)
target_compile_options(gk_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wformat=2
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual
  -Wimplicit-fallthrough)
if(GK_WARNINGS_AS_ERRORS)
  target_compile_options(gk_warnings INTERFACE -Werror)
endif()
