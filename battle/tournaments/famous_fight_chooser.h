// The famous-family battle's battlefield chooser (Ttal_SelFamousFight_Num): open a new battle,
// or join the one on the battlefield number chosen from its list pop-up.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/short_string.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

struct FamousBattlefield {
  int32_t openerId = 0;
  ShortString<30> openerName;  // empty when the opener is not among the known characters
  uint8_t members = 0;         // of the three camps together
  uint8_t started = 0;         // 1 once the battle has begun
};

class Ttal_SelFamousFight_Num : public Twb_Form {
 public:
  static constexpr int32_t kBattlefields = 10;

  Ttal_SelFamousFight_Num();

  // Clears the table, then reads 9-byte records [number:1][opener id:4][camp 1, 2, 3 counts:1
  // each][started:1] until the body ends. A record numbered outside 1..10, with a negative id
  // or cut short ends the list, logged; the records before it stay.
  void LoadBattlefields(std::string_view body);
  // Opens the list pop-up, made and registered when none exists.
  void OpenList();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Battlefield n, 1..10.
  FamousBattlefield& Entry(int32_t n) { return Battlefields[size_t(n - 1)]; }

  std::array<FamousBattlefield, kBattlefields> Battlefields{};
  int32_t Selected = 1;
  Twb_Button* ListButton = nullptr;
  Twb_Button* CloseButton = nullptr;

 private:
  // The menu line (1 open, 2 join) under the point; 0 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
};

inline FormGlobal<Ttal_SelFamousFight_Num> FamousFightChooser;

// The activity message's opener: makes and registers the chooser when none exists and hands it
// the battlefield list; an open chooser is left as it is.
void OpenFamousFightChooser(std::string_view body);
// Frees the list pop-up when it exists, ends the chooser's modality, unregisters and frees it.
void CloseFamousFightChooser();
