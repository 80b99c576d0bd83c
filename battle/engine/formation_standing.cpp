// Whether formations stand: the members on each camp's formation cells counted, every player's
// standing set, the own change reported; and a formation's end, which clears its cells and the
// formation values of the leader's whole camp.
#include <algorithm>
#include <array>

#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/formation_table.h"
#include "battle/engine/weapon_kinds.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kStandsReport = 232;
// The role's martial slots 2, 3, 4 and 11 hold the skills for weapon kinds 12, 15, 13 and the
// bare hand, the formation slots of the same numbers; slot 10 the formation skill.
constexpr size_t kWeaponSkillSlots[] = {2, 3, 4, 11};
constexpr size_t kBareHandSlot = 11, kRoleFormationSlot = 10;
// Camps 0..254 have a member counter; camp 255 counts for no formation.
constexpr size_t kCountedCamps = 255;

// The own fighter's slot skills and formation from the own role.
void RefreshOwnSlots(Human& own) {
  own.FormationSlotSkills[0] = 0;
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  for (const size_t slot : kWeaponSkillSlots)
    own.FormationSlotSkills[slot] = role.martialSlots[slot];
  own.FormationSlotSkills[kBareHandSlot] =
      FormationBareHandSkill(own.FormationSlotSkills[kBareHandSlot]);
  own.FormationId = int32_t(role.martialSlots[kRoleFormationSlot]) * 100 + 1;
}

int32_t OwnRoleWeaponKind() {
  return wb_Role1 ? WeaponKindOf(wb_Role1->equip[size_t(Twb_Role::kWeaponSlot)].id) : 0;
}

int32_t PlayersListed(const TLUMEK_Fight& f) {
  return std::min<int32_t>(f.PlayerCount, TLUMEK_Fight::kPlayerSlots);
}

// Another living player stands on player j's cell.
bool CellShared(const TLUMEK_Fight& f, int32_t j) {
  const Human& h = f.Players[size_t(j)];
  const int32_t count = PlayersListed(f);
  for (int32_t i = 0; i < count; ++i) {
    const Human& o = f.Players[size_t(i)];
    if (i != j && o.InUse && !o.Dead && o.CellY == h.CellY && o.CellX == h.CellX) return true;
  }
  return false;
}

bool WeaponFitsCell(int32_t kind, const CellRecord& cell) {
  for (const uint8_t slot : {cell.FormationSlotA, cell.FormationSlotB}) {
    if (kind == SlotWeaponKindA(slot) || kind == SlotWeaponKindB(slot)) return true;
  }
  return false;
}

// Player j stands on a formation cell of its camp and formation with a skill of the family
// for its weapon and a weapon the cell takes, alone on the cell.
bool CountsAsMember(const TLUMEK_Fight& f, int32_t j) {
  const Human& h = f.Players[size_t(j)];
  const Twb_Man* man = ManManager ? ManManager->GetManById(h.ManId) : nullptr;
  if (!man || !h.InUse || h.Dead || !TLUMEK_Fight::InGrid(h.CellY, h.CellX)) return false;
  const CellRecord& cell = f.CellRecordAt(h.CellY, h.CellX);
  if (cell.FormationMark == 0 || cell.FormationCamp != h.Camp || h.FormationId == 0 ||
      h.FormationId != cell.FormationSkill)
    return false;
  const int32_t manWeapon = WeaponKindOf(man->WornItemAt(Twb_Role::kWeaponSlot));
  const int32_t skill = h.FormationSlotSkills[size_t(FormationSlotOfWeapon(manWeapon))];
  if (skill == 0 || skill / 100 != cell.FormationFamily) return false;
  const int32_t held = j == 0 ? OwnRoleWeaponKind() : manWeapon;
  return !CellShared(f, j) && WeaponFitsCell(held, cell);
}

bool StandsInFormation(const TLUMEK_Fight& f, const Human& h) {
  if (!TLUMEK_Fight::InGrid(h.CellY, h.CellX)) return false;
  const CellRecord& cell = f.CellRecordAt(h.CellY, h.CellX);
  return cell.FormationNeed != 0 && cell.FormationCamp == h.Camp &&
         cell.FormationNeed == h.FormationMembers;
}

// The two slot skills the formation under the player names (slot 10 off a formation) go.
void ClearSlotsUnder(const TLUMEK_Fight& f, Human& h) {
  const int32_t skill =
      TLUMEK_Fight::InGrid(h.CellY, h.CellX) ? f.CellRecordAt(h.CellY, h.CellX).FormationSkill : 0;
  const FormationColumns columns = FormationColumnsOf(skill);
  h.FormationSlotSkills[columns.slotA] = 0;
  h.FormationSlotSkills[columns.slotB] = 0;
}

// An own skill armed and ready to aim is dropped once the formation it may stand on falls.
void DropArmedSkill(TLUMEK_Fight& f) {
  if (f.Players[0].CurrentAction == 0 && (f.PendingCommand == 3 || f.PendingCommand == 27) &&
      f.OwnFighterReady())
    f.CancelCommand();
}

}  // namespace

void TLUMEK_Fight::CheckFormation() {
  RefreshOwnSlots(Players[0]);
  std::array<uint8_t, kCountedCamps> members{};
  const int32_t count = PlayersListed(*this);
  for (int32_t j = 0; j < count; ++j) {
    const uint8_t camp = Players[size_t(j)].Camp;
    if (camp < kCountedCamps && CountsAsMember(*this, j)) ++members[camp];
  }
  const uint8_t was = Players[0].InFormation;
  for (int32_t k = 0; k < count; ++k) {
    Human& h = Players[size_t(k)];
    h.FormationMembers = h.Camp < kCountedCamps ? members[h.Camp] : 0;
    h.InFormation = StandsInFormation(*this, h) ? 1 : 0;
  }
  const Human& own = Players[0];
  if (was == 0 && own.InFormation != 0 && own.FormationSkill != 0)
    SendBattleCommand(kStandsReport, 1, 0);
  if (was != 0 && own.InFormation == 0) {
    SendBattleCommand(kStandsReport, 0, 0);
    DropArmedSkill(*this);
  }
}

void TLUMEK_Fight::ReleaseFormation(int32_t player) {
  if (player < 0 || player >= kPlayerSlots) return;
  Human& p = Players[size_t(player)];
  p.FormationSkill = p.FormationId = 0;
  p.FormationMembers = 0;
  ClearSlotsUnder(*this, p);
  p.InFormation = 0;
  FormationShort = FormationMarked = 0;
  MarkRange(kFormationMarkPass, player);
  const int32_t count = PlayersListed(*this);
  for (int32_t i = 0; i < count; ++i) {
    Human& h = Players[size_t(i)];
    if (h.Camp != p.Camp) continue;
    h.FormationMembers = 0;
    h.FormationId = 0;
    ClearSlotsUnder(*this, h);
    h.InFormation = 0;
    if (i == 0) SendBattleCommand(kStandsReport, 0, 0);
  }
  if (p.Camp == Players[0].Camp) DropArmedSkill(*this);
}
