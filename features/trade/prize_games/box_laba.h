// The treasure-box window (TWOP_Laba): the 18 prizes of a box in a ring of large pictures round
// the screen, a light that runs round them and stops on the prize the server drew, and the
// buttons that open with or without a key, raise the stake, play again once and collect. Its
// mode is the own role's box-mode item: ordinary (0), golden key (37333) or special box (37509).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "features/trade/prize_games/box_ring_pictures.h"
#include "features/trade/prize_games/ring_runner.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "world/role/role_activity_values.h"

class Twb_CloseButton;

class TWOP_Laba : public Twb_Form {
 public:
  static constexpr uint8_t kCells = RoleActivityValues::kBoxSlots;
  static constexpr int32_t kCellSide = 120, kButtonWidth = 108, kButtonHeight = 34;
  enum class Mode : uint8_t { kOrdinary, kGoldenKey, kSpecialBox };
  enum Button : uint8_t { kOpen, kKeyOpen, kAgain, kAddStake, kContinue, kAutomatic, kButtons };
  enum State : uint8_t { kReady = 0, kSpinning = 1, kResult = 2 };
  enum Key : uint8_t { kSilver, kGold, kGolden, kKeys };

  TWOP_Laba();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  static Mode CurrentMode();
  // Where a button of the current mode stands inside the window; false when the mode has none.
  static bool ButtonPlace(Button button, int32_t& x, int32_t& y);
  // The ring cell (1..18) whose picture holds the screen point, 0 for none.
  int32_t CellAt(int32_t x, int32_t y) const;
  // The prize of a ring cell (1..18) from the own role's ring.
  static PrizeEntry CellPrize(int32_t cell);

  void SetFlags(const std::array<bool, kButtons>& flags) { Flags = flags; }
  void BringToFront();
  // Spinning toward the cell from now; the sound runs until the light stops.
  void StartSpin(uint8_t target, uint32_t now);
  void ResetSpin();
  // One frame of the spin: the light steps, and stops on the target after its time.
  void StepSpin(uint32_t now);
  void ShowPrizeInfo(int32_t cell);
  void CloseWindow();
  // A new ring: its pictures are loaded again before the next frame.
  void RingChanged() { Pictures.Forget(); }

  void ClickOpen();
  void ClickKeyOpen();
  void ClickAgain();
  void ClickAddStake();
  void ClickContinue();
  void ClickAutomatic();

  Twb_CloseButton* CloseButton = nullptr;
  std::array<int32_t, kButtons> ButtonStrips{};
  int32_t Background = -1, SpecialBackground = -1, RunnerPicture = -1, OverlayPicture = -1;
  std::array<bool, kButtons> Flags{};
  uint8_t SpinState = kReady;
  std::function<void(int32_t)> HoverProcedure;
  std::array<int32_t, kKeys> KeyCounts{};
  RingRunner Runner{kCells};
  uint8_t Plays = 0;
  int32_t LastInfoCell = -1;
  int32_t ReservedBag = 0, ReservedSlot = -1;  // the special box's piece, slot -1 when none
  std::string ClosingNotice;                   // prepared by the result in the special-box mode
  BoxRingPictures Pictures;
};

inline FormGlobal<TWOP_Laba> BoxLaba;

// Made and registered when missing.
TWOP_Laba& OpenBoxLaba();
