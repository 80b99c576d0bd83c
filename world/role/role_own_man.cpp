// What the role records show on the own man: his looks, values and worn effects as the records
// are read, and after each record the values again with his followers.
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/role_sync_info.h"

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
bool Twb_Role::OwnManRides() const {
  const Twb_Man* own = GetOwnMan();
  return own && own->riding;
}
bool Twb_Role::OwnManSuspendsHunger() const {
  const Twb_Man* own = GetOwnMan();
  return own && own->hungerPause != 0;
}
void Twb_Role::UpdateConditionLook() {}
