// What BoardGames answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"

class TTAL_Mj;
class Twb_Man;

class BoardGamesPort {
 public:
  virtual ~BoardGamesPort() = default;
  virtual void OfferClaims(TTAL_Mj& /*table*/, uint8_t /*kind*/) { NotBuilt("OfferClaims"); }
  virtual void CheckWin(TTAL_Mj& /*table*/) { NotBuilt("CheckWin"); }

  // TVorn_Casino, the hall lobby.
  virtual bool HallExists() const { return false; }
  virtual void CreateHall() {
    NotBuilt("CreateHall");
  }  // created, registered and initialised with the game names
  virtual void LoadTables(const std::string& /*body*/) { NotBuilt("LoadTables"); }
  virtual void SetHallWait() { NotBuilt("SetHallWait"); }
  virtual void OpenHallMenu() { NotBuilt("OpenHallMenu"); }  // TVorn_CasinoMenu in kind 2
  virtual void TableOpened(const std::string& /*record*/) { NotBuilt("TableOpened"); }
  virtual void JoinedAs(uint8_t /*seat*/) { NotBuilt("JoinedAs"); }  // own seat, busy flag cleared
  virtual void JoinFailed() { NotBuilt("JoinFailed"); }  // wait flag set, chosen table 0
  virtual void PlayerJoinedTable(const std::string& /*body*/) { NotBuilt("PlayerJoinedTable"); }
  virtual void PlayerLeftTable(const std::string& /*body*/) { NotBuilt("PlayerLeftTable"); }
  virtual void StartTableGame(const std::string& /*body*/) { NotBuilt("StartTableGame"); }
  virtual void TableClosed(const std::string& /*body*/) { NotBuilt("TableClosed"); }
  virtual void AddHallPlayers(const std::string& /*body*/) { NotBuilt("AddHallPlayers"); }
  virtual void HallPlayerChanged(const std::string& /*body*/) { NotBuilt("HallPlayerChanged"); }
  // TB_GoGame: the server's operations of message 184, sub-codes 100 to 106.
  virtual bool GoExists() const { return false; }
  virtual void GoNewGame(uint8_t /*starter*/, int32_t /*seat0Points*/, int32_t /*seat1Points*/) {}
  virtual void GoPlaceStone(uint8_t /*seat*/, uint8_t /*column*/, uint8_t /*row*/,
                            uint8_t /*colour*/) {}
  virtual void GoSetClock(uint8_t /*seat*/, uint16_t /*secondsUsed*/) {}
  virtual void GoRemoveCaptured(const std::string& /*body*/) { NotBuilt("GoRemoveCaptured"); }
  virtual void GoOpponentPass(uint8_t /*seat*/) { NotBuilt("GoOpponentPass"); }
  virtual void GoHandleRequest(const std::string& /*body*/) { NotBuilt("GoHandleRequest"); }
  virtual void GoShowResult() { NotBuilt("GoShowResult"); }
  virtual void GoSetKoPoint(const std::string& /*body*/) { NotBuilt("GoSetKoPoint"); }
  // TB_GoBang.
  virtual bool GoBangExists() const { return false; }
  virtual void GoBangNewGame(uint8_t /*starter*/, int32_t /*seat0Points*/,
                             int32_t /*seat1Points*/) {}
  virtual void GoBangPlaceStone(uint8_t /*seat*/, uint8_t /*column*/, uint8_t /*row*/,
                                uint8_t /*colour*/) {}
  virtual void GoBangSetClock(uint8_t /*seat*/, uint16_t /*secondsUsed*/) {}
  virtual void GoBangGameWon(uint8_t /*seat*/) { NotBuilt("GoBangGameWon"); }
  virtual void GoBangHandleRequest(const std::string& /*body*/) { NotBuilt("GoBangHandleRequest"); }
  virtual void GoBangShowResult() { NotBuilt("GoBangShowResult"); }
  // The chess-piece tile table (TWex_ChessMJ) and the card table (TWex_Poker): the sub-code's
  // server operation with the whole body.
  virtual bool ChessMjExists() const { return false; }
  virtual void ChessMjOnServer(uint8_t /*sub*/, const std::string& /*body*/) {
    NotBuilt("ChessMjOnServer");
  }
  virtual bool PokerExists() const { return false; }
  virtual void PokerOnServer(uint8_t /*sub*/, const std::string& /*body*/) {
    NotBuilt("PokerOnServer");
  }
  // PlayerLeft of the table of a game kind (1 Go, 4 five-in-a-row, 5 tile table, 6 cards) with
  // the whole body [kind][player id:4][reason]; called also while no table exists.
  virtual void TablePlayerLeft(uint8_t /*kind*/, const std::string& /*body*/) {
    NotBuilt("TablePlayerLeft");
  }

  // The menu exists and is shown.
  virtual bool MenuOpen() const { return false; }
  virtual void ShowTraining(uint16_t /*training*/, uint8_t /*points*/) {}
  virtual void ShowFullness(uint8_t /*fullness*/) {}
  virtual void RefreshAttributes() {}
  // Hidden with its modality cleared.
  virtual void HideMenu() {}
  virtual void HandMenu(uint8_t /*sub*/, const std::string& /*body*/) {}
  virtual bool RaceRunning() const { return false; }
  // The race set-up menu, made and registered when missing.
  virtual void HandRaceMenu(uint8_t /*sub*/, const std::string& /*body*/) {}
  // Closed with its pop-ups, without the request a player's close sends.
  virtual void CloseRaceMenu() {}
  // The race game; nothing while none exists.
  virtual void HandRace(uint8_t /*sub*/, const std::string& /*body*/) {}

  // The amusement-hall lobby or the shark-race menus are open: sparring is refused silently.
  virtual bool SparRefusedByScene() { return false; }

  // Whether the shark race's window or its seat menu is visible.
  virtual bool SharkRaceShown() const { return false; }

  // The amusement hall's lobby window.
  virtual bool CasinoLobbyOpen() const { return false; }

  virtual bool AmusementHallOpen() {
    NotBuilt("AmusementHallOpen");
    return false;
  }
  virtual void OpenSharkMenu() { NotBuilt("OpenSharkMenu"); }
  virtual void OpenSharkRaceMenu() { NotBuilt("OpenSharkRaceMenu"); }
  // ---- The dice games (scene mode 4) ----
  virtual void DrawDiceGame() { NotBuilt("DrawDiceGame"); }
  virtual void DiceMouseDown(int32_t /*button*/, int32_t /*y*/, int32_t /*x*/) {
    NotBuilt("DiceMouseDown");
  }
  virtual void DiceMouseUp(int32_t /*y*/, int32_t /*x*/) { NotBuilt("DiceMouseUp"); }
  virtual void DiceMouseMove(int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("DiceMouseMove");
  }
  // Leaving the shark-race map closes the race hall and its table window, sending their leave
  // requests.
  virtual void CloseSharkRaceChildren() { NotBuilt("CloseSharkRaceChildren"); }
};
