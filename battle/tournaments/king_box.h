// The champion-king prize box (TZQI_KingBox, "请选择欲提领物品"): the prize list the server sent;
// a click on a prize asks how many to withdraw and sends [0x31]['j'][1][item:2][count:2].
#pragma once

#include <cstdint>

#include "battle/tournaments/king_list_form.h"
#include "ui/form_global.h"

class TZQI_KingBox : public KingListForm {
 public:
  static constexpr int32_t kShownRows = 10;

  TZQI_KingBox();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The prize list holds n entries: the rows follow, focused.
  void SetCount(int32_t n);
  void CloseWindow();
  // The answer to the number question about SelectedItemId.
  void Withdraw(bool confirmed, int32_t count);

  uint16_t SelectedItemId = 0;
};

inline FormGlobal<TZQI_KingBox> KingBox;

// The prize list arrived with n entries: the box is created and registered when absent.
void FillKingBox(int32_t n);
// The close message and every scene entry: the box closes when it exists.
void CloseKingBox();
