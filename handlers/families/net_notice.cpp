/*
 * Decodes server notices, whose first byte is a category and, for most categories, whose second is
 * a sub-code. The dispatcher loads the payload into one shared reader and runs the row matching
 * both bytes; that handler goes on reading where the dispatcher stopped. Results go to the own
 * role's records, a window or dialog, or a line of chat text. Notices sent by index first fill a
 * shared set of parameter slots, which are emptied each time so that no value remains from the
 * previous notice. Record lists check the remaining bytes as well as the announced count.
 */
#include "handlers/families/net_notice.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/school_table.h"
#include "battle/stage/battle_screen.h"
#include "features/events/day_login.h"
#include "handlers/core/notice_texts.h"
#include "handlers/core/social/spar_answers.h"
#include "handlers/core/state_notice.h"
#include "handlers/families/family_state.h"
#include "handlers/families/family_tables.h"
#include "handlers/families/net_notice_cases.h"
#include "net/net_common.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/role_sync_info.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"

namespace {

// Stands for the missing sub-code in the table. Rows that have a real sub-code start at 1, so a
// received 0 matches none of them.
constexpr uint8_t kNoSub = 0;
// The least a record can occupy, counting 2 bytes for a string even when it is empty. The loops
// compare these with the bytes left, so an inflated count ends early.
constexpr int64_t kBagEntryMinSize = 2, kParamMinSize = 4 + 2;
constexpr int64_t kKillerRecordMinSize = 1 + 4 + 2, kSchoolRecordSize = 1 + 4 + 1;
constexpr uint16_t kItemNotice = 20, kQuietNotice = 21, kSchoolWinNotice = 22;
constexpr uint8_t kUnreadServerNoticeKind = 4;
constexpr int32_t kSparSeconds = 60;
constexpr int32_t kSparCancelLeft = 100;

void ReadBagList(TNetCommon_Read& r) {
  // With flag 0 no count follows. The port is still called, with the flag false and an empty list.
  const uint8_t flag = r.ReadByte();
  std::vector<BagEntry> entries;
  if (flag != 0) {
    const uint16_t count = r.ReadWord();
    for (int n = 0; n < count && r.Remaining() >= kBagEntryMinSize; ++n) {
      // The entry's first 16 bytes; the lenient reader gives zeros where the text is shorter.
      TNetCommon_Read fields;
      // Each entry is a string with its own fields inside, so it gets its own reader. The outer
      // reader then stands at the next entry however long this one was.
      fields.SetData(r.ReadStr());
      BagEntry entry;
      entry.key = fields.ReadSignedInt();
      entry.second = fields.ReadSignedInt();
      entry.item = fields.ReadSignedInt();
      entry.count = fields.ReadSignedInt();
      entries.push_back(entry);
    }
  }
  Reach<TradePort>().ReadBagList(flag != 0, entries);
}

void BagNotRefreshed(TNetCommon_Read&) {
  NoticeLine("还未到刷新时间");
}

void ReadBagTaken(TNetCommon_Read& r) {
  const int32_t key = r.ReadSignedInt();
  // Keys of 0 or less are ignored.
  if (key > 0) Reach<TradePort>().ReadBagTaken(key);
}

void NetNoticeMoveRefused(TNetCommon_Read& r) {
  // Indexed by the reason byte, so the order and the gaps matter: 10 is the entry for not being
  // the leader, 15 the one for prison. Null entries and reasons past the end show nothing.
  static constexpr const char* kReasons[] = {nullptr,
                                             nullptr,
                                             "移动失败",
                                             "战斗中，不能移动",
                                             "运镖中，不能移动",
                                             "坐船中，不能移动",
                                             "搭车中，不能移动",
                                             nullptr,
                                             nullptr,
                                             nullptr,
                                             "不是队长，不能移动",
                                             "队友在战斗中，不能移动",
                                             "队友在运镖中，不能移动",
                                             "队友在坐船中，不能移动",
                                             "队友在搭车中，不能移动",
                                             "监狱中，不能移动"};
  const uint8_t reason = r.ReadByte();
  if (reason < std::size(kReasons) && kReasons[reason]) NoticeLine(kReasons[reason]);
}

void NetNoticeDailyLoginState(TNetCommon_Read& r) {
  const uint16_t state = r.ReadWord();
  const uint16_t claimDay = r.ReadWord();
  if (wb_Role1) {
    wb_Role1->dailyLoginState = state;
    wb_Role1->dailyLoginClaimDay = claimDay;
    // Only the high byte decides: 0x0005 opens the window, 0x0105 does not. The flag set below
    // keeps it from opening a second time for this role, and it is set even when the window stayed
    // closed.
    if ((state >> 8) == 0 && !wb_Role1->dailyLoginShown) OpenDayLogin();
    wb_Role1->dailyLoginShown = true;
  }
  // Runs without an own role as well, unlike the login fields above.
  ShowFreePkNotice();
  FamilyStates().freePkNoticeShown = true;
}

void NetNoticeDailyRewardResult(TNetCommon_Read& r) {
  const uint8_t result = r.ReadByte();
  // Results other than 0 and 1 give no line.
  if (result == 0) NoticeLine("领取每日奖励成功");
  if (result == 1) NoticeLine("领取每日奖励失败");
}

// The index and the parameter list: the slots are emptied, then filled in order. Parameters
// past the fifth are dropped; a count the body cannot hold ends the list.
uint16_t ReadIndexAndParams(TNetCommon_Read& r) {
  const uint16_t index = r.ReadWord();
  // Must come before the list is read; a notice with fewer parameters would otherwise show values
  // from an earlier one.
  ClearNoticeParams();
  NoticeParamSlots& slots = NoticeParams();
  const uint8_t count = r.ReadByte();
  for (size_t k = 0; k < count && r.Remaining() >= kParamMinSize; ++k) {
    TNetSimpleMessage param;
    param.number = r.ReadSignedInt();
    param.text = r.ReadStr();
    // A parameter without a slot has still been read in full, so the reader is positioned
    // correctly for the next one.
    if (k < slots.size()) slots[k] = std::move(param);
  }
  return index;
}

void NetNoticeByIndex(TNetCommon_Read& r) {
  const uint16_t index = ReadIndexAndParams(r);
  // Tested only after the parameters were read, so a quiet notice still replaces the contents of
  // the slots.
  if (index == kQuietNotice) return;
  if (index == kItemNotice) {
    // Item ids are 16 bits wide: a larger number names no item.
    const int32_t item = NoticeParams()[0].number;
    // The range is tested before the cast: 65537 would otherwise shrink to item 1. An index of 0
    // means the item table has no such item.
    if (item <= 0 || item > 0xFFFF || ItemIndexOf(uint16_t(item)) == 0) return;
    uint16_t slot = 0;
    return NoticeLine(GetItemDef(uint16_t(item), slot).Name() + GetNoticeText(kItemNotice));
  }
  const std::string text = GetNoticeText(index);
  if (!text.empty()) NoticeLine(text);
}

void NetNoticeProficiency(TNetCommon_Read& r) {
  const int32_t art = r.ReadSignedInt();
  const int32_t proficiency = r.ReadSignedInt();
  // A line needs a positive art and amount and a known art name; if any of these fails, nothing is
  // shown.
  if (art <= 0 || proficiency <= 0) return;
  const std::string name = Reach<SkillsPort>().GetKFName(art);
  if (name.empty()) return;
  char text[160];
  std::snprintf(text, sizeof text, "武功<%s>获得熟练度%d", name.c_str(), int(proficiency));
  NoticeLine(text);
}

void NetServerNoticeByIndex(TNetCommon_Read& r) {
  const uint8_t kind = r.ReadByte();
  // This kind is dropped before its index and parameters are read, so the slots keep what they
  // held.
  if (kind == kUnreadServerNoticeKind) return;
  const uint16_t index = ReadIndexAndParams(r);
  if (index == kSchoolWinNotice) {
    // For this index the first parameter's number is a school, whose name is put in angle brackets
    // before the text.
    const std::string school(SchoolNameOf(NoticeParams()[0].number));
    return ShowServerNotice(kind, "<" + school + ">" + GetNoticeText(kSchoolWinNotice));
  }
  const std::string text = GetNoticeText(index);
  if (!text.empty()) ShowServerNotice(kind, text);
}

void NetNoticeOwnKillValue(TNetCommon_Read& r) {
  const uint16_t value = r.ReadWord();
  // Entry 0 holds the own value, while ranks 1 to 5 use the entries after it. Only the value
  // changes here, not the name.
  if (wb_Role1) wb_Role1->killRanking[0].value = value;
}

// Ranks outside 1..5 and values past 16 bits are dropped record by record.
bool RankFits(uint8_t rank, int32_t value) {
  return rank >= 1 && rank <= 5 && value >= 0 && value <= 0xFFFF;
}

void NetNoticeKillerRanking(TNetCommon_Read& r) {
  const uint8_t count = r.ReadByte();
  for (int n = 0; n < count && r.Remaining() >= kKillerRecordMinSize; ++n) {
    const uint8_t rank = r.ReadByte();
    const int32_t value = r.ReadSignedInt();
    std::string name = r.ReadStr();
    // Tested after the whole record has been read, so a dropped record does not shift the ones
    // behind it.
    if (!RankFits(rank, value) || !wb_Role1) continue;
    wb_Role1->killRanking[rank] = {std::move(name), uint16_t(value)};
  }
}

void NetNoticeSchoolRanking(TNetCommon_Read& r) {
  const uint8_t count = r.ReadByte();
  for (int n = 0; n < count && r.Remaining() >= kSchoolRecordSize; ++n) {
    const uint8_t rank = r.ReadByte();
    const int32_t value = r.ReadSignedInt();
    const uint8_t school = r.ReadByte();
    if (!RankFits(rank, value) || !wb_Role1) continue;
    // Stored by rank itself, not rank less one, so rank 1 goes into entry 1.
    wb_Role1->schoolRanking[rank] = {school, uint16_t(value)};
  }
}

// The lists belong to the own role's stay in the game; without a role they are not read.
void NetNoticeExchangeList(TNetCommon_Read& r) {
  if (!wb_Role1) return WriteErrorLog("prize-exchange list: no own role to keep it; ignored");
  // The list is stored before the window is asked to show it.
  wb_Role1->syncInfo.ReadExchangeList(r.ReadRest());
  Reach<ChatPort>().ShowCoinExchangeList();
}

void NetNoticeMallCatalogue(TNetCommon_Read& r) {
  if (!wb_Role1) return WriteErrorLog("mall catalogue: no own role to keep it; ignored");
  wb_Role1->syncInfo.ReadCatalogue(r.ReadRest());
  Reach<TradePort>().OpenStore();
}

void NetNoticeDuelInvitation(TNetCommon_Read& r) {
  const int32_t inviter = r.ReadSignedInt();
  // The invitation is dropped when the inviter is not among the held players, since the question
  // needs a name.
  if (!PlayerManager) return;
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(inviter));
  if (!player) return;
  const std::string question = GetPlayerName(*player) + "邀请你单人切磋" + "，需扣除一张比武帖";
  // The spar state is reset before the refusal test, so it is cleared even when the invitation
  // goes no further.
  Reach<ChatPort>().SetSparState(0);
  if (OwnLookRefusesSpar()) return;
  FamilyStates().sparWait = true;
  if (TimedOKCancelForm) {
    // The cancel button is placed before the dialog opens. The answer, or the end of the 60
    // seconds, concerns the inviter whose id is passed along as the dialog's number.
    TimedOKCancelForm->CancelButton->Left = kSparCancelLeft;
    TimedOKCancelForm->AskTimed(inviter, question, kSparSeconds,
                                [](bool accepted, int32_t id) { AnswerNoticeSpar(accepted, id); });
  }
  Reach<ChatPort>().CloseSelectionList();
}

