// The four-seat tile game played with the pieces of Chinese chess (hosted game 55). The server
// deals, passes the turn, checks claims and scores; the table shows the seats turned so that
// the own player sits at local seat 1, offers eating, drawing, discarding and leaving, tests
// its own hand whenever a piece comes within reach, claims the win by itself and answers
// every seen discard.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/board/chess_mj_hand.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class TB_SGameBtn;
class TWex_Ani;
class TWex_Feeling;
class TWex_MsgForm;
class TWex_Num;
class TWex_ScoreForm;
class Twb_Mem8bit;
class Twb_MrgFile;

inline constexpr int32_t kChessMjGame = 55;
inline constexpr size_t kChessMjMaxDiscards = 16;

struct ChessMjSeat {
  int32_t id = 0;
  std::string chips;
  int32_t portrait = 0;  // 1..18, 0 none
  std::string name;
  Rect head{}, plate{};
  bool headHover = false, plateHover = false;
  // Slots 1..5 at 0..4: the hand and the extra piece; for the other seats slot 5 is only a mark
  // (1: holds an extra piece) until the hands are revealed.
  std::array<uint8_t, 5> pieces{};
  std::array<Rect, 5> slots{};
};

class TWex_ChessMJ : public HostedGame {
 public:
  enum State : uint8_t { kIdle, kShuffling, kDealing, kPlaying, kRevealed, kWaiting };

  TWex_ChessMJ();
  ~TWex_ChessMJ() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseMove(int32_t shift, int32_t x, int32_t y) override;

  // Message 184's sub-codes 186 to 197 with the payload after the sub-code; a payload that is
  // cut short or names a piece outside 0..14 is dropped whole with a log line.
  void OnServer(uint8_t sub, std::string_view body);
  // 198 kind 5: [5][id:4][reason:1]; also without a table (then the name comes from the player
  // list).
  static void PlayerLeft(TWex_ChessMJ* table, std::string_view body);

  // The local seat 1..4 of a seated id, 0 for one not at the table.
  uint8_t SeatOf(int32_t id) const;
  const ChessMjSeat& Seat(int32_t seat) const { return seats_[size_t(seat - 1)]; }
  ChessMjHand OwnHand() const;

  // Player actions, as their buttons and the clock call them.
  void Eat();
  void Get();
  void ChooseDiscard(uint8_t slot);
  void AskLeave();
  void LeaveConfirmed();
  void CancelLeave();
  void SendEmote(uint8_t emote);
  void ClockExpired();

  uint8_t state = kIdle;
  uint8_t banker = 0;
  uint8_t tableNumber = 0;
  bool ownTurn = false, drewFromWall = false, winClaimed = false;
  uint8_t chosenSlot = 0;
  uint8_t turnSeat = 0;
  bool liveDiscard = false;
  uint8_t discarder = 0;
  uint8_t lastDiscard = 0;
  std::vector<uint8_t> discards;
  uint8_t wallCount = 16;
  uint32_t stepTime = 0;
  int32_t moveTime = 0;
  uint8_t currency = 0;
  int32_t baseStake = 0, perPoint = 0;
  uint8_t liftedSlot = 0;
  bool lifted = false;

  std::unique_ptr<TWex_Num> moveClock;
  std::unique_ptr<TWex_MsgForm> confirm;
  std::unique_ptr<TWex_ScoreForm> score;
  std::unique_ptr<TWex_Feeling> feeling;
  std::unique_ptr<TB_SGameBtn> eatButton, getButton, leaveButton;

 private:
  struct Pictures;

  void Reset();
  void Run();
  void WashEnded();
  void LayoutSlots();
  void Send(uint8_t sub, std::string data);
  void SendAnswer(uint8_t answer);
  void SendLeaveTable();
  // Ends the game once the current call is done: nothing of the table runs after it.
  void RequestEnd();
  void FinishIfEnding();

  void SetSeats(std::string_view record);
  void NewDeal();
  void SetBanker(int32_t id);
  void SetChips(int32_t id, int32_t chips);
  void SetOwnHand(std::string_view pieces);
  void SetTurn(int32_t id);
  void ShowResult(int32_t winner, int32_t feeder, uint8_t bits, uint8_t points);
  bool SeatEvent(int32_t id, uint8_t event);
  void ReceivePiece(uint8_t piece);
  bool PieceDiscarded(int32_t id, uint8_t piece);
  bool RevealHand(int32_t id, std::string_view pieces);
  bool ShowEmote(int32_t id, uint8_t emote);

  void DrawTable();
  void DrawHands();
  void DrawWall();
  void DrawDiscards();
  void DrawLastDiscard();
  void DrawDealing();
  void DrawPiece(uint8_t piece, int32_t x, int32_t y, bool large);
  void DrawHints();
  void UpdateHover();

  std::unique_ptr<Twb_MrgFile> archive_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<TWex_Ani> wash_;
  std::array<std::unique_ptr<TWex_Ani>, 4> arrows_;
  std::unique_ptr<TWex_Ani> winAni_, fedAni_;
  std::array<ChessMjSeat, 4> seats_{};
  bool ending_ = false;
  bool endSent_ = false;
};

// Registers game 55's maker in the hosted games.
void RegisterChessMjGame(HostedGameTable& games);
// The running tile table, or null.
TWex_ChessMJ* RunningChessMj();
