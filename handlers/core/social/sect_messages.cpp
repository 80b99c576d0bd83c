/*
 * Turns the sub-codes of message 191 into changes of the faction manager, the held players and the
 * own role, and into notices, log lines and windows. RunFamily works from kSectRows, whose
 * functions read their fields from the FamilyBody in wire order, so a field must be read even when
 * its value is not wanted. A man's sect is kept both in his held player and, for the own man, in
 * the own role, and joining has to set both. Founding goes back and forth: enough votes open the
 * name prompt, AskSectName sends the name, and Founded records the new sect.
 */
#include "handlers/core/social/sect_messages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/text_utils.h"
#include "handlers/core/name_checks.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/child_messages.h"
#include "handlers/families/family_frame.h"
#include "net/msg_fields.h"
#include "net/requests_facilities.h"
#include "net/requests_org.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr uint32_t kFoundingCost = 5000000;
constexpr uint8_t kSchoolKinds = 12;
constexpr int32_t kSectLogChannel = 11, kDonationLogChannel = 10;
constexpr uint16_t kWarningLetter = 58137;
constexpr int32_t kSupportSeconds = 60;
constexpr uint16_t kFoundingVotes = 10;
constexpr int32_t kSectNameBytes = 8, kPromptBytes = 16;
constexpr size_t kMergeRecordBytes = 104;
// Offsets of three 16-bit fields in the merge record. The last ends at byte 102, so the one check
// against kMergeRecordBytes covers all three reads.
constexpr size_t kMergeMembersAt = 65, kMergeVotesAt = 96, kMergeTargetAt = 100;
constexpr size_t kRankTitleRecord = 13;
constexpr uint8_t kProbation = 0;  // the faction manager's first status byte

constexpr std::array<const char*, 4> kOfficerCommands = {"位阶封号", "门派发信", "门派特赦",
                                                         "物品管理"};
constexpr std::array<const char*, 5> kPenaltyReasons = {"PK 值", "同门相残", "不准吃荤", "煞气",
                                                        "善恶值"};
constexpr std::array<std::string_view, 32> kReservedSectNames = {
    "少林派", "武当派",   "峨嵋派", "逍遥派",   "昆仑派",   "华山派", "衡山派", "嵩山派",
    "泰山派", "恒山派",   "崆峒派", "桃花岛",   "明教",     "全真教", "青城派", "古墓派",
    "丐帮",   "大理段氏", "白驼山", "姑苏慕容", "日月神教", "红花会", "血刀门", "星宿派",
    "大轮寺", "雪山派",   "灵鹫宫", "神龙教",   "天地会",   "朝廷",   "五毒教", "江湖武学",
};

// Entry n (1-based) of a table; an index outside it drops the message.
template <size_t N>
const char* TableEntry(const std::array<const char*, N>& table, uint32_t n) {
  // Tested before the subtraction, since n - 1 would wrap to a huge index for 0. With the four
  // officer commands, 1 gives the first entry, 4 the last, and 0 or 5 throws.
  if (n < 1 || n > N)
    throw RangeError("table entry " + std::to_string(n) + " outside 1.." + std::to_string(N));
  return table[n - 1];
}

// Without an own role the result is 0, the same id that JoinedOrLeft takes for having left a sect.
uint16_t OwnSect() {
  return wb_Role1 ? wb_Role1->GetSchool() : 0;
}

// Null without a faction manager or when GetFaction has no record for the id, so callers test the
// result before they use it.
Twb_Faction* KnownSect(uint16_t sect) {
  return FactionManager ? FactionManager->GetFaction(FactionManager->GetIndexById(sect)) : nullptr;
}

std::string SectName(uint16_t sect) {
  const Twb_Faction* record = KnownSect(sect);
  return record ? record->name : std::string();
}

// Tests the own role id against the leader of the own sect, and is false without a faction
// manager. It picks the leader's or the member's form of a window and decides who sees the notice
// of TitleSet.
bool OwnManLeadsOwnSect() {
  return FactionManager && FactionManager->IsLeader(OwnSect(), OwnRoleId());
}

