// The windows and game tables family 184 feeds that are not built yet, one hook interface each
// (see family_seams.h). Operations keep the names of what they stand for; bodies that a window
// reads itself are handed over whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"

// The small windows the role, item and quiz sub-codes open.
class Misc184WindowsSeam {
 public:
  virtual ~Misc184WindowsSeam() = default;
  // TVorn_RecordWugon: the recorded-arts window, created, registered and filled.
  virtual bool RecordedArtsOpen() const { return false; }
  virtual void OpenRecordedArts(const std::string& /*body*/) {}
  // TVorn_Treasure.ShowTreasure and TVorn_Bonus.SetMode (mode 3).
  virtual bool TreasurePromptOpen() const { return false; }
  virtual void ShowTreasure(const std::string& /*body*/) {}
  virtual bool BonusFormOpen() const { return false; }
  virtual void ShowBonusBundles(const std::string& /*body*/) {}
  // TVorn_SuperPiLi, the extra bag, in mode 0, 1 or 2; the item window's current mode.
  virtual uint8_t ItemWindowMode() const { return 0; }
  virtual void OpenExtraBag(uint8_t /*mode*/, const std::string& /*body*/) {}
  // Twb_SceneCtrl.ReshowEventTalk.
  virtual void ReshowEventTalk() {}
  // The event system's FWaitRandom flag.
  virtual void ClearWaitRandom() {}
  // The battle screen's rising gain number over a fighter.
  virtual void ShowRisingGain(int32_t /*fighterId*/, const std::string& /*amount*/) {}
  // A child (id + 30,000,000) in the guessing game: its shape flag and shape; false when the
  // child is not among the children.
  virtual bool SetChildShape(int32_t /*childId*/, bool /*on*/, uint16_t /*shape*/) { return false; }
  // The barbecue window (TVorn_Barbecue).
  virtual bool BarbecueOpen() const { return false; }
  virtual void OpenBarbecue(const std::vector<uint16_t>& /*items*/) {}
  virtual void SetBarbecueItems(const std::vector<uint16_t>& /*items*/) {}
  virtual void AddBarbecueItem(uint16_t /*item*/) {}
  virtual void RemoveBarbecueItem(uint16_t /*item*/) {}
  // TVorn_AmmuManager: a snowball or a firecracker thrown (created when absent).
  virtual void StartThrow(const std::string& /*body*/) {}
  virtual void StartCracker(const std::string& /*body*/) {}
  // The registry's list of sand castles (sub-code 90), whose record layout belongs to its
  // drawing; a wish text flying up from the point.
  virtual void RegisterSandCastles(const std::string& /*body*/) {}
  virtual void FlyWish(int32_t /*x*/, int32_t /*y*/, const std::string& /*text*/) {}
};
inline Global<Misc184WindowsSeam> Misc184WindowsLink;
inline Misc184WindowsSeam& Misc184Windows() {
  return SeamOf(Misc184WindowsLink);
}

// The amusement hall and the table games the server drives; every table operation acts only
// while its table exists.
class GameTablesSeam {
 public:
  virtual ~GameTablesSeam() = default;
  // TVorn_Casino, the hall lobby.
  virtual bool HallExists() const { return false; }
  virtual void CreateHall() {}  // created, registered and initialised with the game names
  virtual void LoadTables(const std::string& /*body*/) {}
  virtual void SetHallWait() {}
  virtual void OpenHallMenu() {}  // TVorn_CasinoMenu in kind 2
  virtual void TableOpened(const std::string& /*record*/) {}
  virtual void JoinedAs(uint8_t /*seat*/) {}  // own seat, busy flag cleared
  virtual void JoinFailed() {}                // wait flag set, chosen table 0
  virtual void PlayerJoinedTable(const std::string& /*body*/) {}
  virtual void PlayerLeftTable(const std::string& /*body*/) {}
  virtual void StartTableGame(const std::string& /*body*/) {}
  virtual void TableClosed(const std::string& /*body*/) {}
  virtual void AddHallPlayers(const std::string& /*body*/) {}
  virtual void HallPlayerChanged(const std::string& /*body*/) {}
  // TB_GoGame.
  virtual bool GoExists() const { return false; }
  virtual void GoNewGame(uint8_t /*who*/, int32_t /*first*/, int32_t /*second*/) {}
  virtual void GoPlaceStone(uint8_t /*seat*/, uint8_t /*column*/, uint8_t /*row*/,
                            uint8_t /*colour*/) {}
  virtual void GoSetClock(uint8_t /*seat*/, uint16_t /*seconds*/) {}
  virtual void GoRemoveCaptured(const std::string& /*body*/) {}
  virtual void GoOpponentPass(uint8_t /*seat*/) {}
  virtual void GoHandleRequest(const std::string& /*body*/) {}
  virtual void GoShowResult() {}
  virtual void GoSetKoPoint(const std::string& /*body*/) {}
  // TB_GoBang.
  virtual bool GoBangExists() const { return false; }
  virtual void GoBangNewGame(uint8_t /*who*/, int32_t /*first*/, int32_t /*second*/) {}
  virtual void GoBangPlaceStone(uint8_t /*seat*/, uint8_t /*column*/, uint8_t /*row*/,
                                uint8_t /*colour*/) {}
  virtual void GoBangSetClock(uint8_t /*seat*/, uint16_t /*clock*/) {}
  virtual void GoBangGameWon(uint8_t /*seat*/) {}
  virtual void GoBangHandleRequest(const std::string& /*body*/) {}
  virtual void GoBangShowResult() {}
  // The chess-piece tile table (TWex_ChessMJ) and the card table (TWex_Poker): the sub-code's
  // server operation with the whole body.
  virtual bool ChessMjExists() const { return false; }
  virtual void ChessMjOnServer(uint8_t /*sub*/, const std::string& /*body*/) {}
  virtual bool PokerExists() const { return false; }
  virtual void PokerOnServer(uint8_t /*sub*/, const std::string& /*body*/) {}
  // PlayerLeft of the table of a game kind (1 Go, 4 five-in-a-row, 5 tile table, 6 cards).
  virtual void TablePlayerLeft(uint8_t /*kind*/, const std::string& /*body*/) {}
};
inline Global<GameTablesSeam> GameTablesLink;
inline GameTablesSeam& GameTables() {
  return SeamOf(GameTablesLink);
}
