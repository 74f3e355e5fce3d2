// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Host.h"
#include "engine/StringGrid.h"

namespace engine {

// The window's data that the engine works on, without any toolkit: the four grids (and the
// two in-memory tables), plus the host through which it reaches the screen.
struct Workspace {
    explicit Workspace(Host& h) : host(h) {}

    Host& host;
    StringGrid Br_CSV{5, 2};    // report entries: S, Linia, ID Lokalny, Opis błędu, Spr
    StringGrid Br_GML{4, 2};    // lines of the object of an entry or a hit: S, Linia, Tag, Treść
    StringGrid Br_Link{4, 2};   // lines of a linked object: S, Linia, Tag, Treść
    StringGrid Br_Szukaj{3, 2}; // search hits: S, Linia, Znaleziono
};

} // namespace engine
