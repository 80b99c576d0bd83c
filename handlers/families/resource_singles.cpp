// Message 189, 61 to 74: offline practice, the confession board, the verification code, quizzes,
// title holders, exchange codes, strengthening, the bank lock, the slot machine's bonus and a
// few role values.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "base/verification_codes.h"
#include "features/events/normal_form.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/resource_cases.h"
#include "handlers/families/resource_state.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/item_links.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/mail/confession_tables.h"
#include "world/men/man.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/inner_pill.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/role_stall.h"
#include "world/scene/stage_tables.h"

namespace {

// A title record is 45 bytes: a flag at byte 8, the kind at 28, the name's length at 29 and its
// text from 30. TitleHolders relies on these offsets to rewrite vacant places.
constexpr size_t kTitleRecords = 3;
constexpr size_t kTitleKindAt = 28, kTitleNameAt = 29, kTitleClearedAt = 8;
constexpr uint16_t kStatueMap = 2800;
constexpr int32_t kConfessionPlayTime = 1200;
constexpr uint8_t kLastStrengthenLevel = 242;
constexpr uint8_t kAttribute53 = 53;

void Result(uint8_t result, const char* head, const char* yes, const char* no) {
  if (result == 1) Notice(std::string(head) + yes);
  if (result == 2) Notice(std::string(head) + no);
}

// Selectors 1 and 2 replace a whole table and 3 and 4 only report a result. Records have no count
// in front: fixed-size pieces are taken until the body ends or the table's limit is reached.
void ConfessionBoard(FamilyBody& body) {
  const uint8_t selector = body.Byte();
  if (selector == 1 || selector == 2) {
    if (!Confessions) Confessions.Create();
    const bool listings = selector == 1;
    const size_t size = listings ? ConfessionTables::kListingSize : ConfessionTables::kReceivedSize;
    const size_t most = listings ? ConfessionTables::kMaxListings : ConfessionTables::kMaxReceived;
    std::vector<std::string> records;
    while (!body.AtEnd() && records.size() < most) {
      const std::string_view rest = body.Rest();
      // A short tail throws before the table is assigned, so a cut body leaves the old list in
      // place. A body that ends right after the selector gives an empty list and clears the table.
      if (rest.size() < size) throw RangeError("a confession record cut short");
      records.emplace_back(rest.substr(0, size));
      body.Skip(size);
    }
    // Received confessions are kept in the reverse of their message order, the last record first;
    // listings keep the order they came in.
    if (!listings) std::reverse(records.begin(), records.end());
    (listings ? Confessions->listings : Confessions->received) = std::move(records);
    return;
  }
  if (selector == 3) {
    const uint8_t result = body.Byte();
    if (result == 1) Notice("删除成功");
    if (result == 2) Notice("删除失败");
  }
  // The second byte is read only for selector 4, because && stops before body.Byte() for the
  // others.
  if (selector == 4 && body.Byte() == 1) Notice("加油成功");
}

// The verification window's confirm procedure.
bool CheckPassCode(bool confirmed, bool last, const std::string& typed) {
  // A dismissed window sends nothing and shows no notice.
  if (!confirmed) return false;
  // The code is looked up again from the number that VerificationCodeCase stored, so codeNumber
  // must still be that of the open question. The comparison is exact, upper and lower case
  // included, as the notice below tells the player.
  const std::optional<std::string> code = VerificationCode(ResourceStates().codeNumber);
  if (code && typed == *code) {
    if (auto* sender = RoleSender()) sender->SendPassCode(typed);
    return true;
  }
  Notice("密码输入错误,请注意大小写...");
  // Only a wrong entry flagged as the last one closes the study window; earlier wrong entries
  // leave it open.
  if (last && Reach<SkillsPort>().StudyWindowExists()) Reach<SkillsPort>().CloseStudyWindow();
  return false;
}

// Selector 1 asks for a code, 2 brings the verdict on the one sent by CheckPassCode, and 3
// requests a resend through the sender, if there is one.
void VerificationCodeCase(FamilyBody& body) {
  const uint8_t selector = body.Byte();
  if (selector == 1) {
    const uint16_t number = body.Word();
    const std::optional<std::string> code = VerificationCode(number);
    // An unknown number throws before codeNumber changes, so a question already open still checks
    // against its own code.
    if (!code) throw RangeError("verification code number " + std::to_string(number));
    // Stored before the window is asked for, since CheckPassCode reads it when the player
    // confirms.
    ResourceStates().codeNumber = number;
    Reach<ShellPort>().AskCode("请输入通关密码", *code, 3, 1, CheckPassCode);
    if (Cursor) Cursor->SetCommandMode(false);
    return;
  }
  if (selector == 2) {
    if (body.Byte() == 1) {
      ResourceStates().lastPassTime = wb_NowTime;
      if (Reach<SkillsPort>().StudyWindowExists()) Reach<SkillsPort>().ClearStudyWaiting();
      // Command mode, switched off when the code was asked, comes back only if the panel's wait is
      // still running.
      if (Panel().waitRunning && Cursor) Cursor->SetCommandMode(true);
      return;
    }
    Notice("密码错误");
    if (Reach<SkillsPort>().StudyWindowExists()) Reach<SkillsPort>().CloseStudyWindow();
    return;
  }
  if (selector == 3 && RoleSender()) RoleSender()->SendPassCodeAgain();
}

// The number and the doubled flag come first and the question takes the remaining bytes without a
// length, so Rest must be read last.
void QuizQuestion(FamilyBody& body) {
  const uint16_t number = body.Word();
  const uint8_t doubled = body.Byte();
  TWex_NormalForm& form = OpenNormalForm(1);
  form.ShowQuestion(std::string(body.Rest()));
  form.ShowQuestionNumber(number, doubled == 1 ? 1 : 0);
}

// Kinds 1 and 2 have one picture per place: place 2 gives 41387 for kind 1 and 41390 for kind 2.
// Other kinds, a vacant 0 included, share 41378 whatever the place.
uint16_t StatuePicture(uint8_t kind, size_t place) {
  constexpr uint16_t kFirstKind = 41385, kSecondKind = 41388, kOtherKind = 41378;
  if (kind == 1) return uint16_t(kFirstKind + place);
  if (kind == 2) return uint16_t(kSecondKind + place);
  return kOtherKind;
}

// Stores the three records first and only then repaints the statues, so the holders are known even
// when the own role stands on another map. An empty body keeps the holders as they were.
void TitleHolders(FamilyBody& body) {
  if (body.AtEnd()) return;
  constexpr size_t kRecord = ResourceFamilyState::kTitleRecordSize;
  const std::string_view all = body.Rest();
  // The full 135 bytes are checked before the first record is stored, so a short message cannot
  // replace some holders and keep others.
  if (all.size() < kRecord * kTitleRecords)
    throw RangeError("title holders of fewer than 135 bytes");
  ResourceFamilyState& state = ResourceStates();
  for (size_t k = 0; k < kTitleRecords; ++k) {
    std::string record(all.substr(k * kRecord, kRecord));
    if (record[kTitleKindAt] == 0) {
      static const std::string kVacant = "从缺";
      // The length byte counts the bytes of the text, not its characters. Bytes behind the new
      // name stay as received, so readers must go by the length.
      record[kTitleNameAt] = char(kVacant.size());
      std::copy(kVacant.begin(), kVacant.end(), record.begin() + kTitleNameAt + 1);
      record[kTitleClearedAt] = 0;
    }
    state.titleHolders[k] = record;
  }
  body.Skip(kRecord * kTitleRecords);
  const Twb_Man* own = ManOnMap(OwnRoleId());
  if (!own || own->map != kStatueMap) return;
  std::array<uint16_t, kTitleRecords> pictures{};
  for (size_t k = 0; k < kTitleRecords; ++k) {
    // Pictures are worked out by place here, then matched below to each statue by its champion
    // rank, as the NPC slots need not be in rank order.
    pictures[k] = StatuePicture(uint8_t(state.titleHolders[k][kTitleKindAt]), k);
  }
  if (!NpcManager) return;
  for (int32_t i = 0; i < NpcManager->Used && i < Twb_NPCManager::kSlots; ++i) {
    Twb_NPC* npc = NpcManager->Items[size_t(i)].get();
    // Empty slots and NPCs of other numbers are passed over, and a negative rank leaves a statue's
    // picture alone.
    if (!npc || npc->NpcNo != Twb_NPC::kStatueNpc) continue;
    const int32_t rank = Twb_NPC::ChampionRank(npc->ObjectId);
    if (rank >= 0) npc->Picture = pictures[size_t(rank)];
  }
}

// An answer meant for another role id is dropped before its remaining fields are read.
void ExchangeCodes(FamilyBody& body) {
  const uint8_t kind = body.Byte();
  const int32_t id = body.Int();
  if (id != OwnRoleId()) return;
  if (kind == 1) {
    const int32_t first = body.Int(), second = body.Int();
    if (Reach<ShellPort>().CodeEntryShown())
      Reach<ShellPort>().SetCodeEntryValues(first, second, false);
    return;
  }
  if (kind == 2) {
    // These fields are not used, but they must be stepped over in this order for the two values
    // and the result to be read from the right place.
    body.Skip(6);
    body.TextL1();
    const int32_t first = body.Int(), second = body.Int();
    const uint8_t result = body.Byte();
    if (Reach<ShellPort>().CodeEntryShown())
      Reach<ShellPort>().SetCodeEntryValues(first, second, true);
    // Results 1 and 0 are both final and close the form, differing only in the notice.
    if (result == 1 || result == 0) {
      if (Reach<ShellPort>().ExchangeWindowShown()) Reach<ShellPort>().CloseCodeForm();
      return Notice(result == 1 ? "兑换成功！" : "兑换失败！");
    }
    if (result == 2) {
      Notice(" 验证码错误！ 请至挖宝馆手机WAP网页进行确认。");
      // A wrong code leaves the form open for another try until CountExchangeTry returns true. The
      // && keeps a try from being counted while the exchange window is not shown.
      if (Reach<ShellPort>().ExchangeWindowShown() && Reach<ShellPort>().CountExchangeTry())
        Reach<ShellPort>().CloseCodeForm();
    }
    return;
  }
  if (kind == 3) {
    body.Skip(6);
    Notice("获得酷币" + std::to_string(body.Int()));
  }
}

bool PillFormShown() {
  return NormalForm && NormalForm->Visible;
}

// Redraws the pill page that fits the form's mode, 3 or 4; in other modes, or with the form
// hidden, the new values are stored without a redraw.
void RefreshByMode() {
  if (!PillFormShown()) return;
  if (NormalForm->mode == 3) NormalForm->ShowPillInfo();
  if (NormalForm->mode == 4) NormalForm->ShowPillInfoFull();
}

// The pill's record: its element and gathered flag; an element beyond fire is malformed.
void StorePillRecord(FamilyBody& body) {
  constexpr size_t kSize = InnerPillValues::kRecordSize;
  const std::string_view rest = body.Rest();
  if (rest.size() < kSize) throw RangeError("an inner-pill record cut short");
  const uint8_t element = uint8_t(rest[InnerPillValues::kElementAt]);
  if (element > InnerPillValues::kLastElement)
    throw RangeError("inner-pill element " + std::to_string(element));
  // Both checks are done by now, so a refused record leaves the previous pill whole.
  InnerPillValues& pill = InnerPill();
  pill.record = std::string(rest.substr(0, kSize));
  pill.element = element;
  pill.gathered = uint8_t(rest[InnerPillValues::kGatheredAt]) != 0 ? 1 : 0;
  body.Skip(kSize);
}

// Entries of six bytes: id, mark, on. Those ahead of a bad mark have already been applied when it
// throws.
void MarkMen(FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const uint8_t mark = body.Byte(), on = body.Byte();
    // The mark is an index into the man's marks, so it is checked even if the man is not on the
    // map.
    if (mark > 6) throw RangeError("man mark " + std::to_string(mark));
    if (Twb_Man* man = ManOnMap(id)) man->marks[mark] = on != 0;
  }
}

