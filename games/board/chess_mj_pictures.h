// The tile table's pictures, loaded from the table games' archive when the table is made.
#pragma once

#include <array>
#include <memory>

#include "games/board/chess_mj_table.h"

struct TWex_ChessMJ::Pictures {
  explicit Pictures(Twb_MrgFile* archive);
  ~Pictures();

  std::unique_ptr<Twb_Mem8bit> back, felt, head, bankerMark;
  std::unique_ptr<Twb_Mem8bit> small, large, faceDown;
  // The face-down pieces of seats 2, 3 and 4.
  std::array<std::unique_ptr<Twb_Mem8bit>, 3> seatFaceDown;
  std::array<std::unique_ptr<Twb_Mem8bit>, 18> portraits;
};
