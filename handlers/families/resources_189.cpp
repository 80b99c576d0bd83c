// Message 189 up to its stalls: resource zones and the radar, advanced skills and their work,
// restoring and repairing equipment, battle values, the servant at the alchemy stove and the
// life skills. The stalls and the single messages above have files of their own.
#include "handlers/families/resources_189.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "battle/engine/fighter_updates.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_tables.h"
#include "handlers/families/resource_cases.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/gold_stove_grades.h"
#include "windows/skills/high_level_skill_state.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/role_stall.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kResourceZoneKind = 21, kResourceZoneGroup = 21;
constexpr uint8_t kVigourAttribute = 22;
constexpr uint16_t kLeastVigour = 40;
constexpr uint8_t kRestorePendingState = 20;
constexpr size_t kZoneWorkers = 4;
constexpr size_t kAdvancedRecords = 16;

// Null while there is no own role, so callers test it before use.
RoleFamilyValues* Values() {
  return wb_Role1 ? &wb_Role1->family : nullptr;
}

void Explored(FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) {
    // The message order is state, start, resource, while StartRadar takes the resource second.
    // Reading into locals fixes the order; reads placed directly in the call could run in an
    // unspecified one.
    const uint8_t state = body.Byte(), start = body.Byte();
    const uint16_t resource = body.Word();
    return Reach<SkillsPort>().StartRadar(state, resource, start);
  }
  if (result == 2) Notice("已经没有资源可探勘了");
  if (result == 3) Notice("你目前的资源区已经有3个了 不能在探勘了");
}

// The answer may concern another player: only the own id stores the zone, while for others a
// notice with the name is shown. Results 2 to 4 change no state.
void Permit(FamilyBody& body) {
  const int32_t id = body.Int();
  const uint8_t result = body.Byte();
  const uint16_t zone = body.Word();
  switch (result) {
    case 1:
      if (id == OwnRoleId()) {
        if (Values()) Values()->permittedZone = zone;
        return Notice("你已被授权在此资源区工作");
      }
      return Notice(PlayerNameById(id) + "已被授权使用此资源区");
    case 2:
      return Notice("人数已满 授权失败");
    case 3:
      return Notice("被授权人技能不足 授权失败");
    case 4:
      return Notice("对方在别的资源区已被授权 一个人只能被授权一个工作区");
    default:
      return;
  }
}

// The role's 16 advanced records, in order: [grade:1][life skill:1][level:2][proficiency:4].
void HighSkills(FamilyBody& body) {
  // Takes the fields when there is no own role, so the body is still read through and checked in
  // the same way.
  PracticeRecord none;
  for (size_t n = 0; !body.AtEnd(); ++n) {
    // Guards the index into practiceRecords. A 17th record throws after the first 16 have been
    // written; a shorter list leaves the later places as they were.
    if (n >= kAdvancedRecords) throw RangeError("more than 16 advanced skills");
    PracticeRecord& r = wb_Role1 ? wb_Role1->practiceRecords[n] : none;
    r.group = body.Byte();
    r.skill = body.Byte();
    r.word = body.Word();
    r.number = body.Int();
  }
}

// Returns the first record with this grade and skill, or null. The pair 0 and 0 is turned away
// first, as it would otherwise match a record holding two zeros.
PracticeRecord* FindHighSkill(uint8_t grade, uint8_t lifeSkill) {
  if (!wb_Role1 || (grade == 0 && lifeSkill == 0)) return nullptr;
  for (PracticeRecord& r : wb_Role1->practiceRecords) {
    if (r.group == grade && r.skill == lifeSkill) return &r;
  }
  return nullptr;
}

void DeleteHighSkill(FamilyBody& body) {
  const uint8_t grade = body.Byte(), lifeSkill = body.Byte();
  if (wb_Role1) wb_Role1->DeletePracticeRecord(grade, lifeSkill);
}