void NetNoticeBattleCountdown(TNetCommon_Read& r) {
  const uint8_t kind = r.ReadByte();
  const int32_t seconds = r.ReadSignedInt();
  // A countdown that arrives outside a battle is read and dropped.
  if (BattleState) Reach<BattlePort>().StartCountdown(kind, seconds);
}

void NetNoticeCardTopUpResult(TNetCommon_Read& r) {
  // Indexed by the result byte. Entry 0 is null because success has its own text with the card and
  // the points.
  static constexpr const char* kResults[] = {nullptr,
                                             "卡片资料错误，请重新输入",
                                             "卡号或密码错误",
                                             "卡已使用过",
                                             "卡片资料错误，请重新输入",
                                             "充值失败",
                                             "非指定卡号",
                                             "卡号类别错误",
                                             "操作太快"};
  const uint8_t result = r.ReadByte();
  const int32_t points = r.ReadSignedInt();
  const std::string card = r.ReadStr();
  // Results of 9 and above lie past the table and are ignored; this must stay ahead of the lookup
  // below.
  if (result >= std::size(kResults) || !MessageForm) return;
  if (result != 0) return MessageForm->ShowMessage(kResults[result]);
  char text[200];
  std::snprintf(text, sizeof text, "卡片<%s>充值完成！共充值了%d点", card.c_str(), int(points));
  MessageForm->ShowMessage(text);
}

