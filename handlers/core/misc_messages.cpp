/*
 * Handles a set of unrelated account, item and event messages: each handler reads its payload from
 * the front, usually a result or kind byte first, then updates the own role, shows a text or
 * passes the work to a port or manager. Values for the role are taken from the payload even when
 * no role exists, so the reading position stays right for what follows. Two functions run on the
 * player's answer to a question rather than on a message, and these send a request only when he
 * confirmed.
 */
#include "handlers/core/misc_messages.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/race/race_dispatch.h"
#include "net/net_common.h"
#include "net/requests_masters.h"
#include "net/requests_services.h"
#include "platform/clock.h"
#include "ui/item_links.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kHunterLicence = 40147;
constexpr int32_t kLastObjectId = 0xFFFF;
constexpr uint8_t kEventFlag = 5;
// A pending chat command of at least this value is taken as the target's id by HandleIntimidation;
// lower ones start no battle.
constexpr int32_t kLowestTargetId = 10000;
constexpr uint8_t kLoginStage = 1;

void ShowBox(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

void SendEventFlag() {
  if (auto* sender = ServiceSender()) sender->SendFlag36Set(kEventFlag);
}

// Takes five bytes, [id:2][value:2][variant:1], and appends the item's name to what `names`
// already holds. Callers repeat it until the body is at its end.
void AddReceivedItem(FamilyBody& body, std::string* names) {
  const uint16_t id = body.Word();
  const uint16_t value = body.Word();
  const uint8_t variant = body.Byte();
  if (wb_Role1) wb_Role1->AddItem(id, value, variant, 0);
  if (names) *names += ItemName(id);
}

// The intimidated target fights back: the own man stops and the battle with him is asked for.
void FightIntimidatedTarget(int32_t target, int32_t argument) {
  // The argument is sent as 16 bits, where 70000 would turn into 4464. The test stands first so
  // that a bad value neither stops the own man nor starts a battle.
  if (argument < 0 || argument > 0xFFFF) throw RangeError("message 127: argument beyond 16 bits");
  if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
  if (!SceneCtrl) return;
  int32_t opponent = target;
  SceneCtrl->StartBattleAt(opponent, 1, 0, 1, 0, 0);
  SceneCtrl->SendBattleRequest(opponent, 0, uint16_t(argument));
}

// Gives null for a code without a text, and the caller then shows nothing. Success, 0, is dealt
// with before this is called.
const char* CardResultText(uint8_t result) {
  switch (result) {
    case 1:
    case 4:
      return "卡片资料错误，请重新输入";
    case 2:
      return "卡号或密码错误";
    case 3:
      return "卡已使用过";
    case 5:
      return "充值失败";
    case 6:
      return "非指定卡号";
    case 7:
      return "卡号类别错误";
    case 8:
      return "操作太快";
    default:
      return nullptr;
  }
}

// The points-to-fee question is asked from 1 June 2003 on; before, the server's list shows.
bool FeeSwitchOpen() {
  const platform::LocalTime now = platform::GetLocalTime();
  // Both dates become day counts, so one comparison is enough: 15 January 2004 is later although
  // its month is lower. The date comes from the local clock.
  return platform::DaysFromCivil(now.year, now.month, now.day) >=
         platform::DaysFromCivil(2003, 6, 1);
}

}  // namespace

void HandleTalkForm(const std::string& payload) {
  Reach<EventsPort>().SetText(payload);
}

void HandleHunterLicence(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t result = body.Byte();
  if (result == 1) {
    Notice("您已成功领取赏金猎人执照");
    if (wb_Role1) wb_Role1->AddItem(kHunterLicence, 0, ItemKindOf(kHunterLicence), 0);
  } else if (result == 2) {
    Notice("您身上已经有赏金猎人执照了");
  } else if (result == 3) {
    Notice("无法领取");
  }
  // Done for every result, also for one without a notice.
  Reach<TradePort>().FreeBountyHunterHandle();
}

void HandleEventPack(const std::string& payload) {
  if (Rusk_Event) Rusk_Event->ServerAnswered(payload);
}

// Result 1 carries [jing:2][shen:2] and then any number of 5-byte items. The two values replace
// the role's own, they are not added to them. Every other result counts as a failure.
void HandleIntimidation(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t result = body.Byte();
  if (result == 1) {
    const uint16_t jing = body.Word();
    const uint16_t shen = body.Word();
    if (wb_Role1) {
      wb_Role1->jing = jing;
      wb_Role1->shen = shen;
    }
    // Without items a success changes the values silently.
    if (!body.AtEnd()) Notice("威吓成功");
    while (!body.AtEnd()) {
      std::string name;
      AddReceivedItem(body, &name);
      if (!name.empty()) Notice(("已获得" + name).substr(0, 70));
    }
    return;
  }
  Notice("威吓失败");
  if (Cursor) Cursor->CancelCarry();
  if (Reach<ChatPort>().PendingCommand() >= kLowestTargetId) {
    FightIntimidatedTarget(Reach<ChatPort>().PendingCommand(),
                           Reach<ChatPort>().PendingCommandArg());
  }
}

