// The own role entering his house (interior 23001 of plot 1, kind 1) with two pieces placed: a
// sales stall (model 21) on cell (20, 22) and the game board (model 77) on (18, 22). The house
// list of village 21000 makes role 10001 the owner of plot 1 (not let), the door answer loads
// the house, the layout places the pieces. The own man stands at map pixel (816, 304).
#pragma once

#include <string>

#include "tools/make_content/home_layout_content.h"
#include "tools/test_server/tests/client_fixture.h"

inline const std::string kHomeFurnitureEntry =
    kLoginSteps +
    "enter-world 51 23001 816 304\n"
    "arrive\n"
    "send 188 b:16 w:21000 l:10001 l:0 b:1 b:1 b:1 b:1 b:0 b:0 z:16\n"
    "send 188 b:10 w:0 b:1\n"
    "send 187 b:3 b:1 b:6 b:21 b:20 b:22 b:77 b:18 b:22\n";

// The game board (model 77) on cell (18, 22), drawn centred on the cell's point, the view at
// (352, 4).
inline const std::string kOnGameBoard =
    At(kHomeSceneWidth / 2 - 48 + 48 * (22 - 18) - (kHomeSceneWidth - 800),
       16 * (18 + 22) + 16 - kHomeSceneHeight / 2 - 4 - 30);
// The board window at (100, 50): shown line n (from 1) 20 pixels a line under the first at y 88.
inline std::string GameBoardLine(int n) {
  return At(100 + 30 + 12, 50 + 88 + 20 * (n - 1) + 6);
}
// Its down button, which scrolls the list a line, inside the window's 8-pixel border.
inline const std::string kGameBoardDown = At(100 + 8 + 230 + 6, 50 + 8 + 318 + 6);
