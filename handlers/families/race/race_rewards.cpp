// Rewards, role and man values, immediate answers and one-line notices of the events family.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/item_records.h"
#include "base/stopwatch.h"
#include "base/text_utils.h"
#include "features/events/npc_talk.h"
#include "features/events/zodiac_forms.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/race/race_cases.h"
#include "handlers/families/race/race_family_state.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/net_common.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/gush_item.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

// Record and field widths in bytes; the readers below cut and skip by them, so both steps must use
// the same constant.
constexpr size_t kCardRecord = 37, kGuardianRecord = 24, kTitleField = 16;
constexpr int32_t kFieldActionTarget = 17503;
// The second message window's channel of the zodiac draw.
constexpr uint8_t kZodiacChannel = 24;

// The two amounts come first, then pairs of an item word and a count byte until the body ends. The
// money line appears even for 0, the bank line only for another amount.
void Reward(FamilyBody& body) {
  const int32_t money = body.Int(), bank = body.Int();
  RaceLine("获得奖励金: " + std::to_string(money));
  if (bank != 0) RaceLine("钱庄获得奖励金: " + std::to_string(bank));
  while (!body.AtEnd()) {
    const uint16_t item = body.Word();
    const uint8_t count = body.Byte();
    RaceLine("获得: " + TabledItemName(item) + "X" + std::to_string(count) + "个");
  }
}

void OpenEventNpcTalk(FamilyBody& body) {
  static constexpr int32_t kBases[] = {15, 17, 19, 21, 23, 26, 28, 33, 35, 37};
  const uint8_t talk = body.Byte(), kind = body.Byte();
  // A talk window that already exists wins and the message is dropped. Kinds run from 1 to 10, one
  // for each base in the table.
  if (NpcTalkWindow || kind == 0 || kind > 10) return;
  // Kind 3 with talk 2 takes the third base, 19, and gives 21.
  const int32_t talkKind = talk + kBases[kind - 1];
  // The check stands before the narrowing to a byte: talk 230 with kind 10 makes 267, which would
  // otherwise wrap to 11.
  if (talkKind > 255) throw RangeError("talk kind " + std::to_string(talkKind));
  NpcTalkOf(uint8_t(talkKind)).SetTalk("", 0);
}

// Codes 1 and 2 set and clear the first switch, 3 and 4 the second. Another code leaves both as
// they were.
void Switches(FamilyBody& body) {
  RaceFamilyState& family = RaceFamily();
  switch (body.Byte()) {
    case 1:
      family.switchA = 1;
      break;
    case 2:
      family.switchA = 0;
      break;
    case 3:
      family.switchB = 1;
      break;
    case 4:
      family.switchB = 0;
      break;
    default:
      break;
  }
}

void WorkMasterRefused(FamilyBody& body) {
  static constexpr const char* kWorks[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                           "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};
  const uint8_t kind = body.Byte();
  // The kind counts from 0 here, so 10 picks the last of the eleven texts.
  if (kind > 10) throw RangeError("work kind " + std::to_string(kind));
  RaceLine(std::string("『") + kWorks[kind] + "』技能师,条件或所携物品不符", 2);
}

void CardMarket(FamilyBody& body) {
  std::vector<std::string> records;
  // Only whole records are taken: 80 bytes give two records, and the last 6 bytes are left unread.
  while (body.Remaining() >= kCardRecord) {
    records.emplace_back(body.Rest().substr(0, kCardRecord));
    body.Skip(kCardRecord);
  }
  Reach<TradePort>().ShowCardMarket(records);
}

// A result byte of the card market: outside its texts a range error.
template <size_t N>
void CardResult(FamilyBody& body, const char* const (&texts)[N]) {
  // Results count from 1, and N comes from the caller's array, so the sale accepts 1 to 5 and the
  // purchase 1 to 2. Adding a text to a table widens its range without a change here.
  const uint8_t result = body.Byte();
  if (result < 1 || result > N) throw RangeError("card market result " + std::to_string(result));
  RaceLine(texts[result - 1]);
}

void ManDisplayBytes(uint8_t sub, FamilyBody& body) {
  // Sub-code 109 writes display byte 0, 187 byte 1 and 188 byte 2.
  const size_t which = sub == 109 ? 0 : sub == 187 ? 1 : 2;
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const uint8_t value = body.Byte();
    // Both fields are read before the lookup, so a man who is not on the map is passed over and
    // the next record still starts at the right byte.
    if (Twb_Man* man = ManOnMap(id)) man->eventDisplay[which] = value;
  }
}