void HandleCardTopUpResult(const std::string& payload) {
  if (Reach<ShellPort>().CurrentStage() == kLoginStage) return;
  TNetCommon_Read body;
  body.SetData(payload);
  const uint8_t result = body.ReadByte();
  const int32_t points = body.ReadInt();
  const std::string card = body.ReadStr();
  // While a batch of cards is running, the result goes to the batch log and the state is set to 1;
  // the boxes for a single card are not shown.
  if (Reach<ShellPort>().BatchTopUpWaiting()) {
    Reach<ShellPort>().LogBatchCardResult(card, result);
    Reach<ShellPort>().SetBatchTopUpState(1);
    return;
  }
  if (result == 0) {
    // snprintf cuts the text to the buffer, so a long card string cannot write past it.
    char text[160];
    std::snprintf(text, sizeof text, "卡片<%s>充值完成！共充值了%d点", card.c_str(), int(points));
    return ShowBox(text);
  }
  if (const char* text = CardResultText(result)) ShowBox(text);
}

void HandleDiscOwnerQuery(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t value = body.Id();
  const uint8_t ask = body.Byte();
  Reach<ShellPort>().AskDiscGiver(value, ask != 0);
}

void AnswerPointsToFee(bool confirmed) {
  if (confirmed && ServiceSender()) ServiceSender()->SendSwitch127(2);
}

void HandlePointsToFee(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  switch (kind) {
    case 1:
      if (!FeeSwitchOpen()) return Reach<ChatPort>().ShowServerList(255, 114, {});
      if (OKCancelForm) {
        // The answer function captures nothing, so it does not depend on this handler's payload
        // when the player answers.
        OKCancelForm->Ask(0, "点数确定要转成月费吗？",
                          [](bool confirmed, int32_t) { AnswerPointsToFee(confirmed); });
      }
      return;
    case 2:
      return ShowBox("剩余点数不足以转成月费");
    case 3:
    case 4:
      // Kind 3 switches the value on and kind 4 off.
      if (wb_Role1) wb_Role1->freeWater = kind == 3 ? 1 : 0;
      return;
    case 5:
      return Notice("你已服用过千年灵蛇胆");
    case 6:
      // The whole payload is handed over, the kind byte included, not just what follows it. A
      // false return is turned into the error that drops the message.
      if (OrgManager && !OrgManager->SetTerritoryOwners(payload)) {
        throw RangeError("message 157: more than 8 headquarters or the owner list cut short");
      }
      return;
    default:
      return;
  }
}

void HandleRaceMessage(const std::string& payload) {
  if (payload.empty()) return;
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  if (kind == 1) {
    const std::string_view all = body.Rest();
    // Two fields of 10 bytes each are needed, cut by position without lengths; bytes after the
    // twentieth are ignored.
    if (all.size() < 20) throw RangeError("message 169: sign-up account cut short");
    Reach<WarPort>().ShowAccount(std::string(all.substr(0, 10)), std::string(all.substr(10, 10)));
  } else if (kind == 2) {
    ShowBox("报名失败！");
  } else {
    // DispatchRace gets the payload from its first byte, so it sees the kind byte again.
    DispatchRace(payload);
  }
}

void HandleBegResult(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  // Kind 5 comes without the two values, and reading them would run past the end of a payload
  // holding only the kind. For all other kinds they must be taken off before the kind's own
  // fields.
  if (kind != 5) {
    const uint16_t jing = body.Word();
    const uint16_t shen = body.Word();
    if (wb_Role1) {
      wb_Role1->jing = jing;
      wb_Role1->shen = shen;
    }
  }
  switch (kind) {
    case 1: {
      std::string text = "乞讨成功，共获得：";
      // The first item is read outside the loop so that the underscore stands only between names,
      // as in A_B. At least one item is therefore required.
      AddReceivedItem(body, &text);
      while (!body.AtEnd()) {
        text += "_";
        AddReceivedItem(body, &text);
      }
      return Notice(text);
    }
    case 2:
      return Notice("乞讨失败");
    case 3: {
      const uint16_t amount = body.Word();
      const int32_t money = body.Id();
      // The money field is the new total and the amount serves the notice alone: amount 50 with
      // money 1050 leaves the role with 1050.
      if (wb_Role1) wb_Role1->money = uint32_t(money);
      char text[64];
      std::snprintf(text, sizeof text, "化缘成功，获得银两：%u", unsigned(amount));
      return Notice(text);
    }
    case 4:
      return Notice("化缘失败");
    case 5:
      return Notice("刚刚才化缘过");
    default:
      return;
  }
}

void PayMonthlyRent(bool confirmed, int32_t rent) {
  if (!confirmed) return;
  // Compared in 64 bits because the role's money is unsigned: 3,000,000,000 would not fit an
  // int32_t. Without a role the money counts as 0, so any rent above 0 is refused. Nothing is
  // deducted here; only the request goes out.
  const int64_t money = wb_Role1 ? int64_t(wb_Role1->money) : 0;
  if (int64_t(rent) <= money) {
    if (auto* sender = MasterSender()) sender->SendPayRent();
  } else {
    Notice("你的金钱不足 缴月租费失败");
  }
}
