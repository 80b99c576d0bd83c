// The voucher slot machine: three reels worked by a lever beside the window. Event variants 1 to
// 9 have built-in boards; variant 10 is a machine defined by the voucher item's own record. The
// lever sends the play request, the server answers with the prize item, and the reels spin to a
// stop that shows it (on one line for a board item, on three different cells for a no-line
// prize); a bonus draw the server grants is revealed by a further pull. One window at a time,
// freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/trade/prize_games/vorn_laba_reels.h"
#include "features/trade/prize_games/vorn_laba_tables.h"
#include "gfx/wb_pic.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_CloseButton;

struct LabaCell {
  uint16_t item = 0;
  uint8_t kind = 0;  // the kind byte a new bag slot of the item gets
};

class TVorn_Laba : public Twb_Form {
 public:
  static constexpr int32_t kWidth = 622, kHeight = 450;
  static constexpr size_t kReels = 3;
  static constexpr uint32_t kLeverFrameMs = 150;

  TVorn_Laba();

  // The frame: reels (stepped first) while spinning, the board, the lever.
  void Paint() override;
  // Paints, follows the board cell under the mouse and claims the mouse over the lever too.
  void Draw(Twb_MenuHandler& handler) override;
  // The lever's knob pulls (or reveals a bonus draw); a click anywhere clears a variant-10
  // result shown.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Made, registered and opened when none is open: 1..9 an event variant, any other value the
  // voucher item of an item-defined machine. Modal.
  static void OpenEvent(uint16_t value);
  // The play result: the reels spin to it.
  void ShowResult(uint16_t item);
  void SetBonusResult(uint16_t item) { BonusResult = item; }
  // Announces a bonus not yet revealed (or a variant-10 result not yet announced), adding an
  // event variant's prize to the bags, and frees the window.
  void CloseAndCollect();

  // The knob and the board cell under a surface point (-1 for none).
  bool OnKnob(int32_t x, int32_t y) const;
  int32_t CellAt(int32_t x, int32_t y) const;

  uint8_t Variant = 0;
  uint8_t LeverFrame = 0;
  uint8_t LeverReturnFrame = 4;
  uint16_t Variant5BoardItem = 0;
  uint16_t VoucherItem = 0;
  uint16_t PendingResult = 0;  // variant 10: kept until the next click
  uint16_t BonusResult = 0;    // 0: none
  uint16_t NoLinePrize = 0;    // variant 10
  uint32_t LeverTime = 0;
  int32_t HoveredCell = -1;
  int32_t Background = -1, LeverPicture = -1;
  bool Spinning = false, Idle = true, Announced = false, LeverDone = false;
  std::string Title, Status, PrizeName;
  Twb_CloseButton* CloseButton = nullptr;
  std::array<LabaCell, kLabaCells> Cells{};
  std::array<std::string, kLabaCells> CellNames;
  std::array<Twb_PlainPic, kLabaCells> CellPictures;
  std::array<LabaReel, kReels> Reels{};

 private:
  void Setup(uint16_t voucher);
  void UseNightPictures();
  void LoadCells(const LabaBoard& board);
  LabaBoard GetPrizeList();
  void ResetReels();
  bool IsNoLinePrize(uint16_t item) const;
  // 1..9: where on the reel's strip a cell holds the item; kLabaNoStop when none does. Variant 5
  // first turns a prize into the board item of a cell that stands for it, chosen on the first
  // reel and kept for the others.
  uint8_t StopPosition(size_t reel, uint16_t item);
  void PlayRequest();
  void UseVoucher();
  void StepReels();
  void Announce();
  void PrepareNextRound();
  void RestartRound();
  // Paint's parts.
  void DrawReels() const;
  void DrawBoard() const;
  void DrawLeverIdle();
  void DrawLeverPull();
  void DrawLeverFrame(int32_t frame) const;
  // The item pop-up of the board cell the mouse has entered.
  void ShowCellInfo(int32_t cell) const;
};

inline FormGlobal<TVorn_Laba> LabaWindow;