// The practice answer: the record's level and proficiency and the new jing; practice ends
// when jing falls below what it needs.
void Training(FamilyBody& body) {
  const uint8_t grade = body.Byte(), lifeSkill = body.Byte(), level = body.Byte();
  const int32_t experience = body.Int();
  const uint16_t vigour = body.Word();
  // A skill the role does not hold is passed over, but the new jing below still applies.
  if (PracticeRecord* r = FindHighSkill(grade, lifeSkill)) {
    r->word = level;
    r->number = experience;
  }
  if (wb_Role1) wb_Role1->SetAttribute(kVigourAttribute, vigour);
  // The limit itself is enough: 40 lets practice go on, 39 ends it.
  if (vigour < kLeastVigour) {
    Reach<SkillsPort>().SetTraining(0, 0);
    Notice("精不足 无法修炼");
  }
  if (Cursor && Cursor->Kind != 0) Notice("进阶技能 修练中...");
}

void PermitList(FamilyBody& body) {
  const uint16_t zone = body.Word();
  // The zone object has four permit slots: a longer list keeps its first four, logged.
  std::vector<int32_t> ids;
  // Counts every id in the body, including those not kept: six ids leave ids with four and listed
  // at 6, which is what the log line reports.
  size_t listed = 0;
  for (; !body.AtEnd(); ++listed) {
    const int32_t id = body.Int();
    if (ids.size() < kZoneWorkers) ids.push_back(id);
  }
  if (listed > kZoneWorkers) {
    WriteClientLog("resource permit list of " + std::to_string(listed) +
                   " workers: the first four kept");
  }
  // The registry has to exist before the zone can be looked up in it.
  TVorn_ItemNpcManager& registry = EnsureItemNpcPictures(kResourceZoneGroup);
  const int32_t slot = registry.FindItemNpc(zone, kResourceZoneKind);
  Panel().rememberedObject = zone;  // the zone a worker pick permits into
  std::vector<std::string> names;
  for (size_t k = 0; k < ids.size(); ++k) {
    // A negative slot means the zone object was not found; the names are still gathered for the
    // window. The cap above keeps k within 0 to 3.
    if (slot >= 0) registry.Slot(slot).permittedWorkers[k] = ids[k];
    // Players not held are left out, so names can be shorter than ids and its positions need not
    // match the permit slots.
    if (const Twb_Player* player = HeldPlayer(ids[k])) names.push_back(GetPlayerName(*player));
  }
  Reach<SkillsPort>().ShowPermitWorkers(zone, names);
}

// Takes the item being restored out of the bag, then adds the items listed in the rest of the
// body, five bytes each. Neither step depends on the result byte, which only picks the notice.
void Restored(FamilyBody& body) {
  Notice(body.Byte() == 1 ? "还原成功" : "还原失败");
  HighLevelSkillState& skill = HighLevelSkillValues();
  // currentRestore is signed and may be negative, so that is tested before the cast to size_t,
  // which would turn it into a huge index.
  if (wb_Role1 && skill.currentRestore >= 0 &&
      size_t(skill.currentRestore) < skill.restoreEntries.size()) {
    const RestoreEntry& e = skill.restoreEntries[size_t(skill.currentRestore)];
    // The item is looked for in state 0 first; only if that removal fails is it tried in the
    // pending state, 20.
    if (!wb_Role1->RemoveItem(e.id, e.value, e.kind, 0))
      wb_Role1->RemoveItem(e.id, e.value, e.kind, kRestorePendingState);
  }
  while (!body.AtEnd()) {
    const uint16_t id = body.Word(), value = body.Word();
    const uint8_t kind = body.Byte();
    if (wb_Role1) wb_Role1->AddItem(id, value, kind, 0);
  }
}

// The common way out of a repair: both flags are cleared and the window closed. A null notice does
// this silently.
void CallOffRepair(const char* notice) {
  if (notice) Notice(notice);
  HighLevelSkillValues().repairFlags = {false, false};
  Reach<SkillsPort>().CloseRepair();
}