// One row for each pair of category and sub-code, searched from the top. A category without a
// sub-code uses kNoSub and must also be named in HasSubCode.
constexpr NoticeRow kNoticeRows[] = {
    {1, 1, ReadBagList},
    {1, 2, BagNotRefreshed},
    {1, 3, ReadBagTaken},
    {2, 1, NetNoticeEffectRefused},
    {2, 2, NetNoticeEffectsChanged},
    {2, 3, NetNoticeUseRefused},
    {2, 4, NetNoticeEffectFlags},
    {3, 2, NetNoticeMoveRefused},
    {4, 1, NetNoticeDailyLoginState},
    {4, 2, NetNoticeDailyRewardResult},
    {5, kNoSub, NetNoticeByIndex},
    {6, kNoSub, NetNoticeProficiency},
    {7, kNoSub, NetServerNoticeByIndex},
    {8, 1, NetNoticeOwnKillValue},
    {8, 2, NetNoticeKillerRanking},
    {8, 3, NetNoticeSchoolRanking},
    {9, 1, NetNoticeExchangeList},
    {9, 2, NetNoticeMallCatalogue},
    {10, 1, NetNoticeDuelInvitation},
    {11, 1, NetNoticeBattleCountdown},
    {12, kNoSub, NetNoticeCardTopUpResult},
};

// Must agree with the kNoSub rows. If one of these categories were missing here, the first byte of
// its body would be taken for a sub-code and its row would not be found.
bool HasSubCode(uint8_t category) {
  return !(category == 5 || category == 6 || category == 7 || category == 12);
}

}  // namespace

void NoticeLine(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void DispatchNetNotice(const std::string& payload) {
  // Unlike message 190, an empty payload is silently ignored.
  if (payload.empty()) return;
  // The reader is shared, so a handler that dispatched another notice would lose the bytes it had
  // not yet read.
  TNetCommon_Read& r = SharedNetReader();
  r.SetData(payload);
  const uint8_t category = r.ReadByte();
  const uint8_t sub = HasSubCode(category) ? r.ReadByte() : kNoSub;
  for (const NoticeRow& row : kNoticeRows) {
    // A pair without a row leaves the loop and does nothing.
    if (row.category == category && row.sub == sub) return row.run(r);
  }
}

std::span<const NoticeRow> NetNoticeRows() {
  return kNoticeRows;
}
