/*
 * Reads each jail sub-code from the shared body and turns it into window contents, a notice, a box
 * or a fight. An arriving list is stored in the jail window first; the mode of that window then
 * decides whether it is shown or used to judge the own role's escape. The attack answer either
 * starts the attack or says why not. A change of look goes both to the man on the map and to the
 * own role, which keep separate copies.
 */
#include "handlers/families/pets/jail_messages.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/text_tables.h"
#include "features/housing/services/public_enemy.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_tables.h"
#include "net/requests_services.h"
#include "ui/ports/items_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_actions.h"
#include "world/men/man.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_records.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr size_t kJailEntry = 8, kJailNameBytes = 16;
constexpr uint8_t kEscapeMode = 3;
// Jail time the server counts down; at most this much left lets the prisoner try to escape.
constexpr int32_t kEscapeLimit = 96;
// Lower target numbers do not start the escape fight.
constexpr int32_t kFirstManTarget = 10000;
// The escape is set up as a PK of a man.
constexpr FightSetup kEscapeFight{1, 0, 1, 1};
// Codes below this get no text about a public enemy of the school.
constexpr uint16_t kFirstSchoolCode = 10;

void JailBox(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

// The own role's entry of the list decides: within the limit the escape goes ahead.
bool EscapeAllowed(const std::vector<JailEntry>& entries) {
  for (const JailEntry& entry : entries) {
    // The first entry with the own id decides: a time of 96 passes, 97 does not. If the own role
    // is not on the list the answer is no.
    if (entry.id == OwnRoleId()) return entry.time <= kEscapeLimit;
  }
  return false;
}

void Escape() {
  const int32_t target = Reach<KitPort>().EscapeTarget();
  if (target < kFirstManTarget) return;
  StartFight(target, 0, kEscapeFight);
}

void JailListed(FamilyBody& body) {
  body.Skip(2);
  const std::string_view data = body.Rest();
  // The length alone gives the count, and a trailing piece is ignored: 20 bytes make two entries.
  // Taking Rest here does not use up the bytes, as the loop below reads the same ones.
  const size_t n = data.size() / kJailEntry;
  // Created before the empty test, because the empty case also needs a window to hide.
  Reach<SocietyPort>().CreateJailList();
  if (n == 0) {
    Reach<SocietyPort>().HideJailListLater();
    return Notice("目前无任何人在监狱里...");
  }
  std::vector<JailEntry> entries;
  for (size_t k = 0; k < n; ++k) {
    JailEntry entry;
    entry.id = body.Id();
    entry.time = body.Id();
    // The message carries only ids and times; the name is looked up here and cut to 16 bytes.
    entry.name = CutText(PlayerNameById(entry.id), kJailNameBytes);
    entries.push_back(std::move(entry));
  }
  Reach<SocietyPort>().SetJailEntries(entries);
  const uint8_t mode = Reach<SocietyPort>().JailListMode();
  // Modes below 3 show the list. Mode 3 leaves it unshown and tries the escape, and higher modes
  // stop once the entries are stored.
  if (mode < kEscapeMode) return Reach<SocietyPort>().ShowJailList(mode);
  if (mode != kEscapeMode) return;
  if (EscapeAllowed(entries)) return Escape();
  Notice("玩家监禁时间大于三天不能逃狱");
}

void RescueResult(FamilyBody& body) {
  body.Skip(2);
  const int32_t id = body.Id();
  const uint8_t result = body.Byte();
  const Twb_Player* player = HeldPlayer(id);
  // The rescued player may not be among the held ones; the window's last rescued name then stands
  // in.
  const std::string name = player ? GetPlayerName(*player) : Reach<SocietyPort>().LastRescuedName();
  if (result == 1) Notice("救人成功_" + name + "已被送到狱卒处的记录点");
  if (result == 2) Notice("银两不足，救人失败！");
  if (result == 3) Notice(name + "不在线上" + "，" + "救人" + "失败" + "！");
  // Sent whatever the result was, even one without a text, as long as the list exists and there is
  // a sender.
  if (Reach<SocietyPort>().JailListExists() && ServiceSender())
    ServiceSender()->SendRescue(uint16_t(Reach<SocietyPort>().JailMap()));
}

void AttackAnswer(FamilyBody& body) {
  body.Skip(4);
  const uint8_t allowed = body.Byte();
  if (allowed == 1) return AttackSeizedEnemy();
  const uint16_t school = wb_Role1 ? wb_Role1->GetSchool() : 0;
  // Without an own role the school counts as 0, so this ends the case silently too.
  if (school < kFirstSchoolCode) return;
  const std::string schoolName =
      school <= SchoolNamesByCode.kLast ? std::string(SchoolNamesByCode[school]) : std::string();
  JailBox("该玩家非" + schoolName + "公敌");
}

void Rescued(FamilyBody& body) {
  const int32_t id = body.Id();
  JailBox("你被" + PlayerNameById(id) + "搭救出来了" + "，" + "好好谢谢他吧" + "。");
}

void JailLook(FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t look = body.Byte();
  const uint8_t kind = body.Byte();
  if (Twb_Man* man = ManOnMap(id)) {
    man->SetLook(look);
    man->SetRoleKind(kind);
  }
  // Not tied to the lookup above: the own role is updated even when its man is not on the map.
  if (id == OwnRoleId() && wb_Role1) {
    wb_Role1->look = look;
    wb_Role1->roleKind = kind;
  }
}

void RunJailCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 1:
      return JailListed(body);
    case 2:
      return RescueResult(body);
    case 3:
      return AttackAnswer(body);
    case 4:
      return Rescued(body);
    case 5:
      return JailLook(body);
    default:
      return;
  }
}

constexpr SubCodeRow kJailRows[] = {{1, 5, RunJailCase}};

}  // namespace

void DispatchJail(const std::string& payload) {
  RunFamily(payload, kJailRows);
}

std::span<const SubCodeRow> JailRows() {
  return kJailRows;
}
