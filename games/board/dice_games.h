// The two dice games of scene mode 4: the banker game (NQV_DiceHandle), one player against the
// house, and the group game (NQV_MultiDiceHandle), the members of the own group against each
// other. Each object exists while its game runs; the handlers of messages 155 and 171 write the
// server's results into its fields.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"
#include "base/stopwatch.h"
#include "games/board/dice_parts.h"
#include "platform/rect.h"

struct DiceBankerScreen;
struct DiceGroupScreen;

class NQV_DiceHandle {
 public:
  static constexpr int32_t kAreas = 26;
  static constexpr int32_t kBetLimit = 10000;
  enum Phase : uint8_t { kShaking = 0, kBetting = 1, kResult = 2, kAsked = 3 };
  struct BettingArea {
    Rect rect;
    uint8_t mouseOver = 0;
    int32_t ratio = 0;
    int32_t bet = 0;
  };

  NQV_DiceHandle();  // loads the pictures, sets the areas, phase 0, lifting
  ~NQV_DiceHandle();

  void Draw();
  void MouseDown(int32_t button, int32_t x, int32_t y);  // button 0 left, 1 right
  void MouseUp();
  void MouseMove(int32_t x, int32_t y);
  void BetEntered(bool confirmed, int32_t amount);
  void PlayAgain(bool confirmed);
  // "你赢了" or "你输了" with the net result's magnitude and "元".
  std::string ResultLine() const;

  std::array<BettingArea, kAreas> areas{};
  int32_t shakeFrame = 0, shakeRound = 0;  // the frame also holds the cup's lift offset
  uint8_t lifting = 1;
  int32_t mouseX = 0, mouseY = 0;
  int32_t selectedArea = -1;
  uint8_t inputOpen = 0;
  std::array<int32_t, kAreas> lastBets{};
  uint8_t betsChanged = 0;
  uint8_t phase = kShaking;
  uint8_t savedSceneMode = 0;
  std::array<int32_t, 3> dice{1, 1, 1};
  int32_t netResult = 0;
  int32_t totalBet = 0;

 private:
  void ShakeCup();
  void LiftCup();
  void DrawTable();
  void DrawResult();
  void DrawTexts();
  void ResetAreas();
  void NewRound();
  void Throw();
  void RepeatBets();
  void TakeBack(int32_t x, int32_t y);
  // Retires the game: its global is empty when this returns.
  void Leave(bool byButton);

  std::unique_ptr<DiceBankerScreen> screen_;  // pictures, buttons, the blinking prompt
  DicePeriods shakeSteps_;
  NqvTime resultWatch_;
  bool resultWatchRunning_ = false;
};

class NQV_MultiDiceHandle {
 public:
  static constexpr int32_t kPlayers = 7;  // index 0 the group leader, then up to six members
  static constexpr int32_t kThrowSeconds = 15;
  enum State : uint8_t {
    kSetStake = 0,
    kWaitStake = 1,
    kConfirm = 2,
    kStakeSet = 3,
    kWaitOthers = 4,
    kOwnTurn = 5,
    kOtherThrow = 6,
    kOwnThrow = 7,
    kResult = 8,
  };

  NQV_MultiDiceHandle();  // loads the pictures and starts the first round
  ~NQV_MultiDiceHandle();

  void Draw();
  void MouseDown(int32_t x, int32_t y);
  void MouseUp();
  void StakeEntered(bool confirmed, int32_t amount);
  void NewRound();
  bool IsLeader() const;
  bool NoneConfirmed() const;
  // The place of the player in the lists, or -1.
  int32_t PlaceOf(int32_t playerId) const;
  // The player leaves the lists; the later entries move up one place.
  void RemovePlayer(int32_t place);
  // The server's 171.6: the own turn, its time limit running.
  void StartOwnTurn();
  // The own entry of the result: the win, the lost stake, "此赌局结束" unconfirmed, or nothing.
  std::string ResultLine() const;

  int32_t moneyAtRoundStart = 0;
  uint8_t throwReported = 0;
  int32_t frameCounter = 1;
  int32_t secondsCounter = 1;
  uint8_t state = kSetStake;
  uint8_t savedSceneMode = 0;
  int32_t stake = 0;
  std::array<int32_t, kPlayers> playerIds{};
  std::array<uint8_t, kPlayers> confirmed{};
  std::array<int32_t, kPlayers> points{};
  int32_t resultMoney = 0;
  std::array<int32_t, 2> lastDice{1, 1};
  // Seven 32-bit stakes need more than 32 bits.
  int64_t pot = 0;

 private:
  void PressStake();
  void PressThrow();
  void AskStake();
  void SendThrow();
  void Roll();
  void StepRoll();
  void RunClock();
  void DrawTexts();
  // Retires the game: its global is empty when this returns.
  void Leave();

  std::unique_ptr<DiceGroupScreen> screen_;  // pictures, buttons, the blinking texts
  DicePeriods rollSteps_;
  bool rolling_ = false;
  bool resultShown_ = false;
  NqvTime_New resultWatch_;
  NqvTime_New throwWatch_;
};

inline Global<NQV_DiceHandle> DiceGame;
inline Global<NQV_MultiDiceHandle> MultiDiceGame;

// A table leaves from inside its own calls: it leaves its global at once and lives here until the
// dice call that entered it has returned (`FreeRetiredDiceTables`).
struct RetiredDiceTables {
  std::unique_ptr<NQV_DiceHandle> banker;
  std::unique_ptr<NQV_MultiDiceHandle> group;
};
inline Global<RetiredDiceTables> DiceTablesRetired;

inline RetiredDiceTables& RetiredDice() {
  return DiceTablesRetired ? *DiceTablesRetired : DiceTablesRetired.Create();
}
inline void FreeRetiredDiceTables() { DiceTablesRetired.Free(); }
