// The lucky-poke board TTal_HappyPoke ("戳戳乐"): ten by ten paper cells that the server keeps;
// the player pokes one unpoked cell at a time, each poke asked for after a confirmation, and the
// server's answer marks the cell. The activity messages create, fill and close the window.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class TTal_HappyPoke : public Twb_Form {
 public:
  static constexpr uint8_t kSide = 10;

  TTal_HappyPoke();

  // The background, the header strip, the two counters and the poked cells; modal again.
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // An unpoked cell, while no poke is outstanding, is asked about.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  static TTal_HappyPoke& Open();
  // Leaves the game ([0x31][0x47]) and frees the window; nothing when there is none.
  static void CloseGame();
  void BringToFront();
  // The board message's numbers and cells: cell (x, y) is byte (x - 1) * 10 + (y - 1).
  void Load(uint16_t game, int32_t board, const std::array<uint8_t, 100>& cells);
  // Cells outside the board are ignored.
  void MarkPoked(uint8_t x, uint8_t y);
  // The answer to the OK/cancel question: the window shows again; OK sends the poke.
  void PokeConfirmed(bool confirmed);

  // The cell (1..10 each) under a screen point; {0, 0} for none.
  static std::array<uint8_t, 2> CellAt(int32_t x, int32_t y);
  bool Poked(uint8_t x, uint8_t y) const { return Cells[x - 1][y - 1] == 1; }

  Twb_Button* CloseButton = nullptr;
  uint8_t CounterC = 5;   // red
  uint8_t CounterB = 55;  // white
  uint8_t ChosenX = 0, ChosenY = 0;
  std::array<std::array<uint8_t, kSide>, kSide> Cells{};  // by column, then row
  uint16_t GameNumber = 0;
  int32_t BoardNumber = 0;
  bool MayPoke = true;

 private:
  int32_t background_ = -1, header_ = -1, mark_ = -1;
};

inline FormGlobal<TTal_HappyPoke> HappyPokeForm;
