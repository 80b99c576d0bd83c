// What the role records show on the own man. Until the character model holds the own man's
// fields, only the advanced-skill sums and the payment pictures follow the record.
#include "world/own_role.h"
#include "world/role_link.h"
#include "world/role_sync_info.h"

void Twb_Role::ShowPkValueOnOwnMan() {}
void Twb_Role::ReadOwnManBlock(std::string_view) {}
void Twb_Role::ShowLooksOnOwnMan() {}
void Twb_Role::ShowEquipEffectOnOwnMan(int32_t, const EquipSlot&) {}
void Twb_Role::RefreshOwnMan(RecordKind kind) {
  if (kind != RecordKind::kEnterWorld) return;
  RoleHooks().CalcGearBonuses(0);
  RoleHooks().CalcGearAttackDefence(0);
  if (TopUpFlags != 0) RoleHooks().RenewQrPictures();
}
bool Twb_Role::OwnManRides() const {
  return false;
}
bool Twb_Role::OwnManSuspendsHunger() const {
  return false;
}
void Twb_Role::UpdateConditionLook() {}