// The player's sect and the sect name shown with him.
void SetPlayerSect(Twb_Player& player, uint16_t sect, std::string_view name) {
  // The id and the shown name change together, so a player is not left with the name of a former
  // sect. Id 0 with an empty name clears both.
  player.sectId = sect;
  SetPlayerTitle(player, name);
}

void SetProbation(uint8_t value) {
  if (FactionManager) FactionManager->sectStatus[kProbation] = value;
}

void SectLog(const std::string& text, int32_t channel) {
  Reach<ChatPort>().AddLogLine(text, channel, 1, -1);
}

// The text prompt with the sect name's limit.
void AskForSectName() {
  if (!TextInputForm) return;
  // The limit stays on the editor after the prompt closes, which is why AskSectName puts it back
  // to kPromptBytes as its first step. Eight bytes hold four two-byte characters.
  if (TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(kSectNameBytes);
  TextInputForm->AskText("请输入要创立门派的名字", AskSectName);
}

// ---- Founding ----

void Founded(uint8_t, FamilyBody& body) {
  const int32_t founder = body.Id();
  const uint16_t sect = body.Word();
  const uint8_t speciality = body.Byte();
  // The name has no length byte: it is whatever the three fixed fields leave, so it has to be read
  // last.
  const std::string name(body.Rest());
  // The sect is recorded for any founder, held or not; only the congratulation further down
  // depends on the founder being held.
  if (FactionManager) FactionManager->AddNamedFaction(founder, sect, name);
  if (Twb_Player* player = HeldPlayer(founder)) SetPlayerSect(*player, sect, name);
  if (founder == OwnRoleId()) {
    // The founding cost is taken from the local money here, and the test keeps the result from
    // going below zero: 6000000 leaves 1000000, while 4000000 leaves 0.
    if (wb_Role1)
      wb_Role1->money = wb_Role1->money >= kFoundingCost ? wb_Role1->money - kFoundingCost : 0;
    // Only kinds 1-12 have a starting profile; kind 0 would ask for values this message lacks.
    if (speciality >= 1 && speciality <= kSchoolKinds) {
      Reach<SocietyPort>().FillMyFactionFeature(speciality, {});
    } else {
      WriteClientLog("new school of unknown kind " + std::to_string(speciality) +
                     ": no specialities window");
    }
    return;
  }
  if (HeldPlayer(founder)) Notice("恭贺" + PlayerNameById(founder) + "创立了「" + name + "」门派");
}

void SupportAsked(uint8_t, FamilyBody& body) {
  const int32_t founder = body.Id();
  // When the founder is not a held player no question is shown, and so no answer is sent.
  if (!HeldPlayer(founder) || !TimedOKCancelForm) return;
  // The form keeps the founder's id and gives it back to the callback, so the answer can name him
  // after this body has been used up.
  TimedOKCancelForm->AskTimed(founder, PlayerNameById(founder) + "要求你要不要支持创派",
                              kSupportSeconds,
                              [](bool confirmed, int32_t id) { AnswerSectSupport(confirmed, id); });
  TimedOKCancelForm->ShowCountdown = true;
}

void FoundingVotes(uint8_t, FamilyBody& body) {
  const uint16_t votes = body.Word();
  // Nine votes end here with a notice; ten or more open the prompt for the sect's name.
  if (votes < kFoundingVotes) return Notice("同意你的票数不足，无法创派");
  Notice("同意你的票数有" + std::to_string(votes) + "票，恭喜你可以创派了");
  AskForSectName();
}

void VotesSoFar(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const uint16_t votes = body.Word();
  if (HeldPlayer(man)) Notice(PlayerNameById(man) + "目前累积票数：" + std::to_string(votes));
}

// The byte after the id is not read: what a vote against looks like is not settled.
void SupportedFounding(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  body.Skip(1);
  const uint16_t votes = body.Word();
  if (HeldPlayer(man))
    Notice(PlayerNameById(man) + "同意你创派，目前累积票数：" + std::to_string(votes));
}

// ---- Membership ----

void JoinedOrLeft(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const uint16_t sect = body.Word();
  // Sect 0 means the man has left, so no name is looked up and the empty one clears what is shown
  // with him.
  const std::string name = sect != 0 ? SectName(sect) : std::string();
  if (Twb_Player* player = HeldPlayer(man)) SetPlayerSect(*player, sect, name);
  // Any held player has his sect changed above; the school, the status byte and the notice below
  // belong to the own man alone.
  if (man != OwnRoleId() || !wb_Role1) return;
  wb_Role1->SetSchool(sect);
  // Joining sets the first status byte to 1 and Admitted later sets it to 0. Leaving sets it to 0
  // at once. A Status message can overwrite it at any time.
  SetProbation(sect != 0 ? 1 : 0);
  if (sect != 0) Notice(wb_Role1->GetName() + "已经成为" + name + "门派");
}

// Sets the same two copies of the own sect as JoinedOrLeft, but leaves the probation byte alone
// and shows no notice.
void OwnSectSet(uint8_t, FamilyBody& body) {
  const uint16_t sect = body.Word();
  const std::string name = SectName(sect);
  if (Twb_Player* own = HeldPlayer(OwnRoleId())) SetPlayerSect(*own, sect, name);
  if (wb_Role1) wb_Role1->SetSchool(sect);
}

void Admitted(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const uint16_t sect = body.Word();
  if (HeldPlayer(man) && KnownSect(sect))
    Notice(PlayerNameById(man) + "正式加入" + SectName(sect) + "门派");
  // Kept outside the test above, so that the own probation ends even when the notice cannot be
  // shown for want of the player or the sect record.
  if (man == OwnRoleId()) SetProbation(0);
}

void Status(uint8_t, FamilyBody& body) {
  for (int i = 0; i < 3; ++i) {
    // Read whether or not there is a manager; otherwise the support byte would be taken from the
    // wrong place.
    const uint8_t value = body.Byte();
    if (FactionManager) FactionManager->sectStatus[size_t(i)] = value;
  }
  const uint8_t support = body.Byte();
  if (wb_Role1) wb_Role1->apprenticeSupport = support;
}

void Support(uint8_t, FamilyBody& body) {
  const uint8_t support = body.Byte();
  if (wb_Role1) wb_Role1->apprenticeSupport = support;
}

// Records [man:4][name length:1][name]: each loses his sect.
void Expelled(uint8_t, FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t man = body.Id();
    // The name travels in the record, so the notice can name a man who is not held. Records are
    // applied as they are read: if a later one is cut short, the earlier ones have already taken
    // effect.
    const std::string name = body.TextL1();
    if (Twb_Player* player = HeldPlayer(man)) SetPlayerSect(*player, 0, {});
    Notice(name + "已经被门派开除");
  }
}