// Handles 11 to 17, the steps of one repair: open, fill or empty the grids, set the price, agree
// or call off. A step whose ok byte is not 1 calls off the whole repair.
void RepairCase(uint8_t sub, FamilyBody& body) {
  HighLevelSkillState& skill = HighLevelSkillValues();
  switch (sub) {
    case 11: {
      const int32_t id = body.Int();
      body.Skip(4);
      // The notice is for a request from someone else; the window opens in both cases.
      if (id != OwnRoleId()) Notice(PlayerNameById(id) + "要修复你的物品");
      return Reach<SkillsPort>().OpenRepair();
    }
    case 12:
    case 13: {
      const uint16_t id = body.Word(), value = body.Word();
      const uint8_t kind = body.Byte(), ok = body.Byte();
      if (ok != 1) return CallOffRepair("对方已取消要修复");
      // The sub-code picks the grid: 12 fills grid 1 and 13 fills grid 2. Grid 3 is filled and
      // emptied by 15.
      return Reach<SkillsPort>().ShowInRepairGrid(uint8_t(sub - 11), id, value, kind);
    }
    case 14: {
      const uint16_t id = body.Word(), value = body.Word();
      const uint8_t kind = body.Byte();
      return Reach<SkillsPort>().RemoveFromRepairGrid(2, id, value, kind);
    }
    case 15: {
      const uint8_t operation = body.Byte();
      const uint16_t id = body.Word(), value = body.Word();
      // The ok byte comes last, so the item fields must be read before it can be judged, even when
      // they are then not used.
      const uint8_t kind = body.Byte(), ok = body.Byte();
      if (ok != 1) return CallOffRepair("对方已取消要修复");
      if (operation == 1) Reach<SkillsPort>().ShowInRepairGrid(3, id, value, kind);
      if (operation == 2) Reach<SkillsPort>().RemoveFromRepairGrid(3, id, value, kind);
      return;
    }
    case 16:
      return Reach<SkillsPort>().SetRepairPrice(body.Int());
    case 17: {
      const int32_t id = body.Int();
      const uint8_t how = body.Byte();
      const bool own = id == OwnRoleId();
      if (how == 1) {
        // With the first flag set, agreement only shows a notice and both flags stay; otherwise
        // both are cleared. The window stays open either way.
        if (skill.repairFlags[0]) return Notice("对方已同意要你修复");
        Notice("对方已同意要修复");
        skill.repairFlags = {false, false};
        return;
      }
      if (how == 2) {
        // The flag must be tested before CallOffRepair, which clears it. With it set, the own
        // refusal closes silently; without it, the cancel notice is shown whoever sent it.
        if (skill.repairFlags[0]) return CallOffRepair(own ? nullptr : "对方已拒绝要你修复");
        return CallOffRepair("对方已取消要修复");
      }
      if (how == 3) return CallOffRepair(own ? nullptr : "对方断线 停止修复");
      return;
    }
    default:
      return;
  }
}

void StopStove() {
  Reach<SkillsPort>().StopStove();
  if (!Cursor) return;
  Cursor->SetCursorKind(0);
  Cursor->SetCommandMode(false);
}

// Books one finished piece, then decides whether the stove goes on. Without a servant the
// remaining count falls by one; with a servant the money must cover the wage instead and the count
// is left alone.
void StoveResult(FamilyBody& body) {
  const uint16_t product = body.Word(), value = body.Word();
  const uint8_t kind = body.Byte(), count = body.Byte();
  // A count of 0 adds nothing, and without an own role the loop does not start.
  for (int k = 0; k < count && wb_Role1; ++k) wb_Role1->AddItem(product, value, kind, 0);
  HighLevelSkillState& skill = HighLevelSkillValues();
  if (skill.servantFlag) {
    const uint8_t alchemyKind = wb_Role1 ? wb_Role1->alchemyKind : 0;
    const int64_t money = wb_Role1 ? int64_t(wb_Role1->money) : 0;
    // Money equal to the wage is enough. If it falls short, the stove stops and the method returns
    // before the product notice and the done flag.
    if (money < ServantWage(skill.servantMode, alchemyKind)) {
      StopStove();
      return Notice("雇用仆人状态下 金钱不足");
    }
  } else {
    --StoveCounts().stoveRemaining;
  }
  // Tested after the decrement: 3 remaining becomes 2 and the next piece is composed, 1 becomes 0
  // and the stove stops.
  if (StoveCounts().stoveRemaining != 0) {
    Reach<SkillsPort>().ComposeNext();
  } else {
    StopStove();
  }
  // Product 0 stands for a failed piece.
  if (product != 0) {
    Notice("得到" + ItemName(product));
  } else {
    Notice("合成失败");
  }
  Reach<SkillsPort>().SetStoveDone();
}