// The request takes nothing from the message: its fields are fixed values. It is sent only outside
// a running battle and while a sender exists.
void FieldActionAnswer() {
  if (RunningBattle() || !RoleSender()) return;
  RoleRequests::FieldAction action;
  action.opponent = 0;
  action.s1 = 1;
  action.s2 = 1;
  action.opponentIsMan = 0;
  action.battleKind = 3;
  action.s3 = 0;
  action.battleType = 1;
  action.ground = kFieldActionTarget;
  RoleSender()->SendFieldAction(action);
}

void PlayerTitles(FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const std::string title = body.Field(kTitleField);
    if (Twb_Player* player = HeldPlayer(id)) {
      player->eventTitle = title;
      // This ends up as the title of the last held player in the body. If the last record names a
      // player who is not held, the title before it stays.
      RaceFamily().latestTitle = title;
    }
  }
}

void RemainingTime(FamilyBody& body) {
  // The value counts units of 5.1 seconds, so 10 becomes 51 seconds. The unsigned cast keeps
  // values with the top bit set positive.
  const double seconds = std::round(double(uint32_t(body.Int())) * 5.1);
  // 842150450 is the largest value that passes, giving 4294967295 seconds; one more rounds to
  // 4294967300 and throws.
  if (seconds >= 4294967296.0) throw RangeError("remaining time past 2^32 seconds");
  // The widening to 64 bits comes before the multiplication, because the milliseconds can exceed
  // 32 bits.
  RaceLine("剩余有效时间 " + NqvTime_New::DurationTextFull(int64_t(seconds) * 1000));
}

void IdList(FamilyBody& body) {
  // The list is not emptied here: ids of successive messages add up, and the limit below applies
  // to the sum. Ids stored before the throw stay in the list.
  std::vector<int32_t>& ids = RaceFamily().ids;
  while (!body.AtEnd()) {
    const int32_t id = body.Id();
    if (ids.size() == RaceFamilyState::kIds) throw RangeError("a 201st id");
    ids.push_back(id);
  }
}

void Zodiac(FamilyBody& body) {
  const uint8_t kind = body.Byte(), n = body.Byte();
  if (kind == 1) {
    // For kind 1, 0 is the failure line and 1 to 12 pick a blessing, so a larger number is an
    // error. Kind 2 ignores a number outside 1 to 12 instead.
    if (n > 12) throw RangeError("zodiac " + std::to_string(n));
    return RaceLine(n == 0 ? std::string("签注失败或没有签注")
                           : "签注:" + ZodiacBlessing(n));
  }
  if (kind == 2 && n >= 1 && n <= 12) {
    Reach<ChatPort>().AddSecondLogLine("元宵生肖猜猜乐开奖了！", kZodiacChannel);
    StartBallForm(n);
  }
  if (kind == 3) {
    // Only the lowest bit is set; the other bits of the flag byte keep their values.
    if (Twb_Man* own = GetOwnMan()) own->eventFlagByte |= 1;
  }
}

void SlotTable(FamilyBody& body) {
  TNetCommon_Read reader;
  reader.SetData(std::string(body.Rest()));
  const uint8_t count = reader.ReadByte();
  for (uint8_t i = 0; i < count; ++i) {
    const uint8_t slot = reader.ReadByte();
    const int32_t value = reader.ReadSignedInt();
    const std::string text = reader.ReadStr();
    // The whole entry is read before it is judged. The slot serves directly as the index, so
    // element 0 is never written here, and the limit of 65535 makes the cast below lossless.
    if (slot < 1 || slot > 5 || value < 0 || value > 65535) throw RangeError("role slot entry");
    // Without a role the entries are still read and checked, and only the storing is left out.
    if (wb_Role1) wb_Role1->eventSlots[slot] = {text, uint16_t(value)};
  }
}

}  // namespace