// ---- Leadership and officers ----

void LeaderHandedOver(uint8_t, FamilyBody& body) {
  const int32_t oldLeader = body.Id();
  const int32_t newLeader = body.Id();
  const uint16_t sect = body.Word();
  // The new head is stored for any known sect, while the notice goes only to the members of that
  // sect.
  if (Twb_Faction* record = KnownSect(sect)) record->head = newLeader;
  if (sect == OwnSect())
    Notice(PlayerNameById(oldLeader) + "将掌门位置让给" + PlayerNameById(newLeader));
}

void LeaderTookOver(uint8_t, FamilyBody& body) {
  const int32_t leader = body.Id();
  const uint16_t sect = body.Word();
  if (Twb_Faction* record = KnownSect(sect)) record->head = leader;
  std::string text = SectName(sect);
  if (HeldPlayer(leader)) text = "恭贺" + PlayerNameById(leader) + "接掌" + text + "门派";
  Notice(text);
}

void CommandGranted(uint8_t, FamilyBody& body) {
  const int32_t member = body.Id();
  const uint8_t command = body.Byte();
  // Only 1 grants; any other value is shown as a withdrawal. A command outside the table throws
  // while the text is being built, so no notice appears.
  const bool granted = body.Byte() == 1;
  Notice(PlayerNameById(member) + (granted ? "被授权使用指令「" : "被取消使用指令「") +
         TableEntry(kOfficerCommands, command) + "_");
}