void LifeSkills(FamilyBody& body) {
  // 55 bytes are eleven skills of five bytes, a level and a four-byte experience. The check comes
  // before the first write, so a shorter body changes no skill.
  if (body.Remaining() < 55) throw RangeError("life skills of fewer than 55 bytes");
  if (!wb_Role1) return;
  for (LifeSkill& skill : wb_Role1->lifeSkills) {
    skill.level = body.Byte();
    skill.exp = body.Int();
  }
}

// Sub-codes without a case here go on to RepairCase; by the rows below those are 11 to 17. A new
// sub-code in this range needs its own case, or it ends there without effect.
void RunResourceCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 1:
      return Explored(body);
    case 2:
      if (!ItemNpcManager) ItemNpcManager.Create();  // the first area loads the pictures
      return Reach<HousingPort>().ApplyWorkAreas(std::string(body.Rest()));
    case 3:
      return Permit(body);
    case 4:
      return HighSkills(body);
    case 5:
      return Reach<SkillsPort>().SetRadarState(body.Byte());
    case 6:
      return Reach<SkillsPort>().HandleServer6(std::string(body.Rest()));
    case 7:
      return DeleteHighSkill(body);
    case 8:
      return Training(body);
    case 9:
      return PermitList(body);
    case 10:
      return Restored(body);
    case 19:
      return Reach<SkillsPort>().HandleServer19(std::string(body.Rest()));
    case 20:
      return ApplyFighterStatusValues(body.Rest());
    case 34: {
      const uint8_t kind = body.Byte();
      const uint16_t servantByte = body.Word();
      const int32_t servantLong = body.Int();
      // Values() is non-null only when wb_Role1 is, so this test also covers the direct uses of
      // the role below.
      if (!Values()) return;
      Values()->servantKind = kind;
      Values()->servantByte = servantByte;
      Values()->servantLong = servantLong;
      // The stove's alchemy kind, level and experience.
      wb_Role1->alchemyKind = kind;
      // The level is a byte and the message field a word: 300 becomes 255 here instead of wrapping
      // to 44, while servantByte keeps 300.
      wb_Role1->alchemyLevel = uint8_t(std::min<uint16_t>(servantByte, 255));
      wb_Role1->alchemyExp = servantLong;
      return;
    }
    case 35:
      return Reach<SkillsPort>().StartStove();
    case 36:
      return StoveResult(body);
    case 37:
      return LifeSkills(body);
    default:
      return RepairCase(sub, body);
  }
}

// Rows give the first and last sub-code, both included, and their handler. 18, 38 to 40 and 70
// belong to no row. A row must agree with the switch it leads to, since those switches ignore
// codes they do not know.
constexpr SubCodeRow kResourceRows[] = {
    {1, 17, RunResourceCase},        {19, 20, RunResourceCase},
    {21, 33, RunPortableStallCase},  {34, 37, RunResourceCase},
    {41, 60, RunPortableStallCase},  {61, 69, RunResourceSingleCase},
    {71, 74, RunResourceSingleCase},
};

}  // namespace

void DispatchResources189(const std::string& payload) {
  RunFamily(payload, kResourceRows);
}

// The span points at the constant table above, which lasts for the whole program, so it may be
// kept.
std::span<const SubCodeRow> Resources189Rows() {
  return kResourceRows;
}
