// What the role records show on the own man. Until the character model holds the own man's
// other fields, only his followers, the advanced-skill sums and the payment pictures follow the
// record.
#include "world/man.h"
#include "world/man_manager.h"
#include "world/own_role.h"
#include "world/role_link.h"
#include "world/role_sync_info.h"

void Twb_Role::ShowPkValueOnOwnMan() {}
void Twb_Role::ReadOwnManBlock(std::string_view) {}
void Twb_Role::ShowLooksOnOwnMan() {}
void Twb_Role::ShowEquipEffectOnOwnMan(int32_t, const EquipSlot&) {}
void Twb_Role::RefreshOwnMan(RecordKind kind) {
  if (kind != RecordKind::kEnterWorld) return;
  // The followers the carried tokens stand for.
  if (Twb_Man* own = GetOwnMan()) {
    if (const uint16_t escort = FindEscortItem(); escort != 0)
      own->AttachCarriage(Twb_Man::kFirstCarriage, escort);
    if (FindMercenaryItem() != 0)
      own->AttachCarriage(Twb_Man::kNamedCarriage, GetMercenaryId(), GetMercenaryName());
    if (const uint16_t pet = FindPetItem(); pet != 0 && pet == GetPetId()) GivePetToOwnMan(pet);
  }
  RoleHooks().CalcGearBonuses(0);
  RoleHooks().CalcGearAttackDefence(0);
  if (TopUpFlags != 0) RoleHooks().RenewQrPictures();
}
bool Twb_Role::OwnManRides() const {
  const Twb_Man* own = GetOwnMan();
  return own && own->riding;
}
bool Twb_Role::OwnManSuspendsHunger() const {
  return false;
}
void Twb_Role::UpdateConditionLook() {}