void Strengthening(FamilyBody& body) {
  const uint8_t selector = body.Byte();
  InnerPillValues& pill = InnerPill();
  switch (selector) {
    case 1: {
      const uint8_t result = body.Byte();
      if (result != 1 && result != 2) throw RangeError("strengthening choice result");
      return Notice(result == 1 ? "获得一颗五行内丹" : "选择失败");
    }
    case 2:
      StorePillRecord(body);
      return RefreshByMode();
    case 3: {
      const uint16_t levelValue = body.Word();
      // Integer division makes steps of one hundred: 250 gives 2 * 6 + 5 = 17. The bonus is kept
      // in a byte, and 4199 gives 251 while 4200 gives 257 and throws before the pill is touched.
      const int32_t step = levelValue / 100 * 6 + 5;
      if (step > 255) throw RangeError("strengthening step " + std::to_string(step));
      pill.levelValue = levelValue;
      // With the form hidden only levelValue is taken over; attackBonus keeps its earlier value.
      if (!PillFormShown()) return;
      pill.attackBonus = uint8_t(step);
      return RefreshByMode();
    }
    case 4:
      pill.pillValue = body.Int();
      return RefreshByMode();
    case 5:
      return MarkMen(body);
    case 6:
      if (body.Byte() == 1) {
        Notice("转换成功");
        if (auto* sender = RoleSender()) sender->SendStrengthenConvert();
        return;
      }
      return Notice("转换失败");
    case 7:
      while (!body.AtEnd()) {
        // The id is read inside the condition, so the loop moves on even when the man is not on
        // the map.
        if (Twb_Man* man = ManOnMap(body.Int())) man->marks[0] = 1;
      }
      return;
    case 8: {
      Notice(body.Byte() == 1 ? "强化成功" : "强化失败");
      const uint8_t level = body.Byte();
      // Levels up to 242 are kept and higher ones are stored as 0. The level follows the result
      // byte and is taken over after a failure too.
      pill.strengthLevel = level > kLastStrengthenLevel ? 0 : level;
      if (PillFormShown()) NormalForm->ShowPillInfoFull();
      return;
    }
    default:
      return;
  }
}

