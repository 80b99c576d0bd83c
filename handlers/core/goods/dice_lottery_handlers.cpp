/*
 * Applies the server's messages for two dice games and the word lottery to the client.
 * HandleDiceGame creates the game object a message calls for, and the handlers of later stages do
 * nothing until that object exists. HandleDiceState settles one throw of DiceGame, while
 * HandleGambleRound moves MultiDiceGame from state to state. The handlers share the role's money,
 * which messages give as a new total, so a win or loss has to be worked out from the old total
 * before the new one is stored.
 */
#include "handlers/core/goods/dice_lottery_handlers.h"

#include <array>
#include <cstdio>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "games/board/dice_games.h"
#include "games/board/dice_parts.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "ui/item_links.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/battle_setup.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

constexpr uint8_t kDiceSceneMode = 4;
constexpr uint8_t kBankerGame = 1, kPartyGame = 3, kLockList = 4;
// Bounds both the number of texts sent and the text number a record may name.
constexpr uint8_t kMaxLockTexts = 41;
constexpr uint16_t kLotteryTicket = 40322;

// The money change a message reports, which must fit 32 bits.
int32_t MoneyChange(int64_t change, const char* what) {
  // The difference of two 32-bit amounts may need 33 bits, so it arrives as 64. 500 - 800 passes
  // as -300, while 0 - 3000000000 throws.
  if (change < INT32_MIN || change > INT32_MAX) throw RangeError(what);
  return int32_t(change);
}

// Without a role this is 0, so a change worked out from it equals the whole new total.
uint32_t RoleMoney() {
  return wb_Role1 ? wb_Role1->money : 0;
}

void SetRoleMoney(int32_t money) {
  if (wb_Role1) wb_Role1->money = uint32_t(money);
}

// The scene turns to the dice table; the mode it left is kept in the game.
uint8_t EnterDiceScene(int32_t diceKind) {
  uint8_t saved = 0;
  if (SceneCtrl) {
    // Read before the next line overwrites it; without a scene the saved mode stays 0.
    saved = SceneCtrl->sceneMode;
    SceneCtrl->sceneMode = kDiceSceneMode;
    SceneCtrl->diceKind = diceKind;
  }
  Reach<ChatPort>().HideSystemButtons();
  return saved;
}

// The body holds a count, that many texts, then records to the end which point into the texts by a
// number starting at 1. Lines are gathered first and shown last, so a bad record shows no partial
// list.
void ShowLockedAccounts(FamilyBody& body) {
  const uint8_t n = body.Byte();
  if (n > kMaxLockTexts) throw RangeError("message 154: more than 41 lock texts");
  std::vector<std::string> texts;
  for (uint8_t i = 0; i < n; ++i) texts.push_back(body.TextL1());
  std::vector<std::string> lines;
  while (!body.AtEnd()) {
    const int32_t account = body.Id();
    const uint8_t number = body.Byte();
    const uint16_t value = body.Word();
    if (number < 1 || number > kMaxLockTexts) throw RangeError("message 154: text number");
    // With three texts sent, number 2 takes texts[1] and number 5 gives an empty text; 0 or 42 has
    // already thrown above.
    const std::string text = number <= texts.size() ? texts[number - 1] : std::string();
    char line[96];
    // snprintf cuts a long text at 95 characters plus the terminator, so the line cannot overrun
    // its buffer.
    std::snprintf(line, sizeof line, "%d %s %u", int(account), text.c_str(), unsigned(value));
    lines.push_back(line);
  }
  Reach<ShellPort>().ShowLockList(lines);
}

void CloseParty(const char* notice) {
  Notice(notice);
  // This comes before Free because savedSceneMode is read from the game object itself. Callers
  // return at once and touch no game field afterwards.
  LeaveDiceScene(MultiDiceGame->savedSceneMode);
  MultiDiceGame.Free();
}

// A die the server reports; a face outside 1 to 6 drops the message.
int32_t ReadDie(FamilyBody& body, const char* what) {
  const uint8_t die = body.Byte();
  if (die < 1 || die > 6) throw RangeError(what);
  return die;
}

// A new stake restarts the pot with one share and counts place 0 as confirmed. A stake of 100
// gives a pot of 100, and the next confirmation (kind 1 in HandleGambleRound) raises it to 200.
void SetStake(NQV_MultiDiceHandle& game, int32_t stake) {
  game.stake = stake;
  game.pot = stake;
  game.confirmed[0] = 1;
}

}  // namespace

void HandleDiceGame(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  // A game that already exists is left alone. Entering the scene a second time would save mode 4,
  // the dice mode itself, as the mode to go back to.
  if (kind == kBankerGame && !DiceGame) {
    const uint8_t saved = EnterDiceScene(0);
    DiceGame.Create().savedSceneMode = saved;
  } else if (kind == kPartyGame && !MultiDiceGame) {
    const uint8_t saved = EnterDiceScene(1);
    MultiDiceGame.Create().savedSceneMode = saved;
  } else if (kind == kLockList) {
    ShowLockedAccounts(body);
  }
}

