// What the role records show on the own man: his looks, values and worn effects as the records
// are read, and after each record the values again with his followers; the look of the role's
// conditions on him, and the role's horse under him.
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/role_sync_info.h"
#include "world/role/rules/battle_running.h"

namespace {

// The bits of the own man's first condition byte, each set while one of its conditions is; the
// effect mark gives bit 0x40.
struct ConditionBit {
  uint8_t bit;
  std::array<uint8_t, 7> conditions;  // 0 ends the list
};
constexpr ConditionBit kFlagBits[] = {
    {0x01, {5}},                           // poisoned
    {0x02, {9, 3, 6}},                     // unconscious, paralysed, points sealed
    {0x04, {7}},                           // blood and breath in disorder
    {0x08, {4}},                           // qi gone astray
    {0x10, {1}},                           // drunk
    {0x20, {8}},                           // bleeding
    {0x80, {11, 12, 13, 14, 16, 18, 20}},  // the poisons
};
constexpr uint8_t kEffectMarkBit = 0x40;
// The second byte's bits 0x40 and 0x80.
constexpr size_t kInnerInjury = 2, kConfusion = 10;
// The conditions whose timed effects the own man keeps: 21 .. 27 in a row, then 15 and 19.
constexpr size_t kTimedConditions = 21;
constexpr size_t kForcedConditions[] = {15, 19};

}  // namespace

void Twb_Role::ShowPkValueOnOwnMan() {
  if (Twb_Man* own = GetOwnMan()) own->killer = pkValue;
}
void Twb_Role::ReadOwnManBlock(std::string_view block) {
  if (Twb_Man* own = GetOwnMan()) own->ReadAppearance(block);
}
void Twb_Role::ShowLooksOnOwnMan() {
  if (Twb_Man* own = GetOwnMan()) {
    own->SetRoleKind(roleKind);
    own->SetLook(look);
  }
}
void Twb_Role::ShowEquipEffectOnOwnMan(int32_t slot, const EquipSlot& piece) {
  if (Twb_Man* own = GetOwnMan())
    own->SetManEquipEffect(slot, piece.id, piece.value, piece.variant);
}
void Twb_Role::ShowRoleValuesOn(Twb_Man& own) const {
  own.SetRoleKind(roleKind);
  own.SetLook(look);
  own.goodEvil = morality;
  own.killer = pkValue;
  own.factionRank = GetBag5Badge();
  own.rankNumber = GetLifeSkillBadge();
}
void Twb_Role::RefreshOwnMan(RecordKind kind) {
  if (Twb_Man* own = GetOwnMan()) {
    ShowRoleValuesOn(*own);
    if (kind != RecordKind::kDeath) own->recordValue = uint32_t(qi);
    UpdateConditionLook();
  }
  if (kind != RecordKind::kEnterWorld) return;
  // The followers the carried tokens stand for.
  if (Twb_Man* own = GetOwnMan()) {
    if (const uint16_t escort = FindEscortItem(); escort != 0)
      own->AttachCarriage(Twb_Man::kFirstCarriage, escort);
    if (FindMercenaryItem() != 0)
      own->AttachCarriage(Twb_Man::kNamedCarriage, GetMercenaryId(), GetMercenaryName());
    if (const uint16_t pet = FindPetItem(); pet != 0 && pet == GetPetId()) GivePetToOwnMan(pet);
  }
  Reach<SkillsPort>().CalcGearBonuses(0);
  Reach<SkillsPort>().CalcGearAttackDefence(0);
  if (TopUpFlags != 0) Reach<ShellPort>().RenewQrPictures();
}
void Twb_Role::ApplyHorse() {
  Twb_Man* own = GetOwnMan();
  if (!own) return;
  if (horseShape == 0) return own->DismountHorse();
  own->MountHorse(horseShape - 1);
  if (!own->horse) return;
  own->horse->SetName(horseName);
  own->horse->food = horseWord1;
  own->horse->foodMax = horseWord2;
  own->horse->value = horseValue;
}
bool Twb_Role::OwnManRides() const {
  const Twb_Man* own = GetOwnMan();
  return own && own->riding;
}
bool Twb_Role::OwnManSuspendsHunger() const {
  const Twb_Man* own = GetOwnMan();
  return own && own->hungerPause != 0;
}
void Twb_Role::UpdateConditionLook() {
  if (Twb_Man* own = GetOwnMan()) {
    // A timed effect ends with its condition; a condition that comes leaves it to its starter.
    for (size_t i = 0; i < own->extraStatuses.size(); ++i) {
      if (conditions[kTimedConditions + i] == 0) own->extraStatuses[i] = 0;
    }
    for (size_t i = 0; i < own->forcedStatuses.size(); ++i) {
      if (conditions[kForcedConditions[i]] == 0) own->forcedStatuses[i] = 0;
    }
    uint8_t flags = effectMark ? kEffectMarkBit : 0;
    for (const ConditionBit& row : kFlagBits) {
      for (uint8_t condition : row.conditions) {
        if (condition != 0 && conditions[condition] != 0) flags |= row.bit;
      }
    }
    own->statusFlags = flags;
    own->status = uint8_t((own->status & 0x3F) | (conditions[kInnerInjury] ? 0x40 : 0) |
                          (conditions[kConfusion] ? 0x80 : 0));
  }
  // Confusion takes the inventory of the pouch layout away, and the battle command with it.
  if (conditions[kConfusion] != 0 && Reach<ItemsPort>().InventoryShownInLayout(1)) {
    Reach<ItemsPort>().HideItemWindow();
    if (BattleRunning()) Reach<BattleStagePort>().CancelCommand();
  }
}
