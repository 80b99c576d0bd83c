// The box-opening ranking (TWOP_KeyKing, "宝盒风云榜"): the stage's ranking table of up to 20
// players by the treasure boxes they opened, 14 rows at a time, and the player's own count.
#pragma once

#include <cstdint>

#include "battle/tournaments/king_list_form.h"
#include "ui/form_global.h"

struct BoxRankingRecord;

class TWOP_KeyKing : public KingListForm {
 public:
  static constexpr int32_t kEntries = 20, kShownRows = 14;

  TWOP_KeyKing();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The 20 entries laid out again, the top kept where it still fits; the window focused.
  void Show();
  void CloseWindow();
  // The entry row r (0..13) shows, nullptr for a row left blank: past the shown rows, or an
  // entry without a player name.
  const BoxRankingRecord* RowEntry(int32_t r) const;

  uint16_t OwnCount = 0;
  int32_t PlatePicture = -1;
};

inline FormGlobal<TWOP_KeyKing> KeyKing;

// Made and registered when missing.
TWOP_KeyKing& OpenKeyKing();