// Every read and check comes before the first write, so a message that throws leaves the game and
// the role's money as they were.
void HandleDiceState(const std::string& payload) {
  if (!DiceGame) return;
  FamilyBody body(payload);
  std::array<int32_t, 3> dice{};
  for (int32_t& die : dice) die = ReadDie(body, "message 155: die outside 1 to 6");
  const int32_t money = body.Id();
  if (money < 0) throw RangeError("message 155: negative money");
  NQV_DiceHandle& game = *DiceGame;
  // The question of the last result is open: a second result for that throw is not applied.
  if (game.phase == NQV_DiceHandle::kAsked) throw RangeError("message 155: result already shown");
  // The cast makes the sum signed, as RoleMoney is unsigned and would wrap on a loss. With 1000
  // held, a total bet of 50 and 1200 reported, the result is 1200 - 1000 - 50 = 150. It must run
  // before SetRoleMoney replaces the old total.
  game.netResult =
      MoneyChange(int64_t(money) - RoleMoney() - game.totalBet, "message 155: net result");
  game.phase = NQV_DiceHandle::kResult;
  game.dice = dice;
  SetRoleMoney(money);
}

// The first byte picks the step, and a step not listed is ignored. A stake message leads from
// kWaitStake to kConfirm, and the own confirmation from there to kStakeSet; from kSetStake the
// stake message leads to kStakeSet directly.
void HandleGambleRound(const std::string& payload) {
  if (!MultiDiceGame) return;
  NQV_MultiDiceHandle& game = *MultiDiceGame;
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  switch (kind) {
    case 1: {
      const int32_t player = body.Id();
      // Only the own confirmation moves the state. The flag and the pot below follow the
      // confirmation of other players too.
      if (player == OwnRoleId() && game.state == NQV_MultiDiceHandle::kConfirm)
        game.state = NQV_MultiDiceHandle::kStakeSet;
      if (const int32_t place = game.PlaceOf(player); place >= 0) game.confirmed[size_t(place)] = 1;
      game.pot += game.stake;
      break;
    }
    case 2: {
      const int32_t player = body.Id();
      // The player at place 0 leads the game: when that one leaves, the game closes, while another
      // player is only taken off the list.
      if (player == game.playerIds[0]) return CloseParty("队长结束赌局");
      game.RemovePlayer(game.PlaceOf(player));
      break;
    }
    case 3: {
      const int32_t player = body.Id();
      // Both dice are read before anything changes, so a bad face leaves the state and the points
      // alone.
      const int32_t die1 = ReadDie(body, "message 171.3: die outside 1 to 6");
      const int32_t die2 = ReadDie(body, "message 171.3: die outside 1 to 6");
      game.state =
          player == OwnRoleId() ? NQV_MultiDiceHandle::kOwnThrow : NQV_MultiDiceHandle::kOtherThrow;
      game.lastDice = {die1, die2};
      // The points are the sum of the two dice, 2 to 12; dice of 3 and 5 give 8. A player without
      // a place still changes the state and lastDice.
      if (const int32_t place = game.PlaceOf(player); place >= 0)
        game.points[size_t(place)] = die1 + die2;
      break;
    }
    case 4:
      // The stake is taken over in whatever state the game is; only the two waiting states below
      // move on.
      SetStake(game, body.Id());
      if (game.state == NQV_MultiDiceHandle::kWaitStake)
        game.state = NQV_MultiDiceHandle::kConfirm;
      else if (game.state == NQV_MultiDiceHandle::kSetStake)
        game.state = NQV_MultiDiceHandle::kStakeSet;
      break;
    case 5:
      // The message gives the role's new total, not the amount won, so the same number goes into
      // the role's money.
      game.resultMoney = body.Id();
      SetRoleMoney(game.resultMoney);
      break;
    case 6:
      game.StartOwnTurn();
      break;
    case 7:
      return CloseParty("赌局取消");
    case 8:
      game.state = NQV_MultiDiceHandle::kWaitOthers;
      break;
    case 9:
      game.state = NQV_MultiDiceHandle::kResult;
      break;
    case 10: {
      const uint8_t ok = body.Byte();
      const int32_t stake = body.Id();
      // On a refusal the stake, pot and confirmations stay as they were, and the stake that was
      // read is not used.
      if (ok == 1)
        SetStake(game, stake);
      else
        Notice("已有人确认赌注不可变更赌注");
      break;
    }
    default:
      break;
  }
}

// All fields are read before the first change, so a cut message neither alters the money nor adds
// a ticket. The period is kept on the role, not on the ticket.
void HandleLotteryBought(const std::string& payload) {
  FamilyBody body(payload);
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t variant = body.Byte();
  const int32_t money = body.Id();
  const int32_t period = body.Id();
  SetRoleMoney(money);
  Notice("您已经成功购得字花");
  if (!wb_Role1) return;
  wb_Role1->AddItem(item, value, variant, 0);
  wb_Role1->lotteryPeriod = uint32_t(period);
}

void HandleLotteryDraw(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t money = body.Id();
  // Taken before SetRoleMoney, since the old total is gone afterwards. With 500 held and 2500
  // reported the role has won 2000; an equal or smaller total counts as no win.
  const int32_t won = MoneyChange(int64_t(money) - RoleMoney(), "message 165: winnings");
  SetRoleMoney(money);
  if (won <= 0) {
    Notice("您未中奖");
  } else {
    char text[64];
    // In UTF-8 the longest text takes 33 bytes of characters, 10 digits and the terminator, 44 in
    // all, which fits the 64.
    std::snprintf(text, sizeof text, "本期字花开奖您共赢得%d元", int(won));
    Notice(text);
  }
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  for (int32_t slot = 0; slot < role.bagLen[3]; ++slot) {
    if (role.bags[3][size_t(slot)].id == kLotteryTicket) role.RemoveFreeItemAt(3, slot);
  }
}
