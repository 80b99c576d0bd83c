// What the prize-game windows answer for the activity messages: the slot machine (TTal_Laba),
// the lucky-poke grid (TTal_HappyPoke), the online slot machine (TRYV_Online_Laba), the treasure
// boxes (TWOP_Laba) and the box-opening ranking (TWOP_KeyKing). The server decides every draw;
// the messages open the windows, give them their boards and tell them where a spin stops. Each
// operation waits with a default body (log once, or answer "none") until the windows are built.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/port.h"

enum class PrizeGame : uint8_t { kLaba, kHappyPoke, kOnlineLaba, kBoxLaba, kKeyKing };

class PrizeGamesPort {
 public:
  virtual ~PrizeGamesPort() = default;

  // ---- Every window: its single instance ----
  virtual bool Exists(PrizeGame /*game*/) const { return false; }
  // Made and registered with the window manager when it does not exist.
  virtual void Create(PrizeGame /*game*/) { NotBuilt("Create"); }
  // Focused and made modal (the slot machine does this again on every frame).
  virtual void BringToFront(PrizeGame /*game*/) { NotBuilt("BringToFront"); }

  // ---- The spinning games (slot machine, online slot machine, treasure boxes) ----
  // The spin starts toward a position (1-based): spin state 1, both clocks := now.
  virtual void StartSpin(PrizeGame /*game*/, uint8_t /*target*/, uint32_t /*now*/) {
    NotBuilt("StartSpin");
  }
  virtual void RaiseSpinCount(PrizeGame /*game*/) { NotBuilt("RaiseSpinCount"); }
  // Spin state 0 and target position 0.
  virtual void ResetSpin(PrizeGame /*game*/) { NotBuilt("ResetSpin"); }
  // The position-hover handler becomes the window's own prize information (ShowPrizeInfo).
  virtual void HoverShowsPrizeInfo(PrizeGame /*game*/) { NotBuilt("HoverShowsPrizeInfo"); }
  // The slot machine's double-up: result byte, both clocks := now, spin state 3.
  virtual void ShowDoubleUp(uint8_t /*result*/, uint32_t /*now*/) { NotBuilt("ShowDoubleUp"); }

  // ---- The lucky-poke grid (columns x and rows y 1 to 10, a cell 1 once poked) ----
  // The game number, the board number and the cells, column by column.
  virtual void LoadPokeBoard(uint16_t /*game*/, int32_t /*board*/,
                             const std::array<uint8_t, 100>& /*cells*/) {
    NotBuilt("LoadPokeBoard");
  }
  virtual int32_t PokeBoardNumber() const { return 0; }
  virtual void OpenPokeCell(uint8_t /*x*/, uint8_t /*y*/) { NotBuilt("OpenPokeCell"); }
  // The board's two counters: B (white) and C (red).
  virtual void SetPokeCounters(uint8_t /*b*/, uint8_t /*c*/) { NotBuilt("SetPokeCounters"); }
  // The answer to the outstanding poke came: another cell may be poked.
  virtual void AllowPoke() { NotBuilt("AllowPoke"); }
  // The player leaves the game: the server is told and the window goes.
  virtual void CloseGame() { NotBuilt("CloseGame"); }

  // ---- The treasure boxes ----
  // Key count 1 to 3 (items 37199, 37198 and 37333).
  virtual void SetKeyCount(int32_t /*key*/, int32_t /*count*/) { NotBuilt("SetKeyCount"); }
  // The special box's prize notice, which the window shows when it closes after the box's piece
  // was given up (opened); the window has no use for the count.
  virtual void SetBoxResult(const std::string& /*text*/, uint8_t /*count*/) {
    NotBuilt("SetBoxResult");
  }

  // ---- The box-opening ranking ----
  // The own box count the ranking message leads with, kept by a window made for it.
  virtual void SetOwnBoxCount(uint16_t /*count*/) { NotBuilt("SetOwnBoxCount"); }
  // The ranking's rows laid out anew from the stage's ranking table; the window focused.
  virtual void Show() { NotBuilt("Show"); }
};
