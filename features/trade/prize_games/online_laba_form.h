// The online ring slot machine TRYV_Online_Laba: a light runs round a ring of 22 prizes that the
// server sent with the opening and stops on the one it drew; the player may play once more, then
// collects. The prizes stay on the own role; the activity messages open the window and start its
// spins.
#pragma once

#include <cstdint>
#include <functional>

#include "features/trade/prize_games/ring_runner.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class TRYV_Online_Laba : public Twb_Form {
 public:
  static constexpr uint8_t kCells = 22;
  enum State : uint8_t { kReady = 0, kSpinning = 1, kResultShown = 2 };

  TRYV_Online_Laba();

  // The spin's step, the ring, the runner and the state's marks and texts.
  void Paint() override;
  // Paints, keeps the window in front and shows the hovered cell's prize.
  void Draw(Twb_MenuHandler& handler) override;
  // With the result shown, the collect strip closes the window.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Made and registered when missing.
  static TRYV_Online_Laba& Open();
  // Leaves the game ([0x31][0x82]) and frees the window.
  static void CloseWindow();
  void BringToFront();
  // Plays ([0x31][0x80]) when ready without a draw; plays again ([0x31][0x81]) after the first
  // spin only.
  void StartClicked();
  // The shared item information for the cell's prize, unless it already shows that cell.
  void ShowPrizeInfo(int32_t cell);
  // The server's draw: spinning toward the cell (1..22) from now on.
  void StartSpin(uint8_t target, uint32_t now);

  // The ring cell (1..22) under a screen point; 0 for none.
  static int32_t CellAt(int32_t x, int32_t y);

  Twb_Button* StartButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  RingRunner Runner{kCells};
  uint8_t State = kReady;
  // Called with the hovered cell; the opener sets it to ShowPrizeInfo.
  std::function<void(int32_t)> OnHover;
  uint8_t Plays = 0;
  int32_t LastInfoCell = -1;

 private:
  void DrawRing() const;
  void DrawStateMarks() const;
  void DrawHoverTip(int32_t cell, int32_t mouseX, int32_t mouseY) const;

  int32_t background_ = -1, runnerPicture_ = -1, readyPicture_ = -1, collectPicture_ = -1;
};

inline FormGlobal<TRYV_Online_Laba> OnlineLabaForm;