// Ids in rank order: the n-th is the officer of rank n of his sect.
void Officers(uint8_t, FamilyBody& body) {
  // The rank is not sent but counted, starting at 1, so the third id gets rank 3 and no id may be
  // passed over without counting it.
  for (int32_t rank = 1; !body.AtEnd(); ++rank) {
    const int32_t man = body.Id();
    if (FactionManager) FactionManager->SetOfficerSeat(rank, man);
  }
}

// Dissolution (2 to 5) or the leader's dismissal (1, and 6 which also takes his sect).
void Dissolved(uint8_t, FamilyBody& body) {
  static constexpr std::array<const char*, 5> kTexts = {
      "掌门人被罢免成功", "门派被解散，因为门派缴不出钱", "门派被解散，因为门下无弟子",
      "门派被解散，因为门派持续现实1个月未满10人", "门派解散(server)"};
  const uint16_t sect = body.Word();
  const uint8_t reason = body.Byte();
  // Taken before anything changes, because SetSchool(0) below alters what OwnSect returns.
  const bool ownSect = sect == OwnSect();
  const bool dismissal = reason == 1 || reason == 6;
  // The leader has to be looked up before ClearLeader removes him from the record. Reason 1 skips
  // this step, so that leader keeps his sect.
  if (reason == 6 && PlayerManager && FactionManager)
    PlayerManager->ClearSect(FactionManager->GetLeaderId(sect), 0);
  if (dismissal && FactionManager) FactionManager->ClearLeader(sect);
  if (ownSect) {
    // Reason 6 lies beyond the five texts, so a dismissal of that kind shows no notice even in the
    // own sect.
    if (reason >= 1 && reason <= kTexts.size()) Notice(kTexts[reason - 1]);
    if (!dismissal) {
      if (Twb_Player* own = HeldPlayer(OwnRoleId())) own->sectId = 0;
      if (wb_Role1) wb_Role1->SetSchool(0);
    }
  }
  // A dismissal keeps the sect's record with its leader cleared; with any other reason the record
  // goes, whether or not it is the own sect.
  if (!dismissal && FactionManager) FactionManager->RemoveFaction(sect);
}

// ---- Titles ----

void TitleSet(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const std::string title(body.Rest());
  Twb_Player* player = HeldPlayer(man);
  if (!player) return;
  SetPlayerNote(*player, title);
  // The title is stored for any held player, but the confirmation is meant for the leader: it
  // appears only when the own man leads the sect the player belongs to.
  if (player->sectId == OwnSect() && OwnManLeadsOwnSect())
    Notice(GetPlayerName(*player) + "的门派封号已成功改变成" + title);
}

// The id is that of the man who made the change, not of the one whose title it is, so no player's
// note is set here.
void OwnTitleChanged(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const std::string title(body.Rest());
  if (HeldPlayer(man)) Notice(PlayerNameById(man) + "改掉你的门派封号为" + title);
}

// Stores the title as TitleSet does, but without a notice.
void TitleOf(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const std::string title(body.Rest());
  if (Twb_Player* player = HeldPlayer(man)) SetPlayerNote(*player, title);
}

// [2 bytes][13-byte records]; a short last record is left.
void Titles(uint8_t, FamilyBody& body) {
  const std::string_view data = body.Rest();
  if (data.size() < 2) throw RangeError("rank title list without its head");
  // With 30 bytes, 28 follow the head: two records of 13 and 2 bytes over. That is only logged,
  // and the list is still used.
  if ((data.size() - 2) % kRankTitleRecord != 0)
    WriteClientLog("sect rank titles: a short last record of " +
                   std::to_string((data.size() - 2) % kRankTitleRecord) + " bytes left");
  // The data goes on whole, its two head bytes included.
  if (PlayerManager) PlayerManager->SetNotes(data);
}

// ---- Penalties, votes and warnings ----

void Punished(uint8_t, FamilyBody& body) {
  const uint16_t count = body.Word();
  Notice("系统已经处罚" + std::to_string(count) + "人");
}

