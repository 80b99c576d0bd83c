#include "handlers/core/goods/dice_lottery_handlers.h"

#include <cstdio>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "games/board/dice_games.h"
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
constexpr uint8_t kMaxLockTexts = 41;
constexpr uint16_t kLotteryTicket = 40322;

// The money change a message reports, which must fit 32 bits.
int32_t MoneyChange(int64_t change, const char* what) {
  if (change < INT32_MIN || change > INT32_MAX) throw RangeError(what);
  return int32_t(change);
}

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
    saved = SceneCtrl->sceneMode;
    SceneCtrl->sceneMode = kDiceSceneMode;
    SceneCtrl->diceKind = diceKind;
  }
  Reach<ChatPort>().HideSystemButtons();
  return saved;
}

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
    const std::string text = number <= texts.size() ? texts[number - 1] : std::string();
    char line[96];
    std::snprintf(line, sizeof line, "%d %s %u", int(account), text.c_str(), unsigned(value));
    lines.push_back(line);
  }
  Reach<ShellPort>().ShowLockList(lines);
}

void CloseParty(const char* notice) {
  Notice(notice);
  if (SceneCtrl) SceneCtrl->sceneMode = MultiDiceGame->savedSceneMode;
  Reach<ChatPort>().ShowSystemButtons();
  MultiDiceGame.Free();
}

NQV_MultiDiceHandle::Seat* SeatOf(NQV_MultiDiceHandle& game, int32_t player) {
  for (auto& seat : game.seats) {
    if (seat.playerId == player) return &seat;
  }
  return nullptr;
}

void ConfirmStake(NQV_MultiDiceHandle& game, int32_t stake) {
  game.confirmedStake = stake;
  game.pot = stake;
  game.seats[0].confirmed = 1;
}

// A player leaves the party game: the leader ends it, another's seat closes up behind him.
void LeaveParty(NQV_MultiDiceHandle& game, int32_t player) {
  if (game.seats[0].playerId == player) return CloseParty("队长结束赌局");
  for (int32_t n = 1; n < NQV_MultiDiceHandle::kSeats; ++n) {
    if (game.seats[size_t(n)].playerId != player) continue;
    for (int32_t k = n; k + 1 < NQV_MultiDiceHandle::kSeats; ++k) {
      game.seats[size_t(k)] = game.seats[size_t(k + 1)];
    }
    game.seats.back() = {};
    return;
  }
}

}  // namespace

void HandleDiceGame(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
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

void HandleDiceState(const std::string& payload) {
  if (!DiceGame) return;
  FamilyBody body(payload);
  NQV_DiceHandle& game = *DiceGame;
  game.state = 2;
  for (int32_t& die : game.dice) die = body.Byte();
  const int32_t money = body.Id();
  game.win = MoneyChange(int64_t(money) - RoleMoney() - game.stake, "message 155: win");
  game.money = money;
  SetRoleMoney(money);
}

void HandleGambleRound(const std::string& payload) {
  if (!MultiDiceGame) return;
  NQV_MultiDiceHandle& game = *MultiDiceGame;
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  switch (kind) {
    case 1: {
      const int32_t player = body.Id();
      if (player == OwnRoleId() && game.state == 2) game.state = 3;
      if (auto* seat = SeatOf(game, player)) seat->confirmed = 1;
      game.pot += game.confirmedStake;
      break;
    }
    case 2:
      return LeaveParty(game, body.Id());
    case 3: {
      const int32_t player = body.Id();
      game.state = player == OwnRoleId() ? 7 : 6;
      const uint8_t die1 = body.Byte(), die2 = body.Byte();
      auto* seat = SeatOf(game, player);
      if (!seat) break;
      game.die1 = die1;
      game.die2 = die2;
      seat->total = die1 + die2;
      break;
    }
    case 4:
      ConfirmStake(game, body.Id());
      if (game.state == 1)
        game.state = 2;
      else if (game.state == 0)
        game.state = 3;
      break;
    case 5:
      game.ownMoney = body.Id();
      SetRoleMoney(game.ownMoney);
      break;
    case 6:
      game.state = 5;
      game.stopwatch.Start();
      break;
    case 7:
      return CloseParty("赌局取消");
    case 8:
      game.state = 4;
      break;
    case 9:
      game.state = 8;
      break;
    case 10: {
      const uint8_t ok = body.Byte();
      const int32_t stake = body.Id();
      if (ok == 1)
        ConfirmStake(game, stake);
      else
        Notice("已有人确认赌注不可变更赌注");
      break;
    }
    default:
      break;
  }
}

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
  const int32_t won = MoneyChange(int64_t(money) - RoleMoney(), "message 165: winnings");
  SetRoleMoney(money);
  if (won <= 0) {
    Notice("您未中奖");
  } else {
    char text[64];
    std::snprintf(text, sizeof text, "本期字花开奖您共赢得%d元", int(won));
    Notice(text);
  }
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  for (int32_t slot = 0; slot < role.bagLen[3]; ++slot) {
    if (role.bags[3][size_t(slot)].id == kLotteryTicket) role.RemoveFreeItemAt(3, slot);
  }
}