// The lock byte is stored as it comes, but only 0 and 1 have a chat line.
void BankLock(FamilyBody& body) {
  const uint8_t lock = body.Byte();
  if (wb_Role1) wb_Role1->family.bankLock = lock;
  if (lock == 0) Reach<ChatPort>().AddNotice("钱庄已开锁", 3);
  if (lock == 1) Reach<ChatPort>().AddNotice("钱庄已上锁", 3);
}

// The box's value -1 names nobody: there is no one to answer.
void AnswerConfession(bool accepted, int32_t playerId) {
  if (playerId == -1) return;
  if (auto* sender = RoleSender()) sender->SendConfessionAnswer(accepted ? 1 : 2, playerId);
}

// An offer from someone not on the map gets no answer, since the question needs that man's name.
void ConfessionOffered(FamilyBody& body) {
  const int32_t id = body.Int();
  const Twb_Man* man = ManOnMap(id);
  if (!man) return;
  // Below 1200 the offer is declined at once without asking; at exactly 1200 the player is asked.
  // The id travels as the box's value and returns to AnswerConfession with the choice.
  if (OnlineTime() < kConfessionPlayTime) {
    AnswerConfession(false, id);
    return Notice("上线时数不足");
  }
  if (OKCancelForm)
    OKCancelForm->Ask(id, "是否接受" + man->GetPlayerName() + "告白", AnswerConfession);
}

}  // namespace