void PenaltyLogged(uint8_t, FamilyBody& body) {
  static constexpr std::array<const char*, 3> kTexts = {"掌门人处罚你「關監獄」，处罚",
                                                        "掌门人处罚你「无法学习武功」，处罚",
                                                        "掌门人处罚你「无法使用门频」，处罚"};
  const uint8_t kind = body.Byte();
  const uint8_t minutes = body.Byte();
  std::string text;
  // A kind outside 1 to 3 does not throw, unlike the reason in Penalty: the line is then logged
  // with its heading alone.
  if (kind >= 1 && kind <= kTexts.size()) text = kTexts[kind - 1] + std::to_string(minutes) + "分";
  SectLog("门派公告: " + text, kSectLogChannel);
}

void Pardoned(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  if (HeldPlayer(man)) Notice(PlayerNameById(man) + "特赦你的门派处罚");
}

void Penalty(uint8_t, FamilyBody& body) {
  const uint8_t reason = body.Byte();
  const uint8_t minutes = body.Byte();
  Notice("你被门派以违反规定处罚" + std::string(TableEntry(kPenaltyReasons, reason)) + "，尚余" +
         std::to_string(minutes) + "分钟");
}

void SpecialitySet(uint8_t, FamilyBody& body) {
  Notice(body.Byte() == 1 ? "设定门派特色值成功" : "设定门派特色值失败");
}

void RecallVote(uint8_t, FamilyBody& body) {
  const uint16_t votes = body.Word();
  const uint8_t result = body.Byte();
  // Results other than 1 and 2 show nothing.
  if (result == 1)
    Notice("投票成功，目前掌门的罢免票数：" + std::to_string(votes));
  else if (result == 2)
    Notice("已经投过");
}

void WarningsReceived(uint8_t, FamilyBody& body) {
  const uint8_t letters = body.Byte();
  Notice(std::string(body.Rest()) + "已经收到" + std::to_string(letters) + "封警告函");
}

void VotedOut(uint8_t, FamilyBody& body) {
  // The id is read only to get past it; the notice uses the name that follows.
  body.Id();
  Notice(std::string(body.Rest()) + "已经被门派师辈们公投开除");
}

void WarningRefused(uint8_t, FamilyBody& body) {
  Notice("刚刚警告" + std::string(body.Rest()) + "失败，因为一天内不能同时发二封警告函给同一人");
}

void Recommended(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const uint8_t votes = body.Byte();
  // The result comes after the votes on the wire, so the votes are read even for a recommendation
  // that failed.
  if (body.Byte() != 1) return Notice("推举失败");
  if (HeldPlayer(man))
    Notice("推举" + PlayerNameById(man) + "当掌门，其得票数：" + std::to_string(votes));
}

void RecommendedYou(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const uint8_t votes = body.Byte();
  if (HeldPlayer(man))
    Notice(PlayerNameById(man) + "推举你当掌门，目前得票数：" + std::to_string(votes));
}

void RecommendVotes(uint8_t, FamilyBody& body) {
  Notice("目前推举票数：" + std::to_string(body.Byte()));
}

void WarningWithdrawn(uint8_t, FamilyBody& body) {
  const uint8_t count = body.Byte();
  // Takes as many warning letters from the own items as the message says were withdrawn.
  if (wb_Role1) wb_Role1->RemoveItemsById(kWarningLetter, 0, count);
  Notice("掌门已经取消对你的警告");
}

void ExpelVote(uint8_t, FamilyBody& body) {
  body.Id();
  Notice(body.Byte() == 1 ? "投同意开除票成功" : "投同意开除票失败");
}

// ---- Money and goods ----

void LettersSent(uint8_t, FamilyBody& body) {
  const int32_t money = body.Int();
  const uint16_t letters = body.Word();
  Notice("门派尚余金钱：" + std::to_string(money) + "，成功寄发" + std::to_string(letters) + "封");
}

void GoodsDeposited(uint8_t, FamilyBody& body) {
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t variant = body.Byte();
  const uint16_t count = body.Word();
  const int32_t money = body.Int();
  // Looked up before the goods are removed: an item outside the table throws here, with the own
  // items still unchanged. All the fields are read by then too, so a short payload cannot leave
  // the deposit half done.
  const std::string name = TabledItemName(item);
  if (wb_Role1) wb_Role1->RemoveItemCount(item, value, variant, 0, count);
  SectLog("你的" + name + "成功存入" + "_" + "门派尚余金钱：" + std::to_string(money),
          kDonationLogChannel);
}

