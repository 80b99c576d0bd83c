// The own role entering his house (interior 23001 of plot 1, kind 1) with two pieces placed: a
// sales stall (model 21) on cell (20, 22) and the game board (model 77) on (18, 22). The house
// list of village 21000 makes role 10001 the owner of plot 1 (not let), the door answer loads
// the house, the layout places the pieces. The own man stands at map pixel (816, 304).
#pragma once

#include <string>

#include "tools/test_server/tests/client_fixture.h"

inline const std::string kHomeFurnitureEntry =
    kLoginSteps +
    "enter-world 51 23001 816 304\n"
    "arrive\n"
    "send 188 b:16 w:21000 l:10001 l:0 b:1 b:1 b:1 b:1 b:0 b:0 z:16\n"
    "send 188 b:10 w:0 b:1\n"
    "send 187 b:3 b:1 b:6 b:21 b:20 b:22 b:77 b:18 b:22\n";
