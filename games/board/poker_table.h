// TWex_Poker, the four-seat climbing card table (scene game 56): the seats turned so that the
// own player sits at local seat 1, the own hand, the deal's flow from the server's 184 records,
// the own plays checked before they go out, the acknowledgements of every seen play, the move
// clock, emotes, the score sheet and leaving.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/board/poker_cards.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class MsgFieldReader;
class TB_SGameBtn;
class TWex_Ani;
class TWex_Feeling;
class TWex_MsgForm;
class TWex_Num;
class TWex_PScoreForm;
class Twb_Mem8bit;
class Twb_MenuHandler;
class Twb_MrgFile;

inline constexpr int32_t kPokerHandSize = 13;
inline constexpr int32_t kPokerShownMax = 5;
inline constexpr int32_t kPokerOriginX = 265, kPokerOriginY = 0;

struct PokerSeat {
  int32_t id = 0;
  std::string chips;
  int32_t portrait = 0;  // 1..18, 0 none
  std::string name;
  Rect head{}, plate{};
  bool headHover = false, plateHover = false;
  std::array<uint8_t, kPokerHandSize> cards{};  // own seat only
  std::array<bool, kPokerHandSize> selected{};
  std::array<Rect, kPokerHandSize> slots{};
  std::array<uint8_t, kPokerShownMax> shown{};
  uint8_t shownCount = 0;
  uint8_t cardCount = kPokerHandSize;
};

class TWex_Poker : public HostedGame {
 public:
  enum State : uint8_t { kIdle = 0, kShuffling = 1, kDealing = 2, kPlaying = 3, kResult = 4,
                         kCutCard = 5 };

  // Create: pictures, buttons, animations, widgets and the slot layout, then Reset.
  TWex_Poker();
  ~TWex_Poker() override;

  void Reset();
  // The table's records 199..206, payload after the sub-code; a record too short or out of
  // range is logged and dropped whole.
  void OnServer(uint8_t sub, std::string_view body);

  // HostedGame: Run, the drawing, the left presses.
  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // The own plays and the buttons.
  bool CheckAndPlay(std::span<const uint8_t> cards);
  void PlaySelected();
  void Pass();
  void ClearSelection();
  void ClockExpired();
  void SendEmote(uint8_t emote);
  void AskLeave();
  void LeaveConfirmed();
  void CancelLeave();

  // The local seat 1..4 of an id at the table, 0 when it is not there.
  uint8_t LocalSeat(int32_t id) const;

  std::array<PokerSeat, 4> seats{};  // local seats 1..4 at 0..3
  uint8_t state = kIdle;
  uint8_t tableNumber = 0;
  PokerCombo tableCombo{};
  bool ownTurn = false;
  int32_t lastPlayer = 0;
  uint8_t lastPlaySeat = 0;
  bool bigDisplay = false;
  uint32_t bigDisplayTime = 0;
  uint8_t turnSeat = 0;
  uint8_t startSeat = 1;
  uint8_t cutCard = 0;
  int32_t deckCount = 52;
  bool dealEndPending = true;
  uint32_t cutCardTime = 0;
  int32_t moveSeconds = 0;
  uint8_t currencyKind = 0;
  int32_t baseStake = 0;

  std::unique_ptr<Twb_MrgFile> archive;
  std::unique_ptr<TWex_Num> moveClock;
  std::unique_ptr<TWex_MsgForm> confirmBox;
  std::unique_ptr<TWex_PScoreForm> scoreSheet;
  std::unique_ptr<TWex_Feeling> emotePanel;
  std::unique_ptr<TB_SGameBtn> playButton, passButton, recButton, leaveButton;
  std::unique_ptr<TWex_Ani> washAni, winAni, fourAni, four2Ani, sameAni, same2Ani;
  std::array<std::unique_ptr<TWex_Ani>, 4> arrowAnis;
  std::unique_ptr<Twb_Mem8bit> backPic, deskPic, headPic, smallCards, bigCards, backUp,
      backLeft, backRight;
  std::array<std::unique_ptr<Twb_Mem8bit>, 18> portraits;

 private:
  void SetSeats(MsgFieldReader& r);
  void DealControl(uint8_t event);
  void SetChips(MsgFieldReader& r);
  void SetOwnHand(MsgFieldReader& r);
  void SetTurn(MsgFieldReader& r);
  void ShowResult(std::string_view body);
  void PlayMade(MsgFieldReader& r);
  void ShowEmote(MsgFieldReader& r);
  void TakeOwnCards(std::span<const uint8_t> played);
  void DeselectAll();
  void SendTable(uint8_t sub, std::initializer_list<uint8_t> data);
  // Sends [152][22][5][0] and ends the mini-game; the table is freed after the caller returns.
  void LeaveToHall();
  void StartSlide(uint8_t kind, uint8_t style);
  void LayoutSlots();
  void DrawTable(Twb_MenuHandler& handler);
  void DrawDealing();
  void DrawOtherHands();
  void DrawShownCards();
  void DrawLastPlay();
  void DrawOwnHand();
  void DrawHints(Twb_MenuHandler& handler);
  void DrawWidgets(Twb_MenuHandler& handler);
  void Draw(int32_t x, int32_t y, const Twb_Mem8bit* picture);
  void DrawCard(uint8_t card, bool big, int32_t x, int32_t y);

  // Whether the game was ended from the running call: after it nothing of the table is
  // touched. The token outlives the table when the end frees it at once.
  bool Ended(const std::shared_ptr<bool>& alive) const { return !*alive || ended_; }
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool ended_ = false;
};

// The running card table, null when game 56 is not running.
TWex_Poker* RunningPokerTable();

// 198 with kind 6 ([6][id:4][reason:1]): the player's name and the reason as a notice, with or
// without a running table.
void PokerPlayerLeft(std::string_view body);

// Registers the maker of game 56.
void RegisterPokerGame(HostedGameTable& table);