void GoodsReturned(uint8_t, FamilyBody& body) {
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t variant = body.Byte();
  const uint16_t count = body.Word();
  if (!wb_Role1) return;
  // The pieces are added one by one, so a count of 0 adds nothing.
  for (uint16_t i = 0; i < count; ++i) wb_Role1->AddItem(item, value, variant, 0);
}

void SectMoney(uint8_t, FamilyBody& body) {
  Notice("门派尚余金钱：" + std::to_string(body.Int()));
}

void Dues(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) return Notice("扣缴门派费成功");
  // The missing amount is read only for result 2, so a message with another result need not carry
  // it.
  if (result == 2)
    Notice("目前门派经费不足扣缴，请尽快汇款" + std::to_string(body.Int()) + "钱补足");
}

void Donated(uint8_t, FamilyBody& body) {
  const int32_t man = body.Id();
  const int32_t money = body.Int();
  if (HeldPlayer(man)) Notice(PlayerNameById(man) + "捐给门派" + std::to_string(money) + "钱两");
}

// ---- Windows and lists ----

void Rules(uint8_t, FamilyBody& body) {
  // Mode 1 is the leader's form of the rules window, mode 2 that of everyone else.
  Reach<SocietyPort>().FillFactionRule(OwnManLeadsOwnSect() ? 1 : 2, std::string(body.Rest()));
}

// The merge state the sect window asked for; otherwise the member list.
void MergeOrMembers(uint8_t, FamilyBody& body) {
  // Both answers share sub-code 7 and nothing in the payload tells them apart, so the window's own
  // waiting state decides how the bytes are read.
  if (!Reach<SocietyPort>().WaitingForMerge()) {
    // Leading the sect is not enough for mode 1: the chat port's manage flag must be 1 as well.
    const bool managing = OwnManLeadsOwnSect() && Reach<ChatPort>().SectManageFlag() == 1;
    return Reach<SocietyPort>().FillMyFactionMember(managing ? 1 : 2, std::string(body.Rest()));
  }
  // An empty answer returns here, with no record kept and the window left as it is.
  if (body.AtEnd()) return;
  const std::string_view data = body.Rest();
  if (data.size() < kMergeRecordBytes)
    throw RangeError("sect merge record of " + std::to_string(data.size()) + " bytes");
  // Bytes beyond the 104 are ignored. The record is handed over before its fields are judged, so
  // it is kept even when no merge is under way.
  const std::string record(data.substr(0, kMergeRecordBytes));
  Reach<SocietyPort>().KeepMergeRecord(record);
  const uint16_t members = U16At(record, kMergeMembersAt);
  const uint16_t votes = U16At(record, kMergeVotesAt);
  if (U16At(record, kMergeTargetAt) == 0) return Notice("无并派状态");
  // Half the members or more must agree; a sect without members cannot.
  if (members != 0 && uint32_t(votes) * 2 >= members) {
    if (auto* sender = FacilitySender()) sender->SendSectMergeReview();
    Notice("并派审核中...");
  } else {
    Notice("同意票未达半数 无法并派");
  }
  // Reached whether or not the votes sufficed; only a record without a merge target returns
  // earlier and leaves the window open.
  Reach<SocietyPort>().CloseWindow();
}

void ServerList(uint8_t sub, FamilyBody& body) {
  // Several rows share this function, so the sub-code goes along with the message number to tell
  // their lists apart.
  Reach<ChatPort>().ShowServerList(191, sub, std::string(body.Rest()));
}

void LocalList(uint8_t, FamilyBody& body) {
  Reach<ChatPort>().ShowServerList(255, 107, std::string(body.Rest()));
}

void Feature(uint8_t, FamilyBody& body) {
  // Kind 0 goes with values taken from the payload. Founded does the reverse: it passes a kind
  // from 1 to 12 and no values.
  Reach<SocietyPort>().FillMyFactionFeature(0, std::string(body.Rest()));
}

void Records(uint8_t, FamilyBody& body) {
  Reach<SocietyPort>().FillFactionRecord(std::string(body.Rest()));
}

