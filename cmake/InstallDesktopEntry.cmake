# SPDX-License-Identifier: MIT
# Runs at install time: writes the desktop entry with the prefix the program is installed under.
file(READ "${GK_DESKTOP_TEMPLATE}" entry)
string(REPLACE "%PREFIX%" "${CMAKE_INSTALL_PREFIX}" entry "${entry}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/gml-kavel.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