ResourceFamilyState& ResourceStates() {
  if (!ResourceStateHolder) ResourceStateHolder.Create();
  return *ResourceStateHolder;
}

void RunResourceSingleCase(uint8_t sub, FamilyBody& body) {
  // Null while there is no own role. Cases 62 and 65 still read their field then, so a cut body is
  // noticed either way.
  RoleFamilyValues* values = wb_Role1 ? &wb_Role1->family : nullptr;
  switch (sub) {
    case 61:
      return Result(body.Byte(), "离线练功", "设定成功", "设定失败");
    case 62: {
      const uint8_t value = body.Byte();
      if (values) values->voucherSlotStop = value;
      return;
    }
    case 63:
      return ConfessionBoard(body);
    case 64:
      return VerificationCodeCase(body);
    case 65: {
      const int32_t value = body.Int();
      if (values) values->roleLong65 = value;
      return;
    }
    case 66:
      return QuizQuestion(body);
    case 67:
      return TitleHolders(body);
    case 68:
      return ExchangeCodes(body);
    case 69:
      return Strengthening(body);
    case 71:
      return BankLock(body);
    case 72: {
      const uint16_t item = body.Word();
      // The result is handed over only if the slot machine exists; the notice appears in both
      // cases.
      if (Reach<TradePort>().SlotMachineExists()) Reach<TradePort>().SetBonusResult(item);
      return Notice("恭喜获得\"拉霸加码送\"一次机会");
    }
    case 73:
      return ConfessionOffered(body);
    case 74: {
      const uint16_t value = body.Word();
      if (wb_Role1) wb_Role1->SetAttribute(kAttribute53, value);
      return;
    }
    default:
      return;
  }
}