void Children(uint8_t sub, FamilyBody& body) {
  // The sub-code is passed on because two rows covering many sub-codes lead here.
  RunChildSubCode(sub, body);
}

// Each row holds the first and last sub-code of a range and the function for it. The ranges ascend
// without overlapping; 9 and 52 to 60 have no row. A new sub-code needs its row here to reach its
// function.
constexpr SubCodeRow kSectRows[] = {
    {1, 1, Founded},
    {2, 2, Punished},
    {3, 3, PenaltyLogged},
    {4, 4, LeaderHandedOver},
    {5, 5, CommandGranted},
    {6, 6, Rules},
    {7, 7, MergeOrMembers},
    {8, 8, ServerList},
    {10, 10, JoinedOrLeft},
    {11, 11, TitleSet},
    {12, 12, OwnTitleChanged},
    {13, 13, Pardoned},
    {14, 14, LettersSent},
    {15, 15, GoodsDeposited},
    {16, 16, GoodsReturned},
    {17, 17, ServerList},
    {18, 18, SpecialitySet},
    {19, 19, RecallVote},
    {20, 20, Feature},
    {21, 21, Dissolved},
    {22, 22, OwnSectSet},
    {23, 23, Penalty},
    {24, 24, ServerList},
    {25, 25, SectMoney},
    {26, 26, Dues},
    {27, 27, Records},
    {28, 28, WarningsReceived},
    {29, 29, VotedOut},
    {30, 30, WarningRefused},
    {31, 31, Recommended},
    {32, 32, RecommendedYou},
    {33, 33, RecommendVotes},
    {34, 34, LeaderTookOver},
    {35, 35, Admitted},
    {36, 36, Status},
    {37, 37, WarningWithdrawn},
    {38, 38, SupportAsked},
    {39, 39, FoundingVotes},
    {40, 40, VotesSoFar},
    {41, 41, SupportedFounding},
    {42, 42, TitleOf},
    {43, 43, ServerList},
    {44, 44, ExpelVote},
    {45, 45, Expelled},
    {46, 46, Officers},
    {47, 47, Donated},
    {48, 48, LocalList},
    {49, 49, ServerList},
    {50, 50, Titles},
    {51, 51, Support},
    {61, 62, Children},
    {63, 64, ServerList},
    {65, 103, Children},
};

}  // namespace

void HandleSectAndChildren(const std::string& payload) {
  if (payload.empty()) throw RangeError("message 191 without its sub-code");
  RunFamily(payload, kSectRows);
}

void AskSectName(bool confirmed, const std::string& text) {
  // Done before any return, so that a cancelled prompt restores the limit too; asking again sets
  // the short one anew.
  if (TextInputForm && TextInputForm->TextEditor)
    TextInputForm->TextEditor->SetMaxLength(kPromptBytes);
  if (!confirmed) return;
  if (text.empty()) {
    Notice("门派名称不能空白");
    return AskForSectName();
  }
  if (HasDirtyWord(text)) {
    Notice("请输入正确名称");
    return AskForSectName();
  }
  // The text is cut to the sect name's limit first, so the checks below judge the name that would
  // be sent and not the longer input.
  const std::string name = CutText(text, kSectNameBytes);
  const std::string trimmed = TrimBlanks(name);
  const bool reserved = std::find(kReservedSectNames.begin(), kReservedSectNames.end(), trimmed) !=
                        kReservedSectNames.end();
  // Blanks around a reserved name do not get it past the list, though an accepted name is sent
  // with its blanks. A name refused here ends the prompt, while an empty one or one with a dirty
  // word opens it again.
  if (reserved || !CheckNameAllowed(name)) return Notice("请输入适用名称");
  if (auto* sender = OrgSender()) sender->SendFactionCommand(1, name);
}

void AnswerSectSupport(bool confirmed, int32_t founderId) {
  // A refusal is sent as well, with 0 as the last of the five bytes.
  if (auto* sender = OrgSender())
    sender->SendFactionCommand(32, MsgPackInt(founderId) + char(confirmed ? 1 : 0));
}

std::span<const SubCodeRow> SectRows() {
  // The table has static storage, so the span stays valid for as long as the program runs.
  return kSectRows;
}
