# SPDX-License-Identifier: MIT
# gk_options: sanitizer switches shared by every target (GK_SANITIZE="address;undefined").
add_library(gk_options INTERFACE)
if(GK_SANITIZE)
  list(JOIN GK_SANITIZE "," _gk_san)
  target_compile_options(gk_options INTERFACE -fsanitize=${_gk_san} -fno-omit-frame-pointer
                                              -fno-sanitize-recover=all)
  target_link_options(gk_options INTERFACE -fsanitize=${_gk_san})
endif()
