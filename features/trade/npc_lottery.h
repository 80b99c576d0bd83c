// The NPC number lottery: three numbers from 0 to 31 for 300 money; the server draws and answers
// through messages of its own. One window at a time, freed when it closes.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Editor;
class Twb_FixedLabel;

class NQV_LotteryHandle : public Twb_Form {
 public:
  static constexpr uint32_t kPrice = 300;
  NQV_LotteryHandle();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The NPC service: made and registered when missing, shown with the first editor focused.
  static void Open();
  void ConfirmClick();
  // Unregistered, hidden and freed.
  void CloseClick();

  std::array<int32_t, 3> Numbers{};
  std::array<Twb_Editor*, 3> Editors{};
  Twb_FixedLabel* Prompt = nullptr;
};

inline FormGlobal<NQV_LotteryHandle> LotteryHandle;
