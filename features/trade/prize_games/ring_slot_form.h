// The ring slot machine TTal_Laba: the 22 prizes picked in the prize-group choice stand round
// the window; a spin asks the server, and the light runs round the ring and stops on the prize
// the server drew. The server also decides a double-up, which doubles the prize's multiplier or
// loses it; the player collects what remains. One window plays one spin.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/trade/prize_games/ring_runner.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

// The cell picture of a ring symbol.
std::string RingCellPictureName(uint16_t symbol);
// The prize a symbol stands for, as the hover tip names it.
std::string RingTipText(uint16_t symbol);

class TTal_Laba : public Twb_Form {
 public:
  static constexpr size_t kCells = 22;
  enum : uint8_t { kReady, kSpinning, kResultShown, kDoubleUp };
  enum : uint8_t { kNoSide, kLeftSide, kRightSide };

  // Its cells are the own role's slot symbols as they are now.
  TTal_Laba();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Made and registered when none is open.
  static void Create();
  // Leaves the machine: the leave request, then the window goes.
  static void CloseWindow();
  void BringToFront();
  // Asks for a spin while ready and not yet spun.
  void StartClicked();
  // The server's draw: the spin runs toward the cell (1..22); other cells are ignored.
  void StartSpin(uint8_t target, uint32_t now);
  void ShowDoubleUp(uint8_t result, uint32_t now);
  // The frame's steps of the spin and the double-up (Paint runs them at wb_NowTime).
  void Animate(uint32_t now);

  // The line under the ring: the prize and its multiplier; empty before a draw or in spinning.
  std::string PrizeLine() const;
  uint8_t State() const { return state_; }
  uint8_t Runner() const { return runner_.Runner(); }
  uint8_t Target() const { return runner_.Target(); }
  uint8_t Choice() const { return choice_; }
  uint8_t Marker() const { return marker_; }
  uint32_t Multiplier() const { return multiplier_; }

 private:
  void ResolveDoubleUp();
  void PaintButtons() const;
  void DrawCellTip(const Twb_MenuHandler& handler) const;

  std::array<uint16_t, kCells> symbols_{};
  std::array<int32_t, kCells> cellPictures_{};
  RingRunner runner_{kCells};
  uint8_t choice_ = kNoSide;
  uint8_t marker_ = kLeftSide;
  uint8_t state_ = kReady;
  uint8_t doubleUpResult_ = 0;
  // Wider than the byte it is on the wire: a multiplier past 128 doubles on and never wraps.
  uint32_t multiplier_ = 1;
  uint32_t doubleUpStart_ = 0, doubleUpStep_ = 0;
  int32_t runnerPicture_ = -1, markerPicture_ = -1, decorationPicture_ = -1;
  int32_t collectStrip_ = -1, rightStrip_ = -1, leftStrip_ = -1;
};

inline FormGlobal<TTal_Laba> TalLabaForm;