void RaceRewards(uint8_t sub, FamilyBody& body) {
  // This can be null before a role exists. The cases that store values read their fields first and
  // test it afterwards.
  Twb_Role* role = wb_Role1.get();
  switch (sub) {
    case 44:
      return Reward(body);
    case 46:
      return OpenEventNpcTalk(body);
    case 47:
      return Switches(body);
    case 52:
      return WorkMasterRefused(body);
    case 56:
      if (auto* sender = RoleSender()) sender->SendDropItem(0, 0, 0, 0, 0);
      return;
    case 94: {
      const uint16_t a = body.Word(), b = body.Word();
      const uint8_t c = body.Byte();
      if (role) role->eventWords[3] = a, role->eventWords[4] = b, role->eventByte = c;
      return;
    }
    case 105:
      return CardMarket(body);
    case 106: {
      static constexpr const char* kSell[] = {"储值卡贩卖成功", "帐号或密码错误", "卡号已用过",
                                              "储值卡贩卖失败", "卖卡数量超过1张"};
      return CardResult(body, kSell);
    }
    case 107: {
      static constexpr const char* kCancel[] = {"取消贩卖储值卡成功", "取消贩卖储值卡失败"};
      return CardResult(body, kCancel);
    }
    case 108: {
      static constexpr const char* kBuy[] = {"购买储值卡成功", "购买储值卡失败"};
      return CardResult(body, kBuy);
    }
    case 109:
    case 187:
    case 188:
      return ManDisplayBytes(sub, body);
    case 113:
      if (SceneCtrl) {
        SceneCtrl->FinishEffect();
        SceneCtrl->effectBusy = false;
      }
      return;
    case 115:
      return FieldActionAnswer();
    case 120:
      if (role) role->UnequipSlot(3);
      return;
    case 150: {
      const int32_t a = body.Int();
      const uint8_t b = body.Byte();
      const int32_t c = body.Int();
      // Element 0 is reset with each message; the three values fill elements 1 to 3.
      if (role) role->eventLongs = {0, a, b, c};
      return;
    }
    case 184:
      return Reach<TradePort>().ShowLabaResult(body.Word());
    case 186:
      if (!StageTables) StageTables.Create();
      // The body holds two records back to back, and they go to slots 1 and 2; slot 0 is left
      // alone.
      for (size_t slot = 1; slot <= 2; ++slot) {
        StageTables->guardians[slot] =
            GuardianRecord::FromBytes(body.Rest().substr(0, kGuardianRecord));
        body.Skip(kGuardianRecord);
      }
      return;
    case 192:
    case 204: {
      const uint16_t value = body.Word();
      // 192 writes word 1 and 204 word 2, while words 3 and 4 are filled by sub-code 94.
      if (role) role->eventWords[sub == 192 ? 1 : 2] = value;
      return;
    }
    case 193:
      return PlayerTitles(body);
    case 195:
      if (Commute) Commute->specialMode = true;
      return;
    case 206:
      return RemainingTime(body);
    case 208:
      return IdList(body);
    case 209:
      if (!ItemRecords) ItemRecords.Create();
      // Dividing and multiplying by the record size rounds down to whole records: with a size of
      // 10, 25 bytes would pass on 20.
      ItemRecords->Store(
          body.Rest().substr(0, body.Remaining() / kItemRecordSize * kItemRecordSize));
      return;
    case 210: {
      const uint8_t a = body.Byte(), b = body.Byte();
      return Reach<ItemsPort>().SetInlayResult(a, b);
    }
    case 211:
      if (!GushItemManager) GushItemManager.Create();
      return GushItemManager->Start(body.Rest());
    case 212:
      return Zodiac(body);
    case 214:
      return SlotTable(body);
    default:
      return;
  }
}
