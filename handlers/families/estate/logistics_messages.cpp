/*
 * Answers sub-codes 46 to 53 of message 188: the items in a storage, the results of moving them,
 * and the names of players who may use one. RunLogisticsMessage picks the function by sub-code,
 * and that function reads its fields and shows a list or a notice. BankItems and OtherCentre also
 * leave their records in the skill controller, where a later Moved takes the entered amount off
 * the chosen one. A permission goes from PermitInput through a typed name and
 * AnswerLogisticsPermitName to the reply that PermitResult reports.
 */
#include "handlers/families/estate/logistics_messages.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_state.h"
#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_menu.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/high_level_skill.h"

namespace logistics188 {

constexpr size_t kNameBytes = 17;
constexpr uint8_t kGrant = 1, kRevoke = 2;
constexpr uint8_t kAuthorisedNamesList = 6;

// The name is padded to 24 bytes, not characters, so a name of 10 bytes is followed by 14 spaces.
std::string LineText(const LogisticsRecord& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%-24sx %d", r.name.c_str(), r.count);
  return text;
}

// [n:2] then n records [item:2][value:2][count:2]; those past `limit` are read and dropped.
std::vector<LogisticsRecord> ReadItems(FamilyBody& body, size_t limit) {
  const uint16_t n = body.Word();
  std::vector<LogisticsRecord> records;
  for (uint16_t i = 0; i < n; ++i) {
    LogisticsRecord r;
    r.item = body.Word();
    r.value = body.Word();
    r.count = body.Word();
    // A record past the limit has already been read in full, so the reader ends up behind the
    // whole list whatever the limit is.
    if (records.size() >= limit) continue;
    r.name = ItemName(r.item);
    records.push_back(std::move(r));
  }
  return records;
}

void ShowItems(LogisticsList list, const std::vector<LogisticsRecord>& records) {
  std::vector<LogisticsLine> lines;
  for (const LogisticsRecord& r : records) lines.push_back({LineText(r), r.item});
  Reach<ChatPort>().ShowList(list, lines);
}

Tmev_HighLevelSkill* Skill() {
  return HighLevelSkillController.get();
}

void OwnCentre(FamilyBody& body) {
  const std::vector<LogisticsRecord> records = ReadItems(body, Tmev_HighLevelSkill::kOtherRecords);
  // This list is not kept in the controller, unlike the other two, so Moved has no copy of it to
  // change.
  if (records.empty()) return Notice("物流中心没有任何物品");
  ShowItems(LogisticsList::kOwnCentre, records);
}

void BankItems(FamilyBody& body) {
  std::vector<LogisticsRecord> records = ReadItems(body, Tmev_HighLevelSkill::kBankRecords);
  if (Skill()) {
    // Stored before the empty check, so an empty answer also clears the list of an earlier one.
    Skill()->bankList = records;
    Skill()->shownStorage = Tmev_HighLevelSkill::kBankStorage;
  }
  if (records.empty()) return Notice("钱庄没有任何物品");
  ShowItems(LogisticsList::kBankToStore, records);
}

void OtherCentre(FamilyBody& body) {
  const int32_t owner = body.Int();
  // The text after the owner's id is not used, but it has to be read to reach the item count.
  body.TextL1();
  std::vector<LogisticsRecord> records = ReadItems(body, Tmev_HighLevelSkill::kOtherRecords);
  if (Skill()) {
    Skill()->otherOwnerId = owner;
    Skill()->otherList = records;
    Skill()->shownStorage = Tmev_HighLevelSkill::kOtherStorage;
  }
  if (records.empty()) return Notice("此人的物流中心没有任何物品");
  ShowItems(LogisticsList::kOtherCentre, records);
}

// The chosen line's record loses the amount moved; its line shows the new count.
void TakeAmount(std::vector<LogisticsRecord>& list, size_t limit) {
  const int32_t line = Reach<ChatPort>().ChosenLine();
  if (line < 1 || size_t(line) > limit || size_t(line) > list.size()) return;
  LogisticsRecord& r = list[size_t(line - 1)];
  // With 30 held and 12 entered the record keeps 18. Skill() is not tested here because Moved
  // calls this only when there is a controller.
  r.count = uint16_t(r.count - Skill()->enteredAmount);
  Reach<ChatPort>().ReplaceLine(line, LineText(r));
}

void Moved(FamilyBody& body, bool intoCentre) {
  if (body.Byte() != 1) {
    return Notice(intoCentre ? "把指定的物品放入物流中心失败" : "把指定的物品放入钱庄失败");
  }
  Notice(intoCentre ? "已成功把指定的物品放入物流中心" : "已成功把物品放入钱庄");
  if (!Skill()) return;
  if (intoCentre) return TakeAmount(Skill()->bankList, Tmev_HighLevelSkill::kBankRecords);
  TakeAmount(Skill()->otherList, Tmev_HighLevelSkill::kOtherRecords);
}

void PermitResult(FamilyBody& body) {
  if (body.Byte() != 1) return Notice("设定失败");
  Notice(FamilyStates().logisticsPermitKind == kGrant ? "已成功授权物流中心使用人员"
                                                      : "已成功取消授权物流中心使用人员");
}

void Permitters(FamilyBody& body) {
  const uint16_t n = body.Word();
  std::vector<std::string> names;
  for (uint16_t i = 0; i < n; ++i) {
    std::string name = body.Field(kNameBytes);
    if (names.size() < Tmev_HighLevelSkill::kPermitters) names.push_back(std::move(name));
  }
  if (Skill()) Skill()->permitters = names;
  if (n == 0) return Notice("没有任何人授权给你");
  std::vector<LogisticsLine> lines;
  for (const std::string& name : names) {
    // The shown list ends at the first empty name, while the controller has received all the names
    // that were kept.
    if (name.empty()) break;
    lines.push_back({name, 0});
  }
  Reach<ChatPort>().ShowList(LogisticsList::kPermitters, lines);
}

// The shared text-pick form asks for the name, unless it is already open.
void AskPermitName(uint8_t mode) {
  if (ListTextInputForm) return;
  TVorn_TextInputForm& form = ListTextInputForm.Create(kAuthorisedNamesList);
  if (MenuHandler) MenuHandler->AddForm(&form);
  // The callback holds its own copy of mode, since the answer may come after this function has
  // returned.
  form.AskText(mode == kGrant ? "请输入对方姓名(授权)" : "请输入对方姓名(取消授权)",
               [mode](uint8_t ok, const std::string& name) {
                 AnswerLogisticsPermitName(ok != 0, name, mode);
               });
}

void PermitInput(FamilyBody& body) {
  std::array<std::string, Tmev_HighLevelSkill::kAuthorisedNames> names{};
  size_t count = 0;
  while (!body.AtEnd()) {
    std::string name = body.TextL1();
    if (count < names.size()) names[count++] = std::move(name);
  }
  const uint8_t mode = Skill() ? Skill()->permitMode : 0;
  if (Skill()) Skill()->authorisedNames = names;
  if (mode == kGrant || mode == kRevoke) {
    // count stops at the array's size, so equality means that no place is free. Only a grant needs
    // a free place; a revocation goes on.
    if (mode == kGrant && count == names.size()) return Notice("授权人数已达上限");
    return AskPermitName(mode);
  }
  std::vector<LogisticsLine> lines;
  // Any other mode just shows the names: the whole fixed array, with its unfilled places as blank
  // lines.
  for (const std::string& name : names) lines.push_back({name, 0});
  Reach<ChatPort>().ShowList(LogisticsList::kAuthorised, lines);
}

}  // namespace logistics188

void AnswerLogisticsPermitName(bool confirmed, const std::string& name, uint8_t kind) {
  if (!confirmed) return;
  if (wb_Role1 && UpperCaseName(name) == UpperCaseName(wb_Role1->GetName()))
    return Notice("不能授权给自己");
  if (auto* sender = FacilitySender()) sender->SendAuthorise(kind, name);
  // PermitResult reads only a success byte from the reply, so the kind is remembered here to
  // choose its wording.
  FamilyStates().logisticsPermitKind = kind;
}

void RunLogisticsMessage(uint8_t sub, FamilyBody& body) {
  using namespace logistics188;
  switch (sub) {
    case 46:
      return OwnCentre(body);
    case 47:
      return Moved(body, true);
    case 48:
      return BankItems(body);
    case 49:
      return PermitResult(body);
    case 50:
      return Permitters(body);
    case 51:
      return OtherCentre(body);
    case 52:
      return Moved(body, false);
    case 53:
      return PermitInput(body);
  }
}
